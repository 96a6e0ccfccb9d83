// Debug keys and cheats. (Not debug.h: the standard library has a header
// of that name in a folder of that name.)
#pragma once

// Puts the debug keys back as the program was loaded.
void Debug_ResetState();

// One debug key while Tab is held (the play loop calls this once the debug
// keys are unlocked, which takes the debug option of the command line).
// Nonzero asks the caller to redraw the play border.
int DebugKeys();

// The counts of statics, doors and actors, in a window.
void CountObjects();
// Saves the screen buffer as the first free "WSHOT000.BMP" .. "WSHOT999.BMP"
// in the working folder and says so in a window.
void PictureGrabber();
// Two maps of the level seen from above, drawn over the screen.
void BasicOverhead();
// Does nothing.
void ShapeTest();

// The name of screenshot number n (0 .. 999) into name (13 bytes).
void ScreenshotName(int n, char* name);
