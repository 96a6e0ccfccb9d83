// Storage of the shared game records and world grids. Level setup clears and
// refills them; loading a saved game overwrites them.
#include "main/records.h"

#include <cstring>
#include <type_traits>

uint16_t* mapsegs[3];
uint8_t tilemap[MAP_TILES][MAP_TILES];
objstruct* actorat[MAP_TILES][MAP_TILES];
uint8_t spotvis[MAP_TILES][MAP_TILES];
uint8_t areaconnect[AREA_LIMIT][AREA_LIMIT];
uint8_t areabyplayer[AREA_LIMIT];

doorrecord doorobjlist[DOOR_LIMIT];
doorrecord* lastdoorobj;
int32_t doornum;
uint16_t doorposition[DOOR_LIMIT];

uint16_t pwallstate, pwallpos;
uint16_t pwallx, pwally;
uint8_t pwalldir;
uint8_t pwalltile;

statstruct statobjlist[STATIC_LIMIT];
statstruct* laststatobj;

objstruct objlist[ACTOR_LIMIT];
objstruct* player;
objstruct* lastobj;
objstruct* objfreelist;
objstruct* newobj;
objstruct* obj;
int32_t objcount;
objstruct* killerobj;
objstruct* LastAttacker;

gamestruct gamestate;
int32_t tics;
int32_t playstate;
int32_t mapon;

bool loadedgame;
bool startgame;
bool ingame;

const direction opposite[9] = {dir_west,      dir_southwest, dir_south,     dir_southeast, dir_east,
                               dir_northeast, dir_north,     dir_northwest, dir_none};
const int32_t dirangle[9] = {0, 45, 90, 135, 180, 225, 270, 315, 360};

// The records are plain data, zero to the byte at load (padding included);
// a reset clears their bytes the same way.
static_assert(std::is_trivially_copyable_v<objstruct> && std::is_trivially_copyable_v<statstruct> &&
              std::is_trivially_copyable_v<doorrecord> && std::is_trivially_copyable_v<gamestruct>);

void Records_ResetState()
{
    std::memset(tilemap, 0, sizeof(tilemap));
    std::memset(actorat, 0, sizeof(actorat));
    std::memset(spotvis, 0, sizeof(spotvis));
    std::memset(areaconnect, 0, sizeof(areaconnect));
    std::memset(areabyplayer, 0, sizeof(areabyplayer));

    std::memset(doorobjlist, 0, sizeof(doorobjlist));
    lastdoorobj = nullptr;
    doornum = 0;
    std::memset(doorposition, 0, sizeof(doorposition));

    pwallstate = pwallpos = 0;
    pwallx = pwally = 0;
    pwalldir = 0;
    pwalltile = 0;

    std::memset(statobjlist, 0, sizeof(statobjlist));
    laststatobj = nullptr;

    std::memset(objlist, 0, sizeof(objlist));
    player = lastobj = objfreelist = newobj = obj = nullptr;
    objcount = 0;
    killerobj = LastAttacker = nullptr;

    std::memset(&gamestate, 0, sizeof(gamestate));
    tics = 0;
    playstate = 0;
    mapon = 0;
}
