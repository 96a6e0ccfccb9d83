// Projectiles and effects: the flight of needles, rockets and fire bursts
// and where they stop (walls, doors that are not fully open, the player),
// their contact damage, the rocket's smoke trail and explosion with its
// blast by distance and difficulty, the burning floor, the burning effect,
// the bullet puff, and a full actor pool that lets every launch and effect
// go without touching anything else.
#include <gtest/gtest.h>

#include <vector>

#include "act1/act1.h"
#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "draw/draw.h"
#include "play/doactor.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/boss_scene.h"
#include "support/level_fixture.h"
#include "us_1/us.h"

namespace
{

constexpr int32_t TILE = 0x10000;

// A walled room with a wall down column 20 and a door in it at (20, 10);
// area 1 lies east of the wall. The thrower is a corpse at (10, 10): it
// stands still and throws only when the test says so.
struct Projectiles : ::testing::Test
{
    TestLevel level;
    objstruct* thrower = nullptr;

    void SetUp() override
    {
        level.WalledRoom();
        level.Fill(20, 1, 20, 62, 1);
        level.Fill(21, 1, 62, 62, AREA(1));
        level.Wall(20, 10) = DoorCode(0, true);
        level.Object(5, 30) = OBJ_START_EAST;
        level.Build();
        BuildTables(); // the sines and cosines of the flight
        gamestate.difficulty = skill_easy;
        gamestate.health = 100;
        tics = 1;
        SpawnNewObj(10, 10, &s_deadguy1);
        thrower = newobj;
    }

    // The one actor in `state` (null when none).
    static objstruct* OneIn(statestruct* state)
    {
        objstruct* found = nullptr;
        for (objstruct* ob : ActorsAfterPlayer())
        {
            if (ob->state == state)
            {
                EXPECT_EQ(found, nullptr) << "more than one";
                found = ob;
            }
        }
        return found;
    }
    static int CountIn(std::initializer_list<statestruct*> states)
    {
        int n = 0;
        for (objstruct* ob : ActorsAfterPlayer())
            for (statestruct* s : states)
                n += ob->state == s;
        return n;
    }
};

} // namespace

TEST_F(Projectiles, ALaunchAimsAtThePlayerFromTheThrower)
{
    struct Case
    {
        int32_t px, py;
        int angle;
    } cases[] = {
        {TileCentre(30), TileCentre(10), 0},
        {TileCentre(10), TileCentre(3), 90},
        {TileCentre(2), TileCentre(10), 180},
        {TileCentre(10), TileCentre(40), 270},
        {TileCentre(14), TileCentre(6), 45},
        {TileCentre(14), TileCentre(9), 14},   // atan(1/4) = 14.04 degrees, truncated
        {TileCentre(14), TileCentre(11), 345}, // and south of east
        {TileCentre(10) + 0x40000, TileCentre(10) + 1, 359},
    };
    for (const Case& c : cases)
    {
        PutPlayer(c.px, c.py);
        T_SchabbThrow(thrower);
        objstruct* needle = lastobj;
        EXPECT_EQ(needle->angle, c.angle) << c.px << "," << c.py;
        EXPECT_EQ(needle->objclass, cls_needle);
        EXPECT_EQ(needle->state, &s_needle5);
        EXPECT_EQ(needle->tickcount, 1);
        EXPECT_EQ(needle->speed, 0x2000);
        EXPECT_EQ(needle->flags, OBF_NOTINGRID);
        EXPECT_EQ(needle->activity, act_always);
        EXPECT_EQ(needle->x, thrower->x);
        EXPECT_EQ(needle->tiley, thrower->tiley);
    }

    T_GiftThrow(thrower);
    EXPECT_EQ(lastobj->objclass, cls_giftrocket);
    EXPECT_EQ(lastobj->state, &s_rocket);
    T_FakeFire(thrower);
    EXPECT_EQ(lastobj->objclass, cls_fire);
    EXPECT_EQ(lastobj->state, &s_nuke1);
    EXPECT_EQ(lastobj->speed, 0x12500);
    EXPECT_EQ(lastobj->flags, OBF_NOTINGRID | OBF_FULLBRIGHT);
}

