// The load and save screens: the ten slots found at start-up with their
// names, the list of slots and its highlight, naming a slot with the line
// editor, the overwrite question, the working box, and the quick save and
// load of F8 and F9 on the slot used last. What a slot file holds, and the
// reason a file is refused or a write fails, are main/savegame.h's; this
// file shows them. A slot keeps its name and its file until a new game is
// written into it whole.
#include "menu/menu.h"
#include "menu/menu_local.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "agent/status.h"
#include "game/game.h"
#include "in/in.h"
#include "main/params.h"
#include "main/records.h"
#include "main/savegame.h"
#include "play/play.h"
#include "shade/shade.h"
#include "us_1/us.h"
#include "vh/vh.h"

static_assert(SAVENAME_LEN == SAVEHEADER_BYTES);

namespace
{

constexpr CP_iteminfo StartLSItems = {85, 55, NUM_SAVESLOTS, 0, 24};
constexpr CP_itemtype LSEntry = {is_normal, "", nullptr};

constexpr const char* EMPTY_SLOT_TEXT = "      - empty -";
constexpr const char* OVERWRITE_TEXT =
    "There's already a game\nsaved at this position.\n      Overwrite?";
constexpr const char* SAVING_TEXT = "Recording...";
constexpr const char* LOADING_TEXT = "Resuming...";
constexpr const char* CANNOT_SAVE_TEXT = "There is no game to\nrecord right now.";

// The slot file's name: the '?' of SaveName is the slot's digit.
constexpr int SLOTDIGIT_AT = 7;
// The line editor's buffer, far longer than a slot name may grow.
constexpr int TYPED_LEN = 128;

// The slot last drawn highlighted by TrackWhichGame.
int lastgameon;

void SlotFileName(int slot, char (&name)[FILENAME_MAX_LEN])
{
    std::memcpy(name, SaveName, sizeof name);
    name[SLOTDIGIT_AT] = static_cast<char>('0' + slot);
}

bool SlotInRange(int slot)
{
    return slot >= 0 && slot < NUM_SAVESLOTS;
}

int EntryX()
{
    return LSItems.textindent + LSItems.x;
}

int EntryY(int slot)
{
    return LSItems.y + ITEM_SPACING * slot;
}

// Clears where a slot's name is printed.
void ClearEntryText(int slot)
{
    VWB_Bar(EntryX() + 1, EntryY(slot) + 1, 159 - LSItems.textindent, 10, MENU_BACK);
}

// A message box, kept until a key is pressed.
void Tell(const char* text)
{
    Message(text);
    IN_ClearKeysDown();
    IN_Ack();
}

// The status bar after a quick load, and the loaded level's shading and
// song.
void BackToTheLoadedGame()
{
    DrawFace();
    DrawHealth();
    DrawLives();
    DrawLevel();
    DrawWeaponAmmo();
    DrawKeys();
    DrawWeapon();
    DrawScore();
    InitLevelShadeTable();
    ContinueMusic(lastgamemusicoffset);
}

} // namespace

CP_iteminfo LSItems = StartLSItems;
CP_itemtype LSMenu[NUM_SAVESLOTS] = {LSEntry, LSEntry, LSEntry, LSEntry, LSEntry,
                                     LSEntry, LSEntry, LSEntry, LSEntry, LSEntry};
int32_t SaveGamesAvail[NUM_SAVESLOTS];
char SaveGameNames[NUM_SAVESLOTS][SAVENAME_LEN];

void LoadSaveReset()
{
    LSItems = StartLSItems;
    for (CP_itemtype& entry : LSMenu)
        entry = LSEntry;
    std::memset(SaveGamesAvail, 0, sizeof SaveGamesAvail);
    std::memset(SaveGameNames, 0, sizeof SaveGameNames);
    lastgameon = 0;
}

