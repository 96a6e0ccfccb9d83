// Debug keys and cheats. (Not debug.h: the standard library has a header
// of that name in a folder of that name.)
#pragma once

// One debug key while Tab is held; nonzero asks the caller to redraw the
// play border.
int DebugKeys();
