// Frame refresh and timing: tics from the clock, the view point, the fps
// box, the fizzle-in of a first frame, frames drawn by any number of threads
// coming out the same, and frames that allocate nothing.
#include <atomic>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "act1/act1.h"
#include "ca/ca.h"
#include "draw/draw.h"
#include "draw/draw_local.h"
#include "draw/view.h"
#include "game/playscreen.h"
#include "state/state.h"
#include "support/alloc_counter.h"
#include "support/level_fixture.h"
#include "support/screen_support.h"
#include "support/view_fixture.h"
#include "vh/vh.h"
#include "vl/vl.h"
#include "vl/vl_threads.h"
#include "winmain/clock.h"

namespace
{

// One tile in 16.16 fixed point, so shifting a coordinate right by 16 gives its tile number.
constexpr int32_t T = 65536;

// The middle of tile t: Centre(32) is 32 * 65536 + 32768 = 2129920.
int32_t Centre(int t)
{
    return t * T + T / 2;
}

struct FakeClock : ::testing::Test
{
    void SetUp() override
    {
        PL_UseFakeClock(true);
        // The step is the distance from the current reading to 1000, so every test starts at the
        // same time whatever the clock showed before. At 70 tics a second, 1000 ms is tic 70.
        PL_AdvanceClock(1000 - PL_GetTicks()); // 1000 ms: tic 70
        // Marks all time so far as consumed, so the first CalcTics counts only what the test
        // itself adds.
        lasttimecount = static_cast<int32_t>(GetTimeCount());
    }
    // The clock is a global switch, so it goes back to real time for the tests that follow.
    void TearDown() override { PL_UseFakeClock(false); }
};

} // namespace

TEST_F(FakeClock, AShortFrameSleepsToTheNextTic)
{
    ASSERT_EQ(lasttimecount, 70);
    // 1003 ms is still within tic 70, so no whole tic has passed and CalcTics has to wait for one
    // instead of returning 0.
    PL_AdvanceClock(3);
    CalcTics();
    EXPECT_EQ(tics, 1);
    EXPECT_EQ(lasttimecount, 71);
    // Woken at the first millisecond of tic 71 (1000 ms + 100/7 rounded up).
    EXPECT_EQ(PL_GetTicks(), 1015u);
    EXPECT_EQ(GetTimeCount(), 71u);

    // The next frame, at once: again a sleep of a whole tic, not a free one.
    CalcTics();
    EXPECT_EQ(tics, 1);
    EXPECT_EQ(GetTimeCount(), 72u);
    EXPECT_EQ(lasttimecount, 72);
}

TEST_F(FakeClock, FramesAreTheirTicsAndALongPauseCountsTen)
{
    // 1100 ms is tic 77, and 77 - 70 gives the 7.
    PL_AdvanceClock(100); // 7 tics
    CalcTics();
    EXPECT_EQ(tics, 7);
    EXPECT_EQ(lasttimecount, 77);

    // 3100 ms is tic 217, which is 140 past the last count. CalcTics reports at most 10, yet moves
    // lasttimecount all the way to 217.
    PL_AdvanceClock(2000); // 140 tics
    CalcTics();
    EXPECT_EQ(tics, 10);
    EXPECT_EQ(lasttimecount, static_cast<int32_t>(GetTimeCount()))
        << "the lost tics are dropped, not replayed";
    // 3115 ms is tic 218. Had the 130 dropped tics been kept for later, this frame would again
    // report 10 instead of 1.
    PL_AdvanceClock(15);
    CalcTics();
    EXPECT_EQ(tics, 1);
}

TEST_F(FakeClock, TenTicsAFrameAreSimulatedAndTheEleventhIsDropped)
{
    // Tic n begins at the millisecond ceil(n * 100 / 7).
    const struct
    {
        uint32_t untilMs; // the clock moved on to this reading
        int32_t tics;     // simulated
        int32_t consumed; // lasttimecount after the frame
    } frames[] = {
        {1129, 9, 79},   // tic 79
        {1272, 10, 89},  // tic 89: ten, all simulated
        {1429, 10, 100}, // tic 100: eleven, the last dropped
        {1586, 10, 111}, // again
        {1729, 10, 121}, // ten
    };
    for (const auto& f : frames)
    {
        SCOPED_TRACE(f.untilMs);
        PL_AdvanceClock(f.untilMs - PL_GetTicks());
        CalcTics();
        EXPECT_EQ(tics, f.tics);
        EXPECT_EQ(lasttimecount, f.consumed);
    }
}

