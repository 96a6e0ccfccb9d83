// Fuzz target: a demo file, checked and read by the game's own loader and
// then played frame by frame through the control polling, which takes each
// frame's buttons and amounts from it, until the demo says it has ended.
// Input: the demo file.
#include <SDL.h>

#include "ca/ca.h"
#include "fuzz_common.h"
#include "game/demo_run.h"
#include "in/in_events.h"
#include "main/records.h"
#include "play/controls.h"

namespace
{

int NoEvents(SDL_Event*)
{
    return 0;
}

// Every map is present, so that a good demo gets as far as its frames.
maptype anymap;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp(true);
    INL_PollEvent = NoEvents;
    for (maptype*& m : mapheaderseg)
        m = &anymap;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    demoinfo info;
    const char* reason;
    const bool good = CheckDemo(data, size, &info, &reason);

    FuzzWriteFile("DEMO0.kq6", data, size);
    static volatile int sink;
    try
    {
        info = LoadDemo("DEMO0.kq6");
        if (!good)
            __builtin_trap(); // the loader took what the check refused
        demoplayback = demotimed = true;
        playstate = ps_playing;
        int frames = 0;
        while (playstate == ps_playing)
        {
            PollControls();
            sink = sink + controlx + controly + buttonstate[cb_attack];
            frames++;
        }
        if (frames != info.frames)
            __builtin_trap(); // every frame is played, and no more
    }
    catch (const FuzzQuit&)
    {
        if (good)
            __builtin_trap(); // a good demo refused
    }
    FreeDemo();
    return 0;
}
