// The player's weapons: the number keys and their odd order, the knife when
// a gun runs dry, the attack sequence of every weapon (its rate of fire
// while the button is held, the end of an attack with nothing left to fire),
// the hitscan rays (spread, walls, doors, several enemies on one ray, the
// silent bow) and the knife's reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "act1/act1.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "agent/pickups.h"
#include "draw/draw.h"
#include "in/in.h"
#include "play/controls.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/level_fixture.h"
#include "support/play_scene.h"
#include "support/sound_watch.h"
#include "us_1/us.h"

namespace
{

constexpr uint16_t GUARD_WEST = SoldierCode(OBJ_GRD, false, 2); // a standing guard looking west

// A walled room with the player on (10, 10) facing east and a standing
// guard at each given tile, every one aware and hard to kill.
std::vector<objstruct*> Range(TestLevel& level, std::initializer_list<std::pair<int, int>> guards)
{
    level.WalledRoom();
    level.Object(10, 10) = OBJ_START_EAST;
    for (auto [x, y] : guards)
        level.Object(x, y) = GUARD_WEST;
    UseTrigTables();
    FreshGame();
    BuildFromFixedStart(level);
    tics = 1;
    std::vector<objstruct*> actors = ActorsAfterPlayer();
    for (objstruct* ob : actors)
    {
        ob->flags |= OBF_ATTACKMODE;
        ob->hitpoints = 30000;
    }
    return actors;
}

void Arm(weaponkind w, int16_t rounds)
{
    gamestate.weapon = gamestate.pickedweapon = gamestate.topweapon = w;
    gamestate.hasomega = gamestate.hasdualomega = gamestate.haspw87 = -1;
    gamestate.hascryobow = gamestate.hasak47 = gamestate.hasnailgun = gamestate.hasnukegun = -1;
    if (int16_t* field = AmmoOf(w))
        *field = rounds;
}

// Presses fire and holds it (or lets go at once) until the attack ends;
// returns the tics it took.
int Attack(bool hold, int limit = 400)
{
    buttonstate[cb_attack] = true;
    buttonheld[cb_attack] = false;
    Cmd_Fire();
    int t = 0;
    while (player->state == &s_attack && t < limit)
    {
        tics = 1;
        buttonstate[cb_attack] = hold;
        buttonheld[cb_attack] = hold;
        T_Attack(player);
        t++;
    }
    return t;
}

int Lost(objstruct* ob)
{
    return 30000 - ob->hitpoints;
}

} // namespace

TEST(Weapons, NumberKeysChooseOwnedWeaponsKeyFiveTheRifleAndSixTheBow)
{
    TestLevel level;
    Range(level, {});
    gamestate.hascryobow = -1;
    gamestate.bolts = 3;
    Keyboard[sc_6] = true;
    CheckWeaponChange();
    EXPECT_EQ(gamestate.weapon, wpn_cryobow);
    EXPECT_EQ(gamestate.pickedweapon, wpn_cryobow);
    Keyboard[sc_6] = false;

    Keyboard[sc_5] = true; // no AK-47 owned
    CheckWeaponChange();
    EXPECT_EQ(gamestate.weapon, wpn_cryobow);
    gamestate.hasak47 = -1;
    gamestate.missile = 5;
    CheckWeaponChange();
    EXPECT_EQ(gamestate.weapon, wpn_ak47);
    Keyboard[sc_5] = false;

    // Several keys at once: the later key in the order wins.
    gamestate.haspw87 = -1;
    gamestate.shells = 4;
    Keyboard[sc_1] = Keyboard[sc_4] = true;
    CheckWeaponChange();
    EXPECT_EQ(gamestate.weapon, wpn_pw87);
    Keyboard[sc_4] = false;
    CheckWeaponChange();
    EXPECT_EQ(gamestate.weapon, wpn_knife) << "the knife needs nothing";
}

TEST(Weapons, AnEmptyGunGivesWayToTheKnifeAtOnce)
{
    TestLevel level;
    Range(level, {});
    Arm(wpn_omega, 0);
    CheckWeaponChange();
    EXPECT_EQ(gamestate.weapon, wpn_knife);
    EXPECT_EQ(gamestate.pickedweapon, wpn_knife);
    EXPECT_STREQ(gamestate.message, "``Shit! Fucking thing needs ammo!''");
}

