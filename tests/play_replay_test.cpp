// The same input from the same start gives the same game: a thousand tics
// of scripted play - walking, turning, running, opening a door, firing and
// switching weapons among soldiers who notice and fight back - run twice
// from one start end with every actor, the game state, the doors and the
// random table in the same place.
#include <gtest/gtest.h>

#include <vector>

#include "agent/agent.h"
#include "agent/pickups.h"
#include "in/in.h"
#include "support/actor_scene.h"
#include "support/level_fixture.h"
#include "support/play_scene.h"

namespace
{

// Key changes by frame.
struct Step
{
    int frame;
    int key;
    bool down;
};
const Step script[] = {
    {0, sc_UpArrow, true},       {55, sc_UpArrow, false},     {56, sc_Space, true},
    {60, sc_Space, false},       {120, sc_UpArrow, true},     {150, sc_LeftArrow, true},
    {170, sc_LeftArrow, false},  {200, sc_Control, true},     {260, sc_Control, false},
    {270, sc_2, true},           {272, sc_2, false},          {280, sc_RightArrow, true},
    {300, sc_RightArrow, false}, {300, sc_LShift, true},      {380, sc_LShift, false},
    {400, sc_Control, true},     {401, sc_Control, false},    {420, sc_Alt, true},
    {421, sc_RightArrow, true},  {470, sc_RightArrow, false}, {471, sc_Alt, false},
    {500, sc_Control, true},     {620, sc_Control, false},    {650, sc_DownArrow, true},
    {700, sc_UpArrow, false},    {760, sc_DownArrow, false},  {800, sc_1, true},
    {801, sc_1, false},          {820, sc_Control, true},     {900, sc_Control, false},
};

// Two rooms joined by a door at (15, 10): a patrolling guard and a standing
// officer behind it, a dog and an SS on the player's side.
struct Result
{
    std::vector<int64_t> snapshot;
    int32_t playerx;
    int ammo;
    int alerted;
};

Result Play()
{
    TestLevel level;
    level.WalledRoom();
    level.Fill(15, 1, 15, 62, 1);
    level.Wall(15, 10) = DoorCode(0, true);
    level.Fill(16, 1, 62, 62, AREA(1));
    level.Object(5, 10) = OBJ_START_EAST;                // the player, facing east
    level.Object(20, 6) = SoldierCode(OBJ_GRD, true, 0); // guard patrolling east
    level.Object(26, 6) = OBJ_ARROW0 + dir_south;
    level.Object(26, 14) = OBJ_ARROW0 + dir_west;
    level.Object(20, 14) = OBJ_ARROW0 + dir_north;
    level.Object(20, 6) = SoldierCode(OBJ_GRD, true, 0);
    level.Object(22, 10) = SoldierCode(OBJ_OFC, false, 2); // officer facing west
    level.Object(8, 18) = SoldierCode(OBJ_DOG, true, 0);   // a dog patrolling east
    level.Object(12, 3) = SoldierCode(OBJ_SS, false, 3);   // an SS facing south
    UseTrigTables();
    FreshGame(2);
    BuildFromFixedStart(level);
    GiveWeapon(wpn_omega);
    gamestate.ammo = 60;
    StartPlay();

    int tic = 0;
    size_t next = 0;
    for (int frame = 0; tic < 1000; frame++)
    {
        for (; next < std::size(script) && script[next].frame == frame; next++)
        {
            if (script[next].down)
                PressKey(script[next].key);
            else
                ReleaseKey(script[next].key);
        }
        PlayFrame();
        tic += tics;
    }

    Result r;
    r.snapshot = WorldSnapshot();
    r.playerx = player->x;
    r.ammo = gamestate.ammo;
    r.alerted = 0;
    for (objstruct* ob : ActorsAfterPlayer())
        r.alerted += (ob->flags & OBF_ATTACKMODE) != 0;
    StopPlay();
    return r;
}

} // namespace

TEST(PlayReplay, TheSameInputFromTheSameStartGivesTheSameGame)
{
    Result first = Play();
    Result second = Play();
    EXPECT_EQ(first.snapshot, second.snapshot);

    // Something happened: the player went on, shot and was noticed.
    EXPECT_GT(first.playerx, TileCentre(7));
    EXPECT_LT(first.ammo, 60);
    EXPECT_GE(first.alerted, 1);
}
