// The throwing bosses: how each is placed, the attack each one throws
// (the queen's depending on the frame rate), the attack rate that does not
// depend on distance, backing away from a player within four tiles, the
// misty's births with room and with a full actor pool, and what their
// deaths end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "play/doactor.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/boss_scene.h"
#include "support/level_fixture.h"

namespace
{

// Back at the centre of (10, 10) in its first chase state, heading east
// and just arrived, so that its next step chooses a direction.
void ReadyToChoose(objstruct* ob, statestruct* chase)
{
    NewState(ob, chase);
    ob->tilex = ob->tiley = 10;
    ob->x = ob->y = TileCentre(10);
    ob->dir = dir_east;
    ob->distance = 0;
}

} // namespace

TEST(ThrowingBosses, EachIsPlacedWithItsClassHitPointsAndDeathStep)
{
    // The misty is on the move from the start, though not yet fighting.
    const Placing placings[] = {
        {OBJ_SCHABBS, cls_schabb, &s_schabbstand, 512, 5, OBF_SHOOTABLE | OBF_AMBUSH, &s_schabbdie2,
         5, 3584},
        {OBJ_QUEEN, cls_queen, &s_queenstand, 512, 11, OBF_SHOOTABLE | OBF_AMBUSH, &s_queendie2, 5,
         2560},
        {OBJ_MISTY, cls_misty, &s_mistychase1, 1500, 12, OBF_SHOOTABLE | OBF_AMBUSH, &s_mistydie2,
         30, 7500},
        {OBJ_GIFT, cls_gift, &s_giftstand, 512, 17, OBF_SHOOTABLE | OBF_AMBUSH, &s_giftdie2, 20,
         1536},
        {OBJ_FAT, cls_fat, &s_fatstand, 512, 18, OBF_SHOOTABLE | OBF_AMBUSH, &s_fatdie2, 20, 1536},
    };
    for (const Placing& p : placings)
        ExpectPlaced(p);
}

TEST(ThrowingBosses, EachThrowsItsOwnAttack)
{
    struct Case
    {
        uint16_t code;
        statestruct* attack;
        statestruct* chase;
        int frametics;
        const char* events;
        int length;
    } cases[] = {
        {OBJ_SCHABBS, &s_schabbshoot1, &s_schabbchase1, 1, "NNN", 84},
        {OBJ_SCHABBS, &s_schabbshoot1, &s_schabbchase1, 3, "NNN", 84},
        // A needle every frame of three 6-tic steps: more at a higher rate.
        {OBJ_QUEEN, &s_queenshoot1, &s_queenchase1, 1, "NNNNNNNNNNNNNNNNNN", 51},
        {OBJ_QUEEN, &s_queenshoot1, &s_queenchase1, 2, "NNNNNNNNN", 52},
        {OBJ_QUEEN, &s_queenshoot1, &s_queenchase1, 3, "NNNNNN", 51},
        {OBJ_GIFT, &s_giftshoot1, &s_giftchase1, 1, "R", 40},
        {OBJ_FAT, &s_fatshoot1, &s_fatchase1, 1, "RSSSR", 60},
        {OBJ_MISTY, &s_mistybirth1, &s_mistychase1, 1, "PP", 190},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.frametics);
        TestLevel level;
        objstruct* ob = PlaceBoss(level, c.code);
        FirstSighting(ob);
        int length = 0;
        EXPECT_EQ(AttackEvents(ob, c.attack, c.chase, c.frametics, &length), c.events);
        EXPECT_EQ(length, c.length);
    }
}

TEST(ThrowingBosses, TheyAttackAsOftenNearAsFarButNeverWithThePoolFull)
{
    const std::vector<int>& seq = RndSequence();
    for (int tile : {11, 14, 40})
    {
        for (int frametics : {1, 4})
        {
            SCOPED_TRACE(tile);
            SCOPED_TRACE(frametics);
            TestLevel level;
            objstruct* schabb = PlaceBoss(level, OBJ_SCHABBS);
            FirstSighting(schabb);
            PutPlayerOnTile(10, tile);
            int attacks = 0;
            for (int k = 0; k < 256; k++)
            {
                ReadyToChoose(schabb, &s_schabbchase1);
                tics = frametics;
                RndSkip(k);
                T_Schabb(schabb);
                bool attacked = schabb->state == &s_schabbshoot1;
                EXPECT_EQ(attacked, seq[k] < frametics * 8) << "roll " << seq[k];
                attacks += attacked;
            }
            EXPECT_GT(attacks, 0);
        }
    }

    // Out of sight there is no attack at all.
    TestLevel level;
    objstruct* gift = PlaceBoss(level, OBJ_GIFT);
    FirstSighting(gift);
    for (int k = 0; k < 256; k++)
    {
        ReadyToChoose(gift, &s_giftchase1);
        RndSkip(k);
        T_Gift(gift);
        EXPECT_EQ(gift->outofsight, 1);
        EXPECT_NE(gift->state, &s_giftshoot1);
    }

    // With no record left the roll is still drawn, and the boss chases on.
    PutPlayerOnTile(10, 14);
    FillPool();
    int won = RndBefore(0);
    ASSERT_GE(won, 0);
    ReadyToChoose(gift, &s_giftchase1);
    T_Gift(gift);
    EXPECT_EQ(gift->state, &s_giftchase1);
    EXPECT_NE(gift->dir, dir_none) << "it dodges instead";
    EXPECT_EQ(gift->outofsight, 0);
}

