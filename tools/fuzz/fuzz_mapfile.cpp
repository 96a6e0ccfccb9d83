// Fuzz target: the map header and map file, read and every level expanded
// by the game's own routines. Input: the map header (after its 16-bit
// length), then the map file.
#include "ca/ca.h"
#include "fuzz_common.h"
#include "main/records.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFileArguments(argc, argv, FUZZ_FILE_MAX_LEN);
    FuzzSetUp(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto parts = FuzzSplit(data, size, 2);
    FuzzWriteFile("maphead.kq6", parts[0].data(), parts[0].size());
    FuzzWriteFile("gamemaps.kq6", parts[1].data(), parts[1].size());
    static volatile unsigned sink;
    try
    {
        CAL_SetupMapFile();
        for (int l = 0; l < NUMMAPS; l++)
        {
            if (!mapheaderseg[l])
                continue;
            CA_CacheMap(l);
            for (int p = 0; p < MAPPLANES; p++)
                sink =
                    sink + FuzzTouch(reinterpret_cast<const uint8_t*>(mapsegs[p]), MAPPLANE_BYTES);
        }
    }
    catch (const FuzzQuit&)
    {
    }
    CA_Shutdown();
    return 0;
}
