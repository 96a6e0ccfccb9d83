// Soldiers and dogs noticing the player: the line of sight through walls
// and doors, facing, the near square, noise heard only through linked
// areas, ambushes, the levels where actors only listen, reaction times and
// the shout and pace of each kind going into combat.
#include <gtest/gtest.h>

#include <algorithm>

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

// A standing guard facing east, and an officer.
constexpr uint16_t GUARD_EAST = OBJ_GRD;
constexpr uint16_t OFFICER_EAST = OBJ_OFC;

// Two rooms joined by a vertical door at (20, 10): area 0 west, area 1
// east. The player starts in the west room.
struct SightRooms : ::testing::Test
{
    // Set up in two stages: SetUp draws the rooms, the test adds its own objects and codes, and
    // Build then turns the plan into live actors. Anything placed after Build would not be among
    // those actors.
    TestLevel level;

    void SetUp() override
    {
        level.WalledRoom();
        level.Fill(20, 1, 20, 62, 1);
        level.Wall(20, 10) = DoorCode(0, true);
        level.Fill(21, 1, 62, 62, AREA(1));
    }
    void Build()
    {
        level.Build();
        US_InitRndT(false);
        tics = 1;
    }
    static void OpenTheDoor()
    {
        OpenDoor(0);
        for (int i = 0; i < 64; i++)
            MoveDoors();
    }
};

// True if at least one of the heard sounds is s, has a place, and that place is exactly the
// actor's position. Other sounds in the list do no harm, but the actor must not have moved since
// it made the sound.
bool IsPlaced(const std::vector<HeardSound>& heard, soundnames s, const objstruct* at)
{
    return std::any_of(heard.begin(), heard.end(),
                       [&](const HeardSound& h)
                       { return h.sound == s && h.placed && h.x == at->x && h.y == at->y; });
}

} // namespace

TEST_F(SightRooms, TheLineOfSightStopsAtWallsClosedDoorsAndMovingPushWalls)
{
    level.Object(10, 10) = GUARD_EAST;
    level.Object(5, 30) = GUARD_EAST;
    level.Object(2, 2) = OBJ_START_NORTH;
    Build();
    objstruct* near = ActorAt(10, 10);
    objstruct* far = ActorAt(5, 30);

    PutPlayerOnTile(15, 12);
    EXPECT_TRUE(CheckLine(near)) << "open floor";
    EXPECT_TRUE(CheckLine(far));

    tilemap[12][11] = 3; // a wall on the way
    EXPECT_FALSE(CheckLine(near));
    tilemap[12][11] = 0xFF; // a push wall sliding through
    EXPECT_FALSE(CheckLine(near));
    tilemap[12][11] = 0;

    // Through the door into the east room.
    PutPlayerOnTile(30, 10);
    EXPECT_FALSE(CheckLine(near)) << "a closed door blocks";
    doorposition[0] = 0x4000;
    EXPECT_TRUE(CheckLine(near)) << "a quarter open never blocks";
    doorposition[0] = 0xFFFF;
    EXPECT_TRUE(CheckLine(near));
    EXPECT_FALSE(CheckLine(far)) << "the wall beside the door still blocks";
}

TEST(Sight, AHorizontalDoorBlocksUntilItOpens)
{
    // A wall across the map at row 20 with a horizontal door at (10, 20).
    TestLevel level;
    level.WalledRoom();
    level.Fill(1, 20, 62, 20, 1);
    level.Wall(10, 20) = DoorCode(0, false);
    level.Fill(1, 21, 62, 62, AREA(1));
    level.Object(10, 12) = GUARD_EAST;
    level.Object(2, 2) = OBJ_START_NORTH;
    level.Build();
    objstruct* guard = ActorAt(10, 12);

    PutPlayerOnTile(10, 28);
    EXPECT_FALSE(CheckLine(guard));
    doorposition[0] = 0x4000;
    EXPECT_TRUE(CheckLine(guard));
    PutPlayerOnTile(14, 28);
    EXPECT_FALSE(CheckLine(guard)) << "past the door the wall blocks";
}

