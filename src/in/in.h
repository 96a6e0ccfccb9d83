// Input devices: keyboard, mouse and joystick state, turned from the event
// stream into plain globals the game polls, and the waits for a fresh key or
// button. Events are pumped only inside these routines, so every waiting loop
// calls into them.
#pragma once

#include <cstdint>

// Key codes: the video system's key symbols, 0 .. 322. Letters are the
// lower-case codes, which is what a key press delivers.
constexpr int NumCodes = 323;
enum ScanCode : int32_t
{
    sc_None = 0,
    sc_BackSpace = 8,
    sc_Tab = 9,
    sc_Return = 13,
    sc_Pause = 19,
    sc_Escape = 27,
    sc_Space = 32,
    sc_Quote = 39,
    sc_Comma = 44,
    sc_Minus = 45,
    sc_Period = 46,
    sc_Slash = 47,
    sc_0 = 48,
    sc_1,
    sc_2,
    sc_3,
    sc_4,
    sc_5,
    sc_6,
    sc_7,
    sc_8,
    sc_9,
    sc_Semicolon = 59,
    sc_Equals = 61,
    sc_LeftBracket = 91,
    sc_BackSlash = 92,
    sc_RightBracket = 93,
    sc_BackQuote = 96,
    sc_A = 97,
    sc_B,
    sc_C,
    sc_D,
    sc_E,
    sc_F,
    sc_G,
    sc_H,
    sc_I,
    sc_J,
    sc_K,
    sc_L,
    sc_M,
    sc_N,
    sc_O,
    sc_P,
    sc_Q,
    sc_R,
    sc_S,
    sc_T,
    sc_U,
    sc_V,
    sc_W,
    sc_X,
    sc_Y,
    sc_Z,
    sc_Delete = 127,
    sc_Keypad0 = 256,
    sc_Keypad2 = 258,
    sc_Keypad4 = 260,
    sc_Keypad5 = 261,
    sc_Keypad6 = 262,
    sc_Keypad8 = 264,
    sc_Enter = 271, // keypad Enter; key presses deliver it as sc_Return
    sc_UpArrow = 273,
    sc_DownArrow = 274,
    sc_RightArrow = 275,
    sc_LeftArrow = 276,
    sc_Insert = 277,
    sc_Home = 278,
    sc_End = 279,
    sc_PgUp = 280,
    sc_PgDn = 281,
    sc_F1 = 282,
    sc_F2,
    sc_F3,
    sc_F4,
    sc_F5,
    sc_F6,
    sc_F7,
    sc_F8,
    sc_F9,
    sc_F10,
    sc_F11,
    sc_F12,
    sc_NumLock = 300,
    sc_CapsLock = 301,
    sc_ScrollLock = 302,
    sc_RShift = 303,
    sc_LShift = 304,
    sc_RControl = 305,
    sc_Control = 306,
    sc_RAlt = 307,
    sc_Alt = 308,
    sc_PrintScreen = 316,
};

// Menu cursor directions; north is up on the screen.
enum CursorHeading : int32_t
{
    hd_north = 0,
    hd_northeast,
    hd_east,
    hd_southeast,
    hd_south,
    hd_southwest,
    hd_west,
    hd_northwest,
    hd_none,
};

// One reading of the menu cursor.
struct CursorInfo
{
    bool button1, button2, button3, button4;
    int16_t dx, dy;       // step * 127
    int32_t stepx, stepy; // -1, 0 or +1; left and up negative
    int32_t heading;      // a CursorHeading
};

// Keys that move the menu cursor and press its two buttons.
struct KeyboardDef
{
    int32_t key_btn1, key_btn2, key_upleft, key_up, key_upright, key_left, key_right, key_downleft,
        key_down, key_downright;
};

extern bool Keyboard[NumCodes]; // held keys, by code
extern bool Paused;             // set by the Pause key; cleared only by its consumers
extern int32_t LastScan;        // the last key pressed (translated); 0 = none
extern char LastASCII;          // the last character typed; 0 = none
extern bool MousePresent;
extern bool GrabInput;
extern int32_t WheelPos; // +1 per wheel-up click, -1 per wheel-down; never reset
extern int32_t JoyNumButtons;
extern int32_t JoyNumHats;
extern bool IN_Started;
extern KeyboardDef KbdDefs;
extern const int32_t DirTable[9]; // (stepy + 1) * 3 + (stepx + 1) -> heading

void IN_Startup();
void IN_Shutdown();
// Joysticks the video system knows of.
int IN_NumJoysticks();
// Puts the module back as the program was loaded: the joystick closed, no
// key held or remembered, the default keyboard layout and the video
// system's own event and device sources.
void IN_ResetState();
// The platform's part of it: the video system's event and device sources
// back in place of a test's.
void INL_ResetSources();

void IN_ProcessEvents();
void IN_WaitAndProcessEvents();
void IN_ClearKeysDown();

void IN_ReadControl(int player, CursorInfo* info);
int IN_MouseButtons();
int INL_GetMouseButtons();
// The pointer's position on the display.
void IN_GetMousePosition(int* x, int* y);
int IN_JoyButtons();
bool IN_JoyPresent();
void IN_GetJoyDelta(int* dx, int* dy);
void IN_GetJoyFineDelta(int* dx, int* dy);

void IN_StartAck();
bool IN_CheckAck();
void IN_Ack();
// Waits for a fresh key or button, at most delay tics; true when one came.
bool IN_UserInput(uint32_t delay);
int IN_WaitForKey();
char IN_WaitForASCII();

bool IN_IsInputGrabbed();
void IN_CenterMouse();
const char* IN_GetScanName(int scan);
