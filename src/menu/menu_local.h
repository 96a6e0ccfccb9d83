// Shared between the files of the menu module only.
#pragma once

// Each file's menus and state back to how the program starts.
void MainMenuReset();
void SettingsReset();
// The slot list and its cursor back as the program starts.
void LoadSaveReset();
