// The player: placing it at the level start, its think routines, what its
// movement tells the rest of the game (where it stands in fine units, how
// fast it runs, whether it made noise), and the inventory routines actors
// call when they hurt the player or are killed.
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

// The player's position in 1/256 tile (x >> 8, y >> 8), refreshed after
// every move; the line-of-sight test works in these units.
extern uint16_t plux, pluy;
// Sum of the speeds the player asked for this tic; 8000 or more is running,
// which spoils an enemy's aim.
extern int32_t thrustspeed;
// Set by anything loud during a frame (shots, bites, barks, explosions);
// the play loop clears it at the start of every frame.
extern uint8_t madenoise;

// The player loses health; `attacker` (null for traps) is remembered as the
// last one to hurt the player, and as the killer when health runs out.
void TakeDamage(int points, objstruct* attacker);
// Adds to the score (negative for penalties and purchases).
void GivePoints(int32_t points);
