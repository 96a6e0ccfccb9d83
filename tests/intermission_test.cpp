// The pages between levels and around a game: the bonus and ratio
// arithmetic of a completed level as a table of cases; the level-completed
// page counted up in full and skipped, both ending in the same pinned
// statistics, bonus and score and showing them where the page puts them;
// the secret level's flat bonus; the victory page's averages over every
// level slot; the get-ready page and its progress bar; the high-score table
// with its places, name entry and heavy digits; the intermission lettering.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "agent/agent.h"
#include "audio/sounds.h"
#include "ca/ca.h"
#include "game/playscreen.h"
#include "in/in.h"
#include "in/in_events.h"
#include "inter/inter.h"
#include "winmain/clock.h"
#include "main/records.h"
#include "menu/menu.h"
#include "support/fake_input.h"
#include "support/play_dataset.h"
#include "support/print_record.h"
#include "support/screen_support.h"
#include "support/sound_watch.h"
#include "support/test_support.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

// The lettering in colours that tell the characters apart.
constexpr uint8_t DIGIT_INK = 100;  // digit d: 100 + d
constexpr uint8_t LETTER_INK = 120; // letter A + i: 120 + i
constexpr uint8_t COLON_INK = 90;
constexpr uint8_t PERCENT_INK = 91;
constexpr uint8_t BACKDROP_INK = 5;
constexpr uint8_t ALTBACKDROP_INK = 6;
constexpr uint8_t VICTORY_INK = 7;
constexpr uint8_t GETREADY_INK = 8;

datakit::Bytes Solid(int w, int h, uint8_t colour)
{
    std::vector<uint8_t> px(static_cast<size_t>(w * h), colour);
    return datakit::EncodePicture(w, h, px.data());
}

// The scripted source, the clock moving on whenever nothing is due, and a
// copy of the screen buffer (and of the effects playing) kept from each
// look at the input during the 100 ms before `lookAt`: what the page showed
// while it waited for the key that ends it.
int (*scripted)(SDL_Event*);
uint32_t lookAt = UINT32_MAX;
std::vector<uint8_t> shown;
std::vector<soundnames> heard;
SoundWatch* watch;

int Poll(SDL_Event* event)
{
    uint32_t now = FakeNow();
    if (now + 100 >= lookAt && now < lookAt)
    {
        const uint8_t* p = static_cast<const uint8_t*>(screenBuffer->pixels);
        shown.assign(p, p + static_cast<size_t>(screenBuffer->pitch) * screenBuffer->h);
        if (watch)
            heard = watch->Sounds();
    }
    int got = scripted(event);
    if (!got)
        PL_AdvanceClock(1);
    return got;
}

class Pages : public ::testing::Test
{
protected:
    TempDir dir;
    datakit::DataSet set = PlayDataSet();

    ~Pages() override
    {
        watch = nullptr;
        StopGame();
        FakeInputStop();
        lookAt = UINT32_MAX;
    }

    void Start()
    {
        for (int d = 0; d < 10; d++)
            set.chunks[static_cast<size_t>(INTER_DIGIT0_PIC + d)] = Solid(16, 16, DIGIT_INK + d);
        for (int l = 0; l < 26; l++)
            set.chunks[static_cast<size_t>(INTER_LETTERA_PIC + l)] = Solid(16, 16, LETTER_INK + l);
        set.chunks[INTER_COLON_PIC] = Solid(8, 16, COLON_INK);
        set.chunks[INTER_PERCENT_PIC] = Solid(16, 16, PERCENT_INK);
        set.chunks[INTER_BACKDROP_PIC] = Solid(320, 160, BACKDROP_INK);
        set.chunks[INTER_ALTBACKDROP_PIC] = Solid(320, 160, ALTBACKDROP_INK);
        set.chunks[INTER_VICTORY_PIC] = Solid(96, 88, VICTORY_INK);
        set.chunks[GETREADY_PIC] = Solid(320, 160, GETREADY_INK);
        WritePlayDataSet(set, dir.path());
        StartGameIn(dir.path());
        FakeInputStart();
        scripted = INL_PollEvent;
        INL_PollEvent = Poll;
        ResetLevelRatios();
        ResetHighScores();
    }

