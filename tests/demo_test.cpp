// Demos: the recorder's file byte for byte, its two prompts and the end of
// its buffer; the player reading what the recorder wrote and reaching the
// same world; what the player refuses; the pace of a playback and of a
// timing run; a key ending a playback; the weapon keys a demo holds.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "agent/agent.h"
#include "draw/draw.h"
#include "game/demo_run.h"
#include "game/game.h"
#include "in/in.h"
#include "in/in_events.h"
#include "main/codes_map.h"
#include "main/main.h"
#include "main/records.h"
#include "play/controls.h"
#include "support/default_levels_dataset.h"
#include "support/end_state.h"
#include "support/fake_input.h"
#include "support/play_dataset.h"
#include "support/test_support.h"
#include "winmain/clock.h"
#include "winmain/platform.h"

namespace
{

constexpr double FRAME_MS = 400.0 / 7; // four tics

using Bytes = std::vector<uint8_t>;

// An open room with the player facing the exit switch in the wall east of
// it: the use key ends the level at once.
LevelPlan SwitchRoom()
{
    LevelPlan plan;
    plan.Fill(1, 1, 20, 20, AREA_CODE0 + 1);
    plan.Object(10, 10) = OBJ_START_EAST;
    plan.Wall(11, 10) = EXITSWITCH_CODE;
    return plan;
}

Bytes ReadBytes(const std::string& path)
{
    std::string text = ReadFileText(path);
    return Bytes(text.begin(), text.end());
}

// A demo file: the header for `map` and `length` (0: the true length) and
// the entries as given.
Bytes DemoFile(int map, const std::vector<Bytes>& frames, int length = 0)
{
    Bytes b = {static_cast<uint8_t>(map), 0, 0, 0};
    for (const Bytes& f : frames)
        b.insert(b.end(), f.begin(), f.end());
    int n = length ? length : static_cast<int>(b.size());
    b[1] = static_cast<uint8_t>(n);
    b[2] = static_cast<uint8_t>(n >> 8);
    return b;
}

Bytes StillFrames(int map, int count)
{
    return DemoFile(map, std::vector<Bytes>(static_cast<size_t>(count), Bytes{0, 0, 0}));
}

// The end state without the last frame's picture and palette: the
// recorder's prompt is drawn over the one, and the fades change the other.
std::string WorldText();

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size())
    {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// The records that differ, the first few of them.
void ExpectSameWorld(const std::string& actual, const std::string& expected)
{
    const std::vector<std::string> a = Lines(actual), e = Lines(expected);
    EXPECT_EQ(a.size(), e.size()) << "records";
    int reported = 0;
    for (size_t i = 0; i < a.size() && i < e.size() && reported < 8; i++)
    {
        if (a[i] != e[i])
        {
            ADD_FAILURE() << "expected " << e[i] << "\n     got " << a[i];
            reported++;
        }
    }
}

std::string WorldText()
{
    std::string out;
    for (const std::string& line : Lines(EndStateText()))
        if (line.rfind("digests ", 0) != 0)
            out += line + "\n";
    return out;
}

// Drives RecordDemo by what it is doing: the keys of the level prompt while
// nothing is recorded yet, the keys of play once recording has begun
// (counted from its first frame), those of the number prompt once it has
// ended. What the world was when play ended is kept.
struct RecorderScript
{
    std::vector<int> levelKeys; // typed in turn, Return or Escape included
    struct Hold
    {
        uint32_t atMs;
        int key;
        uint32_t forMs;
    };
    std::vector<Hold> playKeys;
    std::vector<int> numberKeys;

    enum class Stage
    {
        LevelPrompt,
        Play,
        NumberPrompt,
    } stage = Stage::LevelPrompt;
    bool scheduled = false;
    uint32_t worldChecksum = 0;
    std::string world;
};

RecorderScript* script;
int (*scriptedPoll)(SDL_Event*);

void Type(const std::vector<int>& keys)
{
    uint32_t at = FakeNow() + 100;
    for (int key : keys)
    {
        FakeKeyPress(at, key, 30);
        at += 100;
    }
}

int RecorderPoll(SDL_Event* event)
{
    RecorderScript& s = *script;
    if (s.stage == RecorderScript::Stage::LevelPrompt && demorecord)
    {
        s.stage = RecorderScript::Stage::Play;
        s.scheduled = false;
    }
    if (s.stage == RecorderScript::Stage::Play && !demorecord && demobuffer)
    {
        s.stage = RecorderScript::Stage::NumberPrompt;
        s.scheduled = false;
        // Play may have ended before its keys did: they are let go.
        FakeLetGo();
        s.worldChecksum = EndStateChecksum();
        s.world = WorldText();
    }
    if (!s.scheduled)
    {
        s.scheduled = true;
        switch (s.stage)
        {
            case RecorderScript::Stage::LevelPrompt:
                Type(s.levelKeys);
                break;
            case RecorderScript::Stage::Play:
                for (const auto& h : s.playKeys)
                    FakeKeyPress(FakeNow() + h.atMs, h.key, h.forMs);
                break;
            case RecorderScript::Stage::NumberPrompt:
                Type(s.numberKeys);
                break;
        }
    }
    return scriptedPoll(event);
}

struct Demos : ::testing::Test
{
    TempDir dir;

    void SetUp() override
    {
        datakit::DataSet set = PlayDataSet();
        AddLevel(set, 0, SwitchRoom(), "Start");
        AddLevel(set, 59, SwitchRoom(), "Last");
        WritePlayDataSet(set, dir.path());
        ASSERT_FALSE(HasFatalFailure());
        StartIn(dir.path());
    }
    void StartIn(const std::string& path)
    {
        StartGameIn(path);
        FakeInputStart();
        FakeClockRunsWhenIdle(true);
        scriptedPoll = INL_PollEvent;
    }
    void TearDown() override
    {
        FreeDemo();
        demorecord = false;
        StopGame();
        FakeInputStop();
    }

    void Record(RecorderScript& s)
    {
        script = &s;
        INL_PollEvent = RecorderPoll;
        RecordDemo();
        INL_PollEvent = scriptedPoll;
    }

    std::string DemoPath(int n) const { return dir.file("DEMO" + std::to_string(n) + ".kq6"); }
};

} // namespace