TEST_F(Projectiles, ARocketStopsAtAClosedDoorAndItsBlastHurtsByDistance)
{
    struct Case
    {
        int difficulty;
        int32_t dx, dy; // the player from where the rocket explodes
        int health;
    } cases[] = {
        {skill_easy, -0x6000, TILE, 75},
        {skill_easy, 0, 0x18400, 75},  // a tile and the blast's reach: still hurt
        {skill_easy, 0, 0x18401, 100}, // just beyond
        {skill_easy, -0x18401, 0xC000, 100},
        {skill_hard, -0x18400, -0xC000, 75},
        {skill_baby, 0, TILE, 85}, // 60, which the easiest difficulty quarters
    };
    const int32_t boomx = 20 * TILE - 0x2000; // the rocket's square meets the door
    const int32_t boomy = TileCentre(10);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dx);
        SCOPED_TRACE(c.dy);
        gamestate.difficulty = static_cast<int16_t>(c.difficulty);
        gamestate.health = 100;
        PutPlayerOnTile(30, 10);
        T_GiftThrow(thrower);
        objstruct* rocket = lastobj;
        ASSERT_EQ(rocket->angle, 0);

        // 0x2000 a tic from the centre of (10, 10) to the door's edge.
        RunFrames(74);
        EXPECT_EQ(rocket->state, &s_rocket);
        EXPECT_EQ(rocket->x, boomx - 0x2000);
        PutPlayer(boomx + c.dx, boomy + c.dy);
        RunFrame();
        ASSERT_EQ(rocket->state, &s_boom1) << "at the closed door";
        EXPECT_EQ(rocket->x, boomx);
        EXPECT_EQ(gamestate.health, 100) << "not before the blast";

        RunFrames(6);
        EXPECT_EQ(rocket->state, &s_boom2);
        EXPECT_EQ(gamestate.health, c.health);
        RunFrames(12);
        EXPECT_EQ(CountIn({&s_rocket, &s_boom1, &s_boom2, &s_boom3}), 0);
    }
}

TEST_F(Projectiles, AnExplosionMissedOnTheXAxisTakesTheTileOfItsPosition)
{
    SpawnNewObj(40, 40, &s_boom1);
    objstruct* boom = newobj;
    boom->flags = OBF_NOTINGRID;
    boom->x = TileCentre(30);
    boom->y = TileCentre(31);

    PutPlayer(TileCentre(30), TileCentre(35)); // only the y test fails
    A_Explode(boom);
    EXPECT_EQ(boom->tilex, 40);
    EXPECT_EQ(boom->tiley, 40);
    EXPECT_EQ(madenoise, 1);

    PutPlayer(TileCentre(35), TileCentre(31)); // the x test fails
    A_Explode(boom);
    EXPECT_EQ(boom->tilex, 30);
    EXPECT_EQ(boom->tiley, 31);
    EXPECT_EQ(gamestate.health, 100);
}

TEST_F(Projectiles, ANeedleHurtsThePlayerItReachesAndIsGone)
{
    PutPlayerOnTile(14, 10);
    T_SchabbThrow(thrower);
    objstruct* needle = lastobj;

    // Within 3/4 of a tile on both axes after 27 steps of 0x2000.
    RunFrames(26);
    EXPECT_EQ(needle->state, &s_needle5);
    EXPECT_EQ(needle->x, TileCentre(10) + 26 * 0x2000);
    EXPECT_EQ(needle->tilex, 13);
    ASSERT_GE(RndBefore(200), 0);
    DoActor(needle); // alone: the player's own step draws from the table too
    EXPECT_EQ(needle->state, nullptr) << "removed";
    EXPECT_EQ(gamestate.health, 100 - ((200 >> 3) + 20));
    EXPECT_EQ(LastAttacker, needle);
}