    // A level of the first episode finished at `tics` with its counts.
    static void Finished(int level, int32_t tics, int kills, int enemies, int secrets,
                         int secrettotal, int treasures, int treasuretotal)
    {
        mapon = level;
        gamestate.levelnum = static_cast<int16_t>(level);
        gamestate.episode = 0;
        gamestate.leveltics = tics;
        gamestate.killsmade = static_cast<int16_t>(kills);
        gamestate.enemiesonlevel = static_cast<int16_t>(enemies);
        gamestate.secretsfound = static_cast<int16_t>(secrets);
        gamestate.secretsonlevel = static_cast<int16_t>(secrettotal);
        gamestate.treasurestaken = static_cast<int16_t>(treasures);
        gamestate.treasuresonlevel = static_cast<int16_t>(treasuretotal);
    }

    // A virtual pixel of the page as it was shown.
    uint8_t Shown(int x, int y) const
    {
        return shown[static_cast<size_t>(y * scaleFactor) * screenBuffer->pitch +
                     static_cast<size_t>(x * scaleFactor)];
    }
    // The character Write left at pixel (x, y) of the shown page.
    char CharAt(int x, int y) const
    {
        uint8_t c = Shown(x + 4, y + 8);
        if (c >= DIGIT_INK && c < DIGIT_INK + 10)
            return static_cast<char>('0' + c - DIGIT_INK);
        if (c >= LETTER_INK && c < LETTER_INK + 26)
            return static_cast<char>('A' + c - LETTER_INK);
        if (c == COLON_INK)
            return ':';
        if (c == PERCENT_INK)
            return '%';
        return ' ';
    }
    // The number whose last digit ends at cell `edge` of row `row`.
    std::string NumberAt(int edge, int row) const
    {
        std::string n;
        for (int cell = edge - 2; cell >= 0; cell -= 2)
        {
            char c = CharAt(cell * 8, row * 8);
            if (c < '0' || c > '9')
                break;
            n.insert(n.begin(), c);
        }
        return n;
    }
    // Four time digits and the colon drawn from pixel column x.
    std::string TimeAt(int x, int y) const
    {
        std::string t;
        t += CharAt(x & ~7, y);
        t += CharAt((x + 16) & ~7, y);
        t += CharAt((x + 32) / 8 * 8, y);
        t += CharAt((x + 40) & ~7, y);
        t += CharAt((x + 56) & ~7, y);
        return t;
    }
};

} // namespace

