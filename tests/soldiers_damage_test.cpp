// Soldiers and dogs taking damage and dying: starting hit points at every
// difficulty, double damage on the unaware, splashes, pain frames, the
// points, drops and kill count of each death, the penalties for innocents,
// the things that cannot be destroyed, and the death cries.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "act1/act1.h"
#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "game/demo.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/level_fixture.h"
#include "support/sound_watch.h"
#include "support/test_support.h"
#include "us_1/us.h"

namespace
{

// One actor from one object code at (10, 10) in a walled room, the player
// far away at (40, 40).
objstruct* PlaceOne(TestLevel& level, uint16_t code)
{
    level.WalledRoom();
    level.Object(10, 10) = code;
    level.Object(40, 40) = OBJ_START_NORTH;
    level.Build();
    tics = 1;
    auto actors = ActorsAfterPlayer();
    return actors.empty() ? nullptr : actors[0];
}

int StaticsInUse()
{
    // laststatobj points one past the last slot taken, so the difference is a count, and 0 when
    // nothing has been dropped.
    return static_cast<int>(laststatobj - statobjlist);
}

bool Heard(const std::vector<soundnames>& sounds, soundnames s)
{
    // Looks for the sound at any position, so other sounds made by the same hit do not disturb the
    // check.
    return std::find(sounds.begin(), sounds.end(), s) != sounds.end();
}

// The standing (or, for the dog, patrolling) code of every kind.
struct Kind
{
    uint16_t code;
    actorclass cls;
    // Indexed directly by gamestate.difficulty, 0 to 3. The values need not rise: code 108 gets
    // 25, 25, 50 and then 10, and the dog has 50 throughout.
    int hp[4]; // by difficulty
};
const Kind kinds[] = {
    {108, cls_grd, {25, 25, 50, 10}},     {116, cls_ofc, {75, 75, 85, 100}},
    {126, cls_ss, {50, 50, 100, 100}},    {138, cls_dog, {50, 50, 50, 50}},
    {216, cls_mut, {60, 90, 120, 150}},   {283, cls_bb, {65, 65, 75, 90}},
    {313, cls_dude, {75, 100, 150, 200}},
};

} // namespace

TEST(SoldierDamage, StartingHitPointsFollowTheDifficulty)
{
    for (int difficulty = 0; difficulty < 4; difficulty++)
    {
        for (const Kind& k : kinds)
        {
            SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << " code " << k.code);
            // Clearing the whole game state also zeroes the difficulty, so the difficulty is set
            // after it and before PlaceOne, because hit points are handed out at spawn.
            gamestate = gamestruct{};
            gamestate.difficulty = static_cast<int16_t>(difficulty);
            TestLevel level;
            objstruct* ob = PlaceOne(level, k.code);
            ASSERT_NE(ob, nullptr);
            EXPECT_EQ(ob->objclass, k.cls);
            EXPECT_EQ(ob->hitpoints, k.hp[difficulty]);
        }
    }
    // The other families' columns, as their spawners will read them.
    EXPECT_EQ(starthitpoints[0][4], 900);
    // The table takes the difficulty first and the column second, the reverse of kinds above: this
    // is column 12 at difficulty 3.
    EXPECT_EQ(starthitpoints[3][12], 3200);
    EXPECT_EQ(starthitpoints[2][17], 2400);
    EXPECT_EQ(starthitpoints[3][18], 2400);
    EXPECT_EQ(starthitpoints[1][25], 1350);
}

