// Scenes with one boss or creature: a walled room with the actor placed by
// its map code, the player a few tiles east, and the sines built for the
// projectiles; and the record of one attack, step by step.
#pragma once

#include <cstdint>
#include <string>

#include "main/records.h"

class TestLevel;

// The actor of `code` at (10, 10) in a walled room, the player on (14, 10)
// behind a pillar at (12, 10), so they do not see each other: level setup from the fixed start of
// the random table, the projection's sines built, one tic a frame. Returns the actor (the first
// after the player).
objstruct* PlaceBoss(TestLevel& level, uint16_t code, int difficulty = skill_easy);

// Puts the actor into `attack` and steps it alone (nothing else moves, so
// what it throws stays where it was thrown) `frametics` tics a frame until
// it is in `after`. The result has a letter for every shot and throw, in
// order: S a hitscan shot (its noise), R a rocket, N a needle, F a burst of
// fire, P a parasite born. `tics` receives the length of the attack.
std::string AttackEvents(objstruct* ob, statestruct* attack, statestruct* after, int frametics = 1,
                         int* length = nullptr);

// How many actors of the class are on the active list.
int CountClass(actorclass cls);
