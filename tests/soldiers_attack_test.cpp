// Soldiers and dogs attacking: when a chasing soldier opens fire, how many
// shots each family fires, the hit chance and damage of a shot by distance,
// visibility and the player's pace, the sounds and noise of shots and
// bites, and the reach of the dog's and the dude's close attacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
#include "us_1/us.h"

namespace
{

// One soldier of the code at (10, 10) in a walled room, already in combat,
// with the player on (12, 30) until the test puts it somewhere.
objstruct* Fighter(TestLevel& level, uint16_t code)
{
    level.WalledRoom();
    level.Object(10, 10) = code;
    level.Object(12, 30) = OBJ_START_NORTH;
    level.Build();
    gamestate.difficulty = skill_easy;
    gamestate.health = 100;
    tics = 1;
    objstruct* ob = ActorsAfterPlayer().at(0);
    ob->activity = act_always;
    FirstSighting(ob);
    return ob;
}

// Brings a soldier back to its first chase state at the centre of (10, 10).
void Reset(objstruct* ob, statestruct* chase)
{
    // The state change comes first and the position after it, with tile and fine coordinates set
    // together so that they agree. Zero distance means no step is left over from the previous
    // call, so each roll in a loop starts from the same situation.
    NewState(ob, chase);
    ob->tilex = ob->tiley = 10;
    ob->x = ob->y = TileCentre(10);
    ob->dir = dir_east;
    ob->distance = 0;
}

} // namespace