// Six frames polled by hand: the header, then three bytes a frame - the
// buttons 0 to 7 as bits (key 5, button 8, is not stored) and the turning
// and walking amounts per tic as signed bytes.
TEST_F(Demos, TheRecorderWritesTheHeaderAndThreeBytesAFrame)
{
    RecorderScript s;
    s.numberKeys = {sc_7, sc_Return};
    script = &s;
    INL_PollEvent = RecorderPoll;
    StartDemoRecord(59);
    lasttimecount = static_cast<int32_t>(GetTimeCount());
    const std::vector<std::vector<int>> held = {
        {},
        {sc_UpArrow},
        {sc_UpArrow, sc_LShift},
        {sc_RightArrow, sc_Control, sc_Space},
        {sc_LeftArrow, sc_Alt, sc_DownArrow},
        {sc_2, sc_5},
    };
    for (const auto& keys : held)
    {
        std::memset(Keyboard, 0, sizeof Keyboard);
        for (int k : keys)
            Keyboard[k] = true;
        PollControls();
    }
    std::memset(Keyboard, 0, sizeof Keyboard);
    FinishDemoRecord();

    const Bytes expected = {
        59,   22,   0,    0, // map 59, 22 bytes
        0x00, 0x00, 0x00,    // nothing
        0x00, 0x00, 0xDD,    // forward: -35 a tic
        0x04, 0x00, 0xBA,    // running: the run button, -70
        0x09, 0x23, 0x00,    // fire and use, turning right
        0x02, 0xDD, 0x23,    // strafe, left and back
        0x20, 0x00, 0x00,    // the button of key 2
    };
    EXPECT_EQ(ReadBytes(DemoPath(7)), expected);
    EXPECT_EQ(demobuffer, nullptr) << "the buffer lives for one recording";
    EXPECT_FALSE(demorecord);
}

