// Sound and music interface: effects played plainly or at a world position,
// music pieces, sound and music modes.
#pragma once

#include <cstdint>

#include "audio/sounds.h"

void SD_Startup();
void SD_Shutdown();

// Plays an effect at full volume; channel + 1, or 0 when nothing started.
int SD_PlaySound(soundnames sound);
// Plays an effect placed left and right by its 16.16 world position.
void PlaySoundLocGlobal(soundnames sound, int32_t gx, int32_t gy);

// Loads the level's sound effects; called at the end of level setup.
void CA_LoadAllSounds();
