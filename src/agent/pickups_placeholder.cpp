// Placeholder for pickups until the player's module lands: nothing is taken.
#include "agent/pickups.h"

void GetBonus(statstruct*) {}
