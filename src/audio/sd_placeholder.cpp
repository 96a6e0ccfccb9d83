// Placeholder for the sound interface until the audio module lands.
#include "audio/sd.h"

void SD_Startup() {}
void SD_Shutdown() {}
