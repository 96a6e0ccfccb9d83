// The level music table.
#include "play/songs.h"

// clang-format off
const int32_t songs[NUMSONGS] = {
    3, 11, 8, 12, 27, 17, 18, 1, 2, 7,      // levels 0 .. 9
    28, 34, 6, 4, 20, 21, 29, 22, 19, 36,   // 10 .. 19
    30, 26, 5, 10,                          // 20 .. 23
    0, 0, 0, 0, 0, 0, 0, 0,                 // 24 .. 31
};
// clang-format on

bool IsLevelSong(int music)
{
    for (int32_t s : songs)
        if (s == music)
            return true;
    return false;
}
