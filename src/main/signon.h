// The sign-on picture's painter, for the sign-on screen.
#pragma once

#include <cstdint>

// Paints the 320 x 200 sign-on picture, palette indices row by row.
void BuildSignonPicture(uint8_t* pic);

// The sign-on screen's part of Main_ResetState: the picture cleared and not
// yet converted.
void MainL_ResetSignon();
