// Control polling: once a frame the keyboard, mouse and joystick become 22
// logical buttons and two movement amounts, through rebindable tables.
#pragma once

#include <cstdint>

enum ControlButton : int32_t
{
    cb_none = -1, // in a binding table: the device button does nothing
    cb_attack = 0,
    cb_strafe = 1, // turning input side-steps instead
    cb_run = 2,    // doubles walking and turning speed
    cb_use = 3,
    cb_slot1 = 4, // cb_slot1 .. cb_slot8: the keys 1 to 8; nothing reads them
    cb_slot2,
    cb_slot3,
    cb_slot4,
    cb_slot5,
    cb_slot6,
    cb_slot7,
    cb_slot8,
    cb_wheelup = 12,
    cb_wheeldown = 13,
    cb_escape = 14, // opens the control panel like the Escape key
    cb_pause = 15,
    cb_strafeleft = 16,
    cb_straferight = 17,
    cb_forward = 18, // the four movement buttons work with the joystick only
    cb_backward = 19,
    cb_turnleft = 20,
    cb_turnright = 21,
};
constexpr int NUMBUTTONS = 22;

constexpr int NUMDIRSCAN = 4;
constexpr int NUMBUTTONMOUSE = 4;
constexpr int NUMBUTTONJOY = 32;

// Indexes of dirscan.
enum ControlDirection : int32_t
{
    di_north = 0, // forward
    di_east = 1,  // turn right
    di_south = 2, // backward
    di_west = 3,  // turn left
};

constexpr int WALKSPEED = 35; // control units per tic, walking
constexpr int RUNSPEED = 70;  // running
constexpr int MAXCONTROLPERTIC = 100;
constexpr int JOYDEADZONE = 64; // of +-128

extern bool buttonstate[NUMBUTTONS]; // down this frame
extern bool buttonheld[NUMBUTTONS];  // down the frame before
// Turning (positive right, or side-stepping right while cb_strafe is down)
// and walking (negative forward) asked for this frame.
extern int32_t controlx, controly;
extern int32_t LastWheelPos;

// The player's choices (control menu, configuration file).
extern bool mouseenabled, joystickenabled;
extern int32_t mouseadjustment; // sensitivity 0..9

// Binding tables, stored in the configuration file in this order.
extern int32_t dirscan[NUMDIRSCAN];         // key code of each walking direction
extern int32_t buttonscan[NUMBUTTONS];      // key code of each logical button; 0 none
extern int32_t buttonmouse[NUMBUTTONMOUSE]; // logical button of each mouse button
extern int32_t buttonjoy[NUMBUTTONJOY];     // logical button of each joystick button

// Once a frame, before anything moves: events, the frame's tics, buttons,
// movement, the clamp and, while a demo is recorded, its entry.
void PollControls();
// The controls' part of Play_ResetState: no button down or held, no
// movement, the default bindings and switches.
void PlayL_ResetControls();

void PollKeyboardButtons();
void PollMouseButtons();
void PollJoystickButtons();
void PollKeyboardMove();
void PollMouseMove();
void PollJoystickMove();

// The buttons of a joystick reading (bit i = button i), and the movement of
// a deflection of (x, y) in -128..127; PollJoystickButtons and
// PollJoystickMove hand the device's reading to these.
void JoystickButtons(int buttons);
void JoystickMove(int joyx, int joyy);
