// The main menu and the way into and out of a game: the control panel's
// entry, the menu's items and how they change with the game, the choice of
// difficulty, ending the game being played, the high-score view, the help
// entry, the quick keys F7 .. F10 of play and the farewell question. The
// settings and load/save screens it opens are their own files.
#include "menu/menu.h"
#include "menu/menu_local.h"

#include <cstdio>
#include <cstring>

#include "audio/sd.h"
#include "ca/ca.h"
#include "draw/draw.h"
#include "game/game.h"
#include "game/playscreen.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/quit.h"
#include "main/params.h"
#include "main/records.h"
#include "main/savegame.h"
#include "play/play.h"
#include "text/text.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

constexpr CP_iteminfo StartMainItems = {76, 55, NUM_MAINITEMS, mi_readthis, 24};
constexpr CP_itemtype StartMainMenu[NUM_MAINITEMS] = {
    {is_normal, "Begin Anarchy", CP_NewGame},     {is_normal, "Audio Control", AdjustVolume},
    {is_normal, "Controls", CP_Control},          {is_normal, "Resume Anarchy", CP_LoadGame},
    {is_disabled, "Record Anarchy", CP_SaveGame}, {is_normal, "Perception", CP_ChangeView},
    {is_emphasised, "Carpe Noctem", CP_ReadThis}, {is_normal, "The Vorlane", CP_ViewScores},
    {is_normal, "Back To Intro", nullptr},        {is_normal, "Leave Town", nullptr},
};

constexpr CP_iteminfo StartNewItems = {50, 100, 4, 2, 24};
constexpr CP_itemtype StartNewMenu[4] = {
    {is_normal, "Cute baby girl.", nullptr},
    {is_normal, "Lusty virgin.", nullptr},
    {is_normal, "Nuclear survivor!", nullptr},
    {is_normal, "Post-apocalypse NOW!!!", nullptr},
};

// The line under the difficulty menu for each choice, and where it starts.
struct Description
{
    const char* text;
    int x;
};
constexpr Description difficultyLines[4] = {
    {"9/10 newborns can't handle this world.", 35},
    {"Where the fun really begins...", 73},
    {"Tough enough to survive the fallout!", 46},
    {"Thy Angel of Death works for thee!!!", 45},
};

constexpr const char* SCORES_TEXT = "The Vorlane";
constexpr const char* ENDGAME_TEXT = "Surrender";
constexpr const char* CURGAME_TEXT =
    "You are currently in\na game. Continuing will\nerase old game. Ok?";
constexpr const char* ENDGAME_QUESTION =
    "Are you sure you want\nto end the game you\nare playing? (Y or N):";
constexpr const char* SAVING_TEXT = "Recording...";

constexpr int PLAYVIEW_HEIGHT = 160; // the text window over the play view

// The pictures the quick save and load screens need over a game.
constexpr int quickPictures[] = {POINTER1_PIC, POINTER2_PIC, WORKDISC1_PIC, WORKDISC2_PIC,
                                 KEYHINT_PIC};

void FadeOutToBlack(int steps)
{
    VL_FadeOut(0, 255, 0, 0, 0, steps);
}

void DropMusicAndSounds()
{
    SD_MusicOff();
    SD_StopSound();
}

// Ending a game from the menu or with F7 makes it a death with no lives
// left; the game loop then ends it the usual way.
void EndTheGame()
{
    gamestate.lives = 0;
    pickquick = false;
    playstate = ps_died;
    killerobj = nullptr;
}

// F8 and F9 without a chosen slot open the save or load screen over the
// game and come back to play.
int QuickScreen(int titlepic, int (*screen)(int))
{
    CA_CacheGrChunk(MENUFONT_CHUNK);
    for (int pic : quickPictures)
        CA_CacheGrChunk(pic);
    CA_CacheGrChunk(titlepic);
    FadeOutToBlack(30);
    if (screenHeight % 200 != 0)
        VL_ClearScreen(0);
    lastgamemusicoffset = StartCPMusic(WONDERIN_MUS);
    int result = screen(0);
    ReturnFromMenu(lastgamemusicoffset);
    for (int pic : quickPictures)
        CA_UnCacheGrChunk(pic);
    CA_UnCacheGrChunk(titlepic);
    return result;
}

