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

// What the map's code places: its class, first state, speed, starting hit
// points (a column of starthitpoints), flags, the death step its spawner
// lengthens (null: none) and to what, and its speed once it has seen the
// player.
struct Placing
{
    uint16_t code;
    actorclass cls;
    statestruct* first;
    int32_t speed;
    int column;
    uint32_t flags;
    statestruct* lengthened;
    int16_t length;
    int32_t alerted;
};
// Places the code at every difficulty and checks all of that, and that it
// counts as one enemy of the level.
void ExpectPlaced(const Placing& p);

// What a death on a level ends and when: the tics from the kill until the
// level ends (`ends`, -1 when it does not within 1500) and until the burning
// effect is laid over the body (`burns`, -1 when it is not).
struct DeathWatch
{
    int ends;
    int burns;
};
// Places the code on a level numbered `levelnum`, kills it and steps it
// alone, one tic a frame.
DeathWatch WatchDeath(uint16_t code, int levelnum);

// How many actors of the class are on the active list, and the first of
// them that has a state (null when none).
int CountClass(actorclass cls);
objstruct* FindClass(actorclass cls);

// Takes every free record of the actor pool but `leave`, with actors that
// stand still and stay off the grid.
void FillPool(int leave = 0);
