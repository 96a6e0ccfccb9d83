// The titles of the default campaign's levels, shown in the banner as a
// level starts and used by the data kit to name the levels it writes.
#pragma once

constexpr int NUMLEVELTITLES = 25;
extern const char* const leveltitles[NUMLEVELTITLES];
