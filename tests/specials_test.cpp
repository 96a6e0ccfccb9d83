// The close-combat specials: how each is placed, the parked car that
// bursts open when the player comes near and lets out its creature (which
// then waits to see the player), the close attacks the dodging chase starts
// while still moving, the claw strike's reach and chance, doors, and what
// their deaths end and when their bodies burn.
#include <gtest/gtest.h>

#include <vector>

#include "act1/act1.h"
#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "play/doactor.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/boss_scene.h"
#include "support/level_fixture.h"
#include "us_1/us.h"

TEST(CloseCombat, EachIsPlacedWithItsClassHitPointsAndDeathStep)
{
    // The car does not move; the creature in it is counted as the car.
    const Placing placings[] = {
        {OBJ_FAKEGORVATH, cls_fakecar, &s_car, 0, 3, OBF_SHOOTABLE | OBF_AMBUSH, &s_carsplode2, 18,
         0},
        {OBJ_CHESHYRE, cls_cheshyre, &s_cheshstand, 1500, 11, OBF_SHOOTABLE | OBF_AMBUSH,
         &s_cheshyredie2, 30, 7500},
        {OBJ_CAR, cls_blob, &s_blobstand, 512, 4, OBF_SHOOTABLE | OBF_AMBUSH, nullptr, 0, 1536},
        {OBJ_PARASITE, cls_parasite, &s_parastand, 1500, 3, OBF_SHOOTABLE | OBF_AMBUSH, nullptr, 0,
         4500},
    };
    for (const Placing& p : placings)
        ExpectPlaced(p);
}

TEST(CloseCombat, TheParkedCarBurstsOpenNearThePlayerAndReleasesItsCreature)
{
    const int16_t creaturehp[4] = {100, 125, 175, 250};
    for (int difficulty = skill_baby; difficulty <= skill_hard; difficulty++)
    {
        SCOPED_TRACE(difficulty);
        TestLevel level;
        objstruct* car = PlaceBoss(level, OBJ_FAKEGORVATH, difficulty);

        // Shot at, it takes no harm, shows no splash and stays where it is.
        for (int i = 0; i < 40; i++)
            DamageActor(car, 40);
        EXPECT_EQ(car->state, &s_car);
        EXPECT_EQ(car->objclass, cls_fakecar);
        EXPECT_TRUE(car->flags & OBF_SHOOTABLE);
        EXPECT_EQ(car->next, nullptr) << "no splash";

        // Just beyond a tile and a half it waits; just within, it bursts.
        PutPlayer(TileCentre(10) + 0x18401, TileCentre(10) - 0x18400);
        RunFrames(20);
        EXPECT_EQ(car->state, &s_car);
        PutPlayer(TileCentre(10) + 0x18400, TileCentre(10) - 0x18400);
        DoActor(car);
        EXPECT_EQ(car->state, &s_carsplode1);
        EXPECT_FALSE(car->flags & OBF_SHOOTABLE);
        EXPECT_TRUE(car->flags & OBF_YIELDGRID);

        int t = 1;
        for (; t < 200 && !FindClass(cls_fake); t++)
            DoActor(car);
        EXPECT_EQ(t, 1 + 82) << "the burst lasts 16 + 18 + 16 + 16 + 16 tics";
        objstruct* creature = FindClass(cls_fake);
        ASSERT_NE(creature, nullptr);
        EXPECT_EQ(car->state, &s_carglass) << "the wreck stays";
        EXPECT_EQ(creature->state, &s_fakestand);
        EXPECT_EQ(creature->x, car->x);
        EXPECT_EQ(creature->tiley, 10);
        EXPECT_EQ(creature->speed, 1500);
        EXPECT_EQ(creature->hitpoints, creaturehp[difficulty]);
        EXPECT_EQ(creature->flags, OBF_SHOOTABLE | OBF_AMBUSH);
        EXPECT_EQ(ActorAt(10, 10), creature);
        EXPECT_EQ(gamestate.enemiesonlevel, 1) << "the car was the enemy counted";
    }
}

TEST(CloseCombat, TheCreatureWaitsForTheSightOfThePlayerNotTheNoise)
{
    TestLevel level;
    objstruct* car = PlaceBoss(level, OBJ_FAKEGORVATH);
    A_FakeMorph(car);
    objstruct* creature = FindClass(cls_fake);
    ASSERT_NE(creature, nullptr);

    // Behind the pillar, with gunfire every frame.
    RunFrames(30, 1, true);
    EXPECT_EQ(creature->state, &s_fakestand);

    PutPlayerOnTile(10, 14);
    RunFrames(3);
    EXPECT_EQ(creature->state->think, T_Fake) << "chasing once it sees the player";
    EXPECT_EQ(creature->speed, 7500);
}

