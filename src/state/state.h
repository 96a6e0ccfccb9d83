// The actor pool and the state change primitive: taking records from the
// fixed pool of 1600, returning them, spawning an actor on a tile in its
// first state, and switching states; walking from tile to tile, looking for
// and listening for the player, and taking damage and dying. What each
// family does with these is its own (act2/).
#pragma once

#include "main/records.h"

// The actor pool lives in the shared records (put back by
// Records_ResetState); this module keeps nothing else. Here for the fixed
// order of resets, and for whatever it keeps one day.
void Actors_ResetState();

// Resets the pool for a new level or a game being restored; the first record
// taken becomes the player.
void InitActorList();
// Takes a cleared record from the free list, appends it to the active list
// and leaves it in newobj (also returned). Stops the program when the pool is
// empty.
objstruct* GetNewActor();
// Returns an actor to the free list. Its next link is kept, so a walk of the
// active list can step past a record it has just removed.
void RemoveObj(objstruct* actor);
// A new actor in the centre of the tile, in `state` with a random start
// within the state's time, entered in actorat. The caller sets the rest.
void SpawnNewObj(unsigned tilex, unsigned tiley, statestruct* state);
void NewState(objstruct* actor, statestruct* state);

// True when `area` is an area of the level and linked to the player's area.
// Tiles without an area code give an actor an area number past the last
// area; such an actor counts as unlinked.
inline bool AreaLinked(unsigned area)
{
    return area < AREA_LIMIT && areabyplayer[area] != 0;
}

// ---------------------------------------------------------------------------
// Movement (move.cpp)

// The diagonal between two cardinal directions, dir_none elsewhere.
extern const direction diagonal[9][9];

// Claims the tile in actor->dir (opening a door on the way if need be); true
// when the actor may go.
bool TryWalk(objstruct* actor);
// Direction choosers: each sets actor->dir and claims its tile, or leaves
// dir_none when every choice failed.
void SelectChaseDir(objstruct* actor); // towards the player, not turning back
void SelectDodgeDir(objstruct* actor); // zig-zag towards the player
void SelectRunDir(objstruct* actor);   // away from the player
void SelectPathDir(objstruct* actor);  // along the patrol arrows of the object plane
// Slides the actor `move` units along its direction, stopping short of a
// player it can see.
void MoveObj(objstruct* actor, int32_t move);
// An actor that has claimed a door (negative distance) keeps it opening;
// false while the door is not yet fully open. Once it is, the actor has a
// whole tile to go again (distance = one tile) and the result is true; the
// caller then claims the door tile with TryWalk where its rules say so.
bool WaitForDoor(objstruct* actor);
// Puts the actor exactly on the centre of the tile it is registered in.
void SnapToTile(objstruct* actor);
// True when the square of `halfsize` round (x, y) lies on the map and
// touches no wall, door that is not fully open, or blocking static; actors
// do not count.
bool BoxIsClear(int32_t x, int32_t y, int32_t halfsize);
// The game's value of two pi, which its angles are reckoned with.
constexpr float TWOPI = 6.283185314f;
// The direction from (fromx, fromy) to (tox, toy) in whole degrees 0..359,
// taken in single precision and truncated.
int AngleToward(int32_t fromx, int32_t fromy, int32_t tox, int32_t toy);

// ---------------------------------------------------------------------------
// Sight and hearing (sight.cpp)

constexpr int32_t NEARSIGHT = 0x18000; // seen in any direction this close, per axis

// True when no wall and no closed enough door lies between actor and player.
bool CheckLine(objstruct* actor);
// True when the actor can see the player: linked areas, then near enough, or
// facing the player with a clear line.
bool CheckSight(objstruct* actor);
// Every frame of a standing or patrolling actor: notices the player by sight
// or noise and, after a reaction time, switches to chasing (then true).
bool SightPlayer(objstruct* actor);
// Puts the actor into combat at once: its shout, its chase state and speed.
void FirstSighting(objstruct* actor);

// ---------------------------------------------------------------------------
// Damage and death (damage.cpp)

// The player's weapons (and explosions) hurting an actor.
void DamageActor(objstruct* actor, unsigned damage);
// What a death means: points or a penalty, the dying state, the drop, the
// kill count; the corpse no longer blocks and can no longer be hit.
void KillActor(objstruct* actor);
// Death cries and the end-level action named in the state table.
void A_DeathScream(objstruct* ob);
void A_EndLevel(objstruct* ob);
