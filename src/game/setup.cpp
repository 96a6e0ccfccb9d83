// Level setup from the map planes. The wall plane gives walls, doors, ambush
// spots and the area of every floor tile; the object plane gives the player
// start, statics, push-wall marks and every actor. The steps run in a fixed
// order, because spawners read what earlier steps left in the grids and the
// random table is drawn in scan order. Setup never runs during play; what
// the spawned things then do belongs to their own modules.
#include "game/setup.h"

#include <cstdio>

#include "act1/act1.h"
#include "act2/act2.h"
#include "agent/agent.h"
#include "agent/status.h"
#include "ca/ca.h"
#include "draw/message.h"
#include "game/demo.h"
#include "main/quit.h"
#include "main/records.h"
#include "state/state.h"
#include "us_1/us.h"

namespace
{

uint16_t& WallPlane(int x, int y)
{
    return mapsegs[0][y * MAP_TILES + x];
}

// The generic soldiers come in groups of eight codes: four facings standing
// (east, north, west, south), then four patrolling. Some groups appear only
// on the harder difficulties.
struct SoldierGroup
{
    int first;
    enemy_t kind;
    int mindifficulty;
};

const SoldierGroup soldiergroups[] = {
    {OBJ_GRD, ek_grd, 0},      {OBJ_OFC, ek_ofc, 0},       {OBJ_SS, ek_ss, 0},
    {OBJ_DOG, ek_dog, 0},      {OBJ_GRD_MED, ek_grd, 2},   {OBJ_OFC_MED, ek_ofc, 2},
    {OBJ_SS_MED, ek_ss, 2},    {OBJ_DOG_MED, ek_dog, 2},   {OBJ_GRD_HARD, ek_grd, 3},
    {OBJ_OFC_HARD, ek_ofc, 3}, {OBJ_SS_HARD, ek_ss, 3},    {OBJ_DOG_HARD, ek_dog, 3},
    {OBJ_MUT, ek_mut, 0},      {OBJ_MUT_MED, ek_mut, 2},   {OBJ_MUT_HARD, ek_mut, 3},
    {OBJ_BB, ek_bb, 0},        {OBJ_BB_MED, ek_bb, 2},     {OBJ_BB_HARD, ek_bb, 3},
    {OBJ_DUDE, ek_dude, 0},    {OBJ_DUDE_MED, ek_dude, 2}, {OBJ_DUDE_HARD, ek_dude, 3},
};

// Spawns a generic soldier when the code belongs to one of the groups; true
// when it did (or when the group is gated off at this difficulty).
bool SpawnSoldierCode(int code, int x, int y)
{
    for (const SoldierGroup& g : soldiergroups)
    {
        if (code < g.first || code >= g.first + OBJ_GROUPSIZE)
            continue;
        if (gamestate.difficulty >= g.mindifficulty)
        {
            int n = code - g.first;
            // There is no standing dog: the stand spawner makes nothing for it.
            if (n < OBJ_PATROL)
                SpawnStand(g.kind, x, y, n);
            else
                SpawnPatrol(g.kind, x, y, n - OBJ_PATROL);
        }
        return true;
    }
    return false;
}

void SpawnInfoCode(int code, int x, int y)
{
    if (code >= OBJ_START_NORTH && code <= OBJ_START_WEST)
    {
        SpawnPlayer(x, y, code - OBJ_START_NORTH);
        return;
    }
    if (code >= OBJ_STATIC0 && code <= OBJ_STATICLAST)
    {
        SpawnStatic(x, y, code - OBJ_STATIC0);
        return;
    }
    if (SpawnSoldierCode(code, x, y))
        return;

    switch (code)
    {
        case OBJ_PUSHWALL:
            // A restored game brings its own secret total.
            if (!loadedgame)
                gamestate.secretsonlevel++;
            break;
        case OBJ_DEADGUARD:
            SpawnDeadGuard(x, y);
            break;
        case OBJ_FAKEGORVATH:
            SpawnFakeGorvath(x, y);
            break;
        case OBJ_GORVATH:
            SpawnGorvath(x, y);
            break;
        case OBJ_FAT:
            SpawnFat(x, y);
            break;
        case OBJ_SCHABBS:
            SpawnSchabbs(x, y);
            break;
        case OBJ_GRETEL:
            SpawnGretel(x, y);
            break;
        case OBJ_BOSS:
            SpawnBoss(x, y);
            break;
        case OBJ_GIFT:
            SpawnGift(x, y);
            break;
        case OBJ_GHOSTS_FIRE:
            SpawnGhosts(GHOST_FIRE, x, y);
            break;
        case OBJ_JUNKER:
            SpawnJunker(x, y);
            break;
        case OBJ_TRAP:
            SpawnTrap(x, y);
            break;
        case OBJ_GHOSTS_LIGHT:
            SpawnGhosts(GHOST_LIGHT, x, y);
            break;
        case OBJ_GLASS:
            SpawnGlass(x, y);
            break;
        case OBJ_SODA:
            SpawnSoda(x, y);
            break;
        case OBJ_HOTDOG:
            SpawnHotDog(x, y);
            break;
        case OBJ_CAR:
            SpawnCar(x, y);
            break;
        case OBJ_BRNCAR:
            SpawnBrnCar(x, y);
            break;
        case OBJ_VENT:
            SpawnVent(x, y);
            break;
        case OBJ_BARRELA:
            SpawnBarrela(x, y);
            break;
        case OBJ_BARRELB:
            SpawnBarrelb(x, y);
            break;
        case OBJ_BARRELC:
            SpawnBarrelc(x, y);
            break;
        case OBJ_BARRELD:
            SpawnBarreld(x, y);
            break;
        case OBJ_BARRELE:
            SpawnBarrele(x, y);
            break;
        case OBJ_CHESHYRE:
            SpawnCheshyre(x, y);
            break;
        case OBJ_DEADGUY1:
            SpawnDeadGuy1(x, y);
            break;
        case OBJ_DEADGUY2:
            SpawnDeadGuy2(x, y);
            break;
        case OBJ_SODAB:
            SpawnSodaB(x, y);
            break;
        case OBJ_COPCAR:
            SpawnCopCar(x, y);
            break;
        case OBJ_BRNCOPCAR:
            SpawnBrnCopCar(x, y);
            break;
        case OBJ_TAXI:
            SpawnTaxi(x, y);
            break;
        case OBJ_BRNTAXI:
            SpawnBrnTaxi(x, y);
            break;
        case OBJ_GORVATHB:
            SpawnGorvathB(x, y);
            break;
        case OBJ_ARCADE:
            SpawnArcade(x, y);
            break;
        case OBJ_ARCADEB:
            SpawnArcadeB(x, y);
            break;
        case OBJ_BRKCOLUMN:
            SpawnBrkColumn(x, y);
            break;
        case OBJ_CANDLES:
            SpawnCandles(x, y);
            break;
        case OBJ_MEAT:
            SpawnMeat(x, y);
            break;
        case OBJ_SHOWER:
            SpawnShower(x, y);
            break;
        case OBJ_LAB:
            SpawnLab(x, y);
            break;
        case OBJ_CRATE:
            SpawnCrate(x, y);
            break;
        case OBJ_BIKE:
            SpawnBike(x, y);
            break;
        case OBJ_ROCKA:
            SpawnRockA(x, y);
            break;
        case OBJ_ROCKB:
            SpawnRockB(x, y);
            break;
        case OBJ_BUSH:
            SpawnBush(x, y);
            break;
        case OBJ_PISS:
            SpawnPiss(x, y);
            break;
        case OBJ_DEADSS:
            SpawnDeadSS(x, y);
            break;
        case OBJ_QUEEN:
            SpawnQueen(x, y);
            break;
        case OBJ_PARASITE:
            SpawnParasite(x, y);
            break;
        case OBJ_HOSTAGEA:
            SpawnHostageA(x, y);
            break;
        case OBJ_HOSTAGEB:
            SpawnHostageB(x, y);
            break;
        case OBJ_HOSTAGEC:
            SpawnHostageC(x, y);
            break;
        case OBJ_CHAIR:
            SpawnChair(x, y);
            break;
        case OBJ_LABCORPSE1:
            SpawnLabCorpse1(x, y);
            break;
        case OBJ_LABCORPSE2:
            SpawnLabCorpse2(x, y);
            break;
        case OBJ_MISTY:
            SpawnMisty(x, y);
            break;
        case OBJ_MASK:
            SpawnMask(x, y);
            break;
        case OBJ_SYNTH:
            SpawnSynth(x, y);
            break;
        case OBJ_WELL:
            SpawnWell(x, y);
            break;
        default:
            break; // every other code places nothing
    }
}

} // namespace

