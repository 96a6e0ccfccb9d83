// Sprites and the player's weapon: scaling, hiding behind walls column by
// column, the visible list and its limit, the far-to-near order, which
// actors count as seen and become active, projection of actors and tiles,
// the eight views, the weapon, the demo marker and the compass.
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "act1/act1.h"
#include "draw/draw.h"
#include "draw/draw_local.h"
#include "draw/view.h"
#include "game/demo.h"
#include "state/state.h"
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

void SolidSprite(TestPages& pages, int n, uint8_t color)
{
    pages.SetSprite(n, [color](int, int) { return color; });
}

// Points vbuf at the view as a frame does, for drawing outside a frame.
void LockView()
{
    uint8_t* pixels = VL_LockSurface(screenBuffer);
    vbuf = pixels + viewscreeny * bufferPitch + viewscreenx;
    vbufPitch = bufferPitch;
}
void UnlockView()
{
    VL_UnlockSurface(screenBuffer);
    vbuf = nullptr;
}

void SetWallHeights(int32_t h)
{
    for (int x = 0; x < viewwidth; x++)
        wallheight[x] = h;
}

int CountColor(uint8_t c)
{
    std::vector<uint8_t> v = ViewPixels();
    return static_cast<int>(std::count(v.begin(), v.end(), c));
}

struct SpriteView : ::testing::Test
{
    TestPages pages;
    TestLevel level;

    void SetUp() override
    {
        OpenTestView(640, 400, STATUSBAR_VIEW);
        level.WalledRoom();
        level.Object(32, 60) = OBJ_START_NORTH; // player, facing north
    }
    void Build()
    {
        level.Build();
        gamestate.weapon = wpn_none;
        gamestate.victorymode = 0;
    }
};

} // namespace

TEST_F(SpriteView, ScaledSpriteCoversTwiceItsScaleCentredOnItsColumn)
{
    Build();
    SolidSprite(pages, 7, 50);
    LockView();
    SetWallHeights(0);
    ScaleShape(320, 7, 200, 0); // s = 25
    UnlockView();
    for (int y = 0; y < viewheight; y++)
    {
        for (int x = 0; x < viewwidth; x++)
        {
            bool inside = x >= 295 && x < 345 && y >= 135 && y < 185;
            ASSERT_EQ(ViewAt(x, y) == 50, inside) << x << "," << y;
        }
    }
}

TEST_F(SpriteView, SpriteIsHiddenColumnByColumnBehindNearerWalls)
{
    Build();
    SolidSprite(pages, 7, 50);
    LockView();
    for (int x = 0; x < viewwidth; x++)
        wallheight[x] = x < 300 ? 400 : x < 310 ? 200 : x % 2 ? 199 : 201;
    ScaleShape(320, 7, 200, 0);
    UnlockView();
    for (int x = 295; x < 345; x++)
    {
        bool shown = wallheight[x] <= 200; // the same height counts as in front
        EXPECT_EQ(ViewAt(x, 160) == 50, shown) << x;
    }
}

TEST_F(SpriteView, TransparentTexelsAndSmallHeightsDrawNothing)
{
    Build();
    pages.SetSprite(7, [](int x, int) { return x < 64 ? 255 : 50; });
    LockView();
    SetWallHeights(0);
    ScaleShape(320, 7, 7, 0); // below 8: s = 0
    EXPECT_EQ(CountColor(50), 0);
    ScaleShape(320, 7, 512, 0); // s = 64: one screen column per sprite column
    UnlockView();
    EXPECT_NE(ViewAt(256 + 63, 160), 50);
    EXPECT_EQ(ViewAt(256 + 64, 160), 50);
    EXPECT_EQ(ViewAt(383, 160), 50);
    EXPECT_NE(ViewAt(384, 160), 50);
}

TEST_F(SpriteView, SpriteRowsFollowTheTexture)
{
    Build();
    pages.SetSprite(7, [](int, int y) { return static_cast<uint8_t>(y + 1); });
    LockView();
    SetWallHeights(0);
    ScaleShape(320, 7, 1024, 0); // s = 128: two rows per texel
    UnlockView();
    for (int y = 32; y < 288; y++)
        ASSERT_EQ(ViewAt(320, y), (y - 32) / 2 + 1) << y;
}

