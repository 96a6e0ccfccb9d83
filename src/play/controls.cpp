// Control polling. Owns the logical buttons, the frame's movement amounts,
// the binding tables and the mouse and joystick switches; reads the devices
// only through the input module and the frame clock only through the frame
// timing. While a demo is recorded it paces the game at four tics a frame
// and appends each frame's entry to the recording buffer; while one is
// played back it takes each frame from the demo instead of the devices, at
// the same pace (or with no waits for a timing run). It must not move
// anything itself: the player's think routines consume what it produces.
#include "play/controls.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "draw/tics.h"
#include "game/demo.h"
#include "in/in.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "main/records.h"

bool buttonstate[NUMBUTTONS];
bool buttonheld[NUMBUTTONS];
int32_t controlx, controly;
int32_t LastWheelPos;

bool mouseenabled, joystickenabled;
constexpr int32_t MOUSEADJUSTMENT_AT_LOAD = 5;
int32_t mouseadjustment = MOUSEADJUSTMENT_AT_LOAD;

int32_t dirscan[NUMDIRSCAN] = {sc_UpArrow, sc_RightArrow, sc_DownArrow, sc_LeftArrow};
int32_t buttonscan[NUMBUTTONS] = {sc_Control, sc_Alt, sc_LShift, sc_Space, sc_1, sc_2,
                                  sc_3,       sc_4,   sc_5,      sc_6,     sc_7, sc_8};
int32_t buttonmouse[NUMBUTTONMOUSE] = {cb_attack, cb_strafe, cb_use, cb_none};
int32_t buttonjoy[NUMBUTTONJOY] = {
    cb_attack,    cb_strafe,  cb_use,  cb_run,  cb_strafeleft, cb_straferight, cb_escape, cb_pause,
    cb_wheeldown, cb_wheelup, cb_none, cb_none, cb_none,       cb_none,        cb_none,   cb_none,
    cb_none,      cb_none,    cb_none, cb_none, cb_none,       cb_none,        cb_none,   cb_none,
    cb_none,      cb_none,    cb_none, cb_none, cb_none,       cb_none,        cb_none,   cb_none};

namespace
{

// The bindings as the program was loaded, before a configuration file
// replaced them.
const auto dirscanAtLoad = std::to_array(dirscan);
const auto buttonscanAtLoad = std::to_array(buttonscan);
const auto buttonmouseAtLoad = std::to_array(buttonmouse);
const auto buttonjoyAtLoad = std::to_array(buttonjoy);

// The binding tables come from the configuration file; a binding that names
// no button or no key does nothing rather than reach past the tables.
void PressButton(int32_t button)
{
    if (button >= 0 && button < NUMBUTTONS)
        buttonstate[button] = true;
}

bool KeyDown(int32_t code)
{
    return code > 0 && code < NumCodes && Keyboard[code];
}

int32_t Delta()
{
    return tics * (buttonstate[cb_run] ? RUNSPEED : WALKSPEED);
}

// Four tics a frame, waiting for them to pass unless the playback is timed.
void PaceDemoFrame()
{
    if (demotimed)
    {
        tics = DEMO_TICS;
        return;
    }
    lasttimecount += DEMO_TICS;
    int64_t wait = static_cast<int64_t>(lasttimecount) * 100 / 7 - PL_GetTicks();
    if (wait > 0)
        PL_Delay(static_cast<uint32_t>(wait));
    if (wait < -8)
        lasttimecount = static_cast<int32_t>(GetTimeCount());
    tics = DEMO_TICS;
}

// The frame's buttons and amounts from the demo being played, as the
// recorder stored them. The frame that reaches the demo's end ends the
// level; one that reached the recorder's margin (the last frame of a full
// buffer) keeps its amounts per tic, as it did when it was recorded.
void PlayDemoFrame()
{
    if (!demoptr || demoptr + DEMO_FRAME_BYTES > lastdemoptr)
    {
        playstate = ps_completed;
        return;
    }
    const uint8_t buttonbits = demoptr[0];
    for (int i = 0; i < DEMO_BUTTONS; i++)
        buttonstate[i] = (buttonbits >> i) & 1;
    controlx = static_cast<int8_t>(demoptr[1]);
    controly = static_cast<int8_t>(demoptr[2]);
    demoptr += DEMO_FRAME_BYTES;
    if (demoptr >= lastdemoptr)
        playstate = ps_completed;
    if (demoptr - demobuffer >= DEMO_BUFFER_BYTES - DEMO_END_MARGIN)
        return;
    controlx *= tics;
    controly *= tics;
}

int32_t Clamp(int32_t v, int32_t limit)
{
    return v < -limit ? -limit : (v > limit ? limit : v);
}

} // namespace

void PollKeyboardButtons()
{
    for (int i = 0; i < NUMBUTTONS; i++)
    {
        if (KeyDown(buttonscan[i]))
            buttonstate[i] = true;
    }
}

