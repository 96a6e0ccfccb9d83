// Control polling: keys, mouse and joystick through the binding tables into
// the logical buttons and the two movement amounts, the per-frame clamp,
// bindings that name nothing, and the entry each frame leaves in a demo
// being recorded.
#include <gtest/gtest.h>

#include <vector>

#include "draw/draw.h"
#include "game/demo.h"
#include "in/in.h"
#include "in/in_events.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "main/records.h"
#include "play/controls.h"
#include "support/fake_input.h"

namespace
{

// Exercises the polling steps one by one, then PollControls as a whole. A test writes the input
// globals directly, calls ClearFrame to fix the frame's tics and zero the amounts and buttons,
// runs the polls, and compares controlx, controly and buttonstate. The Controls fixture routes the
// pointer query to PointerAt, and MouseFrame feeds that as offsets from the screen centre. The
// last two tests skip ClearFrame, because there PollControls must work out tics by itself.
void ClearFrame(int frametics)
{
    tics = frametics;
    controlx = controly = 0;
    for (bool& b : buttonstate)
        b = false;
}

// Absolute screen position that PointerAt reports; it must be set before the poll that reads it.
int mouseX, mouseY;
// Takes the same arguments as SDL_GetMouseState, where either pointer may be null. The returned
// button mask is 0, so no mouse button reads as down while this function is installed.
Uint8 PointerAt(int* x, int* y)
{
    if (x)
        *x = mouseX;
    if (y)
        *y = mouseY;
    return 0;
}

// The pointer moved by (dx, dy) from the middle of the screen since the
// last frame; returns the frame's turning and walking.
void MouseFrame(int dx, int dy, int sensitivity)
{
    mouseadjustment = sensitivity;
    mouseX = static_cast<int>(screenWidth / 2) + dx;
    mouseY = static_cast<int>(screenHeight / 2) + dy;
    ClearFrame(1);
    PollMouseMove();
}

struct Controls : ::testing::Test
{
    Controls()
    {
        FakeInputStart();
        // Has to come after FakeInputStart, which installs its own scripted pointer and would
        // replace this one. The mouse button test calls FakeInputStart again to get that pointer
        // back.
        INL_GetMouseState = PointerAt;
    }
    ~Controls() override { FakeInputStop(); }
};

} // namespace

TEST_F(Controls, BuiltInBindings)
{
    EXPECT_EQ(dirscan[di_north], sc_UpArrow);
    EXPECT_EQ(dirscan[di_east], sc_RightArrow);
    EXPECT_EQ(dirscan[di_south], sc_DownArrow);
    EXPECT_EQ(dirscan[di_west], sc_LeftArrow);
    // Listed in button order. Entries beyond the twelve written here are zero-filled, so any
    // further button is expected to hold code 0, meaning unbound.
    const int keys[NUMBUTTONS] = {306, 308, 304, 32, 49, 50, 51, 52, 53, 54, 55, 56};
    for (int i = 0; i < NUMBUTTONS; i++)
        EXPECT_EQ(buttonscan[i], keys[i]) << i;
    EXPECT_EQ(buttonmouse[0], cb_attack);
    EXPECT_EQ(buttonmouse[1], cb_strafe);
    EXPECT_EQ(buttonmouse[2], cb_use);
    EXPECT_EQ(buttonmouse[3], cb_none);
    const int joy[10] = {cb_attack,      cb_strafe, cb_use,   cb_run,       cb_strafeleft,
                         cb_straferight, cb_escape, cb_pause, cb_wheeldown, cb_wheelup};
    for (int i = 0; i < NUMBUTTONJOY; i++)
        EXPECT_EQ(buttonjoy[i], i < 10 ? joy[i] : cb_none) << i;
    EXPECT_EQ(mouseadjustment, 5);
}

TEST_F(Controls, KeysWalkAndTurnByTheFrameAndRunningDoublesIt)
{
    // Each tic is worth 35 units, or 70 while running, with up and left negative. Three running
    // tics forward give 3 * -70 = -210, and ten running tics left give -700. Opposite keys cancel
    // even while running.
    struct Case
    {
        std::vector<int> keys;
        int frametics;
        int32_t x, y;
    } cases[] = {
        {{sc_UpArrow}, 1, 0, -35},
        {{sc_UpArrow, sc_DownArrow}, 1, 0, 0},
        {{sc_UpArrow, sc_LShift}, 3, 0, -210},
        {{sc_DownArrow, sc_RightArrow}, 2, 70, 70},
        {{sc_LeftArrow, sc_RightArrow, sc_LShift}, 4, 0, 0},
        {{sc_LeftArrow, sc_LShift}, 10, -700, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.frametics);
        IN_ClearKeysDown();
        for (int k : c.keys)
            Keyboard[k] = true;
        ClearFrame(c.frametics);
        // The buttons must be polled before the movement, since the run button found here doubles
        // the amounts computed next.
        PollKeyboardButtons();
        PollKeyboardMove();
        EXPECT_EQ(controlx, c.x);
        EXPECT_EQ(controly, c.y);
    }
}

