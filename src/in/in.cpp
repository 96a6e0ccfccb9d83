// Input devices. Owns the held-key table, the last key and character, the
// pause flag, the wheel counter, the mouse and the one joystick, and the
// waits for a fresh key or button. Events come only through INL_PollEvent
// and device state through the INL_ readers, so that a test can script
// them; every wait goes through the clock seam. This module knows nothing of
// logical game buttons or bindings: those are read from here by the control
// polling and the menus.
#include "in/in.h"
#include "in/in_events.h"

#include <cstring>

#include "main/main.h"
#include "vl/vl.h"
#include "winmain/platform.h"

static_assert(NumCodes == SDLK_LAST, "key codes are the video system's key symbols");
constexpr bool SameCode(ScanCode a, SDLKey b)
{
    return static_cast<int>(a) == static_cast<int>(b);
}
static_assert(SameCode(sc_Return, SDLK_RETURN) && SameCode(sc_Escape, SDLK_ESCAPE) &&
                  SameCode(sc_A, SDLK_a) && SameCode(sc_Z, SDLK_z) &&
                  SameCode(sc_Delete, SDLK_DELETE) && SameCode(sc_Keypad5, SDLK_KP5) &&
                  SameCode(sc_Enter, SDLK_KP_ENTER) && SameCode(sc_UpArrow, SDLK_UP) &&
                  SameCode(sc_LeftArrow, SDLK_LEFT) && SameCode(sc_PgDn, SDLK_PAGEDOWN) &&
                  SameCode(sc_F12, SDLK_F12) && SameCode(sc_ScrollLock, SDLK_SCROLLOCK) &&
                  SameCode(sc_Control, SDLK_LCTRL) && SameCode(sc_Alt, SDLK_LALT) &&
                  SameCode(sc_LShift, SDLK_LSHIFT) && SameCode(sc_PrintScreen, SDLK_PRINT) &&
                  SameCode(sc_Pause, SDLK_PAUSE),
              "key codes are the video system's key symbols");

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
    SDLK_LCTRL, SDLK_LALT,  SDLK_HOME, SDLK_UP,   SDLK_PAGEUP,
    SDLK_LEFT,  SDLK_RIGHT, SDLK_END,  SDLK_DOWN, SDLK_PAGEDOWN,
};
KeyboardDef KbdDefs = KBDDEFS_AT_LOAD;

const int32_t DirTable[9] = {
    hd_northwest, hd_north,     hd_northeast, hd_west,      hd_none,
    hd_east,      hd_southwest, hd_south,     hd_southeast,
};

int (*INL_PollEvent)(SDL_Event* event) = SDL_PollEvent;
SDLMod (*INL_GetModState)() = SDL_GetModState;
Uint8 (*INL_GetMouseState)(int* x, int* y) = SDL_GetMouseState;

