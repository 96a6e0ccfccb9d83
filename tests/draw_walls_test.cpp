// Wall casting: post heights and texture columns from a known viewpoint,
// the near limit, doors at their offset, door frames, mirroring, the moving
// push wall, spotvis, and the banded post drawing against a literal
// column-by-column drawing.
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "draw/draw.h"
#include "draw/draw_local.h"
#include "draw/view.h"
#include "floorceiling/floorceiling.h"
#include "pm/pm.h"
#include "shade/shade.h"
#include "support/level_fixture.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "support/view_fixture.h"
#include "vl/vl.h"

namespace
{

constexpr int32_t T = 65536;
constexpr int WALLCODE = 5; // horizontal faces page 8, vertical faces page 9

int32_t Centre(int t)
{
    return t * T + T / 2;
}

// The texture column a ray of view column x meets on the vertical grid line
// x = gridx, worked out in floating point from the view point and the ray's
// angle (the caster's tangents are taken half a tenth of a degree on).
int GeometricColumnOnVerticalLine(int x, double gridx)
{
    double angle = (midangle + pixelangle[x] + 0.5) / 10.0 * M_PI / 180.0;
    double vx = viewx / 65536.0, vy = viewy / 65536.0;
    double t = (gridx - vx) / std::cos(angle);
    double y = vy - std::sin(angle) * t;
    double frac = y - std::floor(y);
    return static_cast<int>(frac * 128);
}

struct WallView : ::testing::Test
{
    TestPages pages;
    TestLevel level;

    void SetUp() override
    {
        OpenTestView(640, 400, STATUSBAR_VIEW);
        level.WalledRoom();
        level.Object(10, 32) = OBJ_START_EAST; // player, facing east
    }
    void Build()
    {
        level.Build();
        gamestate.weapon = wpn_none;
    }
};

// Column x's pixels of the view: the rows that differ from the flat colour 0.
void PostRows(int x, int* top, int* bottom)
{
    *top = -1;
    *bottom = -1;
    for (int y = 0; y < viewheight; y++)
    {
        if (ViewAt(x, y) != 0)
        {
            if (*top < 0)
                *top = y;
            *bottom = y;
        }
    }
}

} // namespace

TEST_F(WallView, FacingAWallThePostHeightAndTextureColumnFollowTheProjection)
{
    level.Fill(20, 1, 20, 62, WALLCODE);
    Build();
    // Texel = 1 + column, so that no texel is the flat colour 0.
    pages.SetWall(9, [](int u, int) { return static_cast<uint8_t>(1 + u); });
    PlaceTestPlayer(Centre(10), Centre(32), 0);
    RenderTestFrame();

    const int32_t z = 20 * T - (Centre(10) - FOCALLENGTH);
    const int32_t height = heightnumerator / (z >> 8);
    ASSERT_EQ(height, 447488 / 2519);
    const int yd = height >> 3;
    EXPECT_EQ(min_wallheight, height);
    for (int x = 0; x < viewwidth; x++)
    {
        SCOPED_TRACE(x);
        ASSERT_EQ(wallheight[x], height);
        int top, bottom;
        PostRows(x, &top, &bottom);
        ASSERT_EQ(top, viewheight / 2 - yd);
        ASSERT_EQ(bottom, viewheight / 2 + yd - 1);
        int u = ViewAt(x, viewheight / 2) - 1;
        ASSERT_NEAR(u, GeometricColumnOnVerticalLine(x, 20.0), 1);
        // The whole post shows that one texture column.
        ASSERT_EQ(ViewAt(x, top), u + 1);
        ASSERT_EQ(ViewAt(x, bottom), u + 1);
    }
}

TEST_F(WallView, RowsOfAPostStepThroughTheTextureFromTopToBottom)
{
    level.Fill(20, 1, 20, 62, WALLCODE);
    Build();
    pages.SetWall(9, [](int, int v) { return static_cast<uint8_t>(1 + v); });
    PlaceTestPlayer(Centre(10), Centre(32), 0);
    RenderTestFrame();

    const int yd = wallheight[320] >> 3;
    const int half = viewheight / 2;
    for (int y = half - yd; y < half + yd; y++)
    {
        int k = half + yd - 1 - y;
        ASSERT_EQ(ViewAt(320, y), 1 + 127 - 64 * k / yd) << y;
    }
}