TEST(Weapons, EachWeaponsRateOfFireWhileTheButtonIsHeld)
{
    // Shots in the 120 tics after the press, fire held throughout.
    const struct
    {
        weaponkind weapon;
        int shots;
    } cases[] = {
        {wpn_omega, 10}, {wpn_dualomega, 19}, {wpn_pw87, 1},     {wpn_cryobow, 1},
        {wpn_ak47, 15},  {wpn_nailgun, 23},   {wpn_nukegun, 19},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.weapon);
        TestLevel level;
        Range(level, {});
        Arm(c.weapon, 200);
        int t = Attack(true, 120);
        EXPECT_EQ(200 - *AmmoOf(c.weapon), c.shots);
        if (c.shots == 1)
        {
            EXPECT_LT(t, 120) << "no repeat: the attack ends by itself";
        }
    }
}

TEST(Weapons, OnePressOfEachWeaponAndHowLongItsAttackLasts)
{
    const struct
    {
        weaponkind weapon;
        int shots, tics;
    } cases[] = {
        {wpn_knife, 0, 12},   {wpn_omega, 1, 24}, {wpn_dualomega, 2, 24}, {wpn_pw87, 1, 63},
        {wpn_cryobow, 1, 44}, {wpn_ak47, 1, 16},  {wpn_nailgun, 2, 20},   {wpn_nukegun, 2, 36},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.weapon);
        TestLevel level;
        Range(level, {});
        Arm(c.weapon, 50);
        EXPECT_EQ(Attack(false), c.tics);
        if (AmmoOf(c.weapon))
        {
            EXPECT_EQ(50 - *AmmoOf(c.weapon), c.shots);
        }
        EXPECT_EQ(player->state, &s_player);
        EXPECT_EQ(gamestate.attackstep, 0);
        EXPECT_EQ(gamestate.weaponstep, 0);
    }
}

TEST(Weapons, RunningDryMidAttackEndsItWithTheKnife)
{
    {
        // One round left in the pistol and fire held: the shot, a repeat
        // that finds nothing, the end, the knife.
        TestLevel level;
        Range(level, {});
        Arm(wpn_omega, 1);
        EXPECT_EQ(Attack(true), 30);
        EXPECT_EQ(gamestate.ammo, 0);
        EXPECT_EQ(gamestate.weapon, wpn_knife);
        EXPECT_EQ(gamestate.pickedweapon, wpn_omega) << "the choice is kept for the next clip";
        GiveAmmo(12);
        EXPECT_EQ(gamestate.weapon, wpn_omega);
    }
    {
        // The Nukegun's last cell goes at the first shot: no repeat, the
        // attack ends after the last step's 18 tics.
        TestLevel level;
        Range(level, {});
        Arm(wpn_nukegun, 1);
        EXPECT_EQ(Attack(true), 36);
        EXPECT_EQ(gamestate.nuclear, 0);
        EXPECT_EQ(gamestate.weapon, wpn_knife);
    }
}

TEST(Weapons, AttackingCancelsFreshPressesButKeepsMoving)
{
    TestLevel level;
    Range(level, {});
    Arm(wpn_pw87, 10);
    buttonstate[cb_attack] = true;
    Cmd_Fire();
    int32_t x0 = player->x;
    tics = 1;
    buttonstate[cb_use] = true;
    buttonheld[cb_use] = false;
    buttonstate[cb_attack] = true;
    buttonheld[cb_attack] = false;
    controly = -35;
    T_Attack(player);
    EXPECT_FALSE(buttonstate[cb_use]);
    EXPECT_FALSE(buttonstate[cb_attack]);
    EXPECT_GT(player->x, x0) << "still walking";
    EXPECT_EQ(plux, player->x >> 8);

    // No weapon change during the attack: only the think of the ready
    // state looks at the number keys.
    Keyboard[sc_2] = true;
    T_Attack(player);
    EXPECT_EQ(gamestate.weapon, wpn_pw87);
}

TEST(Weapons, ThePW87CanPutAllFiveRaysIntoOneEnemy)
{
    TestLevel level;
    auto guards = Range(level, {{12, 10}});
    Arm(wpn_pw87, 10);
    SoundWatch sounds;
    sounds.Clear();
    GunAttack(player);
    EXPECT_GE(Lost(guards[0]), 5 * 30);
    EXPECT_LE(Lost(guards[0]), 165);
    EXPECT_TRUE(madenoise);
}

