// Full-screen pictures straight onto the screen surface. The graphics file's
// reader expands the chunk; this file only puts its 320 x 200 pixels onto the
// surface the primitives draw on, each as a scaleFactor square, and leaves
// the presenting to the caller.
#include "ca/ca_screen.h"

#include "ca/ca.h"

#include <cstring>

#include "vl/vl.h"

void CA_CacheScreen(int chunk)
{
    // Expanded here rather than into a new block each time.
    static uint8_t pic[64000];
    if (!CAL_ExpandScreen(chunk, pic))
        return;

    uint8_t* vbuf = VL_LockSurface(curSurface);
    if (!vbuf)
        return;
    const int sf = scaleFactor;
    for (int y = 0; y < 200; y++)
    {
        uint8_t* row = vbuf + static_cast<size_t>(y * sf) * curPitch;
        for (int x = 0; x < 320; x++)
        {
            // Four planes of 80 x 200: column x lies in plane x mod 4.
            const uint8_t col = pic[(x & 3) * 16000 + y * 80 + (x >> 2)];
            uint8_t* d = row + static_cast<size_t>(x * sf);
            for (int j = 0; j < sf; j++, d += curPitch)
                std::memset(d, col, static_cast<size_t>(sf));
        }
    }
    VL_UnlockSurface(curSurface);
}
