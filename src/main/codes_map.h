// Map codes: what each value of the wall plane and the object plane means.
// Level setup reads them, the data kit writes and checks them, the tests
// build levels with them; nothing else may write one as a number.
//
// Header only, like every codes header: nothing but standard headers and
// the other codes headers, so the engine, the data kit and the tests all
// include it.
#pragma once

// ---------------------------------------------------------------------------
// Wall plane (plane 0)

constexpr int WALLCODE_LAST = 89; // 1..89: a solid wall with its own two pages
constexpr int DOOR_CODE0 = 90;    // 90..101: doors, two codes for each lock
constexpr int DOOR_CODELAST = 101;
constexpr int NUMDOORLOCKS = 6; // 0 none, 1..4 a key, 5 the special lock
constexpr int DOORLOCK_SPECIAL = 5;
constexpr int HIGHWALL_CODE0 = 102; // 102..105: solid walls drawn with the pages of code - 90
constexpr int HIGHWALL_CODELAST = 105;
constexpr int AMBUSH_CODE = 106; // a floor tile whose actor starts in ambush
constexpr int AREA_CODE0 = 107;  // floor of area 0; code - 107 is the area
constexpr int AREA_LIMIT = 37;   // areas per level: codes 107..143

// Codes in tilemap (walls keep their wall-plane code there).
constexpr int EXITSWITCH_CODE = 21;   // the exit switch, thrown from the east or west
constexpr int EXITSWITCH_THROWN = 22; // the same switch once thrown
constexpr int PWALL_MARK = 0xFF;      // the tiles a moving push wall fills

constexpr bool IsWallCode(int code)
{
    return (code >= 1 && code <= WALLCODE_LAST) ||
           (code >= HIGHWALL_CODE0 && code <= HIGHWALL_CODELAST);
}
constexpr bool IsDoorCode(int code)
{
    return code >= DOOR_CODE0 && code <= DOOR_CODELAST;
}
constexpr bool IsAreaCode(int code)
{
    return code >= AREA_CODE0 && code < AREA_CODE0 + AREA_LIMIT;
}
// Even door codes lie on a north-south line (`vertical`, walked through
// east-west), odd ones on an east-west line.
constexpr bool DoorCodeVertical(int code)
{
    return (code - DOOR_CODE0) % 2 == 0;
}
constexpr int DoorCodeLock(int code)
{
    return (code - DOOR_CODE0) / 2;
}
constexpr int DoorCode(int lock, bool vertical)
{
    return DOOR_CODE0 + lock * 2 + (vertical ? 0 : 1);
}

// ---------------------------------------------------------------------------
// Object plane (plane 1)

// The player start; the facing is code - OBJ_START_NORTH: north, east,
// south, west.
constexpr int OBJ_START_NORTH = 19;
constexpr int OBJ_START_EAST = 20;
constexpr int OBJ_START_SOUTH = 21;
constexpr int OBJ_START_WEST = 22;

// 23..89: the static of statinfo row code - OBJ_STATIC0.
constexpr int OBJ_STATIC0 = 23;
constexpr int OBJ_STATICLAST = 89;

// 90..97: patrol arrows; code - OBJ_ARROW0 is the direction to take, in the
// order of `direction` (east, north-east, north, ...).
constexpr int OBJ_ARROW0 = 90;
constexpr int NUMARROWS = 8;

constexpr int OBJ_PUSHWALL = 98;  // a secret push wall
constexpr int OBJ_EXITTILE = 99;  // stepping on it starts the victory run
constexpr int OBJ_NOMIRROR = 102; // this wall's faces keep their texture unmirrored

// The generic soldiers come in groups of eight codes: standing facing east,
// north, west and south, then patrolling in the same four facings. Groups
// marked _MED spawn only at difficulty 2 or 3, _HARD only at 3. The dog's
// standing half places nothing: there is no standing dog.
constexpr int OBJ_PATROL = 4; // from a group's first code to its patrol half
constexpr int OBJ_GROUPSIZE = 8;

