// The default graphics against what the game draws: the catalogue covers
// every sprite the state table and the static objects name; a generated set
// read back with the game's readers holds every catalogued page and chunk at
// the size the game expects, with its standing sprites on the floor row;
// generation is the same to the byte every time.
#include <algorithm>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "act1/act1.h"
#include "act2/states.h"
#include "art_palette.h"
#include "datakit/catalogue.h"
#include "datakit/dataset.h"
#include "default_graphics.h"
#include "default_levels.h"
#include "main/bytes.h"
#include "main/codes_levels.h"
#include "main/codes_map.h"
#include "support/default_dataset.h"
#include "support/test_support.h"

using namespace datakit;

namespace
{

// The rows a sprite page covers, decoded with every offset checked; false
// when the page is malformed. Sets *empty when it draws nothing.
bool SpriteRows(const Bytes& page, int* top, int* bottom, bool* empty)
{
    *top = 128;
    *bottom = -1;
    if (page.size() < 4)
        return false;
    int left = ReadLE16(&page[0]), right = ReadLE16(&page[2]);
    if (left > right || right > 127 || page.size() < 4 + 2u * (right - left + 1))
        return false;
    for (int c = 0; c <= right - left; c++)
    {
        size_t pos = ReadLE16(&page[4 + 2 * c]);
        for (;;)
        {
            if (pos + 2 > page.size())
                return false;
            int end = ReadLE16(&page[pos]) / 2;
            if (end == 0)
                break;
            if (pos + 6 > page.size())
                return false;
            size_t texels = ReadLE16(&page[pos + 2]);
            int start = ReadLE16(&page[pos + 4]) / 2;
            if (start >= end || end > 128 || texels + end > page.size())
                return false;
            *top = std::min(*top, start);
            *bottom = std::max(*bottom, end - 1);
            pos += 6;
        }
    }
    *empty = *bottom < 0;
    return true;
}

// Generated once for the tests of this file that need a whole set.
const DataSet& Generated()
{
    static const DataSet set = []
    {
        DataSet s;
        AddDefaultGraphics(s);
        return s;
    }();
    return set;
}

// Whatever stands on the ground reaches the bottom row, where the renderer
// puts the floor; things that hang, fly or float do not have to.
void ExpectStandingOnTheFloor(const DataSet& set)
{
    const std::set<Fam> grounded = {
        Fam::Guard,  Fam::Officer,  Fam::OrderGuard,   Fam::Mutant,     Fam::Biker,
        Fam::Brute,  Fam::Boss,     Fam::Schabb,       Fam::Mecha,      Fam::Gift,
        Fam::Gretel, Fam::Fat,      Fam::Gorvath,      Fam::Mask,       Fam::Misty,
        Fam::Queen,  Fam::Blob,     Fam::Parasite,     Fam::LabCiv,     Fam::CrateCiv,
        Fam::HotDog, Fam::Junker,   Fam::Barrel,       Fam::Taxi,       Fam::CopCar,
        Fam::Well,   Fam::Doctor,   Fam::SupplyVendor, Fam::AmmoVendor, Fam::Synth,
        Fam::Bike,   Fam::ParkedCar};
    const std::set<int> hanging = {6, 563, 10, 12, 19, 21, 42, 44};
    for (const SpriteEntry& e : SpriteCatalogue())
    {
        bool check = grounded.count(e.fam) || (e.fam == Fam::Static && !hanging.count(e.number));
        // Explosions of barrels are fireballs, and the dog leaps.
        if (e.fam == Fam::Barrel && e.frame >= kDie1 && e.frame <= kDie3)
            check = false;
        if (!check)
            continue;
        int top, bottom;
        bool empty;
        ASSERT_TRUE(SpriteRows(set.pages[kSpriteStart + e.number], &top, &bottom, &empty));
        EXPECT_EQ(bottom, 127) << "sprite " << e.number << " (" << e.what
                               << ") floats above the floor";
    }
}

} // namespace

