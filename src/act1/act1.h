// The level world's fixed furniture: static objects, doors with the area
// links they make, and the secret push wall.
#pragma once

#include <cstdint>

#include "main/records.h"

// The statics, doors and push wall live in the shared records (put back by
// Records_ResetState); this module keeps nothing else. Here for the fixed
// order of resets, and for whatever it keeps one day.
void Act1_ResetState();

// ---------------------------------------------------------------------------
// Static objects

// One row of the catalogue of static objects: the sprite, what the object is
// and the drawing flags added to a placed record.
struct statinfo_t
{
    int16_t shape; // -1 ends the table
    kq_stat_t kind;
    uint32_t extraflags; // OBF_FULLBRIGHT and the directional-sprite bits
};

constexpr int NUMSTATINFO = 69; // rows before the terminating one
extern const statinfo_t statinfo[NUMSTATINFO + 1];

void InitStaticList();
// The static of catalogue row `type` on the tile (object-plane code - OBJ_STATIC0).
void SpawnStatic(int tilex, int tiley, int type);
// A pickable item of kind `kind` (a kq_stat_t) dropped on the tile; reuses
// the first freed record. Silently skipped when the list is full.
void PlaceItemType(int kind, int tilex, int tiley);

// ---------------------------------------------------------------------------
// Doors and areas

constexpr int DOOR_OPENTICS = 300;         // tics a door stands open before closing
constexpr int DOOR_SPEED = 1024;           // position units per tic
constexpr int32_t DOOR_CLEARANCE = 0x5800; // how near the door line counts as in it

void InitDoorList();
void SpawnDoor(int tilex, int tiley, bool vertical, int lock);
// The player's use: checks the key, then opens or closes.
void OperateDoor(int door);
// Starts opening, or restarts the open time of a door already open.
void OpenDoor(int door);
// Starts closing unless something stands in the doorway.
void CloseDoor(int door);
// Advances every door by this frame's tics.
void MoveDoors();
void DoorOpen(int door);
void DoorOpening(int door);
void DoorClosing(int door);

// Recomputes areabyplayer from the player's area through open doors.
void ConnectAreas();
void RecursiveConnect(int area);
// Only the player's own area is linked.
void InitAreas();

// ---------------------------------------------------------------------------
// Push walls

constexpr int PWALL_STEPTICS = 128; // tics to slide one tile

// Tile steps for the push wall's directions 0 north, 1 east, 2 south, 3 west.
extern const int32_t dirs[4][2];

// The player pushes the wall at the tile in direction 0..3.
void PushWall(int tilex, int tiley, int dir);
void MovePWalls();
