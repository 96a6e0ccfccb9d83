// The secret push wall: its two-tile slide, the tiles it marks on the way,
// what stops it after one tile, and the secret count.
#include <gtest/gtest.h>

#include "act1/act1.h"
#include "state/state.h"
#include "support/level_fixture.h"

namespace
{

// A push wall (wall code 5, object code 98) at (10, 10) with the player
// west of it facing east, and free floor beyond it.
struct PushRoom : ::testing::Test
{
    TestLevel level;
    void SetUp() override
    {
        level.WalledRoom();
        level.Fill(9, 10, 9, 10, AREA(2)); // the player's tile has its own area
        level.Wall(10, 10) = 5;
        level.Object(10, 10) = OBJ_PUSHWALL;
        level.Object(9, 10) = OBJ_START_EAST;
        level.Build();
        tics = 1;
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            MovePWalls();
    }
};

} // namespace

TEST_F(PushRoom, WallSlidesTwoTilesIn256Tics)
{
    EXPECT_EQ(gamestate.secretsonlevel, 1);
    PushWall(10, 10, 1);

    EXPECT_EQ(gamestate.secretsfound, 1);
    EXPECT_STREQ(gamestate.message, "A secret is found...");
    EXPECT_EQ(pwallstate, 1);
    EXPECT_EQ(pwalltile, 5);
    EXPECT_EQ(pwallx, 10);
    EXPECT_EQ(pwally, 10);
    // The wall's own tile and the one it is moving into are both marked, and both hold the wall
    // number in actorat, so neither can be entered during the slide.
    EXPECT_EQ(tilemap[10][10], 0xFF);
    EXPECT_EQ(tilemap[11][10], 0xFF);
    EXPECT_EQ(ActorMarkerValue(actorat[10][10]), 5u);
    EXPECT_EQ(ActorMarkerValue(actorat[11][10]), 5u);
    EXPECT_EQ(level.Object(10, 10), 0) << "the spot cannot be pushed again";
    EXPECT_EQ(level.Wall(10, 10), AREA(2)) << "the pushed tile takes the player's area";

    // pwallstate starts at 1, so 126 tics bring it to 127, a position of 63. The next one makes
    // 128: the wall is then one tile on, and the tile after that gets marked.
    Frames(126);
    EXPECT_EQ(pwallpos, 127 / 2);
    EXPECT_EQ(tilemap[10][10], 0xFF);
    Frames(1); // 128: first tile done
    EXPECT_EQ(pwallpos, 0);
    EXPECT_EQ(pwallx, 11);
    EXPECT_EQ(tilemap[10][10], 0);
    EXPECT_EQ(actorat[10][10], nullptr);
    EXPECT_EQ(tilemap[11][10], 0xFF);
    EXPECT_EQ(tilemap[12][10], 0xFF);
    EXPECT_EQ(ActorMarkerValue(actorat[12][10]), 5u);

    Frames(127);
    // The state is 255 here, and (255 / 2) % 64 is 63 again. At 256 the wall stops for good.
    EXPECT_EQ(pwallpos, 63);
    EXPECT_NE(pwallstate, 0);
    Frames(1); // 256: done
    EXPECT_EQ(pwallstate, 0);
    EXPECT_EQ(tilemap[11][10], 0);
    EXPECT_EQ(actorat[11][10], nullptr);
    EXPECT_EQ(tilemap[12][10], 5) << "an ordinary wall again, two tiles on";
    EXPECT_EQ(ActorMarkerValue(actorat[12][10]), 5u);
    EXPECT_EQ(level.Wall(10, 10), AREA(2));
    EXPECT_EQ(level.Wall(11, 10), AREA(2)) << "vacated tiles take the player's area";

    Frames(10);
    EXPECT_EQ(tilemap[12][10], 5);

    // The tile it left is empty now: pushing there does nothing.
    PushWall(10, 10, 1);
    EXPECT_EQ(pwallstate, 0);
    EXPECT_EQ(gamestate.secretsfound, 1);
}

