// Pickups and inventory: what each item does when the player takes it.
#pragma once

#include "main/records.h"

// Called by the sprite pass when the player reaches a bonus static.
void GetBonus(statstruct* check);