namespace
{

SDL_Joystick* Joystick;

// Which combined buttons were already down when the wait began: they must
// be let go and pressed again to count.
constexpr int NumAckButtons = 22;
bool btnstate[NumAckButtons];

struct CharTable
{
    char c[128];
};

// The character each key gives, by code with letters folded to upper case;
// 0 = none. Code 28 holds the escape character, which no key delivers, and
// the back quote sits at 64: kept, the tables have always been so.
constexpr CharTable BuildNames(bool shifted)
{
    CharTable t{};
    t.c[8] = 8;
    t.c[9] = 9;
    t.c[13] = 13;
    t.c[28] = 27;
    t.c[32] = ' ';
    t.c[39] = shifted ? '"' : '\'';
    t.c[42] = '*';
    t.c[43] = '+';
    const char* punct = shifted ? "<_>?" : ",-./";
    for (int i = 0; i < 4; i++)
        t.c[44 + i] = punct[i];
    const char* digits = shifted ? ")!@#$%^&*(" : "0123456789";
    for (int i = 0; i < 10; i++)
        t.c[48 + i] = digits[i];
    t.c[59] = shifted ? ':' : ';';
    t.c[61] = shifted ? '+' : '=';
    t.c[64] = shifted ? '~' : '`';
    for (int i = 0; i < 26; i++)
        t.c[65 + i] = static_cast<char>((shifted ? 'A' : 'a') + i);
    const char* brackets = shifted ? "{|}" : "[\\]";
    for (int i = 0; i < 3; i++)
        t.c[91 + i] = brackets[i];
    return t;
}

constexpr CharTable ASCIINames = BuildNames(false);
constexpr CharTable ShiftNames = BuildNames(true);

// One-letter key names for the codes 33..126.
struct LetterTable
{
    char s[128][2];
};
constexpr LetterTable BuildLetters()
{
    LetterTable t{};
    for (int i = 0; i < 128; i++)
        t.s[i][0] = static_cast<char>(i);
    return t;
}
constexpr LetterTable Letters = BuildLetters();

// Keypad Enter counts as Return and the right-hand modifiers as the left
// ones; with Num Lock off the keypad arrows are the arrow keys.
int TranslateKey(int sym, bool numLockOn)
{
    switch (sym)
    {
        case SDLK_KP_ENTER:
            return SDLK_RETURN;
        case SDLK_RSHIFT:
            return SDLK_LSHIFT;
        case SDLK_RALT:
            return SDLK_LALT;
        case SDLK_RCTRL:
            return SDLK_LCTRL;
        default:
            break;
    }
    if (!numLockOn)
    {
        switch (sym)
        {
            case SDLK_KP2:
                return SDLK_DOWN;
            case SDLK_KP4:
                return SDLK_LEFT;
            case SDLK_KP6:
                return SDLK_RIGHT;
            case SDLK_KP8:
                return SDLK_UP;
            default:
                break;
        }
    }
    return sym;
}

bool IsKeypadArrow(int sym)
{
    return sym == SDLK_KP2 || sym == SDLK_KP4 || sym == SDLK_KP6 || sym == SDLK_KP8;
}

// Joystick buttons above the mouse's, as the acknowledgement sees them.
int ButtonWord()
{
    return (IN_JoyButtons() << 4) | IN_MouseButtons();
}

} // namespace

void INL_UseSDLSources()
{
    INL_PollEvent = SDL_PollEvent;
    INL_GetModState = SDL_GetModState;
    INL_GetMouseState = SDL_GetMouseState;
}

void processEvent(const SDL_Event* event)
{
    switch (event->type)
    {
        case SDL_KEYDOWN:
        {
            int sym = event->key.keysym.sym;
            if (sym == SDLK_SCROLLOCK || sym == SDLK_F12)
            {
                // Only toggles the grab; the key is not recorded anywhere.
                GrabInput = !GrabInput;
                SDL_WM_GrabInput(GrabInput ? SDL_GRAB_ON : SDL_GRAB_OFF);
                return;
            }

            LastScan = sym;
            SDLMod mod = INL_GetModState();
            if (Keyboard[SDLK_LALT] && LastScan == SDLK_F4)
                Quit(nullptr);

            LastScan = TranslateKey(LastScan, (mod & KMOD_NUM) != 0);

            int c = LastScan;
            if (c >= 'a' && c <= 'z')
                c -= 32;
            if (c >= 0 && c <= 127)
            {
                char ch = (mod & (KMOD_LSHIFT | KMOD_RSHIFT | KMOD_CAPS)) ? ShiftNames.c[c]
                                                                          : ASCIINames.c[c];
                if (ch)
                    LastASCII = ch;
            }
            if (LastScan >= 0 && LastScan < NumCodes)
                Keyboard[LastScan] = true;
            if (LastScan == SDLK_PAUSE)
                Paused = true;
            break;
        }

        case SDL_KEYUP:
        {
            int sym = event->key.keysym.sym;
            bool numLockOn = IsKeypadArrow(sym) && (INL_GetModState() & KMOD_NUM);
            sym = TranslateKey(sym, numLockOn);
            if (sym >= 0 && sym < NumCodes)
                Keyboard[sym] = false;
            break;
        }

        case SDL_MOUSEBUTTONDOWN:
            if (event->button.button == SDL_BUTTON_WHEELUP)
                WheelPos++;
            else if (event->button.button == SDL_BUTTON_WHEELDOWN)
                WheelPos--;
            break;

        case SDL_QUIT:
            Quit(nullptr);

        default:
            break;
    }
}

