// Text windows, printing, line input and the random table.
#pragma once

void US_Startup();
void US_Shutdown();
