// The player moving: where it starts and which way it faces, turning with
// the remainder carried between frames, walking, running, side-stepping and
// backing off, the collision box against walls, doors, blocking statics and
// solid actors, sliding along walls, the speed limit of one move, the exit
// trigger and walking through walls with noclip. Input comes through the
// input seam as a player would give it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "act1/act1.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "draw/draw.h"
#include "game/game.h"
#include "in/in.h"
#include "play/controls.h"
#include "support/actor_scene.h"
#include "support/level_fixture.h"
#include "support/play_scene.h"

namespace
{

// A walled room with the player on (10, 10) facing the given start code.
void Room(TestLevel& level, uint16_t start = OBJ_START_EAST)
{
    level.WalledRoom();
    level.Object(10, 10) = start;
}

void Begin(TestLevel& level)
{
    UseTrigTables();
    FreshGame();
    level.Build();
    StartPlay();
}

struct Fixture : ::testing::Test
{
    ~Fixture() override { StopPlay(); }
};

using PlayerMove = Fixture;

// One tic of the player's own think with the given controls.
void Tic(int32_t cx, int32_t cy, int frametics = 1)
{
    tics = frametics;
    controlx = cx;
    controly = cy;
    T_Player(player);
}

} // namespace

TEST_F(PlayerMove, StartsOnTheCentreOfItsTileFacingItsCode)
{
    const struct
    {
        uint16_t code;
        int angle;
    } cases[] = {{19, 90}, {20, 0}, {21, 270}, {22, 180}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        TestLevel level;
        level.WalledRoom();
        level.Fill(20, 20, 30, 30, AREA(3));
        level.Object(25, 24) = c.code;
        Begin(level);
        EXPECT_EQ(player->angle, c.angle);
        EXPECT_EQ(player->x, 25 * 65536 + 0x8000);
        EXPECT_EQ(player->y, 24 * 65536 + 0x8000);
        EXPECT_EQ(player->tilex, 25);
        EXPECT_EQ(player->tiley, 24);
        EXPECT_EQ(player->area, 3);
        EXPECT_EQ(player->state, &s_player);
        EXPECT_EQ(player->objclass, cls_player);
        EXPECT_EQ(player->flags, OBF_NOTINGRID);
        EXPECT_EQ(actorat[25][24], nullptr) << "the player is never in the grid";
        EXPECT_TRUE(areabyplayer[3]);
        EXPECT_FALSE(areabyplayer[0]);
        EXPECT_EQ(gamestate.bobv, 1) << "placing the player is a move of nothing";
        StopPlay();
    }
}

TEST_F(PlayerMove, TurningCarriesTheRemainderOfADegree)
{
    TestLevel level;
    Room(level);
    Begin(level);
    PressKey(sc_LeftArrow);
    PlayFrame();
    ASSERT_EQ(tics, 1);
    EXPECT_EQ(controlx, -35);
    EXPECT_EQ(player->angle, 1) << "left is anticlockwise";
    EXPECT_EQ(anglefrac, -15);
    PlayFrame();
    EXPECT_EQ(player->angle, 3);
    EXPECT_EQ(anglefrac, -10);

    // Right turns clockwise, down through 0 to 359.
    ReleaseKey(sc_LeftArrow);
    PressKey(sc_RightArrow);
    PlayFrames(3);
    EXPECT_EQ(player->angle, 359); // 25, 40 and 35 units: 1, 2 and 1 degrees
    EXPECT_EQ(anglefrac, 15);
}

TEST_F(PlayerMove, WalksRunsAndBacksOff)
{
    TestLevel level;
    Room(level); // facing east
    Begin(level);
    int32_t x0 = player->x;

    PressKey(sc_UpArrow);
    PlayFrame();
    EXPECT_EQ(thrustspeed, 35 * 150);
    EXPECT_EQ(player->x - x0, FixedMul(35 * 150, 65536));
    EXPECT_EQ(player->y, TileCentre(10));

    PressKey(sc_LShift);
    int32_t x1 = player->x;
    PlayFrame();
    EXPECT_EQ(thrustspeed, 70 * 150) << "running doubles the speed";
    EXPECT_EQ(player->x - x1, 70 * 150);
    EXPECT_GE(thrustspeed, 8000) << "fast enough to spoil an enemy's aim";

    ReleaseKey(sc_LShift);
    ReleaseKey(sc_UpArrow);
    PressKey(sc_DownArrow);
    int32_t x2 = player->x;
    PlayFrame();
    EXPECT_EQ(thrustspeed, 35 * 100) << "backwards is two thirds as fast";
    EXPECT_EQ(player->x - x2, -35 * 100);

    // Up and down together cancel.
    PressKey(sc_UpArrow);
    int32_t x3 = player->x;
    PlayFrame();
    EXPECT_EQ(controly, 0);
    EXPECT_EQ(player->x, x3);
    EXPECT_EQ(plux, player->x >> 8);
}