TEST(LevelScore, TheBonusAndTheRatiosOfACompletedLevel)
{
    const struct
    {
        const char* what;
        float par;
        int32_t tics;
        int kills, enemies, secrets, secrettotal, treasures, treasuretotal;
        levelscore expect; // timeleft, kill, secret, treasure, bonus
    } cases[] = {
        {"a minute under a par of 2:30", 2.5f, 60 * 70, 5, 5, 1, 2, 0, 0, {90, 100, 50, 0, 45000}},
        {"par exactly met", 2.5f, 150 * 70, 1, 3, 2, 3, 3, 4, {0, 33, 66, 75, 0}},
        {"a second under par", 2.5f, 149 * 70, 0, 0, 0, 0, 0, 0, {1, 0, 0, 0, 500}},
        {"a tic under par", 2.5f, 150 * 70 - 1, 6, 5, 0, 0, 0, 0, {1, 120, 0, 0, 500}},
        {"over par", 2.5f, 20000, 7, 7, 3, 3, 9, 9, {0, 100, 100, 100, 0}},
        {"no par (level 23)", 0.0f, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0}},
        {"the nine seconds of level 25", 0.15f, 0, 0, 1, 0, 1, 0, 1, {9, 0, 0, 0, 4500}},
        {"eight of them used", 0.15f, 8 * 70 + 35, 0, 0, 0, 0, 0, 0, {1, 0, 0, 0, 500}},
        {"hours on the level", 5.0f, 70 * 60 * 200, 1, 2, 0, 0, 0, 0, {0, 50, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        levelscore s = ScoreLevel(c.par, c.tics, c.kills, c.enemies, c.secrets, c.secrettotal,
                                  c.treasures, c.treasuretotal);
        EXPECT_EQ(s.timeleft, c.expect.timeleft);
        EXPECT_EQ(s.kill, c.expect.kill);
        EXPECT_EQ(s.secret, c.expect.secret);
        EXPECT_EQ(s.treasure, c.expect.treasure);
        EXPECT_EQ(s.bonus, c.expect.bonus);
    }

    // Par times by episode and level, and none past the table.
    EXPECT_EQ(ParTime(0, 0).minutes, 2.5f);
    EXPECT_STREQ(ParTime(0, 5).text, "04:45");
    EXPECT_STREQ(ParTime(1, 3).text, "01:15");
    EXPECT_EQ(ParTime(0, 22).minutes, 0.0f);
    EXPECT_STREQ(ParTime(2, 4).text, "00:09");
    EXPECT_EQ(ParTime(0, 25).minutes, 0.0f);
    EXPECT_STREQ(ParTime(0, 25).text, "00:00");
    EXPECT_STREQ(ParTime(-1, 2).text, "00:00");
}

TEST_F(Pages, TheLevelPageCountsUpToItsStatisticsAndBonus)
{
    Start();
    SoundWatch sounds;
    watch = &sounds;
    // Level 1 in 1:00 of its par of 2:30, all five enemies, one secret of
    // two, every treasure: 90 seconds of 500, and 10000 twice.
    const uint32_t end = 20000;
    const struct
    {
        const char* what;
        uint32_t skipAt; // 0: no skip
    } runs[] = {{"counted up in full", 0}, {"skipped in the time count-up", 1500}};
    for (const auto& run : runs)
    {
        SCOPED_TRACE(run.what);
        FakeInputStart();
        scripted = INL_PollEvent;
        INL_PollEvent = Poll;
        if (run.skipAt)
            FakeKeyPress(run.skipAt, SDLK_RETURN, 20);
        FakeKeyPress(end, SDLK_RETURN, 20);
        lookAt = end;
        gamestate.score = 1000;
        gamestate.nextextralife = 1000000;
        Finished(0, 60 * 70, 5, 5, 1, 2, 4, 4);
        LevelCompleted();

        EXPECT_EQ(gamestate.score, 1000 + 90 * 500 + 10000 + 10000);
        EXPECT_EQ(LevelRatios[0].kill, 100);
        EXPECT_EQ(LevelRatios[0].secret, 50);
        EXPECT_EQ(LevelRatios[0].treasure, 100);
        EXPECT_EQ(LevelRatios[0].time, 60);
        for (int slot = 1; slot < LEVELRATIO_SLOTS; slot++)
            EXPECT_EQ(LevelRatios[slot].time, 0) << slot;

        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(Shown(0, 0), BACKDROP_INK);
        EXPECT_EQ(NumberAt(28, 2), "1") << "the level";
        EXPECT_EQ(NumberAt(36, 7), "65000") << "the bonus";
        EXPECT_EQ(TimeAt(208, 80), "01:00");
        EXPECT_EQ(TimeAt(208, 96), "02:30") << "the par";
        EXPECT_EQ(NumberAt(37, 14), "100");
        EXPECT_EQ(NumberAt(37, 16), "50");
        EXPECT_EQ(NumberAt(37, 18), "100");
        EXPECT_EQ(CharAt(37 * 8, 14 * 8), '%');
        EXPECT_EQ(CharAt(9 * 8, 14 * 8), 'K');
        EXPECT_EQ(CharAt(1 * 8, 18 * 8), 'T');
        if (!run.skipAt)
        {
            EXPECT_EQ(heard, std::vector<soundnames>{SHOOTSND})
                << "the last ratio of 100 ends with a shot";
        }
        else
        {
            // Cut short in the time count-up: only its ticks were heard.
            EXPECT_FALSE(heard.empty());
            for (soundnames s : heard)
                EXPECT_EQ(s, ENDBONUS1SND);
        }
        sounds.Clear();
        EXPECT_GE(FakeNow(), end) << "the page waited for its key";
        EXPECT_TRUE(screenfaded);
    }

    // Nothing to kill, find or take, and over par: three ratios of 0, no
    // bonus, each ratio ends with the death cry.
    FakeInputStart();
    scripted = INL_PollEvent;
    INL_PollEvent = Poll;
    FakeKeyPress(end, SDLK_RETURN, 20);
    sounds.Clear();
    gamestate.score = 0;
    Finished(1, 70 * 60 * 120, 0, 0, 0, 0, 0, 0);
    LevelCompleted();
    EXPECT_EQ(gamestate.score, 0);
    EXPECT_EQ(NumberAt(36, 7), "0");
    EXPECT_EQ(NumberAt(37, 14), "0");
    EXPECT_EQ(NumberAt(37, 16), "0");
    EXPECT_EQ(NumberAt(37, 18), "0");
    EXPECT_EQ(TimeAt(208, 80), "99:00") << "the clock stops at 99 minutes";
    EXPECT_EQ(TimeAt(208, 96), "01:30");
    EXPECT_EQ(LevelRatios[1].time, 5940);
    EXPECT_EQ(heard, std::vector<soundnames>{PLAYERDEATHSND});
}

TEST_F(Pages, TheSecretLevelGivesAFlatBonusAndNoStatistics)
{
    Start();
    FakeKeyPress(5000, SDLK_RETURN, 20);
    lookAt = 5000;
    LevelRatios[0] = {1, 2, 3, 4};
    gamestate.score = 500;
    Finished(24, 600, 3, 3, 1, 1, 1, 1);
    LevelCompleted();
    EXPECT_EQ(gamestate.score, 15500);
    EXPECT_EQ(LevelRatios[0].time, 4);
    for (int slot = 1; slot < LEVELRATIO_SLOTS; slot++)
        EXPECT_EQ(LevelRatios[slot].kill, 0) << slot;
    EXPECT_EQ(CharAt(14 * 8, 4 * 8), 'S');
    EXPECT_EQ(CharAt(16 * 8, 6 * 8), 'C') << "completed, under it";
    EXPECT_EQ(NumberAt(20, 16), "15000");
    EXPECT_EQ(Shown(0, 0), BACKDROP_INK);

    // Past the campaign's last level the page has the other backdrop.
    FakeKeyPress(12000, SDLK_RETURN, 20);
    lookAt = 12000;
    Finished(30, 600, 0, 0, 0, 0, 0, 0);
    LevelCompleted();
    EXPECT_EQ(Shown(0, 0), ALTBACKDROP_INK);
}

TEST_F(Pages, TheVictoryPageAveragesEveryLevelSlotThenShowsTheClosingText)
{
    const std::string ending = "^P\n^C0Fthe end\n^E";
    WriteFileBytes(dir.file("ENDART1.kq6"),
                   std::vector<unsigned char>(ending.begin(), ending.end()));
    Start();
    // Twelve of the 24 slots played: the sums are still divided by 24.
    for (int slot = 0; slot < 12; slot++)
        LevelRatios[slot] = {100, 50, 25, 310};
    FakeKeyPress(5000, SDLK_RETURN, 20);
    FakeKeyDown(8000, SDLK_ESCAPE); // leaves the closing text
    lookAt = 5000;
    Victory();
    EXPECT_EQ(FakePendingEvents(), 0);
    EXPECT_EQ(Shown(8 + 4, 4 + 4), VICTORY_INK);
    EXPECT_EQ(CharAt(18 * 8, 2 * 8), 'S') << "survivor";
    EXPECT_EQ(TimeAt(113, 64), "62:00") << "12 times 5:10";
    EXPECT_EQ(NumberAt(30, 14), "50");
    EXPECT_EQ(NumberAt(30, 16), "25");
    EXPECT_EQ(NumberAt(30, 18), "12");

    // Beyond 99 minutes the total shows 99:99.
    LevelRatios[12] = {0, 0, 0, 40 * 60};
    FakeKeyPress(15000, SDLK_RETURN, 20);
    FakeKeyDown(18000, SDLK_ESCAPE);
    lookAt = 15000;
    Victory();
    EXPECT_EQ(TimeAt(113, 64), "99:99");
}

TEST_F(Pages, TheGetReadyPageAndItsProgressBar)
{
    Start();
    lookAt = 1000; // within its second of waiting, after the fade
    PreloadGraphics();
    const int sf = scaleFactor;
    ASSERT_EQ(sf, 2);
    auto at = [&](int x, int y) { return shown[static_cast<size_t>(y) * screenBuffer->pitch + x]; };
    EXPECT_EQ(at(0, 0), GETREADY_INK);
    EXPECT_EQ(at(639, 319), GETREADY_INK);
    // The bar: 5 pixels in from the window's sides, 3 up from its foot,
    // full at 10 of 10: colour 87, its top line 84 one pixel shorter.
    const int x = 5 * sf, y = 160 * sf - 3 * sf, w = 320 * sf - 10 * sf;
    EXPECT_EQ(at(x, y), 84);
    EXPECT_EQ(at(x + w - sf - 1, y), 84);
    EXPECT_EQ(at(x + w - sf, y), 87);
    EXPECT_EQ(at(x, y + sf), 87);
    EXPECT_EQ(at(x + w - 1, y + 2 * sf - 1), 87);
    EXPECT_EQ(at(x - 1, y), GETREADY_INK);
    EXPECT_TRUE(screenfaded);

    // Halfway, the bar is half long over its dark ground.
    WindowX = 0;
    WindowY = 0;
    WindowW = static_cast<uint16_t>(320 * sf);
    WindowH = static_cast<uint16_t>(160 * sf);
    EXPECT_EQ(PreloadUpdate(5, 10), 0);
    EXPECT_EQ(BufferAt(x + w / 2 - 1, y + sf), 87);
    EXPECT_EQ(BufferAt(x + w / 2, y + sf), 0);
}

TEST_F(Pages, TheHighScoreTableTakesAQualifyingNameAndDropsItsLast)
{
    Start();
    // A qualifying score: the name typed goes into its place.
    gamestate.episode = 0;
    FakeKeyPress(3000, SDLK_a, 20);
    FakeKeyPress(3100, SDLK_d, 20);
    FakeKeyPress(3200, SDLK_a, 20);
    FakeKeyPress(3300, SDLK_RETURN, 20);
    CheckHighScore(20000, 4);
    EXPECT_STREQ(Scores[0].name, "ada");
    EXPECT_EQ(Scores[0].score, 20000);
    EXPECT_EQ(Scores[0].completed, 4);
    EXPECT_STREQ(Scores[1].name, DefaultScores[0].name);
    EXPECT_STREQ(Scores[6].name, DefaultScores[5].name) << "the last built-in name dropped";

    // One that does not qualify shows the table for 500 tics, then leaves
    // it as it was.
    uint32_t before = FakeNow();
    CheckHighScore(100, 9);
    EXPECT_GE(FakeNow() - before, 500u * 1000 / 70);
    EXPECT_EQ(Scores[0].score, 20000);
    EXPECT_EQ(Scores[6].score, 10000);
    for (const scorerecord& s : Scores)
        EXPECT_NE(s.score, 100);
}

TEST(HighScores, AFinishedGameTakesItsPlaceAndTheLastOneDrops)
{
    auto Table = [](std::initializer_list<std::pair<int32_t, uint16_t>> entries)
    {
        int i = 0;
        for (auto [score, completed] : entries)
        {
            Scores[i] = scorerecord{};
            std::snprintf(Scores[i].name, sizeof Scores[i].name, "n%d", i);
            Scores[i].score = score;
            Scores[i].completed = completed;
            i++;
        }
    };
    const struct
    {
        int32_t score;
        uint16_t completed;
        int place;
    } cases[] = {
        {8000, 1, 0}, {7000, 6, 0},  {7000, 5, 1}, {6500, 1, 1},  {4000, 3, 4},
        {1000, 4, 6}, {1000, 3, -1}, {999, 9, -1}, {2000, 10, 5}, {2000, 9, 6},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.score) + "/" + std::to_string(c.completed));
        // Equal scores go above only with more levels completed.
        Table({{7000, 5}, {6000, 2}, {5000, 3}, {4000, 3}, {3000, 1}, {2000, 9}, {1000, 3}});
        scorerecord entry{};
        std::strcpy(entry.name, "new");
        entry.score = c.score;
        entry.completed = c.completed;
        EXPECT_EQ(InsertHighScore(entry), c.place);
        if (c.place < 0)
        {
            EXPECT_STREQ(Scores[6].name, "n6");
            continue;
        }
        EXPECT_STREQ(Scores[c.place].name, "new");
        for (int i = 0; i < c.place; i++)
            EXPECT_STREQ(Scores[i].name, ("n" + std::to_string(i)).c_str());
        for (int i = c.place + 1; i < MaxScores; i++)
            EXPECT_STREQ(Scores[i].name, ("n" + std::to_string(i - 1)).c_str())
                << "moved down one, n6 gone";
    }
    ResetHighScores();
    EXPECT_STREQ(Scores[3].name, DefaultScores[3].name);
}

