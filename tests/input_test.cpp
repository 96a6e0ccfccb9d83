// Input devices: keys and characters from scripted events, the
// acknowledgement waits on the fake clock, the menu cursor from the
// keyboard, joystick deflection and key names.
#include <string>

#include <gtest/gtest.h>

#include <SDL.h>

#include "in/in.h"
#include "in/in_events.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "support/fake_input.h"
#include "support/test_support.h"

namespace
{

class Input : public ::testing::Test
{
protected:
    // The keys are cleared once the scripted input is running, so a test starts with nothing held
    // and no last key, whatever the test before it left in the globals.
    void SetUp() override
    {
        FakeInputStart();
        IN_ClearKeysDown();
    }
    void TearDown() override { FakeInputStop(); }

    // Delivers everything scripted up to atMs.
    void RunTo(uint32_t atMs)
    {
        // Times within a test must run forward. The step is the difference to FakeNow(), and with
        // unsigned values an atMs in the past would not give a negative step.
        PL_AdvanceClock(atMs - FakeNow());
        IN_ProcessEvents();
    }
};

} // namespace

TEST_F(Input, CharactersFollowShiftAndCapsLock)
{
    // Caps Lock acts like Shift on digits as well as letters, so 1 with either of them gives '!'.
    // Both Enter keys give 13.
    struct Case
    {
        int sym, mod;
        char ascii;
        // Differs from sym only for the keypad Enter, which is filed under SDLK_RETURN.
        int key; // the Keyboard entry that goes down
    } cases[] = {
        {SDLK_1, KMOD_NONE, '1', SDLK_1},
        {SDLK_1, KMOD_LSHIFT, '!', SDLK_1},
        {SDLK_1, KMOD_CAPS, '!', SDLK_1},
        {SDLK_a, KMOD_NONE, 'a', SDLK_a},
        {SDLK_a, KMOD_RSHIFT, 'A', SDLK_a},
        {SDLK_a, KMOD_CAPS, 'A', SDLK_a},
        {SDLK_SLASH, KMOD_LSHIFT, '?', SDLK_SLASH},
        {SDLK_QUOTE, KMOD_NONE, '\'', SDLK_QUOTE},
        {SDLK_RETURN, KMOD_NONE, 13, SDLK_RETURN},
        {SDLK_KP_ENTER, KMOD_NONE, 13, SDLK_RETURN},
        {SDLK_BACKSPACE, KMOD_NONE, 8, SDLK_BACKSPACE},
    };
    uint32_t t = 10;
    for (const Case& c : cases)
    {
        // Clearing before each case makes sure that LastASCII and the Keyboard entry come from
        // this key and not from the case before.
        IN_ClearKeysDown();
        FakeKeyDown(t, c.sym, c.mod);
        RunTo(t);
        EXPECT_EQ(LastASCII, c.ascii) << c.sym << " mod " << c.mod;
        EXPECT_TRUE(Keyboard[c.key]) << c.sym;
        // The release comes 5 ms after the press and the next case 10 ms after it, so the clock
        // runs 10, 15, 20, 25 and never has to go back.
        FakeKeyUp(t + 5, c.sym, c.mod);
        RunTo(t + 5);
        EXPECT_FALSE(Keyboard[c.key]) << c.sym;
        t += 10;
    }

    // Keys without a character leave the last one standing.
    FakeKeyDown(t, SDLK_ESCAPE);
    FakeKeyDown(t, SDLK_UP);
    RunTo(t);
    // The 8 was left by Backspace, the last row of the table. Escape and Up change LastScan, which
    // ends on the later of the two, but not LastASCII.
    EXPECT_EQ(LastASCII, 8);
    EXPECT_EQ(LastScan, SDLK_UP);
}

