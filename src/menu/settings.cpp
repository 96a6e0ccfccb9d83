// The settings screens of the control panel: the two volume sliders, the
// controls menu with mouse and joystick switches and the mouse sensitivity,
// the custom-controls screen where keys, mouse buttons and joystick buttons
// are bound, and the view-size screen. They change the values in memory at
// once; the configuration file keeps them when the program quits.
#include "menu/menu.h"
#include "menu/menu_local.h"

#include <cstdio>
#include <cstring>

#include "audio/sd.h"
#include "draw/draw.h"
#include "game/playscreen.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "play/controls.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

constexpr CP_iteminfo StartCtlItems = {24, 86, 4, -1, 56};
constexpr CP_itemtype StartCtlMenu[4] = {
    {is_disabled, "Mouse Enabled", nullptr},
    {is_disabled, "Mouse Sensitivity", MouseSensitivity},
    {is_disabled, "Joystick Enabled", nullptr},
    {is_normal, "Customize controls", CustomControls},
};
enum CtlItem : int
{
    ctl_mouseenabled,
    ctl_mousesensitivity,
    ctl_joystickenabled,
    ctl_customize,
};

// The custom-controls screen's nine pointer places: the four rows and the
// disabled places between them that space the pointer.
constexpr CP_iteminfo StartCusItems = {8, 74, 9, -1, 0};
constexpr CP_itemtype StartCusMenu[9] = {
    {is_normal, "", nullptr}, {is_disabled, "", nullptr}, {is_disabled, "", nullptr},
    {is_normal, "", nullptr}, {is_disabled, "", nullptr}, {is_disabled, "", nullptr},
    {is_normal, "", nullptr}, {is_disabled, "", nullptr}, {is_normal, "", nullptr},
};
enum CusItem : int
{
    cus_mouse = 0,
    cus_joystick = 3,
    cus_keyboard = 6,
    cus_keymove = 8,
};

// A row's text line is 13 * row + 48; its pointer place is item
// (line - 74) / 13.
constexpr int ROW_MOUSE = 2;
constexpr int ROW_JOYSTICK = 5;
constexpr int ROW_KEYBOARD = 8;
constexpr int ROW_KEYMOVE = 10;
constexpr int CST_START = 74; // the text line of item 0
constexpr int COLUMN_X = 60;  // column c prints at 60 + 60 c
constexpr int COLUMN_STEP = 60;

int RowY(int row)
{
    return 13 * row + 48;
}

int ColumnX(int column)
{
    return COLUMN_X + COLUMN_STEP * column;
}

enum DeviceType : int
{
    dev_mouse = 0,
    dev_joystick = 1,
    dev_keyboardbuttons = 2,
    dev_keyboardmove = 3,
};

struct CustomCtrls
{
    int16_t allowed[4];
};
// The "Run" column cannot be given to a mouse button.
constexpr CustomCtrls mouseallowed = {{0, 1, 1, 1}};
constexpr CustomCtrls allallowed = {{1, 1, 1, 1}};

constexpr const char* mbarray[4] = {"b0", "b1", "b2", "b3"};

// The custom-controls item highlighted last.
int lastwhich = -1;

struct Exit
{
    bool accept, cancel;
};

// Cursor button 1, Space or Return accepts; otherwise button 2 or Escape
// cancels.
Exit ReadExit(const CursorInfo& ci, bool spaceAccepts = true)
{
    Exit e{};
    e.accept = ci.button1 || (spaceAccepts && Keyboard[sc_Space]) || Keyboard[sc_Return];
    e.cancel = !e.accept && (ci.button2 || Keyboard[sc_Escape]);
    return e;
}

void PrintWindowFullWidth()
{
    WindowX = 0;
    WindowW = 320;
}

void Colour(int fore, int back = MENU_BACK)
{
    fontcolor = static_cast<uint8_t>(fore);
    backcolor = static_cast<uint8_t>(back);
}

// ---------------------------------------------------------------------------
// Audio

