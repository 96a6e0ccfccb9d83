// The play loop and its keys: play runs until something ends the level, the
// level clock counts, the palette comes back; the compass key, the pause,
// the quick keys that return to play without a fade, and Escape, which
// fades out for the control panel over the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "agent/agent.h"
#include "draw/draw.h"
#include "game/game.h"
#include "game/playscreen.h"
#include "in/in.h"
#include "in/in_events.h"
#include "main/params.h"
#include "menu/menu.h"
#include "winmain/clock.h"
#include "play/controls.h"
#include "play/play.h"
#include "support/fake_input.h"
#include "support/play_dataset.h"
#include "support/play_scene.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

int (*scripted)(SDL_Event*);
int PollMovingTheClock(SDL_Event* event)
{
    int got = scripted(event);
    if (!got)
        PL_AdvanceClock(1);
    return got;
}

struct PlayLoopTest : ::testing::Test
{
    TempDir dir;
    PlayLoopTest()
    {
        datakit::DataSet set = PlayDataSet();
        LevelPlan plan;
        plan.Fill(1, 1, 62, 62, AREA_CODE0 + 1);
        plan.Object(10, 10) = OBJ_START_EAST; // facing east
        plan.Wall(11, 10) = EXITSWITCH_CODE;  // the exit switch ahead
        AddLevel(set, 0, plan, "Loop");
        WritePlayDataSet(set, dir.path());
        StartGameIn(dir.path());
        FakeInputStart();
        scripted = INL_PollEvent;
        INL_PollEvent = PollMovingTheClock;
        FreshGame();
        SetupGameLevel();
        DrawPlayScreen();
        VL_FadeIn(0, 255, gamepal, 1);
        ingame = true;
        // Nothing left over from a game run before in the same process.
        MenuReset();
        playstate = ps_playing;
        Paused = false;
        for (bool& b : buttonstate)
            b = false;
    }
    ~PlayLoopTest() override
    {
        StopGame();
        FakeInputStop();
    }
};

} // namespace

TEST_F(PlayLoopTest, PlayRunsUntilTheLevelEnds)
{
    FakeKeyPress(400, sc_Space, 50);
    StartDamageFlash(500); // still red when the level ends
    PlayLoop();
    EXPECT_EQ(playstate, ps_completed);
    EXPECT_GE(FakeNow(), 400u);
    EXPECT_GT(gamestate.leveltics, 10);
    EXPECT_FALSE(palshifted) << "the game palette is back";
    EXPECT_EQ(std::memcmp(curpal, gamepal, sizeof(curpal)), 0);
}

TEST_F(PlayLoopTest, TheCompassKeyTogglesTheCompass)
{
    bool before = compass;
    Keyboard[sc_0] = true;
    CheckKeys();
    EXPECT_NE(compass, before);
    EXPECT_FALSE(Keyboard[sc_0]) << "one toggle per press";
    CheckKeys();
    EXPECT_NE(compass, before);
    Keyboard[sc_0] = true;
    CheckKeys();
    EXPECT_EQ(compass, before);
}

TEST_F(PlayLoopTest, TheSecretKeyCombinationsShowTheirMessagesUntilAKey)
{
    struct
    {
        std::vector<int> keys;
        bool debugmode;
        int32_t debugok; // the debug keys unlocked afterwards
        bool message;
    } cases[] = {
        {{sc_BackSpace, sc_LShift, sc_Alt}, true, 1, true},
        {{sc_BackSpace, sc_LShift, sc_Alt}, false, 0, false}, // only in debug mode
        {{sc_BackSpace, sc_LShift}, true, 0, false},
        {{sc_B, sc_A, sc_T}, false, 0, true},
        {{sc_B, sc_A}, false, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "keys " << c.keys.size() << " debug " << c.debugmode);
        DebugOk = 0;
        param_debugmode = c.debugmode;
        IN_ClearKeysDown();
        FillBuffer(0);
        for (int k : c.keys)
            Keyboard[k] = true;
        uint32_t start = FakeNow();
        FakeKeyPress(start + 2000, sc_Space, 50);
        CheckKeys();
        EXPECT_EQ(DebugOk, c.debugok);
        bool drawn = false;
        for (int y = 0; y < static_cast<int>(screenHeight) && !drawn; y++)
            for (int x = 0; x < static_cast<int>(screenWidth) && !drawn; x++)
                drawn = BufferAt(x, y) != 0;
        EXPECT_EQ(drawn, c.message);
        if (c.message)
        {
            EXPECT_GE(FakeNow(), start + 2000) << "the message waits for a key";
            EXPECT_FALSE(Keyboard[c.keys[0]]) << "the keys are taken";
        }
        // Let the key of a case that showed nothing go by.
        while (FakeNow() < start + 2100)
            IN_ProcessEvents();
    }
    param_debugmode = false;
}

