// Files that replace an older one of the same name: the new bytes go into a
// file beside it, which is renamed over the old one only once every byte is
// on the disk. A program stopped while writing, a full disk or a failed
// write leaves the old file as it was. The configuration and the saved
// games are written this way.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes `length` bytes as the file `filename`. 0 when the file now holds
// them; otherwise the error number of the step that failed (the old file,
// if any, is untouched and no temporary file is left behind).
int ReplaceFile(const char* filename, const uint8_t* data, size_t length);
