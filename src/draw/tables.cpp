// Projection and view-size tables: the fixed trigonometry of the ray caster,
// the wall page of every wall code, and the projection constants and view
// rectangle of the current view size (draw/viewsize.cpp sets those). Built
// at start-up; the per-frame view point belongs to the frame refresh.
#include "draw/tables.h"

#include <algorithm>
#include <cmath>
#include <iterator>

const float radtoint = 572.9578247070312f;

int32_t finetangent[900];
int32_t sintable[450];
int32_t* costable = sintable + 90;
int32_t focallength;
int32_t scale;
int32_t heightnumerator;
constexpr int32_t VIEWSIZE_AT_LOAD = STATUSBAR_VIEW;
int32_t viewsize = VIEWSIZE_AT_LOAD;
int32_t viewwidth, viewheight;
int16_t centerx;
int32_t viewscreenx, viewscreeny;
int32_t screenofs;
int32_t shootdelta;
int16_t horizwall[WALLPAGE_CODES], vertwall[WALLPAGE_CODES];

void BuildTables()
{
    // Tangents of fine angles at the middle of each tenth of a degree, so no
    // entry is ever the tangent of exactly 0 or 90 degrees.
    for (int i = 0; i < 450; i++)
    {
        double t = std::tan((i + 0.5) / static_cast<double>(radtoint));
        finetangent[i] = static_cast<int32_t>(t * 65536);
        finetangent[899 - i] = static_cast<int32_t>((1 / t) * 65536);
    }

    // Sines of whole degrees; the angle steps in single precision.
    float angle = 0;
    const float anglestep = 0.017453292f;
    for (int i = 0; i < 90; i++)
    {
        int32_t value = static_cast<int32_t>(std::sin(static_cast<double>(angle)) * 65536);
        sintable[i] = sintable[180 - i] = sintable[360 + i] = value;
        sintable[180 + i] = sintable[360 - i] = -value;
        angle += anglestep;
    }
    sintable[90] = 65536;
    sintable[270] = -65536;
}

void SetupWalls()
{
    // Each wall code owns two pages: the even one for faces on horizontal
    // grid lines, the odd one for faces on vertical ones.
    for (int i = 0; i < WALLPAGE_CODES; i++)
    {
        horizwall[i] = static_cast<int16_t>(HorizWallPage(i));
        vertwall[i] = static_cast<int16_t>(VertWallPage(i));
    }
}

void DrawL_ResetTables()
{
    std::fill(std::begin(finetangent), std::end(finetangent), 0);
    std::fill(std::begin(sintable), std::end(sintable), 0);
    std::fill(std::begin(horizwall), std::end(horizwall), int16_t{0});
    std::fill(std::begin(vertwall), std::end(vertwall), int16_t{0});
    focallength = scale = heightnumerator = 0;
    viewsize = VIEWSIZE_AT_LOAD;
    viewwidth = viewheight = 0;
    centerx = 0;
    viewscreenx = viewscreeny = 0;
    screenofs = 0;
    shootdelta = 0;
}
