// Game records: the actor, state, static, door and game-state records, the
// 64x64 world grids, the object flags, the limits and the shared
// enumerations. Data only; the behaviour that reads and writes each field
// lives with the module that owns it. In memory the records use natural C++
// types (pointers are 64 bits here); their file layouts are written and read
// field by field by main/records_io.h.
#pragma once

#include <cstdint>

#include "main/codes_map.h"

// ---------------------------------------------------------------------------
// Limits

constexpr int MAP_TILES = 64;
constexpr int MAPAREA = MAP_TILES * MAP_TILES;
constexpr int ACTOR_LIMIT = 1600;
constexpr int STATIC_LIMIT = 1500;
constexpr int DOOR_LIMIT = 64;
// AREA_LIMIT, AREA_CODE0 and AMBUSH_CODE stand with the other map codes.

// Fixed point: one tile is 65536; the centre of tile t is t*65536 + 32768.
constexpr int32_t TILEGLOBAL = 1 << 16;
constexpr int TILESHIFT = 16;
constexpr int32_t HALFTILE = TILEGLOBAL / 2;

// ---------------------------------------------------------------------------
// Enumerations (stored as 32-bit integers in the records)

enum activitymode : int32_t
{
    act_inarea = 0, // runs only while areabyplayer[area] is set
    act_always = 1, // runs every tic wherever it is
};

enum direction : int32_t
{
    dir_east = 0,
    dir_northeast = 1,
    dir_north = 2,
    dir_northwest = 3,
    dir_west = 4,
    dir_southwest = 5,
    dir_south = 6,
    dir_southeast = 7,
    dir_none = 8,
};

enum weaponkind : int32_t
{
    wpn_none = -1, // no weapon in hand (death sequence)
    wpn_knife = 0,
    wpn_omega = 1,     // one Omega 50 pistol
    wpn_dualomega = 2, // a pair of Omega 50 pistols
    wpn_pw87 = 3,      // uses shells
    wpn_cryobow = 4,   // uses bolts
    wpn_ak47 = 5,      // uses missile
    wpn_nailgun = 6,   // uses nails
    wpn_nukegun = 7,   // uses nuclear
};
constexpr int NUMWEAPONS = 8;

enum difficultylevel : int32_t
{
    skill_baby = 0,
    skill_easy = 1,
    skill_medium = 2,
    skill_hard = 3,
};

enum playstatus : int32_t
{
    ps_playing = 0,
    ps_completed = 1,
    ps_died = 2,
    ps_warped = 3,
    ps_victorious = 6,
    ps_abort = 7,
    ps_secretlevel = 9,
};

enum dooraction : int32_t
{
    door_open = 0,
    door_closed = 1,
    door_opening = 2,
    door_closing = 3,
};

// Indexes starthitpoints[4][26]; for the kinds placed through the generic
// stand and patrol spawners the actor class is enemy kind + 3.
enum enemy_t : int32_t
{
    ek_grd = 0,
    ek_ofc = 1,
    ek_ss = 2,
    ek_dog = 3,
    ek_4 = 4,
    ek_5 = 5,
    ek_6 = 6,
    ek_7 = 7,
    ek_mut = 8,
    ek_bb = 9,
    ek_dude = 10,
};
constexpr int NUMENEMIES = 26;

enum kq_stat_t : int32_t
{
    it_dressing = 0,
    it_block = 1,
    it_water = 2,
    it_gasmask = 3,
    it_meat = 4,
    it_key1 = 5,
    it_key2 = 6,
    it_key3 = 7,
    it_key4 = 8,
    it_treasure100 = 9,
    it_treasure500 = 10,
    it_treasure1000 = 11,
    it_treasure5000 = 12,
    it_pistolclip = 13,
    it_pistolclipused = 14,
    it_cryobow = 15,
    it_nailgun = 16,
    it_alcohol = 17,
    it_medkit = 18,
    it_nailbelt = 19,
    it_shells = 20,
    it_exit = 21,
    it_omega = 22,
    it_death = 23,
    it_akrounds = 24,
    it_pw87 = 25,
    it_armor = 26,
    it_drink = 27,
    it_nukegun = 28,
    it_bolts = 29,
    it_ak47 = 30,
    it_trap = 31,
    it_cells = 32,
};

