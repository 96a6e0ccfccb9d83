// Where the input module gets its events and device state. The game reads
// them from SDL; a test replaces these with a scripted source so that keys,
// buttons and modifier states arrive when it says. Only platform-facing code
// and tests include this header.
#pragma once

#include <SDL.h>

// Returns 1 and fills the event when one is pending, else 0 (SDL_PollEvent).
extern int (*INL_PollEvent)(SDL_Event* event);
// The keyboard modifiers held now (SDL_GetModState).
extern SDLMod (*INL_GetModState)();
// Pointer position and button bits (SDL_GetMouseState).
extern Uint8 (*INL_GetMouseState)(int* x, int* y);

// Puts the real sources back.
void INL_UseSDLSources();

// Handles one event: keys, wheel clicks, closing the window.
void processEvent(const SDL_Event* event);

// The coarse joystick deflection from raw readings: axes shifted down to
// -128..127, then the hat (an SDL_HAT_* mask, or -1 for none) pushes each
// axis by 127, clamped.
void INL_CombineJoyDelta(int axisx, int axisy, int hat, int* dx, int* dy);