TEST_F(PlayLoopTest, PauseShowsTheStatusAndWaitsForAKey)
{
    FillBuffer(0);
    buttonstate[cb_pause] = true;
    FakeKeyPress(FakeNow() + 3000, sc_Space, 50);
    CheckKeys();
    EXPECT_GE(FakeNow(), 3000u) << "waited for the key";
    EXPECT_FALSE(Paused);
    // The pause picture (64 x 16, doubled) in the top left corner.
    EXPECT_NE(BufferAt(0, 0), 0);
    EXPECT_EQ(BufferAt(127, 31), BufferAt(0, 0));
    EXPECT_EQ(BufferAt(128, 0), 0);
    EXPECT_EQ(lasttimecount, static_cast<int32_t>(GetTimeCount())) << "the wait is not played";
}

TEST_F(PlayLoopTest, QuickKeysReturnToPlayWithoutAFade)
{
    // F7 and F10 ask their question over the play view (answered no here);
    // F8 saves into the slot chosen before and F9 asks about loading it.
    pickquick = true;
    SaveGamesAvail[LSItems.cursor] = 1;
    for (int key = sc_F7; key <= sc_F10; key++)
    {
        SCOPED_TRACE(key);
        if (key != sc_F8)
            FakeKeyPress(FakeNow() + 500, sc_N, 50);
        LastScan = key;
        fontcolor = 9;
        CheckKeys();
        EXPECT_FALSE(screenfaded);
        EXPECT_EQ(LastScan, 0);
        EXPECT_EQ(fontcolor, 0);
        EXPECT_EQ(backcolor, 15);
        EXPECT_EQ(playstate, ps_playing) << "nothing was ended";
    }
    // Nothing at all while the screen is faded out.
    VL_FadeOut(0, 255, 0, 0, 0, 1);
    Keyboard[sc_0] = true;
    bool before = compass;
    CheckKeys();
    EXPECT_EQ(compass, before);
}

TEST_F(PlayLoopTest, EscapeAndTheEscapeButtonFadeOutForTheControlPanel)
{
    // The main menu opens over the game; "Back To Game" (the quick key B
    // from the help entry, then Return; the next time the menu opens on it)
    // goes back to play, faded out for the play loop to fade in.
    for (bool button : {false, true})
    {
        SCOPED_TRACE(button);
        if (!button)
            FakeKeyPress(FakeNow() + 500, sc_B, 50);
        FakeKeyPress(FakeNow() + 800, sc_Return, 50);
        LastScan = button ? 0 : sc_Escape;
        buttonstate[cb_escape] = button;
        CheckKeys();
        EXPECT_TRUE(screenfaded);
        EXPECT_GE(FakeNow(), 800u) << "the menu waited for its keys";
        EXPECT_STREQ(MainMenu[mi_backtodemo].text, "Back To Game");
        EXPECT_EQ(MainItems.cursor, mi_backtodemo);
        EXPECT_EQ(playstate, ps_playing);
        EXPECT_FALSE(startgame);
        VL_FadeIn(0, 255, gamepal, 1);
    }
}