TEST_F(Projectiles, ARocketPassingCloseToThePlayerHitsAndDoesNotExplode)
{
    PutPlayer(TileCentre(16), TileCentre(10) + 0xBFFF);
    T_GiftThrow(thrower);
    objstruct* rocket = lastobj;
    rocket->angle = 0; // flying past, not at the player
    ASSERT_GE(RndBefore(98), 0);
    for (int i = 0; i < 60 && rocket->state; i++)
        DoActor(rocket);
    EXPECT_EQ(rocket->state, nullptr);
    EXPECT_EQ(CountIn({&s_boom1, &s_boom2, &s_boom3}), 0);
    EXPECT_EQ(gamestate.health, 100 - ((98 >> 3) + 30));

    // A hair further off it flies by.
    gamestate.health = 100;
    PutPlayer(TileCentre(16), TileCentre(10) + 0xC000);
    T_GiftThrow(thrower);
    rocket = lastobj;
    rocket->angle = 0;
    RunFrames(60);
    EXPECT_EQ(rocket->state, &s_rocket);
    EXPECT_GT(rocket->x, TileCentre(17));
    EXPECT_EQ(gamestate.health, 100);
}

TEST_F(Projectiles, ARocketTrailsSmokeEveryThreeTicsAndTheFirstPuffLastsSix)
{
    PutPlayerOnTile(30, 10);
    T_GiftThrow(thrower);
    objstruct* rocket = lastobj;

    RunFrame();
    objstruct* first = OneIn(&s_smoke1);
    ASSERT_NE(first, nullptr) << "the rocket's first step leaves smoke";
    EXPECT_EQ(first->x, TileCentre(10));
    EXPECT_EQ(first->objclass, cls_inert);
    EXPECT_EQ(first->flags, OBF_NOTINGRID);
    EXPECT_EQ(first->activity, act_always);

    RunFrames(2);
    EXPECT_EQ(CountIn({&s_smoke1}), 1);
    RunFrame();
    EXPECT_EQ(CountIn({&s_smoke1}), 2) << "one more three tics on";
    EXPECT_EQ(lastobj->x, rocket->x - 0x2000) << "where the rocket was";
    RunFrame();
    EXPECT_EQ(first->state, &s_smoke1) << "still in its first frame after 5 tics";
    RunFrame();
    EXPECT_EQ(first->state, &s_smoke2);
    RunFrames(8);
    EXPECT_EQ(first->state, &s_smoke4);
    RunFrame();
    EXPECT_EQ(first->state, nullptr) << "gone after 6 + 3 + 3 + 3 tics";
}

TEST_F(Projectiles, ANeedleStopsAtADoorThatIsNotFullyOpenAndPassesAnOpenOne)
{
    PutPlayerOnTile(30, 10);
    OpenDoor(0);
    for (int i = 0; i < 10; i++)
        MoveDoors();
    ASSERT_EQ(doorobjlist[0].action, door_opening);
    T_SchabbThrow(thrower);
    objstruct* needle = lastobj;
    // The needle alone steps, so the door stays as it is.
    for (int i = 0; i < 100 && needle->state; i++)
        DoActor(needle);
    EXPECT_EQ(needle->state, nullptr) << "stopped by the opening door";
    EXPECT_LT(needle->x, 20 * TILE);
    EXPECT_EQ(gamestate.health, 100);

    while (doorobjlist[0].action != door_open)
        MoveDoors();
    T_SchabbThrow(thrower);
    needle = lastobj;
    for (int i = 0; i < 90; i++)
        DoActor(needle);
    EXPECT_EQ(needle->state, &s_needle5);
    EXPECT_GT(needle->x, 21 * TILE) << "through the open door";
}