bool SlotChosen()
{
    const int slot = LSItems.cursor;
    return pickquick && slot >= 0 && slot < NUM_SAVESLOTS && SaveGamesAvail[slot];
}

} // namespace

CP_iteminfo MainItems = StartMainItems;
CP_itemtype MainMenu[NUM_MAINITEMS] = {
    StartMainMenu[0], StartMainMenu[1], StartMainMenu[2], StartMainMenu[3], StartMainMenu[4],
    StartMainMenu[5], StartMainMenu[6], StartMainMenu[7], StartMainMenu[8], StartMainMenu[9],
};
CP_iteminfo NewItems = StartNewItems;
CP_itemtype NewMenu[4] = {StartNewMenu[0], StartNewMenu[1], StartNewMenu[2], StartNewMenu[3]};

const char endStrings[NUM_ENDSTRINGS][90] = {
    "N:A rough city is south.\nY:An easy life to the north.\n>>",
    "Safety is off!!! Push Y\nto nuke your hard drive!",
    "You're gonna leave Vidozuvi\nruled by tyrants?!?!",
    "Press N to solve her\nmystery. Press Y to\nabandon her.",
    "You sure you won't fight\nthe Government of Order?",
    "Headin' out to\nthe wasteland?",
    "... There's a mutant behind\nme isn't there?",
    "Push Y to be dragged to the\ndreaded Insanitarium.",
    "Y means quitting. N means\nchaos in the nuclear future!",
};

bool StartGame;
bool pickquick;

void MainMenuReset()
{
    MainItems = StartMainItems;
    std::memcpy(MainMenu, StartMainMenu, sizeof MainMenu);
    NewItems = StartNewItems;
    std::memcpy(NewMenu, StartNewMenu, sizeof NewMenu);
    StartGame = false;
    pickquick = false;
}

void US_ControlPanel(int scan)
{
    if (ingame)
    {
        if (CP_CheckQuick(scan))
            return;
        lastgamemusicoffset = StartCPMusic(WONDERIN_MUS);
    }
    else
        StartCPMusic(WONDERIN_MUS);

    SetupControlPanel();

    // The function keys of play open one screen and go back to the game.
    bool single = true;
    switch (scan)
    {
        case sc_F1:
            HelpScreens();
            break;
        case sc_F2:
            CP_SaveGame(0);
            break;
        case sc_F3:
            CP_LoadGame(0);
            break;
        case sc_F4:
            AdjustVolume(0);
            break;
        case sc_F5:
            CP_ChangeView(0);
            break;
        case sc_F6:
            CP_Control(0);
            break;
        default:
            single = false;
            break;
    }
    if (single)
    {
        CleanupControlPanel();
        return;
    }

    DrawMainMenu();
    MenuFadeIn();
    StartGame = false;

    do
    {
        const int which = HandleMenu(&MainItems, MainMenu, nullptr);
        switch (which)
        {
            case mi_viewscores:
                if (!MainMenu[mi_viewscores].action)
                {
                    if (CP_EndGame())
                        StartGame = true;
                }
                else
                {
                    DrawMainMenu();
                    MenuFadeIn();
                }
                break;

            case mi_backtodemo:
                StartGame = true;
                if (!ingame)
                    StartCPMusic(NAZI_NOR_MUS);
                FadeOutToBlack(10);
                break;

            case -1:
            case mi_quit:
                CP_Quit(0);
                break;

            default:
                if (!StartGame)
                {
                    DrawMainMenu();
                    MenuFadeIn();
                }
                break;
        }
    } while (!StartGame);

    CleanupControlPanel();
    if (startgame || loadedgame)
        EnableEndGameMenuItem();
}

