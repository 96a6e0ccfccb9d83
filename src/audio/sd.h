// Sound and music interface.
#pragma once

void SD_Startup();
void SD_Shutdown();