TEST_F(Pages, TheTableIsPrintedInColumnsWithTheFontsHeavyDigits)
{
    Start();
    Scores[2].completed = 12;
    Scores[2].score = 987654;
    std::memset(Scores[4].name, 'x', sizeof Scores[4].name); // no end
    drawn.clear();
    US_SetPrintRoutines(MeasureFixed, RecordDraw);
    DrawHighScores();
    US_SetPrintRoutines(VW_MeasurePropString, VWB_DrawPropString);
    EXPECT_EQ(fontcolor, 87);
    EXPECT_EQ(backcolor, 41);

    auto find = [](int y, int x) -> const Drawn*
    {
        for (const Drawn& p : drawn)
            if (p.y == y && p.x == x)
                return &p;
        return nullptr;
    };
    const int row2 = 76 + 2 * 16;
    const Drawn* name = find(row2, 32);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text, DefaultScores[2].name);
    // "12" in glyphs 130 and 131, 6 wide: printed from 176 - 6 - 4 after
    // two spaces.
    const Drawn* level = find(row2, 176 - 6 - 4 + 6);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->text, "\x82\x83");
    const Drawn* score = find(row2, 264 - 18);
    ASSERT_TRUE(score);
    EXPECT_EQ(score->text, "\x8a\x89\x88\x87\x86\x85");
    const Drawn* longname = find(76 + 4 * 16, 32);
    ASSERT_TRUE(longname);
    EXPECT_EQ(longname->text, std::string(MaxHighName, 'x'));
}

