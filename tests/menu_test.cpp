// The menu framework and the main menu, driven by scripted keys on the fake
// clock: the pointer wrapping round and skipping disabled items, the half
// step and the held arrow, quick keys, leaving with Escape or the right
// mouse button but not with left Alt, the message box's size, the answers of
// the yes/no question, the pause key; the farewell question, the save entry
// only during a game, the quick keys of play and a new game over a game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <utility>
#include <vector>

#include "game/game.h"
#include "in/in.h"
#include "main/records.h"
#include "menu/menu.h"
#include "support/fake_input.h"
#include "support/menu_scene.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "us_1/us.h"
#include "vl/vl.h"

namespace
{

constexpr CP_iteminfo kInfo = {76, 55, 6, 1, 24};
constexpr CP_itemtype kItems[6] = {
    {is_disabled, "Alpha", nullptr}, {is_normal, "Bravo", nullptr},
    {is_normal, "Charlie", nullptr}, {is_disabled, "Delta", nullptr},
    {is_normal, "Echo", nullptr},    {is_normal, "Bravo Two", nullptr},
};

// Each call of the menu's routine: the item drawn and when.
std::vector<std::pair<int, uint32_t>> drawn;
void Record(int which)
{
    drawn.push_back({which, FakeNow()});
}

// When the pointer was first drawn on `which` at or after `since`.
uint32_t DrawnAt(int which, uint32_t since)
{
    for (const auto& [w, t] : drawn)
        if (w == which && t >= since)
            return t;
    return 0;
}

struct Menu : MenuScene
{
    CP_iteminfo info = kInfo;
    CP_itemtype items[6] = {kItems[0], kItems[1], kItems[2], kItems[3], kItems[4], kItems[5]};
    Menu() { drawn.clear(); }
    int Handle(int cursor)
    {
        info.cursor = static_cast<int16_t>(cursor);
        return HandleMenu(&info, items, Record);
    }
};

using MainMenuTest = Menu;

} // namespace

TEST_F(Menu, ArrowsWrapRoundAndSkipDisabledItemsAndLettersJumpToTheirItems)
{
    const struct
    {
        int start, key, chosen;
    } cases[] = {
        {1, sc_UpArrow, 5},   // up from the first enabled item wraps past the disabled top
        {5, sc_DownArrow, 1}, // down from the last wraps to the first enabled
        {2, sc_DownArrow, 4}, // over the disabled Delta
        {4, sc_UpArrow, 2},   {1, sc_B, 5},               // the next item with that letter ...
        {5, sc_B, 1},                                     // ... and round from the top
        {1, sc_C, 2},         {2, sc_E, 4}, {1, sc_D, 1}, // Delta is disabled
        {1, sc_Z, 1},                                     // no item
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " key " << c.key);
        const uint32_t t = FakeNow();
        FakeKeyPress(t + 100, c.key, 30);
        FakeKeyPress(t + 700, sc_Return, 30);
        EXPECT_EQ(Handle(c.start), c.chosen);
        EXPECT_EQ(info.cursor, c.chosen) << "the cursor is kept for the next visit";
        EXPECT_EQ(lastitem, c.chosen);
    }
}

TEST_F(Menu, APointerMovingToAnEnabledNeighbourTakesAHalfStepFirst)
{
    // 1 -> 2: Charlie is enabled, a half step of 114 ms before the pointer
    // arrives. 2 -> 4: Delta is disabled, the pointer jumps at once.
    uint32_t t = FakeNow();
    FakeKeyPress(t + 100, sc_DownArrow, 30);
    FakeKeyPress(t + 700, sc_DownArrow, 30);
    FakeKeyPress(t + 1300, sc_Escape, 30);
    EXPECT_EQ(Handle(1), -1);
    EXPECT_EQ(info.cursor, 4);
    EXPECT_GE(DrawnAt(2, t + 100) - (t + 100), 114u);
    EXPECT_LT(DrawnAt(4, t + 700) - (t + 700), 114u);
}

