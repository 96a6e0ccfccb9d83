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

// Supports the fuzz targets: FuzzSetUp routes Quit into a thrown FuzzQuit and can enter a
// temporary folder, where FuzzWriteFile then puts relative names. The folder's path is kept here
// for RemoveScratch at exit.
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
    // Leaves the folder before deleting it. The error_code overloads matter, since an exception
    // escaping an atexit handler ends the program.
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
    // mkdtemp replaces the X characters in place, so it needs a writable, terminated copy.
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

void FuzzFileArguments(int* argc, char*** argv, size_t maxLen)
{
    // The new command line lives as long as the program.
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    const char* withPath[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict="};
    bool maxLenGiven = false;
    for (int i = 0; i < *argc; i++)
    {
        std::string a = (*argv)[i];
        if (i > 0 && !a.empty() && a[0] != '-')
            a = std::filesystem::absolute(a).string();
        for (const char* flag : withPath)
        {
            const size_t n = std::strlen(flag);
            if (a.compare(0, n, flag) == 0 && a.size() > n)
            {
                // A prefix keeps its trailing slash, which absolute() keeps too.
                a = flag + std::filesystem::absolute(a.substr(n)).string();
            }
        }
        maxLenGiven = maxLenGiven || a.compare(0, 9, "-max_len=") == 0;
        args.push_back(a);
    }
    if (maxLen && !maxLenGiven)
        args.push_back("-max_len=" + std::to_string(maxLen));
    for (std::string& a : args)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(args.size());
    *argv = pointers.data();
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
        // A length beyond the input is cut: with two parts, 03 00 41 42 gives the piece 41 42 and
        // an empty rest.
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
