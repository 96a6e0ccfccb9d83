// The title loop on the fake clock: the quotation and rating pages once,
// then the title, the second title screen and the high scores in turn, each
// for its time, until a key opens the control panel; --nowait going straight to the panel each
// time; an abandoned game bringing the panel back after one round; the Tab key of the debug option
// taking the other way. And one whole visit as a player makes it: the title,
// the menu, a new game at the hardest difficulty, the menu over the game,
// surrender, back to the title and out with the farewell question.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <vector>

#include "ca/ca.h"
#include "game/demo_run.h"
#include "game/game.h"
#include "inter/inter.h"
#include "in/in.h"
#include "in/in_events.h"
#include "main/demoloop.h"
#include "main/params.h"
#include "main/records.h"
#include "menu/menu.h"
#include "support/fake_input.h"
#include "support/play_dataset.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "vl/vl.h"

namespace
{

// What the screen shows, told by the colour of its top-left pixel.
enum class Page
{
    Faded,
    Title,
    Title2,
    Rating,
    Scores,
    GetReady,
    Backdrop, // the quotation, and the screens drawn on the menu backdrop
    MainMenu,
    Other,
};

const char* Name(Page p)
{
    switch (p)
    {
        case Page::Faded:
            return "faded";
        case Page::Title:
            return "title";
        case Page::Title2:
            return "title2";
        case Page::Rating:
            return "rating";
        case Page::Scores:
            return "scores";
        case Page::GetReady:
            return "get-ready";
        case Page::Backdrop:
            return "backdrop";
        case Page::MainMenu:
            return "menu";
        default:
            return "other";
    }
}

// The top-left colour of the rating page, the high-score heading and the
// get-ready page.
uint8_t ratingColour, scoresColour, getReadyColour;

uint8_t TopLeftOf(int chunk)
{
    CA_CacheGrChunk(chunk);
    uint8_t c = grsegs[chunk][0]; // pixel (0, 0) leads the four planes
    CA_UnCacheGrChunk(chunk);
    return c;
}

Page Shown()
{
    if (screenfaded)
        return Page::Faded;
    const uint8_t c = BufferAt(0, 0);
    if (c == PLAY_TITLE_COLOUR)
        return Page::Title;
    if (c == PLAY_TITLE2_COLOUR)
        return Page::Title2;
    if (c == ratingColour)
        return Page::Rating;
    if (c == scoresColour)
        return Page::Scores;
    if (c == getReadyColour)
        return Page::GetReady;
    if (c == PLAY_BACKDROP_COLOUR)
        return Page::Backdrop;
    if (c == PLAY_MAINTITLE_COLOUR)
        return Page::MainMenu;
    return Page::Other;
}

struct Seen
{
    Page page;
    uint32_t from, to; // ms on the fake clock
};

// A key pressed once `when` has been on the screen for a while.
struct Step
{
    Page when;
    int key;
    uint32_t holdMs = 50;
    uint32_t notBeforeMs = 0;
};

std::vector<Seen> seen;
std::vector<Step> steps;
size_t nextStep;
uint32_t lastKeyAt;
int (*scripted)(SDL_Event*);

uint32_t lastPollAt;

void Watch()
{
    const Page p = Shown();
    const uint32_t now = FakeNow();
    // A long stretch without a look at the input is the screen going away
    // and coming back (fades), even when the same page follows.
    if (!seen.empty() && now - lastPollAt > 150)
        seen.push_back({Page::Faded, lastPollAt, now});
    lastPollAt = now;
    if (seen.empty() || seen.back().page != p)
        seen.push_back({p, now, now});
    else
        seen.back().to = now;

    if (nextStep < steps.size())
    {
        const Step& s = steps[nextStep];
        const Seen& current = seen.back();
        if (p == s.when && now >= s.notBeforeMs && now - current.from >= 400 &&
            now - lastKeyAt >= 400 + s.holdMs)
        {
            FakeKeyPress(now + 10, s.key, s.holdMs);
            lastKeyAt = now;
            nextStep++;
        }
    }
}

int WatchingPoll(SDL_Event* event)
{
    Watch();
    return scripted(event);
}

// The pages seen, faded stretches left out.
std::vector<Seen> Visible()
{
    std::vector<Seen> v;
    for (const Seen& s : seen)
        if (s.page != Page::Faded)
            v.push_back(s);
    return v;
}

std::string Pages(const std::vector<Seen>& v)
{
    std::string out;
    for (const Seen& s : v)
        out += std::string(Name(s.page)) + " ";
    return out;
}

struct TitleLoop : ::testing::Test
{
    TempDir dir;
    TitleLoop()
    {
        datakit::DataSet set = PlayDataSet();
        LevelPlan plan;
        plan.Fill(1, 1, 62, 62, AREA_CODE0 + 1);
        plan.Object(10, 10) = OBJ_START_EAST; // the player, facing east
        AddLevel(set, 0, plan, "Start");
        WritePlayDataSet(set, dir.path());
        StartGameIn(dir.path());
        MenuReset();
        ratingColour = TopLeftOf(RATING_PIC);
        scoresColour = TopLeftOf(HIGHSCORES_PIC);
        getReadyColour = TopLeftOf(GETREADY_PIC);
        FakeInputStart();
        FakeClockRunsWhenIdle(true);
        scripted = INL_PollEvent;
        INL_PollEvent = WatchingPoll;
        seen.clear();
        steps.clear();
        nextStep = 0;
        lastKeyAt = 0;
        lastPollAt = 0;
        param_tedlevel = -1;
        param_nowait = false;
        param_debugmode = false;
        playstate = ps_playing;
        ingame = startgame = loadedgame = false;
    }
    ~TitleLoop() override
    {
        StopGame();
        FakeInputStop();
        ResetParameters();
    }
    // Runs the title loop until the program quits the normal way.
    void Run()
    {
        try
        {
            DemoLoop();
        }
        catch (const QuitCalled& q)
        {
            EXPECT_EQ(q.message, "");
            EXPECT_EQ(nextStep, steps.size()) << "every scripted step was taken";
            return;
        }
        catch (const std::exception& e)
        {
            ADD_FAILURE() << e.what() << " at step " << nextStep << " after " << Pages(Visible());
            return;
        }
        ADD_FAILURE() << "the title loop ended without Quit";
    }
};

// The farewell question from the main menu, answered yes.
const Step leaveFromMenu[] = {{Page::MainMenu, sc_Escape}, {Page::MainMenu, sc_Y}};
// The quotation waits for a key; the rating page is cut short by one.
const Step pastTheFirstPages[] = {{Page::Backdrop, sc_Space}, {Page::Rating, sc_Space}};

std::vector<Step> Script(std::initializer_list<Step> first, bool fromTheStart = true)
{
    std::vector<Step> v;
    if (fromTheStart)
        v.assign(std::begin(pastTheFirstPages), std::end(pastTheFirstPages));
    v.insert(v.end(), first);
    v.insert(v.end(), std::begin(leaveFromMenu), std::end(leaveFromMenu));
    return v;
}

} // namespace