TEST_F(SpriteView, TallSpritesAreClippedToTheView)
{
    Build();
    pages.SetSprite(7, [](int x, int y) { return static_cast<uint8_t>(1 + (x + y) % 200); });
    for (int threads : {1, 3})
    {
        drawthreads = threads;
        FillBuffer(0);
        LockView();
        SetWallHeights(0);
        ScaleShape(100, 7, 30000, 0);
        UnlockView();
        // Sprite column c covers screen columns [c s / 64, (c + 1) s / 64)
        // (rounded down) from 100 - s; rows alike from the middle row - s.
        constexpr int s = 30000 >> 3;
        auto texel = [](int screen, int origin)
        { return ((screen - origin + 1) * 64 + s - 1) / s - 1; };
        for (int y = 0; y < viewheight; y += 7)
            for (int x : {0, 1, 57, 200, 639})
                ASSERT_EQ(ViewAt(x, y),
                          1 + (texel(x, 100 - s) + texel(y, viewheight / 2 - s)) % 200)
                    << x << "," << y;
    }
}

TEST_F(SpriteView, AMalformedSpritePageStopsTheGame)
{
    Build();
    // Right column before the left one; a run reading past the page.
    pages.SetSpriteBytes(7, {10, 0, 5, 0, 0, 0});
    LockView();
    EXPECT_QUIT(ScaleShape(320, 7, 200, 0), "Sprite 7 is malformed");
    std::vector<uint8_t> page = {0, 0, 0, 0, 6, 0, 200, 0, 250, 0, 0, 0, 0, 0};
    pages.SetSpriteBytes(8, page);
    EXPECT_QUIT(ScaleShape(320, 8, 200, 0), "Sprite 8 is malformed");
    UnlockView();
}

TEST_F(SpriteView, OnlyTheFirst249CandidatesAreDrawn)
{
    Build();
    SolidSprite(pages, 3, 10); // statics of kind 1 show sprite 3
    SolidSprite(pages, 4, 20); // kind 2: sprite 4
    // 249 far statics (three tiles, stacked), then 51 near ones that would
    // cover them if they were drawn.
    for (int i = 0; i < 249; i++)
        SpawnStatic(31 + i % 3, 40, 1);
    for (int i = 0; i < 51; i++)
        SpawnStatic(32, 56, 2);
    ASSERT_EQ(laststatobj - statobjlist, 300);
    PlaceTestPlayer(Centre(32), Centre(60), 90);
    RenderTestFrame();
    EXPECT_EQ(visptr, &vislist[MAXVISABLE - 1]);
    EXPECT_GT(CountColor(10), 0);
    EXPECT_EQ(CountColor(20), 0) << "the records that found no room are not drawn";
}

TEST_F(SpriteView, EqualDistancesAreDrawnInListOrderStaticsFirst)
{
    Build();
    SolidSprite(pages, 3, 10);
    SolidSprite(pages, 4, 20);
    SpawnStatic(32, 50, 1);
    SpawnStatic(32, 50, 2); // later in the list: drawn over the first
    PlaceTestPlayer(Centre(32), Centre(60), 90);
    RenderTestFrame();
    EXPECT_EQ(ViewAt(320, 160), 20);
    EXPECT_EQ(CountColor(10), 0);

    // An actor at the same depth as the statics (pulled a quarter tile
    // instead of an eighth) is drawn after them.
    statestruct still{0, 9, 0, nullptr, nullptr, nullptr};
    SolidSprite(pages, 9, 30);
    SpawnNewObj(32, 50, &still);
    newobj->y = Centre(50) - 0x2000;
    RenderTestFrame();
    EXPECT_EQ(ViewAt(320, 160), 30);
}

