// Menus and the control panel: the menu machinery every screen shares, the
// main menu with its game start and farewell, and the sound, control and
// view settings screens.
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

void SetupControlPanel();
void CleanupControlPanel();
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

// ---------------------------------------------------------------------------
// Main menu and game start

enum MainMenuItem : int
{
    mi_newgame,
    mi_sound,
    mi_control,
    mi_loadgame,
    mi_savegame,
    mi_changeview,
    mi_readthis,
    mi_viewscores,
    mi_backtodemo,
    mi_quit,
    NUM_MAINITEMS
};

extern CP_iteminfo MainItems;
extern CP_itemtype MainMenu[NUM_MAINITEMS];
extern CP_iteminfo NewItems;
extern CP_itemtype NewMenu[4];

constexpr int NUM_ENDSTRINGS = 9;
extern const char endStrings[NUM_ENDSTRINGS][90];

// The main menu's loop ends when set.
extern bool StartGame;
// A quick save or load has chosen a slot, so F8 and F9 reuse it.
extern bool pickquick;

// Opens the control panel; scan is the key that opened it (0 from the title
// loop, Escape or a function key during play).
void US_ControlPanel(int scan);
// The quick keys F7 .. F10 during play; true when the key was handled.
bool CP_CheckQuick(int scan);
void DrawMainMenu();
// The main menu's scores entry becomes "Surrender" once a game runs, and
// goes back to the high-score view when the game ends.
void EnableEndGameMenuItem();
void RestoreScoresMenuItem();
int CP_NewGame(int);
void DrawNewGame();
void DrawNewGameDiff(int which);
bool CP_EndGame();
int CP_ViewScores(int);
int CP_ReadThis(int);
int CP_Quit(int);
// The farewell line asked before quitting: two draws from the random table.
int PickEndString();

// ---------------------------------------------------------------------------
// Sound, control and view settings

extern CP_iteminfo CtlItems;
extern CP_itemtype CtlMenu[4];
extern CP_iteminfo CusItems;
extern CP_itemtype CusMenu[9];

// The logical button of each column of the three button rows, and the
// walking direction of each column of the walking-keys row.
extern const int8_t order[4];
extern const int moveorder[4];

int AdjustVolume(int);
void DrawSoundVols(bool musicSelected);
void DrawSliderBox(int x, int y, int value, int step, int w, int h, int color);
int CP_Control(int);
void DrawCtlScreen();
int MouseSensitivity(int);
void DrawMouseSens();
int CustomControls(int);
void DefineMouseBtns();
void DefineJoyBtns();
void DefineKeyBtns();
void DefineKeyMove();
void FixupCustom(int which);
void DrawCustomScreen();
void DrawCustMouse(int highlight);
void DrawCustJoy(int highlight);
void DrawCustKeybd(int highlight);
void DrawCustKeys(int highlight);
void PrintCustMouse(int column);
void PrintCustJoy(int column);
void PrintCustKeybd(int column);
void PrintCustKeys(int column);
int CP_ChangeView(int);
void DrawChangeView(int size);

// Gives device button `button` of a binding table the logical button
// `action`: the first of the table's first four entries that held it lets
// it go, so that one action stays on one button of the device.
void BindDeviceButton(int32_t* table, int button, int action);

// ---------------------------------------------------------------------------
// Load and save screens

constexpr int NUM_SAVESLOTS = 10;
constexpr int SAVENAME_LEN = 32;
extern CP_iteminfo LSItems; // its cursor is the slot F8 and F9 reuse
extern int32_t SaveGamesAvail[NUM_SAVESLOTS];
extern char SaveGameNames[NUM_SAVESLOTS][SAVENAME_LEN];

// Finds the saved-game slots present at start-up.
void SetupSaveGames();
// The load and save screens (quick 0), or a quick load or save of the
// current slot (quick 1); 1 when a game was loaded or saved.
int CP_LoadGame(int quick);
int CP_SaveGame(int quick);

// Puts every menu's records and the panel's state back to how the program
// starts.
void MenuReset();
