// The status bar: numbers right-aligned in their cells and cut to their last
// digits, the face by health and glance, the counter of the weapon in hand,
// the two key slots, the level number, the bar centred on the bottom edge,
// and nothing at all in the full-screen view during a game.
#include <gtest/gtest.h>

#include <vector>

#include "agent/agent.h"
#include "agent/pickups.h"
#include "agent/status.h"
#include "draw/draw.h"
#include "game/game.h"
#include "game/playscreen.h"
#include "support/actor_scene.h"
#include "support/play_scene.h"
#include "support/screen_support.h"
#include "support/status_pictures.h"
#include "vl/vl.h"

namespace
{

// The pictures in `width` cells from (x, y).
std::vector<int> Cells(int x, int y, int width)
{
    std::vector<int> pics;
    for (int i = 0; i < width; i++)
        pics.push_back(StatusPicAt(x + i, y));
    return pics;
}

constexpr int B = BLANKDIGIT_PIC;
constexpr int D(int digit)
{
    return DIGIT0_PIC + digit;
}

struct StatusBar : ::testing::Test
{
    StatusBar()
    {
        FreshGame();
        LatchStatusPictures();
        FillBuffer(0);
    }
    ~StatusBar() override { ForgetTestChunks(); }
};

} // namespace

TEST_F(StatusBar, NumbersAreRightAlignedAndCutToTheirLastDigits)
{
    gamestate.score = 12345;
    DrawScore();
    EXPECT_EQ(Cells(6, 16, 7), (std::vector<int>{B, B, D(1), D(2), D(3), D(4), D(5)}));
    gamestate.score = 12345678;
    DrawScore();
    EXPECT_EQ(Cells(6, 16, 7), (std::vector<int>{D(2), D(3), D(4), D(5), D(6), D(7), D(8)}));
    EXPECT_EQ(StatusPicAt(13, 16), 0) << "nothing past the field";

    gamestate.health = 7;
    DrawHealth();
    EXPECT_EQ(Cells(21, 16, 3), (std::vector<int>{B, B, D(7)}));
    gamestate.lives = 3;
    DrawLives();
    EXPECT_EQ(StatusPicAt(15, 16), D(3));
}

TEST_F(StatusBar, TheLevelNumberCountsFromOneAndStopsAt25)
{
    const struct
    {
        int levelnum;
        std::vector<int> cells;
    } cases[] = {{0, {B, D(1)}}, {9, {D(1), D(0)}}, {24, {D(2), D(5)}}, {25, {B, D(0)}}};
    for (const auto& c : cases)
    {
        gamestate.levelnum = static_cast<int16_t>(c.levelnum);
        DrawLevel();
        EXPECT_EQ(Cells(2, 16, 2), c.cells) << c.levelnum;
    }
}

TEST_F(StatusBar, TheFaceFollowsHealthAndGlance)
{
    const struct
    {
        int health, step, pic;
    } cases[] = {
        {100, 2, 115}, {4, 0, 131},  {150, 0, 136}, {111, 1, 136}, {110, 1, 114},
        {85, 0, 113},  {84, 0, 116}, {1, 2, 133},   {0, 1, 134},
    };
    for (const auto& c : cases)
    {
        gamestate.health = static_cast<int16_t>(c.health);
        gamestate.facestep = static_cast<int16_t>(c.step);
        DrawFace();
        EXPECT_EQ(StatusPicAt(17, 4), c.pic) << c.health;
    }
}

TEST_F(StatusBar, TheFaceGlancesWhenTheRandomDrawFallsBelowTheTicsGathered)
{
    gamestate.health = 100;
    const std::vector<int>& seq = RndSequence();
    RndSkip(0);
    tics = 1;
    facecount = 0;
    int k = 0;
    // Each tic one draw; a glance takes a second one for the frame.
    while (facecount < 300)
    {
        int before = facecount + 1;
        UpdateFace();
        if (seq[static_cast<size_t>(k)] < before)
        {
            int step = seq[static_cast<size_t>(k + 1)] >> 6;
            EXPECT_EQ(gamestate.facestep, step == 3 ? 1 : step);
            EXPECT_EQ(facecount, 0);
            EXPECT_EQ(StatusPicAt(17, 4), 113 + gamestate.facestep);
            return;
        }
        EXPECT_EQ(facecount, before);
        k++;
    }
    FAIL() << "the face never glanced";
}