TEST_F(PlayerMove, SideStepsWithoutTurning)
{
    TestLevel level;
    Room(level, OBJ_START_NORTH);
    Begin(level);

    // The strafe button turns the turning keys into side-steps.
    PressKey(sc_Alt);
    PressKey(sc_RightArrow);
    int32_t x0 = player->x;
    PlayFrame();
    EXPECT_EQ(player->angle, 90);
    EXPECT_EQ(player->x - x0, 35 * 150);
    EXPECT_EQ(player->y, TileCentre(10));
    ReleaseKey(sc_RightArrow);
    ReleaseKey(sc_Alt);

    // The side-step buttons move a fixed amount, doubled when running.
    buttonscan[cb_strafeleft] = sc_Q;
    buttonscan[cb_straferight] = sc_E;
    PressKey(sc_Q);
    int32_t x1 = player->x;
    PlayFrame();
    EXPECT_EQ(player->x - x1, -5250);
    PressKey(sc_LShift);
    int32_t x2 = player->x;
    PlayFrame();
    EXPECT_EQ(player->x - x2, -10500);
    EXPECT_EQ(player->angle, 90);
}

TEST_F(PlayerMove, OneMoveIsNeverMoreThanJustUnderTwoHalfWidths)
{
    TestLevel level;
    Room(level);
    Begin(level);
    int32_t x0 = player->x;
    // Running forward through a 10-tic frame.
    Tic(0, -700, 10);
    EXPECT_EQ(thrustspeed, 105000);
    EXPECT_EQ(player->x - x0, FixedMul(0xAFFF, 65536));
    EXPECT_EQ(player->x - x0, 0xAFFF);
}

TEST_F(PlayerMove, TheBoxKeepsItsHalfWidthFromEveryWall)
{
    TestLevel level;
    Room(level);
    level.Wall(12, 10) = 1;
    Begin(level);

    // The box edge on the last unit before the wall tile is fine; one more
    // and its corner would be inside.
    player->x = 12 * 65536 - PLAYERSIZE - 1;
    EXPECT_TRUE(TryMove(player));
    player->x++;
    EXPECT_FALSE(TryMove(player));

    player->x = 12 * 65536 - PLAYERSIZE - 1;
    int32_t y0 = player->y;
    for (int i = 0; i < 20; i++)
        Tic(0, -35); // into the wall
    EXPECT_EQ(player->x, 12 * 65536 - PLAYERSIZE - 1);
    EXPECT_EQ(player->y, y0);

    // The corner: diagonally off the wall's corner the box is clear, one
    // unit further it is not.
    player->x = 12 * 65536 - PLAYERSIZE;
    player->y = 11 * 65536 + PLAYERSIZE;
    EXPECT_TRUE(TryMove(player));
    player->y--;
    EXPECT_FALSE(TryMove(player));
}

TEST_F(PlayerMove, SlidesAlongAWallItWalksIntoAtAnAngle)
{
    TestLevel level;
    Room(level);
    level.Fill(5, 5, 20, 5, 1); // a wall along row 5
    level.Object(10, 10) = 0;
    level.Object(10, 6) = OBJ_START_NORTH;
    Begin(level);
    player->angle = 45; // north-east, into the wall
    int32_t x0 = player->x;
    for (int i = 0; i < 40; i++)
        Tic(0, -35);
    EXPECT_GE(player->y - PLAYERSIZE, 6 * 65536) << "stopped by the wall";
    EXPECT_LT(player->y - PLAYERSIZE, 6 * 65536 + 3712);
    EXPECT_GT(player->x, x0 + 40 * 3000) << "but still going east";
}

