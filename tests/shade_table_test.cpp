// Distance shading: the shade row chosen for a projected size, the fog
// setting of every map, the colour maps built toward the fog colour and the
// nearest-colour search they rest on.
#include <cstring>

#include <gtest/gtest.h>

#include "draw/draw.h"
#include "main/records.h"
#include "shade/shade.h"
#include "vl/gamepal.h"

namespace
{

// The palette index nearest to a colour, by whole-number distances, the
// lowest index winning a tie.
int Nearest(int r, int g, int b)
{
    int best = -1, bestDistance = 0;
    for (int i = 0; i < 256; i++)
    {
        const int dr = r - gamepal[i].r, dg = g - gamepal[i].g, db = b - gamepal[i].b;
        const int d = dr * dr + dg * dg + db * db;
        if (best < 0 || d < bestDistance)
        {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// The first palette index holding the same colour as index i.
int FirstOccurrence(int i)
{
    for (int j = 0;; j++)
        if (std::memcmp(&gamepal[j], &gamepal[i], 3) == 0)
            return j;
}

void UseMap(int episode, int map)
{
    gamestate.episode = static_cast<int16_t>(episode);
    mapon = map;
}

} // namespace

TEST(Shade, RowForAProjectedSize)
{
    struct Case
    {
        int32_t width, fog, scale;
        int row;
    };
    // At 640 columns and strength 30 the divisor is 7 + 30 + 1 = 38; with
    // strength 0 it is 8.
    const Case cases[] = {
        {640, 30, 2660, 0},                     // s = 35
        {640, 30, 100000, 0},                   // very near
        {640, 30, 2432, 0},                     // s = 32, the last size still at row 0
        {640, 30, 2431, 1},                     // s = 31
        {640, 30, 152, 30},                     // s = 2
        {640, 30, 76, 31},                      // s = 1
        {640, 30, 75, 31},                      // s = 0: farther than the last row
        {640, 30, 0, 31},     {640, 0, 512, 0}, // s = 32
        {640, 0, 511, 1},     {640, 0, 16, 31}, // s = 1
        {320, 5, 140, 25},                      // divisor 3 + 5 + 1 = 9: s = 70 / 9 = 7
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "width " << c.width << " fog " << c.fog << " scale " << c.scale);
        viewwidth = c.width;
        LSHADE_flag = c.fog;
        EXPECT_EQ(GetShade(c.scale), c.row);
    }
}

TEST(Shade, SettingOfEveryMap)
{
    // Map index (episode * 10 + map) to setting; every map not listed uses 4.
    int expected[60];
    for (int& e : expected)
        e = 4;
    for (int m : {0, 2, 3, 5, 10, 12, 13, 19, 23})
        expected[m] = 7;
    for (int m : {6, 20})
        expected[m] = 6;
    for (int m : {7, 8, 9, 11, 17})
        expected[m] = 5;
    expected[14] = 1;
    expected[24] = 2;

    for (int m = 0; m < 60; m++)
    {
        SCOPED_TRACE(m);
        UseMap(0, m);
        EXPECT_EQ(GetShadeDefID(), expected[m]);
    }
    UseMap(1, 4);
    EXPECT_EQ(GetShadeDefID(), 1) << "the episode counts ten maps";

    // Building the level's table takes the setting's strength.
    viewwidth = 640;
    UseMap(0, 14);
    LSHADE_flag = 99;
    InitLevelShadeTable();
    EXPECT_EQ(LSHADE_flag, 0);
    EXPECT_EQ(GetShade(16), 31) << "divisor 8";
    EXPECT_EQ(GetShade(512), 0);

    // The fog colours: in row 31 white has moved 31/40 of the way toward
    // grey 60, green 40 or black (the steps are exact in binary).
    UseMap(0, 6);
    InitLevelShadeTable();
    EXPECT_EQ(LSHADE_flag, 30);
    EXPECT_EQ(shadetable[31][15], Nearest(103, 103, 103));
    UseMap(0, 7);
    InitLevelShadeTable();
    EXPECT_EQ(LSHADE_flag, 15);
    EXPECT_EQ(shadetable[31][15], Nearest(57, 88, 57));
    UseMap(0, 24);
    InitLevelShadeTable();
    EXPECT_EQ(LSHADE_flag, 5);
    EXPECT_EQ(shadetable[31][15], Nearest(57, 57, 57));
}

TEST(Shade, NoShadingIsTheIdentityAndKeepsTheStrength)
{
    std::memset(shadetable, 0x5A, sizeof(shadetable));
    LSHADE_flag = 17;
    NoShading();
    for (int s = 0; s < NUMSHADES; s++)
        for (int i = 0; i < 256; i++)
            ASSERT_EQ(shadetable[s][i], i) << "row " << s;
    EXPECT_EQ(LSHADE_flag, 17);
}

TEST(Shade, NearestColourIsTheFirstOccurrence)
{
    // The palette holds six colours twice; the lower index always wins.
    EXPECT_EQ(std::memcmp(&gamepal[7], &gamepal[21], 3), 0);
    for (int i = 0; i < 256; i++)
        EXPECT_EQ(GetColor(gamepal[i].r, gamepal[i].g, gamepal[i].b, gamepal), FirstOccurrence(i))
            << "index " << i;
    EXPECT_EQ(GetColor(7, 0, 0, gamepal), Nearest(7, 0, 0));
    EXPECT_EQ(GetColor(255, 255, 250, gamepal), Nearest(255, 255, 250));

    // So no shade row of any setting maps a colour to a second occurrence.
    for (const shadedef_t& def : shadeDefs)
    {
        if (def.fogStrength == SHADE_NONE)
            continue;
        GenerateShadeTable(def.destRed, def.destGreen, def.destBlue, gamepal, def.fogStrength);
        for (int s = 0; s < NUMSHADES; s++)
            for (int i = 0; i < 256; i++)
                ASSERT_EQ(FirstOccurrence(shadetable[s][i]), shadetable[s][i])
                    << "row " << s << " index " << i;
    }
}

TEST(Shade, RowsMoveTowardTheFog)
{
    GenerateShadeTable(0, 40, 0, gamepal, 15);
    EXPECT_EQ(LSHADE_flag, 15);

    // Row 0 is the colour itself.
    for (int i = 0; i < 256; i++)
        EXPECT_EQ(shadetable[0][i], FirstOccurrence(i)) << "index " << i;

    // Row 20 of every index: the colour moved 20/40 of the way to the fog,
    // each channel truncated.
    for (int i = 0; i < 256; i++)
    {
        double c[3] = {double(gamepal[i].r), double(gamepal[i].g), double(gamepal[i].b)};
        const double step[3] = {(0 - c[0]) / 40, (40 - c[1]) / 40, (0 - c[2]) / 40};
        for (int s = 0; s < 20; s++)
            for (int k = 0; k < 3; k++)
                c[k] += step[k];
        EXPECT_EQ(shadetable[20][i], Nearest(int(c[0]), int(c[1]), int(c[2]))) << "index " << i;
    }

    // White toward black: row 31 is 255 * 9 / 40 = 57.375 of each channel,
    // nearest the grey (56, 56, 56) at 29 - never the fog colour itself.
    GenerateShadeTable(0, 0, 0, gamepal, 30);
    EXPECT_EQ(shadetable[31][15], 29);
    EXPECT_EQ(shadetable[31][0], 0);
}
