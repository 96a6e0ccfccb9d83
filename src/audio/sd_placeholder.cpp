// Placeholder for the sound interface until the audio module lands: every
// effect is silent.
#include "audio/sd.h"

void SD_Startup() {}
void SD_Shutdown() {}
int SD_PlaySound(soundnames)
{
    return 0;
}
void PlaySoundLocGlobal(soundnames, int32_t, int32_t) {}
