// The demo recorder's state: whether play is being recorded and where the
// control polling stores the next frame's entry. It lives below everything
// that reads it - the control polling, the player, the actors, the status
// bar and the sprites - while the recording run itself belongs to the game
// flow. Nothing is recorded until that run sets the flag.
#include "game/demo.h"

bool demorecord = false;
uint8_t* demoptr = nullptr;
uint8_t* lastdemoptr = nullptr;