TEST_F(TitleLoop, ThePagesTakeTheirTurnsUntilAKeyOpensTheControlPanel)
{
    // The quotation until a key, the rating page for its time; then no key
    // through the first round, and one on the second title screen of the
    // second round.
    steps = {{Page::Backdrop, sc_Space}, {Page::Title2, sc_Space, 50, 60000}};
    steps.insert(steps.end(), std::begin(leaveFromMenu), std::end(leaveFromMenu));
    Run();

    const std::vector<Seen> v = Visible();
    const Page order[] = {Page::Backdrop, Page::Rating, Page::Title,  Page::Title2,
                          Page::Scores,   Page::Title,  Page::Title2, Page::MainMenu};
    ASSERT_EQ(v.size(), std::size(order)) << Pages(v);
    for (size_t i = 0; i < std::size(order); i++)
        EXPECT_EQ(v[i].page, order[i]) << i << ": " << Pages(v);
    // Each page for its time, to within a tic: the rating page, the title
    // and the high scores 10 seconds, the second title 19.
    const uint32_t times[] = {10000, 10000, 19000, 10000, 10000};
    for (size_t i = 0; i < std::size(times); i++)
    {
        EXPECT_GE(v[i + 1].to - v[i + 1].from, times[i] - 20) << Name(v[i + 1].page);
        EXPECT_LE(v[i + 1].to - v[i + 1].from, times[i] + 20) << Name(v[i + 1].page);
    }
    EXPECT_LT(v[6].to - v[6].from, 19000u) << "the key cut the second title short";
}

TEST_F(TitleLoop, AKeyOnTheTitleOnlyShortensItsWait)
{
    steps = Script({{Page::Title, sc_Space}, {Page::Title2, sc_Space}});
    Run();
    const std::vector<Seen> v = Visible();
    ASSERT_EQ(v.size(), 5u) << Pages(v);
    EXPECT_EQ(v[2].page, Page::Title);
    EXPECT_LT(v[2].to - v[2].from, 2000u);
    EXPECT_EQ(v[3].page, Page::Title2);
    EXPECT_EQ(v[4].page, Page::MainMenu);
}

