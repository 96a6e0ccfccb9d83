// The player: placing it at the level start, its think routines, and the
// status-bar face timers level setup resets.
#pragma once

#include <cstdint>

#include "main/records.h"

// Places the player on its start tile; dir 0..3 faces north, east, south,
// west.
void SpawnPlayer(int tilex, int tiley, int dir);
void T_Player(objstruct* ob);
void T_Attack(objstruct* ob);

// Tics the status-bar face keeps its weapon grin.
extern int32_t facetimes;
