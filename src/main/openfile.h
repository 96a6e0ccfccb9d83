// Opening the game's files for reading: only regular files. A folder, a
// device or a pipe where a data file should be is refused before anything
// reads from it, so no size is misread and no open blocks. Part of the core,
// so every reader (data files, sounds, the configuration) opens alike.
#pragma once

#include <cstdio>

// Opens `name` for binary reading when it is a regular file (a symbolic
// link to one is followed). Null when it is missing, cannot be opened, or is
// not a regular file; `*notafile` (when given) then says whether something
// other than a file stands there.
FILE* OpenRegularFile(const char* name, bool* notafile = nullptr);

// True when `name` exists but is not a regular file (a folder, a device, a
// pipe, a link to one of them).
bool IsNotAFile(const char* name);
