// The input module's side of the video system: the event stream and the
// device readers behind the INL_ seams, the translation of key events into
// the held-key table, the last key and character, the mouse, the joystick
// and the input grab. Nothing here decides what a key means to the game.
#include "in/in.h"
#include "in/in_events.h"

#include "main/params.h"
#include "main/quit.h"
#include "vl/vl.h"
#include "winmain/clock.h"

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
                  SameCode(sc_Pause, SDLK_PAUSE) && SameCode(sc_Home, SDLK_HOME) &&
                  SameCode(sc_End, SDLK_END) && SameCode(sc_PgUp, SDLK_PAGEUP) &&
                  SameCode(sc_DownArrow, SDLK_DOWN) && SameCode(sc_RightArrow, SDLK_RIGHT) &&
                  SameCode(sc_Insert, SDLK_INSERT) && SameCode(sc_BackSpace, SDLK_BACKSPACE) &&
                  SameCode(sc_Tab, SDLK_TAB) && SameCode(sc_Space, SDLK_SPACE) &&
                  SameCode(sc_NumLock, SDLK_NUMLOCK) && SameCode(sc_CapsLock, SDLK_CAPSLOCK) &&
                  SameCode(sc_RShift, SDLK_RSHIFT) && SameCode(sc_RControl, SDLK_RCTRL) &&
                  SameCode(sc_RAlt, SDLK_RALT) && SameCode(sc_F1, SDLK_F1),
              "key codes are the video system's key symbols");

int (*INL_PollEvent)(SDL_Event* event) = SDL_PollEvent;
SDLMod (*INL_GetModState)() = SDL_GetModState;
Uint8 (*INL_GetMouseState)(int* x, int* y) = SDL_GetMouseState;

namespace
{

SDL_Joystick* Joystick;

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

int INL_GetMouseButtons()
{
    int buttons = INL_GetMouseState(nullptr, nullptr);
    // The video system counts left, middle, right; the game left, right,
    // middle.
    int middle = buttons & 2;
    int right = buttons & 4;
    return (buttons & ~6) | (middle << 1) | (right >> 1);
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

int IN_NumJoysticks()
{
    return SDL_NumJoysticks();
}

void IN_Startup()
{
    if (IN_Started)
        return;

    IN_ClearKeysDown();

    if (param_joystickindex >= 0 && param_joystickindex < IN_NumJoysticks())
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

void IN_CenterMouse()
{
    if (screen)
        SDL_WarpMouse(static_cast<Uint16>(VL_SurfaceWidth(screen) / 2),
                      static_cast<Uint16>(VL_SurfaceHeight(screen) / 2));
}

void INL_ResetSources()
{
    INL_UseSDLSources();
}
