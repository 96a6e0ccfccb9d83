// Pieces the actor families share: the starting hit points of a kind, the
// distance and reach tests of the chases and strikes, the door wait of the
// stepping loop, placing a person, a prop or an enemy from the map and the
// actors one actor turns into or gives birth to. Only the families of act2/
// use them.
#pragma once

#include <cstdint>

#include "main/records.h"

// The start of the close attacks: within this of the player on both axes,
// beyond one frame's move (a chase) or one tile (a strike).
constexpr int32_t CLOSEATTACK = 0x8400;

// The difficulty as an index of the tables by difficulty, 0..3 whatever
// a saved game holds.
int DifficultyIndex();
// Most bosses and creatures are placed shootable and waiting in ambush:
// they react to the sight of the player, not to noise.
constexpr uint32_t SHOOT_AMBUSH = OBF_SHOOTABLE | OBF_AMBUSH;

// starthitpoints for the current difficulty and a column of the table.
int16_t StartHitPoints(int column);
// The larger of the tile distances to the player along the two axes.
int TileDistance(const objstruct* ob);
// Within a close attack's reach of the player on both axes, the reach
// widened by `slack` (this frame's move, or a tile for a strike).
bool WithinReach(const objstruct* ob, int32_t slack);
// The door wait of the stepping loop: false while the claimed door is not
// yet open. Once it is, the actor claims the door tile itself - outside
// demos only, unless `evenInDemos` (while a demo is recorded or played the soldiers
// already stand registered on it).
bool DoorWaitDone(objstruct* ob, bool evenInDemos = false);

// A person or a prop placed by the map: on the tile in its first state
// (with its random start), its class, and the flags given added to the new
// record's; the spawner sets the rest. No enemy is counted.
objstruct* SpawnActor(int tilex, int tiley, statestruct& state, actorclass cls, uint32_t flags);

// An enemy placed by the map: on the tile in its first state, not yet
// heading anywhere, with its class, speed, starting hit points (a column of
// starthitpoints) and the flags given; one enemy more on the level unless a
// saved game is being restored.
objstruct* SpawnEnemy(int tilex, int tiley, statestruct& state, actorclass cls, int32_t speed,
                      int column, uint32_t flags);

// The actor one actor turns into or gives birth to, on the parent's tile in
// `state`: it takes the parent's exact position, its step and heading, and
// its flags, shootable and holding its own cell. Null when every record of
// the pool is in use: nothing is made then.
objstruct* Offspring(const objstruct* parent, statestruct& state, actorclass cls, int32_t speed,
                     int16_t hitpoints);

// A direction chooser of the stepping loop (SelectChaseDir and its kin).
typedef void (*chooser)(objstruct*);

// A close attack that the stepping loop starts on coming within reach of
// the player: `attack` (null: none for this class); with `stop` the actor
// stops there for the frame, otherwise the frame's move still goes on.
struct closestrike
{
    statestruct* attack;
    bool stop;
};

// The tile-stepping loop every walking behaviour runs: a direction first
// if the actor has none (`first`; it stands still when none is found), then
// the frame's move (speed x tics) tile centre by tile centre, waiting at
// the doors it claims (see DoorWaitDone for `evenInDemos`) and choosing the
// next direction with `next` at each centre.
void StepAlong(objstruct* ob, chooser first, chooser next, bool evenInDemos = false,
               const closestrike* strike = nullptr);

// The chase of the actors that fight at close range (the dog, the dude, the
// parasite and the creatures): zig-zag towards the player and, on coming
// within reach, start `attack` (null: none for this class). With
// `stopToStrike` the actor stops there for the frame; otherwise the frame's
// move still goes on.
void CloseInChase(objstruct* ob, statestruct* attack, bool stopToStrike);
