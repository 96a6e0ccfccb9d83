// Textured floors and ceilings: which rows and columns are painted, which
// tile and page each pixel comes from, the animated floor, the shade row and
// the texel of a pixel, drawn into a plain buffer from hand-built pages.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "datakit/dataset.h"
#include "draw/draw.h"
#include "draw/view.h"
#include "floorceiling/floorceiling.h"
#include "main/records.h"
#include "pm/pm.h"
#include "shade/shade.h"
#include "support/alloc_counter.h"
#include "support/test_support.h"
#include "vl/vl.h"

namespace
{

constexpr int NUMPAGES = 100;
constexpr int TEXTURE = 128 * 128;
constexpr uint8_t UNTOUCHED = 0xEE;

class FloorCeiling : public ::testing::Test
{
protected:
    // The view: 320 x 160 (half height 80) in a buffer with a wider pitch,
    // the projection of that width, no walls, looking east from the middle
    // of tile (32, 32).
    static constexpr int W = 320, H = 160, PITCH = 336;

    std::vector<datakit::Bytes> pages = std::vector<datakit::Bytes>(NUMPAGES);
    std::vector<uint8_t*> pagePointers = std::vector<uint8_t*>(NUMPAGES + 1);
    std::vector<uint32_t> pageSizes = std::vector<uint32_t>(NUMPAGES);
    std::vector<uint16_t> plane = std::vector<uint16_t>(MAPAREA);
    std::vector<int32_t> walls = std::vector<int32_t>(W);
    std::vector<uint8_t> buffer = std::vector<uint8_t>(PITCH * H, UNTOUCHED);

    void SetUp() override
    {
        // Page p is filled with p, so a pixel tells which page it came from.
        for (int p = 1; p < NUMPAGES; p++)
            pages[p] = datakit::Bytes(TEXTURE, static_cast<uint8_t>(p));
        UsePages();
        mapsegs[2] = plane.data();
        wallheight = walls.data();

        viewwidth = W;
        viewheight = H;
        scale = 218; // 160 * 44800 / 32768
        heightnumerator = scale * 1024;
        viewx = 32 * 65536 + 32768;
        viewy = 32 * 65536 + 32768;
        viewcos = 65536;
        viewsin = 0;
        frameon = 0;
        LSHADE_flag = 0;
        NoShading();
    }
    void TearDown() override
    {
        PMPages = nullptr;
        PMPageSizes = nullptr;
        ChunksInFile = 0;
        mapsegs[2] = nullptr;
        wallheight = nullptr;
    }

    // Hands the pages to the page-file lookups as if they had been loaded.
    void UsePages()
    {
        for (int p = 0; p < NUMPAGES; p++)
        {
            pagePointers[p] = pages[p].data();
            pageSizes[p] = static_cast<uint32_t>(pages[p].size());
        }
        PMPages = pagePointers.data();
        PMPageSizes = pageSizes.data();
        ChunksInFile = NUMPAGES;
    }

