// Top-down pictures of levels for review: walls coloured by wall family,
// floors tinted by area, doors by lock, and marks for keys, items, actors,
// the start and the exits, as RGB pixels for a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../dataset.h"

namespace datakit::levels
{

constexpr int kImageTile = 10; // pixels per map tile

// The picture as RGB rows (width = height = 64 * kImageTile).
std::vector<uint8_t> RenderLevel(const datakit::Level& level);

// The family a wall code belongs to in the default wall set ("brick",
// "stone", ...), used for the colours of the pictures.
const char* WallFamily(int code);

} // namespace datakit::levels