// A recording nobody ends stops when the buffer is full: 2727 frames, the
// level completed, the length field the bytes written.
TEST_F(Demos, TheFullBufferEndsTheLevel)
{
    RecorderScript s;
    s.numberKeys = {sc_0, sc_Return};
    script = &s;
    INL_PollEvent = RecorderPoll;
    StartDemoRecord(0);
    lasttimecount = static_cast<int32_t>(GetTimeCount());
    playstate = ps_playing;
    int frames = 0;
    Keyboard[sc_UpArrow] = true;
    while (playstate == ps_playing && frames < 5000)
    {
        PollControls();
        frames++;
    }
    Keyboard[sc_UpArrow] = false;
    EXPECT_EQ(playstate, ps_completed);
    EXPECT_EQ(frames, 2727);
    EXPECT_EQ(demoptr - demobuffer, DEMO_MAX_LENGTH);
    EXPECT_EQ(controly, -35) << "the last frame's amounts stay per tic";

    FinishDemoRecord();
    const Bytes file = ReadBytes(DemoPath(0));
    ASSERT_EQ(file.size(), 8185u);
    EXPECT_EQ(file[1] | (file[2] << 8), 8185);
    EXPECT_EQ(file[8184], 0xDD);

    // The player sees the same last frame per tic.
    PlayDemo(DemoPath(0).c_str(), true);
    EXPECT_EQ(controly, -35);
}

// The level typed is 1-60 and becomes the 0-based map number of byte 0; an
// entry outside that, empty or cancelled starts nothing. Only a digit
// names the demo; anything else, or Escape, throws the recording away.
TEST_F(Demos, TheTwoPromptsOfTheRecorder)
{
    struct Case
    {
        std::vector<int> level;
        std::vector<int> number;
        int map;  // the map recorded, -1 none
        int file; // the demo written, -1 none
    } cases[] = {
        {{sc_1, sc_Return}, {sc_3, sc_Return}, 0, 3},
        {{sc_6, sc_0, sc_Return}, {sc_9, sc_Return}, 59, 9},
        {{sc_0, sc_Return}, {}, -1, -1},
        {{sc_6, sc_1, sc_Return}, {}, -1, -1},
        {{sc_2, sc_Return}, {}, -1, -1}, // map 1 is not in the data set
        {{sc_Return}, {}, -1, -1},
        {{sc_1, sc_Escape}, {}, -1, -1},
        {{sc_1, sc_Return}, {sc_A, sc_Return}, 0, -1},
        {{sc_1, sc_Return}, {sc_Return}, 0, -1},
        {{sc_1, sc_Return}, {sc_3, sc_Escape}, 0, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level keys " << c.level.size() << ", map " << c.map
                                        << ", file " << c.file);
        for (int n = 0; n < 10; n++)
            std::remove(DemoPath(n).c_str());
        RecorderScript s;
        s.levelKeys = c.level;
        s.playKeys = {{300, sc_Space, 100}};
        s.numberKeys = c.number;
        mapon = -1;
        Record(s);
        EXPECT_EQ(s.stage == RecorderScript::Stage::NumberPrompt, c.map >= 0);
        if (c.map >= 0)
        {
            EXPECT_EQ(mapon, c.map);
            EXPECT_EQ(gamestate.difficulty, skill_hard);
            EXPECT_EQ(playstate, ps_completed) << "the exit switch";
        }
        for (int n = 0; n < 10; n++)
            EXPECT_EQ(FileExists(DemoPath(n)), n == c.file) << n;
        if (c.file >= 0)
        {
            const Bytes b = ReadBytes(DemoPath(c.file));
            ASSERT_GE(b.size(), 7u);
            EXPECT_EQ(b[0], c.map);
            EXPECT_EQ(b[1] | (b[2] << 8), static_cast<int>(b.size()));
            EXPECT_EQ(b[3], 0);
            EXPECT_EQ(b[b.size() - 3], 1 << cb_use) << "the last frame threw the switch";
        }
        FakeInputStart();
        FakeClockRunsWhenIdle(true);
        scriptedPoll = INL_PollEvent;
    }
}