    void Fill(uint16_t value) { std::fill(plane.begin(), plane.end(), value); }
    void Draw(int32_t lowestWall = 0) { DrawFloorAndCeiling(buffer.data(), PITCH, lowestWall); }
    uint8_t At(int x, int row) const { return buffer[row * PITCH + x]; }
    uint8_t Floor(int x, int y) const { return At(x, H / 2 + y); }
    uint8_t Ceiling(int x, int y) const { return At(x, H / 2 - y - 1); }
    bool Untouched() const
    {
        for (uint8_t b : buffer)
            if (b != UNTOUCHED)
                return false;
        return true;
    }
};

// The rule pixel by pixel, as plainly as it can be written: for each row
// below the lowest post and each column its post leaves open, the texel of
// the world point under it.
void ReferenceFloorAndCeiling(uint8_t* vbuf, uint32_t pitch, int32_t lowestWall)
{
    auto fixedmul = [](int64_t a, int64_t b) { return (a * b + 0x8000) >> 16; };
    const int h = viewheight / 2;
    int y0 = lowestWall / 8;
    if (y0 > h)
        return;
    if (y0 == 0)
        y0 = 1;
    for (int y = y0; y < h; y++)
    {
        const int64_t dist = int64_t{heightnumerator / y} * 32;
        const int64_t step = dist * 256 / viewwidth / 175;
        const int64_t du = fixedmul(step, viewsin), dv = -fixedmul(step, viewcos);
        const uint8_t* shade = shadetable[GetShade(y * 8)];
        for (int x = 0; x < viewwidth; x++)
        {
            if (wallheight[x] / 8 > y)
                continue;
            const int64_t gu = viewx + fixedmul(dist, viewcos) + (x - viewwidth / 2) * du;
            const int64_t gv = -viewy + fixedmul(dist, viewsin) + (x - viewwidth / 2) * dv;
            const int tx = int(gu >> 16) & 63, ty = int(-(gv >> 16) - 1) & 63;
            const uint16_t value = mapsegs[2][ty * 64 + tx];
            const int texel = int((gu >> 9) & 127) * 128 + 127 - int((gv >> 9) & 127);
            const int ceiling = value >> 8;
            int floor = value & 0xFF;
            if (floor == 96)
                floor += (frameon / 16) % 4;
            if (ceiling)
                vbuf[(h - y - 1) * pitch + x] = shade[PM_GetPage(ceiling)[texel]];
            if (floor)
                vbuf[(h + y) * pitch + x] = shade[PM_GetPage(floor)[texel]];
        }
    }
}

} // namespace

TEST_F(FloorCeiling, AnEmptyThirdPlaneDrawsNothing)
{
    Draw();
    EXPECT_TRUE(Untouched());
}

TEST_F(FloorCeiling, ACeilingOnlyTileKeepsTheFlatFloor)
{
    Fill(0x0500);
    Draw();
    for (int row = 0; row < H; row++)
        for (int x = 0; x < PITCH; x++)
        {
            // Ceiling rows from the top down to the row above the horizon's
            // pair; the two rows at the horizon and the whole floor keep the
            // flat colour, and nothing is drawn beyond the view's width.
            const bool ceiling = row < H / 2 - 1 && x < W;
            ASSERT_EQ(At(x, row), ceiling ? 5 : UNTOUCHED) << "row " << row << " x " << x;
        }
}

TEST_F(FloorCeiling, TheAnimatedFloorStepsEvery16Tics)
{
    Fill(0x0060);
    const struct
    {
        int32_t frameon;
        int page;
    } cases[] = {{0, 96}, {15, 96}, {16, 97}, {32, 98}, {48, 99}, {64, 96}, {2519, 97}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.frameon);
        frameon = c.frameon;
        Draw();
        EXPECT_EQ(Floor(0, 1), c.page);
        EXPECT_EQ(Floor(W - 1, H / 2 - 1), c.page);
        EXPECT_EQ(Ceiling(W / 2, 10), UNTOUCHED);
    }
}

TEST_F(FloorCeiling, WallsHideTheRowsTheyCover)
{
    Fill(0x0102);

    // A wall filling every column's height leaves nothing open.
    std::fill(walls.begin(), walls.end(), (H / 2) << 3);
    Draw((H / 2) << 3);
    EXPECT_TRUE(Untouched());
    std::fill(walls.begin(), walls.end(), (H / 2 + 20) << 3);
    Draw((H / 2 + 20) << 3);
    EXPECT_TRUE(Untouched());

    // One column's post reaches 20 rows from the horizon; the others none.
    std::fill(walls.begin(), walls.end(), 0);
    walls[100] = 20 << 3;
    Draw();
    for (int y = 1; y < H / 2; y++)
    {
        SCOPED_TRACE(y);
        EXPECT_EQ(Floor(100, y), y < 20 ? UNTOUCHED : 2);
        EXPECT_EQ(Ceiling(100, y), y < 20 ? UNTOUCHED : 1);
        EXPECT_EQ(Floor(99, y), 2);
        EXPECT_EQ(Ceiling(101, y), 1);
    }

    // Posts of every height side by side, runs of open and covered
    // columns of any length, up to the last column.
    for (size_t x = 0; x < walls.size(); x++)
        walls[x] = static_cast<int32_t>((x * 37 + x / 7) % 60) << 3;
    std::fill(buffer.begin(), buffer.end(), UNTOUCHED);
    Draw();
    for (int x = 0; x < static_cast<int>(walls.size()); x++)
        for (int y = 1; y < H / 2; y++)
            ASSERT_EQ(Floor(x, y) == UNTOUCHED, walls[x] >= (y + 1) << 3) << x << "," << y;

    // Rows nearer the horizon than the lowest post are never walked.
    std::fill(buffer.begin(), buffer.end(), UNTOUCHED);
    std::fill(walls.begin(), walls.end(), 0);
    Draw(30 << 3);
    EXPECT_EQ(Floor(0, 29), UNTOUCHED);
    EXPECT_EQ(Floor(0, 30), 2);
}