TEST_F(Controls, KeyButtonsFollowTheirBindings)
{
    Keyboard[sc_Control] = Keyboard[sc_Space] = Keyboard[sc_3] = true;
    ClearFrame(1);
    PollKeyboardButtons();
    EXPECT_TRUE(buttonstate[cb_attack]);
    EXPECT_TRUE(buttonstate[cb_use]);
    EXPECT_TRUE(buttonstate[cb_slot3]);
    EXPECT_FALSE(buttonstate[cb_strafe]);
    EXPECT_FALSE(buttonstate[cb_pause]) << "unbound: code 0 is never down";

    // A binding from a damaged configuration names no key at all.
    buttonscan[cb_run] = 5000;
    // Codes past the end of the key table and below its start must both be ignored instead of used
    // as an index.
    dirscan[di_north] = -7;
    ClearFrame(1);
    PollKeyboardButtons();
    PollKeyboardMove();
    EXPECT_FALSE(buttonstate[cb_run]);
    EXPECT_EQ(controly, 0);
}

TEST_F(Controls, MouseMotionBySensitivityNotByTheFrame)
{
    // Horizontal motion is dx * 10 / (13 - sensitivity), and vertical motion uses 20 in place of
    // 10. So 400 at setting 5 gives 4000 / 8 = 500, 13 at setting 0 gives 130 / 13 = 10, and 4 at
    // setting 9 gives 40 / 4 = 10.
    MouseFrame(400, 0, 5);
    EXPECT_EQ(controlx, 500);
    MouseFrame(13, 0, 0);
    EXPECT_EQ(controlx, 10);
    MouseFrame(4, 0, 9);
    EXPECT_EQ(controlx, 10) << "about three times as fast at 9";
    MouseFrame(0, 8, 5);
    EXPECT_EQ(controly, 20) << "vertical motion counts twice";
    MouseFrame(-7, -3, 5);
    EXPECT_EQ(controlx, -8); // -70 / 8, toward zero
    EXPECT_EQ(controly, -7); // -60 / 8
}

TEST_F(Controls, MouseButtonsAndTheWheel)
{
    FakeInputStart();                                   // the scripted pointer, with its buttons
    // SDL counts the middle button as number 2, but buttonmouse keeps its binding at index 2,
    // after the right button at index 1. Without that reordering, the middle button would strafe
    // instead of use.
    FakeSetMouseButtons(SDL_BUTTON(1) | SDL_BUTTON(2)); // left and middle
    MousePresent = true;
    LastWheelPos = WheelPos = 3;
    // One step below LastWheelPos reads as wheel down. The poll then stores the new position, so
    // the same step is not reported again.
    WheelPos = 2;
    ClearFrame(1);
    PollMouseButtons();
    EXPECT_TRUE(buttonstate[cb_attack]);
    EXPECT_TRUE(buttonstate[cb_use]) << "the middle button";
    EXPECT_FALSE(buttonstate[cb_strafe]);
    EXPECT_TRUE(buttonstate[cb_wheeldown]);
    EXPECT_FALSE(buttonstate[cb_wheelup]);
    EXPECT_EQ(LastWheelPos, 2);

    buttonmouse[0] = cb_none;
    buttonmouse[2] = 99; // a damaged binding does nothing
    // Left and middle are still held here, so wheel up being the only button set shows that both
    // altered bindings are ignored.
    WheelPos = 5;
    ClearFrame(1);
    PollMouseButtons();
    for (int i = 0; i < NUMBUTTONS; i++)
        EXPECT_EQ(buttonstate[i], i == cb_wheelup) << i;
}