TEST_F(WallView, AWallAtOrInsideTheNearLimitUsesTheNearDivisor)
{
    level.Fill(11, 1, 11, 62, WALLCODE);
    Build();
    // The view point 0x5700 behind a player 0.4 tiles from the wall is
    // 0x5700 + 0x6666 away: beyond the limit. 0.2 tiles: inside it.
    PlaceTestPlayer(11 * T - 0x6666, Centre(32), 0);
    RenderTestFrame();
    EXPECT_EQ(wallheight[320], heightnumerator / ((FOCALLENGTH + 0x6666) >> 8));

    PlaceTestPlayer(11 * T - 0x0100, Centre(32), 0);
    RenderTestFrame();
    EXPECT_EQ(wallheight[320], heightnumerator / 88);
    EXPECT_EQ(wallheight[320], 5085);
    EXPECT_EQ(min_wallheight, 5085) << "the lowest post of the frame, taller than the view";
    // Taller than the view: every row of the column is wall.
    for (int y = 0; y < viewheight; y++)
        ASSERT_NE(ViewAt(320, y), 0) << y;
}

TEST_F(WallView, EastFacesAreMirroredUnlessTheObjectPlaneSaysNot)
{
    level.Fill(20, 1, 20, 62, WALLCODE);
    level.Object(10, 32) = 0;
    level.Object(30, 32) = OBJ_START_WEST; // player, facing west
    Build();
    pages.SetWall(9, [](int u, int) { return static_cast<uint8_t>(1 + u); });
    PlaceTestPlayer(Centre(30), Centre(32), 180);

    RenderTestFrame();
    for (int x : {0, 100, 320, 500, 639})
    {
        int u = GeometricColumnOnVerticalLine(x, 21.0);
        EXPECT_NEAR(ViewAt(x, viewheight / 2) - 1, 127 - u, 1) << x;
    }

    for (int y = 20; y < 45; y++)
        level.Object(20, y) = OBJ_NOMIRROR;
    RenderTestFrame();
    for (int x : {0, 100, 320, 500, 639})
    {
        int u = GeometricColumnOnVerticalLine(x, 21.0);
        EXPECT_NEAR(ViewAt(x, viewheight / 2) - 1, u, 1) << x;
    }
}

TEST_F(WallView, ADoorIsHitAtMidTileWhereItHasNotSlidOpen)
{
    level.Fill(20, 1, 20, 62, 1);
    level.Fill(30, 1, 30, 62, WALLCODE);
    level.Fill(21, 1, 29, 62, AREA(1));
    level.Wall(20, 32) = DoorCode(0, true); // unlocked door on a north-south line
    Build();
    ASSERT_EQ(doornum, 1);
    ASSERT_TRUE(doorobjlist[0].vertical);
    const int doorpage = TEST_SPRITESTART + DOORPAGE_NS;
    pages.SetWall(doorpage, [](int u, int) { return static_cast<uint8_t>(1 + u); });
    PlaceTestPlayer(Centre(17), Centre(32), 0);

    const int32_t viewpoint = Centre(17) - FOCALLENGTH;
    const int32_t doorheight = heightnumerator / ((20 * T + T / 2 - viewpoint) >> 8);
    const int32_t farheight = heightnumerator / ((30 * T - viewpoint) >> 8);

    // Closed: every column that crosses the door tile meets the door, and
    // shows the texture where it crosses.
    RenderTestFrame();
    int doorcolumns = 0;
    for (int x = 0; x < viewwidth; x++)
    {
        if (wallheight[x] != doorheight)
            continue;
        doorcolumns++;
        int u = GeometricColumnOnVerticalLine(x, 20.5);
        EXPECT_NEAR(ViewAt(x, viewheight / 2) - 1, u, 1) << x;
    }
    EXPECT_GT(doorcolumns, 100);

    // Half open (slid by 0x8000): only crossing points in the far half of
    // the tile meet it, and they show the texture from its leading edge.
    doorposition[0] = 0x8000;
    RenderTestFrame();
    int hit = 0, through = 0;
    for (int x = 0; x < viewwidth; x++)
    {
        // Only rays that cross the whole door tile in row 32, away from
        // the door's edge.
        double angle = (midangle + pixelangle[x] + 0.5) / 10.0 * M_PI / 180.0;
        auto yat = [&](double gx)
        { return viewy / 65536.0 - std::sin(angle) * (gx - viewx / 65536.0) / std::cos(angle); };
        double ymid = yat(20.5);
        if (std::floor(yat(20.0)) != 32 || std::floor(yat(21.0)) != 32)
            continue;
        double frac = ymid - 32;
        if (std::fabs(frac - 0.5) < 0.02)
            continue;
        int u = GeometricColumnOnVerticalLine(x, 20.5);
        if (frac > 0.5)
        {
            hit++;
            EXPECT_EQ(wallheight[x], doorheight) << x;
            EXPECT_NEAR(ViewAt(x, viewheight / 2) - 1, u - 64, 1) << x;
        }
        else
        {
            through++;
            EXPECT_EQ(wallheight[x], farheight) << x;
        }
    }
    EXPECT_GT(hit, 40);
    EXPECT_GT(through, 40);

    // Open: nothing of the door is seen.
    doorposition[0] = 0xFFFF;
    RenderTestFrame();
    for (int x = 0; x < viewwidth; x++)
        EXPECT_NE(wallheight[x], doorheight) << x;
}

