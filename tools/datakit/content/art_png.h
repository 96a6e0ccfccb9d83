// Writes palette-index images as PNG files (through libpng) with the game
// palette, for the contact sheets that let a person review the artwork.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datakit::art
{

// indices: w * h palette indices, row by row. False with a message on
// failure.
bool WritePalettePng(const std::string& path, int w, int h, const std::vector<uint8_t>& indices,
                     std::string* error);

} // namespace datakit::art
