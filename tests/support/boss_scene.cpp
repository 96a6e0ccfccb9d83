// Scenes with one boss or creature, and the record of an attack.
#include "support/boss_scene.h"

#include <gtest/gtest.h>

#include "act2/states.h"
#include "act2/act2.h"
#include "agent/agent.h"
#include "draw/draw.h"
#include "play/doactor.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/level_fixture.h"

objstruct* PlaceBoss(TestLevel& level, uint16_t code, int difficulty)
{
    level.WalledRoom();
    level.Object(10, 10) = code;
    level.Object(14, 10) = OBJ_START_NORTH;
    level.Wall(12, 10) = 1; // no line between them until the test gives one
    gamestate.difficulty = static_cast<int16_t>(difficulty);
    BuildFromFixedStart(level);
    BuildTables();
    gamestate.health = 100;
    gamestate.score = 0;
    tics = 1;
    return player->next;
}

int CountClass(actorclass cls)
{
    int n = 0;
    for (objstruct* ob = player->next; ob; ob = ob->next)
        n += ob->objclass == cls;
    return n;
}

objstruct* FindClass(actorclass cls)
{
    for (objstruct* ob = player->next; ob; ob = ob->next)
        if (ob->objclass == cls && ob->state)
            return ob;
    return nullptr;
}

void FillPool(int leave)
{
    int free = 0;
    for (objstruct* ob = objfreelist; ob; ob = ob->prev)
        free++;
    for (int i = 0; i < free - leave; i++)
    {
        objstruct* filler = GetNewActor();
        filler->state = &s_deadguy1;
        filler->flags = OBF_NOTINGRID;
    }
}

void ExpectPlaced(const Placing& p)
{
    for (int difficulty = skill_baby; difficulty <= skill_hard; difficulty++)
    {
        SCOPED_TRACE(p.code);
        SCOPED_TRACE(difficulty);
        if (p.lengthened)
            p.lengthened->duration = 999; // the spawner writes its own
        TestLevel level;
        objstruct* ob = PlaceBoss(level, p.code, difficulty);
        ASSERT_NE(ob, nullptr);
        EXPECT_EQ(ob->objclass, p.cls);
        EXPECT_EQ(ob->state, p.first);
        EXPECT_EQ(ob->speed, p.speed);
        EXPECT_EQ(ob->hitpoints, starthitpoints[difficulty][p.column]);
        EXPECT_EQ(ob->dir, dir_none);
        EXPECT_EQ(ob->flags, p.flags);
        EXPECT_EQ(gamestate.enemiesonlevel, 1);
        if (p.lengthened)
        {
            EXPECT_EQ(p.lengthened->duration, p.length);
        }
        FirstSighting(ob);
        EXPECT_EQ(ob->speed, p.alerted);
    }
}

DeathWatch WatchDeath(uint16_t code, int levelnum)
{
    TestLevel level;
    objstruct* ob = PlaceBoss(level, code);
    gamestate.levelnum = static_cast<int16_t>(levelnum);
    playstate = ps_playing;
    const int kills = gamestate.killsmade;
    KillActor(ob);
    EXPECT_EQ(gamestate.killsmade, kills + 1) << "a kill";
    DeathWatch w = {-1, -1};
    for (int t = 1; t <= 1500 && w.ends < 0; t++)
    {
        DoActor(ob);
        if (w.burns < 0 && ob->next)
        {
            w.burns = t;
            EXPECT_EQ(ob->next->state, &s_taxiburn1);
            EXPECT_EQ(ob->next->tilex, ob->tilex);
        }
        if (playstate != ps_playing)
            w.ends = t;
    }
    return w;
}

std::string AttackEvents(objstruct* ob, statestruct* attack, statestruct* after, int frametics,
                         int* length)
{
    struct Kind
    {
        actorclass cls;
        char letter;
    } const kinds[] = {
        {cls_giftrocket, 'R'}, {cls_needle, 'N'}, {cls_fire, 'F'}, {cls_parasite, 'P'}};

    std::string events;
    NewState(ob, attack);
    tics = frametics;
    int elapsed = 0;
    for (int frame = 0; frame < 1000 && ob->state != after; frame++)
    {
        int before[4];
        for (int k = 0; k < 4; k++)
            before[k] = CountClass(kinds[k].cls);
        madenoise = 0;
        DoActor(ob);
        elapsed += frametics;
        if (madenoise)
            events += 'S';
        for (int k = 0; k < 4; k++)
            events.append(static_cast<size_t>(CountClass(kinds[k].cls) - before[k]),
                          kinds[k].letter);
    }
    if (length)
        *length = elapsed;
    tics = 1;
    return events;
}
