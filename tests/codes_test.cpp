// The shared codes, pinned to the numbers the game's data uses: map codes,
// page layout, graphics chunks, view sizes, the campaign's levels and a
// spread of sprite numbers. Everything else names these constants, so a
// number changed here by mistake would change the engine, the data kit and
// the tests together; this file is where such a change shows.
#include <gtest/gtest.h>

#include <iterator>

#include "main/codes_graphics.h"
#include "main/codes_levels.h"
#include "main/codes_map.h"
#include "main/codes_pages.h"
#include "main/codes_sprites.h"
#include "main/codes_view.h"

namespace
{

// A name and the number it must stand for.
struct Pin
{
    int name, number;
};

void ExpectPins(const Pin* first, const Pin* last)
{
    for (const Pin* p = first; p != last; p++)
        EXPECT_EQ(p->name, p->number) << "pin " << (p - first);
}

} // namespace

TEST(Codes, MapCodesKeepTheirNumbers)
{
    const Pin pins[] = {
        {WALLCODE_LAST, 89},     {DOOR_CODE0, 90},         {DOOR_CODELAST, 101},
        {HIGHWALL_CODE0, 102},   {HIGHWALL_CODELAST, 105}, {AMBUSH_CODE, 106},
        {AREA_CODE0, 107},       {AREA_LIMIT, 37},         {EXITSWITCH_CODE, 21},
        {EXITSWITCH_THROWN, 22}, {OBJ_START_NORTH, 19},    {OBJ_START_WEST, 22},
        {OBJ_STATIC0, 23},       {OBJ_STATICLAST, 89},     {OBJ_ARROW0, 90},
        {OBJ_PUSHWALL, 98},      {OBJ_EXITTILE, 99},       {OBJ_NOMIRROR, 102},
        {OBJ_GRD, 108},          {OBJ_OFC, 116},           {OBJ_DEADGUARD, 124},
        {OBJ_SS, 126},           {OBJ_DOG, 134},           {OBJ_GRD_MED, 144},
        {OBJ_FAKEGORVATH, 160},  {OBJ_SS_MED, 162},        {OBJ_GORVATH, 178},
        {OBJ_FAT, 179},          {OBJ_GRD_HARD, 180},      {OBJ_SCHABBS, 196},
        {OBJ_DOG_HARD, 206},     {OBJ_BOSS, 214},          {OBJ_MUT, 216},
        {OBJ_GHOSTS_FIRE, 224},  {OBJ_GHOSTS_LIGHT, 227},  {OBJ_MUT_MED, 234},
        {OBJ_MUT_HARD, 252},     {OBJ_GLASS, 260},         {OBJ_CAR, 263},
        {OBJ_CHESHYRE, 271},     {OBJ_DEADGUY1, 273},      {OBJ_GORVATHB, 280},
        {OBJ_BB, 283},           {OBJ_BB_HARD, 299},       {OBJ_BRKCOLUMN, 307},
        {OBJ_DUDE, 313},         {OBJ_DUDE_HARD, 329},     {OBJ_BIKE, 337},
        {OBJ_DEADSS, 342},       {OBJ_HOSTAGEA, 345},      {OBJ_WELL, 354},
        {OBJ_CODES, 355},        {GHOST_FIRE, 13},         {GHOST_DANCER, 14},
        {GHOST_LIGHT, 15},
    };
    ExpectPins(std::begin(pins), std::end(pins));

    EXPECT_EQ(SoldierCode(OBJ_GRD, true, 3), 115);
    EXPECT_EQ(SoldierCode(OBJ_DUDE_MED, false, 1), 322);
}

