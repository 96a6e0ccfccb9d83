// Placeholder for the game loop's flags until the game loop lands: no saved
// game is ever being restored.
#include "game/game.h"

bool loadedgame = false;
