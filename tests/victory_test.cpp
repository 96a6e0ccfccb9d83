// The victory run on a small map: the exit trigger makes the runner on the
// tile south of the player, the view turns south and backs away north, the
// runner runs six tiles, leaps and yells and the game is won 300 tics
// later, while no damage reaches the player; the turn for every starting
// angle; the view kept on the map; and a full actor pool. Also the box test
// the death camera places its view with.
#include <gtest/gtest.h>

#include <algorithm>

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

// A walled room with the trigger at (30, 39) and the player started below
// it on (30, 40), then stepping onto it.
struct VictoryRun : ::testing::Test
{
    TestLevel level;

    void SetUp() override
    {
        level.WalledRoom();
        level.Object(30, 40) = OBJ_START_NORTH;
        level.Object(30, 39) = OBJ_EXITTILE;
        BuildFromFixedStart(level);
        BuildTables();
        gamestate.health = 100;
        tics = 1;
        playstate = ps_playing;
    }
    // The player onto the trigger; the runner's random start is the first
    // value of the table.
    objstruct* StepOnTrigger(int angle = 90)
    {
        player->angle = static_cast<int16_t>(angle);
        PutPlayerOnTile(30, 39);
        RndSkip(0);
        Thrust(90, 0);
        return gamestate.victorymode ? lastobj : nullptr;
    }
};

} // namespace

TEST_F(VictoryRun, TheTriggerStartsTheRunWithTheRunnerBehindThePlayer)
{
    objstruct* runner = StepOnTrigger();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->objclass, cls_victoryrunner);
    EXPECT_EQ(runner->state, &s_tovirun1);
    EXPECT_EQ(runner->tickcount, RndSequence()[0] % 12 + 1);
    EXPECT_EQ(runner->tilex, 30);
    EXPECT_EQ(runner->tiley, 40) << "registered one tile south";
    EXPECT_EQ(runner->x, player->x);
    EXPECT_EQ(runner->y, player->y) << "but standing where the player stands";
    EXPECT_EQ(runner->dir, dir_north);
    EXPECT_EQ(runner->scratch1, 6);
    EXPECT_EQ(runner->distance, 0);
}

TEST_F(VictoryRun, TheRunnerRunsLeapsAndYellsAndTheGameIsWon)
{
    objstruct* runner = StepOnTrigger();
    ASSERT_NE(runner, nullptr);
    ASSERT_EQ(RndSequence()[0] % 12 + 1, 9) << "the start the frames below count from";

    int frame = 0, jumped = 0, yelled = 0, landed = 0;
    for (frame = 1; frame < 1000 && playstate == ps_playing; frame++)
    {
        statestruct* before = runner->state;
        RunFrame();
        if (!jumped && runner->state == &s_tovijump1)
            jumped = frame;
        if (!yelled && before == &s_tovijump2 && runner->state == &s_tovijump3)
            yelled = frame;
        if (!landed && runner->state == &s_tovijump4)
            landed = frame;

        // No harm comes to the player meanwhile.
        TakeDamage(50, nullptr);
        ASSERT_EQ(gamestate.health, 100);
    }
    EXPECT_EQ(playstate, ps_victorious);
    // Five tiles at 2048 a tic, with the pauses of the steps between.
    EXPECT_EQ(jumped, 184);
    EXPECT_EQ(yelled, 212);
    EXPECT_EQ(landed, 226);
    EXPECT_EQ(frame - 1, landed + 300) << "won 300 tics after landing";
    EXPECT_EQ(runner->tilex, 30);
    EXPECT_EQ(runner->y, TileCentre(35) - 41 * 680) << "six tile centres, then the leap";

    // The view has turned south and backed away to five tiles and a bit
    // north of the trigger.
    EXPECT_EQ(player->angle, 270);
    EXPECT_EQ(player->y, (39 - 5) * 0x10000 - 0x3000);
    EXPECT_EQ(player->x, TileCentre(30));
}