uint16_t AmbushAreaCode(int tilex, int tiley)
{
    // East, north, south, west: each floor neighbour overrides the one before.
    static const int steps[4][2] = {{1, 0}, {0, -1}, {0, 1}, {-1, 0}};
    uint16_t code = AMBUSH_CODE;
    for (const auto& s : steps)
    {
        int x = tilex + s[0];
        int y = tiley + s[1];
        if (x < 0 || y < 0 || x >= MAP_TILES || y >= MAP_TILES)
            continue;
        if (WallPlane(x, y) > AMBUSH_CODE)
            code = WallPlane(x, y);
    }
    return code;
}

int CountPlayerStarts()
{
    int starts = 0;
    for (int i = 0; i < MAPAREA; i++)
    {
        uint16_t code = mapsegs[1][i];
        if (code >= OBJ_START_NORTH && code <= OBJ_START_WEST)
            starts++;
    }
    return starts;
}

void CheckPlayerStart(int mapnum)
{
    int starts = CountPlayerStarts();
    if (starts == 1)
        return;
    // The level's name as its header holds it, with what is not printable
    // shown as \xNN, so the message stays one plain line.
    char name[4 * sizeof(maptype::name) + 1] = "";
    if (mapnum >= 0 && mapnum < NUMMAPS && mapheaderseg[mapnum])
    {
        const char* raw = mapheaderseg[mapnum]->name;
        size_t len = 0;
        while (len < sizeof(maptype::name) && raw[len])
            len++;
        char* out = name;
        for (size_t i = 0; i < len; i++)
        {
            unsigned char c = static_cast<unsigned char>(raw[i]);
            if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"')
                *out++ = static_cast<char>(c);
            else
                out += std::snprintf(out, 5, "\\x%02X", c);
        }
        *out = 0;
    }
    if (starts == 0)
        Quit("Level %i (\"%s\") has no player start!", mapnum, name);
    Quit("Level %i (\"%s\") has %i player starts; a level needs exactly one!", mapnum, name,
         starts);
}

