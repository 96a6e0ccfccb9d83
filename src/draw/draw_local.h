// Inside the 3D view: the ray and post state of the wall caster, the column
// records a frame keeps between casting and drawing, sprite pages checked
// before they are drawn, and the threads that share the drawing. Only the
// files of draw/ and dir3dspr/ (and their tests) include this.
#pragma once

#include <cstdint>

#include "main/records.h"

// ---------------------------------------------------------------------------
// Ray state of the column being cast

extern int32_t pixx;
extern int16_t xtilestep, ytilestep;
extern int32_t xstep, ystep;
extern int16_t xtile, ytile;
extern int32_t xintercept, yintercept;
extern uint16_t xspot, yspot;
extern int32_t tilehit;
extern int32_t texdelta;
extern int32_t xpartialup, xpartialdown, ypartialup, ypartialdown;

// Post state and the run memory of the last wall face.
extern const uint8_t* postsource;
extern int32_t postx, postwidth;
extern int32_t lastside, lastintercept, lasttilehit, lasttexture;

void AsmRefresh();
void HitVertWall();
void HitHorizWall();
void HitVertDoor();
void HitHorizDoor();
int32_t CalcHeight();
// Takes the pending post (column postx, texels from postsource) for
// drawing; the posts of a frame are drawn together once every column is
// cast.
void ScalePost();
bool CheckVertTile(int x, int y);
bool CheckHorizTile(int x, int y);

// The texels and shade row of each column's post, kept from casting until
// the posts are drawn.
extern const uint8_t** postcolumn;
extern const uint8_t** postshade;

// Makes room in the column records and the drawing scratch for a view of up
// to `columns` columns (done when the view size changes, never per frame).
void DrawL_ReserveColumns(unsigned columns);

// Casts every column (as WallRefresh does) and draws the flat ceiling and
// floor together with the posts, in one pass over the buffer. The flats of
// the rows the floor pass walks are left to that pass (floorflats), so
// DrawFloorAndCeiling must follow: the two give the same pixels as
// VGAClearScreen, WallRefresh and DrawFloorAndCeiling in turn.
void DrawL_ClearAndWallRefresh();

// ---------------------------------------------------------------------------
// Sprite pages

// The page of sprite `shapenum`, its column-run layout checked once so that
// drawing never reads outside it; a malformed page ends the game.
const uint8_t* DrawL_SpritePage(int shapenum);

// One screen column of a sprite drawn at its own scale (the directional
// sprites): the sprite column (an index from the sprite's left column),
// screen column x, s screen pixels per 64 texels, each sprite row covering
// s/64 screen rows from viewheight/2 - s, and the shade row.
struct spritecolumn_t
{
    int32_t x;
    int32_t column;
    int32_t s;
    const uint8_t* shade;
};

// Room for one such column per view column.
extern spritecolumn_t* spritecolumns;

// Draws the columns, in order, of a checked sprite page into buf (pitch
// bytes a row), clipped to the view; the drawing threads share the bands
// of rows.
void DrawL_SpriteColumns(const uint8_t* page, const spritecolumn_t* columns, int count,
                         uint8_t* buf, unsigned pitch);

// A sprite waiting to be drawn by the sprite pass.
struct spritedraw_t
{
    const uint8_t* page;
    const uint8_t* shade; // null: raw texels
    int32_t xcenter;
    int32_t height; // compared against wallheight when walltest is set
    int32_t s;      // screen pixels per 64 texels
    bool walltest;
};

// Queues a sprite; the queue is drawn, in order, by DrawL_FlushSprites.
void DrawL_QueueSprite(const spritedraw_t& sprite);
void DrawL_FlushSprites();

// ---------------------------------------------------------------------------
// Drawing threads

// The most parts a frame is split into: the drawing threads, the calling
// thread among them.
constexpr int DRAW_MAXPARTS = 8;

// Runs fn(part, parts) for every part of the frame, on any of the drawing
// threads (the calling one too), and returns when all are done. Each part draws only pixels of its
// own (strips of columns, or bands of rows, dealt out in turn), so the
// result is the same for any number of parts.
void DrawL_RunParallel(void (*fn)(int part, int parts));
// Wakes the drawing threads ahead of the frame's first pass, so that they
// are ready when it comes; they watch for the frame's passes until it is
// presented (VL_RestThreads). The call returns at once.
void DrawL_WakeThreads();
// Stops the drawing threads (at exit).
void DrawL_StopThreads();

// The parts of Draw_ResetState, file by file: the threads stopped and their
// settings, the caster's state and column records freed, the sprite lists
// (the projection tables' part is in draw/tables.h).
void DrawL_ResetThreads();
void DrawL_ResetWalls();
void DrawL_ResetSprites();