TEST_F(WallView, DoorFrameShowsOnTheWallFacesTowardTheDoorTileOnly)
{
    level.Fill(20, 1, 20, 62, 1);
    level.Fill(21, 1, 29, 62, AREA(1));
    level.Wall(20, 32) = DoorCode(0, true);
    Build();
    doorposition[0] = 0xFFFF;
    const uint8_t framecolor = 240 + (TEST_SPRITESTART + DOORFRAME_HORIZ) % 8;
    // Looking north-east into the open doorway from just west of it: the
    // jamb north of the door tile (its south face) is in view.
    PlaceTestPlayer(19 * T + 0xC000, Centre(32) + 0x2000, 60);
    RenderTestFrame();
    int framecolumns = 0, westfacecolumns = 0;
    for (int x = 0; x < viewwidth; x++)
    {
        uint8_t c = ViewAt(x, viewheight / 2);
        if (c == framecolor)
            framecolumns++;
        if (c == TestPages::WallColor(vertwall[1]))
            westfacecolumns++;
    }
    EXPECT_GT(framecolumns, 0);
    EXPECT_GT(westfacecolumns, 0) << "the jamb's west face keeps its own page";
}

TEST_F(WallView, ADoorInARowFramesTheJambFacesOnVerticalLinesAndNothingBeyond)
{
    // A wall along row 20 with a door at (32, 20), open, and a wall tile
    // south of the jamb east of it. Looking south-east into the doorway
    // from the north, the jamb's west face (on the vertical grid line
    // x = 33) shows the door-frame page of vertical lines; the wall below
    // it, the next face along the same line, shows its own page again.
    level.Fill(1, 20, 62, 20, 1);
    level.Fill(1, 21, 62, 62, AREA(1));
    level.Wall(32, 20) = DoorCode(0, false);
    level.Wall(33, 21) = 1;
    Build();
    doorposition[0] = 0xFFFF;
    const uint8_t framecolor = 240 + (TEST_SPRITESTART + DOORFRAME_VERT) % 8;
    PlaceTestPlayer(Centre(32) - 0x2000, 19 * T + 0xC000, 330);
    RenderTestFrame();

    int first = -1, last = -1;
    for (int x = 0; x < viewwidth; x++)
    {
        if (ViewAt(x, viewheight / 2) != framecolor)
            continue;
        if (first < 0)
            first = x;
        EXPECT_EQ(last, first < x ? x - 1 : -1) << "one run of frame columns, broken at " << x;
        last = x;
    }
    ASSERT_GE(first, 0) << "no door frame in view";
    ASSERT_LT(last + 1, viewwidth);
    EXPECT_EQ(ViewAt(last + 1, viewheight / 2), TestPages::WallColor(vertwall[1]))
        << "the wall south of the jamb keeps its own page";
    EXPECT_GT(wallheight[last], wallheight[last + 1]) << "and stands further off";
}

