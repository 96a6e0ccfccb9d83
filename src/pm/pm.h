// Page file: wall, sprite and sound pages.
#pragma once

void PM_Startup();
void PM_Shutdown();