TEST(Codes, WallPlaneCodesAreReadAsTheLevelSetupReadsThem)
{
    EXPECT_FALSE(IsWallCode(0));
    EXPECT_TRUE(IsWallCode(1));
    EXPECT_TRUE(IsWallCode(89));
    EXPECT_FALSE(IsWallCode(90));
    EXPECT_TRUE(IsWallCode(102));
    EXPECT_TRUE(IsWallCode(105));
    EXPECT_FALSE(IsWallCode(106));
    EXPECT_FALSE(IsAreaCode(106));
    EXPECT_TRUE(IsAreaCode(107));
    EXPECT_TRUE(IsAreaCode(143));
    EXPECT_FALSE(IsAreaCode(144));

    // Even codes lie on a north-south line; each pair of codes is one lock.
    struct Door
    {
        int code;
        bool vertical;
        int lock;
    } doors[] = {{90, true, 0}, {91, false, 0}, {97, false, 3}, {100, true, 5}, {101, false, 5}};
    for (const Door& d : doors)
    {
        EXPECT_TRUE(IsDoorCode(d.code)) << d.code;
        EXPECT_EQ(DoorCodeVertical(d.code), d.vertical) << d.code;
        EXPECT_EQ(DoorCodeLock(d.code), d.lock) << d.code;
        EXPECT_EQ(DoorCode(d.lock, d.vertical), d.code) << d.code;
    }
}

TEST(Codes, PagesSitWhereTheViewLooksForThem)
{
    EXPECT_EQ(HorizWallPage(0), 0);
    EXPECT_EQ(VertWallPage(0), 0);
    EXPECT_EQ(HorizWallPage(1), 0);
    EXPECT_EQ(VertWallPage(1), 1);
    EXPECT_EQ(HorizWallPage(89), 176);
    EXPECT_EQ(VertWallPage(89), 177);
    EXPECT_EQ(NUMWALLPAGES, 178);
    EXPECT_EQ(WALLPAGE_CODES, 90);

    // Counted back from the first sprite page.
    EXPECT_EQ(DoorPage(0, false), -8);
    EXPECT_EQ(DoorPage(0, true), -7);
    EXPECT_EQ(DOORFRAME_HORIZ, -6);
    EXPECT_EQ(DOORFRAME_VERT, -5);
    EXPECT_EQ(DoorPage(5, false), -4);
    EXPECT_EQ(DoorPage(5, true), -3);
    for (int lock = 1; lock <= 4; lock++)
    {
        EXPECT_EQ(DoorPage(lock, false), -2);
        EXPECT_EQ(DoorPage(lock, true), -1);
    }
    EXPECT_EQ(FLOOR_ANIMATED, 96);
    EXPECT_EQ(FLOOR_ANIMFRAMES, 4);
}

TEST(Codes, GraphicsChunksKeepTheirNumbers)
{
    const Pin pins[] = {
        {NUMCHUNKS, 173},         {STRUCTPIC, 0},           {SMALLFONT_CHUNK, 1},
        {MENUFONT_CHUNK, 2},      {STARTPICS, 3},           {NUMPICS, 156},
        {STARTTILE8, 159},        {NUMTILE8, 72},           {STARTTILE8M, 160},
        {ARTFRAME_TOP_PIC, 6},    {ARTFRAME_BOTTOM_PIC, 9}, {CONTROLPANEL_FIRST_CHUNK, 10},
        {POINTER1_PIC, 11},       {CHECKED_PIC, 14},        {KEYHINT_PIC, 18},
        {WORKDISC1_PIC, 24},      {CONTROLTITLE_PIC, 26},   {SAVETITLE_PIC, 29},
        {BACKDROP_PIC, 31},       {STARTUP_PIC, 35},        {CONTROLPANEL_LAST_CHUNK, 42},
        {INTER_BACKDROP_PIC, 43}, {INTER_DIGIT0_PIC, 45},   {INTER_PERCENT_PIC, 55},
        {INTER_LETTERA_PIC, 56},  {INTER_EXCLAIM_PIC, 82},  {INTER_VICTORY_PIC, 85},
        {STATUSBAR_PIC, 86},      {TITLE_PIC, 87},          {RATING_PIC, 88},
        {TITLE2_SCREEN, 89},      {HIGHSCORES_PIC, 90},     {WEAPON0_PIC, 91},
        {NOKEY_PIC, 99},          {BLANKDIGIT_PIC, 102},    {DIGIT0_PIC, 103},
        {FACE0_PIC, 113},         {DEADFACE_PIC, 134},      {PROTECTEDFACE_PIC, 136},
        {PAUSED_PIC, 137},        {GETREADY_PIC, 138},      {LATCHPICS_LUMP_END, 158},
    };
    ExpectPins(std::begin(pins), std::end(pins));
}