void SetupSaveGames()
{
    for (int slot = 0; slot < NUM_SAVESLOTS; slot++)
    {
        char name[FILENAME_MAX_LEN];
        SlotFileName(slot, name);
        SaveGamesAvail[slot] = 0;
        std::memset(SaveGameNames[slot], 0, SAVENAME_LEN);
        int fd = open(name, O_RDONLY);
        if (fd < 0)
            continue;
        SaveGamesAvail[slot] = 1;
        // A name without its terminator is cut to 31 characters; a file
        // shorter than the name field gives what it holds.
        char header[SAVENAME_LEN] = {};
        size_t got = 0;
        while (got < sizeof header)
        {
            ssize_t n = read(fd, header + got, sizeof header - got);
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        close(fd);
        std::memcpy(SaveGameNames[slot], header, SAVENAME_LEN - 1);
        SaveGameNames[slot][SAVENAME_LEN - 1] = 0;
    }
}

void DrawLoadSaveScreen(int saving)
{
    ClearMScreen();
    fontnumber = 1;
    VWB_DrawPic(112, 184, KEYHINT_PIC);
    DrawWindow(75, 50, 175, 140, MENU_BACK);
    VWB_DrawPic(0, 0, saving ? SAVETITLE_PIC : LOADTITLE_PIC);
    for (int slot = 0; slot < NUM_SAVESLOTS; slot++)
        PrintLSEntry(slot, MENU_TEXT);
    DrawMenu(&LSItems, LSMenu);
    VH_UpdateScreen();
    MenuFadeIn();
    WaitKeyUp();
}

void PrintLSEntry(int slot, int color)
{
    fontcolor = static_cast<uint8_t>(color);
    backcolor = MENU_BACK;
    DrawOutline(EntryX(), EntryY(slot), 160 - LSItems.textindent, 11, color, color);
    PrintX = static_cast<uint16_t>(EntryX() + 2);
    PrintY = static_cast<uint16_t>(EntryY(slot) + 1);
    fontnumber = 0;
    US_Print(SaveGamesAvail[slot] ? SaveGameNames[slot] : EMPTY_SLOT_TEXT);
    fontnumber = 1;
}

void TrackWhichGame(int slot)
{
    if (!SlotInRange(slot))
        return;
    PrintLSEntry(lastgameon, MENU_TEXT);
    PrintLSEntry(slot, MENU_HIGHLIGHT);
    lastgameon = slot;
}

void DrawLSAction(int saving)
{
    DrawWindow(96, 80, 130, 42, MENU_TEXT);
    DrawOutline(96, 80, 130, 42, 0, MENU_HIGHLIGHT);
    VWB_DrawPic(DISKANIM_X, DISKANIM_Y, WORKDISC1_PIC);
    fontnumber = 1;
    fontcolor = 0;
    backcolor = MENU_TEXT;
    PrintX = 142;
    PrintY = 93;
    US_Print(saving ? SAVING_TEXT : LOADING_TEXT);
    VH_UpdateScreen();
}

int CP_LoadGame(int quick)
{
    char name[FILENAME_MAX_LEN];

    // F9 on the slot used last: the game is loaded where play stands, and
    // play goes on with it.
    if (quick && SlotInRange(LSItems.cursor) && SaveGamesAvail[LSItems.cursor])
    {
        SlotFileName(LSItems.cursor, name);
        loadedgame = true;
        const bool loaded = ReadSavedGame(name, 0, 0);
        loadedgame = false;
        if (!loaded)
        {
            Tell(SavedGameError());
            return 0;
        }
        BackToTheLoadedGame();
        return 1;
    }

    DrawLoadSaveScreen(0);
    int result = 0;
    for (;;)
    {
        const int which = HandleMenu(&LSItems, LSMenu, TrackWhichGame);
        if (which < 0)
            break;
        if (!SaveGamesAvail[which])
            continue; // an empty slot holds nothing to load
        ShootSnd();
        SlotFileName(which, name);
        DrawLSAction(0);
        // A game loaded here ends the menus; the game loop starts it.
        loadedgame = true;
        if (ReadSavedGame(name, DISKANIM_X, DISKANIM_Y))
        {
            StartGame = true;
            ShootSnd();
            MainMenu[mi_readthis].state = is_normal;
            result = 1;
            break;
        }
        // A refused file leaves the game in memory as it was.
        loadedgame = false;
        Tell(SavedGameError());
        DrawLoadSaveScreen(0);
    }
    MenuFadeOut();
    return result;
}

int CP_SaveGame(int quick)
{
    char name[FILENAME_MAX_LEN];

    // F8 on the slot used last: written at once, under its name.
    if (quick && SlotInRange(LSItems.cursor) && SaveGamesAvail[LSItems.cursor])
    {
        if (!GameCanBeSaved())
        {
            Tell(CANNOT_SAVE_TEXT);
            return 0;
        }
        SlotFileName(LSItems.cursor, name);
        if (!WriteSavedGame(name, SaveGameNames[LSItems.cursor], 0, 0))
        {
            Tell(SavedGameError());
            return 0;
        }
        return 1;
    }

    DrawLoadSaveScreen(1);
    if (!GameCanBeSaved())
    {
        Tell(CANNOT_SAVE_TEXT);
        MenuFadeOut();
        return 0;
    }

    int result = 0;
    for (;;)
    {
        const int which = HandleMenu(&LSItems, LSMenu, TrackWhichGame);
        if (which < 0)
            break;
        if (SaveGamesAvail[which])
        {
            const bool overwrite = Confirm(OVERWRITE_TEXT);
            DrawLoadSaveScreen(1);
            if (!overwrite)
                continue;
            PrintLSEntry(which, MENU_HIGHLIGHT);
            VH_UpdateScreen();
        }

        ShootSnd();
        fontnumber = 0;
        if (!SaveGamesAvail[which])
            ClearEntryText(which);
        VH_UpdateScreen();

        char typed[TYPED_LEN] = {};
        if (!US_LineInput(EntryX() + 2, EntryY(which) + 1, typed, SaveGameNames[which], true,
                          static_cast<int>(SAVENAME_CHARS), 145 - LSItems.textindent))
        {
            // Escaped: the slot as it was.
            ClearEntryText(which);
            PrintLSEntry(which, MENU_HIGHLIGHT);
            VH_UpdateScreen();
            ShootSnd();
            continue;
        }

        SlotFileName(which, name);
        DrawLSAction(1);
        if (!WriteSavedGame(name, typed, DISKANIM_X, DISKANIM_Y))
        {
            // The slot keeps its old game and its name.
            Tell(SavedGameError());
            DrawLoadSaveScreen(1);
            continue;
        }
        SaveGamesAvail[which] = 1;
        std::memset(SaveGameNames[which], 0, SAVENAME_LEN);
        std::memcpy(SaveGameNames[which], typed, strnlen(typed, SAVENAME_CHARS));
        ShootSnd();
        fontnumber = 1;
        result = 1;
        break;
    }
    MenuFadeOut();
    return result;
}
