// Page layout: which page of the page file the view draws for a wall face,
// a door, a door frame and the animated floor. The wall caster reads pages
// by these rules and the data kit lays its textures out by them.
//
// Header only, like every codes header: nothing but standard headers and
// the other codes headers, so the engine, the data kit and the tests all
// include it.
#pragma once

#include "main/codes_map.h"

// Wall textures, and floor and ceiling textures, are 128 x 128 texels
// stored column by column.
constexpr int WALLPAGE_SIZE = 128;
constexpr int WALLPAGE_BYTES = WALLPAGE_SIZE * WALLPAGE_SIZE;

// Wall codes 0..89 have pages (horizwall, vertwall); a code above 90 is
// drawn with the pages of code - 90. Wall code c owns two pages in a row:
// the even one for faces on horizontal grid lines (north and south faces,
// lit) and the odd one for faces on vertical grid lines (east and west,
// darker). Code 0, the map border, shows page 0 on both.
constexpr int WALLPAGE_CODES = 90;
constexpr int NUMWALLPAGES = 2 * (WALLPAGE_CODES - 1); // pages 0..177

constexpr int HorizWallPage(int code)
{
    return code == 0 ? 0 : 2 * (code - 1);
}
constexpr int VertWallPage(int code)
{
    return code == 0 ? 0 : 2 * (code - 1) + 1;
}

// The eight door pages stand just below the sprites: each is an offset
// from PMSpriteStart. "East-west" doors lie on an east-west line (their
// `vertical` flag clear), "north-south" doors on a north-south line.
constexpr int NUMDOORPAGES = 8;
constexpr int DOORPAGE_EW = -8;         // unlocked door, east-west line
constexpr int DOORPAGE_NS = -7;         // unlocked door, north-south line
constexpr int DOORFRAME_HORIZ = -6;     // a wall face on a horizontal grid line beside a door
constexpr int DOORFRAME_VERT = -5;      // a wall face on a vertical grid line beside a door
constexpr int DOORPAGE_SPECIAL_EW = -4; // the special lock (5)
constexpr int DOORPAGE_SPECIAL_NS = -3;
constexpr int DOORPAGE_KEY_EW = -2; // locks 1..4, a key door
constexpr int DOORPAGE_KEY_NS = -1;

// The page offset of a door by its lock and the line it lies on.
constexpr int DoorPage(int lock, bool vertical)
{
    int ew = lock == 0                  ? DOORPAGE_EW
             : lock == DOORLOCK_SPECIAL ? DOORPAGE_SPECIAL_EW
                                        : DOORPAGE_KEY_EW;
    return vertical ? ew + 1 : ew;
}

// The third plane's floor value whose page cycles through four pages in a
// row, one step every 16 tics.
constexpr int FLOOR_ANIMATED = 96;
constexpr int FLOOR_ANIMFRAMES = 4;