TEST_F(PlayerMove, ClosedDoorsAndBlockingStaticsStopThePlayerOpenDoorsDoNot)
{
    TestLevel level;
    Room(level);
    level.Fill(13, 1, 13, 62, 1);
    level.Wall(13, 10) = DoorCode(0, true); // a door walked through east-west
    level.Fill(14, 1, 62, 62, AREA(1));
    level.Object(10, 12) = OBJ_STATIC0 + 1; // a block
    level.Object(10, 13) = OBJ_STATIC0 + 4; // scenery the player walks past
    Begin(level);

    for (int i = 0; i < 60; i++)
        Tic(0, -35);
    EXPECT_LT(player->x + PLAYERSIZE, 13 * 65536) << "the closed door holds";
    EXPECT_EQ(player->tilex, 12);

    OpenDoor(0);
    for (int i = 0; i < 80; i++)
    {
        tics = 1;
        MoveDoors();
    }
    ASSERT_EQ(doorobjlist[0].action, door_open);
    for (int i = 0; i < 60; i++)
        Tic(0, -35);
    EXPECT_GT(player->tilex, 13) << "through the open doorway";

    // South from (10, 10): the block stops the box short of its tile; the
    // scenery beyond it does not matter.
    player->x = TileCentre(10);
    player->y = TileCentre(10);
    player->angle = 270;
    for (int i = 0; i < 60; i++)
        Tic(0, -35);
    EXPECT_LT(player->y + PLAYERSIZE, 12 * 65536);
    EXPECT_EQ(player->tiley, 11);

    player->x = TileCentre(10);
    player->y = TileCentre(13);
    EXPECT_TRUE(TryMove(player)) << "scenery never blocks";
}

TEST_F(PlayerMove, ASolidActorBlocksWithinItsClearanceOnBothAxes)
{
    TestLevel level;
    Room(level);
    level.Object(20, 20) = SoldierCode(OBJ_GRD, false, 0); // a standing guard
    Begin(level);
    objstruct* guard = actorat[20][20];
    ASSERT_TRUE(ActorIsPointer(guard));

    const struct
    {
        int32_t dx, dy;
        bool free;
    } cases[] = {
        {0x8400, 0x8400, false}, {-0x8400, 0x8400, false}, {0x8401, 0x8400, true},
        {0x8400, -0x8401, true}, {0, 0x8400, false},       {0, 0x8401, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        player->x = guard->x + c.dx;
        player->y = guard->y + c.dy;
        EXPECT_EQ(TryMove(player), c.free);
    }

    // A dead one no longer blocks.
    guard->flags &= ~OBF_SHOOTABLE;
    player->x = guard->x + 0x4000;
    player->y = guard->y;
    EXPECT_TRUE(TryMove(player));
}

TEST_F(PlayerMove, TheExitTriggerStartsTheVictoryRunInTheSameTic)
{
    TestLevel level;
    Room(level);
    level.Object(11, 10) = OBJ_EXITTILE;
    Begin(level);
    uint16_t plux0 = plux;
    int steps = 0;
    while (!gamestate.victorymode && steps < 30)
    {
        Tic(0, -70);
        steps++;
    }
    ASSERT_TRUE(gamestate.victorymode);
    EXPECT_EQ(player->tilex, 11);
    EXPECT_NE(player->x >> 8, plux) << "the last bookkeeping of that tic is skipped";
    EXPECT_NE(plux, plux0);

    // From then on the victory run moves the view, not the controls.
    int32_t x = player->x;
    Tic(0, -70);
    EXPECT_EQ(player->x, x);
}

TEST_F(PlayerMove, NoclipWalksThroughWallsButNotOffTheMap)
{
    TestLevel level;
    Room(level, 22);            // facing west
    level.Fill(1, 1, 5, 62, 1); // solid rock along the west edge
    Begin(level);
    noclip = true;
    for (int i = 0; i < 200; i++)
        Tic(0, -70); // 10500 a tic
    EXPECT_GT(player->x, 0x20000);
    EXPECT_LE(player->x, 0x20000 + 10500);

    player->angle = 90; // north, still in the rock
    for (int i = 0; i < 200; i++)
        Tic(0, -70);
    EXPECT_GT(player->y, 0x20000);
    EXPECT_LE(player->y, 0x20000 + 10500);

    player->angle = 0; // east to the far side and into the edge wall
    for (int i = 0; i < 400; i++)
        Tic(0, -70);
    EXPECT_LE(player->x, 0x3EFFFF);
    EXPECT_GT(player->x, 0x3EFFFF - 10500);
}

TEST_F(PlayerMove, DemoMovesUseTheTruncatingProduct)
{
    const struct
    {
        int32_t a, b, expect;
    } cases[] = {
        {5250, 65536, static_cast<int32_t>((5250LL * 65535) >> 16)},
        {5250, -65536, -static_cast<int32_t>((5250LL * 65535) >> 16)},
        {5250, -46341, -static_cast<int32_t>((5250LL * 46341) >> 16)},
        {-5250, 46341, -static_cast<int32_t>((5250LL * 46341) >> 16)},
        {-5250, -46341, static_cast<int32_t>((5250LL * 46341) >> 16)},
        {3, 0x8000, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedByFracOrig(c.a, c.b), c.expect) << c.a << " x " << c.b;
    EXPECT_EQ(FixedMul(3, 0x8000), 2) << "the live product rounds";
}
