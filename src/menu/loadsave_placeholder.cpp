// Placeholder for the load and save screens until they land: no slot is
// found at start-up, the load and save entries open no screen and nothing is
// loaded or saved. The slot list and its cursor, which the quick keys F8 and
// F9 consult, are here with them.
#include "menu/menu.h"
#include "menu/menu_local.h"

#include <cstring>

constexpr CP_iteminfo StartLSItems = {85, 55, NUM_SAVESLOTS, 0, 24};
CP_iteminfo LSItems = StartLSItems;
int32_t SaveGamesAvail[NUM_SAVESLOTS];
char SaveGameNames[NUM_SAVESLOTS][SAVENAME_LEN];

void LoadSaveReset()
{
    LSItems = StartLSItems;
    std::memset(SaveGamesAvail, 0, sizeof SaveGamesAvail);
    std::memset(SaveGameNames, 0, sizeof SaveGameNames);
}

void SetupSaveGames() {}

int CP_LoadGame(int)
{
    return 0;
}

int CP_SaveGame(int)
{
    return 0;
}
