// Projection and view-size tables: the fixed trigonometry of the ray caster,
// the wall page of every wall code, the projection constants and the view
// rectangle of the current view size. The renderer sets them up
// (BuildTables, SetupWalls, NewViewSize in draw/draw.h); the player, the
// play screen and the status bar read them.
#pragma once

#include <cstdint>

#include "main/codes_pages.h"
#include "main/codes_view.h" // the view sizes and STATUSLINES

constexpr int32_t MINDIST = 0x5800;     // nearest depth that is projected
constexpr int32_t FOCALLENGTH = 0x5700; // the view point lies this far behind the player
constexpr int FINEANGLES = 3600;        // fine angles of a tenth of a degree to the turn
constexpr int ANGLES = 360;
extern const float radtoint; // 3600 / 2pi in single precision

extern int32_t finetangent[900];
extern int32_t sintable[450];
extern int32_t* costable; // sintable + 90
extern int32_t focallength;
extern int32_t scale;
extern int32_t heightnumerator;
extern int32_t viewsize; // STATUSBAR_VIEW or FULLSCREEN_VIEW
extern int32_t viewwidth, viewheight;
extern int16_t centerx;
extern int32_t viewscreenx, viewscreeny;
extern int32_t screenofs;
extern int32_t shootdelta;
extern int16_t horizwall[WALLPAGE_CODES], vertwall[WALLPAGE_CODES];

void BuildTables();
void SetupWalls();
// The tables' part of Draw_ResetState: every table and view variable back
// as the program was loaded.
void DrawL_ResetTables();
