// The use button: the tile in front of the player by its angle, doors
// opened once per press, the exit switch (and the secret exit) thrown only
// from the east or west, push walls, the person in front taking the press,
// and a sliding push wall that must not be taken for a door.
#include <gtest/gtest.h>

#include "act1/act1.h"
#include "agent/agent.h"
#include "draw/draw.h"
#include "draw/message.h"
#include "game/game.h"
#include "play/controls.h"
#include "support/actor_scene.h"
#include "support/level_fixture.h"
#include "support/play_scene.h"

namespace
{

void Build(TestLevel& level)
{
    UseTrigTables();
    FreshGame();
    BuildFromFixedStart(level);
    tics = 1;
    playstate = ps_playing;
}

// One tic with the use button down (held from the last tic or not).
void Use(bool held = false)
{
    buttonstate[cb_use] = true;
    buttonheld[cb_use] = held;
    Cmd_Use();
}

} // namespace

TEST(UseButton, TheFacingTileFollowsTheAngle)
{
    TestLevel level;
    level.WalledRoom();
    level.Object(10, 10) = OBJ_START_EAST;
    Build(level);
    const struct
    {
        int angle, x, y, dir;
    } cases[] = {
        {0, 11, 10, 1},  {44, 11, 10, 1},  {45, 10, 9, 0},   {134, 10, 9, 0},  {135, 9, 10, 3},
        {224, 9, 10, 3}, {225, 10, 11, 2}, {315, 10, 11, 2}, {316, 11, 10, 1}, {359, 11, 10, 1},
    };
    for (const auto& c : cases)
    {
        player->angle = static_cast<int16_t>(c.angle);
        int x, y, dir;
        FacingTile(&x, &y, &dir);
        EXPECT_EQ(x, c.x) << c.angle;
        EXPECT_EQ(y, c.y) << c.angle;
        EXPECT_EQ(dir, c.dir) << c.angle;
    }
}

TEST(UseButton, ADoorOpensOncePerPress)
{
    TestLevel level;
    level.WalledRoom();
    level.Fill(11, 1, 11, 62, 1);
    level.Wall(11, 10) = DoorCode(0, true);
    level.Fill(12, 1, 62, 62, AREA(1));
    level.Wall(10, 9) = DoorCode(0, false); // a door north of the player too
    level.Object(10, 10) = OBJ_START_EAST;
    Build(level);

    // Doors are numbered in map order: the north one first.
    const doorrecord& north = doorobjlist[0];
    const doorrecord& east = doorobjlist[1];
    ASSERT_EQ(east.tilex, 11);

    player->angle = 45;
    Use();
    EXPECT_EQ(north.action, door_opening);
    EXPECT_EQ(east.action, door_closed);

    player->angle = 44;
    Use();
    EXPECT_TRUE(buttonheld[cb_use]) << "acting marks the press as used";
    EXPECT_EQ(east.action, door_opening);
    for (int i = 0; i < 10; i++)
        Use(true); // held: nothing more
    EXPECT_EQ(east.action, door_opening);
    Use(false); // pressed anew: the door turns round
    EXPECT_EQ(east.action, door_closing);
}

TEST(UseButton, AnEnemyInFrontTakesThePressAndTheDoorStaysShut)
{
    TestLevel level;
    level.WalledRoom();
    level.Fill(11, 1, 11, 62, 1);
    level.Wall(11, 10) = DoorCode(0, true);
    level.Fill(12, 1, 62, 62, AREA(1));
    level.Object(10, 10) = OBJ_START_EAST;
    level.Object(10, 12) =
        SoldierCode(OBJ_OFC, false, 0); // an officer, drawn in the middle of the view
    Build(level);
    objstruct* guard = ActorsAfterPlayer().at(0);
    centerx = 159;
    shootdelta = 32;
    guard->flags |= OBF_VISIBLE;
    guard->screenx = 159;
    guard->viewdepth = 0x18000;
    Use();
    EXPECT_EQ(doorobjlist[0].action, door_closed);
    EXPECT_FALSE(buttonheld[cb_use]);

    guard->viewdepth = 0x18001; // out of reach
    Use();
    EXPECT_EQ(doorobjlist[0].action, door_opening);
}

TEST(UseButton, TheExitSwitchIsThrownOnlyFromTheEastOrWest)
{
    const struct
    {
        int switchx, switchy;
        int angle;
        uint16_t floor;
        int expect;
    } cases[] = {
        {11, 10, 0, AREA(1), ps_completed},   {9, 10, 180, AREA(1), ps_completed},
        {10, 9, 90, AREA(1), ps_playing},     {10, 11, 270, AREA(1), ps_playing},
        {11, 10, 0, AREA(0), ps_secretlevel},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.floor);
        TestLevel level;
        level.WalledRoom();
        level.Wall(10, 10) = c.floor;
        level.Wall(c.switchx, c.switchy) = EXITSWITCH_CODE;
        level.Object(10, 10) = OBJ_START_EAST;
        Build(level);
        player->angle = static_cast<int16_t>(c.angle);
        Use(true); // held from before: nothing
        EXPECT_EQ(playstate, ps_playing);
        Use();
        EXPECT_EQ(playstate, c.expect);
        EXPECT_EQ(tilemap[c.switchx][c.switchy], c.expect == ps_playing ? 21 : 22);
    }
}

TEST(UseButton, PushesASecretWallEvenWhileHeld)
{
    TestLevel level;
    level.WalledRoom();
    level.Wall(11, 10) = 5;
    level.Object(11, 10) = OBJ_PUSHWALL;
    level.Object(10, 10) = OBJ_START_EAST;
    Build(level);
    Use(true);
    EXPECT_EQ(pwallstate, 1);
    EXPECT_EQ(pwallx, 11);
    EXPECT_EQ(pwalldir, 1);
    EXPECT_EQ(gamestate.secretsfound, 1);

    // While it slides its tiles read as a door past the last one; the use
    // button must leave them alone.
    ASSERT_EQ(tilemap[11][10], 0xFF);
    Use();
    EXPECT_EQ(pwallstate, 1);
}

TEST(UseButton, PeopleSpeakOnTheirLevelsAndAlwaysTakeThePress)
{
    const struct
    {
        uint16_t code;
        int level;
        const char* line;
    } cases[] = {
        {108, 1, "``Doing girls is more than you can afford...''"},
        {108, 12, "``Fuck off, this is my street to work...''"},
        {126, 4, "``This is a restricted area, leave now!''"},
        {126, 2, ""},
        {108, 3, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.code << " on " << c.level);
        TestLevel level;
        level.WalledRoom();
        level.Fill(11, 1, 11, 62, 1);
        level.Wall(11, 10) = DoorCode(0, true);
        level.Fill(12, 1, 62, 62, AREA(1));
        level.Object(10, 10) = OBJ_START_EAST;
        level.Object(10, 12) = c.code;
        Build(level);
        gamestate.levelnum = static_cast<int16_t>(c.level);
        gamestate.message[0] = 0;
        objstruct* person = ActorsAfterPlayer().at(0);
        centerx = 159;
        shootdelta = 32;
        person->flags |= OBF_VISIBLE;
        person->screenx = 159;
        person->viewdepth = 0x10000;
        Use();
        EXPECT_STREQ(gamestate.message, c.line);
        EXPECT_TRUE(buttonheld[cb_use]);
        EXPECT_EQ(doorobjlist[0].action, door_closed);
    }
}
