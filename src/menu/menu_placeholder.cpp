// Placeholder for the menus until they land. Without a control panel to
// open, Escape during play (and the title loop's call) leave the program
// the normal way; the function keys do nothing. No message box, backdrop or
// menu entry is drawn or changed. The small helpers the pages between
// levels share with the menus (the cursor delay, loading a range of
// pictures, the menu music) already work as the menus will have them.
#include "menu/menu.h"

#include "audio/sd.h"
#include "ca/ca.h"
#include "main/main.h"
#include "winmain/platform.h"

void SetupSaveGames() {}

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

void US_ControlPanel(int scan)
{
    if (scan == 0 || scan == sc_Escape)
        Quit(nullptr);
}

void Message(const char*) {}
void ClearMScreen() {}
void EnableEndGameMenuItem() {}
void RestoreScoresMenuItem() {}
