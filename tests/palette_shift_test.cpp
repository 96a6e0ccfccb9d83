// Palette flashes: the shifted palettes made from the game palette, the
// strength of a flash as its count runs down, damage winning over a pickup,
// and the game palette coming back.
#include <gtest/gtest.h>

#include <cstring>

#include "main/records.h"
#include "play/play.h"
#include "vl/vl.h"

namespace
{

bool Showing(const palcolor* pal)
{
    return std::memcmp(curpal, pal, sizeof(curpal)) == 0;
}

// Runs frames of `frametics` until the counts are spent; returns the palette
// shown in each frame: 'r' followed by the step for red, 'w' for white,
// 'g' the game palette.
std::string Frames(int frametics, int frames)
{
    std::string shown;
    tics = frametics;
    for (int f = 0; f < frames; f++)
    {
        UpdatePaletteShifts();
        char step = '?';
        char kind = 'g';
        for (int k = 0; k < NUMREDSHIFTS; k++)
            if (Showing(redshifts[k]))
            {
                kind = 'r';
                step = static_cast<char>('1' + k);
            }
        for (int k = 0; k < NUMWHITESHIFTS; k++)
            if (Showing(whiteshifts[k]))
            {
                kind = 'w';
                step = static_cast<char>('1' + k);
            }
        if (kind == 'g')
        {
            EXPECT_TRUE(Showing(gamepal));
            shown += "g ";
        }
        else
            shown += std::string{kind, step, ' '};
    }
    return shown;
}

struct PaletteShifts : ::testing::Test
{
    PaletteShifts()
    {
        InitRedShifts();
        ClearPaletteShifts();
        VL_SetPalette(gamepal);
    }
};

} // namespace

TEST_F(PaletteShifts, TheShiftedPalettesComeFromTheGamePalette)
{
    for (int i : {0, 15, 100, 255})
    {
        SCOPED_TRACE(i);
        int r = gamepal[i].r, g = gamepal[i].g, b = gamepal[i].b;
        for (int k = 1; k <= 6; k++)
        {
            EXPECT_EQ(redshifts[k - 1][i].r, static_cast<uint8_t>(r + (256 - r) * k / 8));
            EXPECT_EQ(redshifts[k - 1][i].g, g - g * k / 8);
            EXPECT_EQ(redshifts[k - 1][i].b, b - b * k / 8);
        }
        for (int k = 1; k <= 3; k++)
        {
            EXPECT_EQ(whiteshifts[k - 1][i].r, r + (256 - r) * k / 20);
            EXPECT_EQ(whiteshifts[k - 1][i].g, static_cast<uint8_t>(g + (248 - g) * k / 20));
            EXPECT_EQ(whiteshifts[k - 1][i].b, b - b * k / 20);
        }
    }
    // Black goes to a dark red at the strongest step.
    EXPECT_EQ(redshifts[5][0].r, gamepal[0].r + (256 - gamepal[0].r) * 6 / 8);
}

TEST_F(PaletteShifts, FlashesFadeByTheirCounts)
{
    StartDamageFlash(5);
    EXPECT_EQ(Frames(1, 7), "r1 r1 r1 r1 r1 g g ");

    StartDamageFlash(60);
    EXPECT_EQ(Frames(10, 7), "r6 r6 r5 r4 r3 r2 g ");

    StartBonusFlash();
    EXPECT_EQ(bonuscount, 18);
    // 18 gives white 3, below 12 white 2, below 6 white 1.
    EXPECT_EQ(Frames(3, 7), "w3 w3 w3 w2 w2 w1 g "); // 18, 15, 12; 9, 6; 3
    EXPECT_FALSE(palshifted);
}

TEST_F(PaletteShifts, DamageWinsOverAPickup)
{
    StartBonusFlash();
    StartDamageFlash(15);
    EXPECT_EQ(Frames(5, 5), "r2 r2 r1 w1 g ");
}

TEST_F(PaletteShifts, TheGamePaletteComesBackWhenPlayStops)
{
    StartDamageFlash(30);
    tics = 1;
    UpdatePaletteShifts();
    EXPECT_TRUE(palshifted);
    FinishPaletteShifts();
    EXPECT_FALSE(palshifted);
    EXPECT_TRUE(Showing(gamepal));

    ClearPaletteShifts();
    EXPECT_EQ(damagecount, 0);
    EXPECT_EQ(bonuscount, 0);
}