TEST_F(SpriteView, ActorsCountAsSeenOnTheirTileOrBesideASeenOpenTile)
{
    Build();
    statestruct still{0, 9, 0, nullptr, nullptr, nullptr};
    SolidSprite(pages, 9, 30);
    SpawnNewObj(32, 40, &still);
    objstruct* ob = newobj;
    ob->flags |= OBF_VISIBLE;
    PlaceTestPlayer(Centre(32), Centre(60), 90);
    CalcViewVariables();
    LockView();
    SetWallHeights(0);

    struct Case
    {
        const char* what;
        int seenx, seeny;
        bool wall; // the seen neighbour is a wall
        bool visible;
    } cases[] = {
        {"own tile seen", 32, 40, false, true},
        {"open neighbour seen", 33, 41, false, true},
        {"only a wall beside it seen", 31, 40, true, false},
        {"nothing near seen", 35, 40, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::memset(spotvis, 0, sizeof(spotvis));
        spotvis[c.seenx][c.seeny] = 1;
        tilemap[c.seenx][c.seeny] = c.wall ? 1 : 0;
        ob->activity = act_inarea;
        DrawScaleds();
        EXPECT_EQ((ob->flags & OBF_VISIBLE) != 0, c.visible);
        EXPECT_EQ(ob->activity, c.visible ? act_always : act_inarea);
        EXPECT_EQ(visptr - vislist, c.visible ? 1 : 0);
        tilemap[c.seenx][c.seeny] = 0;
    }
    UnlockView();
}

TEST_F(SpriteView, ActorRecordsCarryTheirViewAndFullBrightShapes)
{
    Build();
    statestruct turning{1, 100, 0, nullptr, nullptr, nullptr};
    statestruct bright{0, 401, 0, nullptr, nullptr, nullptr};
    statestruct fromscratch{0, -1, 0, nullptr, nullptr, nullptr};
    statestruct hidden{0, 0, 0, nullptr, nullptr, nullptr};
    for (int n : {100, 101, 102, 103, 104, 105, 106, 107, 401, 6})
        SolidSprite(pages, n, 40);
    PlaceTestPlayer(Centre(32), Centre(60), 90);

    SpawnNewObj(32, 45, &turning);
    newobj->dir = dir_north; // turns its back on the player
    SpawnNewObj(30, 45, &bright);
    SpawnNewObj(34, 45, &fromscratch);
    newobj->scratch1 = 6;
    SpawnNewObj(33, 45, &hidden);

    RenderTestFrame();
    ASSERT_EQ(visptr - vislist, 3);
    // Records are kept in the order found; drawing set their heights.
    EXPECT_EQ(vislist[0].shapenum, 100 + 4); // seen from behind: view 4
    EXPECT_EQ(vislist[0].flags & OBF_FULLBRIGHT, 0);
    EXPECT_EQ(vislist[1].shapenum, 401);
    EXPECT_NE(vislist[1].flags & OBF_FULLBRIGHT, 0);
    EXPECT_EQ(vislist[2].shapenum, 6);
    EXPECT_NE(vislist[2].flags & OBF_FULLBRIGHT, 0);
}

TEST_F(SpriteView, ProjectionOfActorsAndTiles)
{
    Build();
    PlaceTestPlayer(Centre(32), Centre(60), 90);
    CalcViewVariables();

    objstruct ob{};
    ob.x = Centre(32);
    ob.y = Centre(50);
    TransformActor(&ob);
    const int32_t depth = (viewy - ob.y) - 0x4000;
    EXPECT_EQ(ob.viewdepth, depth);
    EXPECT_EQ(ob.viewside, 0);
    EXPECT_EQ(ob.screenx, centerx);
    EXPECT_EQ(ob.screenheight, heightnumerator / (depth >> 8));

    ob.x = Centre(30); // two tiles to the left
    TransformActor(&ob);
    EXPECT_EQ(ob.viewside, -2 * T);
    EXPECT_EQ(ob.screenx, centerx + (-2 * T) * scale / depth);

    // Too near: not drawn.
    ob.x = Centre(32);
    ob.y = viewy - 0x4000 - 0x57FF;
    TransformActor(&ob);
    EXPECT_EQ(ob.screenheight, 0);

    int16_t x = 1234, h = 99;
    EXPECT_FALSE(TransformTile(32, 50, &x, &h));
    EXPECT_EQ(x, centerx);
    EXPECT_EQ(h, heightnumerator / (((viewy - Centre(50)) - 0x2000) >> 8));
    // The player's own tile: close, and too near to draw; the column stays.
    x = 1234;
    EXPECT_TRUE(TransformTile(32, 60, &x, &h));
    EXPECT_EQ(h, 0);
    EXPECT_EQ(x, 1234);
    // Half a tile to the side is no longer close.
    EXPECT_FALSE(TransformTile(31, 60, &x, &h));
}

TEST(Rotation, TheViewFacingTheViewer)
{
    objstruct viewer{};
    viewer.angle = 90;
    player = &viewer;
    OpenTestScreen(640, 400, 8);
    BuildTables();
    NewViewSize(STATUSBAR_VIEW);

    statestruct turning{1, 100, 0, nullptr, nullptr, nullptr};
    statestruct single{2, 100, 0, nullptr, nullptr, nullptr};
    objstruct ob{};
    ob.state = &turning;
    ob.screenx = centerx;
    struct Case
    {
        direction dir;
        int view;
    } cases[] = {
        {dir_south, 0}, // faces the viewer (who looks north)
        {dir_southwest, 1}, {dir_west, 2}, {dir_northwest, 3}, {dir_north, 4}, // its back
        {dir_northeast, 5}, {dir_east, 6}, {dir_southeast, 7},
    };
    for (const Case& c : cases)
    {
        ob.dir = c.dir;
        EXPECT_EQ(CalcRotate(&ob), c.view) << c.dir;
    }
    // Off to the side the angle to the actor turns the view.
    ob.dir = dir_south;
    ob.screenx = static_cast<int16_t>(centerx - 8 * 30);
    EXPECT_EQ(CalcRotate(&ob), 1);
    // A rocket turns by its own angle; states of one view show view 0.
    ob.screenx = centerx;
    ob.objclass = cls_giftrocket;
    ob.angle = 90;
    EXPECT_EQ(CalcRotate(&ob), 4);
    ob.angle = 270;
    EXPECT_EQ(CalcRotate(&ob), 0);
    ob.state = &single;
    EXPECT_EQ(CalcRotate(&ob), 0);
    player = nullptr;
}

TEST_F(SpriteView, WeaponFillsTheViewHeightAndSwaysWithTheBob)
{
    Build();
    SolidSprite(pages, weaponscale[wpn_pw87] + 2, 60);
    gamestate.weapon = wpn_pw87;
    gamestate.weaponstep = 2;
    gamestate.bobh = 0;
    gamestate.bobv = 0;
    LockView();
    DrawPlayerWeapon();
    UnlockView();
    const int s = (viewheight + 1) >> 1; // 160
    const int xc = viewwidth / 2 - 10;
    EXPECT_EQ(ViewAt(xc - s, 0), 60);
    EXPECT_NE(ViewAt(xc - s - 1, 0), 60);
    EXPECT_EQ(ViewAt(xc + s - 1, viewheight - 1), 60);
    EXPECT_NE(ViewAt(xc + s, viewheight - 1), 60);

    FillBuffer(0);
    gamestate.bobh = 7;
    gamestate.bobv = 20; // the weapon grows past the bottom of the view
    LockView();
    DrawPlayerWeapon();
    UnlockView();
    const int s2 = (viewheight + 1 + 20) >> 1;
    EXPECT_EQ(ViewAt(xc + 7 - s2, viewheight - 1), 60);
    EXPECT_NE(ViewAt(xc + 7 - s2 - 1, viewheight - 1), 60);

    // Nothing at all during the victory run.
    FillBuffer(0);
    gamestate.victorymode = 1;
    LockView();
    DrawPlayerWeapon();
    UnlockView();
    EXPECT_EQ(CountColor(60), 0);
}

TEST_F(SpriteView, DemoMarkerAndCompassFrames)
{
    Build();
    SolidSprite(pages, 0, 99);
    for (int n = 761; n <= 768; n++)
        pages.SetSprite(n,
                        [n](int x, int) { return x == 64 ? static_cast<uint8_t>(n - 700) : 255; });

    demorecord = true;
    LockView();
    DrawPlayerWeapon();
    UnlockView();
    EXPECT_EQ(ViewAt(viewwidth / 2, 10), 99);
    demorecord = false;

    compass = true;
    const std::pair<int, int> cases[] = {
        {0, 763},   {19, 763},  {20, 762},  {69, 762},  {70, 761},  {90, 761},  {109, 761},
        {110, 768}, {159, 768}, {160, 767}, {199, 767}, {200, 766}, {249, 766}, {250, 765},
        {289, 765}, {290, 764}, {339, 764}, {340, 763}, {359, 763},
    };
    for (auto [angle, sprite] : cases)
    {
        FillBuffer(0);
        player->angle = static_cast<int16_t>(angle);
        LockView();
        DrawPlayerWeapon();
        UnlockView();
        // Column 64 of the compass sprite is the compass's centre column.
        const int s = (viewheight + 1) >> 1;
        const int x = viewwidth / 2 - 10 - s + 64 * s / 64;
        EXPECT_EQ(ViewAt(x, 100), sprite - 700) << angle;
    }
    compass = false;
}
