// On-screen messages and banners: texts replacing one another, the
// countdowns of each layer over frames, the level banner, and the status
// line of the full-screen view - what is printed where and in which colour,
// and the pixels it leaves in the buffer.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ca/ca.h"
#include "draw/draw.h"
#include "draw/message.h"
#include "game/game.h"
#include "main/records.h"
#include "support/alloc_counter.h"
#include "support/screen_support.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

// What the print routines were asked to draw, where and how.
struct Printed
{
    std::string text;
    int x, y;
    int color;

    bool operator==(const Printed&) const = default;
};
std::vector<Printed> printed;
bool penReady; // font 0 on background 0 for every print

std::ostream& operator<<(std::ostream& os, const Printed& p)
{
    return os << '"' << p.text << "\" at (" << p.x << ", " << p.y << ") in " << p.color;
}

// Every character 3 wide and 5 high.
void MeasureFixed(const char* s, uint16_t* w, uint16_t* h)
{
    *w = static_cast<uint16_t>(3 * std::strlen(s));
    *h = 5;
}
void Record(const char* s)
{
    printed.push_back({s, px, py, fontcolor});
    penReady = penReady && fontnumber == 0 && backcolor == 0;
}

class Messages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        printed.clear();
        penReady = true;
        US_SetPrintRoutines(MeasureFixed, Record);
        fontnumber = 1;
        backcolor = 9;
        tics = 1;
        // No screen here: the full-screen view has no border to restore
        // after each layer.
        viewsize = FULLSCREEN_VIEW;
    }
    void TearDown() override { US_SetPrintRoutines(VW_MeasurePropString, VWB_DrawPropString); }

    // Runs frames of the message passes; returns in how many something was
    // printed.
    int Frames(int n)
    {
        int shown = 0;
        for (int i = 0; i < n; i++)
        {
            const size_t before = printed.size();
            DrawMessageLayers();
            shown += printed.size() > before;
        }
        return shown;
    }
};

} // namespace

TEST_F(Messages, ANewMessageReplacesTheOldAndRestartsBothCountdowns)
{
    GetMessage("A secret is found...");
    tics = 5;
    Frames(10);
    EXPECT_EQ(messagetime, 105);
    EXPECT_EQ(message2time, 100);

    GetMessage("``Fuck, it's locked...''");
    EXPECT_STREQ(gamestate.message, "``Fuck, it's locked...''");
    EXPECT_EQ(messagetime, 155);
    EXPECT_EQ(message2time, 150);
    printed.clear();
    Frames(1);
    const std::vector<Printed> expected = {
        {"``Fuck, it's locked...''", 8, 15, 105},
        {"``Fuck, it's locked...''", 9, 14, 84},
    };
    EXPECT_EQ(printed, expected);
    EXPECT_TRUE(penReady);

    // A text too long for the game state is cut, not copied past it; a
    // text may also be given from the record itself.
    const std::string longText(100, 'x');
    GetMessage(longText.c_str());
    EXPECT_EQ(std::string(gamestate.message), longText.substr(0, GAMESTATE_TEXT - 1));
    GetMessage3("Blood Dawn");
    GetMessage3(gamestate.bannertitle);
    EXPECT_STREQ(gamestate.bannertitle, "Blood Dawn");
}

TEST_F(Messages, TheBrightLayerGoesFiveTicsBeforeTheDark)
{
    GetMessage("Got it");
    tics = 5;
    int dark = 0, bright = 0;
    for (int frame = 0; frame < 40; frame++)
    {
        printed.clear();
        DrawMessageLayers();
        for (const Printed& p : printed)
            (p.color == 105 ? dark : bright)++;
    }
    EXPECT_EQ(dark, 31);   // 155 tics
    EXPECT_EQ(bright, 30); // 150 tics
    EXPECT_EQ(messagetime, 0);
    EXPECT_EQ(message2time, 0);
}

