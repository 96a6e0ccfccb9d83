// Fuzz target: the graphics dictionary, header and file, read and every
// chunk expanded by the game's own routines, also as a full screen. Input:
// a flags byte (bit 0: --ignorenumchunks; bits 1-2: a kq6, kq3 or kq1 set),
// then the dictionary and the header (each after its 16-bit length), then
// the graphics file.
#include "ca/ca.h"
#include "fuzz_common.h"
#include "main/params.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    param_ignorenumchunks = flags & 1;
    const int missing[4] = {0, 3, 5, 0};
    numEpisodesMissing = missing[(flags >> 1) & 3];
    auto parts = FuzzSplit(data + 1, size - 1, 3);
    FuzzWriteFile("vgadict.kq6", parts[0].data(), parts[0].size());
    FuzzWriteFile("vgahead.kq6", parts[1].data(), parts[1].size());
    FuzzWriteFile("vgagraph.kq6", parts[2].data(), parts[2].size());
    static uint8_t screen[SCREEN_BYTES];
    static volatile unsigned sink;
    try
    {
        CAL_SetupGrFile();
        for (int c = 0; c < NUMCHUNKS; c++)
        {
            CA_CacheGrChunk(c);
            if (grsegs[c])
                sink = sink + FuzzTouch(grsegs[c], static_cast<size_t>(grsegsize[c]));
        }
        for (int c = 0; c < NUMCHUNKS; c++)
        {
            if (CAL_ExpandScreen(c, screen))
                sink = sink + screen[SCREEN_BYTES - 1];
        }
    }
    catch (const FuzzQuit&)
    {
    }
    CA_Shutdown();
    return 0;
}
