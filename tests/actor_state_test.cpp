// The actor pool, spawning, and the per-frame state machine: records taken
// and returned in order, random starts, actions of expired states, removal
// while the active list is being walked, and the grid an actor stands on.
#include <vector>

#include <gtest/gtest.h>

#include "game/demo.h"
#include "play/doactor.h"
#include "state/state.h"
#include "support/level_fixture.h"
#include "support/test_support.h"
#include "us_1/us.h"

namespace
{

std::vector<const char*> calls;

void ActA(objstruct*)
{
    calls.push_back("A");
}
void ActB(objstruct*)
{
    calls.push_back("B");
}
void ActC(objstruct*)
{
    calls.push_back("C");
}
void Think(objstruct*)
{
    calls.push_back("think");
}
void ThinkSeesOwnCell(objstruct* ob)
{
    calls.push_back(actorat[ob->tilex][ob->tiley] ? "cell taken" : "cell free");
}
void Vanish(objstruct* ob)
{
    ob->state = nullptr;
}

// A chain of three 3-tic states with actions, then a 10-tic state that
// thinks and leads back to the start.
statestruct chain[4];
void MakeChain()
{
    chain[0] = {0, 0, 3, nullptr, ActA, &chain[1]};
    chain[1] = {0, 0, 3, nullptr, ActB, &chain[2]};
    chain[2] = {0, 0, 3, nullptr, ActC, &chain[3]};
    chain[3] = {0, 0, 10, Think, nullptr, &chain[0]};
}

// A level of one open room of area 0 with the player in it.
struct ActorWorld : ::testing::Test
{
    TestLevel level;
    void SetUp() override
    {
        calls.clear();
        MakeChain();
        level.WalledRoom();
        level.Object(2, 2) = OBJ_START_NORTH;
        level.Build();
        tics = 1;
    }
    objstruct* Spawn(int x, int y, statestruct* state)
    {
        SpawnNewObj(x, y, state);
        NewState(newobj, state); // a known start instead of the random one
        return newobj;
    }
};

} // namespace

TEST(ActorPool, RecordsAreTakenInOrderAndAFreedOneIsTakenNext)
{
    InitActorList();
    EXPECT_EQ(player, &objlist[0]);
    EXPECT_EQ(objcount, 1);
    objstruct* a = GetNewActor();
    objstruct* b = GetNewActor();
    objstruct* c = GetNewActor();
    EXPECT_EQ(a, &objlist[1]);
    EXPECT_EQ(b, &objlist[2]);
    EXPECT_EQ(c, &objlist[3]);
    EXPECT_EQ(newobj, c);
    EXPECT_EQ(lastobj, c);
    EXPECT_EQ(objcount, 4);

    RemoveObj(b);
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(c->prev, a);
    EXPECT_EQ(b->next, c) << "a removed record keeps its next link";
    EXPECT_EQ(b->state, nullptr);
    EXPECT_EQ(objcount, 3);

    RemoveObj(c);
    EXPECT_EQ(lastobj, a);
    EXPECT_EQ(a->next, nullptr);

    // The last record freed is the first taken again, cleared.
    c->flags = 0xFFFF;
    EXPECT_EQ(GetNewActor(), c);
    EXPECT_EQ(c->flags, 0u);
    EXPECT_EQ(c->activity, act_inarea);
    EXPECT_EQ(c->objclass, cls_none);
    EXPECT_EQ(c->prev, a);
    EXPECT_EQ(GetNewActor(), b);
    EXPECT_EQ(lastobj, b);
}

TEST(ActorPool, RunningOutOfRecordsAndRemovingThePlayerStopTheProgram)
{
    InitActorList();
    for (int i = 1; i < ACTOR_LIMIT; i++)
        GetNewActor();
    EXPECT_EQ(objfreelist, nullptr);
    EXPECT_QUIT(GetNewActor(), "GetNewActor: No free spots in objlist!");
    EXPECT_QUIT(RemoveObj(player), "RemoveObj: Tried to remove the player!");
}

