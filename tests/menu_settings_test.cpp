// The settings screens with scripted keys: the volume sliders held and let
// go, accepted and cancelled, and what the mixer is given; the mouse
// sensitivity's limits; what cannot be chosen with the mouse off; the
// binding rules of the custom-controls screen for keys and mouse buttons;
// the view size.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "audio/sd.h"
#include "draw/draw.h"
#include "in/in.h"
#include "main/params.h"
#include "menu/menu.h"
#include "play/controls.h"
#include "support/fake_input.h"
#include "support/menu_scene.h"
#include "support/test_support.h"
#include "vl/vl.h"

namespace
{

struct Settings : MenuScene
{
    int32_t savedscan[NUMBUTTONS], saveddir[NUMDIRSCAN], savedmouse[NUMBUTTONMOUSE];
    Settings()
    {
        std::memcpy(savedscan, buttonscan, sizeof savedscan);
        std::memcpy(saveddir, dirscan, sizeof saveddir);
        std::memcpy(savedmouse, buttonmouse, sizeof savedmouse);
    }
    ~Settings() override
    {
        std::memcpy(buttonscan, savedscan, sizeof savedscan);
        std::memcpy(dirscan, saveddir, sizeof saveddir);
        std::memcpy(buttonmouse, savedmouse, sizeof savedmouse);
        soundvol = musicvol = 100;
        mouseadjustment = 5;
        viewsize = STATUSBAR_VIEW;
    }
};

// Presses key at `at` ms from now, held for `hold`.
void Press(uint32_t at, int key, uint32_t hold = 30)
{
    FakeKeyPress(FakeNow() + at, key, hold);
}

void Hold(uint32_t from, uint32_t to, int key)
{
    FakeKeyDown(FakeNow() + from, key);
    FakeKeyUp(FakeNow() + to, key);
}

struct SoundScene : MenuScene
{
    SoundScene() : MenuScene(true) {}
    ~SoundScene() override { soundvol = musicvol = 100; }
};

} // namespace

TEST_F(SoundScene, AHeldArrowMovesTheVolumeAStepEveryTwoTicsAndTheMixerFollows)
{
    if (!ASM_IsOpen())
        GTEST_SKIP() << "no sound device";
    // From 50, half a second of the right arrow; from 95, until it stops.
    soundvol = 50;
    musicvol = 50;
    Hold(300, 800, sc_RightArrow);
    Press(1200, sc_Return);
    AdjustVolume(0);
    EXPECT_EQ(soundvol, 68) << "a step every two tics, 28.6 ms";
    EXPECT_EQ(musicvol, 50);
    EXPECT_EQ(ASM_SoundVolume(), 87); // 68 * 1.28
    EXPECT_EQ(ASM_MusicVolume(), 64);

    soundvol = 95;
    Hold(300, 1300, sc_RightArrow);
    Press(1600, sc_Space);
    AdjustVolume(0);
    EXPECT_EQ(soundvol, 100);
    EXPECT_EQ(ASM_SoundVolume(), 128);
}

TEST_F(SoundScene, EscapePutsBothVolumesBackOnScreenAndInTheMixer)
{
    if (!ASM_IsOpen())
        GTEST_SKIP() << "no sound device";
    soundvol = 50;
    musicvol = 40;
    SD_ApplyVolumes();
    // Down selects the music slider; left turns it down, then Escape.
    Press(300, sc_DownArrow);
    Hold(700, 1000, sc_LeftArrow);
    FakeKeyDown(FakeNow() + 1300, sc_UpArrow); // back to the sound slider
    FakeKeyUp(FakeNow() + 1330, sc_UpArrow);
    Hold(1600, 1800, sc_RightArrow);
    Press(2200, sc_Escape);
    AdjustVolume(0);
    EXPECT_EQ(soundvol, 50);
    EXPECT_EQ(musicvol, 40);
    EXPECT_EQ(ASM_SoundVolume(), 64);
    EXPECT_EQ(ASM_MusicVolume(), 51); // 40 * 1.28 = 51.2
}

TEST_F(Settings, MouseSensitivityStaysWithin0And9)
{
    const struct
    {
        int32_t start;
        int key;
        uint32_t heldMs;
        int leave;
        int32_t after;
    } cases[] = {
        {7, sc_DownArrow, 1500, sc_Return, 9}, // down and right raise it, to 9
        {8, sc_RightArrow, 1500, sc_Return, 9},
        {2, sc_UpArrow, 1500, sc_Return, 0}, // up and left lower it, to 0
        {1, sc_LeftArrow, 1500, sc_Return, 0},
        {9, sc_UpArrow, 700, sc_Return, 6}, // a step every 20 tics
        {5, sc_UpArrow, 700, sc_Escape, 5}, // Escape keeps the old value
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.start << " key " << c.key);
        mouseadjustment = c.start;
        Hold(300, 300 + c.heldMs, c.key);
        Press(600 + c.heldMs, c.leave);
        MouseSensitivity(0);
        EXPECT_EQ(mouseadjustment, c.after);
    }
}

TEST_F(Settings, WithTheMouseOffItsSensitivityAndItsRowCannotBeChosen)
{
    for (bool on : {true, false})
    {
        SCOPED_TRACE(on);
        mouseenabled = on;
        CtlItems.cursor = 1; // "Mouse Sensitivity"
        DrawCtlScreen();
        EXPECT_EQ(CtlMenu[1].state, on ? is_normal : is_disabled);
        EXPECT_EQ(CtlItems.cursor, on ? 1 : 0) << "the cursor leaves a disabled item";

        CusItems.cursor = -1;
        DrawCustomScreen();
        EXPECT_EQ(CusMenu[0].state, on ? is_normal : is_disabled);
        EXPECT_EQ(CusMenu[3].state, is_disabled) << "the joystick is off";
        EXPECT_EQ(CusItems.cursor, on ? 0 : 6) << "the first row that can be chosen";
    }
}

