// Wall, floor, ceiling and door textures of the default data set, drawn
// procedurally at 128 x 128 in RGB. Every texture repeats across its left
// and right edges (walls stand side by side); floor and ceiling textures also
// repeat top to bottom.
#pragma once

#include "art_canvas.h"
#include "main/codes_map.h"
#include "main/codes_pages.h"

namespace datakit::art
{

// Wall code 1..89 (codes 49 and 50 give the sludge frames 0 and 2).
Canvas DrawWallTexture(int code);
// Frame 0..3 of the animated sludge (pages FLOOR_ANIMATED.. on).
Canvas DrawSludge(int frame);
// Floor or ceiling texture i (0..23, page kFloorPageFirst + i).
Canvas DrawFloorTexture(int i);
// Door page i (0..7, counted from kDoorPageFirst, so page i is
// PMSpriteStart + i - NUMDOORPAGES): 0/1 plain door (DOORPAGE_EW, _NS), 2/3
// door frame (DOORFRAME_HORIZ, _VERT), 4/5 blast door (DOORPAGE_SPECIAL_EW,
// _NS), 6/7 key-locked door (DOORPAGE_KEY_EW, _NS). Even and odd pages show
// the same door; the odd one is darkened by the caller.
Canvas DrawDoorTexture(int i);

} // namespace datakit::art
