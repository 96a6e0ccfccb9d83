// Fuzz target: the page file, loaded by the game's own routine and every
// page looked up and read. Input: the page file.
#include "fuzz_common.h"
#include "pm/pm.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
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
            sink = sink + FuzzTouch(PM_GetPage(i), PM_GetPageSize(i));
        sink = sink + FuzzTouch(PM_GetSprite(0), 0);
        PM_GetPage(ChunksInFile); // always ends with the illegal-page message
    }
    catch (const FuzzQuit&)
    {
    }
    PM_Shutdown();
    return 0;
}
