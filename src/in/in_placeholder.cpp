// Placeholder for the input module until it lands.
#include "in/in.h"

bool MousePresent = false;

void IN_Startup() {}
void IN_Shutdown() {}
bool IN_JoyPresent()
{
    return false;
}
bool IN_UserInput(uint32_t)
{
    return false;
}
