// Soldiers and dogs on the move: claiming the next tile, doors opened and
// waited for, the direction choosers, the slide that stops short of a
// player in sight, patrols along their arrows and a chase through a door.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "act1/act1.h"
#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/level_fixture.h"
#include "support/test_support.h"
#include "us_1/us.h"

namespace
{

constexpr uint16_t STAND_GUARD_EAST = OBJ_GRD;
constexpr uint16_t PATROL_GUARD_EAST = OBJ_GRD + OBJ_PATROL;
constexpr uint16_t PATROL_DOG_EAST = OBJ_DOG + OBJ_PATROL;
constexpr uint16_t BLOCKING_STATIC = OBJ_STATIC0 + 1; // statinfo row 1, it_block

// A walled room of area 0 with the player in a far corner.
struct MoveRoom : ::testing::Test
{
    TestLevel level;

    void SetUp() override
    {
        level.WalledRoom();
        level.Object(60, 60) = OBJ_START_NORTH;
    }
    void Build()
    {
        level.Build();
        US_InitRndT(false);
        tics = 1;
    }
    // A standing guard, placed by level setup on the tile.
    void Guard(int x, int y) { level.Object(x, y) = STAND_GUARD_EAST; }
};

// The walker every TryWalk case uses: a standing guard on (10, 10), or a
// dog put there by hand.
objstruct* Walker(actorclass cls)
{
    objstruct* ob = ActorAt(10, 10);
    ob->objclass = cls;
    return ob;
}

} // namespace

TEST_F(MoveRoom, TryWalkClaimsFreeTilesAndPassesCorpsesButNotWallsStaticsOrLiveActors)
{
    Guard(10, 10);
    level.Wall(11, 9) = 5;                   // north-east corner stone
    level.Object(9, 11) = BLOCKING_STATIC;   // south-west
    level.Object(10, 12) = OBJ_DEADGUARD;    // a dead guard, two south
    level.Object(12, 10) = STAND_GUARD_EAST; // a live guard, two east
    level.Wall(10, 8) = 7;                   // a wall two north
    Build();
    objstruct* corpse = ActorAt(10, 12);
    objstruct* live = ActorAt(12, 10);
    ASSERT_NE(corpse, nullptr);
    ASSERT_NE(live, nullptr);

    struct Case
    {
        int fromx, fromy;
        direction dir;
        bool goes;
        const char* why;
    } cases[] = {
        {10, 10, dir_east, true, "free floor"},
        {10, 10, dir_west, true, "free floor"},
        {10, 11, dir_south, true, "a corpse is walked over"},
        {11, 10, dir_east, false, "a live shootable actor blocks"},
        {10, 9, dir_north, false, "a wall blocks"},
        {10, 11, dir_west, false, "a blocking static blocks"},
        {10, 10, dir_northeast, false, "a diagonal past a wall corner is refused"},
        {10, 10, dir_northwest, true, "a clear diagonal"},
        {10, 10, dir_southwest, false, "a blocking static beside the corner"},
        {10, 11, dir_southeast, true, "a corpse beside the corner does not block"},
        {10, 10, dir_none, false, "no direction"},
    };
    objstruct* ob = ActorAt(10, 10);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        ob->tilex = static_cast<uint16_t>(c.fromx);
        ob->tiley = static_cast<uint16_t>(c.fromy);
        ob->dir = c.dir;
        ob->distance = 0;
        EXPECT_EQ(TryWalk(ob), c.goes);
        if (c.goes)
        {
            static const int steps[8][2] = {{1, 0},  {1, -1}, {0, -1}, {-1, -1},
                                            {-1, 0}, {-1, 1}, {0, 1},  {1, 1}};
            EXPECT_EQ(ob->tilex, c.fromx + steps[c.dir][0]);
            EXPECT_EQ(ob->tiley, c.fromy + steps[c.dir][1]);
            EXPECT_EQ(ob->distance, 65536);
            EXPECT_EQ(ob->area, 0);
        }
        else
        {
            EXPECT_EQ(ob->tilex, c.fromx);
            EXPECT_EQ(ob->tiley, c.fromy);
            EXPECT_EQ(ob->distance, 0);
        }
    }
    EXPECT_EQ(actorat[10][12], corpse) << "TryWalk never writes the grid";

    ob->dir = static_cast<direction>(9);
    EXPECT_QUIT(TryWalk(ob), "Walk: Bad dir");
}