TEST_F(Messages, TheBannerCountsDownTwiceAFrame)
{
    GetMessage2("NOW ENTERING");
    tics = 7;
    EXPECT_EQ(Frames(12), 12);
    EXPECT_EQ(message3time, 7);
    EXPECT_EQ(message4time, 2);

    // The 13th frame makes one call, which still draws both layers.
    printed.clear();
    EXPECT_EQ(Frames(1), 1);
    EXPECT_EQ(message3time, 0);
    EXPECT_EQ(message4time, -5);
    const std::vector<Printed> expected = {
        {"NOW ENTERING", 8, 60, 105},
        {"NOW ENTERING", 9, 59, 84},
    };
    EXPECT_EQ(printed, expected);

    EXPECT_EQ(Frames(5), 0) << "gone from the 14th frame";

    // At one tic a frame line 1 shows for 90 frames and line 2 for 98.
    GetMessage2("NOW ENTERING");
    tics = 1;
    EXPECT_EQ(Frames(200), 90);
    GetMessage3("Blood Dawn");
    printed.clear();
    Frames(1);
    const std::vector<Printed> line2 = {
        {"Blood Dawn", 8, 68, 105},
        {"Blood Dawn", 9, 69, 84},
        {"Blood Dawn", 8, 68, 105},
        {"Blood Dawn", 9, 69, 84},
    };
    EXPECT_EQ(printed, line2);
    EXPECT_EQ(Frames(200), 97);
    EXPECT_TRUE(penReady);
}

TEST_F(Messages, LevelStartBanner)
{
    gamestate.levelnum = 5;
    SetupLevelStart();
    EXPECT_STREQ(gamestate.banner, "NOW ENTERING");
    EXPECT_STREQ(gamestate.bannertitle, "Subterranian Tunnels");
    EXPECT_EQ(message3time, 175);
    EXPECT_EQ(message4time, 170);
    EXPECT_EQ(message5time, 190);
    EXPECT_EQ(message6time, 185);
}

TEST_F(Messages, TheStatusLineShowsOnlyInTheFullScreenViewWithAWeapon)
{
    gamestate.health = 87;
    gamestate.shells = 12;
    gamestate.score = 40250;
    gamestate.lives = 3;
    gamestate.pickedweapon = wpn_pw87;

    viewsize = STATUSBAR_VIEW;
    gamestate.weapon = wpn_pw87;
    DrawHltMessage();
    EXPECT_TRUE(printed.empty()) << "the status bar shows the same values";
    viewsize = FULLSCREEN_VIEW;
    gamestate.weapon = wpn_none;
    DrawHltMessage();
    EXPECT_TRUE(printed.empty());

    gamestate.weapon = wpn_pw87;
    DrawHltMessage();
    // Texts followed by numbers continue where the text ended (3 pixels a
    // character here).
    const std::vector<Printed> expected = {
        {"HEALTH", 8, 181, 105},   {"HEALTH", 9, 180, 84},   {"87", 15, 190, 105},
        {"%", 21, 190, 105},       {"87", 16, 189, 84},      {"%", 22, 189, 84},
        {"SHELLS", 273, 181, 105}, {"SHELLS", 274, 180, 84}, {"12", 282, 190, 105},
        {"12", 283, 189, 84},      {"SCORE: ", 8, 2, 105},   {"40250", 29, 2, 105},
        {"SCORE: ", 9, 1, 84},     {"40250", 30, 1, 84},     {"LIVES: ", 265, 2, 105},
        {"3", 286, 2, 105},        {"LIVES: ", 266, 1, 84},  {"3", 287, 1, 84},
    };
    EXPECT_EQ(printed, expected);
    EXPECT_TRUE(penReady);
}

