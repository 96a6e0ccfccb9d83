// Input devices. Owns the held-key table, the last key and character, the
// pause flag, the wheel counter, the mouse and the one joystick, and the
// waits for a fresh key or button. Events come only through INL_PollEvent
// and device state through the INL_ readers, so that a test can script
// them; every wait goes through the clock seam. This module knows nothing of
// logical game buttons or bindings: those are read from here by the control
// polling and the menus. What the video system delivers - events, the
// mouse, the joystick, the grab - is turned into this state in
// in/in_sdl.cpp; this file holds what is read from it.
#include "in/in.h"

#include <cstring>

#include "winmain/clock.h"

// processEvent sets and clears entries under translated codes, so right Ctrl shows up at
// SDLK_LCTRL and its own entry stays false.
bool Keyboard[NumCodes];
bool Paused;
int32_t LastScan;
char LastASCII;
bool MousePresent;
bool GrabInput;
int32_t WheelPos;
int32_t JoyNumButtons;
int32_t JoyNumHats;
bool IN_Started;

constexpr KeyboardDef KBDDEFS_AT_LOAD = {
    sc_Control,   sc_Alt,        sc_Home, sc_UpArrow,   sc_PgUp,
    sc_LeftArrow, sc_RightArrow, sc_End,  sc_DownArrow, sc_PgDn,
};
KeyboardDef KbdDefs = KBDDEFS_AT_LOAD;

// Three rows of three, top row first. A step of x = 1, y = 0 gives (0 + 1) * 3 + (1 + 1) = 5,
// hd_east; no step at all gives 4, hd_none.
const int32_t DirTable[9] = {
    hd_northwest, hd_north,     hd_northeast, hd_west,      hd_none,
    hd_east,      hd_southwest, hd_south,     hd_southeast,
};

namespace
{

// Which combined buttons were already down when the wait began: they must
// be let go and pressed again to count.
constexpr int NumAckButtons = 22;
// Entry i stands for bit i of ButtonWord. IN_StartAck fills it, and IN_CheckAck clears an entry
// once that button is seen up.
bool btnstate[NumAckButtons];

// One-letter key names for the codes 33..126.
struct LetterTable
{
    // One character plus its terminator, so each row is a C string that can be handed out
    // directly.
    char s[128][2];
};
constexpr LetterTable BuildLetters()
{
    // Zero-initialisation supplies the terminator in the second column; the loop writes only the
    // first.
    LetterTable t{};
    for (int i = 0; i < 128; i++)
        t.s[i][0] = static_cast<char>(i);
    return t;
}
constexpr LetterTable Letters = BuildLetters();

// Joystick buttons above the mouse's, as the acknowledgement sees them.
int ButtonWord()
{
    // Mouse bits come first and joystick button 0 lands on bit 4. With NumAckButtons at 22, the
    // acknowledgement looks at joystick buttons 0 to 17.
    return (IN_JoyButtons() << 4) | IN_MouseButtons();
}

} // namespace

// Forgets held keys as well as the last key and character. A key still physically down reads as up
// until another key-down event arrives for it. Paused and WheelPos are left alone.
void IN_ClearKeysDown()
{
    LastScan = sc_None;
    LastASCII = 0;
    std::memset(Keyboard, 0, sizeof(Keyboard));
}

// Builds the step from the diagonal keys first, then lets the straight keys override each axis
// separately. The player number is ignored.
void IN_ReadControl(int, CursorInfo* info)
{
    IN_ProcessEvents();

    int dx = 0, dy = 0;
    if (Keyboard[KbdDefs.key_upleft])
        dx = -1, dy = -1;
    else if (Keyboard[KbdDefs.key_upright])
        dx = 1, dy = -1;
    else if (Keyboard[KbdDefs.key_downleft])
        dx = -1, dy = 1;
    else if (Keyboard[KbdDefs.key_downright])
        dx = 1, dy = 1;

    // With Home and Right both held, the diagonal gives (-1, -1) and Right then changes x to 1, so
    // the result is northeast. Up wins over Down, and Left over Right.
    if (Keyboard[KbdDefs.key_up])
        dy = -1;
    else if (Keyboard[KbdDefs.key_down])
        dy = 1;
    if (Keyboard[KbdDefs.key_left])
        dx = -1;
    else if (Keyboard[KbdDefs.key_right])
        dx = 1;

    info->button1 = Keyboard[KbdDefs.key_btn1];
    info->button2 = Keyboard[KbdDefs.key_btn2];
    info->button3 = false;
    info->button4 = false;
    info->stepx = dx;
    info->stepy = dy;
    info->dx = static_cast<int16_t>(dx * 127);
    info->dy = static_cast<int16_t>(dy * 127);
    // Both steps are within -1 .. 1 here, which keeps the index within 0 .. 8.
    info->heading = DirTable[(dy + 1) * 3 + (dx + 1)];
}