TEST_F(Input, RightHandModifiersAndTheKeypad)
{
    // The right Ctrl is filed under the left one, so a reader of Keyboard has one entry to look
    // at. The right-hand entry must stay false.
    FakeKeyDown(10, SDLK_RCTRL);
    RunTo(10);
    EXPECT_TRUE(Keyboard[SDLK_LCTRL]);
    EXPECT_FALSE(Keyboard[SDLK_RCTRL]);
    EXPECT_EQ(LastScan, SDLK_LCTRL);
    FakeKeyUp(20, SDLK_RCTRL);
    RunTo(20);
    EXPECT_FALSE(Keyboard[SDLK_LCTRL]);

    // Num Lock off: keypad 8 is the Up arrow, up and down.
    FakeKeyDown(30, SDLK_KP8);
    RunTo(30);
    EXPECT_EQ(LastScan, SDLK_UP);
    EXPECT_TRUE(Keyboard[SDLK_UP]);
    // The release has to be translated in the same way as the press. Otherwise the Up entry would
    // stay down after the key was let go.
    FakeKeyUp(40, SDLK_KP8);
    RunTo(40);
    EXPECT_FALSE(Keyboard[SDLK_UP]);

    // Num Lock on: keypad 8 itself, with no character.
    IN_ClearKeysDown();
    FakeKeyDown(50, SDLK_KP8, KMOD_NUM);
    RunTo(50);
    EXPECT_EQ(LastScan, SDLK_KP8);
    EXPECT_TRUE(Keyboard[SDLK_KP8]);
    EXPECT_EQ(LastASCII, 0);
    FakeKeyUp(60, SDLK_KP8, KMOD_NUM);
    RunTo(60);
    EXPECT_FALSE(Keyboard[SDLK_KP8]);
}

TEST_F(Input, GrabKeysOnlyToggleTheGrab)
{
    // The grab starts off, so the first toggle must turn it on and the second, with the other key,
    // must turn it off again.
    GrabInput = false;
    // With a key already down, the zero LastScan further on shows two things: IN_StartAck cleared
    // it, and Scroll Lock then left no trace.
    FakeKeyDown(10, SDLK_q);
    RunTo(10);
    IN_StartAck(); // clears the keys
    FakeKeyPress(20, SDLK_SCROLLOCK);
    RunTo(20);
    EXPECT_TRUE(IN_IsInputGrabbed());
    EXPECT_EQ(LastScan, 0);
    EXPECT_FALSE(Keyboard[SDLK_SCROLLOCK]);
    // Toggling the grab must not count as an answer to a screen that waits for a key.
    EXPECT_FALSE(IN_CheckAck());
    FakeKeyPress(50, SDLK_F12);
    RunTo(80);
    EXPECT_FALSE(IN_IsInputGrabbed());
    EXPECT_FALSE(IN_CheckAck());
}

TEST_F(Input, PauseSurvivesClearingTheKeys)
{
    // Paused is kept apart from the key state. A clear zeroes LastScan and LastASCII, but a pause
    // asked for just before it is not lost.
    FakeKeyPress(10, SDLK_PAUSE);
    RunTo(40);
    EXPECT_TRUE(Paused);
    IN_ClearKeysDown();
    EXPECT_TRUE(Paused);
    EXPECT_EQ(LastScan, 0);
    EXPECT_EQ(LastASCII, 0);
}

TEST_F(Input, WheelCountsClicksAndMouseButtonsAreReordered)
{
    // The wheel arrives as pairs of button press and release, and a pair counts once: two up and
    // one down give 1 + 1 - 1 = 1.
    FakeMouseDown(10, SDL_BUTTON_WHEELUP);
    FakeMouseUp(10, SDL_BUTTON_WHEELUP);
    FakeMouseDown(10, SDL_BUTTON_WHEELUP);
    FakeMouseUp(10, SDL_BUTTON_WHEELUP);
    FakeMouseDown(10, SDL_BUTTON_WHEELDOWN);
    FakeMouseUp(10, SDL_BUTTON_WHEELDOWN);
    RunTo(10);
    EXPECT_EQ(WheelPos, 1);

    // IN_MouseButtons reports nothing unless MousePresent is set, so the test sets it itself
    // instead of running IN_Startup.
    MousePresent = true;
    FakeMouseDown(20, SDL_BUTTON_MIDDLE);
    RunTo(20);
    EXPECT_EQ(IN_MouseButtons(), 4); // middle is the game's third button
    FakeMouseDown(30, SDL_BUTTON_RIGHT);
    FakeMouseUp(30, SDL_BUTTON_MIDDLE);
    RunTo(30);
    // Left is bit 1, right is bit 2 and middle is bit 4, while SDL counts the middle button
    // second. With the middle released only right remains, 2, and adding left gives 3.
    EXPECT_EQ(IN_MouseButtons(), 2);
    FakeMouseDown(40, SDL_BUTTON_LEFT);
    RunTo(40);
    EXPECT_EQ(IN_MouseButtons(), 3);
    MousePresent = false;
    // Left and right are still held here, so the zero comes from MousePresent alone.
    EXPECT_EQ(IN_MouseButtons(), 0);
}

