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
#include "draw/message.h"
#include "game/demo.h"
#include "main/records.h"
#include "state/state.h"
#include "us_1/us.h"

namespace
{

constexpr int DOORCODE_FIRST = 90;
constexpr int DOORCODE_LAST = 101;
constexpr int PUSHWALL_CODE = 98;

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
    {108, ek_grd, 0},  {116, ek_ofc, 0}, {126, ek_ss, 0},  {134, ek_dog, 0},  {144, ek_grd, 2},
    {152, ek_ofc, 2},  {162, ek_ss, 2},  {170, ek_dog, 2}, {180, ek_grd, 3},  {188, ek_ofc, 3},
    {198, ek_ss, 3},   {206, ek_dog, 3}, {216, ek_mut, 0}, {234, ek_mut, 2},  {252, ek_mut, 3},
    {283, ek_bb, 0},   {291, ek_bb, 2},  {299, ek_bb, 3},  {313, ek_dude, 0}, {321, ek_dude, 2},
    {329, ek_dude, 3},
};

// Spawns a generic soldier when the code belongs to one of the groups; true
// when it did (or when the group is gated off at this difficulty).
bool SpawnSoldierCode(int code, int x, int y)
{
    for (const SoldierGroup& g : soldiergroups)
    {
        if (code < g.first || code >= g.first + 8)
            continue;
        if (gamestate.difficulty >= g.mindifficulty)
        {
            int n = code - g.first;
            // There is no standing dog: the stand spawner makes nothing for it.
            if (n < 4)
                SpawnStand(g.kind, x, y, n);
            else
                SpawnPatrol(g.kind, x, y, n - 4);
        }
        return true;
    }
    return false;
}

void SpawnInfoCode(int code, int x, int y)
{
    if (code >= 19 && code <= 22)
    {
        SpawnPlayer(x, y, code - 19);
        return;
    }
    if (code >= 23 && code <= 89)
    {
        SpawnStatic(x, y, code - 23);
        return;
    }
    if (SpawnSoldierCode(code, x, y))
        return;

    switch (code)
    {
        case PUSHWALL_CODE:
            // A restored game brings its own secret total.
            if (!loadedgame)
                gamestate.secretsonlevel++;
            break;
        case 124:
            SpawnDeadGuard(x, y);
            break;
        case 160:
            SpawnFakeGorvath(x, y);
            break;
        case 178:
            SpawnGorvath(x, y);
            break;
        case 179:
            SpawnFat(x, y);
            break;
        case 196:
            SpawnSchabbs(x, y);
            break;
        case 197:
            SpawnGretel(x, y);
            break;
        case 214:
            SpawnBoss(x, y);
            break;
        case 215:
            SpawnGift(x, y);
            break;
        case 224:
            SpawnGhosts(13, x, y);
            break;
        case 225:
            SpawnJunker(x, y);
            break;
        case 226:
            SpawnTrap(x, y);
            break;
        case 227:
            SpawnGhosts(15, x, y);
            break;
        case 260:
            SpawnGlass(x, y);
            break;
        case 261:
            SpawnSoda(x, y);
            break;
        case 262:
            SpawnHotDog(x, y);
            break;
        case 263:
            SpawnCar(x, y);
            break;
        case 264:
            SpawnBrnCar(x, y);
            break;
        case 265:
            SpawnVent(x, y);
            break;
        case 266:
            SpawnBarrela(x, y);
            break;
        case 267:
            SpawnBarrelb(x, y);
            break;
        case 268:
            SpawnBarrelc(x, y);
            break;
        case 269:
            SpawnBarreld(x, y);
            break;
        case 270:
            SpawnBarrele(x, y);
            break;
        case 271:
            SpawnCheshyre(x, y);
            break;
        case 273:
            SpawnDeadGuy1(x, y);
            break;
        case 274:
            SpawnDeadGuy2(x, y);
            break;
        case 275:
            SpawnSodaB(x, y);
            break;
        case 276:
            SpawnCopCar(x, y);
            break;
        case 277:
            SpawnBrnCopCar(x, y);
            break;
        case 278:
            SpawnTaxi(x, y);
            break;
        case 279:
            SpawnBrnTaxi(x, y);
            break;
        case 280:
            SpawnGorvathB(x, y);
            break;
        case 281:
            SpawnArcade(x, y);
            break;
        case 282:
            SpawnArcadeB(x, y);
            break;
        case 307:
            SpawnBrkColumn(x, y);
            break;
        case 308:
            SpawnCandles(x, y);
            break;
        case 309:
            SpawnMeat(x, y);
            break;
        case 310:
            SpawnShower(x, y);
            break;
        case 311:
            SpawnLab(x, y);
            break;
        case 312:
            SpawnCrate(x, y);
            break;
        case 337:
            SpawnBike(x, y);
            break;
        case 338:
            SpawnRockA(x, y);
            break;
        case 339:
            SpawnRockB(x, y);
            break;
        case 340:
            SpawnBush(x, y);
            break;
        case 341:
            SpawnPiss(x, y);
            break;
        case 342:
            SpawnDeadSS(x, y);
            break;
        case 343:
            SpawnQueen(x, y);
            break;
        case 344:
            SpawnParasite(x, y);
            break;
        case 345:
            SpawnHostageA(x, y);
            break;
        case 346:
            SpawnHostageB(x, y);
            break;
        case 347:
            SpawnHostageC(x, y);
            break;
        case 348:
            SpawnChair(x, y);
            break;
        case 349:
            SpawnLabCorpse1(x, y);
            break;
        case 350:
            SpawnLabCorpse2(x, y);
            break;
        case 351:
            SpawnMisty(x, y);
            break;
        case 352:
            SpawnMask(x, y);
            break;
        case 353:
            SpawnSynth(x, y);
            break;
        case 354:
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
    US_InitRndT(!demorecord);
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
            if (code < DOORCODE_FIRST || code > DOORCODE_LAST)
                continue;
            bool vertical = (code - DOORCODE_FIRST) % 2 == 0;
            SpawnDoor(x, y, vertical, (code - DOORCODE_FIRST) / 2);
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
