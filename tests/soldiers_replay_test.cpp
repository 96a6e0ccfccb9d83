// The same start and the same input give the same fight: a scripted scene
// of soldiers and dogs reacting to a player walked and firing by the test,
// run twice from one start, ends with every actor in the same state, on
// the same spot, with the same hit points.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "act1/act1.h"
#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/level_fixture.h"
#include "us_1/us.h"

namespace
{

struct SceneResult
{
    std::vector<int64_t> snapshot; // every actor's record, the game state, the doors
    int alerted = 0;               // soldiers in combat at the end
    int moved = 0;                 // soldiers no longer on their start tile
};

// Two rooms joined by a door at (20, 10): a patrolling guard on a loop of
// arrows, an ambush SS and a standing mutant in the west room with the
// player; an officer, a patrolling dog and a dude behind the door.
void MakeLevel(TestLevel& level)
{
    level.WalledRoom();
    level.Fill(20, 1, 20, 62, 1);
    level.Wall(20, 10) = DoorCode(0, true);
    level.Fill(21, 1, 62, 62, AREA(1));

    level.Object(4, 10) = OBJ_START_EAST;               // the player, facing east
    level.Object(8, 4) = SoldierCode(OBJ_GRD, true, 0); // guard patrolling east
    level.Object(14, 4) = OBJ_ARROW0 + dir_south;       // ... turning south
    level.Object(14, 16) = OBJ_ARROW0 + dir_west;       // ... west
    level.Object(6, 16) = OBJ_ARROW0 + dir_north;       // ... north
    level.Object(6, 4) = OBJ_ARROW0 + dir_east;         // ... and east again
    level.Wall(12, 14) = AMBUSH_CODE;
    level.Object(12, 14) = SoldierCode(OBJ_SS, false, 1);   // SS facing north, in ambush
    level.Object(16, 8) = SoldierCode(OBJ_MUT, false, 2);   // mutant facing west
    level.Object(30, 10) = SoldierCode(OBJ_OFC, false, 2);  // officer facing west, at the door
    level.Object(34, 20) = SoldierCode(OBJ_DOG, true, 0);   // dog patrolling east
    level.Object(40, 12) = SoldierCode(OBJ_DUDE, false, 2); // dude facing west
    level.Object(28, 28) = OBJ_DEADGUARD;                   // a dead guard, for scenery
}

// The player's script for frame n: where to stand, and whether to fire.
void Script(int n)
{
    int32_t x = player->x, y = player->y;
    if (n < 160)
        x += 0x600; // walk east towards the door
    else if (n == 160)
        OperateDoor(0);
    else if (n > 240 && n < 330)
        x += 0x500; // through the door once it is open
    else if (n >= 330)
        y = TileCentre(10) + ((n / 40) % 2 ? 0x8000 : -0x8000); // side to side
    PutPlayer(x, y);
}

// Hits the nearest shootable actor in sight, as a hitscan weapon would.
void Fire(int n)
{
    objstruct* target = nullptr;
    int best = 1 << 30;
    for (objstruct* ob = player->next; ob; ob = ob->next)
    {
        if (!(ob->flags & OBF_SHOOTABLE) || !AreaLinked(ob->area) || !CheckLine(ob))
            continue;
        int d = std::abs(ob->x - player->x) + std::abs(ob->y - player->y);
        if (d < best)
        {
            best = d;
            target = ob;
        }
    }
    if (target)
        DamageActor(target, static_cast<unsigned>(7 + n % 25));
}

SceneResult RunScene(int frames)
{
    gamestate = gamestruct{};
    gamestate.difficulty = skill_medium;
    gamestate.health = 100;
    gamestate.weapon = wpn_omega;
    playstate = ps_playing;
    TestLevel level;
    MakeLevel(level);
    BuildFromFixedStart(level);

    std::vector<std::pair<int, int>> starts;
    for (objstruct* ob = player->next; ob; ob = ob->next)
        starts.push_back({ob->x >> 16, ob->y >> 16});

    for (int n = 0; n < frames; n++)
    {
        Script(n);
        // The player acts first in a frame: a shot is heard by every actor
        // that runs after it.
        bool firing = n % 30 == 29;
        if (firing)
            Fire(n);
        RunFrame(1 + n % 3, firing);
    }

    SceneResult r;
    for (objstruct* ob = player; ob; ob = ob->next)
    {
        r.snapshot.insert(r.snapshot.end(),
                          {ob->state - statetable, ob->x, ob->y, ob->tilex, ob->tiley,
                           ob->hitpoints, ob->dir, ob->flags, ob->distance, ob->tickcount,
                           ob->speed, ob->scratch2, ob->outofsight, ob->objclass, ob->area});
    }
    size_t j = 0;
    for (objstruct* ob = player->next; ob && j < starts.size(); ob = ob->next, j++)
    {
        if (ob->objclass == cls_inert)
            continue;
        if (ob->flags & OBF_ATTACKMODE)
            r.alerted++;
        if (starts[j] != std::pair<int, int>(ob->x >> 16, ob->y >> 16))
            r.moved++;
    }
    r.snapshot.insert(r.snapshot.end(), {gamestate.health, gamestate.score, gamestate.killsmade,
                                         laststatobj - statobjlist, doorobjlist[0].action,
                                         doorposition[0], objcount, US_RndT()});
    return r;
}

} // namespace

TEST(SoldierReplay, TheSameStartAndInputReplayTheSameFight)
{
    SceneResult first = RunScene(900);
    SceneResult second = RunScene(900);
    EXPECT_EQ(first.snapshot, second.snapshot);

    // The scene has to be a fight for this to mean anything.
    EXPECT_GE(first.alerted, 3);
    EXPECT_GE(first.moved, 3);
    EXPECT_LT(gamestate.health, 100) << "the soldiers hit back";
    EXPECT_GE(gamestate.killsmade, 1);

    // And a different script gives a different one.
    SceneResult shorter = RunScene(899);
    EXPECT_NE(first.snapshot, shorter.snapshot);
}
