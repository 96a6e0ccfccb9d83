// Placeholder for the debug keys until they land: no key does anything.
#include "debug/debugkeys.h"

int DebugKeys()
{
    return 0;
}
