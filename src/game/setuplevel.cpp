// Entering a level from the map file. Kept in a file of its own: it is the
// one step of level setup that needs the map file and the sound set, so the
// rest can be built and tested from planes placed in memory.
#include "game/setup.h"

#include "audio/sd.h"
#include "ca/ca.h"
#include "main/records.h"

void SetupGameLevel()
{
    SetupLevelStart();

    CA_CacheMap(gamestate.levelnum + 10 * gamestate.episode);
    CheckPlayerStart(mapon);
    mapon -= 10 * gamestate.episode;

    SetupLevelFromMap();

    CA_LoadAllSounds();
}
