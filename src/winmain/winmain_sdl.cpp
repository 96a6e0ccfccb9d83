// The video system's base: brought up once as the program starts, with the
// exit handlers that take it down and show the redirected text, and its
// clock installed behind the clock seam; then, at the start of the game, its
// video, joystick and sound parts. Nothing here knows about the game.
#include "winmain/platform.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "main/quit.h"
#include "winmain/clock.h"

namespace
{

uint32_t SDLTicks()
{
    return SDL_GetTicks();
}

void SDLDelay(uint32_t ms)
{
    SDL_Delay(ms);
}

} // namespace

bool PL_StartBase()
{
    if (SDL_Init(SDL_INIT_NOPARACHUTE) < 0)
    {
        ShowError("WinMain() error", SDL_GetError());
        return false;
    }
    // Run at exit in reverse order: SDL goes down first, then the
    // redirected text is shown.
    std::atexit(cleanup_output);
    std::atexit(SDL_Quit);
    PL_SetRealClock(SDLTicks, SDLDelay);
    return true;
}

void PL_StartDevices(bool sound)
{
    // The Windows build selects its video driver and preloads DirectDraw
    // here; SDL picks the driver itself on other systems.
    // Without SDL's crash handler here too, as for the base: it would shut
    // SDL down inside the crash, and closing a stuck sound device there
    // waits for ever. A crash ends the program at once.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_NOPARACHUTE) < 0)
    {
        std::printf("Unable to init SDL: %s\n", SDL_GetError());
        std::exit(1);
    }
    std::atexit(SDL_Quit);

    // Audio comes up on its own: a machine without a sound device still
    // plays, silently.
    if (sound && SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        std::printf("No sound: %s\n", SDL_GetError());
}

void Win_ResetState()
{
    // Every subsystem a run brought up goes down with the base; the modules
    // above have let go of what they held in it by now.
    SDL_Quit();
    stdoutPath[0] = stderrPath[0] = 0;
    allowwindow = true;
    WinL_ResetStreamCopies();
    // The executable's folder and the terminal's standard error stay known:
    // neither changes while the process lives.
}
