// Placeholder for text windows until the module lands.
#include "us_1/us.h"

void US_Startup() {}
void US_Shutdown() {}