TEST(Bindings, AMouseOrJoystickButtonTakesItsActionFromTheButtonThatHadIt)
{
    const struct
    {
        int32_t before[4];
        int button, action;
        int32_t after[4];
    } cases[] = {
        // The right button to "Fire" while the left has it: the left has none.
        {{cb_attack, cb_strafe, cb_use, cb_none},
         1,
         cb_attack,
         {cb_none, cb_attack, cb_use, cb_none}},
        {{cb_attack, cb_strafe, cb_use, cb_none}, 0, cb_use, {cb_use, cb_strafe, cb_none, cb_none}},
        // Again onto the button that has it: nothing changes.
        {{cb_attack, cb_strafe, cb_use, cb_none},
         2,
         cb_use,
         {cb_attack, cb_strafe, cb_use, cb_none}},
        // An action no button had: only the button changes.
        {{cb_attack, cb_strafe, cb_use, cb_none},
         3,
         cb_run,
         {cb_attack, cb_strafe, cb_use, cb_run}},
    };
    for (const auto& c : cases)
    {
        int32_t table[NUMBUTTONJOY];
        for (int i = 0; i < NUMBUTTONJOY; i++)
            table[i] = i < 4 ? c.before[i] : cb_run; // buttons past the fourth are not looked at
        BindDeviceButton(table, c.button, c.action);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(table[i], c.after[i]) << "button " << i << " for " << c.action;
        EXPECT_EQ(table[4], cb_run);
    }
}

TEST_F(Settings, AKeyBoundToFireStaysOnTheOtherActionThatHasItAndEscapeBindsNothing)
{
    // The pointer starts on the mouse row; down goes past the joystick row
    // (the joystick is off) to the keyboard's. Its columns are Run, Open,
    // Fire, Strafe: two steps right, Return, then Space.
    Press(300, sc_DownArrow);
    Press(800, sc_Return);
    Press(1200, sc_RightArrow);
    Press(1500, sc_RightArrow);
    Press(1800, sc_Return);
    Press(2100, sc_Space);
    // Then Open: Return, Escape (nothing is bound), and out.
    Press(2500, sc_LeftArrow);
    Press(2800, sc_Return);
    Press(3100, sc_Escape);
    Press(3500, sc_Escape);
    Press(3900, sc_Escape);
    CustomControls(0);
    EXPECT_EQ(buttonscan[cb_attack], sc_Space);
    EXPECT_EQ(buttonscan[cb_use], sc_Space) << "both actions on Space";
    EXPECT_EQ(buttonscan[cb_run], sc_LShift);
    EXPECT_EQ(buttonscan[cb_strafe], sc_Alt);
    EXPECT_EQ(CusItems.cursor, 6);
}

TEST_F(Settings, AWalkingKeyIsBoundOnTheLastRow)
{
    // With the mouse off the pointer starts on the keyboard row; down is
    // the walking keys, whose first column is Left.
    mouseenabled = false;
    Press(300, sc_DownArrow);
    Press(800, sc_Return);
    Press(1200, sc_Return);
    Press(1500, sc_A);
    Press(1900, sc_Escape);
    Press(2300, sc_Escape);
    CustomControls(0);
    EXPECT_EQ(dirscan[di_west], sc_A);
    EXPECT_EQ(dirscan[di_north], sc_UpArrow);
}

TEST_F(Settings, OnTheMouseRowTheRunColumnIsSkippedAndTheButtonPressedIsBound)
{
    UseMouse();
    // The row opens on Open; left goes round to Strafe, then to Fire,
    // never to Run. The right button pressed there takes Fire from the
    // left button.
    Press(300, sc_Return);
    Press(700, sc_LeftArrow);
    Press(1000, sc_LeftArrow);
    FakeMouseDown(FakeNow() + 1300, SDL_BUTTON_RIGHT);
    FakeMouseUp(FakeNow() + 1350, SDL_BUTTON_RIGHT);
    Press(1700, sc_Escape);
    Press(2100, sc_Escape);
    CustomControls(0);
    EXPECT_EQ(buttonmouse[0], cb_none);
    EXPECT_EQ(buttonmouse[1], cb_attack);
    EXPECT_EQ(buttonmouse[2], cb_use);
}

TEST_F(Settings, TheViewSizeChangesOnlyWhenANewSizeIsAccepted)
{
    const unsigned withBar = screenHeight - 40 * static_cast<unsigned>(scaleFactor);
    // Return at once: the size and the view stay.
    Press(300, sc_Return);
    CP_ChangeView(0);
    EXPECT_EQ(viewsize, 20);
    EXPECT_EQ(static_cast<unsigned>(viewheight), withBar);

    // Up twice goes no further than the full screen; Return takes it.
    Press(300, sc_UpArrow);
    Press(700, sc_UpArrow);
    Press(1100, sc_Return);
    CP_ChangeView(0);
    EXPECT_EQ(viewsize, 21);
    EXPECT_EQ(static_cast<unsigned>(viewheight), screenHeight);

    // Down, then Escape: the full screen stays.
    Press(300, sc_DownArrow);
    Press(700, sc_Escape);
    CP_ChangeView(0);
    EXPECT_EQ(viewsize, 21);
    EXPECT_EQ(static_cast<unsigned>(viewheight), screenHeight);
    NewViewSize(20);
}
