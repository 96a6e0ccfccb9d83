// Directional 3D sprites: flat pictures along a grid line, drawn in
// perspective between their projected ends.
#include <algorithm>

#include <gtest/gtest.h>

#include "act1/act1.h"
#include "dir3dspr/dir3dspr.h"
#include "draw/draw.h"
#include "draw/view.h"
#include "support/level_fixture.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "support/view_fixture.h"
#include "vl/vl.h"

namespace
{

constexpr int32_t T = 65536;

int32_t Centre(int t)
{
    return t * T + T / 2;
}

struct Fence : ::testing::Test
{
    TestPages pages;
    TestLevel level;
    statstruct fence{};

    void SetUp() override
    {
        OpenTestView(640, 400, STATUSBAR_VIEW);
        level.WalledRoom();
        level.Object(32, 50) = OBJ_START_NORTH;
        level.Build();
        gamestate.weapon = wpn_none;
        // Left half 10, right half 20.
        pages.SetSprite(17, [](int x, int) { return x < 64 ? 10 : 20; });
        fence.tilex = 32;
        fence.tiley = 40;
        fence.shape = 17;
        fence.flags = OBF_DIRMID;
    }

    // Draws the fence alone from (x, y) facing angle, walls far away.
    std::vector<uint8_t> Draw(int32_t x, int32_t y, int angle, int32_t walls = 0)
    {
        FillBuffer(0);
        PlaceTestPlayer(x, y, angle);
        CalcViewVariables();
        for (int i = 0; i < viewwidth; i++)
            wallheight[i] = walls;
        uint8_t* pixels = VL_LockSurface(screenBuffer);
        uint8_t* buf = pixels + viewscreeny * bufferPitch + viewscreenx;
        Scale3DShape(buf, bufferPitch, &fence);
        VL_UnlockSurface(screenBuffer);
        return ViewPixels();
    }

    static int Count(const std::vector<uint8_t>& v, uint8_t c)
    {
        return static_cast<int>(std::count(v.begin(), v.end(), c));
    }
    // The leftmost column showing colour c, or -1.
    static int FirstColumn(const std::vector<uint8_t>& v, uint8_t c)
    {
        for (int x = 0; x < viewwidth; x++)
            for (int y = 0; y < viewheight; y++)
                if (v[static_cast<size_t>(y * viewwidth + x)] == c)
                    return x;
        return -1;
    }
};

} // namespace

TEST_F(Fence, SeenFromEitherSideThePictureIsNotMirrored)
{
    // From the south looking north, and from the north looking south: the
    // first sprite column is on the left both times.
    for (auto [y, angle] : {std::pair{Centre(50), 90}, {Centre(30), 270}})
    {
        SCOPED_TRACE(angle);
        std::vector<uint8_t> v = Draw(Centre(32) + 0x3000, y, angle);
        ASSERT_GT(Count(v, 10), 0);
        ASSERT_GT(Count(v, 20), 0);
        EXPECT_LT(FirstColumn(v, 10), FirstColumn(v, 20));
    }
}

TEST_F(Fence, NearerColumnsAreTallerAndWallsHideIt)
{
    // Seen at an angle the near end is taller than the far end.
    std::vector<uint8_t> v = Draw(Centre(28), Centre(44), 45);
    int left = -1, right = -1;
    for (int x = 0; x < viewwidth; x++)
    {
        if (v[static_cast<size_t>((viewheight / 2) * viewwidth + x)] == 0)
            continue;
        if (left < 0)
            left = x;
        right = x;
    }
    ASSERT_GE(left, 0);
    auto height = [&](int x)
    {
        int n = 0;
        for (int y = 0; y < viewheight; y++)
            n += v[static_cast<size_t>(y * viewwidth + x)] != 0;
        return n;
    };
    EXPECT_NE(height(left + 2), height(right - 2));

    // Behind walls of any height above its own it is gone; behind walls of
    // its own height too (the test is strict).
    EXPECT_EQ(Count(Draw(Centre(28), Centre(44), 45, 1 << 20), 10), 0);
}

TEST_F(Fence, EdgeOnNothingIsDrawn)
{
    // On the line of the plane (y = 40.5), looking along it.
    std::vector<uint8_t> v = Draw(Centre(20), Centre(40), 0);
    EXPECT_EQ(Count(v, 10) + Count(v, 20), 0);
}

TEST_F(Fence, AnEndBehindTheViewerDrawsNothing)
{
    // Standing beside the plane's middle, looking along it a little off
    // the line: one end is behind.
    std::vector<uint8_t> v = Draw(Centre(32) + 0x4000, Centre(40) + 0x2000, 0);
    EXPECT_EQ(Count(v, 10) + Count(v, 20), 0);
    // A little further back both ends are in front and it shows.
    v = Draw(Centre(30), Centre(40) + 0x6000, 10);
    EXPECT_GT(Count(v, 10) + Count(v, 20), 0);
}

TEST_F(Fence, EndsNearerThanTheLimitAreDrawnAsIfAtIt)
{
    // The plane lies at y = 40.5; the view point 0x5700 behind the player.
    // Depths 1000 and 1500 are both raised to 1792. The sprite's texels
    // differ everywhere, so any other scale shows.
    pages.SetSprite(18,
                    [](int x, int y) { return static_cast<uint8_t>(1 + (x * 3 + y * 5) % 250); });
    fence.shape = 18;
    auto at = [&](int32_t depth)
    { return Draw(Centre(32), 40 * T + 0x8000 + depth - FOCALLENGTH, 90); };
    std::vector<uint8_t> a = at(1000), b = at(1500);
    EXPECT_EQ(Count(a, 0), 0) << "it fills the view";
    EXPECT_EQ(a, b);
    EXPECT_NE(a, at(1800));
}

TEST_F(Fence, NorthSouthPlanesAndTheUnknownPosition)
{
    fence.flags = OBF_DIRMID | OBF_DIRVERT; // along x = 32.5
    std::vector<uint8_t> v = Draw(Centre(40), Centre(40), 180);
    EXPECT_GT(Count(v, 10) + Count(v, 20), 0);

    fence.flags = OBF_DIRVERT;
    EXPECT_QUIT(Draw(Centre(40), Centre(40), 180),
                "Unknown directional 3d sprite position (shapenum = 17)");
}

TEST_F(Fence, TheSpritePassHandsDirectionalStaticsOver)
{
    // Statics of kind 15 are fences across the middle of their tile.
    SpawnStatic(32, 40, 15);
    ASSERT_NE(statobjlist[0].flags & OBF_DIRMID, 0u);
    PlaceTestPlayer(Centre(32) + 0x3000, Centre(50), 90);
    RenderTestFrame();
    EXPECT_EQ(vislist[0].transsprite, &statobjlist[0]);
    std::vector<uint8_t> v = ViewPixels();
    EXPECT_GT(Count(v, 10), 0);
    EXPECT_GT(Count(v, 20), 0);
}