bool CP_CheckQuick(int scan)
{
    switch (scan)
    {
        case sc_F7:
            CA_CacheGrChunk(MENUFONT_CHUNK);
            WindowH = PLAYVIEW_HEIGHT;
            if (Confirm(ENDGAME_QUESTION))
                EndTheGame();
            WindowH = 200;
            fontnumber = 0;
            // Kept: the save entry goes grey whatever the answer; the panel
            // enables it again when it next opens over a game.
            MainMenu[mi_savegame].state = is_disabled;
            return true;

        case sc_F8:
            if (SlotChosen())
            {
                fontnumber = 1;
                Message(SAVING_TEXT);
                CP_SaveGame(1);
                fontnumber = 0;
            }
            else
                pickquick = QuickScreen(SAVETITLE_PIC, CP_SaveGame) != 0;
            return true;

        case sc_F9:
            if (SlotChosen())
            {
                char question[96];
                std::snprintf(question, sizeof question, "Load Game called\n\"%s\"?",
                              SaveGameNames[LSItems.cursor]);
                CA_CacheGrChunk(MENUFONT_CHUNK);
                if (Confirm(question))
                    CP_LoadGame(1);
                fontnumber = 0;
            }
            else
                pickquick = QuickScreen(LOADTITLE_PIC, CP_LoadGame) != 0;
            return true;

        case sc_F10:
            CA_CacheGrChunk(MENUFONT_CHUNK);
            WindowX = WindowY = 0;
            WindowW = 320;
            WindowH = PLAYVIEW_HEIGHT;
            if (Confirm(endStrings[PickEndString()]))
            {
                VH_UpdateScreen();
                DropMusicAndSounds();
                MenuFadeOut();
                Quit(nullptr);
            }
            DrawPlayBorder();
            WindowH = 200;
            fontnumber = 0;
            return true;

        default:
            return false;
    }
}

void DrawMainMenu()
{
    ClearMScreen();
    VWB_DrawPic(112, 184, KEYHINT_PIC);
    VWB_DrawPic(0, 0, MAINTITLE_PIC);
    DrawWindow(68, 52, 178, 136, MENU_BACK);

    // "Back To Intro" becomes "Back To Game", emphasised, over a game.
    CP_itemtype& back = MainMenu[mi_backtodemo];
    std::snprintf(back.text, sizeof back.text, "Back To %s", ingame ? "Game" : "Intro");
    back.state = ingame ? is_emphasised : is_normal;

    DrawMenu(&MainItems, MainMenu);
    VH_UpdateScreen();
}

void EnableEndGameMenuItem()
{
    MainMenu[mi_viewscores].action = nullptr;
    std::snprintf(MainMenu[mi_viewscores].text, ITEM_TEXT_LEN, "%s", ENDGAME_TEXT);
}

void RestoreScoresMenuItem()
{
    MainMenu[mi_viewscores].action = CP_ViewScores;
    std::snprintf(MainMenu[mi_viewscores].text, ITEM_TEXT_LEN, "%s", SCORES_TEXT);
}

int CP_NewGame(int)
{
    DrawNewGame();
    if (ingame)
    {
        if (!Confirm(CURGAME_TEXT))
        {
            MenuFadeOut();
            return 0;
        }
        DrawNewGame();
    }

    const int which = HandleMenu(&NewItems, NewMenu, DrawNewGameDiff);
    if (which < 0)
    {
        MenuFadeOut();
        return 0;
    }

    ShootSnd();
    NewGame(which, 0);
    StartGame = true;
    MenuFadeOut();
    MainMenu[mi_readthis].state = is_normal;
    pickquick = false;
    return 0;
}

