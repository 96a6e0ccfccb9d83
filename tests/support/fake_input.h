// Scripted input for tests: events that arrive at given times on the fake
// clock, with the modifier keys and mouse buttons they imply, fed to the
// input module through its event seam.
#pragma once

#include <cstdint>

#include <SDL.h>

// Switches to the fake clock and to the scripted event source, with an
// empty script. Event times below count from this moment.
void FakeInputStart();
// Puts SDL's sources and the real clock back.
void FakeInputStop();
// When on, a look for input that finds nothing due moves the clock on a
// millisecond, so that code which polls without waiting still sees time
// pass.
void FakeClockRunsWhenIdle(bool on);

// Events due atMs after the start, in the order they are added. A key event
// carries the modifier keys held from its arrival on (SDL_GetModState).
void FakeKeyDown(uint32_t atMs, int sym, int mod = KMOD_NONE);
void FakeKeyUp(uint32_t atMs, int sym, int mod = KMOD_NONE);
// A key pressed and released.
void FakeKeyPress(uint32_t atMs, int sym, uint32_t holdMs = 20, int mod = KMOD_NONE);
void FakeMouseDown(uint32_t atMs, int sdlButton);
void FakeMouseUp(uint32_t atMs, int sdlButton);
void FakeQuitEvent(uint32_t atMs);

// Mouse buttons held now, as SDL_GetMouseState reports (SDL_BUTTON masks).
void FakeSetMouseButtons(int mask);
// Where the pointer is (0, 0 until set).
void FakeSetMousePosition(int x, int y);

// Drops every scripted event not delivered yet and lets go, now, of every
// key the game sees held (for a script whose stage ended before its keys
// did).
void FakeLetGo();
// How many scripted events have not been delivered yet.
int FakePendingEvents();
// Milliseconds on the fake clock since FakeInputStart.
uint32_t FakeNow();