TEST_F(Input, ClosingTheWindowAndAltF4QuitNormally)
{
    FakeQuitEvent(10);
    PL_AdvanceClock(10);
    try
    {
        IN_ProcessEvents();
        // Reached only if IN_ProcessEvents returns. A quit arrives here as a QuitCalled exception,
        // which lets the test carry on after it.
        ADD_FAILURE() << "closing the window did not quit";
    }
    catch (const QuitCalled& q)
    {
        EXPECT_EQ(q.message, "");
    }

    FakeKeyDown(20, SDLK_LALT);
    FakeKeyDown(30, SDLK_F4);
    // The clock goes from 10 to 30, which makes Alt and F4 both due, so a single pass has to see
    // Alt go down before it handles F4.
    PL_AdvanceClock(20);
    try
    {
        IN_ProcessEvents();
        ADD_FAILURE() << "Alt+F4 did not quit";
    }
    catch (const QuitCalled& q)
    {
        EXPECT_EQ(q.message, "");
    }

    // F4 alone is an ordinary key.
    IN_ClearKeysDown();
    // Alt was pressed above and no release was scripted, so the clear just before is what makes
    // this F4 stand alone.
    FakeKeyPress(50, SDLK_F4);
    RunTo(80);
    EXPECT_EQ(LastScan, SDLK_F4);
}

TEST_F(Input, UserInputTimesOutOrReportsAKey)
{
    // Nothing comes: false once 490 tics have passed.
    uint32_t start = GetTimeCount();
    EXPECT_FALSE(IN_UserInput(490));
    uint32_t waited = GetTimeCount() - start;
    EXPECT_GE(waited, 490u);
    // One tic of slack is allowed at the top, as the wait may begin partway through a tic. Fewer
    // than 490 would mean that it gave up early.
    EXPECT_LE(waited, 491u);

    // A key at about 1.5 s ends the wait then.
    uint32_t t = FakeNow();
    FakeKeyPress(t + 1500, SDLK_SPACE);
    start = GetTimeCount();
    EXPECT_TRUE(IN_UserInput(490));
    // Tics run at 70 a second, so 1500 ms are 105 tics, well inside the 490 tics (7 seconds)
    // allowed.
    EXPECT_EQ(GetTimeCount() - start, 105u);

    // A key pressed before the wait began does not count.
    t = FakeNow();
    FakeKeyPress(t, SDLK_a);
    // This makes the key due without reading it. The wait itself has to empty the queue first and
    // forget what it found there.
    PL_AdvanceClock(30);
    EXPECT_FALSE(IN_UserInput(10));
}

namespace
{

// Hands out one key-down on the second look at the queue, that is, after
// the wait has taken stock of what was already there.
int pollCalls;
// Takes the place of INL_PollEvent, where 0 means an empty queue and 1 means that an event was
// written. Calls after the second return 0 again, so a loop that drains the queue comes to an end.
int KeyOnSecondPoll(SDL_Event* event)
{
    if (++pollCalls != 2)
        return 0;
    *event = SDL_Event{};
    event->type = SDL_KEYDOWN;
    event->key.keysym.sym = SDLK_z;
    return 1;
}

} // namespace