TEST_F(Menu, AHeldArrowMovesAgainEvery20TicsAndAHalfStep)
{
    for (CP_itemtype& item : items)
        item.state = is_normal;
    const uint32_t t = FakeNow();
    FakeKeyDown(t + 100, sc_DownArrow);
    FakeKeyUp(t + 1200, sc_DownArrow);
    FakeKeyPress(t + 1800, sc_Escape, 30);
    Handle(0);
    std::vector<uint32_t> moves;
    for (int which = 1; which < 6; which++)
        if (uint32_t at = DrawnAt(which, t))
            moves.push_back(at);
    ASSERT_EQ(moves.size(), 3u) << "three moves in 1.1 seconds";
    for (size_t i = 1; i < moves.size(); i++)
    {
        // 20 tics (286 ms, to within a tic) of waiting, then the next half
        // step of 114 ms.
        EXPECT_GE(moves[i] - moves[i - 1], 286u - 15u + 114u);
        EXPECT_LE(moves[i] - moves[i - 1], 286u + 15u + 114u);
    }
}

TEST_F(Menu, LeftAltAloneNeverLeavesAMenuButTheRightMouseButtonDoes)
{
    uint32_t t = FakeNow();
    FakeKeyDown(t + 100, sc_Alt);
    FakeKeyUp(t + 700, sc_Alt);
    FakeKeyPress(t + 1000, sc_Return, 30);
    EXPECT_EQ(Handle(2), 2);

    UseMouse();
    t = FakeNow();
    FakeMouseDown(t + 100, SDL_BUTTON_RIGHT);
    FakeMouseUp(t + 150, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Handle(2), -1);
    EXPECT_EQ(info.cursor, 2);
}

