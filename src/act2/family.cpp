// Pieces the actor families share (see act2/family.h): hit points by
// difficulty, the reach tests, the door wait, placing an enemy and making
// the actor another one turns into.
#include "act2/family.h"

#include <algorithm>
#include <cstdlib>

#include "act2/act2.h"
#include "game/demo.h"
#include "state/state.h"

int DifficultyIndex()
{
    return std::clamp<int>(gamestate.difficulty, skill_baby, skill_hard);
}

int16_t StartHitPoints(int column)
{
    return starthitpoints[DifficultyIndex()][column];
}

int TileDistance(const objstruct* ob)
{
    int dx = std::abs(ob->tilex - player->tilex);
    int dy = std::abs(ob->tiley - player->tiley);
    return std::max(dx, dy);
}

bool WithinReach(const objstruct* ob, int32_t slack)
{
    return std::abs(player->x - ob->x) - slack <= CLOSEATTACK &&
           std::abs(player->y - ob->y) - slack <= CLOSEATTACK;
}

bool DoorWaitDone(objstruct* ob, bool evenInDemos)
{
    if (ob->distance >= 0)
        return true;
    if (!WaitForDoor(ob))
        return false;
    if (evenInDemos || !DemoRules())
        TryWalk(ob);
    return true;
}

objstruct* SpawnActor(int tilex, int tiley, statestruct& state, actorclass cls, uint32_t flags)
{
    SpawnNewObj(static_cast<unsigned>(tilex), static_cast<unsigned>(tiley), &state);
    objstruct* ob = newobj;
    ob->objclass = cls;
    ob->flags |= flags;
    return ob;
}

objstruct* SpawnEnemy(int tilex, int tiley, statestruct& state, actorclass cls, int32_t speed,
                      int column, uint32_t flags)
{
    objstruct* ob = SpawnActor(tilex, tiley, state, cls, flags);
    ob->speed = speed;
    ob->hitpoints = StartHitPoints(column);
    ob->dir = dir_none;
    if (!loadedgame)
        gamestate.enemiesonlevel++;
    return ob;
}

objstruct* Offspring(const objstruct* parent, statestruct& state, actorclass cls, int32_t speed,
                     int16_t hitpoints)
{
    // The pool is never overrun: with no record free nothing is made, and
    // the caller decides what that means.
    if (!objfreelist)
        return nullptr;
    SpawnNewObj(parent->tilex, parent->tiley, &state);
    objstruct* ob = newobj;
    ob->speed = speed;
    ob->x = parent->x;
    ob->y = parent->y;
    ob->distance = parent->distance;
    ob->dir = parent->dir;
    ob->flags = (parent->flags | OBF_SHOOTABLE) & ~OBF_YIELDGRID;
    ob->objclass = cls;
    ob->hitpoints = hitpoints;
    return ob;
}

void StepAlong(objstruct* ob, chooser first, chooser next, bool evenInDemos,
               const closestrike* strike)
{
    if (ob->dir == dir_none)
    {
        first(ob);
        if (ob->dir == dir_none)
            return;
    }

    int32_t move = ob->speed * tics;
    while (move)
    {
        if (strike && WithinReach(ob, move))
        {
            if (strike->attack)
                NewState(ob, strike->attack);
            if (strike->stop)
                return;
        }

        if (!DoorWaitDone(ob, evenInDemos))
            return;

        if (move < ob->distance)
        {
            MoveObj(ob, move);
            return;
        }

        SnapToTile(ob);
        move -= ob->distance;
        next(ob);
        if (ob->dir == dir_none)
            return;
    }
}

void CloseInChase(objstruct* ob, statestruct* attack, bool stopToStrike)
{
    const closestrike strike = {attack, stopToStrike};
    StepAlong(ob, SelectDodgeDir, SelectDodgeDir, false, &strike);
}
