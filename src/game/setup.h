// Level setup: turning the three map planes of the current level into the
// run-time world - walls, doors, statics, the player and every actor - plus
// the level banner and the level's totals.
#pragma once

#include <cstdint>

#include "game/leveltitles.h"

// Builds the current level (gamestate.levelnum and episode) from the map
// file: SetupLevelStart, loading the map, SetupLevelFromMap, the sounds.
void SetupGameLevel();
// The part of level setup before the map is loaded: the banner, the level
// counters (unless a game is being restored) and the random start.
void SetupLevelStart();
// The part after the map is loaded: everything built from the planes now in
// mapsegs (walls, doors, the object plane, ambush spots). Tests fill the
// planes themselves and call this.
void SetupLevelFromMap();
// Walks the object plane and spawns what each code asks for.
void ScanInfoPlane();
// The number of player starts on the object plane now in mapsegs.
int CountPlayerStarts();
// Stops the game with a message naming map `mapnum` unless the object plane
// now in mapsegs has exactly one player start: without one the view would
// stand inside a wall, and with two the last one found would win.
void CheckPlayerStart(int mapnum);

// The wall-plane code an ambush spot takes: the area code of a neighbouring
// floor tile (east, north, south, west, the last one found winning), or the
// ambush code itself when no neighbour is floor.
uint16_t AmbushAreaCode(int tilex, int tiley);