TEST(SoldierAttack, AChasingGuardOpensFireByDistanceAndAlwaysWhenRightBesideThePlayer)
{
    TestLevel level;
    objstruct* guard = Fighter(level, 108);
    const std::vector<int>& seq = RndSequence();

    struct Case
    {
        int32_t px, py;
        int frametics;
        int chance;
        const char* why;
    } cases[] = {
        {TileCentre(11), TileCentre(10), 1, 300, "beside it"},
        {TileCentre(10) + 0x4000, TileCentre(10), 1, 300, "on its tile"},
        {TileCentre(11) + 0x7000, TileCentre(11), 1, 16, "a tile off but not close"},
        // One tile off, the sure attack reaches 0x14000 from the guard on
        // each axis, that distance itself not included.
        {TileCentre(10) + 0x13FFF, TileCentre(10), 1, 300, "just inside the square, east"},
        {TileCentre(10) + 0x14000, TileCentre(10), 1, 16, "on its edge, east"},
        {TileCentre(10) - 0x13FFF, TileCentre(10), 1, 300, "just inside, west"},
        {TileCentre(10) - 0x14000, TileCentre(10), 1, 16, "on its edge, west"},
        {TileCentre(10), TileCentre(10) + 0x13FFF, 1, 300, "just inside, south"},
        {TileCentre(10), TileCentre(10) - 0x14000, 1, 16, "on its edge, north"},
        {TileCentre(10) + 0x13FFF, TileCentre(10) - 0x13FFF, 1, 300, "just inside, diagonally"},
        {TileCentre(10) + 0x13FFF, TileCentre(10) + 0x14000, 2, 32, "on the edge on one axis"},
        {TileCentre(14), TileCentre(10), 1, 4, "four tiles"},
        {TileCentre(14), TileCentre(12), 10, 40, "four tiles in a long frame"},
        {TileCentre(10), TileCentre(3), 3, 6, "seven tiles"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        PutPlayer(c.px, c.py);
        tics = c.frametics;
        int attacks = 0;
        for (int k = 0; k < 256; k++)
        {
            Reset(guard, &s_grdchase1);
            RndSkip(k);
            T_Chase(guard);
            bool attacked = guard->state == &s_grdshoot1;
            EXPECT_EQ(attacked, seq[k] < c.chance) << "roll " << seq[k];
            EXPECT_EQ(guard->outofsight, 0);
            attacks += attacked;
            if (attacked)
            {
                EXPECT_EQ(guard->x, TileCentre(10)) << "it stops to fire";
            }
        }
        if (c.chance >= 256)
        {
            EXPECT_EQ(attacks, 256);
        }
    }

    // Out of sight there is no roll; it just chases.
    PutPlayerOnTile(14, 10);
    tilemap[12][10] = 1;
    tics = 1;
    Reset(guard, &s_grdchase1);
    RndSkip(3);
    T_Chase(guard);
    EXPECT_EQ(guard->outofsight, 1);
    EXPECT_EQ(guard->state, &s_grdchase1);
}

TEST(SoldierAttack, WhileADemoIsRecordedAGuardOneTileAwayAttacksNearItsTileCentre)
{
    TestLevel level;
    objstruct* guard = Fighter(level, 108);
    PutPlayer(TileCentre(11) + 0x7000, TileCentre(11));
    // Closer to the tile centre than 0x4000 it always attacks; from 0x4000
    // on the roll of 200 loses against the chance of 16.
    for (int32_t distance : {0x3FFF, 0x4000})
    {
        SCOPED_TRACE(distance);
        RndBefore(200);
        demorecord = true;
        Reset(guard, &s_grdchase1);
        guard->distance = distance;
        T_Chase(guard);
        demorecord = false;
        EXPECT_EQ(guard->state == &s_grdshoot1, distance < 0x4000);
    }
}

TEST(SoldierAttack, TheDudeHoldsStillOnAWonRollInItsThirdChaseStep)
{
    TestLevel level;
    objstruct* dude = Fighter(level, 313);
    PutPlayerOnTile(14, 10);
    // A roll of 0 wins against any chance above zero; here one tic at four tiles gives 4.
    RndBefore(0);
    Reset(dude, &s_dudechase3);
    T_Chase(dude);
    // Both the state and the position must be unchanged: the won roll neither starts an attack nor
    // lets the dude take its step.
    EXPECT_EQ(dude->state, &s_dudechase3);
    EXPECT_EQ(dude->x, TileCentre(10));
}

TEST(SoldierAttack, EachFamilyFiresItsNumberOfShotsAndReturnsToTheChase)
{
    struct Case
    {
        uint16_t code;
        statestruct* shoot;
        statestruct* chase;
        int shots;
    } cases[] = {
        {108, &s_grdshoot1, &s_grdchase1, 3}, {116, &s_ofcshoot1, &s_ofcchase1, 4},
        {126, &s_ssshoot1, &s_sschase1, 4},   {283, &s_bbshoot1, &s_bbchase1, 4},
        {216, &s_mutshoot1, &s_mutchase1, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        TestLevel level;
        objstruct* ob = Fighter(level, c.code);
        // Behind a wall, so that the chase it returns to rolls no new attack;
        // every shot is still heard.
        PutPlayerOnTile(13, 10);
        tilemap[12][10] = 1;
        NewState(ob, c.shoot);
        int shots = 0;
        int frames = 0;
        // The limit of 300 frames ends the loop even if the attack never leads back to the chase;
        // the state check below then fails.
        for (; frames < 300 && ob->state != c.chase; frames++)
        {
            RunFrame(1);
            // This counts noisy frames, not calls, so it equals the number of shots only while the
            // flag is cleared between frames and no frame holds two shots.
            shots += madenoise != 0;
        }
        EXPECT_EQ(ob->state, c.chase);
        EXPECT_EQ(shots, c.shots);
    }
}

TEST(SoldierAttack, HitChanceAndDamageByDistanceSightAndPace)
{
    const std::vector<int>& seq = RndSequence();
    // A standing player is hit with 256 less 16 per tile when the shooter is drawn, or less 8 when
    // it is not; for a running player the start is 160. So 4 tiles, drawn and running, give 160 -
    // 64 = 96. Codes 126 and 283 count two thirds of the distance, rounded down: 6 tiles become 4,
    // and 256 - 64 = 192. The damage shift is 2 below two tiles, 3 below four and 4 from there on,
    // using the same reduced distance.
    struct Case
    {
        uint16_t code;
        int dist; // tiles east of the shooter
        bool visible, running;
        int chance, shift;
    } cases[] = {
        {108, 0, false, false, 256, 2}, // on its tile a standing player is always hit
        {108, 1, true, false, 240, 2},
        {108, 2, true, false, 224, 3},
        {108, 3, false, false, 232, 3},
        {108, 4, true, true, 96, 4},
        {108, 10, true, true, 0, 4},
        {108, 15, true, false, 16, 4},
        {108, 16, true, false, 0, 4},
        {108, 19, false, true, 8, 4},
        {108, 20, false, true, 0, 4},
        {108, 31, false, false, 8, 4},
        {108, 32, false, false, 0, 4},
        {126, 3, false, false, 240, 3}, // the SS takes three tiles for two
        {126, 2, false, false, 248, 2},
        {283, 6, true, false, 192, 4},
        {116, 5, true, false, 176, 4},
        {216, 5, false, false, 216, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.code << " at " << c.dist << (c.visible ? " drawn" : "")
                                        << (c.running ? " running" : ""));
        TestLevel level;
        objstruct* ob = Fighter(level, c.code);
        ob->x = TileCentre(5);
        ob->tilex = 5;
        // At distance 0 the player stands a quarter tile off the centre, so the two share a tile
        // but not a point.
        PutPlayer(TileCentre(5 + c.dist) + (c.dist ? 0 : 0x4000), TileCentre(10));
        if (c.visible)
            ob->flags |= OBF_VISIBLE;
        // The two values sit on either side of the limit: 8000 already counts as running, 7999
        // does not.
        thrustspeed = c.running ? 8000 : 7999;

        int hits = 0;
        for (int k = 0; k < 256; k++)
        {
            RndSkip(k);
            // Health is refilled before each shot, and one shot takes at most 255 >> 2 = 63, so
            // the player survives every one.
            gamestate.health = 1000;
            // Health alone cannot show a hit, since a damage roll below 16 shifted by 4 takes
            // nothing. The attacker is recorded even then, so it is cleared here and compared
            // after the shot.
            LastAttacker = nullptr;
            T_Shoot(ob);
            bool hit = LastAttacker == ob;
            ASSERT_EQ(hit, seq[k] < c.chance) << "roll " << seq[k];
            if (hit)
            {
                // The damage comes from the roll right after the hit roll: 200 at shift 3 costs
                // 25. When every shot hits, k = 255 reads seq[256], so the sequence must reach
                // past the 256 starting points.
                EXPECT_EQ(gamestate.health, 1000 - (seq[k + 1] >> c.shift));
                hits++;
            }
        }
        if (c.chance == 256)
        {
            EXPECT_EQ(hits, 256);
        }
    }
}

TEST(SoldierAttack, ShotsAreHeardFromTheShooterAndNeverComeFromBeyondTheLinkedAreas)
{
    SoundWatch sounds;
    struct Case
    {
        uint16_t code;
        soundnames sound;
    } cases[] = {
        {108, ATKPISTOLSND}, {126, ATKPISTOLSND},     {116, ESCPRESSEDSND},
        {216, BOSSFIRESND},  {283, ATKMACHINEGUNSND},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        TestLevel level;
        objstruct* ob = Fighter(level, c.code);
        PutPlayerOnTile(10, 20);
        madenoise = 0;
        sounds.Clear();
        T_Shoot(ob);
        // A hit also makes the player cry out, unplaced.
        auto heard = sounds.Playing();
        // Only unplaced sounds with these names are dropped. Anything else besides the shot would
        // still break the count of one below.
        heard.erase(std::remove_if(heard.begin(), heard.end(),
                                   [](const HeardSound& h)
                                   {
                                       return !h.placed &&
                                              (h.sound == TAKEDAMAGESND || h.sound == BONUS2SND ||
                                               h.sound == BONUS3SND || h.sound == BONUS4SND);
                                   }),
                    heard.end());
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].sound, c.sound);
        EXPECT_TRUE(heard[0].placed);
        EXPECT_EQ(heard[0].x, ob->x);
        EXPECT_TRUE(madenoise);

        // Behind a wall: still a shot and a noise, never a hit.
        tilemap[10][15] = 1;
        // One miss would prove little, because without the wall a shot over these ten tiles hits
        // more often than not. Twenty misses in a row show that the wall stops them.
        for (int k = 0; k < 20; k++)
        {
            LastAttacker = nullptr;
            madenoise = 0;
            T_Shoot(ob);
            EXPECT_EQ(LastAttacker, nullptr);
            EXPECT_TRUE(madenoise);
        }
        // The wall goes away again, so that the silence checked next can only come from the area.
        tilemap[10][15] = 0;

        // From an area not linked to the player's, nothing at all.
        ob->area = 3;
        sounds.Clear();
        madenoise = 0;
        // Earlier shots may have hurt the player, so health is compared with its value here and
        // not with 100.
        int health = gamestate.health;
        for (int k = 0; k < 20; k++)
            T_Shoot(ob);
        EXPECT_TRUE(sounds.Playing().empty());
        EXPECT_FALSE(madenoise);
        EXPECT_EQ(gamestate.health, health);
    }
}