void PrintVolume(int volume, int y, bool selected)
{
    char number[8];
    std::snprintf(number, sizeof number, "%d", volume);
    Colour(selected ? MENU_GREY : MENU_TEXT);
    // Above the middle of the knob.
    PrintX = static_cast<uint16_t>(2 * volume - 4 * static_cast<int>(std::strlen(number)) + 65);
    PrintY = static_cast<uint16_t>(y);
    US_Print(number);
}

void DrawTrough(int y)
{
    VWB_Bar(60, y, 210, 10, MENU_TEXT);
    DrawOutline(60, y, 210, 10, 0, MENU_HIGHLIGHT);
}

// ---------------------------------------------------------------------------
// Mouse sensitivity

void DrawSensitivitySlider()
{
    VWB_Bar(60, 97, 200, 10, MENU_TEXT);
    DrawOutline(60, 97, 200, 10, 0, MENU_HIGHLIGHT);
    DrawOutline(60 + 20 * mouseadjustment, 97, 20, 10, 0, MENU_GREY);
    VWB_Bar(61 + 20 * mouseadjustment, 98, 19, 9, MENU_EMPHASIS);
}

// ---------------------------------------------------------------------------
// Custom controls

void DrawRowBand()
{
    DrawWindow(5, PrintY - 1, 310, 13, MENU_BACK);
}

void PrintColumnLabels(const char* const labels[4])
{
    for (int c = 0; c < 4; c++)
    {
        PrintX = static_cast<uint16_t>(ColumnX(c));
        US_Print(labels[c]);
    }
    US_Print("\n");
}

constexpr const char* buttonLabels[4] = {"Run", "Open", "Fire", "Strafe"};
constexpr const char* moveLabels[4] = {"Left", "Right", "Frwd", "Bkwrd"};

void PrintRow(int row, void (*print)(int column))
{
    PrintY = static_cast<uint16_t>(RowY(row));
    for (int c = 0; c < 4; c++)
        print(c);
}

// The mouse and joystick rows are greyed, and their pointer place closed,
// while the device is switched off.
void DrawDeviceRow(int highlight, bool enabled, int item, int row, void (*print)(int column))
{
    Colour(!enabled ? MENU_GREY : highlight ? MENU_HIGHLIGHT : MENU_TEXT);
    CusMenu[item].state = enabled ? is_normal : is_disabled;
    PrintRow(row, print);
}

// A device button's logical button as the mouse and joystick rows show it:
// the first of buttons 0..3 that holds the column's action.
void PrintDeviceColumn(const int32_t* table, int column)
{
    for (int i = 0; i < 4; i++)
        if (table[i] == order[column])
        {
            PrintX = static_cast<uint16_t>(ColumnX(column));
            US_Print(mbarray[i]);
            return;
        }
}

// Keyboard keys never count as the mouse's or the joystick's buttons.
void DropKeyboardButtons(CursorInfo* ci)
{
    if (Keyboard[sc_Return] || Keyboard[sc_Control] || Keyboard[sc_Alt])
    {
        IN_ClearKeysDown();
        ci->button1 = ci->button2 = false;
    }
}

bool AnyButton(const CursorInfo& ci)
{
    return ci.button1 || ci.button2 || ci.button3 || ci.button4;
}

void WaitNoDirection()
{
    CursorInfo ci;
    do
    {
        PL_Delay(5);
        ReadAnyControl(&ci);
    } while (ci.heading != hd_none);
}