TEST(Sight, APartOpenDoorBlocksWhereTheLineCrossesItBeyondItsOpening)
{
    // From the guard at the centre of (10, 10) to the player at the centre
    // of (30, 12), in 1/256 tile: from (2688, 2688) to (7808, 3200). Across
    // the vertical grid lines the line rises 131072 / 5120 = 25 per tile
    // and starts 128 into its tile: 2688 + (25 * 128 >> 8) = 2700, so it
    // meets column 20 in row (2700 + 9 * 25) >> 8 = 11, the middle of the
    // tile there at 2700 + 10 * 25 - 25 / 2 = 2938. A door on that tile
    // blocks the line while it is open less than that. With the axes
    // exchanged, a door in a row at (11, 20) is met at the same point.
    struct Case
    {
        bool vertical;
        int playerx, playery, doorx, doory;
    } cases[] = {
        {true, 30, 12, 20, 11},
        {false, 12, 30, 11, 20},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.vertical ? "door in a column" : "door in a row");
        TestLevel level;
        level.WalledRoom();
        if (c.vertical)
            level.Fill(20, 1, 20, 62, 1);
        else
            level.Fill(1, 20, 62, 20, 1);
        level.Wall(c.doorx, c.doory) = DoorCode(0, c.vertical);
        level.Object(10, 10) = GUARD_EAST;
        level.Object(2, 2) = OBJ_START_NORTH;
        level.Build();
        objstruct* guard = ActorAt(10, 10);
        PutPlayer(TileCentre(c.playerx), TileCentre(c.playery));

        for (uint16_t opening : {0, 2937, 2938, 2939, 0x4000})
        {
            doorposition[0] = opening;
            EXPECT_EQ(CheckLine(guard), opening >= 2938) << "door open to " << opening;
        }
    }
}

