// Placeholder for the victory run until it lands: with no runner to watch,
// stepping on the last level's exit trigger wins the game at once.
#include "agent/agent.h"

void SpawnToviVictory()
{
    playstate = ps_victorious;
}

void VictorySpin() {}