// Waits for the device button or key to bind to column `which` of a row,
// with a blinking "?" in the column's box; true when something was bound,
// false when the pick was cancelled.
bool PickBinding(int which, int type, CursorInfo* ci)
{
    const int x = ColumnX(which);
    uint32_t lastBlinkTime = GetTimeCount();
    bool shown = false;
    Colour(0, MENU_TEXT);
    if (type == dev_keyboardbuttons || type == dev_keyboardmove)
        IN_ClearKeysDown();

    for (;;)
    {
        if (GetTimeCount() - lastBlinkTime > 10)
        {
            if (shown)
                VWB_Bar(x, PrintY + 1, 58, 10, MENU_TEXT);
            else
            {
                PrintX = static_cast<uint16_t>(x);
                US_Print("?");
                SD_PlaySound(SHOOTSND);
            }
            shown = !shown;
            lastBlinkTime = GetTimeCount();
            VH_UpdateScreen();
        }
        else
            PL_Delay(5);

        switch (type)
        {
            case dev_mouse:
            {
                // Exactly one of the left, right and middle buttons.
                const int buttons = IN_MouseButtons();
                const int button = buttons == 1 ? 0 : buttons == 2 ? 1 : buttons == 4 ? 2 : -1;
                if (button >= 0)
                {
                    BindDeviceButton(buttonmouse, button, order[which]);
                    SD_PlaySound(SHOOTDOORSND);
                    return true;
                }
                break;
            }
            case dev_joystick:
            {
                const int button = ci->button1   ? 0
                                   : ci->button2 ? 1
                                   : ci->button3 ? 2
                                   : ci->button4 ? 3
                                                 : -1;
                if (button >= 0)
                {
                    BindDeviceButton(buttonjoy, button, order[which]);
                    SD_PlaySound(SHOOTDOORSND);
                    return true;
                }
                break;
            }
            case dev_keyboardbuttons:
            case dev_keyboardmove:
                // Escape cannot be bound: it ends the pick. Kept: another
                // action that has the same key keeps it, so two actions may
                // share a key.
                if (LastScan && LastScan != sc_Escape)
                {
                    if (type == dev_keyboardbuttons)
                        buttonscan[order[which]] = LastScan;
                    else
                        dirscan[moveorder[which]] = LastScan;
                    ShootSnd();
                    IN_ClearKeysDown();
                    return true;
                }
                break;
        }

        // On the joystick row cursor button 2 is a button to bind, so only
        // Escape cancels there.
        if (Keyboard[sc_Escape] || (type != dev_joystick && ci->button2))
        {
            ShootSnd();
            return false;
        }

        ReadAnyControl(ci);
        if (type == dev_joystick)
            DropKeyboardButtons(ci);
    }
}

// Picks a column of one row and binds the device button or key pressed for
// it.
void EnterCtrlData(int index, const CustomCtrls* cust, void (*DrawRtn)(int), void (*PrintRtn)(int),
                   int type)
{
    ShootSnd();
    PrintY = static_cast<uint16_t>(RowY(index));
    IN_ClearKeysDown();

    int which = 0;
    while (which < 3 && !cust->allowed[which])
        which++;
    bool redraw = true;
    bool leave = false;

    do
    {
        if (redraw)
        {
            const int x = ColumnX(which);
            DrawRowBand();
            DrawRtn(1);
            DrawWindow(x - 2, PrintY, 60, 11, MENU_TEXT);
            DrawOutline(x - 2, PrintY, 60, 11, 0, MENU_HIGHLIGHT);
            Colour(0, MENU_TEXT);
            PrintRtn(which);
            Colour(MENU_TEXT);
            VH_UpdateScreen();
            WaitKeyUp();
            redraw = false;
        }

        PL_Delay(5);
        CursorInfo ci;
        ReadAnyControl(&ci);
        if (type == dev_mouse || type == dev_joystick)
            DropKeyboardButtons(&ci);

        const bool picking =
            (type == dev_mouse || type == dev_joystick) ? AnyButton(ci) : LastScan == sc_Return;
        if (picking)
        {
            PickBinding(which, type, &ci);
            Colour(MENU_TEXT);
            redraw = true;
            WaitKeyUp();
            continue;
        }

        if (ci.button2 || Keyboard[sc_Escape])
            leave = true;

        switch (ci.heading)
        {
            case hd_north:
            case hd_south:
                leave = true;
                break;
            case hd_west:
            case hd_east:
            {
                const int dir = ci.heading == hd_east ? 1 : -1;
                do
                    which = (which + dir + 4) % 4;
                while (!cust->allowed[which]);
                redraw = true;
                SD_PlaySound(ATKPISTOLSND);
                WaitNoDirection();
                IN_ClearKeysDown();
                break;
            }
            default:
                break;
        }
    } while (!leave);

    ShootSnd();
    WaitKeyUp();
    DrawRowBand();
}

