// The default data set's graphics: every wall, floor, ceiling and door
// texture, every sprite, picture, font and tile the game draws, made from
// the generators in this folder and laid out as the catalogue says.
#pragma once

#include "datakit/dataset.h"

namespace datakit
{

// Fills set.pages (walls, floors and ceilings, doors, sprites, and one small
// sound-information page at the end; spriteStart and soundStart) and
// set.chunks 0..159 (160..172 stay absent). Replaces whatever pages and
// chunks the set held. The same call always gives the same bytes.
void AddDefaultGraphics(DataSet& set);

// The pieces, for tests and the tools: one page or one chunk as stored.
Bytes DefaultGraphicsPage(int page);
std::optional<Bytes> DefaultGraphicsChunk(int chunk);

} // namespace datakit