// Reports no buttons until IN_Startup has set MousePresent.
int IN_MouseButtons()
{
    return MousePresent ? INL_GetMouseButtons() : 0;
}

void IN_ResetState()
{
    IN_Shutdown();
    INL_ResetSources();
    std::memset(Keyboard, 0, sizeof(Keyboard));
    Paused = false;
    LastScan = 0;
    LastASCII = 0;
    MousePresent = false;
    GrabInput = false;
    WheelPos = 0;
    JoyNumButtons = JoyNumHats = 0;
    KbdDefs = KBDDEFS_AT_LOAD;
    std::memset(btnstate, 0, sizeof(btnstate));
}

// Starts a wait for a fresh press; call it before polling IN_CheckAck. Pending events are
// processed first and then wiped, so keys typed earlier cannot satisfy the wait.
void IN_StartAck()
{
    IN_ProcessEvents();
    IN_ClearKeysDown();
    std::memset(btnstate, 0, sizeof(btnstate));

    // Buttons already down are marked, so holding fire from the previous screen does not count.
    int buttons = ButtonWord();
    for (int i = 0; i < NumAckButtons; i++, buttons >>= 1)
        if (buttons & 1)
            btnstate[i] = true;
}

// True once a key has been pressed or a button freshly pressed and released since IN_StartAck. A
// key counts on its press; LastScan is not consumed here.
bool IN_CheckAck()
{
    IN_ProcessEvents();
    if (LastScan)
        return true;

    int buttons = ButtonWord();
    for (int i = 0; i < NumAckButtons; i++, buttons >>= 1)
    {
        if (!(buttons & 1))
        {
            // Seen up, so the next press of this button counts as fresh even if it was held at the
            // start.
            btnstate[i] = false;
            continue;
        }
        if (!btnstate[i])
        {
            // A fresh press counts once it is let go again.
            while (ButtonWord() & (1 << i))
                IN_WaitAndProcessEvents();
            return true;
        }
    }
    return false;
}

// Waits with no time limit, sleeping between events rather than spinning.
void IN_Ack()
{
    IN_StartAck();
    do
        IN_WaitAndProcessEvents();
    while (!IN_CheckAck());
}

bool IN_UserInput(uint32_t delay)
{
    uint32_t lasttime = GetTimeCount();
    IN_StartAck();
    // The check runs before the time test, so a delay of 0 still looks once.
    do
    {
        IN_ProcessEvents();
        if (IN_CheckAck())
            return true;
        PL_Delay(5);
    } while (GetTimeCount() - lasttime < delay);
    return false;
}

// Returns at once if LastScan is already set, so clear it first when only a new key should count.
// The key is consumed, but its Keyboard entry and LastASCII remain.
int IN_WaitForKey()
{
    int result;
    while (!(result = LastScan))
        IN_WaitAndProcessEvents();
    LastScan = 0;
    return result;
}

// Keys that give no character do not end this wait. Only LastASCII is consumed; LastScan keeps the
// key.
char IN_WaitForASCII()
{
    char result;
    while (!(result = LastASCII))
        IN_WaitAndProcessEvents();
    LastASCII = 0;
    return result;
}

bool IN_IsInputGrabbed()
{
    return GrabInput;
}

const char* IN_GetScanName(int scan)
{
    switch (scan)
    {
        case sc_BackSpace:
            return "BkSp";
        case sc_Tab:
            return "Tab";
        case sc_Return:
            return "Return";
        case sc_Pause:
            return "Pause";
        case sc_Escape:
            return "Esc";
        case sc_Space:
            return "Space";
        case sc_Enter:
            return "Enter";
        case sc_UpArrow:
            return "Up";
        case sc_DownArrow:
            return "Down";
        case sc_RightArrow:
            return "Right";
        case sc_LeftArrow:
            return "Left";
        case sc_Insert:
            return "Ins";
        case sc_Home:
            return "Home";
        case sc_End:
            return "End";
        case sc_PgUp:
            return "PgUp";
        case sc_PgDn:
            return "PgDn";
        case sc_NumLock:
            return "NumLk";
        case sc_CapsLock:
            return "CapsLk";
        case sc_ScrollLock:
            return "ScrlLk";
        case sc_RShift:
            return "RShft";
        case sc_LShift:
            return "Shift";
        case sc_RControl:
            return "RCtrl";
        case sc_Control:
            return "Ctrl";
        case sc_RAlt:
            return "RAlt";
        case sc_Alt:
            return "Alt";
        case sc_PrintScreen:
            return "PrtSc";
        default:
            break;
    }
    if (scan >= sc_F1 && scan <= sc_F12)
    {
        static const char* const fkeys[12] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};
        return fkeys[scan - sc_F1];
    }
    // Printable codes show themselves, except the per-cent sign.
    if (scan >= 33 && scan <= 126 && scan != 37)
        return Letters.s[scan];
    return "?";
}