TEST_F(Projectiles, AFireBurstJumpsEveryTenTicsAndOnlyEastAndSouthAreCutToATile)
{
    PutPlayerOnTile(30, 10);
    T_FakeFire(thrower);
    objstruct* east = lastobj;
    SpawnNewObj(18, 12, &s_deadguy1);
    PutPlayerOnTile(2, 12);
    T_FakeFire(newobj);
    objstruct* west = lastobj;

    RunFrame();
    EXPECT_EQ(east->x, TileCentre(10) + TILE) << "0x12500 cut to one tile";
    EXPECT_EQ(west->x, TileCentre(18) - 0x12500);
    EXPECT_EQ(east->state, &s_nuke2);
    RunFrames(9);
    EXPECT_EQ(east->x, TileCentre(10) + TILE) << "it does not move between its jumps";
    RunFrame();
    EXPECT_EQ(east->x, TileCentre(10) + 2 * TILE);
    EXPECT_EQ(west->x, TileCentre(18) - 2 * 0x12500);

    // A long frame makes one long jump, uncut to the west.
    RunFrames(9);
    int32_t before = west->x;
    RunFrame(10);
    EXPECT_EQ(west->x, before - 10 * 0x12500);
    EXPECT_EQ(west->state, &s_nuke2);
    EXPECT_EQ(east->x, TileCentre(10) + 3 * TILE) << "and one tile east";
}

TEST_F(Projectiles, StandingInAFireBurnsEveryFrame)
{
    SpawnNewObj(12, 12, &s_deadguy1);
    objstruct* fire = newobj;
    PutPlayer(TileCentre(12) + 0x7000, TileCentre(12) - 0x7000);
    ASSERT_GE(RndBefore(250), 0);
    T_Burn(fire);
    EXPECT_EQ(gamestate.health, 100 - (250 >> 4));
    EXPECT_EQ(LastAttacker, fire);

    PutPlayerOnTile(13, 12);
    T_Burn(fire);
    EXPECT_EQ(gamestate.health, 100 - (250 >> 4));
}

TEST_F(Projectiles, TheBurningEffectAndTheBulletPuffSitWhereTheyAreMade)
{
    A_TaxiMorph(thrower);
    objstruct* burn = lastobj;
    EXPECT_EQ(burn->state, &s_taxiburn1);
    EXPECT_EQ(burn->x, thrower->x);
    EXPECT_EQ(burn->objclass, cls_inert);
    EXPECT_EQ(burn->flags, OBF_YIELDGRID);
    EXPECT_GE(burn->tickcount, 1);
    EXPECT_LE(burn->tickcount, 10);
    EXPECT_EQ(thrower->state, &s_deadguy1) << "the corpse stays as it is";

    T_BulletPuff(0x123456, 0x2A7FFF, player);
    objstruct* puff = lastobj;
    EXPECT_EQ(puff->state, &s_puff1);
    EXPECT_EQ(puff->tickcount, 1);
    EXPECT_EQ(puff->x, 0x123456);
    EXPECT_EQ(puff->y, 0x2A7FFF);
    EXPECT_EQ(puff->tilex, 0x12);
    EXPECT_EQ(puff->tiley, 0x2A);
    EXPECT_EQ(puff->objclass, cls_bulletpuff);
    EXPECT_EQ(puff->angle, 2);
    EXPECT_EQ(puff->flags, OBF_NOTINGRID);
    RunFrames(13);
    EXPECT_EQ(puff->state, nullptr) << "four frames of 3 tics";
}

TEST_F(Projectiles, WithThePoolFullEveryLaunchAndEffectIsLetGo)
{
    PutPlayerOnTile(30, 10);
    T_GiftThrow(thrower);
    objstruct* rocket = lastobj;
    FillPool();
    const int32_t count = objcount;
    objstruct* const tail = lastobj;

    T_SchabbThrow(thrower);
    T_GiftThrow(thrower);
    T_FakeFire(thrower);
    A_Smoke(rocket);
    A_TaxiMorph(thrower);
    T_BulletPuff(TileCentre(5), TileCentre(5), player);
    RunFrames(3); // the rocket flies on without its smoke

    EXPECT_EQ(objcount, count);
    EXPECT_EQ(lastobj, tail);
    EXPECT_EQ(rocket->state, &s_rocket);
    EXPECT_EQ(rocket->x, TileCentre(10) + 3 * 0x2000);
}
