// Pickups and inventory: what each item does when the player takes it, and
// the routines that add health, points, lives, keys, weapons and each kind
// of ammunition (TakeDamage and GivePoints are in agent/agent.h).
#pragma once

#include <cstdint>

#include "main/records.h"

// Limits of the inventory.
constexpr int MAXHEALTH = 200;
constexpr int MAXAMMO = 120; // both Omega 50 weapons
constexpr int MAXSHELLS = 32;
constexpr int MAXBOLTS = 12;
constexpr int MAXMISSILE = 250;
constexpr int MAXNAILS = 200;
constexpr int MAXNUCLEAR = 500;
constexpr int32_t EXTRAPOINTS = 100000; // a life at every multiple of this score

// Debug: 0 off, 1 no damage, 2 no damage and no damage flash.
extern int32_t godmode;

// Called by the sprite pass when the player reaches a bonus static; an item
// that waits for the use button is looked at again every frame.
void GetBonus(statstruct* check);
// Health += points, at most 200.
void HealSelf(int points);
// Health up by points, but never past limit, in one step (water at 80
// gives 100, not 110). Only for health at or below the limit.
void HealUpTo(int points, int limit);
// One more life, within the difficulty's limit.
void GiveExtraMan();
void GiveKey(int key);
// Owns the weapon and its starting ammunition; a better weapon than any
// owned so far comes into the hand.
void GiveWeapon(int weapon);
// Each adds, cuts at its maximum and redraws its counter; pistol rounds also
// put the chosen weapon back in the hand when the knife came out for lack
// of them.
void GiveAmmo(int amount);
void GiveShells(int amount);
void GiveBolts(int amount);
void GiveMissile(int amount);
void GiveNails(int amount);
void GiveNuclear(int amount);
