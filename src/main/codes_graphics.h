// Graphics chunks: the layout of the graphics file and every picture the
// game draws, by name. The screens draw them by these names and the data
// kit makes each chunk for what its name says.
//
// Header only, like every codes header: nothing but standard headers and
// the other codes headers, so the engine, the data kit and the tests all
// include it.
#pragma once

constexpr int NUMCHUNKS = 173; // the graphics set this program is built for

// Chunk 0 is the picture table, 1 and 2 the fonts, 3..158 pictures, 159 the
// 8 x 8 tiles; 160..172 are further blocks the game does not read as
// pictures.
constexpr int STRUCTPIC = 0;
constexpr int STARTFONT = 1; // font n is chunk STARTFONT + n
constexpr int NUMFONTS = 2;
constexpr int SMALLFONT_CHUNK = STARTFONT;    // font 0: status messages, articles, scores
constexpr int MENUFONT_CHUNK = STARTFONT + 1; // font 1: menus and titles
constexpr int STARTPICS = 3;
constexpr int NUMPICS = 156; // pictures 3..158; picture n uses pictable[n - STARTPICS]
constexpr int STARTTILE8 = 159;
constexpr int NUMTILE8 = 72;
constexpr int STARTTILE8M = 160; // 8 x 8 blocks drawn straight from memory

// Pictures. "Spare" pictures are drawn by no screen of the game; the
// default data set fills them all the same.
constexpr int EMBLEM_PIC = 3;    // spare
constexpr int SKULL_PIC = 4;     // spare
constexpr int RADIATION_PIC = 5; // spare

// The frame around every article page.
constexpr int ARTFRAME_TOP_PIC = 6;    // at (0, 0)
constexpr int ARTFRAME_LEFT_PIC = 7;   // at (0, 8)
constexpr int ARTFRAME_RIGHT_PIC = 8;  // at (312, 8)
constexpr int ARTFRAME_BOTTOM_PIC = 9; // at (8, 176)

// The control panel's set, loaded and freed together.
constexpr int CONTROLPANEL_FIRST_CHUNK = 10;
constexpr int MAINTITLE_PIC = 10; // title strip at the top of the main menu
constexpr int POINTER1_PIC = 11;  // the two frames of the menu pointer
constexpr int POINTER2_PIC = 12;
constexpr int UNCHECKED_PIC = 13;
constexpr int CHECKED_PIC = 14;
constexpr int SKULLEMBLEM_PIC = 15; // spare
constexpr int CROSSEDGUNS_PIC = 16; // spare
constexpr int DIVIDER_PIC = 17;     // spare
constexpr int KEYHINT_PIC = 18;     // the key-hint strip at (112, 184), the foot of most screens
constexpr int DIFFICULTY0_PIC = 19; // spares: four difficulty icons, 19..22
constexpr int RADEMBLEM_PIC = 23;   // spare
constexpr int WORKDISC1_PIC = 24;   // the icon in the working box, and its second frame
constexpr int WORKDISC2_PIC = 25;
constexpr int CONTROLTITLE_PIC = 26;
constexpr int CUSTOMTITLE_PIC = 27;
constexpr int LOADTITLE_PIC = 28;
constexpr int SAVETITLE_PIC = 29;
constexpr int AUDIOTITLE_PIC = 30; // spare
constexpr int BACKDROP_PIC = 31;   // the full-screen menu backdrop
constexpr int VIEWTITLE_PIC = 32;  // spare
constexpr int MENUICON0_PIC = 33;  // spares: ten menu icons, 33..42, all but the start-up screen
constexpr int STARTUP_PIC = 35;    // the start-up screen, a full screen
constexpr int CONTROLPANEL_LAST_CHUNK = 42;

// The intermission set, loaded and freed together.
constexpr int INTER_FIRST_PIC = 43;
constexpr int INTER_BACKDROP_PIC = 43; // the level-completed backdrop
constexpr int INTER_COLON_PIC = 44;    // 8 pixels wide
constexpr int INTER_DIGIT0_PIC = 45;   // 45..54: the digits 0..9, 16 wide
constexpr int INTER_PERCENT_PIC = 55;
constexpr int INTER_LETTERA_PIC = 56;     // 56..81: the letters A..Z, 16 wide
constexpr int INTER_EXCLAIM_PIC = 82;     // 8 wide
constexpr int INTER_APOSTROPHE_PIC = 83;  // 8 wide
constexpr int INTER_ALTBACKDROP_PIC = 84; // the backdrop beyond the last level
constexpr int INTER_VICTORY_PIC = 85;
constexpr int INTER_LAST_PIC = 85;

constexpr int STATUSBAR_PIC = 86;
constexpr int TITLE_PIC = 87;
constexpr int RATING_PIC = 88;     // the rating page of the title sequence
constexpr int TITLE2_SCREEN = 89;  // the second title screen, a full screen
constexpr int HIGHSCORES_PIC = 90; // the high-score heading

// Status pictures; with the pictures after them they are the latched
// pictures, copied into surfaces at start-up.
constexpr int LATCHPICS_LUMP_START = 91;
constexpr int WEAPON0_PIC = 91; // 91 knife .. 98 Nukegun
constexpr int NOKEY_PIC = 99;
constexpr int KEY1_PIC = 100;
constexpr int KEY2_PIC = 101;
constexpr int BLANKDIGIT_PIC = 102;
constexpr int DIGIT0_PIC = 103; // 103..112: the digits 0..9 (character code + 55)
constexpr int FACE0_PIC = 113;  // seven health bands of three frames
constexpr int DEADFACE_PIC = 134;
constexpr int GRINFACE_PIC = 135;      // the weapon grin
constexpr int PROTECTEDFACE_PIC = 136; // above 110 health
constexpr int PAUSED_PIC = 137;
constexpr int GETREADY_PIC = 138;  // a latch: the get-ready page
constexpr int PORTRAIT0_PIC = 139; // spares: twenty portraits, 139..158
constexpr int LATCHPICS_LUMP_END = 158;

constexpr int NUMFACEBANDS = 7;
constexpr int FACEGLANCES = 3;
constexpr int NUMDIFFICULTYPICS = 4;
constexpr int NUMMENUICONS = 10;

static_assert(STARTPICS + NUMPICS == STARTTILE8);
static_assert(FACE0_PIC + NUMFACEBANDS * FACEGLANCES == DEADFACE_PIC);
static_assert(WEAPON0_PIC + 8 == NOKEY_PIC);
static_assert(DIGIT0_PIC + 10 == FACE0_PIC);
static_assert(INTER_LETTERA_PIC + 26 == INTER_EXCLAIM_PIC);
static_assert(INTER_DIGIT0_PIC + 10 == INTER_PERCENT_PIC);