TEST_F(Pages, TheLetteringDrawsEachCharacterAndMovesByItsWidth)
{
    Start();
    CacheLump(INTER_FIRST_PIC, INTER_LAST_PIC);
    VWB_Bar(0, 0, 320, 200, 0);
    Write(1, 2, "Az 9:%!'\n1");
    auto ink = [](int x, int y) { return BufferAt(x * scaleFactor, y * scaleFactor); };
    EXPECT_EQ(ink(8, 16), LETTER_INK);
    EXPECT_EQ(ink(24, 16), LETTER_INK + 25) << "lower case as upper";
    EXPECT_EQ(ink(40, 16), 0) << "a space draws nothing";
    EXPECT_EQ(ink(56, 16), DIGIT_INK + 9);
    EXPECT_EQ(ink(72, 16), COLON_INK);
    EXPECT_EQ(ink(80, 16), PERCENT_INK) << "the colon is 8 wide";
    EXPECT_NE(ink(96, 16), 0) << "!";
    EXPECT_NE(ink(104, 16), 0) << "' after the 8 of the !";
    EXPECT_EQ(ink(112, 16), 0);
    EXPECT_EQ(ink(8, 32), DIGIT_INK + 1) << "a new line 16 down at the first column";

    ClearSplitVWB();
    EXPECT_EQ(WindowX, 0);
    EXPECT_EQ(WindowY, 0);
    EXPECT_EQ(WindowW, 320);
    EXPECT_EQ(WindowH, 160);
}