TEST(DefaultGraphics, CatalogueCoversEverySpriteTheGameNames)
{
    const std::vector<SpriteEntry>& cat = SpriteCatalogue();
    ASSERT_EQ(static_cast<int>(cat.size()), NUMSPRITES);
    std::set<int> named;
    for (const statestruct& s : statetable)
    {
        if (s.shape < 0)
            continue;
        for (int v = 0; v < (s.rotation == 1 ? 8 : 1); v++)
            named.insert(s.shape + v);
    }
    for (int r = 0; r < NUMSTATINFO; r++)
        named.insert(statinfo[r].shape);
    // The weapon frames, the compass and the recording marker over the view.
    const int weaponFirst[8] = {416, 421, 426, 431, 440, 448, 453, 458};
    const int weaponFrames[8] = {5, 5, 5, 9, 8, 5, 5, 5};
    for (int w = 0; w < 8; w++)
        for (int f = 0; f < weaponFrames[w]; f++)
            named.insert(weaponFirst[w] + f);
    for (int c = 761; c <= 768; c++)
        named.insert(c);
    named.insert(0);
    for (int n : named)
    {
        ASSERT_GE(n, 0);
        ASSERT_LT(n, NUMSPRITES) << "sprite " << n << " lies beyond the catalogue";
        EXPECT_TRUE(cat[n].referenced)
            << "sprite " << n << " is used by the game but catalogued as " << cat[n].what;
        EXPECT_NE(cat[n].fam, Fam::Spare) << "sprite " << n;
    }
    // And the other way round: nothing is marked as used that nothing uses.
    for (const SpriteEntry& e : cat)
    {
        if (e.referenced)
        {
            EXPECT_TRUE(named.count(e.number)) << "sprite " << e.number << " (" << e.what
                                               << ") is marked as used but nothing draws it";
        }
    }
}

TEST(DefaultGraphics, ChunkCatalogueMatchesTheGraphicsFile)
{
    const std::vector<ChunkEntry>& cat = ChunkCatalogue();
    ASSERT_EQ(static_cast<int>(cat.size()), NUMCHUNKS);
    EXPECT_EQ(cat[0].kind, ChunkKind::PicTable);
    EXPECT_EQ(cat[1].kind, ChunkKind::Font);
    EXPECT_EQ(cat[2].kind, ChunkKind::Font);
    EXPECT_EQ(cat[159].kind, ChunkKind::Tiles);
    for (int c = 3; c <= 158; c++)
    {
        EXPECT_TRUE(cat[c].kind == ChunkKind::Picture || cat[c].kind == ChunkKind::FullScreen) << c;
        EXPECT_EQ(cat[c].width % 4, 0) << "picture " << c << " must be a multiple of 4 wide";
        EXPECT_GT(cat[c].height, 0) << c;
    }
    for (int c = 160; c < NUMCHUNKS; c++)
        EXPECT_EQ(cat[c].kind, ChunkKind::Absent) << c;
    // Sizes the screens rely on.
    struct Want
    {
        int chunk, w, h;
    };
    const Want want[] = {{31, 320, 200}, {35, 320, 200}, {86, 320, 40},  {87, 320, 200},
                         {88, 320, 200}, {89, 320, 200}, {45, 16, 16},   {56, 16, 16},
                         {44, 8, 16},    {82, 8, 16},    {83, 8, 16},    {103, 8, 16},
                         {102, 8, 16},   {99, 8, 16},    {113, 32, 32},  {136, 32, 32},
                         {11, 24, 16},   {12, 24, 16},   {138, 320, 160}};
    for (const Want& w : want)
    {
        EXPECT_EQ(cat[w.chunk].width, w.w) << "chunk " << w.chunk;
        EXPECT_EQ(cat[w.chunk].height, w.h) << "chunk " << w.chunk;
    }
}

