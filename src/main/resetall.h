// The reset of the whole program: every module's state put back as it was
// when the program was loaded, so that one process can run one game (or one
// test) after another as if each were the first.
#pragma once

// Resets every module in a fixed order: the game flow and the view first
// (the drawing threads stop before anything they read goes), then the
// level world and the actors, the engine modules (input, data files,
// pictures, video), the shared records, the shell, and last the platform,
// which shuts SDL down. Whatever a module had running (threads, the audio
// device, open files, surfaces, joysticks) is stopped and freed. A module
// that holds state adds its <Prefix>_ResetState here.
void ResetAllModules();
