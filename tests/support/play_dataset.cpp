// The data set the game-loop tests play in, painted by code from the game
// palette.
#include "support/play_dataset.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "audio/sd.h"
#include "datakit/catalogue.h"
#include "ca/ca.h"
#include "draw/draw.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/records.h"
#include "main/codes_sprites.h"
#include "main/params.h"
#include "main/main.h"
#include "menu/menu.h"
#include "play/play.h"
#include "pm/pm.h"
#include "support/play_scene.h"
#include "support/screen_support.h"
#include "text/text.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/gamepal.h"

using datakit::Bytes;

namespace
{

constexpr int SPRITES = 780;
// Marks transparent pixels. Colour searches entries 0 to 254 only, so a painted pixel can't turn
// transparent by accident.
constexpr uint8_t CLEAR = 255;

// The palette entry nearest to a colour (never the transparent one).
uint8_t Colour(int r, int g, int b)
{
    int best = 0;
    long bestd = 1L << 40;
    for (int i = 0; i < 255; i++)
    {
        long dr = r - gamepal_rgb[i][0], dg = g - gamepal_rgb[i][1], db = b - gamepal_rgb[i][2];
        long d = dr * dr + dg * dg + db * db;
        // Strictly less, so of equally near entries the lowest index wins.
        if (d < bestd)
        {
            bestd = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

// An image of palette indices, one byte a pixel, row after row without padding. Box clips against
// the edges, so a shape that reaches outside is cut off instead of writing past px.
struct Canvas
{
    int w, h;
    std::vector<uint8_t> px;
    Canvas(int width, int height, uint8_t fill)
        : w(width), h(height), px(static_cast<size_t>(width * height), fill)
    {
    }
    void Box(int x, int y, int bw, int bh, uint8_t c)
    {
        for (int j = y; j < y + bh; j++)
            for (int i = x; i < x + bw; i++)
                if (i >= 0 && j >= 0 && i < w && j < h)
                    px[static_cast<size_t>(j * w + i)] = c;
    }
    Bytes Picture() const { return datakit::EncodePicture(w, h, px.data()); }
};

// Bricks in a colour derived from the wall code. Each channel multiplies the code by its own
// factor modulo 160 and adds 60, so it stays within 60 to 219 and neighbouring codes look
// different. Code 1 gives 113, 157, 91, and its dark page three quarters of that: 84, 117, 68.
Bytes WallPage(int code, bool dark)
{
    int r = 60 + (code * 53) % 160, g = 60 + (code * 97) % 160, b = 60 + (code * 31) % 160;
    if (dark)
        r = r * 3 / 4, g = g * 3 / 4, b = b * 3 / 4;
    Canvas c(128, 128, Colour(r, g, b));
    uint8_t mortar = Colour(r / 2, g / 2, b / 2);
    for (int row = 0; row < 4; row++)
    {
        c.Box(0, row * 32, 128, 3, mortar);
        // Odd rows move their joints by 32 pixels, half a brick: columns 0 and 64 on even rows, 32
        // and 96 on odd ones.
        for (int joint = 0; joint < 2; joint++)
            c.Box(joint * 64 + (row % 2) * 32, row * 32, 3, 32, mortar);
    }
    return datakit::EncodeWall(c.px.data());
}

// Two successive kinds share one colour, since the table is indexed by kind / 2: kinds 4 and 5
// both use the third row. With four rows, kind must be 0 to 7.
Bytes DoorPage(int kind)
{
    static const int colours[4][3] = {
        {150, 150, 170}, {170, 120, 60}, {200, 60, 60}, {60, 90, 200}};
    const int* k = colours[kind / 2];
    Canvas c(128, 128, Colour(k[0], k[1], k[2]));
    c.Box(60, 0, 8, 128, Colour(k[0] / 2, k[1] / 2, k[2] / 2));
    c.Box(0, 60, 128, 8, Colour(k[0] / 2, k[1] / 2, k[2] / 2));
    return datakit::EncodeWall(c.px.data());
}

Bytes SpritePage(int n)
{
    Canvas c(128, 128, CLEAR);
    uint8_t body = Colour(80 + (n * 37) % 170, 80 + (n * 71) % 170, 80 + (n * 13) % 170);
    if (n >= SPR_HAND_KNIFE && n < SPR_HAND_END) // the player's weapons: low in the middle
        c.Box(52, 84, 24, 44, body);
    else
        c.Box(40, 40, 48, 88, body);
    return datakit::EncodeSprite(c.px.data(), CLEAR);
}

// A 3 x 5 face: every glyph is five rows of up to three columns.
const std::map<char, std::array<const char*, 5>> glyphs = {
    {'A', {"###", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {"###", "#..", "#..", "#..", "###"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {"###", "#..", "#.#", "#.#", "###"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", "###"}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {"###", "#.#", "#.#", "#.#", "###"}}, {'P', {"###", "#.#", "###", "#..", "#.."}},
    {'Q', {"###", "#.#", "#.#", "###", "..#"}}, {'R', {"###", "#.#", "##.", "#.#", "#.#"}},
    {'S', {"###", "#..", "###", "..#", "###"}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", "..#", "..#", "..#"}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'.', {".", ".", ".", ".", "#"}},           {',', {".", ".", ".", "#", "#"}},
    {'!', {"#", "#", "#", ".", "#"}},           {'?', {"###", "..#", ".#.", "...", ".#."}},
    {':', {".", "#", ".", "#", "."}},           {'-', {"...", "...", "###", "...", "..."}},
    {'\'', {"#", "#", ".", ".", "."}},          {'`', {"#", ".", ".", ".", "."}},
    {'%', {"#.#", "..#", ".#.", "#..", "#.#"}}, {'/', {"..#", "..#", ".#.", "#..", "#.."}},
};

// Turns the drawings above into glyphs with one byte per pixel, 1 for ink and 0 for clear.
// Characters without a drawing, other than the space, keep a default Glyph.
Bytes Font(int height)
{
    std::array<datakit::Glyph, 256> font;
    for (const auto& [ch, rows] : glyphs)
    {
        // The first row sets the width for the whole glyph, so all five rows of a drawing must be
        // equally long.
        int w = static_cast<int>(std::string(rows[0]).size());
        datakit::Glyph g;
        g.width = w + 1; // a clear column at the right
        g.pixels.assign(static_cast<size_t>(g.width * height), 0);
        // Drawing row y lands on pixel row y + 1, which keeps the top row clear. At height 7 the
        // ink fills rows 1 to 5 and row 6 stays clear too; a smaller height would cut off the
        // lowest rows.
        for (int y = 0; y < 5 && y + 1 < height; y++)
            for (int x = 0; x < w; x++)
                g.pixels[static_cast<size_t>((y + 1) * g.width + x)] =
                    rows[static_cast<size_t>(y)][x] == '#';
        font[static_cast<unsigned char>(ch)] = g;
        // Lower case letters reuse the capitals, so text in either case is readable.
        if (ch >= 'A' && ch <= 'Z')
            font[static_cast<unsigned char>(ch - 'A' + 'a')] = g;
    }
    datakit::Glyph space;
    space.width = 3;
    space.pixels.assign(static_cast<size_t>(3 * height), 0);
    font[' '] = space;
    return datakit::EncodeFont(height, font);
}

// A digit of the status bar: seven segments on a dark cell.
Bytes Digit(int d)
{
    // The segments lit for each digit, indexed by the digit itself: a top, b and c right, d
    // bottom, e and f left, g middle. Digit 1 is "bc", the two right-hand bars.
    static const char* segments[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                       "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    Canvas c(8, 16, Colour(16, 16, 16));
    uint8_t on = Colour(255, 210, 40);
    // A negative digit lights nothing and gives the blank cell that PlayDataSet stores as chunk
    // 102.
    if (d >= 0)
        for (const char* s = segments[d]; *s; s++)
            switch (*s)
            {
                case 'a':
                    c.Box(2, 2, 4, 2, on);
                    break;
                case 'b':
                    c.Box(5, 2, 2, 6, on);
                    break;
                case 'c':
                    c.Box(5, 8, 2, 6, on);
                    break;
                case 'd':
                    c.Box(2, 12, 4, 2, on);
                    break;
                case 'e':
                    c.Box(1, 8, 2, 6, on);
                    break;
                case 'f':
                    c.Box(1, 2, 2, 6, on);
                    break;
                case 'g':
                    c.Box(2, 7, 4, 2, on);
                    break;
            }
    return c.Picture();
}

// The face: redder and darker the lower the band, the eyes looking left,
// ahead or right by the frame.
Bytes Face(int pic)
{
    Canvas c(24, 32, Colour(30, 30, 30));
    int band = (pic - FACE0_PIC) / FACEGLANCES, frame = (pic - FACE0_PIC) % FACEGLANCES;
    uint8_t skin = Colour(230 - band * 15, 180 - band * 22, 140 - band * 18);
    if (pic == DEADFACE_PIC)
        skin = Colour(120, 120, 120);
    if (pic == PROTECTEDFACE_PIC)
        skin = Colour(140, 170, 250);
    c.Box(3, 3, 18, 26, skin);
    uint8_t dark = Colour(0, 0, 0);
    int look = pic >= DEADFACE_PIC ? 0 : frame - 1;
    c.Box(7 + look, 10, 3, 3, dark);
    c.Box(14 + look, 10, 3, 3, dark);
    if (pic == GRINFACE_PIC)
        c.Box(6, 19, 12, 5, Colour(255, 255, 255)); // the grin
    else
        c.Box(8, 21, 8, 2, dark);
    return c.Picture();
}

// The weapon number shows in two ways: the bar grows by 2 pixels per weapon and w + 1 marks stand
// below it. Weapon 7 has a bar 34 wide and eight marks, the last ending at column 41, still inside
// the 48.
Bytes Weapon(int w)
{
    Canvas c(48, 24, Colour(24, 24, 24));
    uint8_t metal = Colour(200, 200, 210);
    c.Box(4, 9, 20 + w * 2, 6, metal);
    for (int i = 0; i <= w; i++)
        c.Box(4 + i * 5, 18, 3, 3, Colour(255, 210, 40));
    return c.Picture();
}

// Zero gives the empty slot, 1 a yellow key and any higher number a blue one.
Bytes Key(int k)
{
    Canvas c(8, 16, Colour(16, 16, 16));
    if (k > 0)
    {
        uint8_t col = k == 1 ? Colour(250, 220, 40) : Colour(60, 120, 250);
        c.Box(2, 2, 4, 4, col);
        c.Box(3, 6, 2, 8, col);
        c.Box(5, 10, 2, 2, col);
    }
    return c.Picture();
}

// Holds one folder only, so each StartGameIn needs its StopGame before the next start, or the
// first folder is lost.
std::string previousDir;

} // namespace

// All 64 * 64 = 4096 tiles begin as wall code 1; opening 1 to 62 both ways leaves a solid border
// one tile thick.
LevelPlan::LevelPlan() : walls(4096, 1), objects(4096, 0)
{
    Fill(1, 1, 62, 62, AREA_CODE0);
}

// Both corners are included and must lie within 0 to 63. Objects are left as they are.
void LevelPlan::Fill(int x1, int y1, int x2, int y2, uint16_t code)
{
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            Wall(x, y) = code;
}

datakit::DataSet PlayDataSet()
{
    datakit::DataSet set;
    set.extension = "kq6";
    for (int code = 1; code <= WALLCODE_LAST; code++)
    {
        set.pages.push_back(WallPage(code, false));
        set.pages.push_back(WallPage(code, true));
    }
    for (int kind = 0; kind < NUMDOORPAGES; kind++)
        set.pages.push_back(DoorPage(kind));
    set.spriteStart = static_cast<int>(set.pages.size());
    for (int n = 0; n < SPRITES; n++)
        set.pages.push_back(SpritePage(n));
    set.soundStart = static_cast<int>(set.pages.size());
    set.pages.push_back(Bytes(4, 0)); // the sound-information page: no sounds in pages

    std::vector<datakit::PicSize> sizes(NUMPICS, {8, 8});
    auto size = [&](int pic, int16_t w, int16_t h) {
        sizes[static_cast<size_t>(pic - STARTPICS)] = {w, h};
    };
    size(STATUSBAR_PIC, 320, STATUSLINES);
    for (int p = WEAPON0_PIC; p < NOKEY_PIC; p++)
        size(p, 48, 24);
    for (int p = NOKEY_PIC; p < FACE0_PIC; p++)
        size(p, 8, 16);
    for (int p = FACE0_PIC; p <= PROTECTEDFACE_PIC; p++)
        size(p, 24, 32);
    size(PAUSED_PIC, 64, 16);
    // The control panel's pictures and the title pages, each one plain
    // colour so a test can tell which is on the screen.
    for (int p = STARTPICS; p <= CONTROLPANEL_LAST_CHUNK; p++)
        size(p, 16, 16);
    size(MAINTITLE_PIC, 320, 48);
    size(POINTER1_PIC, 24, 16);
    size(POINTER2_PIC, 24, 16);
    size(UNCHECKED_PIC, 16, 12);
    size(CHECKED_PIC, 16, 12);
    size(KEYHINT_PIC, 96, 12);
    for (int p = CONTROLTITLE_PIC; p <= SAVETITLE_PIC; p++)
        size(p, 320, 40);
    size(BACKDROP_PIC, 320, 200);
    size(TITLE_PIC, 320, 200);
    size(RATING_PIC, 320, 200);
    size(TITLE2_SCREEN, 320, 200);
    // The article frame, the pages between levels and the high-score
    // table.
    size(ARTFRAME_TOP_PIC, 320, 8);
    size(ARTFRAME_LEFT_PIC, 8, 192);
    size(ARTFRAME_RIGHT_PIC, 8, 192);
    size(ARTFRAME_BOTTOM_PIC, 304, 24);
    size(INTER_BACKDROP_PIC, 320, 160);
    size(INTER_COLON_PIC, 8, 16);
    for (int p = INTER_DIGIT0_PIC; p < INTER_LETTERA_PIC + 26; p++)
        size(p, 16, 16);
    size(INTER_EXCLAIM_PIC, 8, 16);
    size(INTER_APOSTROPHE_PIC, 8, 16);
    size(INTER_ALTBACKDROP_PIC, 320, 160);
    size(INTER_VICTORY_PIC, 96, 88);
    size(RATING_PIC, 320, 200);
    size(HIGHSCORES_PIC, 320, 72);
    size(GETREADY_PIC, 320, 160);
    set.chunks[STRUCTPIC] = datakit::EncodePicTable(sizes);
    set.chunks[SMALLFONT_CHUNK] = Font(7);
    set.chunks[MENUFONT_CHUNK] = Font(13); // the menu font's lines are 13 pixels high
    for (int p = STARTPICS; p <= HIGHSCORES_PIC; p++)
    {
        if (p == STARTUP_PIC || p == STATUSBAR_PIC)
            continue;
        const datakit::PicSize& ps = sizes[static_cast<size_t>(p - STARTPICS)];
        uint8_t c = p == BACKDROP_PIC    ? PLAY_BACKDROP_COLOUR
                    : p == MAINTITLE_PIC ? PLAY_MAINTITLE_COLOUR
                    : p == POINTER1_PIC  ? PLAY_POINTER_COLOUR
                    : p == POINTER2_PIC  ? PLAY_POINTER_COLOUR
                    : p == TITLE_PIC     ? PLAY_TITLE_COLOUR
                    : p == TITLE2_SCREEN ? PLAY_TITLE2_COLOUR
                                         : static_cast<uint8_t>(32 + p);
        set.chunks[static_cast<size_t>(p)] = Canvas(ps.width, ps.height, c).Picture();
    }

    Canvas bar(320, STATUSLINES, Colour(90, 90, 100));
    bar.Box(9, 4, 302, 33, Colour(60, 60, 70));
    set.chunks[STATUSBAR_PIC] = bar.Picture();
    for (int w = 0; w < NUMWEAPONS; w++)
        set.chunks[static_cast<size_t>(WEAPON0_PIC + w)] = Weapon(w);
    for (int k = 0; k < 3; k++)
        set.chunks[static_cast<size_t>(NOKEY_PIC + k)] = Key(k);
    set.chunks[BLANKDIGIT_PIC] = Digit(-1);
    for (int d = 0; d < 10; d++)
        set.chunks[static_cast<size_t>(DIGIT0_PIC + d)] = Digit(d);
    for (int p = FACE0_PIC; p <= PROTECTEDFACE_PIC; p++)
        set.chunks[static_cast<size_t>(p)] = Face(p);
    Canvas paused(64, 16, Colour(200, 40, 40));
    set.chunks[PAUSED_PIC] = paused.Picture();
    for (int p = PORTRAIT0_PIC; p <= LATCHPICS_LUMP_END; p++)
        set.chunks[static_cast<size_t>(p)] = Canvas(8, 8, Colour(0, 0, 0)).Picture();
    // Plain boxes in colours of their own, so a test can tell them apart.
    for (int p :
         {ARTFRAME_TOP_PIC, ARTFRAME_LEFT_PIC, ARTFRAME_RIGHT_PIC, ARTFRAME_BOTTOM_PIC,
          INTER_BACKDROP_PIC, INTER_COLON_PIC, INTER_EXCLAIM_PIC, INTER_APOSTROPHE_PIC,
          INTER_ALTBACKDROP_PIC, INTER_VICTORY_PIC, RATING_PIC, HIGHSCORES_PIC, GETREADY_PIC})
    {
        const datakit::PicSize& ps = sizes[static_cast<size_t>(p - STARTPICS)];
        set.chunks[static_cast<size_t>(p)] =
            Canvas(ps.width, ps.height, Colour(40 + p, 200 - p, (p * 37) % 256)).Picture();
    }
    for (int p = INTER_DIGIT0_PIC; p < INTER_LETTERA_PIC + 26; p++)
    {
        Canvas c(16, 16, 0);
        c.Box(2, 2, 12, 12, Colour(250, 220, 40));
        set.chunks[static_cast<size_t>(p)] = c.Picture();
    }
    set.chunks[STARTTILE8] = datakit::EncodeTiles({});
    return set;
}

void AddFloorPages(datakit::DataSet& set)
{
    std::vector<Bytes> floors;
    for (int f = 0; f < datakit::kFloorPageCount; f++)
    {
        // A checkerboard of two shades, a colour of its own on each page.
        uint8_t light = Colour(90 + (f * 41) % 150, 90 + (f * 67) % 150, 90 + (f * 23) % 150);
        uint8_t dark = Colour(40 + (f * 41) % 100, 40 + (f * 67) % 100, 40 + (f * 23) % 100);
        Canvas c(128, 128, light);
        for (int y = 0; y < 128; y += 32)
            for (int x = (y / 32 % 2) * 32; x < 128; x += 64)
                c.Box(x, y, 32, 32, dark);
        floors.push_back(datakit::EncodeWall(c.px.data()));
    }
    set.pages.insert(set.pages.begin() + datakit::kFloorPageFirst, floors.begin(), floors.end());
    set.spriteStart += datakit::kFloorPageCount;
    set.soundStart += datakit::kFloorPageCount;
}

// Copies the plan, so later changes to it don't reach the set, and replaces what the slot held.
// The third plane is all zeros.
void AddLevel(datakit::DataSet& set, int slot, const LevelPlan& plan, const std::string& name)
{
    datakit::Level level;
    level.name = name;
    level.planes[0] = plan.walls;
    level.planes[1] = plan.objects;
    level.planes[2].assign(4096, 0);
    set.levels[static_cast<size_t>(slot)] = level;
}

// ASSERT_TRUE returns from this function only: the test is marked failed, but its caller carries
// on unless it checks.
void WritePlayDataSet(const datakit::DataSet& set, const std::string& dir)
{
    std::string error;
    ASSERT_TRUE(datakit::WriteDataSet(set, dir, &error)) << error;
}

void StartGameIn(const std::string& dir, bool sound)
{
    previousDir = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);
    CheckForEpisodes();
    nosound = !sound;
    if (sound && !SDL_WasInit(SDL_INIT_AUDIO))
        SDL_InitSubSystem(SDL_INIT_AUDIO);
    OpenTestScreen(640, 400);
    IN_Startup();
    PM_Startup();
    SD_Startup();
    CA_Startup();
    US_Startup();
    CA_CacheGrChunk(SMALLFONT_CHUNK);
    CA_CacheGrChunk(STATUSBAR_PIC);
    LoadLatchMem();
    UseTrigTables();
    SetupWalls();
    NewViewSize(viewsize);
    InitRedShifts();
}

// The game shuts down while still in its data folder. The error_code form reports a failed folder
// change without throwing, so a vanished folder doesn't end the test run.
void StopGame()
{
    ShutdownKel();
    std::error_code ec;
    std::filesystem::current_path(previousDir, ec);
}
