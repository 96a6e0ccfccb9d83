// Placeholder for pictures and latches until the module lands.
#include "vh/vh.h"

void VH_Startup() {}
void LoadLatchMem() {}