TEST_F(FakeClock, AClockBehindTheConsumedTimeIsCaughtUpWith)
{
    // The clock stands at tic 70, so the elapsed time would be negative. CalcTics has to start
    // over from the clock instead of waiting for tic 500.
    lasttimecount = 500;
    CalcTics();
    EXPECT_EQ(tics, 1);
    EXPECT_EQ(lasttimecount, 71);
    EXPECT_EQ(PL_GetTicks(), 1015u) << "it waited for the next tic";
}

TEST_F(FakeClock, FpsBoxShowsTheRateOfTheLastHalfSecond)
{
    ForgetTestChunksAtExit lent;
    TestPages pages;
    TestLevel level;
    OpenTestView(640, 400, STATUSBAR_VIEW);
    level.WalledRoom();
    level.Object(32, 32) = OBJ_START_EAST;
    level.Build();
    gamestate.weapon = wpn_none;
    std::map<unsigned char, std::vector<std::string>> glyphs;
    for (char c : std::string("0123456789fps-"))
        glyphs[static_cast<unsigned char>(c)] = {"#.", "#.", "#.", "#.", "#."};
    glyphs[' '] = {"..", "..", "..", "..", ".."};
    std::vector<uint8_t> font = MakeFontRecord(5, glyphs);
    UseChunk(STARTFONT, font);

    QuietMessages();
    fpscounter = true;
    lasttimecount = static_cast<int32_t>(GetTimeCount());
    // A steady 60 frames a second.
    uint32_t start = PL_GetTicks();
    for (int frame = 1; frame <= 120; frame++)
    {
        uint32_t due = start + static_cast<uint32_t>(frame * 1000 / 60);
        if (PL_GetTicks() < due)
            PL_AdvanceClock(due - PL_GetTicks());
        CalcTics();
        ThreeDRefresh();
    }
    EXPECT_GE(fps, 58);
    EXPECT_LE(fps, 62);
    // The box sits at the top left in the border colour, the text in
    // colour 7 on colour 127.
    EXPECT_EQ(BufferAt(99, 19), bordercol);
    int text = 0;
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 100; x++)
            text += BufferAt(x, y) == 7;
    EXPECT_GT(text, 0);
    fpscounter = false;
}

TEST_F(FakeClock, AFizzledFrameDoesNotCountItsFadingTime)
{
    TestPages pages;
    TestLevel level;
    OpenTestView(320, 200, STATUSBAR_VIEW);
    level.WalledRoom();
    level.Object(32, 32) = OBJ_START_EAST;
    level.Build();
    gamestate.weapon = wpn_none;
    QuietMessages();
    fizzlein = true;
    uint32_t before = PL_GetTicks();
    ThreeDRefresh();
    EXPECT_FALSE(fizzlein);
    EXPECT_GT(PL_GetTicks(), before) << "the fade took its frames";
    EXPECT_EQ(lasttimecount, static_cast<int32_t>(GetTimeCount()));
}

TEST(ViewPoint, LiesTheFocalLengthBehindThePlayer)
{
    TestLevel level;
    OpenTestView(640, 400, STATUSBAR_VIEW);
    level.WalledRoom();
    level.Object(32, 32) = OBJ_START_EAST;
    level.Build();
    for (int angle : {0, 45, 90, 180, 270, 359})
    {
        SCOPED_TRACE(angle);
        PlaceTestPlayer(Centre(32), Centre(32), angle);
        CalcViewVariables();
        EXPECT_EQ(viewangle, angle);
        EXPECT_EQ(midangle, angle * 10);
        EXPECT_EQ(viewsin, sintable[angle]);
        EXPECT_EQ(viewcos, costable[angle]);
        EXPECT_EQ(viewx, Centre(32) - FixedMul(FOCALLENGTH, viewcos));
        EXPECT_EQ(viewy, Centre(32) + FixedMul(FOCALLENGTH, viewsin));
        EXPECT_EQ(focaltx, viewx >> 16);
        EXPECT_EQ(focalty, viewy >> 16);
        EXPECT_EQ(viewtx, 32);
        EXPECT_EQ(viewty, 32);
    }
    PlaceTestPlayer(32 * T + 0x4000, Centre(32), 0);
    CalcViewVariables();
    EXPECT_EQ(focaltx, 31) << "0x5700 behind a quarter tile in is the tile before";
    EXPECT_EQ(viewtx, 32);
}

TEST(AnimationClock, FrameonWrapsAt2520)
{
    TestLevel level;
    OpenTestView(640, 400, STATUSBAR_VIEW);
    level.WalledRoom();
    level.Object(32, 32) = OBJ_START_EAST;
    level.Build();
    frameon = 2515;
    tics = 7;
    DrawScaleds();
    EXPECT_EQ(frameon, 2);
}

