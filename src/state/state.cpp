// The actor pool: objlist, its free list (linked through prev) and its active
// list (player first, linked through next and prev, in order of creation).
// Nothing here allocates; taking and returning a record is constant time.
// This module owns the lists only: the grids an actor stands on belong to
// level setup, the behaviour of an actor to its family.
#include "state/state.h"

#include "game/demo.h"
#include "main/quit.h"
#include "us_1/us.h"

void InitActorList()
{
    for (int i = 0; i < ACTOR_LIMIT; i++)
    {
        objlist[i].prev = i + 1 < ACTOR_LIMIT ? &objlist[i + 1] : nullptr;
        objlist[i].next = nullptr;
    }
    objfreelist = &objlist[0];
    lastobj = nullptr;
    objcount = 0;

    // The player is always the first record taken.
    player = GetNewActor();
}

objstruct* GetNewActor()
{
    if (!objfreelist)
        Quit("GetNewActor: No free spots in objlist!");

    newobj = objfreelist;
    objfreelist = newobj->prev;
    *newobj = objstruct{};

    if (lastobj)
        lastobj->next = newobj;
    newobj->prev = lastobj;
    lastobj = newobj;
    objcount++;
    return newobj;
}

void RemoveObj(objstruct* actor)
{
    if (actor == player)
        Quit("RemoveObj: Tried to remove the player!");

    actor->state = nullptr;

    // The player heads the list, so every other actor has a previous one.
    if (actor == lastobj)
        lastobj = actor->prev;
    else
        actor->next->prev = actor->prev;
    actor->prev->next = actor->next;

    actor->prev = objfreelist;
    objfreelist = actor;
    objcount--;
}

void SpawnNewObj(unsigned tilex, unsigned tiley, statestruct* state)
{
    objstruct* ob = GetNewActor();
    ob->state = state;

    // Start somewhere inside the first state so that actors placed side by
    // side do not animate in step. Outside demos a timed state
    // never starts at zero.
    if (state->duration)
    {
        int start = US_RndT() % state->duration;
        if (!DemoRules())
            start++;
        ob->tickcount = static_cast<int16_t>(start);
    }
    else
        ob->tickcount = 0;

    ob->tilex = static_cast<uint16_t>(tilex);
    ob->tiley = static_cast<uint16_t>(tiley);
    ob->x = static_cast<int32_t>(tilex << TILESHIFT) + HALFTILE;
    ob->y = static_cast<int32_t>(tiley << TILESHIFT) + HALFTILE;
    ob->dir = dir_none;

    actorat[tilex][tiley] = ob;
    ob->area = static_cast<uint8_t>(mapsegs[0][tiley * MAP_TILES + tilex] - AREA_CODE0);
}

void NewState(objstruct* actor, statestruct* state)
{
    actor->state = state;
    actor->tickcount = state->duration;
}

void Actors_ResetState() {}
