// The clock seam: the millisecond clock and delay every wait of the game
// goes through, the tic clock built on it, and the fake clock tests drive.
// Part of the core; the video system's clock is installed by the platform
// when the program starts.
#pragma once

#include <cstdint>

// Millisecond clock and delay: the fake clock when a test switched to it,
// else the installed real clock.
uint32_t PL_GetTicks();
void PL_Delay(uint32_t ms);
// The tic clock: milliseconds * 70 / 1000 in unsigned 32-bit arithmetic.
inline uint32_t GetTimeCount()
{
    return PL_GetTicks() * 7 / 100;
}

// Test seam: a fake clock that only moves when told to, or when the game
// waits (a delay advances it by the delay).
void PL_UseFakeClock(bool on);
void PL_AdvanceClock(uint32_t ms);

// The real clock. Until the platform installs the video system's clock (the
// game does as it starts), a monotonic clock of the standard library stands
// in, so tools and tests that never start the game still see time pass.
// Null pointers put that stand-in back.
void PL_SetRealClock(uint32_t (*ticks)(), void (*delay)(uint32_t ms));

// Puts the clock back as the program was loaded: the stand-in real clock,
// counting from zero again.
void Clock_ResetState();