void IN_ProcessEvents()
{
    SDL_Event event;
    while (INL_PollEvent(&event))
        processEvent(&event);
}

void IN_WaitAndProcessEvents()
{
    // Waiting for an event the way the video system's own wait does - look,
    // and sleep 10 ms while there is none - but on the game's clock.
    SDL_Event event;
    while (!INL_PollEvent(&event))
        PL_Delay(10);
    processEvent(&event);
    IN_ProcessEvents();
}

void IN_ClearKeysDown()
{
    LastScan = sc_None;
    LastASCII = 0;
    std::memset(Keyboard, 0, sizeof(Keyboard));
}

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
    info->heading = DirTable[(dy + 1) * 3 + (dx + 1)];
}

int INL_GetMouseButtons()
{
    int buttons = INL_GetMouseState(nullptr, nullptr);
    // The video system counts left, middle, right; the game left, right,
    // middle.
    int middle = buttons & 2;
    int right = buttons & 4;
    return (buttons & ~6) | (middle << 1) | (right >> 1);
}

int IN_MouseButtons()
{
    return MousePresent ? INL_GetMouseButtons() : 0;
}

void IN_GetMousePosition(int* x, int* y)
{
    INL_GetMouseState(x, y);
}

int IN_JoyButtons()
{
    if (!Joystick)
        return 0;
    SDL_JoystickUpdate();
    int res = 0;
    for (int i = 0; i < JoyNumButtons && i < 32; i++)
        if (SDL_JoystickGetButton(Joystick, i))
            res |= 1 << i;
    return res;
}

bool IN_JoyPresent()
{
    return Joystick != nullptr;
}

void INL_CombineJoyDelta(int axisx, int axisy, int hat, int* dx, int* dy)
{
    int x = axisx >> 8;
    int y = axisy >> 8;
    if (hat >= 0)
    {
        if (hat & SDL_HAT_RIGHT)
            x += 127;
        else if (hat & SDL_HAT_LEFT)
            x -= 127;
        if (hat & SDL_HAT_DOWN)
            y += 127;
        else if (hat & SDL_HAT_UP)
            y -= 127;
        x = x < -128 ? -128 : x > 127 ? 127 : x;
        y = y < -128 ? -128 : y > 127 ? 127 : y;
    }
    *dx = x;
    *dy = y;
}

void IN_GetJoyDelta(int* dx, int* dy)
{
    if (!Joystick)
    {
        *dx = *dy = 0;
        return;
    }
    SDL_JoystickUpdate();
    int hat = param_joystickhat != -1 ? SDL_JoystickGetHat(Joystick, param_joystickhat) : -1;
    INL_CombineJoyDelta(SDL_JoystickGetAxis(Joystick, 0), SDL_JoystickGetAxis(Joystick, 1), hat, dx,
                        dy);
}

void IN_GetJoyFineDelta(int* dx, int* dy)
{
    if (!Joystick)
    {
        *dx = *dy = 0;
        return;
    }
    SDL_JoystickUpdate();
    int x = SDL_JoystickGetAxis(Joystick, 0);
    int y = SDL_JoystickGetAxis(Joystick, 1);
    *dx = x < -128 ? -128 : x > 127 ? 127 : x;
    *dy = y < -128 ? -128 : y > 127 ? 127 : y;
}

