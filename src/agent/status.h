// The status bar's live fields: level, score, lives, face, health, the
// counter of the weapon in hand, two key slots and the weapon picture, all
// latched pictures drawn over the bar's background.
#pragma once

#include <cstdint>

#include "main/codes_graphics.h" // the status pictures
#include "main/codes_view.h"     // STATUSLINES, the height of the bar in virtual lines

constexpr int GRINTICS = 38; // facetimes after a weapon pickup

// Tics gathered toward the face's next glance.
extern int32_t facecount;
// Tics the face keeps its weapon grin.
extern int32_t facetimes;

// Draws a status picture at (x in 8-pixel columns, y in lines of the bar),
// with the bar centred on the bottom edge of the screen. Nothing is drawn in
// the full-screen view during a game, nor before the latches are loaded.
void StatusDrawPic(int x, int y, int picnum);
void StatusDrawFace(int picnum);
// A number right-aligned in `width` digit cells; only its last `width`
// digits show when it is longer.
void LatchNumber(int x, int y, int width, int32_t number);

void DrawFace();
// Every tic of the player's think: now and then the face glances about.
void UpdateFace();
void DrawHealth();
void DrawLevel();
void DrawLives();
void DrawScore();
void DrawWeapon();
void DrawKeys();
// Each counter is drawn only while the weapon in hand uses it.
void DrawAmmo();
void DrawShells(); // also with the knife in hand
void DrawMissile();
void DrawBolts();
void DrawNails();
void DrawNuclear();
// The counter of the weapon in hand, whichever it is.
void DrawWeaponAmmo();
