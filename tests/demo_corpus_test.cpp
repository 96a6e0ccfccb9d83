// The corpus of recorded play: demos recorded on the default campaign's
// levels (tests/demos/*.kq6), each played back headless as --timedemo
// plays it - 640x400, the view above the status bar - and its frames and
// end-state checksum compared with tests/demos/checksums.txt. A change to
// any rule the demo's play touches moves the checksum.
//
// When a change is meant to change the outcome of play, rewrite the
// checksums (scripts/rerecord-demo-checksums.sh) and commit them with it.
//
// The demos themselves are the recorder's files. level00-window was
// recorded in the game's own window on an X server (Xvfb), the keys typed
// with xdotool, and ended by a new game from the menu (the recorder's log
// noted the checksum its playback ends with); the others by the recorder
// driven by the autopilot (support/autopilot.h) through the input seam,
// and the disabled tests of DemoCorpusRecording record those anew
// (BRENMOOR_RECORD_DEMOS=<absolute folder>, then --gtest_also_run_disabled_tests).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "act2/states.h"
#include "game/demo_run.h"
#include "game/game.h"
#include "in/in.h"
#include "in/in_events.h"
#include "main/codes_map.h"
#include "main/main.h"
#include "main/records.h"
#include "support/autopilot.h"
#include "support/default_levels_dataset.h"
#include "support/fake_input.h"
#include "support/play_dataset.h"
#include "support/test_support.h"
#include "winmain/clock.h"
#include "winmain/platform.h"

namespace fs = std::filesystem;

namespace
{

const std::string CORPUS = std::string(BRENMOOR_SOURCE_DIR) + "/tests/demos";
const std::string CHECKSUMS = CORPUS + "/checksums.txt";

struct Expected
{
    int frames = -1;
    std::string checksum;
    std::string comment;
};

// "name frames checksum  # what it shows", one a line; '#' lines are
// comments.
std::map<std::string, Expected> ReadChecksums()
{
    std::map<std::string, Expected> out;
    std::ifstream in(CHECKSUMS);
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string name;
        Expected e;
        words >> name >> e.frames >> e.checksum;
        size_t hash = line.find('#');
        if (hash != std::string::npos)
            e.comment = line.substr(hash);
        out[name] = e;
    }
    return out;
}

// Rewrites the line of `name`, keeping the others and the comments.
void WriteChecksum(const std::string& name, int frames, const std::string& checksum)
{
    std::vector<std::string> lines;
    {
        std::ifstream in(CHECKSUMS);
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
    }
    char entry[128];
    std::snprintf(entry, sizeof entry, "%-28s %5d %s", name.c_str(), frames, checksum.c_str());
    bool found = false;
    for (std::string& line : lines)
    {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (line.empty() || line[0] == '#' || first != name)
            continue;
        const size_t hash = line.find('#');
        line = entry + (hash == std::string::npos ? "" : "  " + line.substr(hash));
        found = true;
    }
    if (!found)
        lines.push_back(entry);
    const std::string temp = CHECKSUMS + ".new";
    {
        std::ofstream out(temp);
        for (const std::string& line : lines)
            out << line << "\n";
    }
    fs::rename(temp, CHECKSUMS);
}

std::vector<std::string> CorpusDemos()
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(CORPUS, ec))
        if (entry.path().extension() == ".kq6")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What each demo is for, checked in the world it ends in, so that a