TEST_F(TitleLoop, NoWaitGoesStraightToTheControlPanelAndBackToItAfterLeavingIt)
{
    param_nowait = true;
    // "Back To Intro" (the quick key B from the help entry) leaves the
    // menu, which then opens again at once: no quotation, rating or title.
    steps = Script({{Page::MainMenu, sc_B}, {Page::MainMenu, sc_Return}}, false);
    Run();
    const std::vector<Seen> v = Visible();
    ASSERT_EQ(v.size(), 2u) << Pages(v);
    EXPECT_EQ(v[0].page, Page::MainMenu);
    EXPECT_EQ(v[1].page, Page::MainMenu);
    EXPECT_EQ(MainItems.cursor, mi_backtodemo);
}

TEST_F(TitleLoop, AnAbandonedGameBringsTheControlPanelBackAfterOneRound)
{
    playstate = ps_abort;
    steps = Script({});
    Run();
    const std::vector<Seen> v = Visible();
    ASSERT_EQ(v.size(), 6u) << Pages(v);
    EXPECT_EQ(v[2].page, Page::Title);
    EXPECT_EQ(v[3].page, Page::Title2);
    EXPECT_EQ(v[4].page, Page::Scores);
    EXPECT_EQ(v[5].page, Page::MainMenu);
    EXPECT_GE(v[5].from - v[2].from, 39000u) << "opened by itself, without a key";
}

TEST_F(TitleLoop, TabWithTheDebugOptionRecordsADemoInsteadOfOpeningThePanel)
{
    // Tab held through the fade after the second title: the demo recorder
    // asks for the level over the screen it faded from; Escape there
    // records nothing, and the pages start again.
    param_debugmode = true;
    steps =
        Script({{Page::Title2, sc_Tab, 1000}, {Page::Title2, sc_Escape}, {Page::Title2, sc_Space}});
    Run();
    const std::vector<Seen> v = Visible();
    ASSERT_EQ(v.size(), 8u) << Pages(v);
    EXPECT_EQ(v[3].page, Page::Title2);
    EXPECT_EQ(v[4].page, Page::Title2) << "the recorder's prompt: " << Pages(v);
    EXPECT_EQ(v[5].page, Page::Title) << "no control panel: " << Pages(v);
    EXPECT_EQ(v[6].page, Page::Title2);
    EXPECT_EQ(v[7].page, Page::MainMenu);
    EXPECT_FALSE(demorecord);
    EXPECT_EQ(demobuffer, nullptr) << "nothing recorded";
}

TEST_F(TitleLoop, APlayerStartsAGameAtTheHardestLevelSurrendersAndQuits)
{
    steps = {
        {Page::Backdrop, sc_Space},
        {Page::Rating, sc_Space},
        {Page::Title, sc_Space},
        {Page::Title2, sc_Space},
        // The menu opens on the help entry; B twice reaches "Begin Anarchy".
        {Page::MainMenu, sc_B},
        {Page::MainMenu, sc_B},
        {Page::MainMenu, sc_Return},
        // The difficulty menu opens on "Nuclear survivor!"; one down.
        {Page::Backdrop, sc_DownArrow},
        {Page::Backdrop, sc_Return},
        // Past the get-ready page, in the game, Escape opens the menu over
        // it; "Surrender" is S.
        {Page::GetReady, sc_Space},
        {Page::Other, sc_Escape},
        {Page::MainMenu, sc_S},
        {Page::MainMenu, sc_Return},
        {Page::MainMenu, sc_Y},
        // Back at the title after the game and its high scores.
        {Page::Title, sc_Space},
        {Page::Title2, sc_Space},
        {Page::MainMenu, sc_Escape},
        {Page::MainMenu, sc_Y},
    };
    Run();

    EXPECT_EQ(gamestate.difficulty, 3);
    EXPECT_EQ(gamestate.lives, -1) << "surrendering ends the game as a death with no lives";
    EXPECT_EQ(playstate, ps_died);
    EXPECT_FALSE(ingame);
    EXPECT_STREQ(MainMenu[mi_viewscores].text, "The Vorlane");
    EXPECT_EQ(MainMenu[mi_viewscores].action, CP_ViewScores);
    EXPECT_EQ(MainMenu[mi_savegame].state, is_disabled);
    EXPECT_EQ(MainMenu[mi_readthis].state, is_normal) << "a new game was started";
    EXPECT_EQ(NewItems.cursor, 3);
    const std::vector<Seen> v = Visible();
    bool played = false;
    for (const Seen& s : v)
        played = played || (s.page == Page::Other && s.to - s.from > 300);
    EXPECT_TRUE(played) << Pages(v);
}
