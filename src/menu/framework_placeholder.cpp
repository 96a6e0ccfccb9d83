// Placeholder for the menu framework until the menus land: the cursor is
// read from the keyboard only, and no message box or backdrop is drawn. The
// small helpers the pages between levels share with the menus (the cursor
// delay, loading a range of pictures, the menu music) already work as the
// menus will have them.
#include "menu/framework.h"

#include "audio/sd.h"
#include "ca/ca.h"
#include "winmain/clock.h"

// Keyboard only until the menus bring the mouse and joystick readings.
void ReadAnyControl(CursorInfo* ci)
{
    IN_ReadControl(0, ci);
}

void TicDelay(int tics)
{
    CursorInfo ci;
    uint32_t start = GetTimeCount();
    do
    {
        PL_Delay(5);
        ReadAnyControl(&ci);
    } while (GetTimeCount() - start < static_cast<uint32_t>(tics) && ci.heading != hd_none);
}

void CacheLump(int first, int last)
{
    for (int c = first; c <= last; c++)
        CA_CacheGrChunk(c);
}

void UnCacheLump(int first, int last)
{
    for (int c = first; c <= last; c++)
        if (grsegs[c])
            CA_UnCacheGrChunk(c);
}

int StartCPMusic(int song)
{
    int old = SD_MusicOff();
    SD_StartMusic(song);
    return old;
}

void Message(const char*) {}
void ClearMScreen() {}
