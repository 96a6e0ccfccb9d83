// Data-file cache: brings up and tears down the map and graphics readers,
// owns the scratch buffer they share, and offers whole-file load and store
// for articles and demos. It reads data files only through the names the
// start-up chose (extension and graphext) and must not touch the screen: full
// screens are decoded into a block the video module hands in.
#include "ca/ca_local.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "main/openfile.h"
#include "main/quit.h"
#include "main/records.h"

uint8_t bufferseg[BUFFERSIZE];

void CA_Startup()
{
    CAL_SetupMapFile();
    CAL_SetupGrFile();
    mapon = -1;
}

void CA_Shutdown()
{
    CAL_ShutdownMapFile();
    CAL_ShutdownGrFile();
}

void CA_ResetState()
{
    CAL_ResetMapFile();
    CAL_ResetGrFile();
    std::memset(bufferseg, 0, sizeof(bufferseg));
}

void CA_CannotOpen(const char* name)
{
    // A folder (or anything else) in place of a data file is named for what
    // it is: opened as a file it would give a nonsense size.
    if (IsNotAFile(name))
        Quit("%s is not a file!\n", name);
    Quit("Can't open %s!\n", name);
}

uint16_t READWORD(const uint8_t*& ptr)
{
    uint16_t v = static_cast<uint16_t>(ptr[0] | (ptr[1] << 8));
    ptr += 2;
    return v;
}

FILE* CAL_OpenRead(const char* name)
{
    FILE* f = OpenRegularFile(name);
    if (!f)
        CA_CannotOpen(name);
    return f;
}

long CAL_FileSize(FILE* f)
{
    if (std::fseek(f, 0, SEEK_END) != 0)
        return -1;
    return std::ftell(f);
}

bool CAL_ReadAt(FILE* f, long pos, void* dest, long length)
{
    if (pos < 0 || length < 0 || std::fseek(f, pos, SEEK_SET) != 0)
        return false;
    if (length == 0)
        return true;
    return std::fread(dest, 1, static_cast<size_t>(length), f) == static_cast<size_t>(length);
}

// The block gets one zero byte past the file's end so that a text reader
// always finds an end; `length` (when given) receives the file's size.
bool CA_LoadFile(const char* filename, void** ptr, int32_t* length)
{
    *ptr = nullptr;
    if (length)
        *length = 0;
    FILE* f = OpenRegularFile(filename);
    if (!f)
        return false;
    long size = CAL_FileSize(f);
    if (size <= 0 || size >= INT32_MAX || std::fseek(f, 0, SEEK_SET) != 0)
    {
        std::fclose(f);
        return false;
    }
    uint8_t* block = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(size) + 1, 1));
    if (!block)
        std::fclose(f);
    CHECKMALLOCRESULT(block);
    size_t got = std::fread(block, 1, static_cast<size_t>(size), f);
    std::fclose(f);
    if (got == 0)
    {
        std::free(block);
        return false;
    }
    *ptr = block;
    if (length)
        *length = static_cast<int32_t>(got);
    return true;
}

bool CA_WriteFile(const char* filename, const void* ptr, int32_t length)
{
    int fd = open(filename, O_WRONLY | O_CREAT, 0644);
    if (fd < 0)
        return false;
    const uint8_t* p = static_cast<const uint8_t*>(ptr);
    int32_t written = 0;
    while (written < length)
    {
        ssize_t n = write(fd, p + written, static_cast<size_t>(length - written));
        if (n <= 0)
            break;
        written += static_cast<int32_t>(n);
    }
    close(fd);
    // Only a block written whole counts as success, never a part of one.
    return length > 0 && written == length;
}
