// Placeholder for the page file until its module lands.
#include "pm/pm.h"

void PM_Startup() {}
void PM_Shutdown() {}