// rewritten checksum cannot hide a demo that no longer does it.
void ExpectWhatTheDemoShows(const std::string& name)
{
    if (name == "level00-death")
    {
        EXPECT_EQ(playstate, ps_died);
        EXPECT_TRUE(gamestate.hasomega) << "the Omega 50 was taken";
        EXPECT_EQ(gamestate.keys & 1, 1) << "the red key of block B";
        EXPECT_GE(gamestate.killsmade, 5);
    }
    else if (name == "level00-pushwall")
    {
        EXPECT_EQ(playstate, ps_completed) << "the full buffer ends the level";
        EXPECT_EQ(gamestate.secretsfound, 1) << "the loose wall slid";
        EXPECT_GE(gamestate.treasurestaken, 1);
        EXPECT_EQ(player->tiley, 15) << "in the escape tunnel";
    }
    else if (name == "level15-fight")
    {
        EXPECT_EQ(playstate, ps_died);
        EXPECT_GE(gamestate.killsmade, 2);
    }
    else if (name == "level00-exit")
    {
        // Level 0 finished at its lift switch, long before the buffer is
        // full: both keys, the switch thrown from the tile beside it.
        EXPECT_EQ(playstate, ps_completed);
        EXPECT_EQ(mapon, 0);
        EXPECT_EQ(gamestate.keys & 3, 3) << "the red and the blue key";
        EXPECT_EQ(tilemap[62][56], EXITSWITCH_CODE + 1) << "the lift switch thrown";
        EXPECT_EQ(player->tilex, 61);
        EXPECT_EQ(player->tiley, 56);
        EXPECT_GE(gamestate.killsmade, 15);
        EXPECT_GT(gamestate.health, 0);
    }
    else if (name == "level05-parasite")
    {
        // The parasites of the yard woke and bit the player to death: the
        // player never struck back, and they stand at the body, awake.
        EXPECT_EQ(playstate, ps_died);
        EXPECT_EQ(mapon, 5);
        EXPECT_EQ(gamestate.killsmade, 0);
        int awake = 0;
        for (const objstruct* ob = player->next; ob; ob = ob->next)
            if (ob->objclass == cls_parasite && ob->hitpoints > 0 && ob->state != &s_parastand &&
                std::abs(ob->tilex - player->tilex) <= 1 &&
                std::abs(ob->tiley - player->tiley) <= 1)
                awake++;
        EXPECT_GE(awake, 2) << "parasites awake beside the player";
    }
    else if (name == "level00-window")
    {
        // Recorded in a real window (Xvfb), keys typed by xdotool: the
        // cell door opened, a walk round the cell, two swings of the knife,
        // then a new game from the menu, which ends the recording; its
        // playback ends with the last frame.
        EXPECT_EQ(playstate, ps_completed);
        EXPECT_LE(player->tiley, 4) << "in the cell; at " << player->tilex << "," << player->tiley;
        EXPECT_EQ(gamestate.health, 100);
    }
}

struct DemoCorpus : ::testing::TestWithParam<std::string>
{
    TempDir dir;

    void SetUp() override
    {
        WriteDefaultLevelsPlayDataSet(dir.path());
        ASSERT_FALSE(HasFatalFailure());
        StartGameIn(dir.path());
    }
    void TearDown() override { StopGame(); }
};

} // namespace

TEST_P(DemoCorpus, PlaysToItsCommittedEnd)
{
    const std::string name = GetParam();
    const std::string file = CORPUS + "/" + name + ".kq6";
    const demoresult r = PlayDemo(file.c_str(), true);
    char checksum[16];
    std::snprintf(checksum, sizeof checksum, "%08X", r.checksum);

    ExpectWhatTheDemoShows(name);
    if (std::getenv("BRENMOOR_UPDATE_EXPECTATIONS"))
    {
        WriteChecksum(name, r.frames, checksum);
        return;
    }
    const auto expected = ReadChecksums();
    const auto e = expected.find(name);
    ASSERT_NE(e, expected.end()) << name << " has no line in " << CHECKSUMS
                                 << "; run scripts/rerecord-demo-checksums.sh";
    EXPECT_EQ(r.frames, e->second.frames) << name << " " << e->second.comment;
    EXPECT_EQ(checksum, e->second.checksum)
        << name << " " << e->second.comment
        << "\nthe demo ended elsewhere: a rule of the game changed. If that is meant, rewrite the "
           "checksums with scripts/rerecord-demo-checksums.sh and commit them with the change.";
}

