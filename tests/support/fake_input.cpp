// Scripted input for tests. A wait with nothing left to deliver would spin
// for ever on the fake clock, so the source gives up with an exception once
// the clock has run ten minutes past the last scripted event.
#include "support/fake_input.h"

#include <deque>
#include <stdexcept>

#include "in/in.h"
#include "in/in_events.h"
#include "winmain/clock.h"

namespace
{

struct Scripted
{
    uint32_t atMs;
    SDL_Event event;
};

std::deque<Scripted> script;
uint32_t base;
uint32_t lastDue;
int modState;
int mouseButtons;
int mouseX, mouseY;
bool clockRuns;

void Add(uint32_t atMs, const SDL_Event& e)
{
    script.push_back({base + atMs, e});
    if (base + atMs > lastDue)
        lastDue = base + atMs;
}

int ScriptedPoll(SDL_Event* event)
{
    uint32_t now = PL_GetTicks();
    if (!script.empty() && script.front().atMs <= now)
    {
        *event = script.front().event;
        script.pop_front();
        // Buttons change state as their events arrive, as with SDL.
        if (event->type == SDL_KEYDOWN || event->type == SDL_KEYUP)
            modState = event->key.keysym.mod;
        else if (event->type == SDL_MOUSEBUTTONDOWN)
            mouseButtons |= SDL_BUTTON(event->button.button);
        else if (event->type == SDL_MOUSEBUTTONUP)
            mouseButtons &= ~SDL_BUTTON(event->button.button);
        return 1;
    }
    if (script.empty() && now > lastDue + 600000)
        throw std::runtime_error("the game waited for input that the test never scripted");
    if (clockRuns)
        PL_AdvanceClock(1);
    return 0;
}

SDLMod ScriptedModState()
{
    return static_cast<SDLMod>(modState);
}

Uint8 ScriptedMouseState(int* x, int* y)
{
    if (x)
        *x = mouseX;
    if (y)
        *y = mouseY;
    return static_cast<Uint8>(mouseButtons);
}

SDL_Event KeyEvent(Uint8 type, int sym, int mod)
{
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = static_cast<SDLKey>(sym);
    e.key.keysym.mod = static_cast<SDLMod>(mod);
    return e;
}

SDL_Event ButtonEvent(Uint8 type, int button)
{
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = static_cast<Uint8>(button);
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

} // namespace

void FakeInputStart()
{
    script.clear();
    PL_UseFakeClock(true);
    base = lastDue = PL_GetTicks();
    modState = 0;
    mouseButtons = 0;
    mouseX = mouseY = 0;
    clockRuns = false;
    INL_PollEvent = ScriptedPoll;
    INL_GetModState = ScriptedModState;
    INL_GetMouseState = ScriptedMouseState;
}

void FakeClockRunsWhenIdle(bool on)
{
    clockRuns = on;
}

void FakeInputStop()
{
    INL_UseSDLSources();
    PL_UseFakeClock(false);
}

void FakeKeyDown(uint32_t atMs, int sym, int mod)
{
    Add(atMs, KeyEvent(SDL_KEYDOWN, sym, mod));
}

void FakeKeyUp(uint32_t atMs, int sym, int mod)
{
    Add(atMs, KeyEvent(SDL_KEYUP, sym, mod));
}

// Both events are queued at once, so the next one added should not be due before atMs + holdMs.
// The release carries mod too, and the modifier state keeps it until another key event arrives.
void FakeKeyPress(uint32_t atMs, int sym, uint32_t holdMs, int mod)
{
    FakeKeyDown(atMs, sym, mod);
    FakeKeyUp(atMs + holdMs, sym, mod);
}

void FakeMouseDown(uint32_t atMs, int sdlButton)
{
    Add(atMs, ButtonEvent(SDL_MOUSEBUTTONDOWN, sdlButton));
}

void FakeMouseUp(uint32_t atMs, int sdlButton)
{
    Add(atMs, ButtonEvent(SDL_MOUSEBUTTONUP, sdlButton));
}

void FakeQuitEvent(uint32_t atMs)
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    Add(atMs, e);
}

// Takes effect at once and without an event. mask uses SDL_BUTTON bits, and scripted button events
// still change it later.
void FakeSetMouseButtons(int mask)
{
    mouseButtons = mask;
}

void FakeSetMousePosition(int x, int y)
{
    mouseX = x;
    mouseY = y;
}

void FakeLetGo()
{
    script.clear();
    for (int k = 0; k < NumCodes; k++)
        if (Keyboard[k])
            FakeKeyUp(PL_GetTicks() - base, k);
}

int FakePendingEvents()
{
    return static_cast<int>(script.size());
}

uint32_t FakeNow()
{
    return PL_GetTicks() - base;
}
