// Positional sound: effects placed left and right by where they happen
// relative to the viewer, and re-placed every frame as the player moves.
#pragma once

#include <cstdint>

// Attenuation 0 (full) .. 8, indexed [distance ahead][sideways + 15].
extern const uint8_t lefttable[15][30];
extern const uint8_t righttable[15][30];

// The attenuations last worked out by SetSoundLoc.
extern int32_t leftchannel, rightchannel;

void SetSoundLoc(int32_t gx, int32_t gy);
// Once a frame: re-pans every positioned sound still playing.
void UpdateSoundLoc();
