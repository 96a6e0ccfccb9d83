// Projection and view-size tables: the trigonometry, the wall pages, the
// projection constants and ray angles of a view width, and the view
// rectangle for both view sizes at the screen sizes the command line allows.
#include <cmath>

#include <gtest/gtest.h>

#include "draw/draw.h"
#include "support/screen_support.h"
#include "support/view_fixture.h"
#include "vl/vl.h"

// Runs the setup calls and compares the globals they fill with worked numbers. The sines and
// tangents come from BuildTables and the wall pages from SetupWalls, and those two tests open no
// screen. The others open one first, because the view's width, height and origin derive from the
// screen's size, and NewViewSize or SetViewSize then refills what they read. These globals outlive
// a test, so each test does its own setup before reading them.
TEST(ProjectionTables, TangentsAndSines)
{
    BuildTables();
    // Entry i stands at i + 0.5 tenths of a degree, so entry 0 is 65536 * tan(0.05 degrees) =
    // 57.19, cut to 57. The half step keeps the table clear of 90 degrees, where the tangent has
    // no bound.
    EXPECT_EQ(finetangent[0], 57);
    EXPECT_EQ(finetangent[899], static_cast<int32_t>(65536 / std::tan(0.5 / 572.9578247070312)));
    // Halfway both ways the tangent is 1 - half a tenth of a degree short.
    EXPECT_LT(finetangent[449], 65536);
    EXPECT_GT(finetangent[450], 65536);
    for (int i = 1; i < 900; i++)
        ASSERT_GT(finetangent[i], finetangent[i - 1]) << i;

    EXPECT_EQ(sintable[0], 0);
    EXPECT_EQ(sintable[180], 0);
    EXPECT_EQ(sintable[360], 0);
    EXPECT_EQ(sintable[90], 65536);
    EXPECT_EQ(sintable[270], -65536);
    EXPECT_EQ(costable[0], 65536);
    EXPECT_EQ(costable[180], -65536);
    EXPECT_EQ(costable[90], 0);
    EXPECT_EQ(sintable[30], 32767); // sin of a single-precision 30 degrees, truncated
    // The quadrants must mirror exactly, truncation included: with a = 30, entries 150 and 390
    // hold 32767 while 210 and 330 hold -32767. The reads reach index 449, so the table has to run
    // past a full turn.
    for (int a = 0; a < 90; a++)
    {
        EXPECT_EQ(sintable[180 - a], sintable[a]);
        EXPECT_EQ(sintable[360 + a], sintable[a]);
        EXPECT_EQ(sintable[180 + a], -sintable[a]);
        EXPECT_EQ(sintable[360 - a], -sintable[a]);
    }
}

TEST(ProjectionTables, EachWallCodeOwnsTwoPages)
{
    SetupWalls();
    EXPECT_EQ(horizwall[0], 0);
    EXPECT_EQ(vertwall[0], 0);
    // From code 1 on, the horizontal page is (code - 1) * 2 and the vertical page the one after
    // it: code 89 gives 176 and 177. Code 0 has page 0 for both.
    EXPECT_EQ(horizwall[1], 0);
    EXPECT_EQ(vertwall[1], 1);
    EXPECT_EQ(horizwall[89], 176);
    EXPECT_EQ(vertwall[89], 177);
}

TEST(ProjectionTables, ProjectionAt640)
{
    OpenTestView(640, 400, STATUSBAR_VIEW);
    EXPECT_EQ(focallength, 0x5700);
    EXPECT_EQ(scale, 437);
    EXPECT_EQ(heightnumerator, 447488);
    EXPECT_EQ(centerx, 319);
    EXPECT_EQ(pixelangle[319], 0);
    EXPECT_EQ(pixelangle[320], 0);
    for (int i = 0; i < 320; i++)
        ASSERT_EQ(pixelangle[319 - i], -pixelangle[320 + i]) << i;
    // Positive to the left, growing toward the edges.
    EXPECT_GT(pixelangle[0], 0);
    EXPECT_LT(pixelangle[639], 0);
    for (int i = 1; i < 320; i++)
        ASSERT_GE(pixelangle[319 - i], pixelangle[320 - i]) << i;
    // The edge ray: atan((319 * 65536 / 640) / 44800) in single precision,
    // times radtoint, truncated.
    float edge = static_cast<float>(std::atan(static_cast<double>(319 * 65536 / 640) / 44800.0));
    EXPECT_EQ(pixelangle[0], static_cast<int>(edge * radtoint));
}

struct ViewRectCase
{
    unsigned width, height;
    int32_t size;
    int32_t viewwidth, viewheight, viewscreenx, viewscreeny;
};

