// Page file: every wall texture and sprite (and unused sound pages), read
// whole into memory at start-up; a page is a constant-time lookup.
#pragma once

#include <cstdint>

extern int32_t ChunksInFile;
extern int32_t PMSpriteStart;
extern int32_t PMSoundStart;
extern bool PMSoundInfoPagePadded;
extern uint8_t* PMPageData;
extern uint32_t PMPageDataSize;
extern uint8_t** PMPages; // ChunksInFile + 1 entries
// Stored length of each page (0 for absent pages). PMPages[i + 1] -
// PMPages[i] can be one more: the pad byte that evens the next page's start.
extern uint32_t* PMPageSizes;

void PM_Startup();
void PM_Shutdown();
// Puts the module back as the program was loaded (the file closed, the
// pages freed).
void PM_ResetState();

[[noreturn]] void PM_IllegalPage(int page);

inline uint8_t* PM_GetPage(int page)
{
    if (page < 0 || page >= ChunksInFile)
        PM_IllegalPage(page);
    return PMPages[page];
}
// Size in bytes of a page (absent pages have 0).
inline uint32_t PM_GetPageSize(int page)
{
    if (page < 0 || page >= ChunksInFile)
        PM_IllegalPage(page);
    return PMPageSizes[page];
}
inline uint8_t* PM_GetTexture(int wallpic)
{
    return PM_GetPage(wallpic);
}
inline uint8_t* PM_GetSprite(int shapenum)
{
    return PM_GetPage(PMSpriteStart + shapenum);
}
