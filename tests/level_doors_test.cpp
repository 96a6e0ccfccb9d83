// Doors and areas: a door's swing and open time, what keeps it open, locks,
// the area links it makes and breaks, and actors that stop running when
// their area is cut off.
#include <gtest/gtest.h>

#include "act1/act1.h"
#include "play/doactor.h"
#include "state/state.h"
#include "support/level_fixture.h"
#include "support/test_support.h"

namespace
{

// Two rooms side by side with a vertical door at (10, 10) between them: area
// 0 to the west (the player starts there), area 1 to the east.
struct TwoRooms : ::testing::Test
{
    TestLevel level;
    // Read by Make(), so a test that wants another door has to set it first.
    uint16_t doorcode = 90;

    void Make()
    {
        level.WalledRoom();
        level.Fill(10, 1, 10, 62, 1);
        level.Fill(11, 1, 20, 62, AREA(1));
        level.Fill(21, 1, 21, 62, 1);
        level.Wall(10, 10) = doorcode;
        level.Object(5, 10) = OBJ_START_EAST; // player, facing east
        level.Build();
        tics = 1;
    }

    static void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            MoveDoors();
    }
    static void PlacePlayer(int32_t x, int32_t y)
    {
        player->x = x;
        player->y = y;
        // Positions have 16 fraction bits, so the tile is the upper half: 9 * 65536 + 0xA800 lies
        // in tile 9. Both forms must be set together, or the player would be in two places at
        // once.
        player->tilex = static_cast<uint16_t>(x >> 16);
        player->tiley = static_cast<uint16_t>(y >> 16);
    }
    static void OpenFully()
    {
        OpenDoor(0);
        // At 1024 a tic, 64 frames make 65536, just enough to reach the open position of 0xFFFF.
        // The open time starts from there, which is why callers count 300 frames after this.
        Frames(64);
        ASSERT_EQ(doorobjlist[0].action, door_open);
    }
};

int32_t Centre(int t)
{
    // The middle of a tile is half a unit in: tile 10 gives 655360 + 32768 = 688128.
    return t * 65536 + 0x8000;
}

} // namespace

TEST_F(TwoRooms, DoorSwingsOpenStaysOpenAndClosesOnItsOwn)
{
    Make();
    EXPECT_EQ(areabyplayer[0], 1);
    EXPECT_EQ(areabyplayer[1], 0);

    OperateDoor(0);
    EXPECT_EQ(doorobjlist[0].action, door_opening);
    Frames(1);
    EXPECT_EQ(doorposition[0], 1024);
    // The link is entered in both directions. The entries are counts, not flags, so that several
    // doors can join the same two areas.
    EXPECT_EQ(areaconnect[0][1], 1);
    EXPECT_EQ(areaconnect[1][0], 1);
    EXPECT_EQ(areabyplayer[1], 1) << "a door starting to open already links the areas";
    EXPECT_EQ(ActorMarkerValue(actorat[10][10]), 0x80u) << "still blocking while it slides";

    // That makes 63 frames and a position of 64512, not yet open. The 64th step would reach 65536
    // and is cut to 0xFFFF.
    Frames(62);
    EXPECT_EQ(doorobjlist[0].action, door_opening);
    Frames(1);
    EXPECT_EQ(doorobjlist[0].action, door_open);
    EXPECT_EQ(doorposition[0], 0xFFFF);
    EXPECT_EQ(actorat[10][10], nullptr);
    EXPECT_EQ(tilemap[10][10], 0x80) << "the tile stays a door for the whole level";

    // The door stays open for 300 tics, and the last of them starts the closing.
    Frames(299);
    EXPECT_EQ(doorobjlist[0].action, door_open);
    Frames(1);
    EXPECT_EQ(doorobjlist[0].action, door_closing);
    // The tile blocks again as soon as the closing starts, not when it ends.
    EXPECT_EQ(ActorMarkerValue(actorat[10][10]), 0x80u);

    // After 63 steps 65535 - 64512 = 1023 is left. The 64th step would go below zero and must stop
    // at 0 instead of wrapping.
    Frames(63);
    EXPECT_EQ(doorobjlist[0].action, door_closing);
    EXPECT_EQ(areabyplayer[1], 1) << "linked until fully shut";
    Frames(1);
    EXPECT_EQ(doorobjlist[0].action, door_closed);
    EXPECT_EQ(doorposition[0], 0);
    EXPECT_EQ(areaconnect[0][1], 0);
    EXPECT_EQ(areaconnect[1][0], 0);
    EXPECT_EQ(areabyplayer[1], 0);
}