TEST_F(VictoryRun, TheViewTurnsSouthTheWayItsAngleLies)
{
    struct Case
    {
        int from;
        int frames; // one-tic frames until it faces south
    } cases[] = {{90, 60}, {0, 90}, {300, 10}, {359, 30}, {271, 1}, {269, 1}, {270, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.from);
        gamestate.victorymode = 0;
        player->state = &s_player;
        ASSERT_NE(StepOnTrigger(c.from), nullptr);
        int frames = 0;
        int last = player->angle;
        while (player->angle != 270 && frames < 200)
        {
            VictorySpin();
            // Below 270 the angle only rises, above it only falls.
            EXPECT_EQ(player->angle > last, c.from < 270);
            last = player->angle;
            frames++;
        }
        EXPECT_EQ(frames, c.frames);
    }

    // A long frame turns and backs away by as much, and stops on the mark.
    gamestate.victorymode = 0;
    ASSERT_NE(StepOnTrigger(90), nullptr);
    tics = 10;
    VictorySpin();
    EXPECT_EQ(player->angle, 120);
    EXPECT_EQ(player->y, TileCentre(39) - 40960);
    for (int i = 0; i < 20; i++)
        VictorySpin();
    EXPECT_EQ(player->angle, 270);
    EXPECT_EQ(player->y, 34 * 0x10000 - 0x3000);
}

TEST_F(VictoryRun, WithThePoolFullTheGameIsWonAtOnce)
{
    FillPool();
    const int32_t count = objcount;
    PutPlayerOnTile(30, 39);
    Thrust(90, 0);
    EXPECT_EQ(playstate, ps_victorious);
    EXPECT_EQ(objcount, count);
}

TEST(VictoryRunEdge, ATriggerNearTheTopOfAnOpenMapKeepsTheViewOnIt)
{
    TestLevel level;
    level.Fill(0, 0, MAP_TILES - 1, MAP_TILES - 1, AREA(0)); // no walls at all
    level.Object(5, 3) = OBJ_START_NORTH;
    level.Object(5, 2) = OBJ_EXITTILE;
    level.Object(9, 63) = OBJ_EXITTILE;
    BuildFromFixedStart(level);
    tics = 10;
    PutPlayerOnTile(5, 2);
    Thrust(90, 0);
    ASSERT_TRUE(gamestate.victorymode);
    for (int i = 0; i < 50; i++)
    {
        VictorySpin();
        EXPECT_GE(player->y, 0x8000);
    }
    for (int i = 0; i < 200; i++)
        RunFrame();

    // A trigger on the last row: the runner is put on that row, not below.
    gamestate.victorymode = 0;
    player->state = &s_player;
    PutPlayer(TileCentre(9), TileCentre(63));
    Thrust(90, 0);
    ASSERT_TRUE(gamestate.victorymode);
    EXPECT_EQ(lastobj->tiley, 63);
}

TEST(DeathCameraBox, ASpotIsFreeWhenTheViewsBoxTouchesNoWallDoorOrBlockingStatic)
{
    TestLevel level;
    level.WalledRoom();
    level.Wall(20, 20) = 1;
    level.Object(10, 10) = OBJ_START_NORTH;
    BuildFromFixedStart(level);
    objstruct probe{};
    struct Case
    {
        int32_t x, y;
        bool free;
    } cases[] = {
        {TileCentre(19), TileCentre(19), true},
        {20 * 0x10000 - 0x5800, TileCentre(20), false}, // the box's edge on the wall
        {20 * 0x10000 - 0x5801, TileCentre(20), true},
        {TileCentre(20), 21 * 0x10000 + 0x5800, true},
        {TileCentre(20), 21 * 0x10000 + 0x57FF, false},
        {0x5800, TileCentre(5), false},   // in the border wall
        {-0x10000, TileCentre(5), false}, // off the map
    };
    for (const Case& c : cases)
    {
        probe.x = c.x;
        probe.y = c.y;
        EXPECT_EQ(CheckPosition(&probe), c.free) << c.x << "," << c.y;
    }
    // Actors do not count.
    SpawnNewObj(30, 30, &s_grdstand);
    newobj->flags |= OBF_SHOOTABLE;
    probe.x = probe.y = TileCentre(30);
    EXPECT_TRUE(CheckPosition(&probe));
}
