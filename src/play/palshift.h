// Palette shifts: the red flash of damage and the white flash of pickups
// and shots, faded out tic by tic during play.
#pragma once

#include <cstdint>

#include "vl/gamepal.h"

constexpr int NUMREDSHIFTS = 6;
constexpr int NUMWHITESHIFTS = 3;
// Palettes derived from the game palette at start-up: toward red for
// damage, toward yellow-white for pickups and shots.
extern palcolor redshifts[NUMREDSHIFTS][256];
extern palcolor whiteshifts[NUMWHITESHIFTS][256];
// Flash intensity left, in tics; whether a shifted palette is shown.
extern int32_t damagecount, bonuscount;
extern bool palshifted;

void InitRedShifts();
void ClearPaletteShifts();
void StartBonusFlash();
void StartDamageFlash(int damage);
void UpdatePaletteShifts();
void FinishPaletteShifts();