TEST_F(FloorCeiling, EachRowShowsTheTileItsDistanceReaches)
{
    // A checkerboard of two tiles, and one tile north of the view line
    // marked apart.
    for (int ty = 0; ty < MAP_TILES; ty++)
        for (int tx = 0; tx < MAP_TILES; tx++)
            plane[ty * MAP_TILES + tx] = (tx + ty) % 2 ? 0x0304 : 0x0102;
    plane[31 * MAP_TILES + 34] = 0x0708;
    Draw();

    // Looking east, the middle column of row y sees the point dist ahead on
    // the view line, in tile row 32; tiles repeat every 64.
    for (int y = 1; y < H / 2; y++)
    {
        SCOPED_TRACE(y);
        const int32_t dist = (heightnumerator / y) << 5;
        const int tx = ((viewx + dist) >> 16) & 63;
        EXPECT_EQ(Floor(W / 2, y), tx % 2 ? 4 : 2);
        EXPECT_EQ(Ceiling(W / 2, y), tx % 2 ? 3 : 1);
    }

    // Tile (34, 31) lies ahead and to the left: seen in the left half of the
    // rows whose distance reaches x = 34, never in the right half.
    int seenLeft = 0, seenRight = 0;
    for (int y = 1; y < H / 2; y++)
        for (int x = 0; x < W; x++)
            if (Floor(x, y) == 8)
            {
                EXPECT_EQ(Ceiling(x, y), 7);
                (x < W / 2 ? seenLeft : seenRight)++;
            }
    EXPECT_GT(seenLeft, 0);
    EXPECT_EQ(seenRight, 0);
}

TEST_F(FloorCeiling, APixelIsTheShadedTexelOfItsWorldPoint)
{
    // A texture whose every texel differs in its low bits, a shade map per
    // row that tells the rows apart, and a view turned 30 degrees.
    for (int i = 0; i < TEXTURE; i++)
        pages[9][i] = static_cast<uint8_t>(i * 7 + i / 128 * 3);
    for (int s = 0; s < NUMSHADES; s++)
        for (int i = 0; i < 256; i++)
            shadetable[s][i] = static_cast<uint8_t>(i ^ (s * 8));
    Fill(0x0009);
    viewx = 20 * 65536 + 12345;
    viewy = 40 * 65536 + 54321;
    viewcos = 56756; // cos 30
    viewsin = 32768; // sin 30
    LSHADE_flag = 5;
    Draw();

    const int x = 57, y = 23;
    const int64_t dist = (int64_t{heightnumerator} / y) << 5;
    const int64_t step = (dist << 8) / W / 175;
    auto fixedmul = [](int64_t a, int64_t b) { return (a * b + 0x8000) >> 16; };
    const int64_t du = fixedmul(step, viewsin), dv = -fixedmul(step, viewcos);
    const int64_t gu = viewx + fixedmul(dist, viewcos) + (x - W / 2) * du;
    const int64_t gv = -viewy + fixedmul(dist, viewsin) + (x - W / 2) * dv;
    const int texel = int((gu >> 9) & 127) * 128 + 127 - int((gv >> 9) & 127);
    // 320 columns and strength 5: divisor 9, size 184 -> s = 10 -> row 22.
    EXPECT_EQ(GetShade(y << 3), 22);
    EXPECT_EQ(Floor(x, y), pages[9][texel] ^ (22 * 8));
    EXPECT_EQ(Ceiling(x, y), UNTOUCHED);
}