TEST_F(PushRoom, WallStopsAfterOneTileWhenTheSecondIsTaken)
{
    // Any object address will do here: a blocker that is an actor has to stop the wall just as a
    // marker number does.
    objstruct someone{};
    struct Case
    {
        const char* what;
        objstruct* blocker;
    } cases[] = {
        {"wall", ActorMarker(7)},
        {"door", ActorMarker(0x81)},
        {"blocking static", ActorMarker(BLOCKSTATIC)},
        {"actor", &someone},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetUp();
        // The first tile is free, so the push is accepted. This tile is looked at only when the
        // wall has finished the first, 127 frames later.
        actorat[12][10] = c.blocker;
        PushWall(10, 10, 1);
        Frames(127);
        EXPECT_EQ(pwallstate, 0);
        EXPECT_EQ(tilemap[11][10], 5);
        EXPECT_EQ(tilemap[10][10], 0);
        // The blocker keeps its cell; the wall must not write its own marker over it.
        EXPECT_EQ(actorat[12][10], c.blocker);
        EXPECT_EQ(gamestate.secretsfound, 1) << "counted at the push";
        gamestate.secretsfound = 0;
    }
}

TEST_F(PushRoom, PlayerCloseToTheSecondTileStopsTheWall)
{
    struct Case
    {
        // With a box of 0x5800, 0x57FF reaches one unit back into tile 12 and stops the wall,
        // while 0x5800 ends exactly at the border and lets it pass.
        int32_t x;
        bool stops;
    } cases[] = {{13 * 65536 + 0x57FF, true}, {13 * 65536 + 0x5800, false}};
    for (const Case& c : cases)
    {
        SetUp();
        PushWall(10, 10, 1);
        player->x = c.x;
        player->y = 10 * 65536 + 0x8000;
        Frames(127);
        EXPECT_EQ(pwallstate == 0, c.stops) << std::hex << c.x;
    }
}

TEST_F(PushRoom, ALongFrameTakesAtMostOneStep)
{
    PushWall(10, 10, 1);
    // 1 + 200 = 201 passes the mark at 128 but not 256, so the wall moves on one tile with a
    // position of 100 % 64 = 36. The next 100 tics bring 301, past the end.
    tics = 200;
    MovePWalls();
    EXPECT_EQ(pwallstate, 201);
    EXPECT_EQ(pwallx, 11);
    EXPECT_EQ(pwallpos, (201 / 2) % 64);
    tics = 100;
    MovePWalls();
    EXPECT_EQ(pwallstate, 0);
    EXPECT_EQ(tilemap[12][10], 5);
}

TEST_F(PushRoom, PushesThatCannotStartAreIgnored)
{
    // Into a wall: no secret, no message.
    actorat[11][10] = ActorMarker(3);
    gamestate.message[0] = 0;
    PushWall(10, 10, 1);
    EXPECT_EQ(pwallstate, 0);
    EXPECT_EQ(gamestate.secretsfound, 0);
    EXPECT_STREQ(gamestate.message, "");
    // Freed again, because the last case pushes this same wall and must be able to start.
    actorat[11][10] = nullptr;

    // A free tile.
    PushWall(20, 20, 1);
    EXPECT_EQ(pwallstate, 0);

    // Off the map.
    PushWall(63, 10, 1);
    PushWall(10, 0, 0);
    EXPECT_EQ(pwallstate, 0);
    EXPECT_EQ(gamestate.secretsfound, 0);

    // While another wall moves.
    level.Wall(30, 30) = 6;
    // The level is already built, so all three grids are filled in by hand to make this look like
    // a wall placed by setup.
    tilemap[30][30] = 6;
    actorat[30][30] = ActorMarker(6);
    PushWall(10, 10, 1);
    PushWall(30, 30, 2);
    EXPECT_EQ(pwallx, 10);
    EXPECT_EQ(gamestate.secretsfound, 1);
    EXPECT_EQ(tilemap[30][30], 6);
}

TEST_F(PushRoom, WallPushedNorthUsesItsOwnDirection)
{
    PushWall(10, 10, 0);
    // Direction 0 goes towards lower y, so the wall ends on row 8. One frame more than needed
    // shows that it stays there.
    Frames(256);
    EXPECT_EQ(tilemap[10][8], 5);
    EXPECT_EQ(tilemap[10][9], 0);
    EXPECT_EQ(tilemap[10][10], 0);
}
