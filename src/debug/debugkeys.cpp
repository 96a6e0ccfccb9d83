// Debug keys and cheats: with Tab held, once the debug keys are unlocked, a
// letter opens a small window over the play view that shows something
// (object counts, where the player stands, the level statistics, maps of
// the level from above), changes a setting of play (god mode, no clipping,
// the border colour, slow motion, the frame counter) or grants something
// (items, keys, a level warp). The settings themselves belong to the
// modules that use them; nothing here is saved.
#include "debug/debugkeys.h"

#include <cstdio>
#include <cstring>

#include "agent/agent.h"
#include "agent/pickups.h"
#include "agent/status.h"
#include "draw/draw.h"
#include "game/playscreen.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/codes_map.h"
#include "main/params.h"
#include "main/quit.h"
#include "main/records.h"
#include "play/play.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

// What the number prompts read.
char str[80];

// A number prompt: the prompt 6 pixels below the window's top line, then up
// to maxchars characters read where it ends. True with the number in value;
// a cancelled entry, or one that is not a whole number, gives false.
bool PromptNumber(const char* prompt, int maxchars, int* value)
{
    PrintY += 6;
    US_Print(prompt);
    VH_UpdateScreen();
    if (!US_LineInput(PrintX, PrintY, str, nullptr, true, maxchars, 0))
        return false;
    // The line editor's arrows can leave spaces around the digits; anything
    // but digits is no number (not 0).
    const char* s = str;
    while (*s == ' ')
        s++;
    int n = 0, digits = 0;
    for (; *s >= '0' && *s <= '9'; s++, digits++)
        n = n * 10 + (*s - '0');
    while (*s == ' ')
        s++;
    if (!digits || *s)
        return false;
    *value = n;
    return true;
}

// Presents the screen and waits for a key.
void PresentAndWait()
{
    VH_UpdateScreen();
    IN_Ack();
}

// A window of one centred text, until a key.
void Notice(int w, int h, const char* text)
{
    CenterWindow(static_cast<uint16_t>(w), static_cast<uint16_t>(h));
    US_PrintCentered(text);
    PresentAndWait();
}

// The low 32 bits of a grid cell, as the reports print it.
uint32_t CellBits(const objstruct* cell)
{
    return static_cast<uint32_t>(ActorMarkerValue(cell));
}

void PositionReport()
{
    CenterWindow(14, 6);
    const unsigned tx = player->tilex, ty = player->tiley;
    const bool onmap = tx < MAP_TILES && ty < MAP_TILES;
    const objstruct* cell = onmap ? actorat[tx][ty] : nullptr;
    // The third value: an actor's flags, or what the last frame saw.
    const uint32_t third = ActorIsPointer(cell) ? cell->flags : onmap ? spotvis[tx][ty] : 0u;
    US_Printf("x:%u (%u)\ny:%u (%u)\nA:%d X:%u Y:%u\n1:%u 2:%.8X\nf 1:%u 2:%u 3:%u",
              static_cast<uint32_t>(player->x), static_cast<uint32_t>(player->x) % 65536u,
              static_cast<uint32_t>(player->y), static_cast<uint32_t>(player->y) % 65536u,
              player->angle, tx, ty, onmap ? tilemap[tx][ty] : 0u, CellBits(cell), player->area,
              onmap && mapsegs[1] ? mapsegs[1][ty * MAP_TILES + tx] : 0u, third);
    PresentAndWait();
}

// One window of level statistics, levels first .. last (1-based).
void LevelStatistics(int first, int last)
{
    CenterWindow(17, 12);
    for (int level = first; level <= last && level <= LEVELRATIO_SLOTS; level++)
    {
        const levelratio& r = LevelRatios[level - 1];
        US_Printf("%d %d:%s%d %d%% %d%% %d%%\n", level, r.time / 60, r.time % 60 < 10 ? "0" : "",
                  r.time % 60, r.kill, r.secret, r.treasure);
    }
    PresentAndWait();
}

void FreeItems()
{
    CenterWindow(12, 3);
    US_PrintCentered("Free items!");
    VH_UpdateScreen();
    GivePoints(100000);
    HealSelf(99);
    if (gamestate.topweapon <= wpn_ak47)
        GiveWeapon(gamestate.topweapon + 1);
    gamestate.ammo = static_cast<int16_t>(gamestate.ammo + 50 > 99 ? 99 : gamestate.ammo + 50);
    DrawAmmo();
    IN_Ack();
}

// The border colour entered as 0 .. 56: 0 .. 29 are the greys and reds
// from colour 31 on, 30 .. 56 the colours from 4 on; the value stored is
// that colour's entry of the border's shades.
uint8_t BorderColourOf(int v)
{
    int c = v < 30 ? v + 31 : v <= 56 ? v - 26 : 31;
    return static_cast<uint8_t>(4 * c + 3);
}

int BorderKey()
{
    CenterWindow(20, 3);
    int v;
    if (PromptNumber(" Border color (0-56): ", 2, &v) && v <= 99)
    {
        bordercol = BorderColourOf(v);
        DrawPlayBorder();
        return 0;
    }
    return 1;
}

} // namespace

void Debug_ResetState()
{
    std::memset(str, 0, sizeof(str));
}

void ScreenshotName(int n, char* name)
{
    std::snprintf(name, 13, "WSHOT%03d.BMP", n < 0 ? 0 : n > 999 ? 999 : n);
}