INSTANTIATE_TEST_SUITE_P(Recorded, DemoCorpus, ::testing::ValuesIn(CorpusDemos()),
                         [](const auto& info)
                         {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

// Every corpus demo has its line, and every line its demo.
TEST(DemoCorpusFiles, EveryDemoHasItsChecksum)
{
    const auto expected = ReadChecksums();
    const auto names = CorpusDemos();
    EXPECT_GE(names.size(), 4u);
    for (const std::string& n : names)
        EXPECT_TRUE(expected.count(n)) << n;
    for (const auto& [n, e] : expected)
        EXPECT_TRUE(fs::exists(CORPUS + "/" + n + ".kq6")) << n;
}

// The game binary as a player runs it: --timedemo prints its one line on
// the terminal and ends normally; a file that is no demo stops it with the
// reason.
TEST(DemoCorpusFiles, TheGameBinaryTimesADemoAndRefusesWhatIsNone)
{
    TempDir data;
    WriteDefaultLevelsPlayDataSet(data.path());
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const std::string demo = CORPUS + "/level00-death.kq6";
    RunResult r = RunGame({"--timedemo", demo, "--nosound"}, data.path());
    EXPECT_EQ(r.exitCode, 0) << r.terminal;
    const Expected e = ReadChecksums()["level00-death"];
    const std::string frames = std::to_string(e.frames);
    const std::string head =
        demo + ": " + frames + " frames, " + std::to_string(4 * e.frames) + " tics, ";
    EXPECT_EQ(r.terminalOut.rfind(head, 0), 0u) << r.terminalOut;
    EXPECT_NE(r.terminalOut.find(" s, "), std::string::npos) << r.terminalOut;
    EXPECT_NE(r.terminalOut.find(" fps, checksum " + e.checksum + "\n"), std::string::npos)
        << r.terminalOut;
    EXPECT_EQ(std::count(r.terminalOut.begin(), r.terminalOut.end(), '\n'), 1) << "one line";
    EXPECT_NE(r.stdoutTxt.find(r.terminalOut), std::string::npos) << "and in stdout.txt";

    WriteFileBytes(data.file("DEMO1.kq6"), {0, 9, 0, 0, 0, 0, 0});
    r = RunGame({"--playdemo", "DEMO1.kq6", "--nosound"}, data.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.terminal,
              "Brenmoor: Cannot play the demo DEMO1.kq6: its length of 9 bytes runs past "
              "the end of the file (7 bytes)\n");
}

// ---------------------------------------------------------------------------
// Recording the corpus

namespace
{

int (*recordPoll)(SDL_Event*);
std::vector<int> levelKeys, numberKeys;
enum class Stage
{
    LevelPrompt,
    Play,
    Menu,
    NumberPrompt
} stage;
bool stageStarted;
const uint8_t* lastFrameAt;
int traceEvery;
// Once the plan is done, the menu ends the recording (a new game).
bool endThroughMenu;

void TypeKeys(const std::vector<int>& keys, uint32_t gap = 150)
{
    uint32_t at = FakeNow() + 100;
    for (int key : keys)
    {
        FakeKeyPress(at, key, 40);
        at += gap;
    }
}

int AutopilotPoll(SDL_Event* event)
{
    if (stage == Stage::LevelPrompt && demorecord)
    {
        stage = Stage::Play;
        stageStarted = false;
    }
    if ((stage == Stage::Play || stage == Stage::Menu) && !demorecord && demobuffer)
    {
        stage = Stage::NumberPrompt;
        stageStarted = false;
        FakeLetGo();
    }
    if (!stageStarted)
    {
        stageStarted = true;
        if (stage == Stage::LevelPrompt)
            TypeKeys(levelKeys);
        else if (stage == Stage::NumberPrompt)
            TypeKeys(numberKeys);
    }
    if (stage == Stage::Play && demoptr != lastFrameAt)
    {
        lastFrameAt = demoptr;
        if (AutopilotFinished() && endThroughMenu)
        {
            // Escape; "Begin Anarchy" is two B's away from the first entry;
            // the difficulty menu takes its first choice.
            stage = Stage::Menu;
            FakeLetGo();
            TypeKeys({sc_Escape, sc_B, sc_B, sc_Return, sc_Return}, 700);
        }
        else
        {
            AutopilotFrame();
            const int frames = static_cast<int>((demoptr - demobuffer - 4) / 3);
            if (traceEvery && frames % traceEvery == 0)
                std::printf("%s\n", AutopilotTrace().c_str());
        }
    }
    return recordPoll(event);
}

// Records map `map` by the plan into BRENMOOR_RECORD_DEMOS/<name>.kq6.
// `fight`: shoot at the soldiers on the way (false walks past them).
void RecordCorpusDemo(const std::string& name, int map, const std::vector<AutopilotStep>& plan,
                      bool menuEnds, bool fight = true)
{
    const char* out = std::getenv("BRENMOOR_RECORD_DEMOS");
    if (!out)
        GTEST_SKIP() << "set BRENMOOR_RECORD_DEMOS to the folder for the demos";
    const char* trace = std::getenv("BRENMOOR_REPLAY_TRACE");
    traceEvery = trace ? std::atoi(trace) : 0;

    TempDir dir;
    WriteDefaultLevelsPlayDataSet(dir.path());
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    StartGameIn(dir.path());
    FakeInputStart();
    FakeClockRunsWhenIdle(true);
    recordPoll = INL_PollEvent;
    INL_PollEvent = AutopilotPoll;

    levelKeys.clear();
    for (char c : std::to_string(map + 1))
        levelKeys.push_back(sc_0 + (c - '0'));
    levelKeys.push_back(sc_Return);
    numberKeys = {sc_0, sc_Return};
    stage = Stage::LevelPrompt;
    stageStarted = false;
    lastFrameAt = nullptr;
    endThroughMenu = menuEnds;
    AutopilotStart(plan, fight);
    RecordDemo();
    INL_PollEvent = recordPoll;

    std::printf("%s: %s, playstate %d\n", name.c_str(), AutopilotTrace().c_str(), playstate);
    ASSERT_TRUE(FileExists(dir.file("DEMO0.kq6")));
    fs::copy_file(dir.file("DEMO0.kq6"), std::string(out) + "/" + name + ".kq6",
                  fs::copy_options::overwrite_existing);
    StopGame();
    FakeInputStop();
}

} // namespace

// Level 0: out of the cell, the Omega 50 two cells on, through the block
// for the red key and on towards the blue one, where the player falls.
TEST(DemoCorpusRecording, DISABLED_Level00Death)
{
    RecordCorpusDemo(
        "level00-death", 0,
        {GoTo(14, 3), TakeHere(), PickWeapon(2), FetchKey(1), FetchKey(2), ThrowExitSwitch()},
        false);
    EXPECT_EQ(playstate, ps_died);
}

// Level 0: out of the cell and into the one below, whose loose wall slides
// into the escape tunnel; along it for the treasure, the medkit and the
// clips, and then a wait in the tunnel until the buffer is full, which
// ends the level.
TEST(DemoCorpusRecording, DISABLED_Level00PushWall)
{
    RecordCorpusDemo("level00-pushwall", 0,
                     {GoTo(3, 12), UseTile(3, 13), WaitFrames(40), GoTo(3, 14), GoTo(15, 14),
                      GoTo(12, 15), TakeHere(), GoTo(15, 15), WaitFrames(3000)},
                     false);
    EXPECT_EQ(playstate, ps_completed);
}

// Level 15: into the city of ghosts for the red key, fighting, until the
// player falls.
TEST(DemoCorpusRecording, DISABLED_Level15Fight)
{
    RecordCorpusDemo("level15-fight", 15, {FetchKey(1), FetchKey(2), ThrowExitSwitch()}, false);
    EXPECT_EQ(playstate, ps_died);
    EXPECT_GE(gamestate.killsmade, 2);
}

// Level 0 to its end: the Omega 50; the guards of the guard post; back
// through the escape tunnel for its clips and medkit; the red key; water
// and a clip on the way round; the mess block and the blue key's block
// each woken by a shot from their door and fought from it; the blue key,
// the medkit beside it, and the lift switch.
TEST(DemoCorpusRecording, DISABLED_Level00Exit)
{
    RecordCorpusDemo(
        "level00-exit", 0,
        {GoTo(14, 3),  TakeHere(),       PickWeapon(2),  GoTo(14, 6),    GoTo(24, 7),
         GoTo(28, 7),  GoTo(14, 6),      GoTo(3, 12),    UseTile(3, 13), WaitFrames(30),
         GoTo(3, 14),  GoTo(12, 15),     GoTo(14, 15),   GoTo(15, 15),   GoTo(3, 12),
         GoTo(4, 8),   GoTo(14, 6),      GoTo(24, 6),    FetchKey(1),    GatherAmmo(8),
         GoTo(54, 37), GoTo(57, 39),     GoTo(61, 40),   GoTo(22, 46),   UseTile(22, 47),
         FireOnce(),   WaitFrames(60),   GatherAmmo(10), GoTo(22, 50),   UseTile(22, 51),
         FireOnce(),   WaitFrames(120),  GatherAmmo(10), FetchKey(2),    GatherAmmo(12),
         GoTo(30, 57), ThrowExitSwitch()},
        false);
    EXPECT_EQ(playstate, ps_completed);
}

// Level 5: east along the first street, past its soldiers without
// fighting, and north into the yard where the parasites sleep; they wake,
// run at the player and bite until the player falls, never striking back.
TEST(DemoCorpusRecording, DISABLED_Level05Parasite)
{
    RecordCorpusDemo("level05-parasite", 5, {GoTo(15, 25), WaitFrames(3000)}, false, false);
    EXPECT_EQ(playstate, ps_died);
}
