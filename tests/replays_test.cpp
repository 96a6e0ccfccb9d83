// Replays with committed end states: the default campaign's levels played
// through the game itself from the level-test start - the game loop, the
// play loop, the drawing - with scripted keys on the fake clock, until the
// window is closed. What the run leaves behind (the player, every actor,
// door and static, the counts, the level time, the random index) must be
// what tests/expected/<replay>.txt says, field by field.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/game.h"
#include "in/in.h"
#include "in/in_events.h"
#include "main/demoloop.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "main/records.h"
#include "support/default_levels_dataset.h"
#include "support/end_state.h"
#include "support/expectation.h"
#include "support/fake_input.h"
#include "support/play_dataset.h"
#include "support/test_support.h"

namespace
{

// A key held from atMs for forMs, counted from the moment play begins (the
// first frame of the level has been played).
struct Hold
{
    uint32_t atMs;
    int key;
    uint32_t forMs;
};

struct Event
{
    uint32_t atMs;
    int key;
    bool down;
};

int (*scripted)(SDL_Event*);
std::vector<Event> pending; // the script, handed to the input once play begins
uint32_t endAtMs;
bool started;
uint32_t startMs, traceNext, traceStep;

void Trace()
{
    std::printf("%6u ms: tile %2d,%2d  x %08X y %08X angle %3d  health %3d  map %d\n",
                FakeNow() - startMs, player->tilex, player->tiley, static_cast<unsigned>(player->x),
                static_cast<unsigned>(player->y), player->angle, gamestate.health, mapon);
    for (objstruct* ob = player->next; ob; ob = ob->next)
        if (ob->flags & OBF_ATTACKMODE)
            std::printf("          in combat: actor.%04ld (class %d) at %.2f,%.2f, %d hit points\n",
                        static_cast<long>(ob - objlist), ob->objclass, ob->x / 65536.0,
                        ob->y / 65536.0, ob->hitpoints);
}

// The scripted source, the clock moving on a millisecond whenever the game
// looks for input and finds none. The keys of the script are handed over
// when play has begun, whatever pages came before it, and the window
// closes endAtMs later. BRENMOOR_REPLAY_TRACE=<ms> prints where the player
// is, and the actors in combat, every <ms> of play, for writing scripts.
int PollMovingTheClock(SDL_Event* event)
{
    int got = scripted(event);
    if (!got)
        PL_AdvanceClock(1);
    if (!started && ingame && player && gamestate.leveltics > 0)
    {
        started = true;
        startMs = FakeNow();
        for (const Event& e : pending)
        {
            if (e.down)
                FakeKeyDown(startMs + e.atMs, e.key);
            else
                FakeKeyUp(startMs + e.atMs, e.key);
        }
        FakeQuitEvent(startMs + endAtMs);
        traceNext = startMs;
    }
    if (started && traceStep && FakeNow() >= traceNext && player)
    {
        Trace();
        traceNext += traceStep;
    }
    return got;
}

struct Replay : ::testing::Test
{
    TempDir dir;

    void SetUp() override
    {
        WriteDefaultLevelsPlayDataSet(dir.path());
        ASSERT_FALSE(HasFatalFailure());
        StartGameIn(dir.path());
    }
    void TearDown() override
    {
        StopGame();
        FakeInputStop();
    }

    // Plays map `level` at `difficulty` with the keys held as the script
    // says, until the window closes endMs after play began (or the game
    // ends first); then compares the end state with the committed one.
    void Play(const char* name, int level, int difficulty, const std::vector<Hold>& holds,
              uint32_t endMs)
    {
        PL_UseFakeClock(true);
        // The random table's start and the tic boundaries follow the
        // clock: every replay starts from the same reading of it.
        constexpr uint32_t PHASE = 102400; // 4096 ms (the table) x 100 ms (7 tics)
        PL_AdvanceClock((PHASE - PL_GetTicks() % PHASE) % PHASE);
        FakeInputStart();
        scripted = INL_PollEvent;
        INL_PollEvent = PollMovingTheClock;
        const char* trace = std::getenv("BRENMOOR_REPLAY_TRACE");
        traceStep = trace ? static_cast<uint32_t>(std::atoi(trace)) : 0;

        pending.clear();
        for (const Hold& h : holds)
        {
            pending.push_back({h.atMs, h.key, true});
            pending.push_back({h.atMs + h.forMs, h.key, false});
        }
        std::stable_sort(pending.begin(), pending.end(),
                         [](const Event& a, const Event& b) { return a.atMs < b.atMs; });
        endAtMs = endMs;
        started = false;

        param_tedlevel = level;
        param_difficulty = difficulty;
        try
        {
            DemoLoop();
            ADD_FAILURE() << "the game went on without the program ending";
        }
        catch (const QuitCalled& q)
        {
            EXPECT_EQ(q.message, "");
        }
        ExpectAsCommitted(name, EndStateText());
    }
};

} // namespace

