// The menu framework. Owns what every control-panel screen shares: the menu
// loop with its blinking pointer gun, quick keys and cursor reading from
// keyboard, mouse and joystick, the colours of item texts, message boxes and
// the yes/no question, the pause key inside menus, the panel's pictures and
// its music and fades. The screens themselves (main menu, settings, load and
// save) are their own files; this one draws no screen of its own but the
// backdrop.
#include "menu/framework.h"

#include <cstring>

#include "audio/sd.h"
#include "ca/ca.h"
#include "main/records.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "play/controls.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

int lastitem = -1;
bool redrawitem = true;
int SoundStatus = 1;
int lastmusic;

namespace
{

constexpr int POINTER_WIDTH = 25; // the area a pointer frame covers
constexpr int POINTER_HEIGHT = 16;
constexpr uint32_t BLINK_TICS = 12;
constexpr uint32_t HALFSTEP_MS = 114;
constexpr int HALFSTEP_PIXELS = 6;
constexpr int REPEAT_TICS = 20; // a held direction moves the pointer again after this
constexpr int MOUSE_STEP = 60;  // pixels from the centre that make a heading
constexpr int JOY_STEP = 60;    // of +-128
constexpr uint32_t CONFIRM_BLINK_TICS = 10;
constexpr uint32_t PAUSE_MS = 24;

// Item text colours by state, selected and not.
constexpr uint8_t color_hlite[4] = {MENU_GREY, MENU_HIGHLIGHT, MENU_EMPHASIS, 103};
constexpr uint8_t color_norml[4] = {MENU_GREY, MENU_TEXT, MENU_GREY, 107};

bool Enabled(const CP_itemtype& item)
{
    return item.state != is_disabled;
}

// The first item the pointer may stand on, or -1 when every item is
// disabled.
int FirstEnabled(const CP_iteminfo* item_i, const CP_itemtype* items)
{
    for (int i = 0; i < item_i->count; i++)
        if (Enabled(items[i]))
            return i;
    return -1;
}

void PrintItem(const CP_iteminfo* item_i, const CP_itemtype* items, int which)
{
    PrintX = static_cast<uint16_t>(item_i->x + item_i->textindent);
    PrintY = static_cast<uint16_t>(item_i->y + which * ITEM_SPACING);
    US_Print(items[which].text);
}

bool ChooseKeyDown(const CursorInfo& ci)
{
    return ci.button1 || Keyboard[sc_Space] || Keyboard[sc_Return];
}

// Left Alt is the keyboard's second cursor button, but alone it never leaves
// a menu: it is held for other things.
bool LeaveKeyDown(const CursorInfo& ci)
{
    return (ci.button2 && !Keyboard[sc_Alt]) || Keyboard[sc_Escape];
}

// The item after (or before) which that the pointer may stand on, wrapping
// round the menu.
int StepItem(const CP_iteminfo* item_i, const CP_itemtype* items, int which, int dir)
{
    do
    {
        which += dir;
        if (which < 0)
            which = item_i->count - 1;
        else if (which >= item_i->count)
            which = 0;
    } while (!Enabled(items[which]));
    return which;
}

// The item a typed character jumps to: the next enabled one whose text starts
// with it, after which and then from the top; -1 when there is none.
int QuickKeyItem(const CP_iteminfo* item_i, const CP_itemtype* items, int which, int key)
{
    for (int pass = 0; pass < 2; pass++)
    {
        int from = pass == 0 ? which + 1 : 0;
        int to = pass == 0 ? item_i->count : which;
        for (int i = from; i < to; i++)
            if (Enabled(items[i]) && static_cast<unsigned char>(items[i].text[0]) == key)
                return i;
    }
    return -1;
}

} // namespace

// ---------------------------------------------------------------------------
// The menu loop

