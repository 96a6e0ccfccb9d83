// The level music table: which music piece plays on each level. A plain
// table with no behaviour, so that the data kit, which composes the level
// pieces to loop well, reads the same table the play loop starts them from.
#pragma once

#include <cstdint>

constexpr int NUMSONGS = 32;

// Music number of each level (levelnum + 10 * episode).
extern const int32_t songs[NUMSONGS];

// Whether music piece `music` is played on some level of the table.
bool IsLevelSong(int music);