namespace
{

// A level with a bit of everything: walls of several textures, a door half
// open, a push wall on its way, statics, a fence, actors.
void BusyLevel(TestPages& pages, TestLevel& level)
{
    for (int p = 0; p < NUMWALLPAGES; p++)
        pages.SetWall(p, [p](int u, int v) { return static_cast<uint8_t>(u * 7 + v * 3 + p); });
    for (int n = 0; n < 780; n += 1)
        if (n < 60 || (n >= 100 && n < 108) || (n >= 416 && n < 470) || n >= 761)
            pages.SetSprite(n,
                            [n](int x, int y)
                            {
                                int dx = x - 64, dy = y - 64;
                                return dx * dx + dy * dy < 1600 + n * 3
                                           ? static_cast<uint8_t>(1 + (x + y + n) % 250)
                                           : 255;
                            });
    level.WalledRoom();
    for (int i = 0; i < 10; i++)
        level.Fill(10 + i * 4, 12 + (i % 3) * 3, 11 + i * 4, 12 + (i % 3) * 3,
                   static_cast<uint16_t>(1 + i * 8));
    level.Fill(2, 30, 61, 30, 9);
    level.Wall(30, 30) = DoorCode(0, false); // a door in that wall, walked through north-south
    level.Object(30, 50) = OBJ_START_NORTH;
    // Textured floors and ceilings over part of the level (the animated
    // floor among them), drawn by the threads as well.
    for (int y = 20; y < 60; y++)
        for (int x = 2; x < 62; x++)
            level.FloorCeiling(x, y) = static_cast<uint16_t>(((x + y) % 3 ? (x % 5 + 1) << 8 : 0) |
                                                             (y % 4 ? FLOOR_ANIMATED : x % 7 + 2));
    level.Build();
    doorposition[0] = 0x6000;
    for (int i = 0; i < 40; i++)
        SpawnStatic(5 + (i * 7) % 50, 35 + (i * 5) % 20, i % 2 ? 1 : 2);
    SpawnStatic(28, 40, 15); // a fence
    static statestruct turning{1, 100, 0, nullptr, nullptr, nullptr};
    for (int i = 0; i < 12; i++)
    {
        SpawnNewObj(static_cast<unsigned>(8 + i * 4), static_cast<unsigned>(34 + i % 5), &turning);
        newobj->dir = static_cast<direction>(i % 8);
    }
}

struct FrameState
{
    // Drawing also marks seen tiles and changes actors, so those results are compared along with
    // the pixels. A thread that loses a mark would not have to show in the picture.
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> seen;
    std::vector<uint32_t> flags;
    std::vector<int> activity;
    bool operator==(const FrameState&) const = default;
};

FrameState Capture()
{
    FrameState f;
    f.pixels = ViewPixels();
    f.seen.assign(&spotvis[0][0], &spotvis[0][0] + MAPAREA);
    // Starts after the player, who heads the list. The order of the list is fixed, so equal
    // positions in two captures are the same actor.
    for (objstruct* ob = player->next; ob; ob = ob->next)
    {
        f.flags.push_back(ob->flags);
        f.activity.push_back(ob->activity);
    }
    return f;
}

} // namespace

TEST(Threads, FramesComeOutTheSameForAnyNumberOfThreads)
{
    ForgetTestChunksAtExit lent;
    TestPages pages;
    TestLevel level;
    OpenTestView(1280, 800, FULLSCREEN_VIEW);
    BusyLevel(pages, level);
    UseTestFont(); // the full-screen view prints the status line
    gamestate.weapon = wpn_ak47;
    gamestate.bobh = 3;
    compass = true;
    const struct
    {
        int32_t x, y;
        int angle;
    } views[] = {
        {Centre(30), Centre(50), 90}, {Centre(30), Centre(45), 100}, {Centre(40), Centre(40), 200},
        {Centre(30), Centre(31), 90}, {Centre(6), Centre(36), 10},
    };
    for (const auto& v : views)
    {
        SCOPED_TRACE(v.angle);
        std::vector<FrameState> frames;
        for (int threads : {1, 2, 3, 4, 5, 8, 0})
        {
            for (objstruct* ob = player->next; ob; ob = ob->next)
            {
                ob->flags &= ~OBF_VISIBLE;
                ob->activity = act_inarea;
            }
            FillBuffer(0);
            PlaceTestPlayer(v.x, v.y, v.angle);
            RenderTestFrame(threads);
            frames.push_back(Capture());
        }
        for (size_t i = 1; i < frames.size(); i++)
            EXPECT_TRUE(frames[i] == frames[0]) << "thread setting " << i;
    }
    compass = false;
}

namespace
{

// Atomic because the parts run on different threads. Each job has counters of its own, so a thread
// that repeats the old job is told apart from one that runs the new job.
std::atomic<int> firstjobruns[4];
std::atomic<int> secondjobruns[4];

void FirstJob(int part, int)
{
    firstjobruns[part]++;
}

void SecondJob(int part, int)
{
    secondjobruns[part]++;
}

} // namespace

