// Scenes with actors: the player placed by hand, whole frames, and the
// random table at a known point.
#include "support/actor_scene.h"

#include "act1/act1.h"
#include "agent/agent.h"
#include "game/game.h"
#include "play/doactor.h"
#include "support/level_fixture.h"
#include "us_1/us.h"

// Builds a level with repeatable random draws, places the player, steps frames and positions the
// random table. The functions share the game's globals, so each call acts on the state that
// earlier calls left. US_InitRndT(false) is the common origin: level setup starts from it,
// RndSequence records 512 draws from it, and RndSkip and RndBefore count from it. A scene is
// therefore built first, and the table positioned just before the code whose draws matter.
void BuildFromFixedStart(TestLevel&)
{
    SetupLevelStart();
    US_InitRndT(false);
    SetupLevelFromMap();
}

void PutPlayer(int32_t x, int32_t y)
{
    player->x = x;
    player->y = y;
    player->tilex = static_cast<uint16_t>(x >> 16);
    player->tiley = static_cast<uint16_t>(y >> 16);
    // Eight fraction bits are kept here: TileCentre(5) is 0x58000, giving tile 5 and plux 0x580.
    plux = static_cast<uint16_t>(x >> 8);
    pluy = static_cast<uint16_t>(y >> 8);
    player->area =
        static_cast<uint8_t>(mapsegs[0][player->tiley * MAP_TILES + player->tilex] - AREA_CODE0);
    if (player->area < AREA_LIMIT)
        ConnectAreas();
}

void PutPlayerOnTile(int tilex, int tiley)
{
    PutPlayer(TileCentre(tilex), TileCentre(tiley));
}

void RunFrame(int frametics, bool noise)
{
    tics = frametics;
    madenoise = noise ? 1 : 0;
    MoveDoors();
    MovePWalls();
    for (obj = player; obj; obj = obj->next)
        DoActor(obj);
}

void RunFrames(int n, int frametics, bool noise)
{
    for (int i = 0; i < n; i++)
        RunFrame(frametics, noise);
}

objstruct* ActorAt(int tilex, int tiley)
{
    objstruct* cell = actorat[tilex][tiley];
    return ActorIsPointer(cell) ? cell : nullptr;
}

const std::vector<int>& RndSequence()
{
    static std::vector<int> seq;
    // Only the first call draws, and it leaves the table back at its start.
    if (seq.empty())
    {
        US_InitRndT(false);
        for (int i = 0; i < 512; i++)
            seq.push_back(US_RndT());
        US_InitRndT(false);
    }
    return seq;
}

void RndSkip(int n)
{
    RndSequence(); // taken before the table is positioned, never after
    US_InitRndT(false);
    for (int i = 0; i < n; i++)
        US_RndT();
}

int RndBefore(int value)
{
    const std::vector<int>& seq = RndSequence();
    for (int k = 0; k < 256; k++)
    {
        // k draws come before seq[k], so RndSkip(k) leaves this value next.
        if (seq[k] == value)
        {
            RndSkip(k);
            return k;
        }
    }
    return -1;
}

int RndFind(bool (*pred)(int value), int from)
{
    const std::vector<int>& seq = RndSequence();
    for (int k = from; k < static_cast<int>(seq.size()); k++)
    {
        if (pred(seq[k]))
            return k;
    }
    return -1;
}
