// Page file: every wall texture and sprite (and unused sound pages), read
// whole into memory at start-up; a page is a constant-time lookup.
#pragma once

#include <cstdint>

#include "main/codes_pages.h" // WALLPAGE_BYTES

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

// What the view may read of a page, checked before it reads it. The
// renderers stop the game on a page that fails these checks, and the data
// kit refuses a set whose levels or screens would use one, so both keep to
// the same rules.

// A page of `size` stored bytes holds a whole texture: 128 x 128 texels,
// column by column (walls, doors, floors and ceilings).
constexpr bool PM_TextureFits(uint32_t size)
{
    return size >= WALLPAGE_BYTES;
}

// Null when the `size` bytes at `page` are a sprite the view can draw
// without reading outside them: a column range within 0..127 whose column
// offsets and runs all lie inside the page, and rows within 0..127. Else a
// short description of what is wrong.
const char* PM_SpriteProblem(const uint8_t* page, uint32_t size);
