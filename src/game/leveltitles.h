// The titles of the default campaign's levels, shown in the banner as a
// level starts and used by the data kit to name the levels it writes.
#pragma once

#include "main/codes_levels.h"

constexpr int NUMLEVELTITLES = NUMCAMPAIGNLEVELS;
extern const char* const leveltitles[NUMLEVELTITLES];
