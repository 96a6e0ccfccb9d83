// Placeholder for the menus until they land.
#include "menu/menu.h"

void SetupSaveGames() {}