void PollMouseButtons()
{
    if (WheelPos < LastWheelPos)
        buttonstate[cb_wheeldown] = true;
    else if (WheelPos > LastWheelPos)
        buttonstate[cb_wheelup] = true;
    LastWheelPos = WheelPos;

    int buttons = IN_MouseButtons();
    // The fourth entry of the table is never consulted.
    for (int i = 0; i < 3; i++)
    {
        if (buttons & (1 << i))
            PressButton(buttonmouse[i]);
    }
}

void JoystickButtons(int buttons)
{
    for (int i = 0; i < JoyNumButtons && i < NUMBUTTONJOY; i++)
    {
        if (buttons & (1 << i))
            PressButton(buttonjoy[i]);
    }
}

void PollJoystickButtons()
{
    JoystickButtons(IN_JoyButtons());
}

void PollKeyboardMove()
{
    int32_t delta = Delta();
    if (KeyDown(dirscan[di_north]))
        controly -= delta;
    if (KeyDown(dirscan[di_south]))
        controly += delta;
    if (KeyDown(dirscan[di_west]))
        controlx -= delta;
    if (KeyDown(dirscan[di_east]))
        controlx += delta;
}

void PollMouseMove()
{
    int x, y;
    IN_GetMousePosition(&x, &y);
    if (IN_IsInputGrabbed())
        IN_CenterMouse();
    int32_t dx = x - static_cast<int32_t>(screenWidth / 2);
    int32_t dy = y - static_cast<int32_t>(screenHeight / 2);
    // Vertical motion counts twice as much as horizontal; neither is scaled
    // by the frame's length.
    controlx += dx * 10 / (13 - mouseadjustment);
    controly += dy * 20 / (13 - mouseadjustment);
}

void JoystickMove(int joyx, int joyy)
{
    int32_t delta = Delta();
    if (joyx > JOYDEADZONE || buttonstate[cb_turnright])
        controlx += delta;
    else if (joyx < -JOYDEADZONE || buttonstate[cb_turnleft])
        controlx -= delta;
    if (joyy > JOYDEADZONE || buttonstate[cb_backward])
        controly += delta;
    else if (joyy < -JOYDEADZONE || buttonstate[cb_forward])
        controly -= delta;
}

void PollJoystickMove()
{
    int x, y;
    IN_GetJoyDelta(&x, &y);
    JoystickMove(x, y);
}

void PollControls()
{
    IN_ProcessEvents();

    if (DemoRules())
        PaceDemoFrame();
    else
        CalcTics();

    controlx = controly = 0;
    for (int i = 0; i < NUMBUTTONS; i++)
    {
        buttonheld[i] = buttonstate[i];
        buttonstate[i] = false;
    }

    if (demoplayback)
    {
        PlayDemoFrame();
        return;
    }

    bool mouse = mouseenabled && IN_IsInputGrabbed();
    PollKeyboardButtons();
    if (mouse)
        PollMouseButtons();
    if (joystickenabled)
        PollJoystickButtons();
    PollKeyboardMove();
    if (mouse)
        PollMouseMove();
    if (joystickenabled)
        PollJoystickMove();

    int32_t limit = MAXCONTROLPERTIC * tics;
    controlx = Clamp(controlx, limit);
    controly = Clamp(controly, limit);

    if (!demorecord || !demoptr || demoptr + DEMO_FRAME_BYTES > lastdemoptr)
        return;

    controlx /= tics;
    controly /= tics;
    uint8_t buttonbits = 0;
    for (int i = 0; i < DEMO_BUTTONS; i++)
    {
        if (buttonstate[i])
            buttonbits |= static_cast<uint8_t>(1 << i);
    }
    demoptr[0] = buttonbits;
    demoptr[1] = static_cast<uint8_t>(static_cast<int8_t>(controlx));
    demoptr[2] = static_cast<uint8_t>(static_cast<int8_t>(controly));
    demoptr += DEMO_FRAME_BYTES;
    if (demoptr >= lastdemoptr - DEMO_END_MARGIN)
    {
        // The buffer is full: the recording ends with this frame. Kept: its
        // amounts stay per tic, so the player moves a quarter as far; a
        // playback plays that frame the same way.
        playstate = ps_completed;
        return;
    }
    controlx *= tics;
    controly *= tics;
}

void PlayL_ResetControls()
{
    std::memset(buttonstate, 0, sizeof(buttonstate));
    std::memset(buttonheld, 0, sizeof(buttonheld));
    controlx = controly = 0;
    LastWheelPos = 0;
    mouseenabled = joystickenabled = false;
    mouseadjustment = MOUSEADJUSTMENT_AT_LOAD;
    std::copy(dirscanAtLoad.begin(), dirscanAtLoad.end(), dirscan);
    std::copy(buttonscanAtLoad.begin(), buttonscanAtLoad.end(), buttonscan);
    std::copy(buttonmouseAtLoad.begin(), buttonmouseAtLoad.end(), buttonmouse);
    std::copy(buttonjoyAtLoad.begin(), buttonjoyAtLoad.end(), buttonjoy);
}
