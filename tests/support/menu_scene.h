// A control panel to drive in a test: the game brought up in a play data
// set (the menu pictures and fonts of tests/support/play_dataset.h, one
// level), the menus as the program starts them, the panel's pictures
// loaded, the screen faded in, and scripted input on a fake clock that runs
// on while the menus look for keys.
#pragma once

#include <gtest/gtest.h>

#include "support/test_support.h"

struct MenuScene : ::testing::Test
{
    TempDir dir;
    // sound: with the sound device (SDL's dummy driver), so that volumes
    // reach the mixer.
    explicit MenuScene(bool sound = false);
    ~MenuScene() override;
    // The pointer in the middle of the screen and the mouse in use, as with
    // a grabbed mouse in full screen.
    void UseMouse();
};

// The first row, from the top, that holds colour c in the screen buffer's
// real pixels, and the length of its first run of c in virtual pixels; -1
// and 0 when c is nowhere.
struct PixelRun
{
    int y, x, length;
};
PixelRun FirstRunOf(uint8_t c);