int HandleMenu(CP_iteminfo* item_i, CP_itemtype* items, void (*routine)(int which))
{
    // A cursor that names no item the pointer may stand on starts on the
    // first one that it may; a menu with none is left at once rather than
    // searched for ever.
    int which = item_i->cursor;
    if (which < 0 || which >= item_i->count || !Enabled(items[which]))
        which = FirstEnabled(item_i, items);
    if (which < 0)
        return -1;

    const int x = item_i->x & ~7;
    const int basey = item_i->y - 2;
    int y = basey + which * ITEM_SPACING;

    VWB_DrawPic(x, y, POINTER1_PIC);
    SetTextColor(items + which, 1);
    if (redrawitem)
        PrintItem(item_i, items, which);
    if (routine)
        routine(which);
    VH_UpdateScreen();

    int shape = POINTER1_PIC;
    uint32_t lastBlinkTime = GetTimeCount();
    int exit = 0;
    IN_ClearKeysDown();

    do
    {
        if (GetTimeCount() - lastBlinkTime > BLINK_TICS)
        {
            lastBlinkTime = GetTimeCount();
            shape = shape == POINTER1_PIC ? POINTER2_PIC : POINTER1_PIC;
            VWB_DrawPic(x, y, shape);
            if (routine)
                routine(which);
            VH_UpdateScreen();
        }
        else
            PL_Delay(5);

        CheckPause();

        if (LastASCII)
        {
            int key = static_cast<unsigned char>(LastASCII);
            if (key > 96)
                key -= 32;
            int found = QuickKeyItem(item_i, items, which, key);
            if (found >= 0)
            {
                EraseGun(item_i, items, x, y, which);
                which = found;
                DrawGun(item_i, items, x, &y, which, basey, routine);
                IN_ClearKeysDown();
            }
        }

        CursorInfo ci;
        ReadAnyControl(&ci);
        if (ci.heading == hd_north || ci.heading == hd_south)
        {
            const int dir = ci.heading == hd_north ? -1 : 1;
            EraseGun(item_i, items, x, y, which);
            // A half step toward an enabled neighbour first; none toward a
            // disabled one or past the end of the list.
            const int next = which + dir;
            if (next >= 0 && next < item_i->count && Enabled(items[next]))
            {
                y += dir * HALFSTEP_PIXELS;
                DrawHalfStep(x, y);
            }
            which = StepItem(item_i, items, which, dir);
            DrawGun(item_i, items, x, &y, which, basey, routine);
            TicDelay(REPEAT_TICS);
        }

        if (ChooseKeyDown(ci))
            exit = 1;
        if (LeaveKeyDown(ci))
            exit = 2;
    } while (!exit);

    IN_ClearKeysDown();

    if (lastitem != which)
    {
        VWB_Bar(x - 1, y, POINTER_WIDTH, POINTER_HEIGHT, MENU_BACK);
        PrintItem(item_i, items, which);
        redrawitem = true;
    }
    else
        redrawitem = false;

    if (routine)
        routine(which);
    VH_UpdateScreen();

    item_i->cursor = static_cast<int16_t>(which);
    lastitem = which;

    if (exit == 2)
    {
        ShootSnd();
        return -1;
    }
    if (items[which].action)
    {
        ShootSnd();
        MenuFadeOut();
        items[which].action(0);
    }
    return which;
}

void DrawMenu(const CP_iteminfo* item_i, CP_itemtype* items)
{
    WindowX = PrintX = static_cast<uint16_t>(item_i->x + item_i->textindent);
    WindowY = PrintY = static_cast<uint16_t>(item_i->y);
    WindowW = 320;
    WindowH = 200;

    for (int i = 0; i < item_i->count; i++)
    {
        SetTextColor(items + i, item_i->cursor == i);
        PrintY = static_cast<uint16_t>(item_i->y + i * ITEM_SPACING);
        if (Enabled(items[i]))
            US_Print(items[i].text);
        else
        {
            fontcolor = MENU_GREY;
            US_Print(items[i].text);
            fontcolor = MENU_TEXT;
        }
        US_Print("\n");
    }
}

void SetTextColor(const CP_itemtype* item, int selected)
{
    int state = item->state;
    if (state < is_disabled || state > is_unavailable)
        state = is_normal;
    fontcolor = selected ? color_hlite[state] : color_norml[state];
    backcolor = MENU_BACK;
}

void DrawGun(const CP_iteminfo* item_i, CP_itemtype* items, int x, int* y, int which, int basey,
             void (*routine)(int which))
{
    VWB_Bar(x - 1, *y, POINTER_WIDTH, POINTER_HEIGHT, MENU_BACK);
    *y = basey + which * ITEM_SPACING;
    VWB_DrawPic(x, *y, POINTER1_PIC);
    SetTextColor(items + which, 1);
    PrintItem(item_i, items, which);
    if (routine)
        routine(which);
    VH_UpdateScreen();
}

