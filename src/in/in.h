// Input devices: keyboard, mouse and joystick state.
#pragma once

#include <cstdint>

extern bool MousePresent;

void IN_Startup();
void IN_Shutdown();
bool IN_JoyPresent();
// Waits for a fresh key or button, at most delay tics; true when one came.
bool IN_UserInput(uint32_t delay);
