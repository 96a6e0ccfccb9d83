// The play screen around the 3D view: the status-bar picture at the bottom,
// the border around a view smaller than the screen, the bevelled frame of
// the view, the decorated border of a chosen border colour, and the status
// bar redrawn over the full-screen view. All in real pixels of the output
// surface; the view itself and the status fields belong to others.
#include "game/playscreen.h"

#include "agent/status.h"
#include "ca/ca.h"
#include "draw/tables.h"
#include "main/quit.h"
#include "main/params.h"
#include "main/records.h"
#include "vh/vh.h"
#include "vl/vl.h"

uint8_t bordercol;

namespace
{

constexpr int FRAME_LIGHT = 106; // top and left edges
constexpr int FRAME_DARK = 104;  // bottom and right edges
constexpr int FRAME_CORNER = 103;

struct Layout
{
    int sf, sw, sh;
    int xo;     // left margin of the centred 320-wide status bar
    int h;      // height above the status bar
    int xl, yl; // the view's offset in that area
    int vw, vh;
};

Layout GetLayout()
{
    Layout l;
    l.sf = scaleFactor;
    l.sw = static_cast<int>(screenWidth);
    l.sh = static_cast<int>(screenHeight);
    l.xo = static_cast<int>((screenWidth - 320u * static_cast<unsigned>(l.sf)) / 2);
    l.h = l.sh - STATUSLINES * l.sf;
    l.vw = viewwidth;
    l.vh = viewheight;
    l.xl = l.sw / 2 - l.vw / 2;
    l.yl = (l.h - l.vh) / 2;
    return l;
}

// A bar clipped to the screen. The frame of a view that fills the height
// but not the width (a screen width that is no multiple of 16) reaches one
// line above the screen; only what lies on the screen is drawn.
void Bar(int x, int y, int w, int h, int color)
{
    int sw = static_cast<int>(screenWidth), sh = static_cast<int>(screenHeight);
    if (x < 0)
    {
        w += x;
        x = 0;
    }
    if (y < 0)
    {
        h += y;
        y = 0;
    }
    if (x + w > sw)
        w = sw - x;
    if (y + h > sh)
        h = sh - y;
    if (w <= 0 || h <= 0)
        return;
    VL_BarScaledCoord(x, y, w, h, color);
}

void DrawViewFrame(const Layout& l)
{
    int sf = l.sf;
    if (l.xl != 0)
    {
        Bar(l.xl - sf, l.yl - sf, l.vw + sf, sf, FRAME_LIGHT);      // top
        Bar(l.xl, l.yl + l.vh, l.vw + sf, sf, FRAME_DARK);          // bottom
        Bar(l.xl - sf, l.yl - sf, sf, l.vh + sf, FRAME_LIGHT);      // left
        Bar(l.xl + l.vw, l.yl - sf, sf, l.vh + 2 * sf, FRAME_DARK); // right
        Bar(l.xl - sf, l.yl + l.vh, sf, sf, FRAME_CORNER);          // corner
    }
    else
        Bar(0, l.yl + l.vh, l.vw, sf, FRAME_DARK); // the line under the view
}

} // namespace

void DrawStatusBorder(uint8_t fill)
{
    Layout l = GetLayout();
    int sf = l.sf, sw = l.sw, sh = l.sh, xo = l.xo;
    int c = fill;
    int c1 = (c - 1) & 255, c2 = (c - 2) & 255, c3 = (c - 3) & 255;

    Bar(0, 0, sw, sh - 37 * sf, c);
    Bar(0, sh - 37 * sf, xo + 8 * sf, 36 * sf, c);
    Bar(sw - xo - 8 * sf, sh - 37 * sf, xo + 8 * sf, 36 * sf, c);
    Bar(0, sh - 2 * sf, sw, 2 * sf, c);

    Bar(xo + 9 * sf, sh - 3 * sf, 97 * sf, sf, c1);
    Bar(xo + 106 * sf, sh - 3 * sf, 161 * sf, sf, c2);
    Bar(xo + 267 * sf, sh - 3 * sf, 44 * sf, sf, c3);

    Bar(sw - xo - 9 * sf, sh - 36 * sf, sf, 20 * sf, c2);
    Bar(sw - xo - 9 * sf, sh - 16 * sf, sf, 14 * sf, c3);
}

void DrawPlayBorder()
{
    Layout l = GetLayout();
    int sf = l.sf;

    if (bordercol != 0)
        DrawStatusBorder(FRAME_LIGHT);
    else
    {
        Bar(0, l.sh - STATUSLINES * sf, l.xo + 8 * sf, STATUSLINES * sf, 0);
        Bar(l.sw - l.xo - 8 * sf, l.sh - STATUSLINES * sf, l.xo + 8 * sf, STATUSLINES * sf, 0);
    }

    if (l.vh == l.sh)
        return; // the full-screen view has no border

    Bar(0, 0, l.sw, l.h, bordercol);
    Bar(l.xl, l.yl, l.vw, l.vh, 0);
    DrawViewFrame(l);
}

void DrawPlayBorderSides()
{
    if (viewsize == FULLSCREEN_VIEW)
        return;
    Layout l = GetLayout();
    int sf = l.sf;

    // Kept: the right margin stops sf columns short of the screen's edge.
    if (l.xl != 0)
    {
        Bar(0, 0, l.xl - sf, l.h, FRAME_LIGHT);
        Bar(l.xl + l.vw + sf, 0, l.xl - 2 * sf, l.h, FRAME_LIGHT);
    }
    if (l.yl != 0)
    {
        Bar(0, 0, l.sw, l.yl - sf, FRAME_LIGHT);
        Bar(0, l.yl + l.vh + sf, l.sw, l.yl - sf, FRAME_LIGHT);
    }
    DrawViewFrame(l);
}

void DrawPlayScreen()
{
    Layout l = GetLayout();
    VWB_DrawPicScaledCoord(l.xo, l.sh - STATUSLINES * l.sf, STATUSBAR_PIC);
    DrawPlayBorder();

    DrawFace();
    DrawHealth();
    DrawLives();
    DrawLevel();
    DrawAmmo();
    DrawKeys();
    DrawWeapon();
    DrawShells();
    DrawBolts();
    DrawMissile();
    DrawNails();
    DrawNuclear();
    DrawScore();
}

void ShowActStatus()
{
    Layout l = GetLayout();
    int sf = l.sf;
    const uint8_t* pic = grsegs[STATUSBAR_PIC];
    if (!pictable || !pic)
        Quit("ShowActStatus: picture %i is not loaded!", STATUSBAR_PIC);
    int w = pictable[STATUSBAR_PIC - STARTPICS].width;
    int hp = pictable[STATUSBAR_PIC - STARTPICS].height;
    if (w < 18 || hp < 7 || static_cast<long>(w) * hp > grsegsize[STATUSBAR_PIC])
        Quit("ShowActStatus: picture %i does not fit its chunk!", STATUSBAR_PIC);
    VL_MemToScreenScaledCoord(pic, w, hp, 9, 4, l.xo + 9 * sf, l.sh - (hp - 4) * sf, w - 18,
                              hp - 7);

    // The fields draw even in the full-screen view while this runs.
    bool wasingame = ingame;
    ingame = false;
    DrawFace();
    DrawHealth();
    DrawLives();
    DrawLevel();
    DrawAmmo();
    DrawWeaponAmmo();
    DrawKeys();
    DrawWeapon();
    DrawScore();
    ingame = wasingame;
}
