// The actor pool and the state change primitive: taking records from the
// fixed pool of 1600, returning them, spawning an actor on a tile in its
// first state, and switching states. Movement, sight and damage join this
// module later.
#pragma once

#include "main/records.h"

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

// Death cries and the end-level action named in the state table.
void A_DeathScream(objstruct* ob);
void A_EndLevel(objstruct* ob);
