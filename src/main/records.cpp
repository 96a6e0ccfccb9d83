// Storage of the shared game records and world grids. Level setup clears and
// refills them; loading a saved game overwrites them.
#include "main/records.h"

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