TEST_F(ActorWorld, SpawnedActorStandsInTheCentreOfItsTileInTheGrid)
{
    level.Wall(7, 9) = AREA(3);
    SpawnNewObj(7, 9, &chain[3]);
    objstruct* ob = newobj;
    EXPECT_EQ(ob->state, &chain[3]);
    EXPECT_EQ(ob->tilex, 7);
    EXPECT_EQ(ob->tiley, 9);
    EXPECT_EQ(ob->x, 7 * 65536 + 32768);
    EXPECT_EQ(ob->y, 9 * 65536 + 32768);
    EXPECT_EQ(ob->dir, dir_none);
    EXPECT_EQ(ob->area, 3);
    EXPECT_EQ(ob->activity, act_inarea);
    EXPECT_EQ(actorat[7][9], ob);

    // A tile without an area code gives the low byte of the difference.
    level.Wall(8, 9) = AMBUSH_CODE;
    SpawnNewObj(8, 9, &chain[3]);
    EXPECT_EQ(newobj->area, 255);
}

TEST_F(ActorWorld, RandomStartIsOneToDurationOutsideDemosAndZeroToDurationLessOneInThem)
{
    statestruct timed = {0, 0, 20, nullptr, nullptr, nullptr};
    statestruct untimed = {0, 0, 0, nullptr, nullptr, nullptr};

    // From the start of the table the first value is 8.
    US_InitRndT(false);
    SpawnNewObj(5, 5, &timed);
    EXPECT_EQ(newobj->tickcount, 8 % 20 + 1);
    SpawnNewObj(5, 6, &untimed);
    EXPECT_EQ(newobj->tickcount, 0);

    bool sawTop = false;
    for (int i = 0; i < 300; i++)
    {
        SpawnNewObj(6, 5, &timed);
        EXPECT_GE(newobj->tickcount, 1);
        EXPECT_LE(newobj->tickcount, 20);
        sawTop |= newobj->tickcount == 20;
        RemoveObj(newobj);
    }
    EXPECT_TRUE(sawTop);

    demorecord = true;
    bool sawZero = false;
    for (int i = 0; i < 300; i++)
    {
        SpawnNewObj(6, 5, &timed);
        EXPECT_GE(newobj->tickcount, 0);
        EXPECT_LE(newobj->tickcount, 19);
        sawZero |= newobj->tickcount == 0;
        RemoveObj(newobj);
    }
    EXPECT_TRUE(sawZero);
}

TEST_F(ActorWorld, LongFrameRunsTheActionOfEveryExpiredStateThenThinksOnce)
{
    objstruct* ob = Spawn(5, 5, &chain[0]);
    tics = 10;
    DoActor(ob);
    EXPECT_EQ(calls, (std::vector<const char*>{"A", "B", "C", "think"}));
    EXPECT_EQ(ob->state, &chain[3]);
    EXPECT_EQ(ob->tickcount, 3 - 10 + 3 + 3 + 10);

    calls.clear();
    tics = 1;
    DoActor(ob);
    EXPECT_EQ(calls, (std::vector<const char*>{"think"}));
    EXPECT_EQ(ob->tickcount, 8);
}

TEST_F(ActorWorld, ChainReachingAnUntimedStateStopsThere)
{
    statestruct rest = {0, 0, 0, Think, nullptr, nullptr};
    statestruct dying[2] = {{0, 0, 2, nullptr, ActA, &dying[1]}, {0, 0, 2, nullptr, ActB, &rest}};
    objstruct* ob = Spawn(5, 5, &dying[0]);
    tics = 9;
    DoActor(ob);
    EXPECT_EQ(ob->state, &rest);
    EXPECT_EQ(ob->tickcount, 0);
    EXPECT_EQ(calls, (std::vector<const char*>{"A", "B", "think"}));

    // From now on it only thinks.
    calls.clear();
    DoActor(ob);
    DoActor(ob);
    EXPECT_EQ(calls, (std::vector<const char*>{"think", "think"}));
    EXPECT_EQ(ob->state, &rest);
}