void EraseGun(const CP_iteminfo* item_i, CP_itemtype* items, int x, int y, int which)
{
    VWB_Bar(x - 1, y, POINTER_WIDTH, POINTER_HEIGHT, MENU_BACK);
    SetTextColor(items + which, 0);
    PrintItem(item_i, items, which);
    VH_UpdateScreen();
}

void DrawHalfStep(int x, int y)
{
    VWB_DrawPic(x, y, POINTER1_PIC);
    VH_UpdateScreen();
    PL_Delay(HALFSTEP_MS);
}

void DrawMenuGun(const CP_iteminfo* item_i)
{
    if (item_i->cursor < 0)
        return;
    VWB_DrawPic(item_i->x & ~7, item_i->y - 2 + item_i->cursor * ITEM_SPACING, POINTER1_PIC);
}

// ---------------------------------------------------------------------------
// Reading the cursor

void ReadAnyControl(CursorInfo* ci)
{
    IN_ReadControl(0, ci);

    bool mouseactive = false;
    if (mouseenabled && IN_IsInputGrabbed())
    {
        int mousex, mousey;
        IN_GetMousePosition(&mousex, &mousey);
        const int centrex = static_cast<int>(screenWidth / 2);
        const int centrey = static_cast<int>(screenHeight / 2);
        if (mousey - centrey < -MOUSE_STEP)
        {
            ci->heading = hd_north;
            mouseactive = true;
        }
        else if (mousey - centrey > MOUSE_STEP)
        {
            ci->heading = hd_south;
            mouseactive = true;
        }
        if (mousex - centrex < -MOUSE_STEP)
        {
            ci->heading = hd_west;
            mouseactive = true;
        }
        else if (mousex - centrex > MOUSE_STEP)
        {
            ci->heading = hd_east;
            mouseactive = true;
        }
        if (mouseactive)
            IN_CenterMouse();

        const int buttons = IN_MouseButtons();
        if (buttons)
        {
            ci->button1 = ci->button1 || (buttons & 1);
            ci->button2 = ci->button2 || (buttons & 2);
            ci->button3 = ci->button3 || (buttons & 4);
            mouseactive = true;
        }
    }

    if (!mouseactive && joystickenabled)
    {
        int joyx, joyy;
        IN_GetJoyDelta(&joyx, &joyy);
        if (joyy < -JOY_STEP)
            ci->heading = hd_north;
        else if (joyy > JOY_STEP)
            ci->heading = hd_south;
        if (joyx < -JOY_STEP)
            ci->heading = hd_west;
        else if (joyx > JOY_STEP)
            ci->heading = hd_east;

        const int buttons = IN_JoyButtons();
        if (buttons)
        {
            ci->button1 = ci->button1 || (buttons & 1);
            ci->button2 = ci->button2 || (buttons & 2);
            ci->button3 = ci->button3 || (buttons & 4);
            ci->button4 = ci->button4 || (buttons & 8);
        }
    }
}

void TicDelay(int count)
{
    const uint32_t start = GetTimeCount();
    CursorInfo ci;
    do
    {
        PL_Delay(5);
        ReadAnyControl(&ci);
    } while (GetTimeCount() - start < static_cast<uint32_t>(count) && ci.heading != hd_none);
}

void WaitKeyUp()
{
    // Each look reads the devices afresh; a button let go without an event
    // (a joystick's, say) still ends the wait.
    CursorInfo ci;
    ReadAnyControl(&ci);
    while (ci.button1 || ci.button2 || ci.button3 || ci.button4 || Keyboard[sc_Space] ||
           Keyboard[sc_Return] || Keyboard[sc_Escape])
    {
        PL_Delay(5);
        ReadAnyControl(&ci);
    }
}

// ---------------------------------------------------------------------------
// Message boxes

