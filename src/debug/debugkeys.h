// Debug keys and cheats. (Not debug.h: the standard library has a header
// of that name in a folder of that name.)
#pragma once

// Puts the debug keys back as the program was loaded.
void Debug_ResetState();

// One debug key while Tab is held; nonzero asks the caller to redraw the
// play border.
int DebugKeys();