constexpr int OBJ_GRD = 108;
constexpr int OBJ_OFC = 116;
constexpr int OBJ_DEADGUARD = 124;
constexpr int OBJ_SS = 126;
constexpr int OBJ_DOG = 134;
constexpr int OBJ_GRD_MED = 144;
constexpr int OBJ_OFC_MED = 152;
constexpr int OBJ_FAKEGORVATH = 160;
constexpr int OBJ_SS_MED = 162;
constexpr int OBJ_DOG_MED = 170;
constexpr int OBJ_GORVATH = 178;
constexpr int OBJ_FAT = 179;
constexpr int OBJ_GRD_HARD = 180;
constexpr int OBJ_OFC_HARD = 188;
constexpr int OBJ_SCHABBS = 196;
constexpr int OBJ_GRETEL = 197;
constexpr int OBJ_SS_HARD = 198;
constexpr int OBJ_DOG_HARD = 206;
constexpr int OBJ_BOSS = 214;
constexpr int OBJ_GIFT = 215;
constexpr int OBJ_MUT = 216;
constexpr int OBJ_GHOSTS_FIRE = 224; // SpawnGhosts kind 13
constexpr int OBJ_JUNKER = 225;
constexpr int OBJ_TRAP = 226;
constexpr int OBJ_GHOSTS_LIGHT = 227; // SpawnGhosts kind 15
constexpr int OBJ_MUT_MED = 234;
constexpr int OBJ_MUT_HARD = 252;
constexpr int OBJ_GLASS = 260;
constexpr int OBJ_SODA = 261;
constexpr int OBJ_HOTDOG = 262;
constexpr int OBJ_CAR = 263;
constexpr int OBJ_BRNCAR = 264;
constexpr int OBJ_VENT = 265;
constexpr int OBJ_BARRELA = 266;
constexpr int OBJ_BARRELB = 267;
constexpr int OBJ_BARRELC = 268;
constexpr int OBJ_BARRELD = 269;
constexpr int OBJ_BARRELE = 270;
constexpr int OBJ_CHESHYRE = 271;
constexpr int OBJ_DEADGUY1 = 273;
constexpr int OBJ_DEADGUY2 = 274;
constexpr int OBJ_SODAB = 275;
constexpr int OBJ_COPCAR = 276;
constexpr int OBJ_BRNCOPCAR = 277;
constexpr int OBJ_TAXI = 278;
constexpr int OBJ_BRNTAXI = 279;
constexpr int OBJ_GORVATHB = 280;
constexpr int OBJ_ARCADE = 281;
constexpr int OBJ_ARCADEB = 282;
constexpr int OBJ_BB = 283;
constexpr int OBJ_BB_MED = 291;
constexpr int OBJ_BB_HARD = 299;
constexpr int OBJ_BRKCOLUMN = 307;
constexpr int OBJ_CANDLES = 308;
constexpr int OBJ_MEAT = 309;
constexpr int OBJ_SHOWER = 310;
constexpr int OBJ_LAB = 311;
constexpr int OBJ_CRATE = 312;
constexpr int OBJ_DUDE = 313;
constexpr int OBJ_DUDE_MED = 321;
constexpr int OBJ_DUDE_HARD = 329;
constexpr int OBJ_BIKE = 337;
constexpr int OBJ_ROCKA = 338;
constexpr int OBJ_ROCKB = 339;
constexpr int OBJ_BUSH = 340;
constexpr int OBJ_PISS = 341;
constexpr int OBJ_DEADSS = 342;
constexpr int OBJ_QUEEN = 343;
constexpr int OBJ_PARASITE = 344;
constexpr int OBJ_HOSTAGEA = 345;
constexpr int OBJ_HOSTAGEB = 346;
constexpr int OBJ_HOSTAGEC = 347;
constexpr int OBJ_CHAIR = 348;
constexpr int OBJ_LABCORPSE1 = 349;
constexpr int OBJ_LABCORPSE2 = 350;
constexpr int OBJ_MISTY = 351;
constexpr int OBJ_MASK = 352;
constexpr int OBJ_SYNTH = 353;
constexpr int OBJ_WELL = 354;
constexpr int OBJ_CODES = 355; // this code and every one above place nothing

// The kinds SpawnGhosts places: the map's fire and light, and the dancer.
constexpr int GHOST_FIRE = 13;
constexpr int GHOST_DANCER = 14;
constexpr int GHOST_LIGHT = 15;

// The code of a soldier group's member: facing 0..3 = east, north, west,
// south.
constexpr int SoldierCode(int group, bool patrol, int facing)
{
    return group + (patrol ? OBJ_PATROL : 0) + facing;
}
