// The menu framework: the control panel's pictures, colours and songs, the
// menu records, and the machinery every screen shares - the menu loop with
// its pointer, the reading of the menu cursor and its delay, message boxes
// and the yes/no question, windows, the backdrop, picture ranges and the
// menu music. Below the world and the articles, which use it (the pages
// between levels, the log discs, the line input); the menus themselves are
// in menu/menu.h.
#pragma once

#include <cstdint>

#include "in/in.h"
#include "main/codes_graphics.h" // the control-panel set and the menu font

// ---------------------------------------------------------------------------
// Colours and songs of the control panel

// Palette indices of the menus.
constexpr int MENU_BACK = 0;         // background
constexpr int MENU_TEXT = 23;        // ordinary text, message-box fill
constexpr int MENU_HIGHLIGHT = 19;   // selected text, message-box outline
constexpr int MENU_GREY = 87;        // greyed text, top and left edges of frames
constexpr int MENU_EMPHASIS = 84;    // emphasised text, knob fill
constexpr int MENU_FRAME_DARK = 104; // bottom and right edges of frames

// Music pieces the control panel plays, by their numbers in the music list.
constexpr int GORVWLTZ_MUS = 5;  // the help screens
constexpr int NAZI_NOR_MUS = 7;  // the title loop
constexpr int WONDERIN_MUS = 14; // the menus
constexpr int ROSTER_MUS = 23;   // the high-score view

// ---------------------------------------------------------------------------
// Menu records

// The layout of one menu. Item i's text is at (x + textindent, y + 13 i),
// the pointer at (x rounded down to 8, y - 2 + 13 i).
struct CP_iteminfo
{
    int16_t x, y;
    int16_t count;
    int16_t cursor; // the selected item, kept between visits; -1 none yet
    int16_t textindent;
};

enum ItemState : int16_t
{
    is_disabled = 0, // greyed, skipped by the pointer
    is_normal = 1,
    is_emphasised = 2,
    is_unavailable = 3,
};

constexpr int ITEM_TEXT_LEN = 36;

struct CP_itemtype
{
    int16_t state;
    char text[ITEM_TEXT_LEN];
    int (*action)(int); // called with 0 when the item is chosen; may be null
};

constexpr int ITEM_SPACING = 13;

// The item chosen when HandleMenu last returned, and whether its text is
// printed in the highlight colour on the next entry.
extern int lastitem;
extern bool redrawitem;
// Whether the music plays; the pause key in a menu turns it off and on.
extern int SoundStatus;
// The menu song last started.
extern int lastmusic;

// ---------------------------------------------------------------------------
// Menu framework

// Runs one menu until an item is chosen (its index) or the menu is left
// (-1). routine, when given, is called with the selected index whenever the
// selection is drawn.
int HandleMenu(CP_iteminfo* item_i, CP_itemtype* items, void (*routine)(int which));
void DrawMenu(const CP_iteminfo* item_i, CP_itemtype* items);
void SetTextColor(const CP_itemtype* item, int selected);
void DrawGun(const CP_iteminfo* item_i, CP_itemtype* items, int x, int* y, int which, int basey,
             void (*routine)(int which));
void EraseGun(const CP_iteminfo* item_i, CP_itemtype* items, int x, int y, int which);
void DrawHalfStep(int x, int y);
void DrawMenuGun(const CP_iteminfo* item_i);

// Keyboard, mouse and joystick reading of the menu cursor.
void ReadAnyControl(CursorInfo* ci);
// Waits up to count tics, returning as soon as no direction is held.
void TicDelay(int count);
// Waits until no cursor button, Space, Return or Escape is held.
void WaitKeyUp();

// A centred message box in the current window height (200 on the menu
// screen, 160 over the play view).
void Message(const char* text);
// A message box answered with y (1) or n (0).
int Confirm(const char* text);
// The pause key inside a menu turns the music off or on.
void CheckPause();

void CacheLump(int first, int last);
void UnCacheLump(int first, int last);
// The menu backdrop.
void ClearMScreen();
void DrawWindow(int x, int y, int w, int h, int color);
void DrawOutline(int x, int y, int w, int h, int color1, int color2);
// Switches to a menu song; returns what stopping the old music returned.
int StartCPMusic(int song);
void ShootSnd();
// The whole palette to (43, 0, 0) in 10 steps, and from there back to the
// game palette in 10.
void MenuFadeOut();
void MenuFadeIn();

// Puts the framework's own state back to how the program starts (MenuReset
// does it for the whole module).
void MenuFrameworkReset();
