// The status bar: the live fields over the bar's background picture, each
// redrawn by whoever changes its value, and the face that glances about.
// It draws only latched pictures at the bottom of the screen; the
// background itself and the border belong to the play screen.
#include "agent/status.h"

#include <cstdio>
#include <cstring>

#include "draw/tables.h"
#include "game/demo.h"
#include "main/params.h"
#include "main/records.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

int32_t facecount;
int32_t facetimes;

namespace
{

void DrawCounter(int32_t value)
{
    LatchNumber(26, 16, 3, value);
}

} // namespace

void StatusDrawPic(int x, int y, int picnum)
{
    // The full-screen view has no status bar; its text line shows the values.
    if (viewsize == FULLSCREEN_VIEW && ingame)
        return;
    // Before start-up has latched the pictures (and in tests without a
    // screen) there is nothing to draw with yet.
    if (!latchpics[0])
        return;
    int sf = scaleFactor;
    int column = ((static_cast<int>(screenWidth) - 320 * sf) >> 4) + sf * x;
    int row = static_cast<int>(screenHeight) - sf * (STATUSLINES - y);
    LatchDrawPicScaledCoord(column, row, picnum);
}

void StatusDrawFace(int picnum)
{
    StatusDrawPic(17, 4, picnum);
}

void LatchNumber(int x, int y, int width, int32_t number)
{
    char str[16];
    std::snprintf(str, sizeof(str), "%d", number);
    int length = static_cast<int>(std::strlen(str));
    while (length < width)
    {
        StatusDrawPic(x, y, BLANKDIGIT_PIC);
        x++;
        width--;
    }
    for (int c = length > width ? length - width : 0; c < length; c++, x++)
        StatusDrawPic(x, y, str[c] + DIGIT0_PIC - '0');
}

void DrawFace()
{
    int health = gamestate.health;
    if (health <= 0)
        StatusDrawFace(DEADFACE_PIC);
    else if (health > 110)
        StatusDrawFace(PROTECTEDFACE_PIC);
    else
        StatusDrawFace(FACE0_PIC + 3 * ((100 - health) / 16) + gamestate.facestep);
}

void UpdateFace()
{
    if (DemoRules())
    {
        if (facetimes > 0)
        {
            facetimes--;
            return;
        }
    }
    else
        facecount += tics;

    if (US_RndT() < facecount)
    {
        // Frame 1 half the time, 0 and 2 a quarter each.
        int step = US_RndT() >> 6;
        gamestate.facestep = static_cast<int16_t>(step == 3 ? 1 : step);
        facecount = 0;
        DrawFace();
    }
}

void DrawHealth()
{
    LatchNumber(21, 16, 3, gamestate.health);
}

void DrawLevel()
{
    LatchNumber(2, 16, 2, gamestate.levelnum > 24 ? 0 : gamestate.levelnum + 1);
}

void DrawLives()
{
    LatchNumber(15, 16, 1, gamestate.lives);
}

void DrawScore()
{
    LatchNumber(6, 16, 7, gamestate.score);
}

void DrawWeapon()
{
    // No weapon in hand (the death turn) has no picture.
    if (gamestate.weapon < wpn_knife || gamestate.weapon >= NUMWEAPONS)
        return;
    StatusDrawPic(31, 4, WEAPON0_PIC + gamestate.weapon);
}

void DrawKeys()
{
    // Only the first two keys have a slot.
    StatusDrawPic(30, 4, (gamestate.keys & 1) ? KEY1_PIC : NOKEY_PIC);
    StatusDrawPic(30, 20, (gamestate.keys & 2) ? KEY2_PIC : NOKEY_PIC);
}

void DrawAmmo()
{
    if (gamestate.weapon == wpn_omega || gamestate.weapon == wpn_dualomega)
        DrawCounter(gamestate.ammo);
}

void DrawShells()
{
    if (gamestate.weapon == wpn_pw87 || gamestate.weapon == wpn_knife)
        DrawCounter(gamestate.shells);
}

void DrawMissile()
{
    if (gamestate.weapon == wpn_ak47)
        DrawCounter(gamestate.missile);
}

void DrawBolts()
{
    if (gamestate.weapon == wpn_cryobow)
        DrawCounter(gamestate.bolts);
}

void DrawNails()
{
    if (gamestate.weapon == wpn_nailgun)
        DrawCounter(gamestate.nails);
}

void DrawNuclear()
{
    if (gamestate.weapon == wpn_nukegun)
        DrawCounter(gamestate.nuclear);
}

void DrawWeaponAmmo()
{
    switch (gamestate.weapon)
    {
        case wpn_omega:
        case wpn_dualomega:
            DrawAmmo();
            break;
        case wpn_knife:
        case wpn_pw87:
            DrawShells();
            break;
        case wpn_cryobow:
            DrawBolts();
            break;
        case wpn_ak47:
            DrawMissile();
            break;
        case wpn_nailgun:
            DrawNails();
            break;
        case wpn_nukegun:
            DrawNuclear();
            break;
        default:
            break;
    }
}
