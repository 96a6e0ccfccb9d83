// The play loop: one level from its first frame until something ends it,
// the keys that work during play and the level music (the palette flashes
// of damage and pickups are in play/palshift.h).
#pragma once

#include <cstdint>

#include "play/palshift.h"
#include "play/songs.h"

extern int32_t lastmusicchunk;

extern int32_t DebugOk; // the debug keys are unlocked
// Debug slow motion: waits of 8 ms each after every frame.
extern int32_t singlestep, extravbls;
// Tics since a civilian last spoke; cleared when play starts.
extern int32_t funnyticount;

// Plays until playstate leaves ps_playing or a new game is chosen.
void PlayLoop();
// Puts the play loop back as the program was loaded: the controls and their
// default bindings, no palette flash or shift table, no music chosen, the
// debug keys locked.
void Play_ResetState();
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