TEST(SoldierDamage, AnUnawareGuardTakesDoubleDamageAndIsAlertedAtOnce)
{
    TestLevel level;
    objstruct* guard = PlaceOne(level, 108);
    // Enough to survive both hits and to show the doubling in round numbers: 100 - 2 * 10 = 80,
    // then 80 - 9 = 71.
    guard->hitpoints = 100;
    // Moves it less than half a tile, so it is still on tile 10. Without the shift, a splash
    // placed at the guard's own x would pass the tile-centre check too.
    guard->x += 0x3000; // off the centre of its tile
    gamestate.weapon = wpn_omega;
    // Cleared so that the check after the hit can only pass if DamageActor itself raised the
    // noise.
    madenoise = 0;

    DamageActor(guard, 10);
    EXPECT_EQ(guard->hitpoints, 80) << "double damage while unaware";
    EXPECT_TRUE(guard->flags & OBF_ATTACKMODE);
    EXPECT_EQ(guard->speed, 2048) << "in combat at once, no reaction time";
    EXPECT_EQ(guard->scratch2, 0);
    EXPECT_EQ(guard->state, &s_grdpain1) << "an even count left";
    EXPECT_TRUE(madenoise);

    auto actors = ActorsAfterPlayer();
    ASSERT_EQ(actors.size(), 2u);
    // New actors go to the end of the list, so the splash follows its victim.
    objstruct* splash = actors[1];
    EXPECT_EQ(splash->state, &s_bloodspl1);
    EXPECT_EQ(splash->objclass, cls_inert);
    EXPECT_TRUE(splash->flags & OBF_YIELDGRID);
    EXPECT_FALSE(splash->flags & OBF_SHOOTABLE);
    EXPECT_EQ(splash->x, TileCentre(10)) << "at the centre of the victim's tile";
    EXPECT_EQ(splash->y, TileCentre(10));

    // The first hit left OBF_ATTACKMODE set, so these 9 points count once. The 71 left is odd,
    // which selects the other pain frame.
    DamageActor(guard, 9);
    EXPECT_EQ(guard->hitpoints, 71) << "normal damage once aware";
    EXPECT_EQ(guard->state, &s_grdpain);
}