TEST(DefaultGraphics, GeneratedSetReadsBackCompleteThroughTheGame)
{
    // The default set the tests share, as the data kit wrote it.
    std::string error;
    DataSet set;
    ASSERT_TRUE(ReadDataSet(SharedDefaultDataSet(), &set, &error)) << error;

    ASSERT_EQ(static_cast<int>(set.pages.size()), kPageCount);
    EXPECT_EQ(set.spriteStart, kSpriteStart);
    EXPECT_EQ(set.soundStart, kSoundStart);
    EXPECT_EQ(kDoorPageFirst, kSpriteStart - 8);

    // Walls, floors, ceilings and doors are 128 x 128 pages.
    for (int p = 0; p < kSpriteStart; p++)
        EXPECT_EQ(set.pages[p].size(), static_cast<size_t>(WALLPAGE_BYTES)) << DescribePage(p);
    EXPECT_FALSE(set.pages[kPageCount - 1].empty()) << "the sound-information page";

    // Every sprite decodes inside its square; everything the game uses draws
    // something, except the numbers meant to hide their actor.
    for (const SpriteEntry& e : SpriteCatalogue())
    {
        int top, bottom;
        bool empty;
        ASSERT_TRUE(SpriteRows(set.pages[kSpriteStart + e.number], &top, &bottom, &empty))
            << "sprite " << e.number << " is malformed";
        if (e.fam == Fam::Blank)
            EXPECT_TRUE(empty) << "sprite " << e.number;
        else
            EXPECT_FALSE(empty) << "sprite " << e.number << " (" << e.what << ") draws nothing";
    }

    // Pictures at the catalogue's sizes, in the picture table and in their
    // chunks; fonts and tiles complete; the further blocks absent.
    const std::vector<ChunkEntry>& cat = ChunkCatalogue();
    ASSERT_TRUE(set.chunks[STRUCTPIC]);
    ASSERT_EQ(set.chunks[STRUCTPIC]->size(), 624u);
    for (int c = STARTPICS; c < STARTPICS + NUMPICS; c++)
    {
        int w = ReadLE16s(&(*set.chunks[STRUCTPIC])[(c - STARTPICS) * 4]);
        int h = ReadLE16s(&(*set.chunks[STRUCTPIC])[(c - STARTPICS) * 4 + 2]);
        EXPECT_EQ(w, cat[c].width) << "chunk " << c;
        EXPECT_EQ(h, cat[c].height) << "chunk " << c;
        ASSERT_TRUE(set.chunks[c]) << "chunk " << c;
        EXPECT_EQ(set.chunks[c]->size(), static_cast<size_t>(w) * h) << "chunk " << c;
    }
    for (int f = 1; f <= 2; f++)
    {
        ASSERT_TRUE(set.chunks[f]);
        const Bytes& font = *set.chunks[f];
        ASSERT_GE(font.size(), 770u);
        int height = ReadLE16s(&font[0]);
        EXPECT_EQ(height, f == 1 ? 9 : 13) << "font " << f - 1;
        auto width = [&](int ch) { return static_cast<int8_t>(font[2 + 512 + ch]); };
        std::vector<int> needed;
        for (int ch = 32; ch < 127; ch++)
            needed.push_back(ch);
        needed.push_back(128); // the line editor's cursor
        if (f == 1)
            for (int ch = 129; ch <= 138; ch++) // the score tables' digits
                needed.push_back(ch);
        for (int ch : needed)
        {
            EXPECT_GT(width(ch), 0) << "font " << f - 1 << " lacks character " << ch;
            int loc = ReadLE16s(&font[2 + 2 * ch]);
            EXPECT_LE(static_cast<size_t>(loc) + width(ch) * height, font.size())
                << "font " << f - 1 << " character " << ch;
        }
    }
    ASSERT_TRUE(set.chunks[STARTTILE8]);
    EXPECT_EQ(set.chunks[STARTTILE8]->size(), 4608u);
    for (int c = 160; c < NUMCHUNKS; c++)
        EXPECT_FALSE(set.chunks[c]) << "chunk " << c;

    ExpectStandingOnTheFloor(set);
}

TEST(DefaultGraphics, SameBytesEveryTime)
{
    DataSet again;
    AddDefaultGraphics(again);
    const DataSet& first = Generated();
    ASSERT_EQ(again.pages.size(), first.pages.size());
    for (size_t p = 0; p < first.pages.size(); p++)
        EXPECT_EQ(again.pages[p], first.pages[p]) << DescribePage(static_cast<int>(p));
    for (int c = 0; c < NUMCHUNKS; c++)
        EXPECT_EQ(again.chunks[c], first.chunks[c]) << "chunk " << c;
    EXPECT_EQ(DefaultGraphicsPage(kSpriteStart + 50), first.pages[kSpriteStart + 50]);
}