TEST_F(MoveRoom, ASoldierOpensADoorAndWaitsADogTreatsItAsAWall)
{
    Guard(10, 10);
    level.Wall(11, 10) = DoorCode(0, true); // vertical door to the east
    level.Wall(12, 10) = AREA(1);
    Build();

    objstruct* ob = Walker(cls_grd);
    ob->dir = dir_east;
    EXPECT_TRUE(TryWalk(ob));
    EXPECT_EQ(ob->distance, -1) << "waiting for door 0";
    EXPECT_EQ(ob->tilex, 10) << "the tile does not change yet";
    EXPECT_EQ(doorobjlist[0].action, door_opening);

    // The door swings shut again; now a dog tries.
    doorobjlist[0].action = door_closed;
    ob = Walker(cls_dog);
    ob->distance = 0;
    EXPECT_FALSE(TryWalk(ob));
    EXPECT_EQ(ob->distance, 0);
    EXPECT_EQ(doorobjlist[0].action, door_closed) << "a dog never opens a door";
}

TEST(ActorMovement, AnActorOnAMapWithoutBorderWallsNeverStepsOffTheGrid)
{
    TestLevel level; // every tile free floor, no walls at all
    level.Object(60, 60) = OBJ_START_NORTH;
    level.Object(0, 0) = STAND_GUARD_EAST;
    level.Build();
    objstruct* ob = ActorAt(0, 0);
    for (direction d : {dir_west, dir_north, dir_northwest, dir_northeast, dir_southwest})
    {
        ob->dir = d;
        EXPECT_FALSE(TryWalk(ob)) << d;
        EXPECT_EQ(ob->tilex, 0);
        EXPECT_EQ(ob->tiley, 0);
    }
}

TEST_F(MoveRoom, ChaseNeverSearchesSouthOrEastAndTurnsBackOrStops)
{
    // The guard heads east at the player; east, north and north-west are
    // walled off, south and the south-east diagonal are open.
    Guard(10, 10);
    level.Wall(11, 10) = 1;
    level.Wall(10, 9) = 1;
    level.Wall(9, 9) = 1;
    Build();
    PutPlayerOnTile(20, 10);
    objstruct* ob = ActorAt(10, 10);

    for (int start = 0; start < 2; start++)
    {
        SCOPED_TRACE(start);
        RndSkip(start * 7); // either order of the search
        ob->tilex = 10;
        ob->tiley = 10;
        ob->dir = dir_east;
        SelectChaseDir(ob);
        EXPECT_EQ(ob->dir, dir_west) << "only the way back is left to it";
        EXPECT_EQ(ob->tilex, 9);
    }

    tilemap[9][10] = 1;
    actorat[9][10] = ActorMarker(1);
    ob->tilex = 10;
    ob->dir = dir_east;
    SelectChaseDir(ob);
    EXPECT_EQ(ob->dir, dir_none) << "south is open, but never tried";
    EXPECT_EQ(ob->tilex, 10);
}

TEST_F(MoveRoom, DodgeMayTurnAroundOnlyRightAfterNoticingThePlayer)
{
    // Heading east with the player to the west: only west (back) and east
    // are open.
    Guard(10, 10);
    level.Wall(9, 9) = 1;
    level.Wall(10, 9) = 1;
    level.Wall(10, 11) = 1;
    level.Wall(9, 11) = 1;
    level.Wall(11, 9) = 1;
    level.Wall(11, 11) = 1;
    Build();
    PutPlayerOnTile(4, 10);
    objstruct* ob = ActorAt(10, 10);

    for (int start = 0; start < 4; start++)
    {
        SCOPED_TRACE(start);
        RndSkip(start); // both orders of the tries
        ob->tilex = 10;
        ob->dir = dir_east;
        ob->flags |= OBF_FIRSTATTACK;
        SelectDodgeDir(ob);
        EXPECT_EQ(ob->dir, dir_west) << "just alerted: straight at the player, turning round";
        EXPECT_FALSE(ob->flags & OBF_FIRSTATTACK);

        ob->tilex = 10;
        ob->dir = dir_east;
        SelectDodgeDir(ob);
        EXPECT_EQ(ob->dir, dir_east) << "later it will not turn back while another way is open";
    }
}