TEST(SoldierDamage, EachSoldierShowsOnePainFrameForOddAndAnotherForEvenHitPoints)
{
    struct Case
    {
        uint16_t code;
        statestruct* odd;
        statestruct* even;
    } cases[] = {
        {108, &s_grdpain, &s_grdpain1}, {116, &s_ofcpain, &s_ofcpain1},
        {126, &s_sspain, &s_sspain1},   {216, &s_mutpain, &s_mutpain1},
        {283, &s_bbpain, &s_bbpain1},   {313, &s_dudepain, &s_dudepain1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        TestLevel level;
        objstruct* ob = PlaceOne(level, c.code);
        // Alerts the actor first so that damage is not doubled: 17 - 10 leaves 7, odd, and one
        // more leaves 6, even. Unaware, it would take 20 and die on the first hit.
        FirstSighting(ob);
        ob->hitpoints = 17;
        DamageActor(ob, 10);
        EXPECT_EQ(ob->state, c.odd);
        EXPECT_EQ(ob->tickcount, 10);
        DamageActor(ob, 1);
        EXPECT_EQ(ob->state, c.even);
        // The frames differ only in what is shown; whichever one is picked, the actor must resume
        // from the same state.
        EXPECT_EQ(c.odd->nextstate, c.even->nextstate) << "both lead back to the chase";
    }

    // The dog has no pain frame: it keeps running.
    TestLevel level;
    objstruct* dog = PlaceOne(level, 138);
    FirstSighting(dog);
    // 40 - 3 leaves 37, so the dog survives and the state check is about pain, not death.
    dog->hitpoints = 40;
    DamageActor(dog, 3);
    EXPECT_EQ(dog->state, &s_dogchase1);
}

TEST(SoldierDamage, DeathsScorePointsDropTheirItemAndCountAsKills)
{
    struct Case
    {
        uint16_t code;
        int32_t points;
        statestruct* death;
        kq_stat_t drop;           // kq_stat_t, or -1 for none
        // A pointer to member lets each row name the field to set. It is null for kinds that drop
        // nothing, since owning a weapon cannot change their result.
        int16_t gamestruct::*has; // ownership that changes the drop
        kq_stat_t otherdrop;
    } cases[] = {
        {108, 100, &s_grddie1, it_omega, &gamestruct::hasdualomega, it_pistolclipused},
        {126, 300, &s_ssdie1, it_omega, &gamestruct::hasdualomega, it_pistolclipused},
        {116, 500, &s_ofcdie1, it_nailgun, &gamestruct::hasnukegun, it_akrounds},
        {216, 500, &s_mutdie1, it_pw87, &gamestruct::haspw87, it_shells},
        {283, 400, &s_bbdie1, it_cryobow, &gamestruct::hasak47, it_pistolclipused},
        {313, 500, &s_dudedie1, static_cast<kq_stat_t>(-1), nullptr, it_dressing},
        {138, 100, &s_dogdie1, static_cast<kq_stat_t>(-1), nullptr, it_dressing},
    };
    for (const Case& c : cases)
    {
        for (bool owns : {false, true})
        {
            // Must come before the write through c.has below, which a null member pointer would
            // make invalid.
            if (owns && !c.has)
                continue;
            SCOPED_TRACE(testing::Message() << c.code << (owns ? " owning" : ""));
            gamestate = gamestruct{};
            gamestate.score = 1000;
            if (owns)
                gamestate.*c.has = -1;
            TestLevel level;
            objstruct* ob = PlaceOne(level, c.code);
            // Sets up an actor caught in mid-step: its position is still on tile 11 while tilex
            // already names the tile it is walking to.
            ob->x = TileCentre(11) + 0x100; // still on 11 though it is entering 12
            ob->tilex = 12;
            // The grid has to agree with the altered tilex, so the entry moves from the spawn cell
            // to (12, 10).
            actorat[10][10] = nullptr;
            actorat[12][10] = ob;
            // Read after the spawn, so the comparison below covers the kill alone: a death raises
            // killsmade but leaves the level's total as it was.
            int enemies = gamestate.enemiesonlevel;

            // Far above any starting hit points in the table of kinds, so one call kills whether
            // or not the damage is doubled.
            DamageActor(ob, 1000);
            EXPECT_EQ(gamestate.score, 1000 + c.points);
            EXPECT_EQ(gamestate.killsmade, 1);
            EXPECT_EQ(gamestate.enemiesonlevel, enemies);
            EXPECT_EQ(ob->state, c.death);
            EXPECT_EQ(ob->tilex, 11) << "the tile comes from where it stands";
            EXPECT_FALSE(ob->flags & OBF_SHOOTABLE);
            EXPECT_TRUE(ob->flags & OBF_YIELDGRID);
            EXPECT_EQ(actorat[11][10], nullptr);
            EXPECT_EQ(ActorsAfterPlayer().size(), 1u) << "no splash on a kill";

            if (c.drop < 0)
            {
                EXPECT_EQ(StaticsInUse(), 0);
                continue;
            }
            ASSERT_EQ(StaticsInUse(), 1);
            // The room starts without statics, so slot 0 is the drop. It must lie on tile 11,
            // where the victim stood, and not on 12.
            const statstruct& item = statobjlist[0];
            EXPECT_EQ(item.itemkind, owns ? c.otherdrop : c.drop);
            EXPECT_EQ(item.tilex, 11);
            EXPECT_EQ(item.tiley, 10);
            EXPECT_TRUE(item.flags & OBF_BONUS);
        }
    }
}

TEST(SoldierDamage, ADeadGuardFallsCriesAndRestsWhereOthersWalkOverIt)
{
    SoundWatch sounds;
    TestLevel level;
    objstruct* guard = PlaceOne(level, 108);
    gamestate.nextextralife = 100000; // as in a game: no extra life for these points
    // Keeps the guard running whatever the view shows, so that its death states advance during the
    // frames below.
    guard->activity = act_always;
    DamageActor(guard, 100);
    ASSERT_EQ(guard->state, &s_grddie1);

    // The cry belongs to the death states and not to the killing blow, so some tics have to pass
    // before it can be heard.
    RunFrame(15);
    auto heard = sounds.Playing();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].sound, LEBENSND);
    EXPECT_TRUE(heard[0].placed);
    EXPECT_EQ(heard[0].x, guard->x);

    RunFrames(20, 10);
    EXPECT_EQ(guard->state, &s_grddie4);
    EXPECT_EQ(actorat[10][10], guard) << "back on its cell, which was free";

    // A soldier walks straight over the corpse.
    SpawnStand(ek_grd, 9, 10, 0);
    // newobj is the actor spawned last, so it has to be read straight after SpawnStand.
    objstruct* walker = newobj;
    walker->dir = dir_east;
    // The corpse still fills the cell ahead. The step succeeds because a dead guard is no longer
    // shootable, and tilex goes from 9 to 10.
    EXPECT_TRUE(TryWalk(walker));
    EXPECT_EQ(walker->tilex, 10);
}