// Level 0, "Awakening", easy. Out of the cell through its door, across
// the corridor behind the guard's back, through the door of the cell
// below; the wall south of it slides two tiles into the escape tunnel;
// along the tunnel for the treasure and the two clips at its end (the
// medkit stays: the player is not hurt). Both doors have closed again.
TEST_F(Replay, DoorsAPushWallAndPickups)
{
    // clang-format off
    const std::vector<Hold> keys = {
        {200, sc_Alt, 180},          // step east, in front of the cell door
        {200, sc_LeftArrow, 180},
        {600, sc_UpArrow, 300},      // up to it (the player faces south)
        {1000, sc_Space, 100},       // open it
        {2100, sc_UpArrow, 900},     // through, across the corridor
        {3100, sc_Space, 100},       // the door of the cell below
        {4200, sc_UpArrow, 1000},
        {5400, sc_Alt, 180},         // step west, in front of the loose wall
        {5400, sc_RightArrow, 180},
        {5800, sc_UpArrow, 300},
        {6200, sc_Space, 100},       // push it
        {10200, sc_UpArrow, 500},    // into the tunnel once it has slid
        {10800, sc_LeftArrow, 730},  // turn east
        {11700, sc_UpArrow, 2200},   // along the tunnel to the treasure
        {14000, sc_RightArrow, 730},
        {14900, sc_UpArrow, 200},
        {15300, sc_RightArrow, 730}, // face west: the clips
        {16100, sc_UpArrow, 700},
    };
    // clang-format on
    Play("level00-doors-pushwall-pickups", 0, skill_easy, keys, 18200);
    EXPECT_EQ(gamestate.secretsfound, 1) << "the push wall moved";
    EXPECT_EQ(gamestate.treasurestaken, 1);
    EXPECT_EQ(gamestate.ammo, 24) << "two clips";
    EXPECT_EQ(player->tiley, 15) << "in the tunnel";
}

// Level 1, "Raven Wood District", easy, where soldiers only hear. The
// player walks up to the guard by the start unheard and knifes it; the
// noise brings the other guards of the street and a dog, who fight as the
// player runs back.
TEST_F(Replay, AKnifeFightInTheStreet)
{
    // clang-format off
    const std::vector<Hold> keys = {
        {200, sc_Alt, 180},          // a step north, in line with the guard
        {200, sc_LeftArrow, 180},
        {600, sc_UpArrow, 1200},     // east, up to it
        {1900, sc_Control, 1500},    // the knife
        {3500, sc_UpArrow, 300},     // over the body
        {3900, sc_LShift, 2500},     // and run back west
        {3900, sc_DownArrow, 2500},
    };
    // clang-format on
    Play("level01-knife-fight", 1, skill_easy, keys, 9200);
    EXPECT_EQ(gamestate.killsmade, 1);
    EXPECT_LT(gamestate.health, 100) << "the others fought back";
}

// Level 0 at the easiest difficulty: out of the cell and east along the
// corridor to the guard at its end, who keeps his back to the cells; he is
// knifed from behind and drops his Omega 50 (it waits for the use key).
// Through the door of the mess hall, where a guard sits with his back to
// it: the pistol's five rounds bring him down, and the other guard there
// comes and shoots.
TEST_F(Replay, TheKnifeThenThePistol)
{
    // clang-format off
    const std::vector<Hold> keys = {
        {200, sc_Alt, 180},
        {200, sc_LeftArrow, 180},
        {600, sc_UpArrow, 300},
        {1000, sc_Space, 100},       // the cell door
        {2100, sc_UpArrow, 575},     // into the corridor, its middle row
        {2900, sc_LeftArrow, 745},   // east, behind the guard
        {3700, sc_UpArrow, 1400},    // run up to him
        {3700, sc_LShift, 1400},
        {5200, sc_UpArrow, 380},
        {5600, sc_Control, 800},     // the knife
        {6400, sc_UpArrow, 300},     // onto his pistol
        {6400, sc_Space, 500},
        {7200, sc_UpArrow, 200},     // up to the mess hall's door
        {7600, sc_Space, 100},       // open it
        {9000, sc_UpArrow, 330},     // in
        {9500, sc_LeftArrow, 405},   // north-east, at the guard at the table
        {10000, sc_Control, 1500},   // every round
    };
    // clang-format on
    Play("level00-knife-and-pistol", 0, skill_baby, keys, 14000);
    EXPECT_EQ(gamestate.killsmade, 2);
    EXPECT_TRUE(gamestate.hasomega);
    EXPECT_EQ(gamestate.ammo, 0) << "every round fired";
    EXPECT_LT(gamestate.health, 100);
}

// Level 0, easy: the player runs out into the corridor and on east, into
// the back of the guard at its end, and stands there without striking; the
// guard turns and shoots the player down. The window closes during the death
// sequence, the world as it was when the player fell.
TEST_F(Replay, ShotDownInTheCorridor)
{
    // clang-format off
    const std::vector<Hold> keys = {
        {200, sc_Alt, 180},
        {200, sc_LeftArrow, 180},
        {600, sc_UpArrow, 300},
        {1000, sc_Space, 100},
        {2100, sc_UpArrow, 575},
        {2900, sc_LeftArrow, 745},   // turn east
        {3700, sc_UpArrow, 1650},    // along the corridor, into the guard
        {3700, sc_LShift, 1650},
    };
    // clang-format on
    Play("level00-death", 0, skill_easy, keys, 9500);
    EXPECT_EQ(playstate, ps_died);
    EXPECT_EQ(gamestate.health, 0);
    EXPECT_EQ(gamestate.lives, 3) << "the life is taken when the sequence ends";
    ASSERT_NE(killerobj, nullptr);
    EXPECT_EQ(killerobj->objclass, cls_grd);
}