// Widths round down to a multiple of 16 and heights to an even number. Size 20 also gives up 40
// lines for each whole multiple of 320x200: 1000x700 holds three, so 700 - 120 = 580 lines remain.
TEST(ViewSize, RectangleForBothSizesAtManyScreens)
{
    const ViewRectCase cases[] = {
        {320, 200, 20, 320, 160, 0, 0},
        {320, 200, 21, 320, 200, 0, 0},
        {640, 400, 20, 640, 320, 0, 0},
        {640, 400, 21, 640, 400, 0, 0},
        {640, 480, 20, 640, 400, 0, 0},
        {640, 480, 21, 640, 480, 0, 0},
        {960, 600, 20, 960, 480, 0, 0},
        {1920, 1200, 20, 1920, 960, 0, 0},
        {1920, 1200, 21, 1920, 1200, 0, 0},
        {3840, 2400, 20, 3840, 1920, 0, 0},
        {1000, 700, 20, 992, 580, 4, 0},
        {1000, 700, 21, 992, 700, 0, 0},
        // Odd heights: the whole-screen view is a line short and is centred
        // on the screen, never above it.
        {1001, 701, 20, 992, 580, 4, 0},
        {1001, 701, 21, 992, 700, 4, 0},
        {333, 207, 20, 320, 166, 6, 0},
        {333, 207, 21, 320, 206, 6, 0},
    };
    for (const ViewRectCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " size " << c.size);
        OpenTestScreen(c.width, c.height, 8);
        BuildTables();
        NewViewSize(c.size);
        EXPECT_EQ(viewsize, c.size);
        EXPECT_EQ(viewwidth, c.viewwidth);
        EXPECT_EQ(viewheight, c.viewheight);
        EXPECT_EQ(viewscreenx, c.viewscreenx);
        EXPECT_EQ(viewscreeny, c.viewscreeny);
        EXPECT_EQ(screenofs, c.viewscreeny * static_cast<int32_t>(c.width) + c.viewscreenx);
        EXPECT_EQ(centerx, c.viewwidth / 2 - 1);
        // The view always lies inside the screen.
        EXPECT_GE(viewscreeny, 0);
        EXPECT_LE(viewscreenx + viewwidth, static_cast<int32_t>(c.width));
        EXPECT_LE(viewscreeny + viewheight, static_cast<int32_t>(c.height));
    }
}

TEST(ViewSize, SizesAreRoundedDownAndKeptOnTheScreen)
{
    OpenTestScreen(640, 400, 8);
    BuildTables();
    EXPECT_TRUE(SetViewSize(650, 401));
    EXPECT_EQ(viewwidth, 640);
    EXPECT_EQ(viewheight, 400);
    EXPECT_EQ(viewscreenx, 0);
    EXPECT_EQ(viewscreeny, 0);

    // The spare space is split evenly: (640 - 624) / 2 = 8 columns, and (320 - 316) / 2 = 2 lines
    // within the 320 that size 20 would use.
    SetViewSize(631, 317);
    EXPECT_EQ(viewwidth, 624);
    EXPECT_EQ(viewheight, 316);
    EXPECT_EQ(viewscreenx, 8);
    EXPECT_EQ(viewscreeny, 2);
}

TEST(ViewSize, AimingZoneFollowsTheWeaponChosenAtTheChange)
{
    OpenTestScreen(640, 400, 8);
    BuildTables();
    const std::pair<weaponkind, int32_t> cases[] = {
        {wpn_knife, 64},   {wpn_omega, 53}, {wpn_dualomega, 64}, {wpn_pw87, 106},
        {wpn_cryobow, 64}, {wpn_ak47, 80},  {wpn_nailgun, 45},   {wpn_nukegun, 64},
    };
    for (auto [weapon, delta] : cases)
    {
        gamestate.pickedweapon = weapon;
        NewViewSize(STATUSBAR_VIEW);
        EXPECT_EQ(shootdelta, delta) << weapon;
    }
    // Changing weapon alone leaves it.
    gamestate.pickedweapon = wpn_pw87;
    EXPECT_EQ(shootdelta, 64);
}

TEST(ViewSize, ShowViewSizeLeavesTheViewAsItWas)
{
    OpenTestScreen(640, 400, 8);
    BuildTables();
    NewViewSize(STATUSBAR_VIEW);
    FillBuffer(9);
    ShowViewSize(FULLSCREEN_VIEW);
    EXPECT_EQ(BufferAt(0, 0), 0);
    EXPECT_EQ(BufferAt(639, 399), 0);
    EXPECT_EQ(viewsize, STATUSBAR_VIEW);
    EXPECT_EQ(viewwidth, 640);
    EXPECT_EQ(viewheight, 320);
    EXPECT_EQ(heightnumerator, 447488);
}
