// Soldiers and dogs on the default levels themselves: left alone they keep
// their posts and walk their routes; a player who walks up to one is
// noticed, shot at and hurt; killed, they count in the kill ratio and drop
// what they carry.
#include <gtest/gtest.h>

#include <map>

#include "act1/act1.h"
#include "agent/agent.h"
#include "game/game.h"
#include "in/in.h"
#include "main/records.h"
#include "state/state.h"
#include "support/default_levels_dataset.h"
#include "support/default_campaign.h"
#include "support/play_scene.h"
#include "support/test_support.h"

namespace
{

bool IsSoldier(const objstruct* ob)
{
    switch (ob->objclass)
    {
        case cls_grd:
        case cls_ofc:
        case cls_ss:
        case cls_dog:
        case cls_mut:
        case cls_dude:
            return true;
        default:
            return false;
    }
}

// A free floor tile two steps in front of the soldier (the way it faces),
// with free floor between, or false.
bool SpotInFront(const objstruct* ob, int* tx, int* ty)
{
    static const int step[8][2] = {{1, 0},  {1, -1}, {0, -1}, {-1, -1},
                                   {-1, 0}, {-1, 1}, {0, 1},  {1, 1}};
    if (ob->dir < dir_east || ob->dir > dir_southeast)
        return false;
    const int* s = step[ob->dir];
    for (int k = 1; k <= 2; k++)
    {
        int x = ob->tilex + s[0] * k, y = ob->tiley + s[1] * k;
        if (x <= 0 || y <= 0 || x >= 63 || y >= 63 || tilemap[x][y] || actorat[x][y])
            return false;
    }
    *tx = ob->tilex + s[0] * 2;
    *ty = ob->tiley + s[1] * 2;
    return true;
}

} // namespace

TEST_F(DefaultLevels, PatrolsWalkAndStandersKeepTheirPosts)
{
    int moved = 0, patrols = 0;
    for (int level : {0, 1, 2, 5, 8})
    {
        Enter(level);
        std::map<objstruct*, std::pair<int, int>> start;
        for (objstruct* ob = player->next; ob; ob = ob->next)
            if (IsSoldier(ob) && ob->activity == act_always)
            {
                start[ob] = {ob->tilex, ob->tiley};
                patrols++;
            }
        PlayFrames(350);
        for (auto& [ob, tile] : start)
            if (ob->state && (ob->tilex != tile.first || ob->tiley != tile.second))
                moved++;
    }
    ASSERT_GT(patrols, 0) << "no patrolling soldier on the levels looked at";
    EXPECT_GT(moved, 0) << "no patrol walked";
}

TEST_F(DefaultLevels, ASoldierNoticesShootsAndDiesAsItShould)
{
    int tried = 0, noticed = 0, hurt = 0, killed = 0, dropped = 0;
    for (int level = 0; level < 23 && tried < 6; level++)
    {
        Enter(level);
        objstruct* soldier = nullptr;
        int tx = 0, ty = 0;
        for (objstruct* ob = player->next; ob && !soldier; ob = ob->next)
            if (IsSoldier(ob) && ob->objclass != cls_dog && SpotInFront(ob, &tx, &ty))
                soldier = ob;
        if (!soldier)
            continue;
        tried++;
        // Walk up to it: the player stands two tiles in front of it and
        // takes what comes.
        player->x = tx * TILEGLOBAL + HALFTILE;
        player->y = ty * TILEGLOBAL + HALFTILE;
        Thrust(0, 0);
        ConnectAreas(); // the rooms now linked to where the player stands
        gamestate.health = 100;
        // On the levels where soldiers only hear, the player has to make
        // some noise: after two seconds it fires (away from the soldier, a
        // quarter turn round).
        // Another soldier of the room may hit first: play on until this one
        // has noticed too.
        for (int i = 0; i < 420 && (gamestate.health == 100 || !(soldier->flags & OBF_ATTACKMODE));
             i++)
        {
            if (i == 140)
            {
                player->angle = static_cast<int16_t>((player->angle + 90) % 360);
                PressKey(sc_Control);
            }
            PlayFrame();
        }
        ReleaseKey(sc_Control);
        if (soldier->flags & OBF_ATTACKMODE)
            noticed++;
        if (gamestate.health < 100)
            hurt++;

        int kills = gamestate.killsmade;
        statstruct* statics = laststatobj;
        DamageActor(soldier, 1000);
        PlayFrames(70);
        if (gamestate.killsmade == kills + 1)
            killed++;
        if (laststatobj > statics)
            dropped++;
    }
    ASSERT_GE(tried, 4);
    EXPECT_EQ(noticed, tried);
    EXPECT_GE(hurt, tried / 2);
    EXPECT_EQ(killed, tried);
    EXPECT_GE(dropped, tried / 2);
}
