// Menus and the control panel: the main menu with its game start and
// farewell, the sound, control and view settings screens, and the load and
// save screens. The menu machinery every screen shares is in
// menu/framework.h.
#pragma once

#include <cstdint>

#include "menu/framework.h"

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

// Entering the control panel loads its pictures and font and sets the save
// entry by whether a game runs; leaving lets the pictures go.
void SetupControlPanel();
void CleanupControlPanel();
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
// Ten items with no text and no action: the slot names are drawn apart.
extern CP_itemtype LSMenu[NUM_SAVESLOTS];
extern int32_t SaveGamesAvail[NUM_SAVESLOTS];
extern char SaveGameNames[NUM_SAVESLOTS][SAVENAME_LEN];

// Finds the saved-game slots present at start-up and reads their names.
void SetupSaveGames();
// The load and save screens (quick 0), or a quick load or save of the
// current slot (quick 1; a slot with no game opens the screen instead); 1
// when a game was loaded or saved. A refused file or a failed write is
// told in a message box, and the game in memory and the slot's file stay
// as they were.
int CP_LoadGame(int quick);
int CP_SaveGame(int quick);
// The slot list over the menu backdrop, with the save or the load title.
void DrawLoadSaveScreen(int saving);
// One slot's frame and name (or "- empty -") in a colour.
void PrintLSEntry(int slot, int color);
// The menu loop's routine: the slot under the pointer highlighted.
void TrackWhichGame(int slot);
// The box shown while a slot is written or read.
void DrawLSAction(int saving);

// Puts every menu's records and the panel's state back to how the program
// starts.
void MenuReset();
// The module's reset: MenuReset and the list of save slots.
void Menu_ResetState();