TEST_F(FloorCeiling, EveryPixelFollowsTheRuleAtAnyAngle)
{
    // Textured pages, a patchy map, uneven walls and a shade map per row,
    // seen from many places and angles.
    uint32_t seed = 99;
    auto next = [&seed] { return seed = seed * 1103515245 + 12345, seed >> 16; };
    for (int p = 1; p < NUMPAGES; p++)
        for (uint8_t& t : pages[p])
            t = static_cast<uint8_t>(next());
    for (int s = 0; s < NUMSHADES; s++)
        for (int i = 0; i < 256; i++)
            shadetable[s][i] = static_cast<uint8_t>(i * 3 + s);
    for (uint16_t& v : plane)
    {
        const int kind = next() % 6;
        const int page = 1 + next() % 95;
        v = static_cast<uint16_t>(kind == 0   ? 0
                                  : kind == 1 ? page << 8
                                  : kind == 2 ? FLOOR_ANIMATED
                                  : kind == 3 ? page
                                              : (page << 8) | (1 + next() % 99));
    }

    // A small view from many angles, and a wide one, whose rows near the
    // horizon take the column step past 32 bits before it is divided down.
    const struct
    {
        int width, height, angleStep;
    } views[] = {{320, 160, 7}, {1280, 800, 29}};
    for (const auto& view : views)
    {
        viewwidth = view.width;
        viewheight = view.height;
        scale = static_cast<int32_t>(view.width / 2 * 44800 / 32768);
        heightnumerator = scale * 1024;
        const uint32_t pitch = static_cast<uint32_t>(view.width + 16);
        std::vector<int32_t> posts(static_cast<size_t>(view.width));
        wallheight = posts.data();
        std::vector<uint8_t> drawn(pitch * view.height), expected(drawn.size());

        for (int angle = 0; angle < 360; angle += view.angleStep)
        {
            SCOPED_TRACE(testing::Message() << view.width << " columns, angle " << angle);
            const double a = angle * 3.14159265358979 / 180;
            viewcos = static_cast<int32_t>(std::cos(a) * 65536);
            viewsin = static_cast<int32_t>(std::sin(a) * 65536);
            viewx = static_cast<int32_t>(next() % (64 << 16));
            viewy = static_cast<int32_t>(next() % (64 << 16));
            frameon = static_cast<int32_t>(next() % 2520);
            LSHADE_flag = angle % 31;
            // Posts from none to more than the view's height.
            const int32_t base = (angle % 4) * view.height;
            int32_t lowest = INT32_MAX;
            for (int32_t& w : posts)
            {
                w = base + static_cast<int32_t>(next() % (view.height * 3));
                lowest = std::min(lowest, w);
            }

            std::fill(expected.begin(), expected.end(), UNTOUCHED);
            ReferenceFloorAndCeiling(expected.data(), pitch, lowest);
            std::fill(drawn.begin(), drawn.end(), UNTOUCHED);
            DrawFloorAndCeiling(drawn.data(), pitch, lowest);
            ASSERT_EQ(drawn, expected);
        }
    }
    wallheight = walls.data();
}

TEST_F(FloorCeiling, PagesThatCannotHoldATextureStop)
{
    pages[12].resize(TEXTURE - 1);
    UsePages();
    Fill(0x000C);
    EXPECT_QUIT(Draw(), "page 12 holds 16383 bytes");

    Fill(0x6400); // ceiling page 100, beyond the page file
    EXPECT_QUIT(Draw(), "illegal page: 100");
}

TEST_F(FloorCeiling, DrawingAllocatesNothing)
{
    if (!AllocCountingAvailable())
        GTEST_SKIP() << "allocations cannot be counted in this build";
    for (int i = 0; i < MAPAREA; i++)
        plane[i] = static_cast<uint16_t>((i % 7 + 1) << 8 | (i % 5 ? 0x60 : i % 11));
    Draw();
    AllocCountStart();
    for (int n = 0; n < 20; n++)
    {
        frameon = n * 16;
        Draw(n << 3);
    }
    EXPECT_EQ(AllocCountStop(), 0);
}