TEST_F(MoveRoom, SlideStopsShortOfAPlayerInSightButNotOfOneOutOfSight)
{
    Guard(10, 10);
    Build();
    objstruct* ob = ActorAt(10, 10);
    PutPlayer(TileCentre(10) + 0x9000, TileCentre(10));
    ob->dir = dir_east;
    ob->distance = 65536;

    MoveObj(ob, 0x1000);
    EXPECT_EQ(ob->x, TileCentre(10)) << "the move would bring it within 0x8400: it stays put";
    EXPECT_EQ(ob->distance, 65536);

    ob->outofsight = 1;
    MoveObj(ob, 0x1000);
    EXPECT_EQ(ob->x, TileCentre(10) + 0x1000);
    EXPECT_EQ(ob->distance, 65536 - 0x1000);

    // A diagonal moves both axes by the whole amount; none does nothing.
    ob->dir = dir_southwest;
    MoveObj(ob, 0x100);
    EXPECT_EQ(ob->x, TileCentre(10) + 0xF00);
    EXPECT_EQ(ob->y, TileCentre(10) + 0x100);
    ob->dir = dir_none;
    MoveObj(ob, 0x100);
    EXPECT_EQ(ob->x, TileCentre(10) + 0xF00);

    ob->dir = static_cast<direction>(12);
    EXPECT_QUIT(MoveObj(ob, 1), "MoveObj: bad dir!");
}

TEST(ActorMovement, APatrolTurnsOnItsArrowsAndWalksItsLoop)
{
    // A square loop of arrows, (10,10) -> (14,10) -> (14,14) -> (10,14), in
    // area 1, which the player in area 0 can neither see nor hear. The
    // guard starts on the top side facing east.
    TestLevel level;
    level.WalledRoom();
    level.Fill(30, 1, 30, 62, 1);
    level.Fill(1, 1, 29, 62, AREA(1));
    level.Object(50, 50) = OBJ_START_NORTH;
    level.Object(12, 10) = PATROL_GUARD_EAST;
    level.Object(14, 10) = OBJ_ARROW0 + dir_south; // turn south
    level.Object(14, 14) = OBJ_ARROW0 + dir_west;  // turn west
    level.Object(10, 14) = OBJ_ARROW0 + dir_north; // turn north
    level.Object(10, 10) = OBJ_ARROW0 + dir_east;  // turn east
    BuildFromFixedStart(level);
    tics = 1;
    objstruct* guard = ActorsAfterPlayer().at(0);
    ASSERT_EQ(guard->activity, act_always) << "patrols walk where nobody hears them";
    EXPECT_EQ(guard->tilex, 13) << "registered one tile ahead from the start";

    // Tiles the guard stands on, in order.
    std::vector<std::pair<int, int>> visited;
    auto note = [&]
    {
        std::pair<int, int> here(guard->x >> 16, guard->y >> 16);
        if (visited.empty() || visited.back() != here)
            visited.push_back(here);
    };
    note();
    // 17 tiles at 512 per tic, walking 70 tics of every 80.
    for (int frame = 0; frame < 2600; frame++)
    {
        RunFrame(1);
        note();
    }
    std::vector<std::pair<int, int>> loop;
    for (int x = 12; x <= 14; x++)
        loop.push_back({x, 10});
    for (int y = 11; y <= 14; y++)
        loop.push_back({14, y});
    for (int x = 13; x >= 10; x--)
        loop.push_back({x, 14});
    for (int y = 13; y >= 10; y--)
        loop.push_back({10, y});
    for (int x = 11; x <= 13; x++)
        loop.push_back({x, 10});
    ASSERT_GE(visited.size(), loop.size());
    visited.resize(loop.size());
    EXPECT_EQ(visited, loop);
    EXPECT_EQ(guard->state->think ? guard->state->think : guard->state->nextstate->think, T_Path)
        << "still patrolling, unaware";
}

