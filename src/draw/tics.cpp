// The frame's tics. Owns the tic count up to which time has been consumed
// and the mark that the next frame fizzles in; time comes only from the
// clock seam.
#include "draw/tics.h"

#include "main/records.h"
#include "winmain/clock.h"

int32_t lasttimecount;
bool fizzlein;

void CalcTics()
{
    // After a pause recorded elsewhere the clock may read less than the
    // time already consumed.
    if (static_cast<int32_t>(GetTimeCount()) < lasttimecount)
        lasttimecount = static_cast<int32_t>(GetTimeCount());

    uint32_t now = PL_GetTicks();
    tics = static_cast<int32_t>(now * 7 / 100) - lasttimecount;
    if (tics <= 0)
    {
        // Less than a tic since the last frame: sleep to the next tic
        // rather than spin. Rounding the wake-up time down would wake a
        // millisecond before the tic began six times in seven; the next
        // frame would then find no time passed and be given a tic of its
        // own, running the game fast. We sleep until the tic has begun.
        uint32_t next = (static_cast<uint32_t>(lasttimecount) * 100 + 100 + 6) / 7;
        if (next > now)
            PL_Delay(next - now);
        tics = 1;
    }
    lasttimecount += tics;
    // Time beyond 10 tics in one frame is dropped.
    if (tics > 10)
        tics = 10;
}
