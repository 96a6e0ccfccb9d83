// Helpers for scenes with actors on a small level: placing the player by
// hand (the player's own movement is not part of these tests), running
// whole frames the way the play loop does, and stepping the random table
// to a known point.
#pragma once

#include <cstdint>
#include <vector>

#include "main/records.h"

constexpr int32_t TileCentre(int t)
{
    return t * 65536 + 0x8000;
}

class TestLevel;

// Level setup with the random table started from its fixed beginning (as
// for a recorded demo) before anything is spawned, so that every actor's
// random start is the same from run to run.
void BuildFromFixedStart(TestLevel& level);

// Puts the player at (x, y) (16.16) with its tile, fine position and area
// brought up to date and the area links recomputed.
void PutPlayer(int32_t x, int32_t y);
void PutPlayerOnTile(int tilex, int tiley);

// One frame of `frametics` tics: the noise of the last frame is forgotten
// (`noise` makes this one loud, as if the player had fired), the doors and
// the push wall move, then the player and every actor take their step.
void RunFrame(int frametics = 1, bool noise = false);
void RunFrames(int n, int frametics = 1, bool noise = false);

// The one actor registered on a tile (null when none).
objstruct* ActorAt(int tilex, int tiley);

// The random table's values from its fixed start: RndSequence()[k] is the
// (k + 1)th value drawn after US_InitRndT(false).
const std::vector<int>& RndSequence();
// Restarts the table from its fixed start and draws `n` values, so the
// next draw is RndSequence()[n].
void RndSkip(int n);
// Arranges that the next draw returns `value` and gives the index of that
// draw in RndSequence(); -1 (and the table untouched) when the table
// never holds the value.
int RndBefore(int value);
// The first index at or after `from` whose value satisfies `pred`.
int RndFind(bool (*pred)(int value), int from = 0);