// A recording ended by a new game chosen in the menu notes the world its
// last frame left, not the new game's: the checksum in the game's log is
// the one its playback ends with.
TEST_F(Demos, ARecordingEndedInTheMenuNotesTheWorldItsPlaybackEndsIn)
{
    RecorderScript s;
    s.levelKeys = {sc_1, sc_Return};
    // A turn, then Escape; "Begin Anarchy" is two B's away from the first
    // entry and the difficulty menu takes its first choice.
    s.playKeys = {{200, sc_LeftArrow, 300}, {900, sc_Escape, 40},  {1600, sc_B, 40},
                  {2300, sc_B, 40},         {3000, sc_Return, 40}, {3700, sc_Return, 40}};
    s.numberKeys = {sc_5, sc_Return};
    testing::internal::CaptureStdout();
    Record(s);
    std::fflush(stdout);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(startgame) << "the menu began a new game";
    ASSERT_TRUE(FileExists(DemoPath(5)));
    const size_t at = log.find("Recorded DEMO5.kq6: map 0, ");
    ASSERT_NE(at, std::string::npos) << log;
    const size_t sum = log.find("checksum ", at);
    ASSERT_NE(sum, std::string::npos) << log;
    const uint32_t noted = static_cast<uint32_t>(std::stoul(log.substr(sum + 9, 8), nullptr, 16));

    startgame = false;
    const demoresult r = PlayDemo(DemoPath(5).c_str(), true);
    EXPECT_GT(r.frames, 10);
    EXPECT_EQ(r.checksum, noted);
}

// A demo written over a longer file keeps the old tail; the player reads
// only what the length says.
TEST_F(Demos, AShorterDemoOverALongerFileKeepsTheTailAndPlaysByItsLength)
{
    WriteFileBytes(DemoPath(2), Bytes(300, 0x7F));
    RecorderScript s;
    s.levelKeys = {sc_1, sc_Return};
    s.playKeys = {{300, sc_Space, 100}};
    s.numberKeys = {sc_2, sc_Return};
    Record(s);
    const Bytes b = ReadBytes(DemoPath(2));
    ASSERT_EQ(b.size(), 300u);
    const int length = b[1] | (b[2] << 8);
    ASSERT_LT(length, 300);
    EXPECT_EQ(b[length], 0x7F);

    const demoresult r = PlayDemo(DemoPath(2).c_str(), true);
    EXPECT_EQ(r.frames, (length - 4) / 3);
    EXPECT_EQ(r.checksum, s.worldChecksum);
    EXPECT_EQ(playstate, ps_completed);
}

