// Placeholder for the page file until its module lands.
#include "pm/pm.h"

#include "main/main.h"

int32_t ChunksInFile;
int32_t PMSpriteStart;
int32_t PMSoundStart;
uint8_t** PMPages;

void PM_Startup() {}
void PM_Shutdown() {}
void PM_IllegalPage(int page)
{
    Quit("PM_GetPage: Tried to access illegal page: %i", page);
}