TEST(SoldierDamage, TheSilentBowMakesNoNoiseButStillHurtsAndAlerts)
{
    for (weaponkind weapon : {wpn_cryobow, wpn_none, wpn_knife, wpn_pw87})
    {
        SCOPED_TRACE(weapon);
        TestLevel level;
        objstruct* guard = PlaceOne(level, 116);
        gamestate.weapon = weapon;
        madenoise = 0;
        DamageActor(guard, 5);
        // Having no weapon is as silent as the bow; the knife and wpn_pw87 both make noise.
        bool silent = weapon == wpn_cryobow || weapon == wpn_none;
        EXPECT_EQ(madenoise == 0, silent);
        EXPECT_TRUE(guard->flags & OBF_ATTACKMODE);
        // Code 116 starts with at least 75 hit points and loses 10 here, the 5 doubled, so it
        // survives and the hit leaves a splash.
        EXPECT_EQ(ActorsAfterPlayer().size(), 2u) << "the splash";
    }
}

TEST(SoldierDamage, SplashesByKindOfVictim)
{
    SoundWatch sounds;
    struct Case
    {
        actorclass cls;
        statestruct* splash; // null: none
    } cases[] = {
        {cls_grd, &s_bloodspl1}, {cls_dog, &s_bloodspl1},   {cls_hostagea, &s_bloodspl1},
        {cls_barrelc, &s_puff1}, {cls_mecha, &s_puff1},     {cls_well, &s_puff1},
        {cls_fat, &s_puff1},     {cls_vent, nullptr},       {cls_arcadeb, nullptr},
        {cls_needle, nullptr},   {cls_giftrocket, nullptr}, {cls_ghost, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cls);
        TestLevel level;
        objstruct* ob = PlaceOne(level, 108);
        // Only the class is changed on an ordinary guard, which is enough because the kind of
        // splash is chosen by class.
        ob->objclass = c.cls;
        // Marks it as aware beforehand, so the hit neither doubles nor sends a guard with a
        // borrowed class through the alerting step.
        ob->flags |= OBF_ATTACKMODE;
        ob->hitpoints = 100; // the well here as after its count has wrapped round
        // Cleared after the actor is placed, so that only sounds of the hit itself are examined.
        sounds.Clear();
        DamageActor(ob, 1);
        auto actors = ActorsAfterPlayer();
        if (!c.splash)
        {
            EXPECT_EQ(actors.size(), 1u);
            continue;
        }
        ASSERT_EQ(actors.size(), 2u);
        EXPECT_EQ(actors[1]->state, c.splash);
        // Checks both directions: a puff must come with the ricochet, and blood must come without
        // it.
        EXPECT_EQ(Heard(sounds.Sounds(), RICOCHET2), c.splash == &s_puff1);
    }
}

TEST(SoldierDamage, KillingInnocentsCostsPointsAndIsNoKill)
{
    SoundWatch sounds;
    // The stand costs 1000 points (3200 becomes 2200) and the glass 5000 (7300 becomes 2300). The
    // lower scores show what happens when the penalty is more than the player has.
    struct Case
    {
        uint16_t code;
        int32_t before, after;
        soundnames sound;
    } cases[] = {
        {262, 3200, 2200, LEBENSND}, // hot-dog stand
        {262, 700, 0, LEBENSND},     // a round hundred below the penalty is wiped out
        {262, 750, 750, LEBENSND},   // anything else below it is left alone
        {262, 0, 0, LEBENSND},       {260, 7300, 2300, BOSSACTIVESND}, // the glass
        {345, 1000, 0, NOBONUSSND},                                    // a hostage
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.code << " at " << c.before);
        gamestate = gamestruct{};
        gamestate.score = c.before;
        TestLevel level;
        objstruct* ob = PlaceOne(level, c.code);
        sounds.Clear();
        // With a single hit point left, the 5 points kill whatever the kind's starting value and
        // whether or not they are doubled.
        ob->hitpoints = 1;
        DamageActor(ob, 5);
        EXPECT_EQ(gamestate.score, c.after);
        EXPECT_EQ(gamestate.killsmade, 0);
        EXPECT_FALSE(ob->flags & OBF_SHOOTABLE);
        EXPECT_TRUE(Heard(sounds.Sounds(), c.sound));
        if (c.code == 260)
        {
            EXPECT_EQ(ob->state, &s_glassdie1);
            ASSERT_EQ(StaticsInUse(), 1);
            EXPECT_EQ(statobjlist[0].itemkind, it_medkit);
        }
    }
}

