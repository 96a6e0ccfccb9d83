// Helpers for tests of the player and the play loop: the movement tables,
// a game state as a new game leaves it, frames of play driven by scripted
// input (polling, doors, push wall, every actor, the palette flashes - all
// but the drawing), and a snapshot of everything a frame can change.
#pragma once

#include <cstdint>
#include <vector>

#include "main/records.h"

// The sine and cosine tables the player moves by.
void UseTrigTables();

// NewGame at a difficulty, without the menus.
void FreshGame(int difficulty = 1);

// Starts scripted input on the fake clock and readies play as the play loop
// does before its first frame (the frame clock, the buttons, the turning
// remainder, the flashes).
void StartPlay();
void StopPlay();

// Keys and mouse buttons through the input seam, arriving at the next poll.
void PressKey(int sym);
void ReleaseKey(int sym);

// One frame of play without drawing; the frame's length comes from the
// frame clock (one tic each on the fake clock, which moves only when the
// game waits).
void PlayFrame();
void PlayFrames(int n);

// Every field of every active actor, the game state, the doors, the push
// wall, the statics and the random index, as numbers.
std::vector<int64_t> WorldSnapshot();
