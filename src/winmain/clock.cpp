// The clock seam. Owns the choice between the fake clock of the tests and
// the real one, and the stand-in real clock used until the platform installs
// its own; it must not include the video system.
#include "winmain/clock.h"

#include <chrono>
#include <thread>

namespace
{

bool fakeClock;
uint32_t fakeTicks;

// Milliseconds since the clock was first read, like the video system's.
uint32_t StandInTicks()
{
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void StandInDelay(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint32_t (*realTicks)() = StandInTicks;
void (*realDelay)(uint32_t) = StandInDelay;

// The real clock's reading when the clock last started from zero: 0 for
// the program's start and for a clock just installed, moved by a reset
// (the stand-in keeps one count for the life of the process).
uint32_t clockorigin;

} // namespace

uint32_t PL_GetTicks()
{
    return fakeClock ? fakeTicks : realTicks() - clockorigin;
}

void PL_Delay(uint32_t ms)
{
    if (fakeClock)
        fakeTicks += ms;
    else
        realDelay(ms);
}

void PL_UseFakeClock(bool on)
{
    fakeClock = on;
}

void PL_AdvanceClock(uint32_t ms)
{
    fakeTicks += ms;
}

void PL_SetRealClock(uint32_t (*ticks)(), void (*delay)(uint32_t ms))
{
    realTicks = ticks ? ticks : StandInTicks;
    realDelay = delay ? delay : StandInDelay;
    clockorigin = 0;
}

void Clock_ResetState()
{
    fakeClock = false;
    fakeTicks = 0;
    PL_SetRealClock(nullptr, nullptr);
    // The clock reads from zero again, as in a program just started (the
    // game seeds its random index from it).
    clockorigin = realTicks();
}
