// Menus and the control panel.
#pragma once

void SetupSaveGames();
