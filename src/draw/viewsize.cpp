// The view size: the view rectangle inside the screen for a view-size
// setting, the per-column ray angles and projection constants of its width,
// and the renderer's column records made ready for it. Runs at start-up
// and whenever the view size changes, never during a frame.
#include "draw/draw.h"

#include <cmath>
#include <cstdlib>

#include "draw/draw_local.h"
#include "game/playscreen.h"
#include "main/params.h"
#include "vl/vl.h"

void CalcProjection(int32_t focal)
{
    focallength = focal;
    const double facedist = focal + MINDIST;
    const int halfview = viewwidth / 2;

    scale = static_cast<int32_t>(halfview * facedist / 32768);
    heightnumerator = static_cast<int32_t>(static_cast<uint32_t>(scale) << 16) >> 6;

    for (int i = 0; i < halfview; i++)
    {
        double tang = static_cast<double>(i * 65536 / viewwidth) / facedist;
        float angle = static_cast<float>(std::atan(tang));
        int intang = static_cast<int>(angle * radtoint);
        pixelangle[halfview - 1 - i] = static_cast<int16_t>(intang);
        pixelangle[halfview + i] = static_cast<int16_t>(-intang);
    }
}

namespace
{

int32_t ShootDivisor(weaponkind weapon)
{
    switch (weapon)
    {
        case wpn_omega:
            return 12;
        case wpn_dualomega:
            return 10;
        case wpn_pw87:
            return 6;
        case wpn_cryobow:
            return 10;
        case wpn_ak47:
            return 8;
        case wpn_nailgun:
            return 14;
        default:
            return 10;
    }
}

// The view's size for a view size setting; anything but the full screen is
// the view above the status bar.
void ViewRect(int32_t size, unsigned* width, unsigned* height)
{
    *width = screenWidth;
    *height = screenHeight;
    if (size != FULLSCREEN_VIEW)
    {
        unsigned bar = static_cast<unsigned>(scaleFactor * STATUSLINES);
        *height = screenHeight > bar ? screenHeight - bar : 0;
    }
}

} // namespace

bool SetViewSize(unsigned width, unsigned height)
{
    // The column tables hold one entry per screen column, so the view never
    // grows past the screen.
    if (width > screenWidth)
        width = screenWidth;
    if (height > screenHeight)
        height = screenHeight;

    viewwidth = static_cast<int32_t>(width & ~15u);
    viewheight = static_cast<int32_t>(height & ~1u);
    centerx = static_cast<int16_t>(viewwidth / 2 - 1);
    shootdelta = viewwidth / ShootDivisor(gamestate.pickedweapon);

    if (viewheight == static_cast<int32_t>(screenHeight))
    {
        viewscreenx = viewscreeny = screenofs = 0;
    }
    else
    {
        viewscreenx = (static_cast<int32_t>(screenWidth) - viewwidth) / 2;
        viewscreeny =
            (static_cast<int32_t>(screenHeight) - scaleFactor * STATUSLINES - viewheight) / 2;
        // A whole-screen view on a screen of odd height is one line short of
        // the screen and has no status bar below it; the sum above would put
        // it above the buffer. It is centred in the screen instead.
        if (viewscreeny < 0)
            viewscreeny = (static_cast<int32_t>(screenHeight) - viewheight) / 2;
        screenofs = viewscreeny * static_cast<int32_t>(screenWidth) + viewscreenx;
    }

    DrawL_ReserveColumns(screenWidth);
    CalcProjection(FOCALLENGTH);
    return true;
}

void NewViewSize(int32_t size)
{
    viewsize = size;
    unsigned width, height;
    ViewRect(size, &width, &height);
    SetViewSize(width, height);
}

void ShowViewSize(int32_t size)
{
    int32_t oldwidth = viewwidth;
    int32_t oldheight = viewheight;

    unsigned width, height;
    ViewRect(size, &width, &height);
    viewwidth = static_cast<int32_t>(width & ~15u);
    viewheight = static_cast<int32_t>(height & ~1u);

    if (size == FULLSCREEN_VIEW)
        VL_BarScaledCoord(0, 0, static_cast<int>(screenWidth), static_cast<int>(screenHeight), 0);
    else
        DrawPlayBorder();

    viewwidth = oldwidth;
    viewheight = oldheight;
}
