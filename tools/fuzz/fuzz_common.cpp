// Shared pieces of the fuzz targets.
#include "fuzz_common.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "main/quit.h"
#include "main/params.h"

namespace
{

std::string scratch;

void ThrowQuit(const char*)
{
    throw FuzzQuit{};
}

void RemoveScratch()
{
    if (scratch.empty())
        return;
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(scratch, ec);
}

} // namespace

void FuzzSetUp(bool withScratchFolder)
{
    QuitHook = ThrowQuit;
    std::strcpy(extension, "kq6");
    std::strcpy(graphext, "kq6");
    if (!withScratchFolder)
        return;
    std::string tmpl = (std::filesystem::temp_directory_path() / "brenmoor-fuzz-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data()) || chdir(buf.data()) != 0)
    {
        std::perror("brenmoor fuzz: scratch folder");
        std::exit(1);
    }
    scratch = buf.data();
    std::atexit(RemoveScratch);
}

void FuzzWriteFile(const char* name, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(name, "wb");
    if (!f)
    {
        std::perror(name);
        std::abort();
    }
    if (size)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
}

std::vector<std::vector<uint8_t>> FuzzSplit(const uint8_t* data, size_t size, int parts)
{
    std::vector<std::vector<uint8_t>> out;
    size_t at = 0;
    for (int i = 0; i < parts - 1; i++)
    {
        size_t len = 0;
        if (at + 2 <= size)
        {
            len = data[at] | (data[at + 1] << 8);
            at += 2;
        }
        else
            at = size;
        len = std::min(len, size - at);
        out.emplace_back(data + at, data + at + len);
        at += len;
    }
    out.emplace_back(data + at, data + size);
    return out;
}

unsigned FuzzTouch(const uint8_t* data, size_t size)
{
    unsigned sum = 0;
    for (size_t i = 0; i < size; i++)
        sum += data[i];
    return sum;
}