TEST(SoldierAttack, ABiteReachesOneTileBeyondTheCloseAttackDistance)
{
    SoundWatch sounds;
    const std::vector<int>& seq = RndSequence();
    TestLevel level;
    objstruct* dog = Fighter(level, 138);
    dog->x = dog->y = TileCentre(10);

    // The reach is 0x8400 plus one tile of 0x10000, which makes 0x18400, and the limit itself
    // still counts. Each axis is tested alone: the diagonal case reaches although its
    // straight-line distance is longer.
    struct Case
    {
        int32_t dx, dy;
        bool reaches;
    } cases[] = {
        {0x18400, 0, true},   {-0x18400, 0x18400, true}, {0x18401, 0, false},
        {0, -0x18401, false}, {0x4000, 0x4000, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.dx << "," << c.dy);
        PutPlayer(dog->x + c.dx, dog->y + c.dy);
        for (int k = 0; k < 256; k += 5)
        {
            RndSkip(k);
            gamestate.health = 1000;
            LastAttacker = nullptr;
            madenoise = 0;
            sounds.Clear();
            T_Bite(dog);
            auto heard = sounds.Sounds();
            EXPECT_TRUE(std::find(heard.begin(), heard.end(), DOGATTACKSND) != heard.end());
            EXPECT_TRUE(madenoise);
            // Within reach, 180 of 256 rolls bite. The attack sound and the noise come either way,
            // the second sound only with a bite.
            bool bitten = c.reaches && seq[k] < 180;
            EXPECT_EQ(LastAttacker == dog, bitten) << "roll " << seq[k];
            EXPECT_EQ(std::find(heard.begin(), heard.end(), GOOBSSND) != heard.end(), bitten);
            if (bitten)
            {
                EXPECT_EQ(gamestate.health, 1000 - (seq[k + 1] >> 4));
            }
            else if (!c.reaches)
            {
                // The next number drawn is still seq[k], which shows that T_Bite took none from
                // the generator.
                EXPECT_EQ(US_RndT(), seq[k]) << "out of reach nothing is rolled";
            }
        }
    }

    // The dude strikes with its own sound.
    dog->objclass = cls_dude;
    // Three tiles is out of reach, so no bite sound joins the list and the strike sound must be
    // the only one.
    PutPlayer(dog->x + 0x30000, dog->y);
    sounds.Clear();
    T_Bite(dog);
    EXPECT_EQ(sounds.Sounds(), std::vector<soundnames>{MOVEGUN1SND});
}

