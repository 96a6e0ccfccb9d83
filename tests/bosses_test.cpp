// The gunner bosses: how each is placed (class, hit points by difficulty,
// speed, ambush, the death step it lengthens), the burst each one fires,
// the mecha's footfalls, and the mask rising again as the final boss, even
// when the actor pool is full at the moment it dies.
#include <gtest/gtest.h>

#include <string>

#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "play/doactor.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/boss_scene.h"
#include "support/level_fixture.h"
#include "support/sound_watch.h"

namespace
{

// Steps the actor alone until it is in `state`; false if it never gets there.
bool StepUntil(objstruct* ob, statestruct* state, int* elapsed = nullptr)
{
    for (int t = 0; t < 2000; t++)
    {
        if (ob->state == state)
        {
            if (elapsed)
                *elapsed = t;
            return true;
        }
        DoActor(ob);
    }
    return false;
}

} // namespace

TEST(GunnerBosses, EachIsPlacedWithItsClassHitPointsAndAmbush)
{
    const Placing placings[] = {
        {OBJ_BOSS, cls_boss, &s_bossstand, 512, 4, OBF_SHOOTABLE | OBF_AMBUSH, nullptr, 0, 1536},
        {OBJ_GRETEL, cls_gretel, &s_gretelstand, 512, 16, OBF_SHOOTABLE | OBF_AMBUSH, nullptr, 0,
         2560},
        // The mecha alone does not wait in ambush.
        {OBJ_GORVATH, cls_mecha, &s_mechastand, 512, 7, OBF_SHOOTABLE, &s_mechadie2, 20, 1536},
        {OBJ_GORVATHB, cls_gorvath, &s_gorvathstand, 512, 12, OBF_SHOOTABLE | OBF_AMBUSH,
         &s_gorvathdie2, 20, 2560},
        {OBJ_MASK, cls_mask, &s_maskstand, 512, 7, OBF_SHOOTABLE | OBF_AMBUSH, &s_maskdie2, 20,
         1536},
    };
    for (const Placing& p : placings)
        ExpectPlaced(p);
}

TEST(GunnerBosses, EachFiresItsOwnBurst)
{
    struct Case
    {
        uint16_t code;
        statestruct* attack;
        statestruct* chase;
        const char* events;
        int length;
    } cases[] = {
        {OBJ_BOSS, &s_bossshoot1, &s_bosschase1, "SSSSSS", 100},
        {OBJ_GRETEL, &s_gretelshoot1, &s_gretelchase1, "SSSSSS", 100},
        // Two rockets a step of 15 apart, then seven shots.
        {OBJ_GORVATH, &s_mechashoot1, &s_mechachase1, "RRSSSSSSS", 90},
        // A rocket every 4 tics, as many as the barrage has throwing steps.
        {OBJ_GORVATHB, &s_gorvathshoot1, &s_gorvathchase1, "RRRRRRRRRRR", 64},
        {OBJ_MASK, &s_maskshoot1, &s_maskchase1, "FFFFFFFFFF", 130},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        TestLevel level;
        objstruct* ob = PlaceBoss(level, c.code);
        FirstSighting(ob);
        int length = 0;
        EXPECT_EQ(AttackEvents(ob, c.attack, c.chase, 1, &length), c.events);
        EXPECT_EQ(length, c.length);
    }

    // The final boss, which the mask turns into, throws ten bursts of fire.
    TestLevel level;
    objstruct* ob = PlaceBoss(level, OBJ_MASK);
    ob->objclass = cls_final;
    int length = 0;
    EXPECT_EQ(AttackEvents(ob, &s_finalshoot1, &s_finalchase1, 1, &length), "FFFFFFFFFF");
    EXPECT_EQ(length, 110);
}

TEST(GunnerBosses, ARocketFromTheBarrageFliesAtThePlayer)
{
    TestLevel level;
    objstruct* ob = PlaceBoss(level, OBJ_GORVATHB);
    PutPlayerOnTile(10, 14); // in sight, due south
    NewState(ob, &s_gorvathshoot2);
    T_GiftThrow(ob);
    objstruct* rocket = lastobj;
    EXPECT_EQ(rocket->objclass, cls_giftrocket);
    EXPECT_EQ(rocket->angle, 270);
    EXPECT_EQ(rocket->x, ob->x);
}