void LastRowLines(int which)
{
    const int y = CST_START + ITEM_SPACING * which;
    VWB_Hlin(7, 32, y - 1, MENU_GREY);
    VWB_Hlin(7, 32, y + 12, MENU_FRAME_DARK);
    VWB_Hlin(7, 32, y - 2, 0);
    VWB_Hlin(7, 32, y + 13, 0);
}

void DrawRowOf(int which, int highlight)
{
    switch (which)
    {
        case cus_mouse:
            DrawCustMouse(highlight);
            break;
        case cus_joystick:
            DrawCustJoy(highlight);
            break;
        case cus_keyboard:
            DrawCustKeybd(highlight);
            break;
        case cus_keymove:
            DrawCustKeys(highlight);
            break;
        default:
            break;
    }
}

void FirstEnabledIfNone(CP_iteminfo* item_i, const CP_itemtype* items)
{
    const int c = item_i->cursor;
    if (c >= 0 && c < item_i->count && items[c].state != is_disabled)
        return;
    for (int i = 0; i < item_i->count; i++)
        if (items[i].state != is_disabled)
        {
            item_i->cursor = static_cast<int16_t>(i);
            return;
        }
}

} // namespace

CP_iteminfo CtlItems = StartCtlItems;
CP_itemtype CtlMenu[4] = {StartCtlMenu[0], StartCtlMenu[1], StartCtlMenu[2], StartCtlMenu[3]};
CP_iteminfo CusItems = StartCusItems;
CP_itemtype CusMenu[9] = {StartCusMenu[0], StartCusMenu[1], StartCusMenu[2],
                          StartCusMenu[3], StartCusMenu[4], StartCusMenu[5],
                          StartCusMenu[6], StartCusMenu[7], StartCusMenu[8]};

const int8_t order[4] = {cb_run, cb_use, cb_attack, cb_strafe};
const int moveorder[4] = {di_west, di_east, di_north, di_south};

void SettingsReset()
{
    CtlItems = StartCtlItems;
    std::memcpy(CtlMenu, StartCtlMenu, sizeof CtlMenu);
    CusItems = StartCusItems;
    std::memcpy(CusMenu, StartCusMenu, sizeof CusMenu);
    lastwhich = -1;
}

void BindDeviceButton(int32_t* table, int button, int action)
{
    for (int i = 0; i < 4; i++)
        if (table[i] == action)
        {
            table[i] = cb_none;
            break;
        }
    table[button] = action;
}

// ---------------------------------------------------------------------------
// Audio

int AdjustVolume(int)
{
    const uint8_t oldsound = soundvol, oldmusic = musicvol;
    bool music = false;
    DrawSoundVols(music);
    MenuFadeIn();
    WaitKeyUp();

    Exit e{};
    do
    {
        PL_Delay(5);
        CursorInfo ci;
        ReadAnyControl(&ci);
        uint8_t& volume = music ? musicvol : soundvol;
        bool changed = false;
        switch (ci.heading)
        {
            case hd_north:
            case hd_south:
                music = !music;
                DrawSoundVols(music);
                IN_ClearKeysDown();
                break;
            case hd_west:
                if (volume > 0)
                {
                    volume--;
                    changed = true;
                }
                break;
            case hd_east:
                if (volume < 100)
                {
                    volume++;
                    changed = true;
                }
                break;
            default:
                break;
        }
        if (changed)
        {
            DrawSoundVols(music);
            SD_ApplyVolumes();
            TicDelay(2);
        }
        e = ReadExit(ci);
    } while (!e.accept && !e.cancel);

    if (e.cancel)
    {
        soundvol = oldsound;
        musicvol = oldmusic;
        SD_ApplyVolumes();
    }
    ShootSnd();
    WaitKeyUp();
    MenuFadeOut();
    return 0;
}