TEST_F(WallView, MovingPushWallShowsItsFacesWhereItHasGot)
{
    Build();
    // Wall code 5 moving east from (20,32) to (21,32), half way: the block
    // spans x = 20.5 .. 21.5.
    tilemap[20][32] = tilemap[21][32] = 0xFF;
    pwallx = 20;
    pwally = 32;
    pwalldir = 1;
    pwallpos = 32;
    pwalltile = WALLCODE;
    pwallstate = 64;

    PlaceTestPlayer(Centre(15), Centre(32), 0);
    RenderTestFrame();
    EXPECT_EQ(wallheight[320],
              heightnumerator / ((20 * T + T / 2 - (Centre(15) - FOCALLENGTH)) >> 8));
    EXPECT_EQ(ViewAt(320, viewheight / 2), TestPages::WallColor(vertwall[WALLCODE]));

    // From inside the tile it is leaving, the block's back face is o/64 of
    // a tile into it.
    PlaceTestPlayer(20 * T + 0x6000, Centre(32), 0);
    RenderTestFrame();
    int32_t viewpoint = 20 * T + 0x6000 - FOCALLENGTH;
    ASSERT_EQ(viewpoint >> 16, 20);
    int32_t z = 20 * T + 32 * 1024 - viewpoint;
    EXPECT_EQ(wallheight[320], heightnumerator / (z > 22527 ? z >> 8 : 88));

    // Seen from the side, its north face stands o/64 of a tile along.
    PlaceTestPlayer(Centre(21), Centre(25), 270);
    RenderTestFrame();
    bool sawblock = false;
    for (int x = 0; x < viewwidth; x++)
        sawblock |= ViewAt(x, viewheight / 2) == TestPages::WallColor(horizwall[WALLCODE]);
    EXPECT_TRUE(sawblock);
}

TEST_F(WallView, TilesNoRayEnteredStayUnseen)
{
    level.Fill(20, 1, 20, 62, WALLCODE);
    Build();
    PlaceTestPlayer(Centre(10), Centre(32), 0);
    RenderTestFrame();
    EXPECT_EQ(spotvis[10][32], 1) << "the player's own tile";
    EXPECT_EQ(spotvis[15][32], 1);
    EXPECT_EQ(spotvis[19][32], 1);
    EXPECT_EQ(spotvis[20][32], 0) << "the wall itself is not entered";
    EXPECT_EQ(spotvis[25][32], 0) << "behind the wall";
    EXPECT_EQ(spotvis[5][32], 0) << "behind the player";
    EXPECT_EQ(spotvis[19][5], 0) << "outside the field of view";
    // The field of view widens with distance.
    EXPECT_EQ(spotvis[19][28], 1);
}

TEST_F(WallView, RaysAlongGridLinesInEveryDirectionFinish)
{
    level.Fill(20, 20, 40, 40, WALLCODE);
    level.Fill(21, 21, 39, 39, AREA(0));
    level.Object(10, 32) = 0;
    level.Object(30, 30) = OBJ_START_EAST;
    Build();
    for (int angle = 0; angle < 360; angle += 15)
    {
        PlaceTestPlayer(Centre(30), Centre(30), angle);
        RenderTestFrame();
        for (int x = 0; x < viewwidth; x++)
            ASSERT_GT(wallheight[x], 0) << angle << " " << x;
    }
    // Exactly on a grid line and a grid corner.
    PlaceTestPlayer(30 * T, 30 * T, 90);
    RenderTestFrame();
    PlaceTestPlayer(30 * T, 30 * T, 45);
    RenderTestFrame();
}

TEST_F(WallView, OutsideTheMapTheBorderIsDrawnWithPageZero)
{
    level.Fill(0, 0, 63, 63, AREA(0));
    Build();
    PlaceTestPlayer(Centre(32), Centre(32), 0);
    RenderTestFrame();
    const int32_t z = 64 * T - (Centre(32) - FOCALLENGTH);
    EXPECT_EQ(wallheight[320], heightnumerator / (z >> 8));
    EXPECT_EQ(ViewAt(320, viewheight / 2), TestPages::WallColor(0));
}

// ---------------------------------------------------------------------------
// The banded drawing against the column-by-column rules

namespace
{

// The flat rows and every post exactly as the column-by-column rules draw
// them, from the heights and texture columns the caster recorded.
std::vector<uint8_t> LiteralFrame()
{
    const int h = viewheight, w = viewwidth, half = h / 2;
    std::vector<uint8_t> out(static_cast<size_t>(w * h));
    for (int y = 0; y < h; y++)
    {
        uint8_t c = y < half ? shadetable[GetShade((half - y) * 8)][vgaCeiling[0]]
                             : shadetable[GetShade((y - half) * 8)][0];
        std::memset(&out[static_cast<size_t>(y * w)], c, static_cast<size_t>(w));
    }
    for (int x = 0; x < w; x++)
    {
        const uint8_t* src = postcolumn[x];
        const uint8_t* shade = postshade[x];
        int32_t ywcount, yd;
        ywcount = yd = wallheight[x] >> 3;
        if (yd <= 0)
            yd = 100;
        int top = half - ywcount;
        if (top < 0)
            top = 0;
        int row = half + ywcount - 1;
        int yw = 127;
        while (row >= h)
        {
            ywcount -= 64;
            while (ywcount <= 0)
            {
                ywcount += yd;
                yw--;
            }
            row--;
        }
        if (yw < 0)
            continue;
        uint8_t color = shade[src[yw]];
        while (row >= top)
        {
            out[static_cast<size_t>(row * w + x)] = color;
            ywcount -= 64;
            if (ywcount <= 0)
            {
                do
                {
                    ywcount += yd;
                    yw--;
                } while (ywcount <= 0);
                if (yw < 0)
                    break;
                color = shade[src[yw]];
            }
            row--;
        }
    }
    return out;
}

} // namespace

