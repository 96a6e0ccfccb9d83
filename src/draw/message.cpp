// On-screen messages and banners: the one-line message, the two banner lines
// of a level start and the full-screen status line, each printed twice (a
// dark layer and a bright one a pixel away) over the finished 3D view. The
// texts live in gamestate so they survive a saved game; this module owns
// only the countdowns of the layers and prints through the text layer.
#include "draw/message.h"

#include <cstring>

#include "draw/tables.h"
#include "game/playscreen.h"
#include "main/records.h"
#include "us_1/us.h"
#include "vh/vh.h"

int32_t messagetime, message2time;
int32_t message3time, message4time;
int32_t message5time, message6time;

namespace
{

constexpr uint8_t DARK_COLOR = 105;
constexpr uint8_t BRIGHT_COLOR = 84;

// Countdowns a new text starts with: the bright layer goes 5 tics before
// the dark one.
constexpr int32_t MESSAGE_TICS = 155, MESSAGE2_TICS = 150;
constexpr int32_t BANNER1_TICS = 175, BANNER1B_TICS = 170;
constexpr int32_t BANNER2_TICS = 190, BANNER2B_TICS = 185;

// Copies at most what the record holds; the text may be the record itself.
void SetText(char (&dest)[GAMESTATE_TEXT], const char* text)
{
    const size_t n = strnlen(text, GAMESTATE_TEXT - 1);
    std::memmove(dest, text, n);
    dest[n] = '\0';
}

// Readies the pen for one layer: font 0 on no background, at virtual (x, y).
void SetLayer(uint8_t color, int x, int y)
{
    fontnumber = 0;
    fontcolor = color;
    backcolor = 0;
    PrintX = static_cast<uint16_t>(x);
    PrintY = static_cast<uint16_t>(y);
}

// One layer of a text; the frame at the view's sides is restored after it.
void PrintLayer(const char* text, uint8_t color, int x, int y)
{
    SetLayer(color, x, y);
    US_Print(text);
    DrawPlayBorderSides();
}

// A number between two texts (either may be null), as one layer.
void PrintNumberLayer(const char* before, uint32_t number, const char* after, uint8_t color, int x,
                      int y)
{
    SetLayer(color, x, y);
    if (before)
        US_Print(before);
    US_PrintUnsigned(number);
    if (after)
        US_Print(after);
    DrawPlayBorderSides();
}

// The two layers of a status-line element: dark at (x, y), bright one pixel
// up at brightx.
void PrintBoth(const char* text, int x, int y, int brightx)
{
    PrintLayer(text, DARK_COLOR, x, y);
    PrintLayer(text, BRIGHT_COLOR, brightx, y - 1);
}
void PrintNumberBoth(const char* before, uint32_t number, const char* after, int x, int y)
{
    PrintNumberLayer(before, number, after, DARK_COLOR, x, y);
    PrintNumberLayer(before, number, after, BRIGHT_COLOR, x + 1, y - 1);
}

} // namespace

void GetMessage(const char* text)
{
    SetText(gamestate.message, text);
    messagetime = MESSAGE_TICS;
    message2time = MESSAGE2_TICS;
}

void GetMessage2(const char* text)
{
    SetText(gamestate.banner, text);
    message3time = BANNER1_TICS;
    message4time = BANNER1B_TICS;
}

void GetMessage3(const char* text)
{
    SetText(gamestate.bannertitle, text);
    message5time = BANNER2_TICS;
    message6time = BANNER2B_TICS;
}

void DrawMessage()
{
    messagetime -= tics;
    PrintLayer(gamestate.message, DARK_COLOR, 8, 15);
}

void DrawMessage2()
{
    message2time -= tics;
    PrintLayer(gamestate.message, BRIGHT_COLOR, 9, 14);
}

void DrawLvlMessage()
{
    message3time -= tics;
    PrintLayer(gamestate.banner, DARK_COLOR, 8, 60);
    message4time -= tics;
    PrintLayer(gamestate.banner, BRIGHT_COLOR, 9, 59);
}

void DrawLvlMessage2()
{
    message5time -= tics;
    PrintLayer(gamestate.bannertitle, DARK_COLOR, 8, 68);
    message6time -= tics;
    PrintLayer(gamestate.bannertitle, BRIGHT_COLOR, 9, 69);
}

void DrawMessageLayers()
{
    if (messagetime > 0)
        DrawMessage();
    if (message2time > 0)
        DrawMessage2();
    // Kept: each banner call lowers both countdowns, so while both run the
    // banner counts down twice a frame (at one tic a frame line 1 shows 90
    // tics, not 175).
    if (message3time > 0)
    {
        DrawLvlMessage();
        if (message4time > 0)
            DrawLvlMessage();
    }
    if (message5time > 0)
    {
        DrawLvlMessage2();
        if (message6time > 0)
            DrawLvlMessage2();
    }
}

void DrawHltMessage()
{
    if (viewsize != FULLSCREEN_VIEW || gamestate.weapon == wpn_none)
        return;

    PrintBoth("HEALTH", 8, 181, 9);
    PrintNumberBoth(nullptr, static_cast<uint32_t>(gamestate.health), "%", 15, 190);

    // The ammunition of the chosen weapon (the knife shows the shells).
    const char* label = nullptr;
    int16_t count = 0;
    switch (gamestate.pickedweapon)
    {
        case wpn_knife:
        case wpn_pw87:
            label = "SHELLS";
            count = gamestate.shells;
            break;
        case wpn_omega:
        case wpn_dualomega:
            label = "AMMO";
            count = gamestate.ammo;
            break;
        case wpn_cryobow:
            label = "BOLTS";
            count = gamestate.bolts;
            break;
        case wpn_ak47:
            label = "AMMO";
            count = gamestate.missile;
            break;
        case wpn_nailgun:
            label = "NAILS";
            count = gamestate.nails;
            break;
        case wpn_nukegun:
            label = "POWER";
            count = gamestate.nuclear;
            break;
        default:
            break; // no weapon chosen: no ammunition to show
    }
    if (label)
    {
        // The bright "POWER" sits a pixel left of its dark layer, the other
        // labels a pixel right.
        PrintBoth(label, 273, 181, gamestate.pickedweapon == wpn_nukegun ? 272 : 274);
        PrintNumberBoth(nullptr, static_cast<uint32_t>(count), nullptr, 282, 190);
    }

    PrintNumberBoth("SCORE: ", static_cast<uint32_t>(gamestate.score), nullptr, 8, 2);
    PrintNumberBoth("LIVES: ", static_cast<uint32_t>(gamestate.lives), nullptr, 265, 2);
}