TEST(ActorMovement, APatrolOffTheMapStopsTheProgram)
{
    TestLevel level;
    level.WalledRoom();
    level.Object(50, 50) = OBJ_START_NORTH;
    level.Object(10, 10) = PATROL_GUARD_EAST;
    level.Build();
    tics = 1;
    objstruct* guard = ActorsAfterPlayer().at(0);
    guard->tilex = 64; // only a broken world gets here
    guard->distance = 16;
    EXPECT_QUIT(T_Path(guard), "T_Path hit a wall at 64,10, dir 0");
}

TEST(ActorMovement, AChasingGuardOpensTheDoorWaitsAndWalksThrough)
{
    // West room area 0 with the guard, a vertical door at (20, 10), the
    // player in area 1 beyond it, out of sight.
    TestLevel level;
    level.WalledRoom();
    level.Fill(20, 1, 20, 62, 1);
    level.Wall(20, 10) = DoorCode(0, true);
    level.Fill(21, 1, 62, 62, AREA(1));
    level.Object(25, 10) = OBJ_START_NORTH;
    level.Object(17, 10) = STAND_GUARD_EAST;
    level.Build();
    US_InitRndT(false);
    objstruct* guard = ActorAt(17, 10);
    guard->activity = act_always; // as the view leaves an actor it has drawn
    FirstSighting(guard);
    ASSERT_EQ(guard->state, &s_grdchase1);

    bool waited = false;
    int framesWaiting = 0;
    for (int frame = 0; frame < 400 && guard->tilex <= 20; frame++)
    {
        RunFrame(1);
        if (guard->distance < 0)
        {
            waited = true;
            framesWaiting++;
            EXPECT_EQ(guard->distance, -1);
            EXPECT_EQ(guard->tilex, 19) << "it waits on its own tile";
            EXPECT_EQ(guard->x, TileCentre(19));
            EXPECT_NE(doorobjlist[0].action, door_closed);
        }
    }
    EXPECT_TRUE(waited);
    EXPECT_GE(framesWaiting, 60) << "a door takes 64 tics to open";
    EXPECT_GT(guard->tilex, 20) << "through the door into the far room";
    EXPECT_EQ(guard->area, 1);
}

TEST(ActorMovement, AChasingDogStaysBehindAClosedDoor)
{
    TestLevel level;
    level.WalledRoom();
    level.Fill(20, 1, 20, 62, 1);
    level.Wall(20, 10) = DoorCode(0, true);
    level.Fill(21, 1, 62, 62, AREA(1));
    level.Object(25, 10) = OBJ_START_NORTH;
    level.Object(17, 10) = PATROL_DOG_EAST;
    level.Build();
    US_InitRndT(false);
    objstruct* dog = ActorsAfterPlayer().at(0);
    FirstSighting(dog);
    ASSERT_EQ(dog->state, &s_dogchase1);

    RunFrames(600);
    EXPECT_LT(dog->tilex, 20);
    EXPECT_LT(dog->x >> 16, 20);
    EXPECT_EQ(doorobjlist[0].action, door_closed);
    EXPECT_EQ(doorposition[0], 0);
}

TEST_F(MoveRoom, RunningAwayGoesStraightFromThePlayerThenSearchesNorthAndWest)
{
    Guard(10, 10);
    Build();
    PutPlayerOnTile(12, 11); // east and a little south
    objstruct* ob = ActorAt(10, 10);

    ob->dir = dir_east;
    SelectRunDir(ob);
    EXPECT_EQ(ob->dir, dir_west) << "away along the longer axis";

    // West closed: away along the other axis.
    ob->tilex = 10;
    actorat[9][10] = ActorMarker(1);
    SelectRunDir(ob);
    EXPECT_EQ(ob->dir, dir_north);

    // Both closed: the search may even lead back towards the player's side.
    ob->tiley = 10;
    actorat[10][9] = ActorMarker(1);
    actorat[9][9] = ActorMarker(1);
    SelectRunDir(ob);
    EXPECT_EQ(ob->dir, dir_none) << "north, north-west and west are all closed";
    actorat[10][9] = nullptr;
    SelectRunDir(ob);
    EXPECT_EQ(ob->dir, dir_north);
}