TEST(Weapons, RaysThatHitAWallRicochetExceptTheShotgunsAndTheBowEndsItsVolley)
{
    const struct
    {
        weaponkind weapon;
        int draws; // from the random table
        int rays;  // spread sizes, from the shot generator
        bool ricochet, noise;
    } cases[] = {
        {wpn_omega, 2, 1, true, true},     // the side of the spread, the ricochet
        {wpn_pw87, 5, 5, false, true},     // five rays, no ricochet
        {wpn_nailgun, 4, 2, true, true},   // two rays, two ricochets
        {wpn_cryobow, 1, 1, false, false}, // the first ray ends the volley, silently
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.weapon);
        TestLevel level;
        level.WalledRoom();
        level.Fill(12, 1, 12, 62, 1);
        level.Object(10, 10) = OBJ_START_EAST;
        UseTrigTables();
        FreshGame();
        BuildFromFixedStart(level);
        Arm(c.weapon, 10);
        SoundWatch sounds;
        sounds.Clear();
        madenoise = 0;
        int before = rndindex;
        uint32_t shotstart = shotrandstate;
        GunAttack(player);
        EXPECT_EQ((rndindex - before + 256) % 256, c.draws);
        uint32_t shotend = shotrandstate;
        SeedShotRand(shotstart);
        for (int r = 0; r < c.rays; r++)
            ShotRand();
        EXPECT_EQ(shotrandstate, shotend) << "one spread size a ray";
        auto heard = sounds.Sounds();
        bool ricochet = std::any_of(heard.begin(), heard.end(),
                                    [](soundnames s)
                                    { return s == RICOCHET1 || s == RICOCHET2 || s == RICOCHET3; });
        EXPECT_EQ(ricochet, c.ricochet);
        EXPECT_EQ(madenoise != 0, c.noise);
    }
}

TEST(Weapons, AClosedDoorStopsARayAndAnOpenOneLetsItThrough)
{
    TestLevel level;
    level.WalledRoom();
    level.Fill(12, 1, 12, 62, 1);
    level.Wall(12, 10) = DoorCode(0, true); // a door in the wall, walked through east-west
    level.Fill(13, 1, 62, 62, AREA(1));
    level.Object(10, 10) = OBJ_START_EAST;
    level.Object(13, 10) = GUARD_WEST;
    UseTrigTables();
    FreshGame();
    BuildFromFixedStart(level);
    objstruct* guard = ActorsAfterPlayer().at(0);
    guard->flags |= OBF_ATTACKMODE;
    guard->hitpoints = 30000;
    Arm(wpn_ak47, 10);

    GunAttack(player);
    EXPECT_EQ(Lost(guard), 0) << "closed";

    OpenDoor(0);
    for (int i = 0; i < 80; i++)
    {
        tics = 1;
        MoveDoors();
    }
    GunAttack(player);
    EXPECT_GE(Lost(guard), 10) << "open";
}

TEST(Weapons, TwoEnemiesAtOneRayPointAreBothHit)
{
    TestLevel level;
    auto guards = Range(level, {{12, 10}, {12, 11}});
    // The second stands a little south of the first, within a quarter
    // tile of the same points of the ray.
    guards[1]->y = guards[0]->y + 0x2000;
    Arm(wpn_omega, 10);
    GunAttack(player);
    EXPECT_GE(Lost(guards[0]), 7);
    EXPECT_GE(Lost(guards[1]), 7);
}

TEST(Weapons, TheKnifeReachesOnlyWhatWasDrawnInTheMiddleAndNear)
{
    centerx = 159;
    shootdelta = 32;
    const struct
    {
        bool visible;
        int screenx;
        int32_t depth;
        bool hit;
    } cases[] = {
        {true, 159, 0x10000, true},       {true, 159 + 32, 0x18000, true},
        {true, 159 - 33, 0x10000, false}, {true, 159, 0x18001, false},
        {false, 159, 0x10000, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.visible << " " << c.screenx << " " << c.depth);
        TestLevel level;
        auto guards = Range(level, {{11, 10}});
        Arm(wpn_knife, 0);
        objstruct* g = guards[0];
        g->flags = c.visible ? g->flags | OBF_VISIBLE : g->flags & ~OBF_VISIBLE;
        g->screenx = static_cast<int16_t>(c.screenx);
        g->viewdepth = c.depth;
        madenoise = 0;
        KnifeAttack(player);
        EXPECT_TRUE(madenoise);
        EXPECT_EQ(Lost(g) > 0, c.hit);
        EXPECT_LE(Lost(g), 63);
    }

    // The nearest of several in the middle takes the blow.
    TestLevel level;
    auto guards = Range(level, {{11, 10}, {11, 11}});
    for (objstruct* g : guards)
    {
        g->flags |= OBF_VISIBLE;
        g->screenx = 159;
    }
    guards[0]->viewdepth = 0x12000;
    guards[1]->viewdepth = 0x11000;
    RndBefore(200);
    KnifeAttack(player);
    EXPECT_EQ(Lost(guards[0]), 0);
    EXPECT_EQ(Lost(guards[1]), 200 >> 2);
}
