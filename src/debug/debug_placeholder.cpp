// Placeholder for the debug keys until they land: no key does anything.
#include "debug/debugkeys.h"

void Debug_ResetState() {}

int DebugKeys()
{
    return 0;
}