void DrawNewGame()
{
    ClearMScreen();
    VWB_DrawPic(112, 184, KEYHINT_PIC);
    fontcolor = MENU_FRAME_DARK;
    backcolor = MENU_BACK;
    PrintX = 55;
    PrintY = 75;
    US_Print("How hardcore are you?");
    DrawWindow(45, 90, 225, 67, MENU_BACK);
    DrawMenu(&NewItems, NewMenu);
    DrawNewGameDiff(NewItems.cursor);
    VH_UpdateScreen();
    MenuFadeIn();
    WaitKeyUp();
}

void DrawNewGameDiff(int which)
{
    VWB_Bar(0, 160, 320, 10, MENU_BACK);
    if (which >= 0 && which < 4)
    {
        const Description& d = difficultyLines[which];
        fontnumber = 0;
        backcolor = MENU_BACK;
        fontcolor = MENU_FRAME_DARK;
        PrintX = static_cast<uint16_t>(d.x);
        PrintY = 160;
        US_Print(d.text);
        fontcolor = MENU_EMPHASIS;
        PrintX = static_cast<uint16_t>(d.x + 1);
        PrintY = 161;
        US_Print(d.text);
    }
    fontnumber = 1;
    fontcolor = MENU_HIGHLIGHT;
    backcolor = MENU_BACK;
}

bool CP_EndGame()
{
    const bool yes = Confirm(ENDGAME_QUESTION);
    DrawMainMenu();
    if (!yes)
        return false;
    EndTheGame();
    MainMenu[mi_savegame].state = is_disabled;
    RestoreScoresMenuItem();
    return true;
}

int CP_ViewScores(int)
{
    fontnumber = 0;
    StartCPMusic(ROSTER_MUS);
    DrawHighScores();
    VH_UpdateScreen();
    VL_FadeIn(0, 255, gamepal, 30);
    fontnumber = 1;
    IN_Ack();
    StartCPMusic(WONDERIN_MUS);
    MenuFadeOut();
    return 0;
}

int CP_ReadThis(int)
{
    StartCPMusic(GORVWLTZ_MUS);
    HelpScreens();
    StartCPMusic(WONDERIN_MUS);
    return 0;
}

int PickEndString()
{
    // Two draws, one after the other: the second decides whether the mask
    // takes 0..7 or just 0 and 8.
    const int r1 = US_RndT();
    const int r2 = US_RndT();
    return r1 & (7 + (r2 & 1));
}

int CP_Quit(int)
{
    if (Confirm(endStrings[PickEndString()]))
    {
        VH_UpdateScreen();
        DropMusicAndSounds();
        MenuFadeOut();
        Quit(nullptr);
    }
    DrawMainMenu();
    return 0;
}

// ---------------------------------------------------------------------------
// Entering and leaving the control panel

void SetupControlPanel()
{
    CA_CacheGrChunk(MENUFONT_CHUNK);
    CacheLump(CONTROLPANEL_FIRST_CHUNK, CONTROLPANEL_LAST_CHUNK);
    fontcolor = MENU_TEXT;
    backcolor = MENU_BACK;
    fontnumber = 1;
    WindowH = 200;
    if (screenHeight % 200 != 0)
        VL_ClearScreen(0);

    // Saving makes sense only with a game going; a game that has ended, or
    // whose ending plays, leaves nothing to save.
    MainMenu[mi_savegame].state = GameCanBeSaved() ? is_normal : is_disabled;
    if (!ingame)
        CA_LoadAllSounds();

    if (IN_IsInputGrabbed())
        IN_CenterMouse();
}

void CleanupControlPanel()
{
    UnCacheLump(CONTROLPANEL_FIRST_CHUNK, CONTROLPANEL_LAST_CHUNK);
    fontnumber = 0;
}

void MenuReset()
{
    MenuFrameworkReset();
    MainMenuReset();
    SettingsReset();
}

void Menu_ResetState()
{
    MenuReset();
    LoadSaveReset();
}
