// The state of demos: whether play is being recorded or played back and the
// buffer the control polling reads or writes each frame's entry in. It
// lives below everything that reads it - the control polling, the player,
// the actors, the status bar and the sprites - while the recording and
// playback runs belong to the game flow (demo_run.cpp).
#include "game/demo.h"

#include <cstdlib>

bool demorecord;
bool demoplayback;
bool demotimed;
uint8_t* demobuffer;
uint8_t* demoptr;
uint8_t* lastdemoptr;

void GameL_ResetDemos()
{
    demorecord = demoplayback = demotimed = false;
    std::free(demobuffer);
    demobuffer = demoptr = lastdemoptr = nullptr;
}