TEST_F(Controls, JoystickDeadZoneAndButtons)
{
    // The stick counts only beyond 64 in either direction, and then at the full 35 per tic: 65 and
    // 127 give the same amount.
    const struct
    {
        int x, y;
        int32_t cx, cy;
    } cases[] = {{64, 0, 0, 0},  {65, 0, 35, 0},   {-64, 0, 0, 0},      {-65, 0, -35, 0},
                 {0, 65, 0, 35}, {0, -65, 0, -35}, {127, -128, 35, -35}};
    for (const auto& c : cases)
    {
        ClearFrame(1);
        JoystickMove(c.x, c.y);
        EXPECT_EQ(controlx, c.cx) << c.x;
        EXPECT_EQ(controly, c.cy) << c.y;
    }

    // The four movement buttons work like the stick.
    ClearFrame(2);
    // JoystickMove reads these from buttonstate, so they are set after ClearFrame. With the stick
    // centred, two running tics give 2 * -70 = -140 on both axes.
    buttonstate[cb_turnleft] = buttonstate[cb_forward] = buttonstate[cb_run] = true;
    JoystickMove(0, 0);
    EXPECT_EQ(controlx, -140);
    EXPECT_EQ(controly, -140);

    JoyNumButtons = 32;
    ClearFrame(1);
    // Bit n of the mask is looked up in buttonjoy[n], so bits 0, 3 and 7 mean attack, run and
    // pause.
    JoystickButtons(1 << 0 | 1 << 3 | 1 << 7);
    EXPECT_TRUE(buttonstate[cb_attack]);
    EXPECT_TRUE(buttonstate[cb_run]);
    EXPECT_TRUE(buttonstate[cb_pause]);
    ClearFrame(1);
    // Clears bits 0 to 9 and sets the rest, whose bindings are cb_none.
    JoystickButtons(~0x3FF); // buttons 10 and up
    for (bool b : buttonstate)
        EXPECT_FALSE(b);
    JoyNumButtons = 4;
    ClearFrame(1);
    JoystickButtons(1 << 6);
    EXPECT_FALSE(buttonstate[cb_escape]) << "the stick has only four buttons";
}

TEST_F(Controls, APollClampsEachAmountToAHundredATic)
{
    mouseenabled = true;
    GrabInput = true;
    // Far enough to pass the limit at any setting used here: even at sensitivity 0, 4000 * 10 / 13
    // is 3076, against 200 for two tics.
    mouseX = static_cast<int>(screenWidth / 2) + 4000;
    mouseY = static_cast<int>(screenHeight / 2) - 4000;
    lasttimecount = static_cast<int32_t>(GetTimeCount());
    PL_AdvanceClock(30); // two tics
    PollControls();
    ASSERT_GE(tics, 1);
    EXPECT_EQ(controlx, 100 * tics);
    EXPECT_EQ(controly, -100 * tics);

    // The buttons of the last frame are remembered.
    Keyboard[sc_Control] = true;
    PollControls();
    EXPECT_TRUE(buttonstate[cb_attack]);
    EXPECT_FALSE(buttonheld[cb_attack]);
    PollControls();
    EXPECT_TRUE(buttonheld[cb_attack]);
    GrabInput = false;
}

TEST_F(Controls, ARecordedFrameIsThreeBytesAtFourTicsAFrame)
{
    // The 0xEE filler makes bytes that were never written recognisable at the end of the test.
    std::vector<uint8_t> buffer(64, 0xEE);
    demorecord = true;
    demoptr = buffer.data() + 4;
    lastdemoptr = buffer.data() + buffer.size();
    lasttimecount = static_cast<int32_t>(GetTimeCount());

    Keyboard[sc_UpArrow] = true;
    Keyboard[sc_Space] = true;
    Keyboard[sc_5] = true; // button 8 is not stored
    PollControls();
    EXPECT_EQ(tics, 4);
    EXPECT_EQ(controly, -140) << "per tic -35, in a 4-tic frame";
    // An entry is one byte of button bits, then the turning and walking amounts per tic as signed
    // bytes. Walking -35 is stored as 256 - 35 = 221, or 0xDD. Eight bits hold buttons 0 to 7
    // only.
    EXPECT_EQ(buffer[4], 1 << cb_use);
    EXPECT_EQ(buffer[5], 0);
    EXPECT_EQ(buffer[6], 0xDD);
    EXPECT_EQ(demoptr, buffer.data() + 7);

    // Paced: the frame clock waits for the four tics to pass.
    uint32_t before = PL_GetTicks();
    PollControls();
    EXPECT_EQ(tics, 4);
    // Four tics at 70 a second last about 57 ms, so 50 leaves room for rounding.
    EXPECT_GE(PL_GetTicks() - before, 50u);

    // The buffer's end finishes the level; the last amounts stay per tic.
    Keyboard[sc_UpArrow] = false;
    Keyboard[sc_RightArrow] = true;
    playstate = ps_playing;
    // Entries now end at offsets 10, 13, 16 and so on; the first to end within the last eight
    // bytes of the 64 ends at 58.
    while (playstate == ps_playing)
        PollControls();
    EXPECT_EQ(playstate, ps_completed);
    EXPECT_GE(demoptr, lastdemoptr - 8);
    EXPECT_LE(demoptr, lastdemoptr);
    EXPECT_EQ(controlx, 35);
    // The turning byte is the middle one of the entry just written, hence two back from demoptr.
    EXPECT_EQ(demoptr[-2], 35);
    for (uint8_t* p = demoptr; p < lastdemoptr; p++)
        EXPECT_EQ(*p, 0xEE) << "nothing written past the last entry";
    // The buffer dies with this test, so a later poll must not go on recording through demoptr.
    demorecord = false;
}
