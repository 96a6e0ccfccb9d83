// The sign-on screens: the built-in picture as start-up shows it, and the
// start-up indicators.
#include <gtest/gtest.h>

#include <SDL.h>

#include "in/in.h"
#include "main/params.h"
#include "main/main.h"
#include "support/screen_support.h"
#include "vh/vh.h"
#include "vl/vl.h"

TEST(Signon, PictureAndStartupIndicators)
{
    screenWidth = 640;
    screenHeight = 400;
    screenBits = 0;
    fullscreen = false;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SignonScreen();
    EXPECT_EQ(scaleFactor, 2);

    // The picture fills the screen in 2 x 2 blocks and is our own: a night
    // sky above, the gold title in the upper middle.
    size_t titlePixels = 0;
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 320; x++)
        {
            uint8_t c = BufferAt(2 * x, 2 * y);
            ASSERT_EQ(BufferAt(2 * x + 1, 2 * y + 1), c);
            // the stored picture is in planes now, and matches the buffer
            ASSERT_EQ(signon[(x & 3) * 16000 + y * 80 + x / 4], c);
            titlePixels += c >= 161 && c <= 165;
        }
    EXPECT_GT(titlePixels, 2000u);
    EXPECT_GE(BufferAt(2, 2), 152);
    EXPECT_LE(BufferAt(2, 2), 159);

    // Shown again, it is still the same picture (converted only once).
    uint8_t before = BufferAt(300, 120);
    SignonScreen();
    EXPECT_EQ(BufferAt(300, 120), before);

    MousePresent = false;
    FillBuffer(0);
    IntroScreen();
    for (int i = 0; i < 10; i++)
        for (int x : {49, 89, 129})
        {
            int y = 163 - 8 * i;
            EXPECT_EQ(BufferAt(2 * x, 2 * y), 108 - i);
            EXPECT_EQ(BufferAt(2 * (x + 6) - 1, 2 * (y + 5) - 1), 108 - i);
            EXPECT_EQ(BufferAt(2 * (x + 6), 2 * y), 0);
        }
    EXPECT_EQ(BufferAt(2 * 164, 2 * 82), 0);  // no mouse
    EXPECT_EQ(BufferAt(2 * 164, 2 * 105), 0); // no joystick
    EXPECT_EQ(BufferAt(2 * 164, 2 * 128), 14);
    EXPECT_EQ(BufferAt(2 * 175 + 1, 2 * 151 + 3), 14);
    MousePresent = true;
    IntroScreen();
    EXPECT_EQ(BufferAt(2 * 164, 2 * 82), 14);
}
