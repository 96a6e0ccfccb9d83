// Shared insides of the data-file cache: the scratch buffer that the map and
// graphics readers both use, file helpers, and the per-file tear-down that
// CA_Shutdown runs.
#pragma once

#include <cstdint>
#include <cstdio>

#include "ca/ca.h"

// Compressed planes and chunks of up to BUFFERSIZE bytes are read here.
extern uint8_t bufferseg[BUFFERSIZE];

// Opens a data file for binary reading; a missing file, or anything but a
// regular file in its place, ends the game through CA_CannotOpen.
FILE* CAL_OpenRead(const char* name);
// Size of an open file in bytes (-1 when it cannot be found).
long CAL_FileSize(FILE* f);
// Reads exactly `length` bytes at `pos`; false when the file holds fewer.
bool CAL_ReadAt(FILE* f, long pos, void* dest, long length);

void CAL_ShutdownMapFile();
void CAL_ShutdownGrFile();
// The per-file parts of CA_ResetState: each reader shut down and its tables
// and names cleared.
void CAL_ResetMapFile();
void CAL_ResetGrFile();