// What is not a demo is refused with the reason, before anything is read
// past the file or the length.
TEST_F(Demos, ThePlayerRefusesWhatIsNotAGoodDemo)
{
    const Bytes frame = {0, 0, 0};
    struct Case
    {
        Bytes file;
        const char* reason; // nullptr: good
    } cases[] = {
        {{}, "shorter than a demo's header (0 of 4 bytes)"},
        {{0, 7, 0}, "shorter than a demo's header (3 of 4 bytes)"},
        {{0, 7, 0, 1, 0, 0, 0}, "byte 3 of its header is 1, not 0"},
        {DemoFile(60, {frame}), "its map number 60 is not one of 0-59"},
        {DemoFile(0, {frame}, 11),
         "its length of 11 bytes runs past the end of the file (7 bytes)"},
        {DemoFile(0, {}), "its length of 4 bytes leaves no room for a frame"},
        {DemoFile(0, {frame, frame}, 9), "its length of 9 bytes ends inside a frame"},
        {StillFrames(0, 2728), "its length of 8188 bytes is more than a recording holds (8185"},
        {DemoFile(0, {frame, {0, 101, 0}}), "frame 2 turns by 101 a tic"},
        {DemoFile(0, {{0, 0, 0x9B}}), "frame 1 walks by -101 a tic"},
        {DemoFile(0, {{0xFF, 100, 0x9C}}), nullptr},
        {StillFrames(0, 2727), nullptr},
        {[&]
         {
             Bytes b = DemoFile(0, {frame});
             b.insert(b.end(), {1, 2, 3, 4, 5}); // an old tail
             return b;
         }(),
         nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.reason ? c.reason : "good");
        demoinfo info{};
        const char* reason = nullptr;
        const bool good = CheckDemo(c.file.data(), c.file.size(), &info, &reason);
        EXPECT_EQ(good, c.reason == nullptr);
        if (c.reason)
        {
            ASSERT_NE(reason, nullptr);
            EXPECT_NE(std::string(reason).find(c.reason), std::string::npos) << reason;
        }
        else
            EXPECT_EQ(info.frames, ((c.file[1] | (c.file[2] << 8)) - 4) / 3);

        // Through the file, the message names it.
        WriteFileBytes(DemoPath(5), c.file);
        if (c.reason)
        {
            EXPECT_QUIT(LoadDemo(DemoPath(5).c_str()),
                        "Cannot play the demo " + DemoPath(5) + ": ");
            EXPECT_QUIT(LoadDemo(DemoPath(5).c_str()),
                        c.file.empty() ? "the file cannot be read or is empty" : c.reason);
        }
        else
            LoadDemo(DemoPath(5).c_str());
        FreeDemo();
    }
    EXPECT_QUIT(LoadDemo(DemoPath(6).c_str()), "the file cannot be read or is empty");
    WriteFileBytes(DemoPath(5), StillFrames(5, 3));
    EXPECT_QUIT(LoadDemo(DemoPath(5).c_str()), "it is of map 5, which this data set does not have");
}

// Played at its pace a demo takes four tics a frame on the clock; a timing
// run waits for nothing, so the fake clock does not move at all.
TEST_F(Demos, APlaybackKeepsTheRecordedPaceAndATimingRunWaitsForNothing)
{
    WriteFileBytes(DemoPath(1), StillFrames(0, 70));
    FakeClockRunsWhenIdle(false);

    uint32_t before = PL_GetTicks();
    demoresult r = PlayDemo(DemoPath(1).c_str(), true);
    EXPECT_EQ(PL_GetTicks(), before);
    EXPECT_EQ(r.frames, 70);
    EXPECT_EQ(r.tics, 280);
    EXPECT_EQ(playstate, ps_completed);

    before = PL_GetTicks();
    r = PlayDemo(DemoPath(1).c_str(), false);
    EXPECT_EQ(r.frames, 70);
    const double took = PL_GetTicks() - before;
    EXPECT_GE(took, 70 * FRAME_MS) << "the frames, the fades and the fizzle";
    EXPECT_LE(took, 70 * FRAME_MS + 3000);
}

TEST_F(Demos, AKeyEndsAPlayback)
{
    WriteFileBytes(DemoPath(1), StillFrames(0, 700));
    FakeKeyPress(3000, sc_Space);
    const demoresult r = PlayDemo(DemoPath(1).c_str(), false);
    EXPECT_EQ(playstate, ps_abort);
    EXPECT_GT(r.frames, 5);
    EXPECT_LT(r.frames, 60);
}