TEST(Threads, ThreadsStartedLaterRunOnlyTheJobsGivenAfterThem)
{
    // A thread added to the pool after earlier jobs must not take the last
    // of them for a new one, nor count itself done for a job it has not run.
    OpenTestView(1280, 800, STATUSBAR_VIEW);
    for (int round = 0; round < 300; round++)
    {
        DrawL_StopThreads();
        for (auto& n : firstjobruns)
            n = 0;
        for (auto& n : secondjobruns)
            n = 0;
        drawthreads = 2;
        DrawL_RunParallel(FirstJob);
        drawthreads = 4; // two more threads join
        DrawL_RunParallel(SecondJob);
        ASSERT_EQ(firstjobruns[0] + firstjobruns[1], 2) << "round " << round;
        ASSERT_EQ(firstjobruns[2] + firstjobruns[3], 0) << "round " << round;
        for (int part = 0; part < 4; part++)
            ASSERT_EQ(secondjobruns[part], 1) << "round " << round << " part " << part;
    }
    DrawL_StopThreads();
    drawthreads = 0;
}

namespace
{

std::atomic<int> partruns[VL_MAXPARTS];
std::atomic<int> jobparts, wrongcounts;

void CountPart(int part, int parts)
{
    partruns[part]++;
    if (parts != jobparts)
        wrongcounts++;
}

} // namespace

TEST(Threads, EveryPartOfAJobRunsOnceWhateverTheThreads)
{
    // More parts than threads, fewer, one; with the threads asleep, woken
    // for a frame, and at rest again.
    for (int threads : {1, 2, 3, 8})
    {
        drawthreads = threads;
        for (int parts : {1, 2, 7, 64, VL_MAXPARTS})
        {
            for (int phase = 0; phase < 3; phase++)
            {
                SCOPED_TRACE(testing::Message()
                             << threads << " threads, " << parts << " parts, phase " << phase);
                if (phase == 1)
                    VL_WakeThreads(threads);
                if (phase == 2)
                    VL_RestThreads();
                for (auto& n : partruns)
                    n = 0;
                jobparts = parts;
                wrongcounts = 0;
                VL_RunParts(CountPart, parts);
                for (int part = 0; part < VL_MAXPARTS; part++)
                    ASSERT_EQ(partruns[part], part < parts ? 1 : 0) << "part " << part;
                EXPECT_EQ(wrongcounts, 0) << "every part is told the job's count";
            }
        }
    }
    VL_StopThreads();
    drawthreads = 0;
}

TEST(Threads, ABonusUnderThePlayerIsTakenOnceWhateverTheThreads)
{
    std::vector<std::vector<uint8_t>> frames;
    for (int threads : {1, 4})
    {
        SCOPED_TRACE(threads);
        ForgetTestChunksAtExit lent;
        TestPages pages;
        TestLevel level;
        OpenTestView(1280, 800, FULLSCREEN_VIEW);
        BusyLevel(pages, level);
        UseTestFont();
        gamestate.weapon = wpn_none;
        gamestate.ammo = 10;
        statstruct* clip = laststatobj;
        SpawnStatic(30, 49, 26); // a pistol clip on the player's tile
        ASSERT_TRUE(clip->flags & OBF_BONUS);
        PlaceTestPlayer(Centre(30), Centre(49) + 0x2000, 90);
        RenderTestFrame(threads);
        EXPECT_EQ(clip->shape, -1) << "picked up";
        int16_t after = gamestate.ammo;
        EXPECT_GT(after, 10);
        RenderTestFrame(threads);
        EXPECT_EQ(gamestate.ammo, after) << "only once";
        frames.push_back(ViewPixels());
    }
    EXPECT_TRUE(frames[0] == frames[1]);
}

TEST(NoAllocation, FramesOfTheView)
{
    if (!AllocCountingAvailable())
        GTEST_SKIP() << "allocations cannot be counted in this build";
    TestPages pages;
    TestLevel level;
    OpenTestView(1280, 800, STATUSBAR_VIEW);
    BusyLevel(pages, level);
    gamestate.weapon = wpn_omega;
    for (int threads : {1, 4})
    {
        SCOPED_TRACE(threads);
        drawthreads = threads;
        PlaceTestPlayer(Centre(30), Centre(50), 90);
        QuietMessages();
        ThreeDRefresh(); // the first frame may start the threads
        AllocCountStart();
        for (int i = 0; i < 5; i++)
        {
            PlaceTestPlayer(Centre(30), Centre(50) - i * 0x4000, 90 + i * 3);
            tics = 1;
            ThreeDRefresh();
        }
        EXPECT_EQ(AllocCountStop(), 0);
    }
}