TEST_F(Menu, AChosenItemsActionRunsAfterTheFadeAndTheMenuLeftWithEscapeRunsNothing)
{
    static int calls;
    calls = 0;
    items[2].action = [](int) -> int
    {
        calls++;
        EXPECT_TRUE(screenfaded) << "the menu fades out first";
        return 0;
    };
    const uint32_t t = FakeNow();
    FakeKeyPress(t + 100, sc_Space, 30);
    EXPECT_EQ(Handle(2), 2);
    EXPECT_EQ(calls, 1);

    VL_FadeIn(0, 255, gamepal, 1);
    FakeKeyPress(FakeNow() + 100, sc_Escape, 30);
    EXPECT_EQ(Handle(2), -1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Menu, ThePauseKeyTurnsTheMusicOffAndOn)
{
    for (int expected : {0, 1})
    {
        const uint32_t t = FakeNow();
        FakeKeyPress(t + 100, sc_Pause, 30);
        FakeKeyPress(t + 500, sc_Escape, 30);
        Handle(1);
        EXPECT_EQ(SoundStatus, expected);
        EXPECT_FALSE(Paused);
    }
}

TEST_F(Menu, AMessageBoxIsAsWideAsItsWidestLineWithRoomAfterTheLast)
{
    // The test font's capitals are 4 pixels wide, its full stop 2.
    const std::string a25(25, 'A');          // 100 pixels
    const std::string a12 = "AAAAAAAAAAAA."; // 50
    const struct
    {
        std::string text;
        int width, left;
    } cases[] = {
        {a25, 120, 100},              // one line of 100: 10 more, and 5 a side
        {a25 + "\n" + a12, 110, 105}, // the allowance is the last line's only
        {a12 + "\n" + a25, 120, 100},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        FillBuffer(0);
        WindowH = 200;
        Message(c.text.c_str());
        // The top edge of the outline, in the highlight colour.
        PixelRun top = FirstRunOf(MENU_HIGHLIGHT);
        EXPECT_EQ(top.length, c.width);
        EXPECT_EQ(top.x, c.left);
    }
}

TEST_F(Menu, TheQuestionIsAnsweredYesByYAndTheFirstButtonAndNoByTheRest)
{
    UseMouse();
    const struct
    {
        int key;    // a key, or
        int button; // a mouse button
        int answer;
    } cases[] = {
        {sc_Y, 0, 1},
        {sc_N, 0, 0},
        {sc_Escape, 0, 0},
        {sc_Control, 0, 1},
        {sc_Alt, 0, 0}, // the keyboard's two cursor buttons
        {0, SDL_BUTTON_LEFT, 1},
        {0, SDL_BUTTON_RIGHT, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.button);
        const uint32_t t = FakeNow();
        if (c.key)
            FakeKeyPress(t + 300, c.key, 30);
        else
        {
            FakeMouseDown(t + 300, c.button);
            FakeMouseUp(t + 330, c.button);
        }
        EXPECT_EQ(Confirm("Sure?"), c.answer);
    }
}

TEST_F(MainMenuTest, EscapeAsksTheFarewellQuestionAndNoGoesBackToTheMenu)
{
    rndindex = 0;
    const uint32_t t = FakeNow();
    FakeKeyPress(t + 500, sc_Escape, 30);
    FakeKeyPress(t + 1000, sc_N, 30);
    FakeKeyPress(t + 1500, sc_Escape, 30);
    FakeKeyPress(t + 2000, sc_Y, 30);
    EXPECT_QUIT(US_ControlPanel(0), "");
    EXPECT_GE(FakeNow(), t + 2000);
    EXPECT_EQ(rndindex, 4) << "two draws for each farewell line";
}

TEST_F(MainMenuTest, TheSaveEntryCanBeReachedOnlyDuringAGame)
{
    for (bool playing : {false, true})
    {
        SCOPED_TRACE(playing);
        ingame = playing;
        MainItems.cursor = mi_loadgame;
        const uint32_t t = FakeNow();
        FakeKeyPress(t + 500, sc_DownArrow, 30);
        FakeKeyPress(t + 1200, sc_Escape, 30);
        FakeKeyPress(t + 1700, sc_Y, 30);
        EXPECT_QUIT(US_ControlPanel(0), "");
        EXPECT_EQ(MainItems.cursor, playing ? mi_savegame : mi_changeview);
        EXPECT_STREQ(MainMenu[mi_backtodemo].text, playing ? "Back To Game" : "Back To Intro");
        VL_FadeIn(0, 255, gamepal, 1);
    }
}

TEST_F(MainMenuTest, TheQuickKeysOfPlayEndTheGameOrLeaveOnlyWhenAnsweredYes)
{
    ingame = true;
    gamestate.lives = 3;
    playstate = ps_playing;
    FakeKeyPress(FakeNow() + 300, sc_N, 30);
    EXPECT_TRUE(CP_CheckQuick(sc_F7));
    EXPECT_EQ(playstate, ps_playing);
    EXPECT_EQ(gamestate.lives, 3);

    FakeKeyPress(FakeNow() + 300, sc_Y, 30);
    EXPECT_TRUE(CP_CheckQuick(sc_F7));
    EXPECT_EQ(playstate, ps_died);
    EXPECT_EQ(gamestate.lives, 0);
    EXPECT_EQ(MainMenu[mi_savegame].state, is_disabled);
    EXPECT_EQ(WindowH, 200);

    FakeKeyPress(FakeNow() + 300, sc_Y, 30);
    EXPECT_QUIT(CP_CheckQuick(sc_F10), "");

    EXPECT_FALSE(CP_CheckQuick(sc_F6));
    EXPECT_FALSE(CP_CheckQuick(sc_Escape));
}

TEST_F(MainMenuTest, ANewGameDuringAGameIsAskedForAndStartsAtTheChosenDifficulty)
{
    ingame = true;
    startgame = false;
    // No: nothing happens.
    FakeKeyPress(FakeNow() + 500, sc_N, 30);
    CP_NewGame(0);
    EXPECT_FALSE(startgame);
    EXPECT_FALSE(StartGame);

    // Yes, then Escape from the difficulty menu: still nothing.
    uint32_t t = FakeNow();
    FakeKeyPress(t + 500, sc_Y, 30);
    FakeKeyPress(t + 1500, sc_Escape, 30);
    CP_NewGame(0);
    EXPECT_FALSE(startgame);

    // Yes, and the difficulty the menu opens on, "Nuclear survivor!".
    t = FakeNow();
    FakeKeyPress(t + 500, sc_Y, 30);
    FakeKeyPress(t + 1500, sc_Return, 30);
    CP_NewGame(0);
    EXPECT_TRUE(startgame);
    EXPECT_TRUE(StartGame);
    EXPECT_EQ(gamestate.difficulty, 2);
    EXPECT_EQ(MainMenu[mi_readthis].state, is_normal);
}
