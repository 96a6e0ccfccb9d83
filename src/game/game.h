// The game loop and level setup: one game from its first level to game
// over or victory, and turning the three map planes of the current level
// into the run-time world - walls, doors, statics, the player and every
// actor - plus the level banner and the level's totals.
#pragma once

#include <cstdint>

#include "main/codes_levels.h"

// Set while a saved game is being restored: level setup then keeps the
// level's counters and totals, which the saved game brings back. The menus
// set it when a game was loaded; the game loop clears it.
extern bool loadedgame;
// A new game was chosen (the menus, NewGame); the game loop clears it.
extern bool startgame;
// A level is being played.
extern bool ingame;
// Where the game's music stood when it was stopped (kept in saved games).
extern int32_t lastgamemusicoffset;

// Clears the game state for a new game at a difficulty and in an episode.
void NewGame(int difficulty, int episode);
// Plays from the current level until game over or victory.
void GameLoop();
// The death sequence: the turn toward the killer, the red fizzle, one life
// less and, while lives are left, the equipment the level restarts with.
void Died();
// The level that follows `levelnum` when it ends normally or through its
// secret exit.
int NextLevel(int levelnum, bool secret);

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

// The wall-plane code an ambush spot takes: the area code of a neighbouring
// floor tile (east, north, south, west, the last one found winning), or the
// ambush code itself when no neighbour is floor.
uint16_t AmbushAreaCode(int tilex, int tiley);

constexpr int NUMLEVELTITLES = NUMCAMPAIGNLEVELS;
extern const char* const leveltitles[NUMLEVELTITLES];