TEST(SoldierAttack, DogsAndDudesCloseInAndStrikeWithinTheirReachPlusOneFramesMove)
{
    struct Case
    {
        uint16_t code;
        statestruct* chase;
        statestruct* strike;
    } cases[] = {
        {138, &s_dogchase1, &s_dogjump1},
        {317, &s_dudechase1, &s_dudeshoot1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        TestLevel level;
        objstruct* ob = Fighter(level, c.code);
        for (int32_t extra : {0, 1})
        {
            Reset(ob, c.chase);
            // A full tile is left to walk, so a chaser that does not strike simply moves on east
            // by its speed times the tics.
            ob->distance = 65536;
            int32_t move = ob->speed * 2;
            tics = 2;
            // The reach is 0x8400 plus the distance covered in this two-tic frame. With extra 0
            // the player is exactly at the limit and is struck; one unit farther, the chaser moves
            // instead.
            PutPlayer(ob->x + 0x8400 + move + extra, ob->y - 0x100);
            T_DogChase(ob);
            if (extra == 0)
            {
                EXPECT_EQ(ob->state, c.strike);
                EXPECT_EQ(ob->x, TileCentre(10)) << "it strikes instead of moving";
            }
            else
            {
                EXPECT_EQ(ob->state, c.chase);
                EXPECT_EQ(ob->x, TileCentre(10) + move);
            }
        }
    }
}

TEST(SoldierAttack, APatrollingDogNoticesThePlayerRunsAtItAndBites)
{
    TestLevel level;
    level.WalledRoom();
    level.Object(10, 10) = SoldierCode(OBJ_DOG, true, 0);
    level.Object(20, 10) = OBJ_START_NORTH;
    BuildFromFixedStart(level);
    gamestate.difficulty = skill_medium;
    gamestate.health = 100;
    objstruct* dog = ActorsAfterPlayer().at(0);

    int frame = 0;
    for (; frame < 600 && gamestate.health == 100; frame++)
        RunFrame(2);
    EXPECT_LT(gamestate.health, 100);
    EXPECT_EQ(LastAttacker, dog);
    EXPECT_TRUE(dog->flags & OBF_ATTACKMODE);
    EXPECT_LE(std::abs(dog->x - player->x), 0x18400);
}
