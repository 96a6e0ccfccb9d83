// Pictures, fonts and latches.
#pragma once

void VH_Startup();
void LoadLatchMem();
