// The data kit's one PNG writer (through libpng), for every picture the kit
// saves for people to look at: the contact sheets of a data set's graphics
// and the top-down maps of its levels. Files are written whole or not at
// all (datakit/files.h).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace datakit
{

using PngPalette = std::array<std::array<uint8_t, 3>, 256>;

// width x height pixels, row by row: RGB triples.
bool WriteRgbPng(const std::filesystem::path& path, int width, int height,
                 const std::vector<uint8_t>& rgb, std::string* error);

// width x height palette indices, row by row, with the 256 colours they
// index.
bool WritePalettePng(const std::filesystem::path& path, int width, int height,
                     const std::vector<uint8_t>& indices, const PngPalette& palette,
                     std::string* error);

} // namespace datakit