void DrawSoundVols(bool musicSelected)
{
    ClearMScreen();
    DrawWindow(40, 25, 240, 145, MENU_BACK);
    VWB_DrawPic(112, 184, KEYHINT_PIC);
    PrintWindowFullWidth();

    Colour(MENU_GREY);
    PrintY = 30;
    US_CPrint("Audio Control");
    Colour(MENU_TEXT);
    PrintY = 58;
    US_CPrint("Sound");
    PrintY = 108;
    US_CPrint("Music");

    PrintVolume(soundvol, 84, !musicSelected);
    PrintVolume(musicvol, 134, musicSelected);

    DrawTrough(72);
    DrawTrough(122);
    DrawSliderBox(60, 72, soundvol, 2, 10, 10, musicSelected ? MENU_TEXT : MENU_GREY);
    DrawSliderBox(60, 122, musicvol, 2, 10, 10, musicSelected ? MENU_GREY : MENU_TEXT);
    VH_UpdateScreen();
}

void DrawSliderBox(int x, int y, int value, int step, int w, int h, int color)
{
    const int knobx = x + value * step;
    DrawOutline(knobx, y, w, h, 0, color);
    VWB_Bar(knobx + 1, y + 1, w - 1, h - 1, color == MENU_GREY ? MENU_EMPHASIS : MENU_HIGHLIGHT);
}

// ---------------------------------------------------------------------------
// Controls

int CP_Control(int)
{
    DrawCtlScreen();
    MenuFadeIn();
    WaitKeyUp();

    int which;
    do
    {
        which = HandleMenu(&CtlItems, CtlMenu, nullptr);
        switch (which)
        {
            case ctl_mouseenabled:
                mouseenabled = !mouseenabled;
                if (IN_IsInputGrabbed())
                    IN_CenterMouse();
                DrawCtlScreen();
                CusItems.cursor = -1;
                ShootSnd();
                break;
            case ctl_joystickenabled:
                joystickenabled = !joystickenabled;
                DrawCtlScreen();
                CusItems.cursor = -1;
                ShootSnd();
                break;
            case ctl_mousesensitivity:
            case ctl_customize:
                DrawCtlScreen();
                MenuFadeIn();
                WaitKeyUp();
                break;
            default:
                break;
        }
    } while (which >= 0);

    MenuFadeOut();
    return 0;
}

void DrawCtlScreen()
{
    ClearMScreen();
    VWB_DrawPic(0, 0, CONTROLTITLE_PIC);
    VWB_DrawPic(112, 184, KEYHINT_PIC);
    DrawWindow(16, 81, 284, 60, MENU_BACK);
    PrintWindowFullWidth();
    Colour(MENU_TEXT);

    if (IN_JoyPresent())
        CtlMenu[ctl_joystickenabled].state = is_normal;
    if (MousePresent)
        CtlMenu[ctl_mouseenabled].state = CtlMenu[ctl_mousesensitivity].state = is_normal;
    // The sensitivity is for a mouse in use.
    CtlMenu[ctl_mousesensitivity].state = mouseenabled ? is_normal : is_disabled;

    DrawMenu(&CtlItems, CtlMenu);
    VWB_DrawPic(56, 89, mouseenabled ? CHECKED_PIC : UNCHECKED_PIC);
    VWB_DrawPic(56, 115, joystickenabled ? CHECKED_PIC : UNCHECKED_PIC);

    FirstEnabledIfNone(&CtlItems, CtlMenu);
    DrawMenuGun(&CtlItems);
    VH_UpdateScreen();
}