TEST(SoldierDamage, WellsChairsAndWrecksCannotBeDestroyed)
{
    for (uint16_t code : {354, 348, 277, 282, 349})
    {
        SCOPED_TRACE(code);
        TestLevel level;
        objstruct* ob = PlaceOne(level, code);
        // As a signed 16-bit value this is -27009. Five hits of 50, even doubled, take off at most
        // 500, so the count stays negative and cannot wrap round to a positive number during the
        // test.
        ob->hitpoints = static_cast<int16_t>(0x967F); // below zero from the start
        statestruct* state = ob->state;
        for (int i = 0; i < 5; i++)
            DamageActor(ob, 50);
        // Neither the state, the shootable flag nor the grid entry may change, so the object goes
        // on blocking and can be hit again without end.
        EXPECT_EQ(ob->state, state);
        EXPECT_TRUE(ob->flags & OBF_SHOOTABLE);
        EXPECT_EQ(actorat[10][10], ob);
        EXPECT_EQ(ActorsAfterPlayer().size(), 1u) << "no splash";
        EXPECT_EQ(gamestate.score, 0);
    }
}

TEST(SoldierDamage, BossDeathsSpeakScoreAndMarkWhereThePlayerStood)
{
    struct Case
    {
        actorclass cls;
        int32_t points;
        statestruct* death;
        const char* line;
    } cases[] = {
        {cls_boss, 2000, &s_bossdie1, "``Die, bitch!''"},
        {cls_cheshyre, 5000, &s_cheshyredie1, "``Taught that puss who's bo... What the?''"},
        {cls_gretel, 500, &s_greteldie1, "``Ha ha ha... Scream for me now, bitch!''"},
        {cls_mask, 0, &s_maskdie1, ""},
        {cls_gorvath, 10000, &s_gorvathdie1, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cls);
        gamestate = gamestruct{};
        TestLevel level;
        objstruct* ob = PlaceOne(level, 108);
        ob->objclass = c.cls;
        // The odd offsets keep the player off the tile centre, so the killer position checked
        // below must be the exact coordinates and not a rounded tile.
        PutPlayer(TileCentre(30) + 5, TileCentre(31) + 7);
        // Called directly, without DamageActor, so hit points and awareness play no part and only
        // the class decides the outcome.
        KillActor(ob);
        EXPECT_EQ(gamestate.score, c.points);
        EXPECT_EQ(gamestate.killsmade, 1);
        EXPECT_EQ(ob->state, c.death);
        EXPECT_STREQ(gamestate.message, c.line);
        if (c.cls == cls_gorvath)
        {
            EXPECT_EQ(gamestate.killerx, player->x);
            EXPECT_EQ(gamestate.killery, player->y);
        }
        if (c.cls == cls_boss)
        {
            ASSERT_EQ(StaticsInUse(), 1);
            EXPECT_EQ(statobjlist[0].itemkind, it_nailgun);
        }
    }
}