// The class numbers are stored in saved games. Numbers not listed are never
// given to an actor.
enum actorclass : int32_t
{
    cls_none = 0,
    cls_player = 1,
    cls_inert = 2,
    cls_grd = 3,
    cls_ofc = 4,
    cls_ss = 5,
    cls_dog = 6,
    cls_boss = 7,
    cls_schabb = 8,
    cls_fake = 9,
    cls_mecha = 10,
    cls_mut = 11,
    cls_bb = 12,
    cls_dude = 13,
    cls_glass = 14,
    cls_needle = 15,
    cls_fire = 16,
    cls_victoryrunner = 17,
    cls_ghost = 18,
    cls_clyde = 19,
    cls_soda = 21,
    cls_hotdog = 22,
    cls_fakecar = 23,
    cls_vent = 25,
    cls_barrela = 26,
    cls_barrelb = 27,
    cls_barrelc = 28,
    cls_barreld = 29,
    cls_barrele = 30,
    cls_cheshyre = 31,
    cls_blob = 32,
    cls_junker = 33,
    cls_sodab = 36,
    cls_solid = 37,
    cls_brncopcar = 38,
    cls_arcadeb = 41,
    cls_synth = 45,
    cls_lab = 46,
    cls_crate = 48,
    cls_bike = 49,
    cls_queen = 50,
    cls_parasite = 51,
    cls_hostagea = 52,
    cls_hostageb = 53,
    cls_hostagec = 54,
    cls_labcorpse = 55,
    cls_misty = 56,
    cls_mask = 57,
    cls_final = 58,
    cls_well = 59,
    cls_gorvath = 60,
    cls_gretel = 61,
    cls_gift = 62,
    cls_fat = 63,
    cls_giftrocket = 64, // drawn by its own angle rather than by dir
    cls_bulletpuff = 65,
};

// ---------------------------------------------------------------------------
// Object flag bits (objstruct.flags and statstruct.flags)

constexpr uint32_t OBF_SHOOTABLE = 0x0001;
constexpr uint32_t OBF_BONUS = 0x0002;
constexpr uint32_t OBF_NOTINGRID = 0x0004;
constexpr uint32_t OBF_VISIBLE = 0x0008;
constexpr uint32_t OBF_ATTACKMODE = 0x0010;
constexpr uint32_t OBF_FIRSTATTACK = 0x0020;
constexpr uint32_t OBF_AMBUSH = 0x0040;
constexpr uint32_t OBF_YIELDGRID = 0x0080;
constexpr uint32_t OBF_FULLBRIGHT = 0x0100;
constexpr uint32_t OBF_DIRMID = 0x0200;
constexpr uint32_t OBF_DIRFWD = 0x0400;
constexpr uint32_t OBF_DIRBACK = 0x0600;
constexpr uint32_t OBF_DIRVERT = 0x0800;
constexpr uint32_t OBF_DIRMASK = 0x0E00;

// ---------------------------------------------------------------------------
// Records

struct objstruct;
typedef void (*statefunc)(objstruct*);

// One state of an actor's behaviour. A chain of states is a linked list
// through nextstate. Some actor code changes duration at run time, so the
// records are writable.
struct statestruct
{
    uint8_t rotation;       // 0 one view; 1 eight views (shape + octant); 2 one view
    int16_t shape;          // sprite number in the page file
    int16_t duration;       // tics; 0 lasts until code changes it
    statefunc think;        // every frame while in this state; may be null
    statefunc action;       // once when the time runs out; may be null
    statestruct* nextstate; // null removes the actor
};

struct objstruct
{
    activitymode activity;
    int16_t tickcount; // tics left in the state; 0 = untimed
    actorclass objclass;
    statestruct* state; // null marks the actor for removal
    uint32_t flags;
    int32_t distance; // to the centre of the tile being entered; -(n+1) waits for door n
    direction dir;
    int32_t x, y; // 16.16
    uint16_t tilex, tiley;
    uint8_t area;
    int16_t screenx;
    uint16_t screenheight;
    int32_t viewdepth; // 16.16
    int32_t viewside;  // 16.16
    int16_t angle;
    int16_t hitpoints;
    int32_t speed;
    int16_t scratch1;
    int16_t scratch2; // reaction countdown while deciding to react
    int16_t outofsight;
    objstruct* next;
    objstruct* prev; // in a free record: the next free record
};

struct statstruct
{
    uint8_t tilex, tiley;
    int16_t shape;    // -1: a free record that may be reused
    uint8_t* spot;    // the spotvis cell of the static's tile
    uint32_t flags;   // OBF_BONUS, OBF_FULLBRIGHT and the directional bits
    uint8_t itemkind; // kq_stat_t
};

struct doorrecord
{
    uint8_t tilex, tiley;
    uint8_t vertical; // nonzero: lies on a north-south line, walked through east-west
    uint8_t lock;     // 0 unlocked; 1..4 needs key bit lock-1; 5 the special lock
    dooraction action;
    int16_t tickcount; // tics the door has stood open
};

constexpr int GAMESTATE_TEXT = 70;