int MouseSensitivity(int)
{
    const int32_t old = mouseadjustment;
    DrawMouseSens();

    Exit e{};
    do
    {
        PL_Delay(5);
        CursorInfo ci;
        ReadAnyControl(&ci);
        bool changed = false;
        switch (ci.heading)
        {
            case hd_north:
            case hd_west:
                if (mouseadjustment > 0)
                {
                    mouseadjustment--;
                    changed = true;
                }
                break;
            case hd_south:
            case hd_east:
                if (mouseadjustment < 9)
                {
                    mouseadjustment++;
                    changed = true;
                }
                break;
            default:
                break;
        }
        if (changed)
        {
            DrawSensitivitySlider();
            VH_UpdateScreen();
            SD_PlaySound(ATKPISTOLSND);
            TicDelay(20);
        }
        e = ReadExit(ci);
    } while (!e.accept && !e.cancel);

    if (e.cancel)
        mouseadjustment = old;
    ShootSnd();
    WaitKeyUp();
    MenuFadeOut();
    return 0;
}

void DrawMouseSens()
{
    ClearMScreen();
    VWB_DrawPic(112, 184, KEYHINT_PIC);
    DrawWindow(10, 80, 300, 30, MENU_BACK);
    PrintWindowFullWidth();
    Colour(MENU_GREY);
    PrintY = 82;
    US_CPrint("Adjust Mouse Sensitivity");
    Colour(MENU_TEXT);
    PrintX = 14;
    PrintY = 95;
    US_Print("Slow");
    PrintX = 269;
    US_Print("Fast");
    DrawSensitivitySlider();
    VH_UpdateScreen();
    MenuFadeIn();
}

// ---------------------------------------------------------------------------
// Custom controls

int CustomControls(int)
{
    DrawCustomScreen();
    int which;
    do
    {
        which = HandleMenu(&CusItems, CusMenu, FixupCustom);
        switch (which)
        {
            case cus_mouse:
                DefineMouseBtns();
                DrawCustMouse(1);
                break;
            case cus_joystick:
                DefineJoyBtns();
                DrawCustJoy(1);
                break;
            case cus_keyboard:
                DefineKeyBtns();
                DrawCustKeybd(1);
                break;
            case cus_keymove:
                DefineKeyMove();
                DrawCustKeys(1);
                break;
            default:
                break;
        }
    } while (which >= 0);

    MenuFadeOut();
    return 0;
}

void DefineMouseBtns()
{
    EnterCtrlData(ROW_MOUSE, &mouseallowed, DrawCustMouse, PrintCustMouse, dev_mouse);
}

void DefineJoyBtns()
{
    EnterCtrlData(ROW_JOYSTICK, &allallowed, DrawCustJoy, PrintCustJoy, dev_joystick);
}

void DefineKeyBtns()
{
    EnterCtrlData(ROW_KEYBOARD, &allallowed, DrawCustKeybd, PrintCustKeybd, dev_keyboardbuttons);
}

void DefineKeyMove()
{
    EnterCtrlData(ROW_KEYMOVE, &allallowed, DrawCustKeys, PrintCustKeys, dev_keyboardmove);
}

void FixupCustom(int which)
{
    LastRowLines(which);
    DrawRowOf(which, 1);
    if (lastwhich >= 0)
    {
        LastRowLines(lastwhich);
        if (lastwhich != which)
            DrawRowOf(lastwhich, 0);
    }
    lastwhich = which;
}

void DrawCustomScreen()
{
    ClearMScreen();
    PrintWindowFullWidth();
    VWB_DrawPic(112, 184, KEYHINT_PIC);
    VWB_DrawPic(0, 0, CUSTOMTITLE_PIC);

    // Each row's band is drawn on the line the printing has reached; the
    // rows then print at their own lines, the same ones with the menu
    // font's 13-pixel lines.
    Colour(MENU_GREY);
    PrintY = 48;
    US_CPrint("Mouse\n");
    Colour(MENU_TEXT);
    PrintColumnLabels(buttonLabels);
    DrawRowBand();
    DrawCustMouse(0);
    US_Print("\n");

    Colour(MENU_GREY);
    US_CPrint("Joystick/Gamepad\n");
    Colour(MENU_TEXT);
    PrintColumnLabels(buttonLabels);
    DrawRowBand();
    DrawCustJoy(0);
    US_Print("\n");

    Colour(MENU_GREY);
    US_CPrint("Keyboard\n");
    Colour(MENU_TEXT);
    PrintColumnLabels(buttonLabels);
    DrawRowBand();
    DrawCustKeybd(0);
    US_Print("\n");

    Colour(MENU_TEXT);
    PrintColumnLabels(moveLabels);
    DrawRowBand();
    DrawCustKeys(0);

    FirstEnabledIfNone(&CusItems, CusMenu);
    VH_UpdateScreen();
    MenuFadeIn();
}