void IN_Startup()
{
    if (IN_Started)
        return;

    IN_ClearKeysDown();

    if (param_joystickindex >= 0 && param_joystickindex < SDL_NumJoysticks())
    {
        Joystick = SDL_JoystickOpen(param_joystickindex);
        if (Joystick)
        {
            JoyNumButtons = SDL_JoystickNumButtons(Joystick);
            if (JoyNumButtons > 32)
                JoyNumButtons = 32;
            JoyNumHats = SDL_JoystickNumHats(Joystick);
            if (param_joystickhat < -1 || param_joystickhat >= JoyNumHats)
                Quit("The joystickhat param must be between 0 and %i!", JoyNumHats - 1);
        }
    }

    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);

    if (fullscreen)
    {
        GrabInput = true;
        SDL_WM_GrabInput(SDL_GRAB_ON);
    }

    MousePresent = true;
    IN_Started = true;
}

void IN_Shutdown()
{
    if (Joystick)
        SDL_JoystickClose(Joystick);
    Joystick = nullptr;
    IN_Started = false;
}

void IN_ResetState()
{
    IN_Shutdown();
    std::memset(Keyboard, 0, sizeof(Keyboard));
    Paused = false;
    LastScan = 0;
    LastASCII = 0;
    MousePresent = false;
    GrabInput = false;
    WheelPos = 0;
    JoyNumButtons = JoyNumHats = 0;
    KbdDefs = KBDDEFS_AT_LOAD;
    INL_UseSDLSources();
    std::memset(btnstate, 0, sizeof(btnstate));
}

void IN_StartAck()
{
    IN_ProcessEvents();
    IN_ClearKeysDown();
    std::memset(btnstate, 0, sizeof(btnstate));

    int buttons = ButtonWord();
    for (int i = 0; i < NumAckButtons; i++, buttons >>= 1)
        if (buttons & 1)
            btnstate[i] = true;
}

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
    do
    {
        IN_ProcessEvents();
        if (IN_CheckAck())
            return true;
        PL_Delay(5);
    } while (GetTimeCount() - lasttime < delay);
    return false;
}

int IN_WaitForKey()
{
    int result;
    while (!(result = LastScan))
        IN_WaitAndProcessEvents();
    LastScan = 0;
    return result;
}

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

void IN_CenterMouse()
{
    if (screen)
        SDL_WarpMouse(static_cast<Uint16>(VL_SurfaceWidth(screen) / 2),
                      static_cast<Uint16>(VL_SurfaceHeight(screen) / 2));
}

const char* IN_GetScanName(int scan)
{
    switch (scan)
    {
        case SDLK_BACKSPACE:
            return "BkSp";
        case SDLK_TAB:
            return "Tab";
        case SDLK_RETURN:
            return "Return";
        case SDLK_PAUSE:
            return "Pause";
        case SDLK_ESCAPE:
            return "Esc";
        case SDLK_SPACE:
            return "Space";
        case SDLK_KP_ENTER:
            return "Enter";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_LEFT:
            return "Left";
        case SDLK_INSERT:
            return "Ins";
        case SDLK_HOME:
            return "Home";
        case SDLK_END:
            return "End";
        case SDLK_PAGEUP:
            return "PgUp";
        case SDLK_PAGEDOWN:
            return "PgDn";
        case SDLK_NUMLOCK:
            return "NumLk";
        case SDLK_CAPSLOCK:
            return "CapsLk";
        case SDLK_SCROLLOCK:
            return "ScrlLk";
        case SDLK_RSHIFT:
            return "RShft";
        case SDLK_LSHIFT:
            return "Shift";
        case SDLK_RCTRL:
            return "RCtrl";
        case SDLK_LCTRL:
            return "Ctrl";
        case SDLK_RALT:
            return "RAlt";
        case SDLK_LALT:
            return "Alt";
        case SDLK_PRINT:
            return "PrtSc";
        default:
            break;
    }
    if (scan >= SDLK_F1 && scan <= SDLK_F12)
    {
        static const char* const fkeys[12] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};
        return fkeys[scan - SDLK_F1];
    }
    // Printable codes show themselves, except the per-cent sign.
    if (scan >= 33 && scan <= 126 && scan != 37)
        return Letters.s[scan];
    return "?";
}