TEST_F(Messages, TheAmmunitionFollowsTheChosenWeapon)
{
    viewsize = FULLSCREEN_VIEW;
    gamestate.weapon = wpn_knife;
    gamestate.ammo = 11;
    gamestate.shells = 22;
    gamestate.bolts = 33;
    gamestate.missile = 44;
    gamestate.nails = 55;
    gamestate.nuclear = 66;
    const struct
    {
        weaponkind weapon;
        const char* label;
        const char* count;
        int brightx;
    } cases[] = {
        {wpn_knife, "SHELLS", "22", 274},   {wpn_omega, "AMMO", "11", 274},
        {wpn_dualomega, "AMMO", "11", 274}, {wpn_pw87, "SHELLS", "22", 274},
        {wpn_cryobow, "BOLTS", "33", 274},  {wpn_ak47, "AMMO", "44", 274},
        {wpn_nailgun, "NAILS", "55", 274},  {wpn_nukegun, "POWER", "66", 272},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        gamestate.pickedweapon = c.weapon;
        printed.clear();
        DrawHltMessage();
        ASSERT_EQ(printed.size(), 18u);
        EXPECT_EQ(printed[6], (Printed{c.label, 273, 181, 105}));
        EXPECT_EQ(printed[7], (Printed{c.label, c.brightx, 180, 84}));
        EXPECT_EQ(printed[8], (Printed{c.count, 282, 190, 105}));
        EXPECT_EQ(printed[9], (Printed{c.count, 283, 189, 84}));
    }

    // Numbers are printed unsigned.
    gamestate.pickedweapon = wpn_omega;
    gamestate.ammo = -1;
    printed.clear();
    DrawHltMessage();
    EXPECT_EQ(printed[8].text, "4294967295");
}

TEST(MessagePixels, LayersLandAtTheirPlacesInTheirColours)
{
    // A 640 x 400 screen (two real pixels a virtual one) and a font whose
    // every character sets only its top-left pixel, so each character shows
    // where its layer began.
    ForgetTestChunksAtExit lent;
    OpenTestScreen(640, 400);
    viewwidth = 640; // the view above the status bar on this screen
    viewheight = 320;
    std::map<unsigned char, std::vector<std::string>> glyphs;
    for (int c = 32; c < 127; c++)
        glyphs[static_cast<unsigned char>(c)] = {"#."};
    std::vector<uint8_t> font = MakeFontRecord(1, glyphs);
    UseChunk(STARTFONT, font);
    FillBuffer(200);
    tics = 1;

    GetMessage("Hi");
    GetMessage2("NOW ENTERING");
    GetMessage3("Awakening");
    DrawMessageLayers();
    viewsize = FULLSCREEN_VIEW;
    gamestate.weapon = gamestate.pickedweapon = wpn_nukegun;
    DrawHltMessage();

    const struct
    {
        int x, y; // virtual
        uint8_t color;
    } pixels[] = {
        {8, 15, 105},    {9, 14, 84},    {10, 15, 105},  {11, 14, 84}, // the message
        {8, 60, 105},    {9, 59, 84},                                  // banner line 1
        {8, 68, 105},    {9, 69, 84},                                  // banner line 2
        {8, 181, 105},   {9, 180, 84},                                 // "HEALTH"
        {273, 181, 105}, {272, 180, 84}, {274, 180, 84},               // "POWER"
        {8, 2, 105},     {9, 1, 84},     {265, 2, 105},  {266, 1, 84}, // score, lives
        {9, 15, 200},    {8, 14, 200},   {9, 60, 200},   {9, 68, 200}, // untouched between
    };
    for (const auto& p : pixels)
    {
        SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
        for (int dy = 0; dy < 2; dy++)
            for (int dx = 0; dx < 2; dx++)
                EXPECT_EQ(BufferAt(2 * p.x + dx, 2 * p.y + dy), p.color);
    }

    if (AllocCountingAvailable())
    {
        GetMessage("Hi");
        AllocCountStart();
        for (int i = 0; i < 20; i++)
        {
            DrawMessageLayers();
            DrawHltMessage();
        }
        EXPECT_EQ(AllocCountStop(), 0) << "the passes run every frame";
    }
}