TEST_F(Input, ZeroWaitStillReadsOnePass)
{
    uint32_t start = PL_GetTicks();
    EXPECT_FALSE(IN_UserInput(0));
    EXPECT_LE(PL_GetTicks() - start, 5u);

    // The count has to start at zero, because the function answers only on call number two and a
    // higher count would already be past it.
    pollCalls = 0;
    INL_PollEvent = KeyOnSecondPoll;
    // Even with no time to wait, events must be read once before the time is compared, or a key
    // that has just arrived would be missed.
    EXPECT_TRUE(IN_UserInput(0));
    EXPECT_EQ(LastScan, SDLK_z);
}

TEST_F(Input, HeldButtonMustBeReleasedAndPressedAgain)
{
    MousePresent = true;
    FakeMouseDown(10, SDL_BUTTON_LEFT);
    RunTo(10);
    // IN_StartAck takes note of the buttons already down, so the press that led to this screen
    // cannot also dismiss it.
    IN_StartAck();
    EXPECT_FALSE(IN_CheckAck()); // still held from before
    FakeMouseUp(20, SDL_BUTTON_LEFT);
    RunTo(20);
    EXPECT_FALSE(IN_CheckAck());

    // Pressed again: counts once it is let go.
    FakeMouseDown(30, SDL_BUTTON_LEFT);
    FakeMouseUp(300, SDL_BUTTON_LEFT);
    // Only the press is delivered here. The release at 300 is still to come, so IN_CheckAck itself
    // has to wait for it, which moves the clock to 300 or later.
    RunTo(30);
    EXPECT_TRUE(IN_CheckAck());
    EXPECT_GE(FakeNow(), 300u);

    // A key needs no release: any new key-down acknowledges.
    IN_StartAck();
    FakeKeyDown(400, SDLK_k);
    RunTo(400);
    EXPECT_TRUE(IN_CheckAck());

    // IN_Ack waits as long as it takes.
    FakeMouseDown(5000, SDL_BUTTON_RIGHT);
    // Both events are scripted ahead, since nothing can be added while IN_Ack blocks.
    FakeMouseUp(5100, SDL_BUTTON_RIGHT);
    IN_Ack();
    EXPECT_GE(FakeNow(), 5100u);
}

TEST_F(Input, WaitsForKeyAndCharacter)
{
    // One press serves both waits. IN_WaitForKey clears LastScan but leaves LastASCII, so
    // IN_WaitForASCII finds the 'g' already there and clears that in turn.
    FakeKeyPress(100, SDLK_g);
    EXPECT_EQ(IN_WaitForKey(), SDLK_g);
    EXPECT_EQ(LastScan, 0);
    EXPECT_EQ(IN_WaitForASCII(), 'g');
    EXPECT_EQ(LastASCII, 0);
}

TEST_F(Input, KeyboardCursor)
{
    // The diagonal keys set both steps first and the arrows then replace one of them. End gives
    // (-1, 1), and Right turns the x step round to give (1, 1), southeast.
    struct Case
    {
        std::initializer_list<int> keys;
        int stepx, stepy, heading;
    } cases[] = {
        {{}, 0, 0, hd_none},
        {{SDLK_UP}, 0, -1, hd_north},
        {{SDLK_RIGHT}, 1, 0, hd_east},
        {{SDLK_DOWN, SDLK_LEFT}, -1, 1, hd_southwest},
        {{SDLK_HOME}, -1, -1, hd_northwest},
        {{SDLK_PAGEDOWN}, 1, 1, hd_southeast},
        {{SDLK_END, SDLK_RIGHT}, 1, 1, hd_southeast}, // the arrow overrides a component
        {{SDLK_PAGEUP, SDLK_DOWN}, 1, 1, hd_southeast},
        {{SDLK_UP, SDLK_DOWN}, 0, -1, hd_north}, // up wins over down
    };
    uint32_t t = 10;
    for (const Case& c : cases)
    {
        IN_ClearKeysDown();
        for (int k : c.keys)
            FakeKeyDown(t, k);
        // Only the clock moves here; IN_ReadControl has to read the due events by itself.
        PL_AdvanceClock(t - FakeNow());
        CursorInfo ci;
        IN_ReadControl(0, &ci);
        EXPECT_EQ(ci.stepx, c.stepx);
        EXPECT_EQ(ci.stepy, c.stepy);
        // A key counts as full deflection, so a step of -1 becomes -127.
        EXPECT_EQ(ci.dx, c.stepx * 127);
        EXPECT_EQ(ci.dy, c.stepy * 127);
        EXPECT_EQ(ci.heading, c.heading);
        EXPECT_FALSE(ci.button1);
        t += 10;
    }

    IN_ClearKeysDown();
    FakeKeyDown(t, SDLK_LCTRL);
    FakeKeyDown(t, SDLK_RALT);
    PL_AdvanceClock(t - FakeNow());
    CursorInfo ci;
    IN_ReadControl(0, &ci);
    EXPECT_TRUE(ci.button1);
    EXPECT_TRUE(ci.button2);
    EXPECT_FALSE(ci.button3);
    EXPECT_FALSE(ci.button4);
}

