// The default data set's pictures, full screens and 8 x 8 tiles: status
// bar and its digits, faces, keys and weapons; menu titles, pointer, check
// boxes and backdrop; intermission lettering and backdrops; title, rating,
// story, victory, get-ready, pause and start-up screens; article frame.
#pragma once

#include <vector>

#include "art_canvas.h"
#include "datakit/catalogue.h"

namespace datakit::art
{

// Picture chunk 3..158 at the catalogue's size, fully opaque.
Canvas DrawPicture(const ChunkEntry& e);

// The 72 tiles of chunk 159, 8 x 8 each (0..7 the window border pieces).
std::vector<Canvas> DrawTiles();

} // namespace datakit::art