TEST(WallDrawing, BandedPostsMatchTheColumnByColumnRulesAtEveryDistance)
{
    for (auto [w, hgt] : {std::pair{640u, 400u}, {1000u, 700u}, {336u, 207u}})
    {
        SCOPED_TRACE(testing::Message() << w << "x" << hgt);
        TestPages pages;
        TestLevel level;
        OpenTestView(w, hgt, STATUSBAR_VIEW);
        // A shade table that is not the identity, so shading is checked too.
        for (int s = 0; s < NUMSHADES; s++)
            for (int i = 0; i < 256; i++)
                shadetable[s][i] = static_cast<uint8_t>(i ^ s);
        for (int p = 0; p < NUMWALLPAGES; p++)
            pages.SetWall(p,
                          [p](int u, int v) { return static_cast<uint8_t>(u * 31 + v * 17 + p); });
        level.WalledRoom();
        // Pillars at many distances, a long corridor and a near wall.
        for (int i = 0; i < 12; i++)
            level.Fill(6 + i * 4, 20 + (i % 3) * 5, 6 + i * 4, 20 + (i % 3) * 5,
                       static_cast<uint16_t>(1 + i * 7));
        level.Fill(2, 40, 61, 40, 33);
        level.Object(4, 30) = OBJ_START_EAST;
        level.Build();
        gamestate.weapon = wpn_none;

        const struct
        {
            int32_t x, y;
            int angle;
        } views[] = {
            {Centre(4), Centre(30), 0},         {Centre(4), Centre(30), 37},
            {Centre(60), Centre(2), 225},       {Centre(30), 40 * T - 0x4000, 270},
            {Centre(30), 40 * T - 0x5900, 260}, {Centre(2), Centre(62), 45},
        };
        for (const auto& v : views)
        {
            SCOPED_TRACE(v.angle);
            for (int threads : {1, 2, 4})
            {
                FillBuffer(77);
                PlaceTestPlayer(v.x, v.y, v.angle);
                RenderTestFrame(threads);
                ASSERT_EQ(ViewPixels(), LiteralFrame()) << threads << " threads";
            }
        }
    }
}

TEST(WallDrawing, WallRefreshAloneLeavesTheRowsOutsideThePosts)
{
    TestPages pages;
    TestLevel level;
    OpenTestView(640, 400, STATUSBAR_VIEW);
    level.WalledRoom();
    level.Object(32, 32) = OBJ_START_EAST;
    level.Build();
    gamestate.weapon = wpn_none;
    PlaceTestPlayer(Centre(32), Centre(32), 10);

    RenderTestFrame();
    std::vector<uint8_t> fused = ViewPixels();

    uint8_t* pixels = VL_LockSurface(screenBuffer);
    vbuf = pixels + viewscreeny * bufferPitch + viewscreenx;
    vbufPitch = bufferPitch;
    FillBuffer(123);
    VGAClearScreen();
    WallRefresh();
    VL_UnlockSurface(screenBuffer);
    EXPECT_EQ(ViewPixels(), fused);

    FillBuffer(123);
    pixels = VL_LockSurface(screenBuffer);
    vbuf = pixels + viewscreeny * bufferPitch + viewscreenx;
    WallRefresh();
    VL_UnlockSurface(screenBuffer);
    vbuf = nullptr;
    EXPECT_EQ(ViewAt(0, 0), 123) << "the ceiling was not laid by WallRefresh";
    EXPECT_EQ(ViewAt(320, 160), TestPages::WallColor(vertwall[1]));
}

TEST(WallDrawing, AShortWallPageStopsTheGame)
{
    TestPages pages;
    TestLevel level;
    OpenTestView(640, 400, STATUSBAR_VIEW);
    level.WalledRoom();
    level.Object(32, 32) = OBJ_START_EAST;
    level.Build();
    gamestate.weapon = wpn_none;
    pages.SetWall(1, [](int, int) { return 3; });
    PMPageSizes[1] = 1000;
    PlaceTestPlayer(Centre(32), Centre(32), 0);
    EXPECT_QUIT(RenderTestFrame(), "Wall page 1");
}