TEST(CloseCombat, WithinReachEachStartsItsClawsAndStillMovesThisFrame)
{
    struct Case
    {
        uint16_t code;
        statestruct* chase;
        statestruct* attack;
    } cases[] = {
        {OBJ_FAKEGORVATH, &s_fakechase1, &s_fakeshoot1},
        {OBJ_CHESHYRE, &s_cheshyre1, &s_cheshyreclaw1},
        {OBJ_CAR, &s_blobchase1, &s_blobshoot1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        TestLevel level;
        objstruct* ob = PlaceBoss(level, c.code);
        if (c.code == OBJ_FAKEGORVATH)
        {
            A_FakeMorph(ob);
            ob = FindClass(cls_fake);
        }
        FirstSighting(ob);
        NewState(ob, c.chase);
        ob->dir = dir_north;
        ob->distance = TILEGLOBAL;
        const int32_t move = ob->speed * tics;

        // One frame's move short of the reach: no attack yet.
        PutPlayer(ob->x + 0x8400 + move + 1, ob->y);
        T_Fake(ob);
        EXPECT_EQ(ob->state, c.chase);

        ob->x = ob->y = TileCentre(10);
        ob->distance = TILEGLOBAL;
        PutPlayer(ob->x + 0x8400 + move, ob->y);
        T_Fake(ob);
        EXPECT_EQ(ob->state, c.attack);
        EXPECT_EQ(ob->y, TileCentre(10) - move) << "the frame's move goes on";
    }
}

TEST(CloseCombat, AClawStrikesWithinATileAndABitNinetyTimesIn256)
{
    TestLevel level;
    objstruct* blob = PlaceBoss(level, OBJ_CAR);
    const std::vector<int>& seq = RndSequence();

    PutPlayer(blob->x + TILEGLOBAL + 0x8400, blob->y - TILEGLOBAL - 0x8400);
    int hits = 0;
    for (int k = 0; k < 256; k++)
    {
        gamestate.health = 100;
        RndSkip(k);
        T_Tentacle(blob);
        int expected = seq[k] < 90 ? 100 - (seq[k + 1] >> 4) : 100;
        EXPECT_EQ(gamestate.health, expected) << "roll " << seq[k];
        hits += seq[k] < 90;
    }
    EXPECT_GT(hits, 0);

    // Out of reach there is not even a roll.
    PutPlayer(blob->x + TILEGLOBAL + 0x8401, blob->y);
    RndSkip(7);
    madenoise = 0;
    T_Tentacle(blob);
    EXPECT_EQ(US_RndT(), seq[7]);
    EXPECT_EQ(gamestate.health, 100);
    EXPECT_EQ(madenoise, 0) << "a strike is silent";
}

TEST(CloseCombat, TheCreatureKeepsAwayFromDoorsThatTheCheshyreOpens)
{
    for (bool creature : {true, false})
    {
        SCOPED_TRACE(creature);
        TestLevel level;
        level.WalledRoom();
        level.Fill(11, 1, 11, 62, 1);
        level.Fill(12, 1, 62, 62, AREA(1));
        level.Wall(11, 10) = DoorCode(0, true);
        level.Wall(10, 9) = level.Wall(10, 11) = 1; // the door is the way on
        level.Object(10, 10) = creature ? OBJ_FAKEGORVATH : OBJ_CHESHYRE;
        level.Object(20, 10) = OBJ_START_NORTH;
        BuildFromFixedStart(level);
        tics = 1;
        objstruct* ob = player->next;
        if (creature)
        {
            A_FakeMorph(ob);
            ob = FindClass(cls_fake);
        }
        FirstSighting(ob);
        ob->dir = dir_east;
        ob->distance = 0;
        NewState(ob, creature ? &s_fakechase1 : &s_cheshyre1);
        for (int i = 0; i < 20; i++)
            T_Fake(ob);
        if (creature)
        {
            EXPECT_NE(doorobjlist[0].action, door_opening);
            EXPECT_LE(ob->tilex, 10) << "it turns back instead";
        }
        else
        {
            EXPECT_EQ(doorobjlist[0].action, door_opening);
            EXPECT_LT(ob->distance, 0) << "waiting for it";
        }
    }
}

TEST(CloseCombat, TheCheshyresDeathAlwaysEndsTheLevelAndTheBlobsOnlyOnLevel3)
{
    struct Case
    {
        uint16_t code;
        int levelnum;
        int ends;  // tics after the death, -1 for never
        int burns; // tics after the death, -1 for never
    } cases[] = {
        {OBJ_CHESHYRE, 9, 45 + 30 + 45 * 12, -1},
        {OBJ_CHESHYRE, 2, 45 + 30 + 45 * 12, -1},
        {OBJ_CAR, 3, 20 + 20 + 20 + 35 + 25 * 3 + 80 + 25 * 3 + 100, 250},
        {OBJ_CAR, 4, -1, 250},
        {OBJ_PARASITE, 3, -1, 225},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.levelnum);
        DeathWatch w = WatchDeath(c.code, c.levelnum);
        EXPECT_EQ(w.ends, c.ends);
        EXPECT_EQ(w.burns, c.burns);
    }
}

TEST(CloseCombat, TheParasiteRunsAndBitesAsADogDoes)
{
    TestLevel level;
    objstruct* parasite = PlaceBoss(level, OBJ_PARASITE);
    FirstSighting(parasite);
    EXPECT_EQ(parasite->state, &s_parachase1);
    parasite->dir = dir_north;
    parasite->distance = TILEGLOBAL;
    PutPlayer(parasite->x + 0x8400 + parasite->speed, parasite->y);
    T_DogChase(parasite);
    EXPECT_EQ(parasite->state, &s_parabite1);
    EXPECT_EQ(parasite->y, TileCentre(10)) << "it stops to bite";
}
