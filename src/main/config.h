// Configuration file: the player's settings and the high-score table, kept
// between runs in "config." plus the data set's extension.
#pragma once

#include <cstddef>
#include <cstdint>

// The file's layout: 739 bytes, little-endian, no padding.
constexpr size_t CONFIG_BYTES = 739;
constexpr uint16_t CONFIG_TAG = 0xFEFA;

// Loads the file, or the built-in settings when it is missing, short or not
// tagged as a configuration, and applies the sound settings.
void ReadConfig();
// Writes the current settings; -1 when the file cannot be written, in which
// case the file there before is left as it was.
int WriteConfig();