TEST_F(SightRooms, SightNeedsLinkedAreasAndFacingExceptCloseBy)
{
    level.Object(10, 10) = GUARD_EAST;
    level.Object(2, 2) = OBJ_START_NORTH;
    Build();
    objstruct* guard = ActorAt(10, 10);

    struct Case
    {
        int32_t px, py;
        direction dir;
        bool seen;
        const char* why;
    } cases[] = {
        {TileCentre(15), TileCentre(10), dir_east, true, "ahead"},
        {TileCentre(5), TileCentre(10), dir_east, false, "behind"},
        {TileCentre(5), TileCentre(10), dir_west, true, "facing the other way"},
        {TileCentre(10), TileCentre(5), dir_north, true, "north"},
        {TileCentre(10), TileCentre(5), dir_south, false, "behind, south facing"},
        {TileCentre(10) - 0x17FFF, TileCentre(10), dir_east, true, "within 1.5 tiles behind"},
        {TileCentre(10) - 0x18000, TileCentre(10), dir_east, false, "1.5 tiles behind"},
        {TileCentre(16), TileCentre(4), dir_northeast, true, "up the diagonal"},
        {TileCentre(12), TileCentre(4), dir_northeast, true, "ahead and to the north"},
        {TileCentre(4), TileCentre(16), dir_northeast, false, "behind the north-east facing"},
        {TileCentre(4), TileCentre(4), dir_northwest, true, "up the other diagonal"},
        {TileCentre(16), TileCentre(16), dir_northwest, false, "behind the north-west facing"},
        {TileCentre(4), TileCentre(16), dir_southwest, true, "down to the south-west"},
        {TileCentre(16), TileCentre(4), dir_southwest, false, "behind the south-west facing"},
        {TileCentre(16), TileCentre(16), dir_southeast, true, "down to the south-east"},
        {TileCentre(4), TileCentre(4), dir_southeast, false, "behind the south-east facing"},
        {TileCentre(5), TileCentre(10), dir_none, true, "no facing, no facing test"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        PutPlayer(c.px, c.py);
        guard->dir = c.dir;
        EXPECT_EQ(CheckSight(guard), c.seen);
    }

    // Behind walls, but close: seen regardless of walls and facing.
    PutPlayer(TileCentre(11), TileCentre(9));
    tilemap[10][9] = 5;
    tilemap[11][10] = 5;
    guard->dir = dir_west;
    EXPECT_FALSE(CheckLine(guard));
    EXPECT_TRUE(CheckSight(guard));
    tilemap[10][9] = tilemap[11][10] = 0;

    // The diagonal facing tests are left out while a demo is recorded.
    PutPlayer(TileCentre(4), TileCentre(16));
    guard->dir = dir_northeast;
    demorecord = true;
    EXPECT_TRUE(CheckSight(guard));
    demorecord = false;

    // A player in an area not linked to the guard's is never seen.
    PutPlayerOnTile(25, 10);
    doorposition[0] = 0xFFFF;
    guard->dir = dir_east;
    EXPECT_TRUE(CheckLine(guard));
    EXPECT_FALSE(CheckSight(guard)) << "the door is only drawn open, the areas are not linked";
}

TEST_F(SightRooms, NoiseIsHeardOnlyThroughLinkedAreas)
{
    level.Object(30, 10) = GUARD_EAST; // east room, facing away from the door
    level.Object(5, 10) = OBJ_START_NORTH;
    Build();
    objstruct* guard = ActorAt(30, 10);

    RunFrames(20, 1, true);
    EXPECT_EQ(guard->state, &s_grdstand) << "the closed door keeps the noise out";
    EXPECT_EQ(guard->scratch2, 0);

    OpenTheDoor();
    ASSERT_TRUE(areabyplayer[1]);
    RunFrame(1, false);
    EXPECT_EQ(guard->scratch2, 0) << "no noise, and the player is behind it";
    RunFrame(1, true);
    EXPECT_GT(guard->scratch2, 0) << "heard: the reaction time runs";
    RunFrames(70);
    EXPECT_TRUE(guard->flags & OBF_ATTACKMODE) << "it has gone into combat";
    EXPECT_NE(guard->state, &s_grdstand);
}

TEST_F(SightRooms, AnAmbushIgnoresNoiseUntilItSeesThePlayer)
{
    level.Wall(10, 10) = AMBUSH_CODE;
    level.Object(10, 10) = GUARD_EAST;
    level.Object(12, 12) = GUARD_EAST; // an ordinary guard beside it
    level.Object(5, 10) = OBJ_START_NORTH;
    Build();
    objstruct* ambush = ActorAt(10, 10);
    objstruct* plain = ActorAt(12, 12);
    ASSERT_TRUE(ambush->flags & OBF_AMBUSH);

    RunFrames(80, 1, true);
    EXPECT_EQ(ambush->state, &s_grdstand);
    EXPECT_EQ(ambush->scratch2, 0);
    EXPECT_TRUE(plain->flags & OBF_ATTACKMODE)
        << "the ordinary guard reacts to the noise facing away";

    PutPlayerOnTile(16, 10); // in front of it
    RunFrame(1);
    EXPECT_FALSE(ambush->flags & OBF_AMBUSH);
    EXPECT_GT(ambush->scratch2, 0);
}

TEST(Alerting, OnTheListeningLevelsOnlyNoiseOrAnAmbushSightCounts)
{
    for (int levelnum : {1, 4, 12, 2})
    {
        SCOPED_TRACE(levelnum);
        gamestate = gamestruct{};
        gamestate.levelnum = static_cast<int16_t>(levelnum);
        TestLevel fresh;
        fresh.WalledRoom();
        fresh.Wall(10, 20) = AMBUSH_CODE;
        fresh.Object(10, 10) = GUARD_EAST;
        fresh.Object(10, 20) = GUARD_EAST;
        fresh.Object(15, 15) = OBJ_START_NORTH;
        fresh.Build();
        objstruct* plain = ActorAt(10, 10);
        objstruct* ambush = ActorAt(10, 20);
        ASSERT_TRUE(CheckSight(plain));
        ASSERT_TRUE(CheckSight(ambush));

        tics = 1;
        RunFrame(1);
        bool listens = levelnum != 2;
        EXPECT_EQ(plain->scratch2 == 0, listens) << "in plain view";
        EXPECT_GT(ambush->scratch2, 0) << "an ambush still goes by sight";
        RunFrame(1, true);
        EXPECT_TRUE(plain->scratch2 > 0 || plain->state->think == T_Chase) << "noise is heard";
    }
}

TEST_F(SightRooms, ReactionTimesByKind)
{
    level.Object(10, 10) = OFFICER_EAST;
    level.Object(10, 12) = GUARD_EAST;
    level.Object(15, 11) = OBJ_START_NORTH;
    Build();
    objstruct* officer = ActorAt(10, 10);
    objstruct* guard = ActorAt(10, 12);

    // Stand the table where the officer's look draws nothing and the
    // guard's draw is 200: 1 + 200 / 4 = 51 tics.
    RndBefore(200);
    EXPECT_FALSE(SightPlayer(officer));
    EXPECT_EQ(officer->scratch2, 2) << "an officer always takes 2 tics";
    EXPECT_FALSE(SightPlayer(guard));
    EXPECT_EQ(guard->scratch2, 51);

    // The player steps out of sight; the reaction goes ahead anyway.
    PutPlayerOnTile(5, 11);
    tics = 1;
    EXPECT_FALSE(SightPlayer(officer));
    EXPECT_EQ(officer->scratch2, 1);
    EXPECT_TRUE(SightPlayer(officer));
    EXPECT_EQ(officer->state, &s_ofcchase1);
    tics = 50;
    EXPECT_FALSE(SightPlayer(guard));
    tics = 1;
    EXPECT_TRUE(SightPlayer(guard));
    EXPECT_EQ(guard->state, &s_grdchase1);

    // Guards wait 1..64 tics: the extremes of the table.
    for (int value : {0, 255})
    {
        guard->scratch2 = 0;
        PutPlayerOnTile(15, 12);
        RndBefore(value);
        SightPlayer(guard);
        EXPECT_EQ(guard->scratch2, 1 + value / 4);
    }
}

namespace
{

// Reaction times by kind: base + draw / divisor, no draw taken when the
// divisor is 0. The kinds not listed never react this way (0).
struct Reaction
{
    actorclass cls;
    int base, divisor;
};
constexpr Reaction reactions[] = {
    {cls_grd, 1, 4},    {cls_ofc, 2, 0},   {cls_ss, 1, 6},       {cls_mut, 1, 6},
    {cls_bb, 1, 6},     {cls_dog, 1, 8},   {cls_dude, 1, 8},     {cls_boss, 1, 0},
    {cls_schabb, 1, 0}, {cls_fake, 1, 0},  {cls_mecha, 1, 0},    {cls_cheshyre, 1, 0},
    {cls_blob, 1, 0},   {cls_queen, 1, 0}, {cls_parasite, 1, 0}, {cls_misty, 1, 0},
    {cls_mask, 1, 0},   {cls_final, 1, 0}, {cls_gorvath, 1, 0},  {cls_gretel, 1, 0},
    {cls_gift, 1, 0},   {cls_fat, 1, 0},
};

const Reaction* ReactionOf(actorclass cls)
{
    for (const Reaction& r : reactions)
        if (r.cls == cls)
            return &r;
    return nullptr;
}

} // namespace

TEST_F(SightRooms, EveryKindsReactionTimeForEveryDrawOfTheTable)
{
    level.Object(10, 10) = GUARD_EAST;
    level.Object(15, 11) = OBJ_START_NORTH;
    Build();
    objstruct* ob = ActorAt(10, 10);
    const std::vector<int>& seq = RndSequence();
    for (int c = cls_none; c <= cls_bulletpuff; c++)
    {
        const actorclass cls = static_cast<actorclass>(c);
        const Reaction* r = ReactionOf(cls);
        for (int k = 0; k < static_cast<int>(seq.size()); k++)
        {
            ob->objclass = cls;
            ob->scratch2 = 0;
            RndSkip(k);
            EXPECT_FALSE(SightPlayer(ob));
            int expected = !r ? 0 : r->base + (r->divisor ? seq[k] / r->divisor : 0);
            ASSERT_EQ(ob->scratch2, expected) << "class " << c << ", draw " << seq[k];
            // Only the kinds whose time depends on the draw take one.
            const bool draws = r && r->divisor;
            ASSERT_EQ(rndindex, (k + draws) & 0xFF) << "class " << c;
        }
    }
}

TEST(Alerting, EachKindShoutsChangesPaceAndGoesIntoItsChase)
{
    SoundWatch sounds;
    struct Case
    {
        uint16_t code; // patrolling, facing east
        statestruct* chase;
        int32_t speed;
        soundnames shout;
        bool barks; // makes noise of its own
    } cases[] = {
        {112, &s_grdchase1, 512 * 4, SCHUTZADSND, false},
        {120, &s_ofcchase1, 512 * 4, GETGATLINGSND, false},
        {130, &s_sschase1, 512 * 3, GETMACHINESND, false},
        {138, &s_dogchase1, 1500 * 2, DOGBARKSND, true},
        {220, &s_mutchase1, 512 * 2, DEATHSCREAM6SND, false},
        {287, &s_bbchase1, 512 * 4, NAZIHITPLAYERSND, false},
        {317, &s_dudechase1, 512 * 3, NAZIFIRESND, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        TestLevel level;
        level.WalledRoom();
        level.Object(10, 10) = c.code;
        level.Object(40, 40) = OBJ_START_NORTH;
        level.Build();
        objstruct* ob = ActorsAfterPlayer().at(0);
        ob->distance = -1; // as if waiting for door 0
        madenoise = 0;
        sounds.Clear();

        FirstSighting(ob);
        EXPECT_EQ(ob->state, c.chase);
        EXPECT_EQ(ob->tickcount, c.chase->duration);
        EXPECT_EQ(ob->speed, c.speed);
        EXPECT_EQ(ob->distance, 0) << "a wait for a door is given up";
        EXPECT_TRUE(ob->flags & OBF_ATTACKMODE);
        EXPECT_TRUE(ob->flags & OBF_FIRSTATTACK);
        EXPECT_EQ(madenoise != 0, c.barks);
        EXPECT_TRUE(IsPlaced(sounds.Playing(), c.shout, ob)) << "heard where it stands";
    }
}

TEST(Alerting, APatrolNoticesThePlayerWalkingIntoView)
{
    TestLevel level;
    level.WalledRoom();
    level.Object(10, 10) = SoldierCode(OBJ_GRD, true, 0); // patrolling guard heading east
    level.Object(30, 10) = OBJ_START_NORTH;
    BuildFromFixedStart(level);
    objstruct* guard = ActorsAfterPlayer().at(0);

    int frame = 0;
    for (; frame < 100 && !(guard->flags & OBF_ATTACKMODE); frame++)
        RunFrame(1);
    EXPECT_TRUE(guard->flags & OBF_ATTACKMODE) << "within the longest reaction time";
    EXPECT_EQ(guard->speed, 2048);
}