// While a demo is recorded or played the weapons are chosen by the buttons
// of keys 1 to 4 that its entries hold; keys 5 to 8, which none can hold,
// choose nothing then.
TEST_F(Demos, TheWeaponKeysOfADemoAreTheFourItsEntriesHold)
{
    NewGame(skill_hard, 0);
    gamestate.hasomega = gamestate.hasak47 = 1;
    gamestate.ammo = gamestate.shells = gamestate.bolts = gamestate.missile = 10;
    gamestate.nails = gamestate.nuclear = 10;
    for (bool demo : {false, true})
    {
        SCOPED_TRACE(demo ? "recording" : "live");
        demorecord = demo;
        gamestate.weapon = gamestate.pickedweapon = wpn_knife;
        std::memset(Keyboard, 0, sizeof Keyboard);
        std::memset(buttonstate, 0, sizeof buttonstate);
        Keyboard[sc_5] = true;
        PollKeyboardButtons();
        CheckWeaponChange();
        EXPECT_EQ(gamestate.weapon, demo ? wpn_knife : wpn_ak47);

        std::memset(Keyboard, 0, sizeof Keyboard);
        std::memset(buttonstate, 0, sizeof buttonstate);
        Keyboard[sc_2] = true;
        PollKeyboardButtons();
        CheckWeaponChange();
        EXPECT_EQ(gamestate.weapon, wpn_omega);
    }
    demorecord = false;

    // Played back, the button alone does it.
    demoplayback = true;
    gamestate.weapon = gamestate.pickedweapon = wpn_knife;
    std::memset(Keyboard, 0, sizeof Keyboard);
    std::memset(buttonstate, 0, sizeof buttonstate);
    buttonstate[cb_slot2] = true;
    CheckWeaponChange();
    EXPECT_EQ(gamestate.weapon, wpn_omega);
    demoplayback = false;
}

// Recorded on a default level through the game's own input and then played
// back, at the recorded pace and as a timing run: the same frames, the
// same world to the last field, the same checksum.
TEST(DemoRoundTrip, ThePlayerReachesTheWorldTheRecorderLeft)
{
    TempDir dir;
    WriteDefaultLevelsPlayDataSet(dir.path());
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    StartGameIn(dir.path());
    FakeInputStart();
    FakeClockRunsWhenIdle(true);
    scriptedPoll = INL_PollEvent;

    // Level 1 at the hardest difficulty: up to the guard by the start, the
    // knife, then a run back west while the others shoot, until the player
    // falls.
    RecorderScript s;
    s.levelKeys = {sc_2, sc_Return};
    s.playKeys = {
        {200, sc_Alt, 180},         {200, sc_LeftArrow, 180}, {600, sc_UpArrow, 1200},
        {1900, sc_Control, 1500},   {3500, sc_UpArrow, 300},  {3900, sc_LShift, 2500},
        {3900, sc_DownArrow, 2500},
    };
    s.numberKeys = {sc_4, sc_Return};
    script = &s;
    INL_PollEvent = RecorderPoll;
    RecordDemo();
    INL_PollEvent = scriptedPoll;
    ASSERT_EQ(s.stage, RecorderScript::Stage::NumberPrompt);
    const std::string path = dir.file("DEMO4.kq6");
    ASSERT_TRUE(FileExists(path));
    const int recordedState = playstate;
    EXPECT_NE(recordedState, ps_playing);

    for (bool timed : {true, false})
    {
        SCOPED_TRACE(timed ? "timed" : "paced");
        const demoresult r = PlayDemo(path.c_str(), timed);
        const Bytes b = ReadBytes(path);
        EXPECT_EQ(r.frames, (static_cast<int>(b.size()) - 4) / 3);
        EXPECT_EQ(r.tics, 4 * r.frames);
        EXPECT_EQ(r.checksum, s.worldChecksum);
        ExpectSameWorld(WorldText(), s.world);
        EXPECT_EQ(playstate, recordedState);
    }
    FreeDemo();
    StopGame();
    FakeInputStop();
}