// Every item the player picks up is drawn large and bright enough to read
// from across a room: it covers a good part of its frame and its colours are
// not so dark that the distance shading swallows them.
TEST(DefaultGraphics, PickupsAreLargeAndBrightEnoughToReadFromAfar)
{
    const DataSet& set = Generated();
    const int pickups[] = {
        SPR_STAT_GASMASK,      SPR_STAT_AK47,        SPR_STAT_ALCOHOL,     SPR_STAT_NUKEGUN,
        SPR_STAT_OMEGA,        SPR_STAT_PW87,        SPR_STAT_KEY1,        SPR_STAT_KEY2,
        SPR_STAT_MEAT,         SPR_STAT_WATER,       SPR_STAT_CLIP,        SPR_STAT_CRYOBOW,
        SPR_STAT_NAILGUN,      SPR_STAT_TREASURE100, SPR_STAT_TREASURE500, SPR_STAT_TREASURE1000,
        SPR_STAT_TREASURE5000, SPR_STAT_MEDKIT,      SPR_STAT_NAILBELT,    SPR_STAT_CELLS,
        SPR_STAT_AKROUNDS,     SPR_STAT_ARMOR,       SPR_STAT_DRINK,       SPR_STAT_SHELLS,
    };
    for (int n : pickups)
    {
        const Bytes& page = set.pages[kSpriteStart + n];
        int left = ReadLE16(&page[0]), right = ReadLE16(&page[2]);
        int top = 128, bottom = -1, texels = 0;
        double light = 0;
        for (int c = 0; c <= right - left; c++)
            for (size_t pos = ReadLE16(&page[4 + 2 * c]); ReadLE16(&page[pos]) != 0; pos += 6)
            {
                int end = ReadLE16(&page[pos]) / 2, start = ReadLE16(&page[pos + 4]) / 2;
                size_t at = ReadLE16(&page[pos + 2]);
                top = std::min(top, start);
                bottom = std::max(bottom, end - 1);
                for (int j = start; j < end; j++, texels++)
                {
                    art::Rgb col = art::PaletteRgb(page[at + j]);
                    light += 0.3 * col.r + 0.59 * col.g + 0.11 * col.b;
                }
            }
        const std::string what = SpriteCatalogue()[n].what;
        EXPECT_GE(texels, 650) << what;
        EXPECT_GE(std::max(right - left + 1, bottom - top + 1), 36) << what;
        EXPECT_GE(light / std::max(texels, 1), 50.0) << what << " is a dark lump";
    }
}

// The middle row of a sprite is the player's eye line (a sprite spans a
// wall's height and the view's horizon halves it). A dog on its feet, in
// any view, walking, standing or biting, stays below it; only its leap may
// rise to the player's face.
TEST(DefaultGraphics, TheDogStaysBelowThePlayersEye)
{
    const DataSet& set = Generated();
    int checked = 0;
    for (const SpriteEntry& e : SpriteCatalogue())
    {
        if (e.fam != Fam::Dog || e.frame == kAttack2)
            continue;
        int top, bottom;
        bool empty;
        ASSERT_TRUE(SpriteRows(set.pages[kSpriteStart + e.number], &top, &bottom, &empty));
        EXPECT_GT(top, 64) << "sprite " << e.number << " (" << e.what << ") reaches row " << top;
        checked++;
    }
    EXPECT_GE(checked, 4 * NUMVIEWS) << "the walking dog in every view";
}

// The road's centre line is a tile of its own for each direction, drawn on
// the plain asphalt: away from the line each line tile is the asphalt tile
// texel for texel (so they join without a seam), the east-west line crosses
// the tile along x and the north-south one along y, and plain asphalt has
// no line at all.
TEST(DefaultGraphics, RoadLineTilesRunTheirOwnWayOnThePlainAsphalt)
{
    const DataSet& set = Generated();
    const Bytes& asphalt = set.pages[kFloorPageAsphalt];
    // Floor pages are stored column by column: texel (x, y) is byte x * 128 + y.
    auto differs = [&](int page, int x, int y)
    { return set.pages[page][x * 128 + y] != asphalt[x * 128 + y]; };
    for (int page : {kFloorPageRoadLineEW, kFloorPageRoadLineNS})
    {
        ASSERT_EQ(set.pages[page].size(), asphalt.size());
        bool ew = page == kFloorPageRoadLineEW;
        int painted = 0;
        for (int x = 0; x < 128; x++)
            for (int y = 0; y < 128; y++)
            {
                int across = ew ? y : x; // distance across the line
                if (!differs(page, x, y))
                    continue;
                painted++;
                EXPECT_TRUE(across >= 56 && across < 72)
                    << DescribePage(page) << ": paint at (" << x << ", " << y << ")";
            }
        // A dash at least half the tile long and a few texels wide.
        EXPECT_GT(painted, 64 * 4) << DescribePage(page);
        int along = 0;
        for (int a = 0; a < 128; a++)
            along += ew ? differs(page, a, 64) : differs(page, 64, a);
        EXPECT_GE(along, 56) << DescribePage(page) << " does not run its own way";
    }
    // Plain asphalt: no yellow anywhere.
    for (uint8_t texel : asphalt)
    {
        art::Rgb c = art::PaletteRgb(texel);
        EXPECT_FALSE(c.r > 150 && c.g > 120 && c.b < 90) << "asphalt has paint on it";
    }
}