TEST_F(TwoRooms, LongFramesMoveTheDoorByTheirTics)
{
    Make();
    OpenDoor(0);
    // A frame now adds 10 * 1024. Six give 61440, and the seventh would give 71680, more than 16
    // bits hold, so it has to be cut to 0xFFFF.
    tics = 10;
    Frames(6);
    EXPECT_EQ(doorposition[0], 60 * 1024);
    Frames(1);
    EXPECT_EQ(doorobjlist[0].action, door_open);
    EXPECT_EQ(doorposition[0], 0xFFFF);
}

TEST_F(TwoRooms, UsingAMovingDoorTurnsItAround)
{
    Make();
    OperateDoor(0);
    Frames(10);
    OperateDoor(0); // opening -> closing
    EXPECT_EQ(doorobjlist[0].action, door_closing);
    Frames(3);
    // Ten steps open less three steps closed leave 7 * 1024. Turning round keeps the position, so
    // the next step gives 8 * 1024.
    EXPECT_EQ(doorposition[0], 7 * 1024);
    OperateDoor(0); // closing -> opening, from where it is
    EXPECT_EQ(doorobjlist[0].action, door_opening);
    Frames(1);
    EXPECT_EQ(doorposition[0], 8 * 1024);
    // The door never shut, so its link was never taken away. Counting it again would leave 1 after
    // the next closing, and the areas would stay joined.
    EXPECT_EQ(areaconnect[0][1], 1) << "no second link";

    // Using an open door closes it; opening an open door restarts its time.
    Frames(60);
    // From 8 steps the door needed 56 more, so it has been open for about four of those 60 frames.
    // The 200 that follow stay below the limit of 300.
    ASSERT_EQ(doorobjlist[0].action, door_open);
    Frames(200);
    OpenDoor(0);
    EXPECT_EQ(doorobjlist[0].tickcount, 0);
    OperateDoor(0);
    EXPECT_EQ(doorobjlist[0].action, door_closing);
}

