// The game loop: one game from its first level to game over or victory,
// with the death sequence and the way from one level to the next. The level
// setup it runs is in game/setup.h.
#pragma once

#include <cstdint>

#include "game/setup.h"

// Where the game's music stood when it was stopped (kept in saved games).
extern int32_t lastgamemusicoffset;

// Clears the game state for a new game at a difficulty and in an episode.
void NewGame(int difficulty, int episode);
// Puts the game flow back as the program was loaded: no game in progress,
// no border colour, no sound position, no demo being recorded.
void Game_ResetState();
// Plays from the current level until game over or victory.
void GameLoop();
// The death sequence: the turn toward the killer, the red fizzle, one life
// less and, while lives are left, the equipment the level restarts with.
void Died();
// The level that follows `levelnum` when it ends normally or through its
// secret exit.
int NextLevel(int levelnum, bool secret);
