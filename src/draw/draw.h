// The 3D view: the projection for the view size, wall casting, sprites, the
// player's weapon and the frame refresh. The tables it sets up, the view
// point and the frame's tics, which the rest of the game reads too, have
// headers of their own below this one.
#pragma once

#include <cstdint>

#include "draw/tables.h"
#include "draw/tics.h"
#include "draw/view.h"
#include "main/records.h"
#include "vl/vl_threads.h"

// ---------------------------------------------------------------------------
// Projection and view size

extern int32_t min_wallheight; // lowest wall post of the last frame

void CalcProjection(int32_t focal);
// Sets the view rectangle (real pixels) and the projection for it.
bool SetViewSize(unsigned width, unsigned height);
void NewViewSize(int32_t size);
// Draws what the screen looks like at that size, leaving the view as it is.
void ShowViewSize(int32_t size);

// ---------------------------------------------------------------------------
// Wall casting

// Where the frame is drawn: the view's top-left byte in the screen buffer and
// the bytes per buffer row. Null outside a frame.
extern uint8_t* vbuf;
extern unsigned vbufPitch;

// The flat ceiling colour of each map (map number + 10 * episode).
constexpr int NUMCEILINGS = 60;
extern const uint8_t vgaCeiling[NUMCEILINGS];

// Fills the view with the flat ceiling and floor, shaded with distance.
void VGAClearScreen();
// Casts every column of the view and draws its wall, door or push-wall post;
// sets wallheight, min_wallheight and spotvis.
void WallRefresh();

// ---------------------------------------------------------------------------
// Sprites and the player's weapon

constexpr int MAXVISABLE = 250; // records of the visible list; the last is never drawn

struct visobj_t
{
    int16_t viewx;      // screen column of the centre
    int16_t viewheight; // projected height, in the units of wallheight
    int16_t shapenum;
    uint16_t flags;          // low 16 bits of the object's flags
    statstruct* transsprite; // a directional static, or null
};

extern visobj_t vislist[MAXVISABLE];
extern visobj_t* visptr;
extern visobj_t* visstep;
extern visobj_t* farthest;

extern const int16_t weaponscale[NUMWEAPONS];
extern bool compass;    // the compass is shown over the view
extern int32_t frameon; // animation clock in tics, 0..2519

// Collects, sorts and draws every static, actor and directional sprite that
// may be seen this frame. Visible actors become active; a bonus the player
// stands on is handed to GetBonus.
void DrawScaleds();
void TransformActor(objstruct* ob);
// Projects the centre of tile (tx, ty). True when the player is close to it.
bool TransformTile(int tx, int ty, int16_t* dispx, int16_t* dispheight);
// Which of the eight views (0..7) of the actor faces the viewer.
int CalcRotate(const objstruct* ob);
// A sprite in the world: shaded by distance, hidden behind nearer walls.
void ScaleShape(int xcenter, int shapenum, int32_t height, uint32_t flags);
// A sprite over the view: no shading, no wall test.
void SimpleScaleShape(int xcenter, int shapenum, int32_t height);
// The weapon in hand, the demo marker and the compass.
void DrawPlayerWeapon();

// ---------------------------------------------------------------------------
// Frame refresh and timing

extern bool fpscounter; // show the frames-per-second box
extern int32_t fps_frames, fps_time, fps;

// The view point and angle of this frame, from the player.
void CalcViewVariables();
// Draws one frame of the 3D view into the screen buffer (everything up to
// presenting it).
void RenderThreeDView();
// Renders and presents one frame of the 3D view.
void ThreeDRefresh();

// The threads that share the drawing of a frame are those of the pixel
// work (drawthreads, vl/vl_threads.h); the frame comes out the same for any
// number. DrawInParts shares a drawing pass among them: fn(part, parts)
// runs once for every part, on any of them, the calling thread too, and
// returns when all have finished. Each part must write only pixels no other part writes
// (rows or columns dealt out by part), and must neither allocate nor stop
// the program. Small views run as a single part.
void DrawInParts(void (*fn)(int part, int parts));

// Puts the 3D view back as the program was loaded: the drawing threads
// stopped, the column records and scratch freed, every table, view and
// message variable at its first value.
void Draw_ResetState();