TEST(InputDevices, JoystickDeltaWithHat)
{
    // An axis value is divided by 256, so 32767 gives 127 and -768 gives -3. The hat then adds or
    // takes 127, and the sum is held within -128 to 127: -128 + 127 = -1, while 127 + 127 = 254
    // becomes 127. A hat of -1 stands for no hat.
    struct Case
    {
        int ax, ay, hat, x, y;
    } cases[] = {
        {0, 0, -1, 0, 0},
        {32767, -32768, -1, 127, -128},
        {0, 0, SDL_HAT_RIGHT, 127, 0},
        {-32768, 0, SDL_HAT_RIGHT, -1, 0},
        {32767, 0, SDL_HAT_RIGHT, 127, 0}, // clamped
        {0, 0, SDL_HAT_LEFTUP, -127, -127},
        {0, 32767, SDL_HAT_DOWN, 0, 127},
        {-32768, -32768, SDL_HAT_LEFTUP, -128, -128},
        {512, -768, SDL_HAT_CENTERED, 2, -3},
    };
    for (const Case& c : cases)
    {
        int x, y;
        INL_CombineJoyDelta(c.ax, c.ay, c.hat, &x, &y);
        EXPECT_EQ(x, c.x) << c.ax << " " << c.hat;
        EXPECT_EQ(y, c.y) << c.ay << " " << c.hat;
    }

    // No joystick: nothing moves and no buttons.
    EXPECT_FALSE(IN_JoyPresent());
    // Starting from 5 shows that the zeros are really written when there is no joystick.
    int x = 5, y = 5;
    IN_GetJoyDelta(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(IN_JoyButtons(), 0);
}

TEST(InputDevices, StartupAndShutdownAreSafeAnyTime)
{
    IN_Shutdown(); // never started
    // The joystick part of SDL has to be running before IN_Startup, which is then called with a
    // joystick index set.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    fullscreen = false;
    param_joystickindex = 0;
    IN_Startup();
    EXPECT_TRUE(IN_Started);
    EXPECT_TRUE(MousePresent);
    EXPECT_FALSE(IN_IsInputGrabbed());
    IN_Startup(); // once only
    IN_Shutdown();
    EXPECT_FALSE(IN_Started);
    IN_Shutdown();
}

TEST(InputDevices, KeyNames)
{
    // Return (13) and the keypad Enter (271) have separate names. A code without a name gives "?",
    // and so do -1 and 323, which lie outside SDL's key codes and must not be used to look
    // anything up.
    struct Case
    {
        int code;
        const char* name;
    } cases[] = {
        {8, "BkSp"},    {9, "Tab"},   {13, "Return"}, {19, "Pause"},  {27, "Esc"},
        {32, "Space"},  {33, "!"},    {37, "?"},      {48, "0"},      {65, "A"},
        {97, "a"},      {126, "~"},   {127, "?"},     {256, "?"},     {265, "?"},
        {271, "Enter"}, {273, "Up"},  {276, "Left"},  {277, "Ins"},   {281, "PgDn"},
        {282, "F1"},    {293, "F12"}, {300, "NumLk"}, {303, "RShft"}, {304, "Shift"},
        {306, "Ctrl"},  {308, "Alt"}, {316, "PrtSc"}, {322, "?"},     {-1, "?"},
        {323, "?"},     {0, "?"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(IN_GetScanName(c.code), c.name) << c.code;
}