void CountObjects()
{
    CenterWindow(17, 7);
    int inuse = 0;
    for (const statstruct* st = statobjlist; st < laststatobj; st++)
        inuse += st->shape != -1;
    int total = 0, active = 0;
    for (const objstruct* ob = player ? player->next : nullptr; ob; ob = ob->next)
    {
        total++;
        active += ob->activity != act_inarea;
    }
    US_Printf("Total statics :%d\nlaststatobj=%.8X\nIn use statics:%d\nDoors         :%d\n"
              "Total actors  :%d\nActive actors :%d",
              static_cast<int>(laststatobj - statobjlist),
              static_cast<uint32_t>(reinterpret_cast<uintptr_t>(laststatobj)), inuse, doornum,
              total, active);
    PresentAndWait();
}

void PictureGrabber()
{
    char name[13];
    // kept: with all thousand names taken, the last one is written over.
    int n = 0;
    for (; n < 999; n++)
    {
        ScreenshotName(n, name);
        std::FILE* f = std::fopen(name, "rb");
        if (!f)
            break;
        std::fclose(f);
    }
    ScreenshotName(n, name);
    // A shot that cannot be written is not reported (and not announced as
    // taken either).
    if (VL_SaveBufferBMP(name))
        Notice(18, 2, "Screenshot taken");
}

void BasicOverhead()
{
    for (int tx = 0; tx < MAP_TILES; tx++)
    {
        for (int ty = 0; ty < MAP_TILES; ty++)
        {
            const objstruct* cell = actorat[tx][ty];
            const uintptr_t value = ActorMarkerValue(cell);
            VWB_Bar(160 + 2 * tx, 16 + 2 * ty, 2, 2, static_cast<int>(value & 0xFF));

            int colour;
            if (ActorIsPointer(cell))
                colour = cell->flags & OBF_SHOOTABLE ? 72 : spotvis[tx][ty] ? 111 : 0;
            else if (value >= 1 && value <= 255)
            {
                if (mapsegs[1] && mapsegs[1][ty * MAP_TILES + tx] == OBJ_PUSHWALL)
                    colour = 171;
                else if (value == BLOCKSTATIC)
                    colour = 158;
                else if (value <= 127)
                    colour = 154;
                else
                    colour = 146;
            }
            else
                colour = spotvis[tx][ty] ? 111 : 0;
            if (player && tx == player->tilex && ty == player->tiley)
                colour = 15;
            VWB_Bar(32 + 2 * tx, 16 + 2 * ty, 2, 2, colour);
        }
    }
    PresentAndWait();
}

void ShapeTest() {}

int DebugKeys()
{
    int v;
    if (Keyboard[sc_B])
        return BorderKey();
    if (Keyboard[sc_C])
    {
        CountObjects();
        return 1;
    }
    if (Keyboard[sc_D])
    {
        CenterWindow(22, 2);
        US_PrintCentered(fpscounter ? "Morvid's FPS Counter OFF" : "Morvid's FPS Counter ON");
        PresentAndWait();
        fpscounter = !fpscounter;
        return 1;
    }
    if (Keyboard[sc_E])
    {
        // A level-test start ends with its level.
        if (param_tedlevel != -1)
            Quit(nullptr);
        playstate = ps_completed;
        // kept: E goes on to F, so both act when both are held.
        if (!Keyboard[sc_F])
            return 1;
    }
    if (Keyboard[sc_F])
    {
        PositionReport();
        return 1;
    }
    if (Keyboard[sc_G])
    {
        static const char* const says[3] = {"God mode ON", "God (no flash)", "God mode OFF"};
        Notice(12, 2, says[godmode >= 0 && godmode <= 2 ? godmode : 2]);
        godmode = godmode >= 0 && godmode < 2 ? godmode + 1 : 0;
        return 1;
    }
    if (Keyboard[sc_H])
    {
        IN_ClearKeysDown();
        TakeDamage(16, nullptr);
        return 0;
    }
    if (Keyboard[sc_I])
    {
        FreeItems();
        return 1;
    }
    if (Keyboard[sc_K])
    {
        CenterWindow(16, 3);
        if (PromptNumber("  Give Key (1-4): ", 1, &v) && v >= 1 && v <= 4)
            GiveKey(v - 1);
        return 1;
    }
    if (Keyboard[sc_L])
    {
        LevelStatistics(1, 10);
        if (gamestate.levelnum >= 10)
            LevelStatistics(11, 20);
        return 1;
    }
    if (Keyboard[sc_N])
    {
        noclip = !noclip;
        Notice(18, 3, noclip ? "No clipping ON" : "No clipping OFF");
        return 1;
    }
    if (Keyboard[sc_O])
    {
        BasicOverhead();
        return 1;
    }
    if (Keyboard[sc_P])
    {
        PictureGrabber();
        return 1;
    }
    if (Keyboard[sc_Q])
        Quit(nullptr);
    if (Keyboard[sc_S])
    {
        CenterWindow(30, 3);
        if (PromptNumber(" Slow Motion steps (default 14): ", 2, &v) && v <= 50)
            singlestep = v;
        return 1;
    }
    if (Keyboard[sc_T])
    {
        ShapeTest();
        return 1;
    }
    if (Keyboard[sc_V])
    {
        CenterWindow(30, 3);
        if (PromptNumber("  Add how many extra VBLs(0-8): ", 1, &v) && v <= 8)
            extravbls = v;
        return 1;
    }
    if (Keyboard[sc_W])
    {
        CenterWindow(26, 3);
        if (PromptNumber("  Warp to which level(1-10): ", 2, &v) && v >= 1 && v <= 10)
        {
            gamestate.levelnum = static_cast<int16_t>(v - 1);
            playstate = ps_warped;
        }
        return 1;
    }
    if (Keyboard[sc_X])
    {
        Notice(12, 3, "Extra stuff!");
        return 1;
    }
    return 0;
}