struct gamestruct
{
    int16_t difficulty;
    int16_t levelnum; // map index within the episode: file index = levelnum + 10*episode
    int32_t levelstartscore;
    int32_t score;
    int32_t nextextralife;
    int16_t lives;
    int16_t health;
    int16_t ammo; // shared by wpn_omega and wpn_dualomega
    int16_t keys; // bit n = key n
    int16_t shells;
    int16_t bolts;
    int16_t missile;
    int16_t nails;
    int16_t nuclear;
    int16_t bobv, bobvdir;
    int16_t bobh, bobhdir;
    int16_t hasomega;
    int16_t hasdualomega;
    int16_t haspw87;
    int16_t hascryobow;
    int16_t hasak47;
    int16_t hasnailgun;
    int16_t hasnukegun;
    weaponkind topweapon;
    weaponkind weapon; // wpn_none while the player has none
    weaponkind pickedweapon;
    int16_t facestep;
    int16_t attackstep;
    int16_t attacktics;
    int16_t weaponstep;
    int16_t episode;
    int16_t secretsfound;
    int16_t treasurestaken;
    int16_t killsmade;
    int16_t secretsonlevel;
    int16_t treasuresonlevel;
    int16_t enemiesonlevel;
    int32_t leveltics;
    int32_t killerx, killery; // 16.16
    uint8_t victorymode;
    char message[GAMESTATE_TEXT];
    char banner[GAMESTATE_TEXT];
    char bannertitle[GAMESTATE_TEXT];
};

// A record of the high-score table. The table is kept, best first, in the
// configuration file.
constexpr int MaxScores = 7;
constexpr int MaxHighName = 57; // characters of a name, without its terminator

struct scorerecord
{
    char name[MaxHighName + 1];
    int32_t score;
    uint16_t completed; // the level reached, 1-based
    uint16_t episode;   // stored, not shown
};

// ---------------------------------------------------------------------------
// actorat markers: a value below 65536 is not an actor but a wall code, a
// door (0x80 | n), or BLOCKSTATIC for a blocking static.

constexpr uintptr_t BLOCKSTATIC = 64;

inline objstruct* ActorMarker(uintptr_t code)
{
    return reinterpret_cast<objstruct*>(code);
}
inline uintptr_t ActorMarkerValue(const objstruct* cell)
{
    return reinterpret_cast<uintptr_t>(cell);
}
// True when an actorat cell holds a real actor rather than a marker.
inline bool ActorIsPointer(const objstruct* cell)
{
    return reinterpret_cast<uintptr_t>(cell) >= 65536;
}

// ---------------------------------------------------------------------------
// World grids, rebuilt for every level by level setup. The map planes are
// stored row by row (y major); the run-time grids column by column (x major).

extern uint16_t* mapsegs[3];
extern uint8_t tilemap[MAP_TILES][MAP_TILES];
extern objstruct* actorat[MAP_TILES][MAP_TILES];
extern uint8_t spotvis[MAP_TILES][MAP_TILES];
extern uint8_t areaconnect[AREA_LIMIT][AREA_LIMIT];
extern uint8_t areabyplayer[AREA_LIMIT];

// Doors
extern doorrecord doorobjlist[DOOR_LIMIT];
extern doorrecord* lastdoorobj;
extern int32_t doornum;
extern uint16_t doorposition[DOOR_LIMIT]; // 0 closed .. 0xFFFF open

// Push wall
extern uint16_t pwallstate, pwallpos;
extern uint16_t pwallx, pwally;
extern uint8_t pwalldir; // 0 north, 1 east, 2 south, 3 west
extern uint8_t pwalltile;

// Statics
extern statstruct statobjlist[STATIC_LIMIT];
extern statstruct* laststatobj; // one past the last record in use

// Actors
extern objstruct objlist[ACTOR_LIMIT];
extern objstruct* player;
extern objstruct* lastobj;
extern objstruct* objfreelist;
extern objstruct* newobj;
extern objstruct* obj;
extern int32_t objcount;
extern objstruct* killerobj;
extern objstruct* LastAttacker;

// Shared play globals
extern gamestruct gamestate;
extern int32_t tics;      // tics since the previous frame, 1..10
extern int32_t playstate; // playstatus
extern int32_t mapon;     // the map index last loaded

// The run of a game, shared by the menus, saved games, the game loop, level
// setup and the play screen. loadedgame is set while a saved game is being
// restored: level setup then keeps the level's counters and totals, which
// the saved game brings back (the menus set it, the game loop clears it).
// startgame: a new game was chosen (the menus, NewGame); the game loop
// clears it. ingame: a level is being played.
extern bool loadedgame;
extern bool startgame;
extern bool ingame;

// Direction tables that go with `direction`.
// Puts every record and grid back as the program was loaded: empty pools
// and lists, a zero game state, no level. The map planes (mapsegs) belong
// to the map file's reader and are freed by CA_ResetState.
void Records_ResetState();

extern const direction opposite[9];
extern const int32_t dirangle[9];

// 16.16 multiply with rounding, in 64-bit arithmetic.
inline int32_t FixedMul(int32_t a, int32_t b)
{
    return static_cast<int32_t>((static_cast<int64_t>(a) * b + 0x8000) >> 16);
}