TEST(GunnerBosses, TheMechaIsHeardWalkingOnlyFromALinkedArea)
{
    SoundWatch sounds;
    TestLevel level;
    objstruct* mecha = PlaceBoss(level, OBJ_GORVATH);
    sounds.Clear();
    A_MechaSound(mecha);
    auto heard = sounds.Playing();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].sound, DONNERSND);
    EXPECT_TRUE(heard[0].placed);
    EXPECT_EQ(heard[0].x, mecha->x);

    sounds.Clear();
    mecha->area = 5;
    A_MechaSound(mecha);
    EXPECT_TRUE(sounds.Playing().empty());
}

TEST(GunnerBosses, TheMaskRisesAgainAsTheFinalBossAlreadyFighting)
{
    const int16_t finalhp[4] = {700, 1000, 1500, 2000};
    for (int difficulty = skill_baby; difficulty <= skill_hard; difficulty++)
    {
        SCOPED_TRACE(difficulty);
        TestLevel level;
        objstruct* mask = PlaceBoss(level, OBJ_MASK, difficulty);
        FirstSighting(mask);
        mask->dir = dir_west;
        mask->x -= 0x3000; // killed on its way west
        mask->distance = 0xD000;
        KillActor(mask);
        EXPECT_EQ(mask->state, &s_maskdie1);
        EXPECT_EQ(gamestate.killsmade, 1);
        EXPECT_EQ(gamestate.score, 0) << "the mask is worth nothing";

        int elapsed = 0;
        ASSERT_TRUE(StepUntil(mask, &s_maskdie4, &elapsed));
        EXPECT_EQ(elapsed, 10 + 20 + 10);
        objstruct* final = FindClass(cls_final);
        ASSERT_NE(final, nullptr);
        EXPECT_EQ(final->state, &s_finalchase1);
        EXPECT_EQ(final->hitpoints, finalhp[difficulty]);
        EXPECT_EQ(final->speed, 2560);
        EXPECT_EQ(final->x, mask->x);
        EXPECT_EQ(final->y, mask->y);
        EXPECT_EQ(final->tilex, 10);
        EXPECT_EQ(final->dir, dir_west);
        EXPECT_EQ(final->distance, 0xD000);
        EXPECT_EQ(final->flags, OBF_SHOOTABLE | OBF_AMBUSH | OBF_ATTACKMODE | OBF_FIRSTATTACK)
            << "the mask's flags, shootable again and holding its own cell";
        EXPECT_EQ(gamestate.enemiesonlevel, 1) << "the final is not counted again";
        EXPECT_EQ(mask->state, &s_maskdie4) << "the body stays";

        KillActor(final);
        EXPECT_EQ(final->state, &s_finaldie1);
        EXPECT_EQ(gamestate.killsmade, 2);
        EXPECT_EQ(gamestate.score, 10000);
        EXPECT_EQ(gamestate.killerx, player->x);
        EXPECT_EQ(gamestate.killery, player->y);
    }
}

TEST(GunnerBosses, WithThePoolFullTheFinalRisesOnceARecordIsFree)
{
    TestLevel level;
    objstruct* mask = PlaceBoss(level, OBJ_MASK);
    FirstSighting(mask);
    KillActor(mask);
    FillPool();
    objstruct* filler = lastobj;
    const int32_t count = objcount;

    // Due at 40 tics; with no record it tries again a step later.
    for (int t = 0; t < 40; t++)
        DoActor(mask);
    EXPECT_EQ(objcount, count);
    EXPECT_EQ(mask->state, &s_maskdie3);
    EXPECT_EQ(FindClass(cls_final), nullptr);

    for (int t = 0; t < 30; t++)
        DoActor(mask);
    EXPECT_EQ(mask->state, &s_maskdie3) << "still waiting";

    RemoveObj(filler);
    int elapsed = 0;
    ASSERT_TRUE(StepUntil(mask, &s_maskdie4, &elapsed));
    EXPECT_LE(elapsed, 10);
    objstruct* final = FindClass(cls_final);
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->state, &s_finalchase1);
    EXPECT_EQ(objcount, count);
}