void DrawCustMouse(int highlight)
{
    DrawDeviceRow(highlight, mouseenabled, cus_mouse, ROW_MOUSE, PrintCustMouse);
}

void DrawCustJoy(int highlight)
{
    DrawDeviceRow(highlight, joystickenabled, cus_joystick, ROW_JOYSTICK, PrintCustJoy);
}

void DrawCustKeybd(int highlight)
{
    Colour(highlight ? MENU_HIGHLIGHT : MENU_TEXT);
    PrintRow(ROW_KEYBOARD, PrintCustKeybd);
}

void DrawCustKeys(int highlight)
{
    Colour(highlight ? MENU_HIGHLIGHT : MENU_TEXT);
    PrintRow(ROW_KEYMOVE, PrintCustKeys);
}

void PrintCustMouse(int column)
{
    PrintDeviceColumn(buttonmouse, column);
}

void PrintCustJoy(int column)
{
    PrintDeviceColumn(buttonjoy, column);
}

void PrintCustKeybd(int column)
{
    PrintX = static_cast<uint16_t>(ColumnX(column));
    US_Print(IN_GetScanName(buttonscan[order[column]]));
}

void PrintCustKeys(int column)
{
    PrintX = static_cast<uint16_t>(ColumnX(column));
    US_Print(IN_GetScanName(dirscan[moveorder[column]]));
}

// ---------------------------------------------------------------------------
// View size

int CP_ChangeView(int)
{
    WindowX = WindowY = 0;
    WindowW = 320;
    WindowH = 200;
    const int32_t oldview = viewsize;
    int32_t newview = viewsize;
    DrawChangeView(newview);
    MenuFadeIn();

    Exit e{};
    do
    {
        CheckPause();
        PL_Delay(5);
        CursorInfo ci;
        ReadAnyControl(&ci);
        int dir = 0;
        if (ci.heading == hd_north || ci.heading == hd_east)
            dir = 1;
        else if (ci.heading == hd_south || ci.heading == hd_west)
            dir = -1;
        if (dir)
        {
            // Each press redraws and sounds, even at either end.
            newview += dir;
            if (newview > FULLSCREEN_VIEW)
                newview = FULLSCREEN_VIEW;
            if (newview < STATUSBAR_VIEW)
                newview = STATUSBAR_VIEW;
            DrawChangeView(newview);
            VH_UpdateScreen();
            ShootSnd();
            TicDelay(10);
        }
        e = ReadExit(ci, false);
    } while (!e.accept && !e.cancel);

    if (e.accept && newview != oldview)
    {
        ShootSnd();
        Message("Thinking...");
        NewViewSize(newview);
    }
    ShootSnd();
    MenuFadeOut();
    if (screenHeight % 200 != 0)
        VL_ClearScreen(0);
    return 0;
}

void DrawChangeView(int size)
{
    const int rescaledHeight = static_cast<int>(screenHeight) / scaleFactor;
    if (size != FULLSCREEN_VIEW)
        VWB_Bar(0, rescaledHeight - 40, 320, 40, bordercol);
    ShowViewSize(size);

    PrintY = static_cast<uint16_t>(rescaledHeight - 39);
    PrintWindowFullWidth();
    Colour(MENU_HIGHLIGHT);
    US_CPrint("Use arrows to size\n");
    US_CPrint("ENTER to accept\n");
    US_CPrint("ESC to cancel");
    VH_UpdateScreen();
}