namespace
{

// The view at the player's place drawn twice: by the fused wall pass and
// the floor pass, and by the flat clear, the walls and the floor pass one
// after the other.
void ExpectFusedAsInTurn(int threads)
{
    drawthreads = threads;
    uint8_t* pixels = VL_LockSurface(screenBuffer);
    vbuf = pixels + viewscreeny * bufferPitch + viewscreenx;
    vbufPitch = bufferPitch;
    CalcViewVariables();
    FillBuffer(123);
    DrawL_ClearAndWallRefresh();
    DrawFloorAndCeiling(vbuf, vbufPitch, min_wallheight);
    const std::vector<uint8_t> fused = ViewPixels();

    FillBuffer(77);
    VGAClearScreen();
    WallRefresh();
    DrawFloorAndCeiling(vbuf, vbufPitch, min_wallheight);
    VL_UnlockSurface(screenBuffer);
    vbuf = nullptr;
    drawthreads = 0;
    ASSERT_EQ(fused, ViewPixels()) << threads << " threads";
}

} // namespace

TEST(WallDrawing, TheFloorPassLaysTheFlatsLeftToItAsTheClearWould)
{
    // The fused wall pass leaves the flats of the rows the floor pass walks
    // to that pass, and skips the bands of a strip that hold none of its
    // posts there. Whatever the tile under a pixel holds (nothing, only a
    // ceiling, only a floor, both), the view must come out as the flat
    // clear, the walls and the floor pass in turn would leave it: from
    // places where the floor pass walks every row, some rows or none, and
    // stepping back from a wall in sixteenths of a tile, so that the highest
    // post of a strip meets every band edge.
    TestPages pages;
    for (int p = 0; p < NUMWALLPAGES; p++)
        pages.SetWall(p, [p](int u, int v) { return static_cast<uint8_t>(u * 7 + v * 3 + p); });
    TestLevel level;
    level.WalledRoom();
    level.Fill(20, 20, 21, 44, 1); // a long wall, and pillars of other codes
    for (int i = 0; i < 8; i++)
        level.Wall(30 + i * 3, 10 + (i * 7) % 40) = static_cast<uint16_t>(3 + i * 4);
    for (int y = 0; y < MAP_TILES; y++)
        for (int x = 0; x < MAP_TILES; x++)
        {
            const int kind = (x * 5 + y * 3) % 4, page = 1 + (x + y * 7) % 90;
            level.FloorCeiling(x, y) =
                static_cast<uint16_t>(kind == 0   ? 0
                                      : kind == 1 ? page << 8
                                      : kind == 2 ? page
                                                  : (page << 8) | FLOOR_ANIMATED);
        }
    level.Object(10, 32) = OBJ_START_EAST;

    const struct
    {
        unsigned width, height;
        int size;
    } screens[] = {{640, 400, 20}, {960, 600, 21}, {1280, 800, 20}};
    for (const auto& screen : screens)
    {
        OpenTestView(screen.width, screen.height, screen.size);
        level.Build();
        gamestate.weapon = wpn_none;
        for (int s = 0; s < NUMSHADES; s++)
            for (int i = 0; i < 256; i++)
                shadetable[s][i] = static_cast<uint8_t>(i * 3 + s * 5);
        LSHADE_flag = 12;
        const struct
        {
            int x, y, angle;
        } places[] = {
            {10, 32, 0},  // the long wall ahead
            {2, 2, 45},   // the whole room across
            {19, 32, 0},  // against the long wall: no floor rows
            {40, 60, 90}, // along the pillars
            {60, 5, 200},
        };
        for (const auto& place : places)
        {
            SCOPED_TRACE(testing::Message()
                         << viewwidth << "x" << viewheight << " at " << place.x << "," << place.y);
            PlaceTestPlayer(Centre(place.x), Centre(place.y), place.angle);
            for (int threads : {1, 3})
                ExpectFusedAsInTurn(threads);
        }
    }

    OpenTestView(640, 400, STATUSBAR_VIEW);
    level.Build();
    gamestate.weapon = wpn_none;
    for (int angle : {0, 25})
        for (int32_t x = 20 * T - T / 8; x > 12 * T; x -= T / 16)
        {
            SCOPED_TRACE(testing::Message() << "stepping back, x " << x / double(T));
            PlaceTestPlayer(x, Centre(32), angle);
            ExpectFusedAsInTurn(1);
        }
}