TEST_F(TwoRooms, PlayerNearTheDoorLineKeepsItOpen)
{
    // The player's box reaches 0x5800 to each side. From the west, 0xA800 + 0x5800 = 0x10000
    // touches the door's tile and 0xA7FF falls one unit short. From the east, 0x57FF - 0x5800
    // reaches back into it and 0x5800 ends exactly at its border.
    struct Case
    {
        const char* what;
        int32_t x, y;
        bool blocks;
    } cases[] = {
        {"in the doorway", Centre(10), Centre(10), true},
        {"west, box reaches the door", 9 * 65536 + 0xA800, Centre(10), true},
        {"west, box just short", 9 * 65536 + 0xA7FF, Centre(10), false},
        {"east, box reaches the door", 11 * 65536 + 0x57FF, Centre(10), true},
        {"east, box just short", 11 * 65536 + 0x5800, Centre(10), false},
        {"close but on another row", 9 * 65536 + 0xF000, Centre(9), false},
        {"far away", Centre(3), Centre(3), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Make();
        OpenFully();
        PlacePlayer(c.x, c.y);
        Frames(300);
        EXPECT_EQ(doorobjlist[0].action, c.blocks ? door_open : door_closing);
        if (c.blocks)
        {
            // The close is retried every frame and succeeds once clear.
            Frames(500);
            EXPECT_EQ(doorobjlist[0].action, door_open);
            PlacePlayer(Centre(3), Centre(3));
            // One frame is enough: the open time has run out already and does not start again when
            // the player leaves.
            Frames(1);
            EXPECT_EQ(doorobjlist[0].action, door_closing);
        }
    }
}

TEST_F(TwoRooms, ActorInOrBesideTheDoorwayKeepsItOpen)
{
    struct Case
    {
        const char* what;
        int tilex;
        // Given apart from tilex, because an actor registered on the next tile keeps the door open
        // only if its box reaches over. At its centre 0x8000 + 0x5800 = 0xD800 falls short.
        int32_t x;
        bool blocks;
    } cases[] = {
        {"in the doorway", 10, Centre(10), true},
        {"west, reaching the door line", 9, 9 * 65536 + 0xA800, true},
        {"west, at its tile centre", 9, Centre(9), false},
        {"east, reaching the door line", 11, 11 * 65536 + 0x57FF, true},
        {"east, at its tile centre", 11, Centre(11), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Make();
        OpenFully();
        objstruct* ob = GetNewActor();
        ob->tilex = static_cast<uint16_t>(c.tilex);
        ob->tiley = 10;
        ob->x = c.x;
        ob->y = Centre(10);
        // Entered by hand, as GetNewActor does not know the tile. It has to come after OpenFully,
        // since a door that finishes opening empties its own cell.
        actorat[c.tilex][10] = ob;
        Frames(300);
        EXPECT_EQ(doorobjlist[0].action, c.blocks ? door_open : door_closing);
    }
}

TEST_F(TwoRooms, DoorClosingOnAnActorOpensAgainWithoutASecondLink)
{
    Make();
    OpenFully();
    // 300 tics of open time and then 20 steps of closing leave the door at 65535 - 20480 = 45055.
    Frames(300 + 20);
    ASSERT_EQ(doorobjlist[0].action, door_closing);
    uint16_t position = doorposition[0];

    objstruct* ob = GetNewActor();
    // This replaces the door's own marker, which went back into the cell when the closing began.
    actorat[10][10] = ob; // stepped into the doorway
    Frames(1);
    EXPECT_EQ(doorobjlist[0].action, door_opening);
    // The frame that finds the doorway taken only turns the door round; it moves again from the
    // next frame on.
    EXPECT_EQ(doorposition[0], position);
    Frames(1);
    EXPECT_EQ(doorposition[0], position + 1024);
    EXPECT_EQ(areaconnect[0][1], 1);

    // The player walking into a closing doorway reopens it too.
    actorat[10][10] = nullptr;
    // Some 20 of these frames finish the opening, so the door has already been open for about 45
    // tics when the next count starts.
    Frames(64);
    ASSERT_EQ(doorobjlist[0].action, door_open);
    // The rest of the open time passes first, then about 49 closing steps, short of the 64 that
    // would shut the door.
    Frames(300 + 5);
    ASSERT_EQ(doorobjlist[0].action, door_closing);
    // The player has no entry in actorat, so the door must look at the player's position as well
    // as at the cell.
    PlacePlayer(Centre(10), Centre(10));
    Frames(1);
    EXPECT_EQ(doorobjlist[0].action, door_opening);
}

TEST_F(TwoRooms, LockedDoorsNeedTheirKey)
{
    // Keys are bits: lock n needs bit n - 1. Lock 4 stays shut with 7, which holds the first three
    // bits, and opens with 8. Locks 0 and 5 ask for no key.
    struct Case
    {
        int lock;
        int16_t keys;
        bool opens;
    } cases[] = {{1, 0, false}, {1, 1, true}, {2, 1, false}, {2, 2, true},
                 {4, 7, false}, {4, 8, true}, {0, 0, true},  {5, 0, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.lock);
        doorcode = static_cast<uint16_t>(90 + 2 * c.lock);
        Make();
        gamestate.keys = c.keys;
        // Emptied for each case, so that a refusal in an earlier one cannot pass for a message
        // now.
        gamestate.message[0] = 0;
        OperateDoor(0);
        EXPECT_EQ(doorobjlist[0].action, c.opens ? door_opening : door_closed);
        EXPECT_STREQ(gamestate.message, c.opens ? "" : "``Fuck, it's locked...''");
    }
}

TEST_F(TwoRooms, DoorThatStaysHeldOpenKeepsRetryingWithoutItsCountWrapping)
{
    Make();
    OpenFully();
    PlacePlayer(Centre(10), Centre(10));
    tics = 10;
    Frames(5000); // 50000 tics in the doorway
    EXPECT_EQ(doorobjlist[0].action, door_open);
    // The count stays at the limit while the door is held. Left to add up, 50000 would pass 32767,
    // the top of a signed 16-bit number, and the door might then wait long after the way was
    // clear.
    EXPECT_EQ(doorobjlist[0].tickcount, DOOR_OPENTICS);
    PlacePlayer(Centre(3), Centre(3));
    Frames(1);
    EXPECT_EQ(doorobjlist[0].action, door_closing);
}

TEST_F(TwoRooms, DoorsFreezeDuringTheEndOfTheGame)
{
    Make();
    OpenDoor(0);
    Frames(10);
    gamestate.victorymode = 1;
    // Neither the position nor the action may change, however many frames pass in this mode.
    Frames(100);
    EXPECT_EQ(doorposition[0], 10 * 1024);
    EXPECT_EQ(doorobjlist[0].action, door_opening);
}

TEST(Areas, TwoDoorsBetweenTheSameAreasCountTwice)
{
    TestLevel level;
    level.WalledRoom();
    level.Fill(10, 1, 10, 62, 1);
    level.Fill(11, 1, 62, 62, AREA(1));
    level.Wall(10, 10) = DoorCode(0, true);
    level.Wall(10, 20) = DoorCode(0, true);
    level.Object(5, 10) = OBJ_START_EAST;
    level.Build();
    tics = 1;

    OpenDoor(0);
    OpenDoor(1);
    MoveDoors();
    EXPECT_EQ(areaconnect[0][1], 2);
    for (int i = 0; i < 63; i++)
        MoveDoors();
    CloseDoor(0);
    for (int i = 0; i < 64; i++)
        MoveDoors();
    EXPECT_EQ(doorobjlist[0].action, door_closed);
    EXPECT_EQ(areaconnect[0][1], 1);
    EXPECT_EQ(areabyplayer[1], 1) << "still linked through the other door";
}

namespace
{
int thinks;
void CountThink(objstruct*)
{
    thinks++;
}
} // namespace

TEST(Areas, ShuttingTheOnlyWayCutsOffTheAreasBeyondAndTheirActors)
{
    // Area 0 (player) | door 0 | area 1 | door 1 | area 2 (an actor).
    TestLevel level;
    level.WalledRoom();
    level.Fill(10, 1, 10, 62, 1);
    level.Fill(11, 1, 19, 62, AREA(1));
    level.Fill(20, 1, 20, 62, 1);
    level.Fill(21, 1, 62, 62, AREA(2));
    level.Wall(10, 10) = DoorCode(0, true);
    level.Wall(20, 10) = DoorCode(0, true);
    level.Object(5, 10) = OBJ_START_EAST;
    level.Build();
    tics = 1;
    thinks = 0; // counted afresh however often the test runs in a process

    statestruct waiting = {0, 0, 0, CountThink, nullptr, &waiting};
    SpawnNewObj(30, 10, &waiting);
    objstruct* far = newobj;
    EXPECT_EQ(far->area, 2);

    DoActor(far);
    EXPECT_EQ(thinks, 0);

    OpenDoor(1);
    MoveDoors();
    EXPECT_EQ(areabyplayer[2], 0) << "areas 1 and 2 linked, but not to the player";
    OpenDoor(0);
    MoveDoors();
    EXPECT_EQ(areabyplayer[1], 1);
    EXPECT_EQ(areabyplayer[2], 1);
    DoActor(far);
    EXPECT_EQ(thinks, 1);

    // Door 0 was a frame late: let it open, then shut it.
    for (int i = 0; i < 64; i++)
        MoveDoors();
    CloseDoor(0);
    while (doorobjlist[0].action != door_closed)
        MoveDoors();
    EXPECT_EQ(areabyplayer[1], 0);
    EXPECT_EQ(areabyplayer[2], 0);
    DoActor(far);
    EXPECT_EQ(thinks, 1);
}

TEST(Areas, DoorWithoutAreasBesideItOpensAndClosesButLinksNothing)
{
    TestLevel level;
    level.WalledRoom();
    level.Fill(10, 1, 10, 62, 1);
    level.Fill(11, 1, 62, 62, AREA(AREA_LIMIT + 6)); // floor, but no area code
    level.Wall(10, 10) = DoorCode(0, true);
    level.Object(5, 10) = OBJ_START_EAST;
    level.Build();
    tics = 1;

    OpenDoor(0);
    for (int i = 0; i < 64; i++)
        MoveDoors();
    EXPECT_EQ(doorobjlist[0].action, door_open);
    for (int a = 0; a < AREA_LIMIT; a++)
        for (int b = 0; b < AREA_LIMIT; b++)
            EXPECT_EQ(areaconnect[a][b], 0);
    CloseDoor(0);
    for (int i = 0; i < 64; i++)
        MoveDoors();
    EXPECT_EQ(doorobjlist[0].action, door_closed);
    EXPECT_EQ(areabyplayer[0], 1);
}

TEST(Areas, ConnectAreasFollowsLinksFromThePlayersAreaOnly)
{
    TestLevel level;
    level.WalledRoom();
    level.Object(5, 5) = OBJ_START_NORTH;
    level.Build();

    areaconnect[0][3] = areaconnect[3][0] = 1;
    areaconnect[3][36] = areaconnect[36][3] = 1;
    areaconnect[5][6] = areaconnect[6][5] = 1;
    ConnectAreas();
    for (int a = 0; a < AREA_LIMIT; a++)
        EXPECT_EQ(areabyplayer[a], (a == 0 || a == 3 || a == 36) ? 1 : 0) << a;

    InitAreas();
    for (int a = 0; a < AREA_LIMIT; a++)
        EXPECT_EQ(areabyplayer[a], a == 0 ? 1 : 0) << a;

    // A player on a tile without an area has no area linked at all.
    player->area = 200;
    ConnectAreas();
    for (int a = 0; a < AREA_LIMIT; a++)
        EXPECT_EQ(areabyplayer[a], 0) << a;
}