void Message(const char* text)
{
    CA_CacheGrChunk(MENUFONT_CHUNK);
    fontnumber = 1;

    // The box is as high as the lines and as wide as the widest of them; the
    // last line is given 10 pixels more.
    uint16_t w, lineh;
    VW_MeasurePropString("", &w, &lineh);
    int h = lineh;
    int mw = 0;
    char line[256];
    for (const char* s = text;;)
    {
        const char* nl = std::strchr(s, '\n');
        size_t len = nl ? static_cast<size_t>(nl - s) : std::strlen(s);
        size_t copy = len < sizeof(line) - 1 ? len : sizeof(line) - 1;
        std::memcpy(line, s, copy);
        line[copy] = 0;
        VW_MeasurePropString(line, &w, &lineh);
        if (!nl)
        {
            if (w + 10 > mw)
                mw = w + 10;
            break;
        }
        if (w > mw)
            mw = w;
        h += lineh;
        s = nl + 1;
    }
    // A text too large for the screen (a saved game's name, say) gets the
    // largest box the screen holds rather than a box off its edge.
    if (mw > 300)
        mw = 300;
    if (h > WindowH - 10)
        h = WindowH - 10;

    PrintY = static_cast<uint16_t>(WindowH / 2 - h / 2);
    PrintX = WindowX = static_cast<uint16_t>(160 - mw / 2);
    DrawWindow(WindowX - 5, PrintY - 5, mw + 10, h + 10, MENU_TEXT);
    DrawOutline(WindowX - 5, PrintY - 5, mw + 10, h + 10, 0, MENU_HIGHLIGHT);
    fontcolor = 0;
    backcolor = MENU_TEXT;
    US_Print(text);
    VH_UpdateScreen();
}

int Confirm(const char* text)
{
    Message(text);
    IN_ClearKeysDown();
    WaitKeyUp();

    // A blinking "_" where the text ended.
    const int x = PrintX, y = PrintY;
    bool shown = false;
    uint32_t lastBlinkTime = GetTimeCount();
    CursorInfo ci;
    for (;;)
    {
        ReadAnyControl(&ci);
        if (Keyboard[sc_Y] || Keyboard[sc_N] || Keyboard[sc_Escape] || ci.button1 || ci.button2)
            break;
        if (GetTimeCount() - lastBlinkTime >= CONFIRM_BLINK_TICS)
        {
            if (shown)
            {
                if (x < 320 && y < 200)
                    VWB_Bar(x, y, x + 8 <= 320 ? 8 : 320 - x, y + 13 <= 200 ? 13 : 200 - y,
                            MENU_TEXT);
            }
            else
            {
                PrintX = static_cast<uint16_t>(x);
                PrintY = static_cast<uint16_t>(y);
                US_Print("_");
            }
            shown = !shown;
            VH_UpdateScreen();
            lastBlinkTime = GetTimeCount();
        }
        else
            PL_Delay(5);
    }

    const bool yes = Keyboard[sc_Y] || ci.button1;
    if (yes)
        ShootSnd();
    IN_ClearKeysDown();
    WaitKeyUp();
    SD_PlaySound(yes ? HITWALLSND : KEINSND);
    return yes ? 1 : 0;
}

void CheckPause()
{
    if (!Paused)
        return;
    if (SoundStatus == 0)
        SD_MusicOn();
    else
        SD_MusicOff();
    SoundStatus ^= 1;
    PL_Delay(PAUSE_MS);
    IN_ClearKeysDown();
    Paused = false;
}

void CacheLump(int first, int last)
{
    for (int i = first; i <= last; i++)
        CA_CacheGrChunk(i);
}

void UnCacheLump(int first, int last)
{
    for (int i = first; i <= last; i++)
        if (grsegs[i])
            CA_UnCacheGrChunk(i);
}

void ClearMScreen()
{
    CA_CacheGrChunk(BACKDROP_PIC);
    VWB_DrawPic(0, 0, BACKDROP_PIC);
    CA_UnCacheGrChunk(BACKDROP_PIC);
}

void DrawWindow(int x, int y, int w, int h, int color)
{
    VWB_Bar(x, y, w, h, color);
    DrawOutline(x, y, w, h, MENU_FRAME_DARK, MENU_GREY);
}

void DrawOutline(int x, int y, int w, int h, int color1, int color2)
{
    VWB_Hlin(x, x + w, y, color2);
    VWB_Vlin(y, y + h, x, color2);
    VWB_Hlin(x, x + w, y + h, color1);
    VWB_Vlin(y, y + h, x + w, color1);
}

int StartCPMusic(int song)
{
    lastmusic = song;
    int result = SD_MusicOff();
    SD_StartMusic(song);
    return result;
}

void ShootSnd()
{
    SD_PlaySound(SHOOTSND);
}

void MenuFadeOut()
{
    VL_FadeOut(0, 255, 43, 0, 0, 10);
}

void MenuFadeIn()
{
    VL_FadeIn(0, 255, gamepal, 10);
}

void MenuFrameworkReset()
{
    lastitem = -1;
    redrawitem = true;
    SoundStatus = 1;
    lastmusic = 0;
}