void ScanInfoPlane()
{
    for (int y = 0; y < MAP_TILES; y++)
    {
        for (int x = 0; x < MAP_TILES; x++)
            SpawnInfoCode(mapsegs[1][y * MAP_TILES + x], x, y);
    }
}

void SetupLevelStart()
{
    GetMessage2("NOW ENTERING");
    // Any other level sets no title: the second line keeps its text and its
    // countdowns run on.
    if (gamestate.levelnum >= 0 && gamestate.levelnum < NUMLEVELTITLES)
        GetMessage3(leveltitles[gamestate.levelnum]);

    if (!loadedgame)
    {
        facetimes = 0;
        pwallpos = 0;
        pwallstate = 0;
        gamestate.treasurestaken = 0;
        gamestate.killsmade = 0;
        gamestate.secretsfound = 0;
        gamestate.treasuresonlevel = 0;
        gamestate.enemiesonlevel = 0;
        gamestate.secretsonlevel = 0;
        gamestate.leveltics = 0;
        LastAttacker = nullptr;
        killerobj = nullptr;
    }

    // A recorded demo starts from a known point of the random table; the
    // shot generator starts from the same point.
    US_InitRndT(!DemoRules());
    SeedShotRand(static_cast<uint32_t>(rndindex));
}

void SetupLevelFromMap()
{
    // Walls and the ambush mark stand in both grids; floor is free.
    for (int y = 0; y < MAP_TILES; y++)
    {
        for (int x = 0; x < MAP_TILES; x++)
        {
            uint16_t code = WallPlane(x, y);
            if (code <= AMBUSH_CODE)
            {
                tilemap[x][y] = static_cast<uint8_t>(code);
                actorat[x][y] = ActorMarker(code);
            }
            else
            {
                tilemap[x][y] = 0;
                actorat[x][y] = nullptr;
            }
        }
    }

    InitActorList();
    InitDoorList();
    InitStaticList();

    // Even codes are doors walked through east-west, odd ones north-south;
    // each pair of codes is one lock.
    for (int y = 0; y < MAP_TILES; y++)
    {
        for (int x = 0; x < MAP_TILES; x++)
        {
            int code = WallPlane(x, y);
            if (!IsDoorCode(code))
                continue;
            SpawnDoor(x, y, DoorCodeVertical(code), DoorCodeLock(code));
        }
    }

    ScanInfoPlane();

    // Ambush spots become floor of a neighbouring area; an actor placed on
    // one stays in actorat.
    for (int y = 0; y < MAP_TILES; y++)
    {
        for (int x = 0; x < MAP_TILES; x++)
        {
            if (WallPlane(x, y) != AMBUSH_CODE)
                continue;
            tilemap[x][y] = 0;
            if (actorat[x][y] == ActorMarker(AMBUSH_CODE))
                actorat[x][y] = nullptr;
            WallPlane(x, y) = AmbushAreaCode(x, y);
        }
    }
}
