// The play loop: one level from its first frame until something ends it,
// the keys that work during play, the level music and the palette flashes
// of damage and pickups.
#pragma once

#include <cstdint>

#include "play/songs.h"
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

extern int32_t lastmusicchunk;

extern int32_t DebugOk; // the debug keys are unlocked
// Debug slow motion: waits of 8 ms each after every frame.
extern int32_t singlestep, extravbls;
// Tics since a civilian last spoke; cleared when play starts.
extern int32_t funnyticount;

// Plays until playstate leaves ps_playing or a new game is chosen.
void PlayLoop();
// Pause, compass, the menu and quick keys, the debug keys.
void CheckKeys();
// Back to play from a menu screen opened over the game: faded out, the play
// screen drawn again, the level's music resumed unless another game was
// started or loaded (a loaded one ends this level), the frame clock reset.
void ReturnFromMenu(int32_t musicoffset);
// A text window of w x h cells centred in the 40 x 20 cells of the view.
void CenterWindow(uint16_t w, uint16_t h);

void StartMusic();
void ContinueMusic(int32_t offset);
int32_t StopMusic();
// The music number of the level being played.
int32_t LevelSong();

void InitRedShifts();
void ClearPaletteShifts();
void StartBonusFlash();
void StartDamageFlash(int damage);
void UpdatePaletteShifts();
void FinishPaletteShifts();