TEST(Codes, ViewSizesAndLevelsKeepTheirNumbers)
{
    EXPECT_EQ(STATUSBAR_VIEW, 20);
    EXPECT_EQ(FULLSCREEN_VIEW, 21);
    EXPECT_EQ(STATUSLINES, 40);
    EXPECT_EQ(NUMCAMPAIGNLEVELS, 25);
    EXPECT_EQ(LASTLEVEL, 22);

    // Secret exits of 6 and 19 lead to 23 and 24, and those back to 7 and 20.
    struct Step
    {
        int from;
        bool secret;
        int to;
    } steps[] = {{0, false, 1},   {6, true, 23}, {19, true, 24}, {23, false, 7},
                 {24, false, 20}, {5, true, 5},  {6, false, 7},  {22, false, 23}};
    for (const Step& s : steps)
        EXPECT_EQ(NextLevelAfter(s.from, s.secret), s.to) << s.from << (s.secret ? " secret" : "");
}

TEST(Codes, SpriteNumbersKeepTheirPlaces)
{
    const Pin pins[] = {
        {SPR_DEMO, 0},
        {SPR_STAT_GASMASK, 2},
        {SPR_STAT_LAMP, 6},
        {SPR_STAT_CELLS, 48},
        {SPR_BLANK, 49},
        {SPR_GRD_STAND, 50},
        {SPR_GRD_WALK4, 82},
        {SPR_GRD_RECOIL, 98},
        {SPR_DOG_WALK1, 99},
        {SPR_DOG_JUMP3, 137},
        {SPR_SS_STAND, 138},
        {SPR_MUT_STAND, 187},
        {SPR_OFC_STAND, 238},
        {SPR_OFC_FIRE, 287},
        {SPR_BOSS_WALK1, 296},
        {SPR_ROCKET, 370},
        {SPR_TOVI_JUMP4, 415},
        {SPR_HAND_KNIFE, 416},
        {SPR_HAND_PW87, 431},
        {SPR_HAND_CRYOBOW, 440},
        {SPR_HAND_NUKEGUN, 458},
        {SPR_HAND_END, 463},
        {SPR_STAT_RAILING, 478},
        {SPR_STAT_DESK, 512},
        {SPR_CHESHYRE_DEAD, 533},
        {SPR_STAT_SHELLS, 551},
        {SPR_LAMP_OFF, 563},
        {SPR_CAR, 594},
        {SPR_BB_STAND, 611},
        {SPR_BB_WALK4, 643},
        {SPR_BB_PAIN, 651},
        {SPR_BB_RECOIL, 659},
        {SPR_STAT_RUBBLE, 661},
        {SPR_DUDE_STAND, 686},
        {SPR_DUDE_ATTACK4, 735},
        {SPR_FLOORRING, 739},
        {SPR_QUEEN_DIE5, 760},
        {SPR_COMPASS_N, 761},
        {SPR_COMPASS_NW, 768},
        {NUMSPRITES, 769},
    };
    ExpectPins(std::begin(pins), std::end(pins));

    // The shapes drawn without shading.
    int bright = 0;
    for (int s = 0; s < NUMSPRITES; s++)
        bright += IsFullBrightShape(s) ? 1 : 0;
    EXPECT_EQ(bright, 25);
    for (int s :
         {6, 97, 185, 301, 302, 338, 343, 397, 398, 401, 405, 470, 553, 554, 633, 634, 644, 645})
        EXPECT_TRUE(IsFullBrightShape(s)) << s;
    for (int s : {5, 96, 337, 344, 400, 406, 555, 632, 646})
        EXPECT_FALSE(IsFullBrightShape(s)) << s;
}