// The campaign lays the road's centre line with the tile of the way the road
// runs: an east-west line tile has its run along the map's x, a north-south
// one along y, with the street's plain asphalt beside it and the same sky
// overhead (a line laid under the overcast sky takes the overcast names).
TEST(DefaultGraphics, TheCampaignsRoadLinesRunAlongTheirStreetsUnderTheStreetsSky)
{
    DataSet set;
    std::string error;
    ASSERT_TRUE(AddDefaultLevels(set, &error)) << error;
    constexpr int N = 64;
    int lines = 0, beside = 0;
    std::set<int> skies;
    for (int n = 0; n < NUMCAMPAIGNLEVELS; n++)
    {
        const Level& l = *set.levels[n];
        auto at = [&](int x, int y) { return l.planes[2][y * N + x]; };
        auto open = [&](int x, int y) { return IsAreaCode(l.planes[0][y * N + x]); };
        for (int y = 1; y < N - 1; y++)
            for (int x = 1; x < N - 1; x++)
            {
                const int floor = at(x, y) & 0xFF, ceiling = at(x, y) >> 8;
                if (floor != kFloorPageRoadLineEW && floor != kFloorPageRoadLineNS)
                    continue;
                lines++;
                skies.insert(ceiling);
                const bool ew = floor == kFloorPageRoadLineEW;
                const int ax = ew ? 1 : 0, ay = ew ? 0 : 1; // along the line
                const std::string where = "level " + std::to_string(n) + " tile " +
                                          std::to_string(x) + "," + std::to_string(y);
                EXPECT_TRUE((at(x - ax, y - ay) & 0xFF) == floor ||
                            (at(x + ax, y + ay) & 0xFF) == floor)
                    << where << ": a line tile that runs across its road";
                for (int side : {-1, 1})
                {
                    const int sx = x + side * ay, sy = y + side * ax; // across the line
                    if (!open(sx, sy))
                        continue;
                    EXPECT_EQ(at(sx, sy) >> 8, ceiling) << where << ": the sky changes at the line";
                    beside += (at(sx, sy) & 0xFF) == kFloorPageAsphalt;
                }
            }
    }
    EXPECT_GT(lines, 0) << "no street has its centre line";
    EXPECT_GE(beside, lines) << "the line is not laid on plain asphalt";
    EXPECT_TRUE(skies.count(kFloorPageOvercastSky)) << "no line lies under the overcast sky";
}

TEST(DefaultGraphics, ToolWritesASetTheSheetCommandReads)
{
#ifdef BRENMOOR_DATAKIT
    TempDir dir;
    ToolResult made = RunTool(BRENMOOR_DATAKIT, {"graphics", dir.file("set")});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    ToolResult sheet = RunTool(BRENMOOR_DATAKIT, {"sheet", dir.file("set"), dir.file("sheets")});
    ASSERT_EQ(sheet.exitCode, 0) << sheet.output;
    for (const char* name :
         {"walls.png", "sprites-1.png", "sprites-4.png", "pictures.png", "fonts-and-tiles.png"})
        EXPECT_TRUE(FileExists(dir.file("sheets") + "/" + name)) << name;
    // A folder with no data set is refused with a message.
    ToolResult none = RunTool(BRENMOOR_DATAKIT, {"sheet", dir.file("sheets"), dir.file("x")});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.output.find("NO KESTRATH 3-D DATA FILES to be found!"), std::string::npos)
        << none.output;
#else
    GTEST_SKIP() << "the data kit is not built";
#endif
}

TEST(DefaultGraphics, SheetSurvivesPagesThatDoNotDecode)
{
#ifdef BRENMOOR_DATAKIT
    // A set the game loads (it does not look inside sprite pages) whose
    // sprites point outside their pages and whose picture table is zero:
    // the sheet marks them and carries on.
    DataSet set;
    set.pages = {Bytes(WALLPAGE_BYTES, 7), Bytes{0, 0, 127, 0, 200, 0}, Bytes{5, 0}, Bytes(4, 0)};
    set.spriteStart = 1;
    set.soundStart = 3;
    set.chunks[STRUCTPIC] = Bytes(624, 0);
    set.chunks[STARTPICS] = Bytes(16, 1);
    set.chunks[STARTTILE8] = Bytes(4608, 2);
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteDataSet(set, dir.file("set"), &error)) << error;
    ToolResult sheet = RunTool(BRENMOOR_DATAKIT, {"sheet", dir.file("set"), dir.file("sheets")});
    EXPECT_EQ(sheet.exitCode, 0) << sheet.output;
    EXPECT_TRUE(FileExists(dir.file("sheets") + "/sprites-1.png"));
    EXPECT_TRUE(FileExists(dir.file("sheets") + "/pictures.png"));
#else
    GTEST_SKIP() << "the data kit is not built";
#endif
}
