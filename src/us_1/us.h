// Text windows, printing, line input and the random table.
#pragma once

void US_Startup();
void US_Shutdown();

// The game's random numbers: the next value (0..255) of a fixed table.
int US_RndT();
// Starts the table from the clock (randomize) or from its beginning.
void US_InitRndT(bool randomize);