TEST(SoldierDamage, DeathCriesByKindAndTheSilentDeathsOfLevelNine)
{
    SoundWatch sounds;
    struct Case
    {
        actorclass cls;
        soundnames cry;
        bool maybesilent;
    } cases[] = {
        {cls_grd, LEBENSND, true},       {cls_ofc, NEINSOVASSND, true},
        {cls_ss, DEATHSCREAM9SND, true}, {cls_dog, DOGDEATHSND, true},
        {cls_mut, AHHHGSND, true},       {cls_bb, HALTSND, true},
        {cls_dude, MECHSTEPSND, false},
    };
    TestLevel level;
    // One actor serves every row, because A_DeathScream picks the cry from objclass, which the
    // loop rewrites.
    objstruct* ob = PlaceOne(level, 108);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cls);
        ob->objclass = c.cls;

        mapon = 0;
        // Leaves the generator about to return entry 5 of its sequence. The draw after the scream
        // must still get that entry; had the scream drawn a number, it would get entry 6.
        RndSkip(5);
        sounds.Clear();
        A_DeathScream(ob);
        auto heard = sounds.Playing();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].sound, c.cry);
        EXPECT_TRUE(heard[0].placed) << "heard where it fell";
        int next = US_RndT();
        EXPECT_EQ(next, RndSequence()[5]) << "no random draw off level nine";

        mapon = 9;
        // Arranges for the next draw to be zero, the roll that silences a death on level nine.
        // Only cls_dude cries regardless.
        RndBefore(0);
        sounds.Clear();
        A_DeathScream(ob);
        EXPECT_EQ(sounds.Playing().empty(), c.maybesilent) << "a zero roll on level nine";

        RndBefore(8); // any other roll
        sounds.Clear();
        A_DeathScream(ob);
        // Comparing the whole list also proves that the cry is made once and with nothing beside
        // it.
        EXPECT_EQ(sounds.Sounds(), std::vector<soundnames>{c.cry});
    }
    // mapon is global, so it is put back for the checks below and for the tests that follow.
    mapon = 0;

    // The big ones are heard everywhere; two of them are loud enough to
    // alert the level.
    ob->objclass = cls_mecha;
    madenoise = 0;
    sounds.Clear();
    A_DeathScream(ob);
    auto heard = sounds.Playing();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].sound, ROSESND);
    // Not placed means the sound has no position in the level, unlike the soldiers' cries above.
    EXPECT_FALSE(heard[0].placed);
    EXPECT_TRUE(madenoise);
}

TEST(SoldierDamage, MapCorpsesLieStillAndCountForNothing)
{
    for (bool demo : {false, true})
    {
        struct Case
        {
            uint16_t code;
            statestruct* state;
            int16_t sprite;
        } cases[] = {
            {124, &s_grddie4, 95},
            {342, &s_ssdie4, 183},
            {273, &s_deadguy1, 561},
            {274, &s_deadguy2, 562},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << c.code << (demo ? " recording" : ""));
            // Has to be set before the level is built, because the corpse's flags are decided when
            // it spawns.
            demorecord = demo;
            gamestate = gamestruct{};
            TestLevel level;
            objstruct* ob = PlaceOne(level, c.code);
            // Cleared before the first ASSERT, which leaves the test on failure and would
            // otherwise leave recording switched on for later tests.
            demorecord = false;
            ASSERT_NE(ob, nullptr);
            EXPECT_EQ(ob->state, c.state);
            EXPECT_EQ(ob->state->shape, c.sprite);
            EXPECT_EQ(ob->objclass, cls_inert);
            EXPECT_FALSE(ob->flags & OBF_SHOOTABLE);
            // The flag must be present exactly when no demo is being recorded; with recording on,
            // the corpse does not give up its cell.
            EXPECT_EQ((ob->flags & OBF_YIELDGRID) != 0, !demo);
            EXPECT_EQ(gamestate.enemiesonlevel, 0);
        }
    }
}

TEST(SoldierDamage, OnlyCertainBossesEndTheLevelAndOnlyOnTheirLevels)
{
    // The pairs separate class from level: cls_blob ends level 3 but not 4, and cls_grd on level 3
    // shows that the level alone is not enough.
    struct Case
    {
        actorclass cls;
        int16_t levelnum;
        bool ends;
    } cases[] = {
        {cls_cheshyre, 0, true}, {cls_misty, 7, true}, {cls_blob, 3, true}, {cls_blob, 4, false},
        {cls_fat, 24, true},     {cls_fat, 23, false}, {cls_grd, 3, false}, {cls_boss, 24, false},
    };
    // A zeroed actor outside any level is enough here, since the rows vary nothing on it but the
    // class.
    objstruct ob{};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.cls << " on " << c.levelnum);
        ob.objclass = c.cls;
        gamestate.levelnum = c.levelnum;
        // Reset for each row, or a level completed by one row would still read as completed in the
        // next.
        playstate = ps_playing;
        A_EndLevel(&ob);
        EXPECT_EQ(playstate, c.ends ? ps_completed : ps_playing);
    }
}