TEST_F(ActorWorld, ActorIsRemovedByANullNextStateAThinkOrAnAction)
{
    statestruct ending = {0, 0, 4, nullptr, ActA, nullptr};
    statestruct thinkEnds = {0, 0, 0, Vanish, nullptr, nullptr};
    statestruct actionEnds = {0, 0, 1, nullptr, Vanish, &chain[3]};

    struct Case
    {
        statestruct* state;
        int32_t frame;
    } cases[] = {{&ending, 4}, {&thinkEnds, 1}, {&actionEnds, 1}};
    for (const Case& c : cases)
    {
        objstruct* ob = Spawn(5, 5, c.state);
        int32_t before = objcount;
        tics = c.frame;
        DoActor(ob);
        EXPECT_EQ(objcount, before - 1);
        EXPECT_EQ(objfreelist, ob);
        EXPECT_EQ(actorat[5][5], nullptr) << "a removed actor leaves its cell free";
    }
}

TEST_F(ActorWorld, WalkingTheListStepsPastAnActorRemovedOnTheWayAndRunsOnesAddedOnTheWay)
{
    static objstruct* spawned;
    struct Local
    {
        static void Spawner(objstruct*)
        {
            calls.push_back("spawn");
            SpawnNewObj(9, 9, &chain[3]);
            NewState(newobj, &chain[3]);
            spawned = newobj;
        }
    };
    statestruct vanish = {0, 0, 0, Vanish, nullptr, nullptr};
    statestruct spawner = {0, 0, 0, Local::Spawner, nullptr, &spawner};
    statestruct thinker = {0, 0, 0, Think, nullptr, &thinker};

    objstruct* first = Spawn(5, 5, &vanish);
    objstruct* second = Spawn(6, 5, &spawner);
    objstruct* third = Spawn(7, 5, &thinker);
    (void)first;
    (void)second;

    int visited = 0;
    std::vector<objstruct*> order;
    for (obj = player; obj; obj = obj->next)
    {
        order.push_back(obj);
        DoActor(obj);
        visited++;
    }
    // player, the one that vanished, the spawner, the thinker, the new one
    // (which thinks in the same pass).
    EXPECT_EQ(visited, 5);
    EXPECT_EQ(order[3], third);
    EXPECT_EQ(order[4], spawned);
    EXPECT_EQ(calls, (std::vector<const char*>{"spawn", "think", "think"}));
    EXPECT_EQ(ActorsAfterPlayer().size(), 3u);
}

TEST_F(ActorWorld, ActorOffTheGridWhileItRunsAndBackAfterUnlessItYields)
{
    statestruct looks = {0, 0, 0, ThinkSeesOwnCell, nullptr, &looks};
    objstruct* ob = Spawn(5, 5, &looks);
    DoActor(ob);
    EXPECT_EQ(actorat[5][5], ob);

    // A corpse that ends its step on a cell another actor holds stays out.
    objstruct* corpse = Spawn(6, 6, &looks);
    corpse->flags |= OBF_YIELDGRID;
    objstruct* other = GetNewActor();
    actorat[6][6] = other;
    DoActor(corpse);
    EXPECT_EQ(actorat[6][6], other);

    // Once the cell is free, the corpse is entered again.
    actorat[6][6] = nullptr;
    DoActor(corpse);
    EXPECT_EQ(actorat[6][6], corpse);

    // A projectile never enters the grid.
    objstruct* shot = Spawn(7, 7, &looks);
    actorat[7][7] = nullptr;
    shot->flags |= OBF_NOTINGRID;
    DoActor(shot);
    EXPECT_EQ(actorat[7][7], nullptr);

    EXPECT_EQ(calls,
              (std::vector<const char*>{"cell free", "cell taken", "cell free", "cell free"}));
}

TEST_F(ActorWorld, ActorInAnUnlinkedAreaWaitsUntilItIsAlwaysActive)
{
    level.Wall(20, 20) = AREA(5);
    objstruct* ob = Spawn(20, 20, &chain[3]);
    DoActor(ob);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ob->tickcount, 10);

    areabyplayer[5] = 1;
    DoActor(ob);
    EXPECT_EQ(calls.size(), 1u);

    areabyplayer[5] = 0;
    ob->activity = act_always;
    DoActor(ob);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ActorWorld, ActorOnATileWithoutAnAreaCountsAsUnlinked)
{
    // Floor codes above the last area give area numbers past the table.
    level.Wall(20, 20) = AREA(AREA_LIMIT + 6);
    objstruct* ob = Spawn(20, 20, &chain[3]);
    EXPECT_EQ(ob->area, 43);
    DoActor(ob);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(actorat[20][20], ob);
}