TEST_F(StatusBar, TheCounterIsTheWeaponsInHand)
{
    gamestate.weapon = wpn_knife;
    gamestate.shells = 0;
    GiveShells(4);
    EXPECT_EQ(Cells(26, 16, 3), (std::vector<int>{B, B, D(4)})) << "the knife shows shells";
    FillBuffer(0);
    GiveNails(25);
    EXPECT_EQ(StatusPicAt(28, 16), 0) << "nails are not the knife's";

    gamestate.weapon = wpn_ak47;
    gamestate.missile = 240;
    DrawWeaponAmmo();
    EXPECT_EQ(Cells(26, 16, 3), (std::vector<int>{D(2), D(4), D(0)}));
    DrawWeapon();
    EXPECT_EQ(StatusPicAt(31, 4), 91 + wpn_ak47);
}

TEST_F(StatusBar, OnlyTheFirstTwoKeysHaveASlot)
{
    const struct
    {
        int keys, slot1, slot2;
    } cases[] = {{0, 99, 99}, {1, 100, 99}, {2, 99, 101}, {3, 100, 101}, {12, 99, 99}};
    for (const auto& c : cases)
    {
        gamestate.keys = static_cast<int16_t>(c.keys);
        DrawKeys();
        EXPECT_EQ(StatusPicAt(30, 4), c.slot1) << c.keys;
        EXPECT_EQ(StatusPicAt(30, 20), c.slot2) << c.keys;
    }
}

TEST_F(StatusBar, TheBarSitsCentredOnTheBottomEdge)
{
    // 700 x 400: the 640-wide bar leaves 30 pixels each side, taken down
    // to whole 8-pixel columns.
    LatchStatusPictures(700, 400);
    FillBuffer(0);
    StatusDrawPic(0, 0, KEY1_PIC);
    EXPECT_EQ(BufferAt(23, 320), 0);
    EXPECT_EQ(BufferAt(24, 320), 100);
    StatusDrawPic(39, 24, KEY2_PIC); // an 8 x 16 picture, doubled, on the last line
    EXPECT_EQ(BufferAt(24 + 39 * 16, 400 - 32), 101);
    EXPECT_EQ(BufferAt(24 + 39 * 16 + 15, 399), 101);
}

TEST_F(StatusBar, NothingIsDrawnInTheFullScreenViewDuringAGame)
{
    viewsize = FULLSCREEN_VIEW;
    ingame = true;
    gamestate.health = 50;
    gamestate.score = 7;
    DrawHealth();
    DrawScore();
    DrawFace();
    GiveKey(0);
    gamestate.weapon = wpn_omega;
    for (int x = 0; x < 40; x++)
        EXPECT_EQ(StatusPicAt(x, 16), 0) << x;
    EXPECT_EQ(StatusPicAt(30, 4), 0);

    // Tab in the full-screen view shows the bar over the view.
    ShowActStatus();
    EXPECT_TRUE(ingame);
    EXPECT_EQ(Cells(21, 16, 3), (std::vector<int>{B, D(5), D(0)}));
    EXPECT_EQ(StatusPicAt(30, 4), 100);
    EXPECT_EQ(BufferAt(9 * 2, 400 - 36 * 2), 87) << "the bar's inner area";
    EXPECT_EQ(BufferAt(8 * 2, 400 - 36 * 2), 0) << "but not its rim";

    // Outside a game the fields draw whatever the view size.
    ingame = false;
    DrawLives();
    EXPECT_EQ(StatusPicAt(15, 16), D(3));
}