TEST(ThrowingBosses, WithinFourTilesTheyBackAwayAtEachTileCentre)
{
    struct Case
    {
        int px, py;
        direction expected;
    } cases[] = {
        {13, 10, dir_west}, // three tiles east: away, west
        {10, 7, dir_south}, // three tiles north: away, south
        {15, 10, dir_east}, // five tiles: dodging towards the player
    };
    const int k = RndFind([](int v) { return v >= 8; }); // a roll that starts no attack
    ASSERT_GE(k, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.px);
        TestLevel level;
        objstruct* schabb = PlaceBoss(level, OBJ_SCHABBS);
        level.Wall(12, 10) = AREA(0);
        tilemap[12][10] = 0;
        actorat[12][10] = nullptr;
        FirstSighting(schabb);
        schabb->flags &= ~OBF_FIRSTATTACK;
        PutPlayerOnTile(c.px, c.py);
        ReadyToChoose(schabb, &s_schabbchase1);
        RndSkip(k);
        T_Schabb(schabb);
        EXPECT_EQ(schabb->state, &s_schabbchase1) << "no attack";
        if (c.expected == dir_east)
        {
            // Dodging: a diagonal or a straight step towards the player.
            EXPECT_TRUE(schabb->dir == dir_east || schabb->dir == dir_northeast ||
                        schabb->dir == dir_southeast)
                << schabb->dir;
        }
        else
        {
            EXPECT_EQ(schabb->dir, c.expected);
        }
    }
}

TEST(ThrowingBosses, TheMistyGivesBirthTwiceAnAttackAndNotAtAllWithThePoolFull)
{
    TestLevel level;
    objstruct* misty = PlaceBoss(level, OBJ_MISTY, skill_hard);
    FirstSighting(misty);
    misty->dir = dir_north;
    misty->distance = 0x9000;
    ASSERT_EQ(AttackEvents(misty, &s_mistybirth1, &s_mistychase1), "PP");
    EXPECT_EQ(gamestate.enemiesonlevel, 3);
    objstruct* parasite = misty->next;
    ASSERT_EQ(parasite->objclass, cls_parasite);
    EXPECT_EQ(parasite->state, &s_parachase1);
    EXPECT_EQ(parasite->speed, 1536);
    EXPECT_EQ(parasite->hitpoints, starthitpoints[skill_hard][3]);
    EXPECT_EQ(parasite->x, misty->x);
    EXPECT_EQ(parasite->dir, dir_north);
    EXPECT_EQ(parasite->distance, 0x9000);
    EXPECT_EQ(parasite->flags & (OBF_SHOOTABLE | OBF_ATTACKMODE | OBF_YIELDGRID),
              OBF_SHOOTABLE | OBF_ATTACKMODE);

    // Room for one: the first birth happens, the second does not.
    FillPool(1);
    const int32_t count = objcount;
    EXPECT_EQ(AttackEvents(misty, &s_mistybirth1, &s_mistychase1), "P");
    EXPECT_EQ(objcount, count + 1);
    EXPECT_EQ(objfreelist, nullptr);
    EXPECT_EQ(gamestate.enemiesonlevel, 4);

    // None left: no birth, and no attack starts at all.
    EXPECT_EQ(AttackEvents(misty, &s_mistybirth1, &s_mistychase1), "");
    EXPECT_EQ(gamestate.enemiesonlevel, 4);
    PutPlayerOnTile(10, 14);
    ASSERT_GE(RndBefore(0), 0);
    ReadyToChoose(misty, &s_mistychase1);
    T_Misty(misty);
    EXPECT_EQ(misty->state, &s_mistychase1);

    // The parasites count as kills, as any enemy.
    gamestate.killsmade = 0;
    KillActor(parasite);
    EXPECT_EQ(gamestate.killsmade, 1);
}

TEST(ThrowingBosses, TheMistysDeathEndsTheLevelTheFatsOnlyOnLevel24AndTheBodiesBurn)
{
    struct Case
    {
        uint16_t code;
        int levelnum;
        int ends;  // tics after the death, -1 for never
        int burns; // tics after the death, -1 for never
    } cases[] = {
        {OBJ_MISTY, 17, 360, 25 + 30 + 25 * 4 + 15 + 15 + 25}, // burns at the end of s_mistydie9
        {OBJ_MISTY, 5, 360, 210},
        {OBJ_FAT, 24, 101, -1},
        {OBJ_FAT, 5, -1, -1},
        {OBJ_SCHABBS, 11, -1, 20 + 5 + 25 * 3 + 90 + 90 + 15}, // 295 tics
        {OBJ_QUEEN, 19, -1, 25 + 5 + 25 * 3 + 180 + 15},       // 300 tics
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
