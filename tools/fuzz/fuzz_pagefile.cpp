// Fuzz target: the page file, loaded by the game's own routine and every
// page looked up and read; every page is put to the checks the view makes
// before it draws a texture or a sprite, and a sprite they pass is read as
// the view reads it, from a copy of exactly its size, so a check that lets
// a bad sprite through shows as a read outside it. Input: the page file.
#include <vector>

#include "fuzz_common.h"
#include "main/bytes.h"
#include "pm/pm.h"

namespace
{

// Every texel the sprite's runs reach, column by column.
unsigned ReadSprite(const std::vector<uint8_t>& page)
{
    const uint8_t* data = page.data();
    unsigned sum = 0;
    const unsigned left = ReadLE16(data), right = ReadLE16(data + 2);
    for (unsigned c = 0; c <= right - left; c++)
    {
        for (unsigned pos = ReadLE16(data + 4 + 2 * c); ReadLE16(data + pos); pos += 6)
        {
            const unsigned endrow = ReadLE16(data + pos) >> 1;
            const unsigned startoff = ReadLE16(data + pos + 2);
            for (unsigned row = ReadLE16(data + pos + 4) >> 1; row < endrow; row++)
                sum += data[startoff + row];
        }
    }
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFileArguments(argc, argv, FUZZ_FILE_MAX_LEN);
    FuzzSetUp(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzWriteFile("vswap.kq6", data, size);
    static volatile unsigned sink;
    try
    {
        PM_Startup();
        for (int i = 0; i < ChunksInFile; i++)
        {
            const uint8_t* data = PM_GetPage(i);
            const uint32_t size = PM_GetPageSize(i);
            sink = sink + FuzzTouch(data, size) + PM_TextureFits(size);
            if (data && !PM_SpriteProblem(data, size))
                sink = sink + ReadSprite(std::vector<uint8_t>(data, data + size));
        }
        sink = sink + FuzzTouch(PM_GetSprite(0), 0);
        PM_GetPage(ChunksInFile); // always ends with the illegal-page message
    }
    catch (const FuzzQuit&)
    {
    }
    PM_Shutdown();
    return 0;
}
