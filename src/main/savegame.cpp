// Saved games. Owns the layout of a slot file's game data, writing it from
// the world and reading it back, the checksum, the disk animation and the
// slot files on disk. The world's records belong to their modules; this
// file only fills them when a game is loaded, and only with a file it has
// read and checked whole: every count, index, tile and state of the file is
// looked at before the world is touched. Nothing here allocates.
#include "main/savegame.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "act1/act1.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "ca/ca.h"
#include "draw/tables.h"
#include "game/game.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/bytes.h"
#include "main/replacefile.h"
#include "menu/framework.h"
#include "state/state.h"
#include "vh/vh.h"

const char* const CORRUPT_SAVE_TEXT = "Your Save Game file is,\nshall we say, \"corrupted\".\n"
                                      "But I'll let you go on and\nplay anyway....";

static_assert(LEVELRATIOS_BYTES == LEVELRATIO_SLOTS * 4 * 4);
static_assert(SAVEGAME_MAX_BYTES < 0x7FFFFFFF);

namespace
{

// An actorat word with this bit set names an actor: the low 15 bits are its
// place in the actor list, the player's 0.
constexpr uint16_t ACTOR_WORD = 0x8000;
// The end record of the actor list starts with this activity.
constexpr int32_t END_OF_ACTORS = -1;
// Kept: the loader counts wall-plane codes up to 166 as floor when it mends
// the tiles a push wall has left, more than the 37 area codes.
constexpr int LASTFLOOR_CODE = 166;
// Positions and speeds are kept to the map and a tile round it, so no step
// of play can carry them out of 32 bits.
constexpr int32_t FAR = MAP_TILES * TILEGLOBAL;
// Nothing in the game moves two tiles in a tic (the fastest, a fireball,
// moves a little over one); an actor faster than that would be stepped
// through tile after tile for a frame without end.
constexpr int32_t FASTEST = 2 * TILEGLOBAL;

// A whole slot file, being written or read.
uint8_t filebuffer[SAVEFILE_MAX_BYTES];

// A saved world read from a file and checked, before it replaces the
// world. States and spots are real pointers already.
struct SavedWorld
{
    gamestruct game;
    levelratio ratios[LEVELRATIO_SLOTS];
    uint8_t tiles[MAP_TILES][MAP_TILES];
    uint16_t grid[MAP_TILES][MAP_TILES];
    uint8_t connect[AREA_LIMIT][AREA_LIMIT];
    uint8_t byplayer[AREA_LIMIT];
    objstruct actors[ACTOR_LIMIT]; // the player first, in list order
    int actorcount;
    int statcount;
    statstruct statics[STATIC_LIMIT];
    uint16_t doorpos[DOOR_LIMIT];
    doorrecord doors[DOOR_LIMIT];
    uint16_t pwallstate, pwallx, pwally, pwallpos;
    uint8_t pwalltile, pwalldir;
    int32_t storedsum, sum;
    int32_t musicoffset;
};
SavedWorld saved;

// Each record's place in the actor list while a game is written, by its
// slot in the pool; -1 for a record not on the list.
int16_t listplace[ACTOR_LIMIT];

char errortext[256];
// Why the file being read is refused.
char reason[128];
bool diskframe;

bool Refuse(const char* why)
{
    std::snprintf(reason, sizeof reason, "%s", why);
    return false;
}

size_t PoolSlot(const objstruct* ob)
{
    return static_cast<size_t>(reinterpret_cast<uintptr_t>(ob) -
                               reinterpret_cast<uintptr_t>(objlist)) /
           sizeof(objstruct);
}

bool InPool(const objstruct* ob)
{
    const uintptr_t at = reinterpret_cast<uintptr_t>(ob);
    const uintptr_t first = reinterpret_cast<uintptr_t>(objlist);
    return at >= first && at < first + sizeof objlist && (at - first) % sizeof(objstruct) == 0;
}

// The spotvis cell of a static as the file stores it: x * 64 + y.
uint32_t SpotIndex(const uint8_t* spot)
{
    const uintptr_t at = reinterpret_cast<uintptr_t>(spot);
    const uintptr_t first = reinterpret_cast<uintptr_t>(&spotvis[0][0]);
    // A record never filled has no spot; 0 stands for it.
    if (at < first || at >= first + sizeof spotvis)
        return 0;
    return static_cast<uint32_t>(at - first);
}

// ---------------------------------------------------------------------------
// Writing

// The blocking grid's word for a cell: a marker as it is, an actor as its
// place in the list. A cell still pointing at a record that has left the
// list holds nothing any more.
uint16_t GridWord(const objstruct* cell)
{
    if (!ActorIsPointer(cell))
        return static_cast<uint16_t>(ActorMarkerValue(cell));
    if (!InPool(cell) || listplace[PoolSlot(cell)] < 0)
        return 0;
    return static_cast<uint16_t>(ACTOR_WORD | listplace[PoolSlot(cell)]);
}

// Where the game data is being written, with the running checksum of the
// items that feed it.
struct Writer
{
    uint8_t* p;
    int32_t sum = 0;

    // Adds the item written from `item` up to p to the checksum.
    void Summed(const uint8_t* item) { sum = DoChecksum(item, static_cast<size_t>(p - item), sum); }
};

void WriteActor(Writer& w, const objstruct& ob, int32_t state)
{
    // Only an effect that has flown off a map without its border walls
    // stands on a tile off the map; it is stored on the edge, the nearest
    // tile a saved game may hold.
    objstruct copy = ob;
    if (copy.tilex >= MAP_TILES)
        copy.tilex = copy.x < 0 ? 0 : MAP_TILES - 1;
    if (copy.tiley >= MAP_TILES)
        copy.tiley = copy.y < 0 ? 0 : MAP_TILES - 1;
    // The list links mean nothing in a file.
    PackObj(copy, objlinks{state, 0, 0}, w.p);
    w.p += OBJSTRUCT_BYTES;
}

// ---------------------------------------------------------------------------
// Reading

// The file being read: every take is checked against its end.
struct Reader
{
    const uint8_t* p;
    const uint8_t* end;

    const uint8_t* Take(size_t n)
    {
        if (static_cast<size_t>(end - p) < n)
            return nullptr;
        const uint8_t* at = p;
        p += n;
        return at;
    }
};

struct Range
{
    const char* name;
    int64_t value, low, high;
};

// True when every value lies in its range; else the refusal names the
// first one that does not.
bool InRanges(const char* what, std::initializer_list<Range> ranges)
{
    for (const Range& r : ranges)
    {
        if (r.value < r.low || r.value > r.high)
        {
            std::snprintf(reason, sizeof reason, "%s%s\nis out of range.", what, r.name);
            return false;
        }
    }
    return true;
}

int MaxWeaponFrame()
{
    int most = 0;
    for (const auto& weapon : attackinfo)
        for (const atkinf& step : weapon)
            if (step.frame > most)
                most = step.frame;
    return most;
}

bool CheckGameState(const gamestruct& g)
{
    const int32_t BIG = 1 << 30; // far past anything a game reaches
    if (!InRanges("the game's ", {
                                     {"difficulty", g.difficulty, skill_baby, skill_hard},
                                     {"level", g.levelnum, 0, NUMMAPS - 1},
                                     {"episode", g.episode, 0, (NUMMAPS - 1) / 10},
                                     {"score", g.score, -BIG, BIG},
                                     {"start score", g.levelstartscore, -BIG, BIG},
                                     {"weapon", g.weapon, wpn_knife, NUMWEAPONS - 1},
                                     {"best weapon", g.topweapon, wpn_knife, NUMWEAPONS - 1},
                                     {"chosen weapon", g.pickedweapon, wpn_knife, NUMWEAPONS - 1},
                                     {"attack step", g.attackstep, 0, ATTACKSTEPS - 1},
                                     {"weapon frame", g.weaponstep, 0, MaxWeaponFrame()},
                                     {"face", g.facestep, 0, FACEGLANCES - 1},
                                     {"weapon bob", g.bobv, 0, 10},
                                     {"weapon sway", g.bobh, 0, 20},
                                     {"weapon bob's way", g.bobvdir, 0, 2},
                                     {"weapon sway's way", g.bobhdir, 0, 2},
                                     {"level time", g.leveltics, 0, BIG},
                                 }))
        return false;
    // The bob turns back down where it tops out; one at the top still on
    // its way up would climb without end.
    if ((g.bobv == 10 && g.bobvdir != 2) || (g.bobh == 20 && g.bobhdir != 2))
        return Refuse("the weapon's bob is\nout of range.");
    const int map = g.levelnum + 10 * g.episode;
    if (map >= NUMMAPS || !mapheaderseg[map])
        return Refuse("its level is not in\nthis data set.");
    return true;
}

bool CheckRatios(const levelratio* ratios)
{
    // A ratio is at most 100 times the largest count of a level; the time
    // stops at 99 minutes.
    const int64_t most = 100 * INT16_MAX;
    for (int i = 0; i < LEVELRATIO_SLOTS; i++)
    {
        const levelratio& r = ratios[i];
        if (!InRanges("the level statistics'\n", {{"kill ratio", r.kill, 0, most},
                                                  {"secret ratio", r.secret, 0, most},
                                                  {"treasure ratio", r.treasure, 0, most},
                                                  {"time", r.time, 0, 99 * 60}}))
            return false;
    }
    return true;
}

// Walls, doors and the moving push wall's mark; nothing else stands in the
// wall grid.
bool CheckTiles(const uint8_t (&tiles)[MAP_TILES][MAP_TILES])
{
    for (const auto& column : tiles)
        for (uint8_t t : column)
            if (t >= 0x80 + DOOR_LIMIT && t != PWALL_MARK)
                return Refuse("a cell of the wall grid\nholds no wall or door.");
    return true;
}

// One actor record as read, its state turned back from its offset.
bool ReadActor(const uint8_t* b, objstruct& ob, bool isplayer)
{
    objlinks links;
    UnpackObj(b, ob, links);
    ob.next = ob.prev = nullptr;

    statestruct* state = nullptr;
    if (isplayer)
    {
        if (!PlayerStateFromOffset(links.state, &state) ||
            (state != &s_player && state != &s_attack))
            return Refuse("the player's state is\nnot one of its own.");
    }
    else if (!ActorStateFromOffset(links.state, &state) || state == &s_player || state == &s_attack)
        return Refuse("an actor's state is not\nin the state table.");
    ob.state = state;

    const int32_t lowest = isplayer ? 0 : -TILEGLOBAL;
    const int32_t highest = isplayer ? FAR - 1 : FAR + TILEGLOBAL - 1;
    if (!InRanges(isplayer ? "the player's " : "an actor's ",
                  {
                      {"activity", ob.activity, act_inarea, act_always},
                      {"direction", ob.dir, dir_east, dir_none},
                      {"x", ob.x, lowest, highest},
                      {"y", ob.y, lowest, highest},
                      {"tile", ob.tilex, 0, MAP_TILES - 1},
                      {"tile", ob.tiley, 0, MAP_TILES - 1},
                      {"way to go", ob.distance, -FAR, FAR},
                      {"speed", ob.speed, -FASTEST, FASTEST},
                  }))
        return false;
    // The player's facing looks up the sine tables.
    if (isplayer && !InRanges("the player's ", {{"facing", ob.angle, 0, ANGLES - 1}}))
        return false;
    // A state without a sprite of its own shows the one in scratch1.
    if (state->shape == -1 && (ob.scratch1 < 0 || ob.scratch1 >= NUMSPRITES))
        return Refuse("an actor's sprite is\nnot one of the game's.");
    return true;
}

bool CheckStatic(const statstruct& s, uint32_t spot)
{
    if (s.tilex >= MAP_TILES || s.tiley >= MAP_TILES)
        return Refuse("a static object lies\noff the map.");
    if (spot >= MAPAREA)
        return Refuse("a static object is seen\nfrom off the map.");
    if (s.shape != -1 && (s.shape < 0 || s.shape >= NUMSPRITES))
        return Refuse("a static object's sprite\nis not one of the game's.");
    return true;
}

bool CheckDoor(const doorrecord& d)
{
    if (d.tilex >= MAP_TILES || d.tiley >= MAP_TILES)
        return Refuse("a door lies off the map.");
    if (d.action < door_open || d.action > door_closing)
        return Refuse("a door's motion is\nout of range.");
    if (d.lock >= NUMDOORLOCKS)
        return Refuse("a door's lock is\nout of range.");
    return true;
}

bool CheckPushWall(const SavedWorld& s)
{
    // A wall at rest leaves what an earlier push left in the other fields.
    if (!s.pwallstate)
        return true;
    if (s.pwallstate >= 2 * PWALL_STEPTICS || s.pwalldir > 3 || s.pwallpos >= 64)
        return Refuse("the push wall's motion\nis out of range.");
    const int nx = s.pwallx + dirs[s.pwalldir][0];
    const int ny = s.pwally + dirs[s.pwalldir][1];
    if (s.pwallx >= MAP_TILES || s.pwally >= MAP_TILES || nx < 0 || ny < 0 || nx >= MAP_TILES ||
        ny >= MAP_TILES)
        return Refuse("the push wall moves\noff the map.");
    return true;
}

// Reads and checks a whole saved game into `saved`; nothing else is
// touched. The disk turns before each major item.
bool ReadWorld(const uint8_t* data, size_t length, int x, int y)
{
    SavedWorld& s = saved;
    Reader in{data, data + length};
    const char* ends = "it ends early.";
    int32_t sum = 0;
    auto take = [&](size_t n, bool summed)
    {
        const uint8_t* b = in.Take(n);
        if (b && summed)
            sum = DoChecksum(b, n, sum);
        return b;
    };

    DiskFlopAnim(x, y);
    const uint8_t* b = take(GAMESTATE_BYTES, true);
    if (!b)
        return Refuse(ends);
    UnpackGameState(b, s.game);
    if (!CheckGameState(s.game))
        return false;

    DiskFlopAnim(x, y);
    if (!(b = take(LEVELRATIOS_BYTES, true)))
        return Refuse(ends);
    ByteReader r{b};
    for (levelratio& ratio : s.ratios)
    {
        ratio.kill = r.s32();
        ratio.secret = r.s32();
        ratio.treasure = r.s32();
        ratio.time = r.s32();
    }
    if (!CheckRatios(s.ratios))
        return false;

    DiskFlopAnim(x, y);
    if (!(b = take(MAPAREA, true)))
        return Refuse(ends);
    std::memcpy(s.tiles, b, MAPAREA);
    if (!CheckTiles(s.tiles))
        return false;

    DiskFlopAnim(x, y);
    for (auto& column : s.grid)
        for (uint16_t& word : column)
        {
            if (!(b = take(2, true)))
                return Refuse(ends);
            word = ReadLE16(b);
        }

    DiskFlopAnim(x, y);
    if (!(b = take(sizeof s.connect, false)))
        return Refuse(ends);
    std::memcpy(s.connect, b, sizeof s.connect);
    if (!(b = take(sizeof s.byplayer, false)))
        return Refuse(ends);
    std::memcpy(s.byplayer, b, sizeof s.byplayer);

    DiskFlopAnim(x, y);
    s.actorcount = 0;
    for (;;)
    {
        if (!(b = take(OBJSTRUCT_BYTES, false)))
            return Refuse(ends);
        if (s.actorcount > 0 && ReadLE32s(b) == END_OF_ACTORS)
            break;
        if (s.actorcount == ACTOR_LIMIT)
            return Refuse("it holds more actors\nthan the game has room for.");
        if (!ReadActor(b, s.actors[s.actorcount], s.actorcount == 0))
            return false;
        s.actorcount++;
    }
    for (const auto& column : s.grid)
        for (uint16_t word : column)
            if ((word & ACTOR_WORD) && (word & ~ACTOR_WORD) >= s.actorcount)
                return Refuse("a cell of the grid\nnames no actor.");

    DiskFlopAnim(x, y);
    if (!(b = take(2, true)))
        return Refuse(ends);
    s.statcount = ReadLE16(b);
    if (s.statcount > STATIC_LIMIT)
        return Refuse("it holds more statics\nthan the game has room for.");
    for (int i = 0; i < STATIC_LIMIT; i++)
    {
        if (!(b = take(STATSTRUCT_BYTES, true)))
            return Refuse(ends);
        statstruct& st = s.statics[i];
        const uint32_t spot = UnpackStatic(b, st);
        // Past the statics in use the records are left over; only their
        // bytes are kept.
        if (i < s.statcount && !CheckStatic(st, spot))
            return false;
        st.spot = spot < MAPAREA ? &spotvis[0][0] + spot : nullptr;
    }

    DiskFlopAnim(x, y);
    if (!(b = take(2 * DOOR_LIMIT, true)))
        return Refuse(ends);
    for (int i = 0; i < DOOR_LIMIT; i++)
        s.doorpos[i] = ReadLE16(b + 2 * i);
    if (!(b = take(DOOR_LIMIT * DOORRECORD_BYTES, true)))
        return Refuse(ends);
    for (int i = 0; i < DOOR_LIMIT; i++)
    {
        UnpackDoor(b + DOORRECORD_BYTES * i, s.doors[i]);
        if (!CheckDoor(s.doors[i]))
            return false;
    }

    DiskFlopAnim(x, y);
    const uint8_t* pw[6];
    const size_t sizes[6] = {2, 1, 2, 2, 1, 2};
    for (int i = 0; i < 6; i++)
        if (!(pw[i] = take(sizes[i], true)))
            return Refuse(ends);
    s.pwallstate = ReadLE16(pw[0]);
    s.pwalltile = *pw[1];
    s.pwallx = ReadLE16(pw[2]);
    s.pwally = ReadLE16(pw[3]);
    s.pwalldir = *pw[4];
    s.pwallpos = ReadLE16(pw[5]);
    if (!CheckPushWall(s))
        return false;

    if (!(b = take(4 + 4, false)))
        return Refuse(ends);
    s.storedsum = ReadLE32s(b);
    s.musicoffset = ReadLE32s(b + 4);
    if (in.p != in.end)
        return Refuse("it goes on past the end\nof a saved game.");
    s.sum = sum;
    return true;
}

// A push wall that has moved away from its mark left floor behind; the
// rebuilt level shows the wall's code there, so the tile takes the code of
// a floor beside it.
void MendMovedPushWalls()
{
    for (int y = 0; y < MAP_TILES; y++)
        for (int x = 0; x < MAP_TILES; x++)
        {
            uint16_t& wall = mapsegs[0][y * MAP_TILES + x];
            uint16_t& object = mapsegs[1][y * MAP_TILES + x];
            if (object != OBJ_PUSHWALL || tilemap[x][y] != 0)
                continue;
            if (wall >= AREA_CODE0 && wall <= LASTFLOOR_CODE)
                continue;
            // East, north, south, west: each floor beside it overrides the
            // one before.
            const uint16_t floor = AmbushAreaCode(x, y);
            if (floor != AMBUSH_CODE)
                wall = floor;
            object = 0;
        }
}

// The checked world of `saved` replaces the world.
void PutWorld()
{
    const SavedWorld& s = saved;
    gamestate = s.game;
    std::memcpy(LevelRatios, s.ratios, sizeof LevelRatios);

    const bool wasloading = loadedgame;
    loadedgame = true;
    SetupGameLevel();
    loadedgame = wasloading;
    // The banner and the player's first step of the rebuilt level change
    // nothing of the saved game.
    gamestate = s.game;

    std::memcpy(tilemap, s.tiles, sizeof tilemap);
    for (int x = 0; x < MAP_TILES; x++)
        for (int y = 0; y < MAP_TILES; y++)
        {
            const uint16_t word = s.grid[x][y];
            actorat[x][y] = (word & ACTOR_WORD) ? &objlist[word & ~ACTOR_WORD] : ActorMarker(word);
        }
    std::memcpy(areaconnect, s.connect, sizeof areaconnect);
    std::memcpy(areabyplayer, s.byplayer, sizeof areabyplayer);

    // The records are taken in list order, so each lands on the slot its
    // place in the list gave the grid's words.
    InitActorList();
    for (int i = 0; i < s.actorcount; i++)
    {
        objstruct* ob = i == 0 ? player : GetNewActor();
        objstruct* next = ob->next;
        objstruct* prev = ob->prev;
        *ob = s.actors[i];
        ob->next = next;
        ob->prev = prev;
    }

    laststatobj = &statobjlist[s.statcount];
    std::memcpy(statobjlist, s.statics, sizeof statobjlist);

    std::memcpy(doorposition, s.doorpos, sizeof doorposition);
    std::memcpy(doorobjlist, s.doors, sizeof doorobjlist);
    pwallstate = s.pwallstate;
    pwalltile = s.pwalltile;
    pwallx = s.pwallx;
    pwally = s.pwally;
    pwalldir = s.pwalldir;
    pwallpos = s.pwallpos;

    if (gamestate.secretsfound)
        MendMovedPushWalls();

    // The player's tile and area from where it stands, as a move of nothing
    // finds them; without the step of the weapon's bob such a move makes,
    // a game saved again at once is the same to the byte.
    player->tilex = static_cast<uint16_t>(player->x >> TILESHIFT);
    player->tiley = static_cast<uint16_t>(player->y >> TILESHIFT);
    player->area =
        static_cast<uint8_t>(mapsegs[0][player->tiley * MAP_TILES + player->tilex] - AREA_CODE0);
    plux = static_cast<uint16_t>(player->x >> 8);
    pluy = static_cast<uint16_t>(player->y >> 8);

    // Who hurt the player last belonged to the world before.
    killerobj = nullptr;
    LastAttacker = nullptr;

    lastgamemusicoffset = s.musicoffset < 0 ? 0 : s.musicoffset;

    if (s.storedsum != s.sum)
    {
        TellDamagedSave();
        gamestate.score = 0;
        gamestate.levelstartscore = 0;
        gamestate.lives = 1;
        gamestate.weapon = gamestate.topweapon = gamestate.pickedweapon = wpn_knife;
    }
}

bool Failed(const char* filename, const char* what, const char* why)
{
    std::snprintf(errortext, sizeof errortext, "%s %s:\n%s", filename, what, why);
    // One line of it for stdout.txt as well.
    char line[sizeof errortext];
    std::snprintf(line, sizeof line, "%s", errortext);
    for (char* c = line; *c; c++)
        if (*c == '\n')
            *c = ' ';
    std::printf("%s\n", line);
    return false;
}

} // namespace

void (*TellDamagedSave)() = ShowDamagedSave;

void ShowDamagedSave()
{
    Message(CORRUPT_SAVE_TEXT);
    IN_ClearKeysDown();
    IN_Ack();
}

int32_t DoChecksum(const uint8_t* bytes, size_t length, int32_t sum)
{
    uint32_t s = static_cast<uint32_t>(sum);
    for (size_t i = 0; i + 1 < length; i++)
        s += static_cast<uint32_t>(bytes[i] ^ bytes[i + 1]);
    return static_cast<int32_t>(s);
}

void DiskFlopAnim(int x, int y)
{
    if (!x && !y)
        return;
    VWB_DrawPic(x, y, WORKDISC1_PIC + (diskframe ? 1 : 0));
    VH_UpdateScreen();
    diskframe = !diskframe;
}

bool GameCanBeSaved()
{
    return ingame && playstate == ps_playing && !gamestate.victorymode;
}

size_t SaveTheGame(uint8_t* out, int x, int y)
{
    // Everything that is turned into file values is looked at first, so
    // that nothing is written of a world that cannot be stored.
    int32_t playerstate;
    if (!PlayerStateToOffset(player->state, &playerstate))
    {
        Refuse("the player's state cannot\nbe recorded.");
        std::snprintf(errortext, sizeof errortext, "%s", reason);
        return 0;
    }
    int16_t place = 0;
    for (int16_t& p : listplace)
        p = -1;
    for (objstruct* ob = player; ob; ob = ob->next)
    {
        int32_t offset;
        if (ob != player && !ActorStateToOffset(ob->state, &offset))
        {
            Refuse("an actor's state cannot\nbe recorded.");
            std::snprintf(errortext, sizeof errortext, "%s", reason);
            return 0;
        }
        listplace[PoolSlot(ob)] = place++;
    }

    Writer w{out};
    uint8_t* item;

    DiskFlopAnim(x, y);
    item = w.p;
    PackGameState(gamestate, w.p);
    w.p += GAMESTATE_BYTES;
    w.Summed(item);

    DiskFlopAnim(x, y);
    ByteWriter bw{w.p};
    for (const levelratio& r : LevelRatios)
    {
        bw.u32(static_cast<uint32_t>(r.kill));
        bw.u32(static_cast<uint32_t>(r.secret));
        bw.u32(static_cast<uint32_t>(r.treasure));
        bw.u32(static_cast<uint32_t>(r.time));
    }
    item = w.p;
    w.p = bw.p;
    w.Summed(item);

    DiskFlopAnim(x, y);
    item = w.p;
    std::memcpy(w.p, tilemap, MAPAREA); // bytes in [x][y] order, as in memory
    w.p += MAPAREA;
    w.Summed(item);

    DiskFlopAnim(x, y);
    for (int tx = 0; tx < MAP_TILES; tx++)
        for (int ty = 0; ty < MAP_TILES; ty++)
        {
            item = w.p;
            WriteLE16(w.p, GridWord(actorat[tx][ty]));
            w.p += 2;
            w.Summed(item);
        }

    DiskFlopAnim(x, y);
    std::memcpy(w.p, areaconnect, sizeof areaconnect);
    w.p += sizeof areaconnect;
    std::memcpy(w.p, areabyplayer, sizeof areabyplayer);
    w.p += sizeof areabyplayer;

    DiskFlopAnim(x, y);
    WriteActor(w, *player, playerstate);
    for (objstruct* ob = player->next; ob; ob = ob->next)
    {
        int32_t offset = 0;
        ActorStateToOffset(ob->state, &offset);
        WriteActor(w, *ob, offset);
    }
    // The end record repeats the last one's bytes after its activity.
    std::memcpy(w.p, w.p - OBJSTRUCT_BYTES, OBJSTRUCT_BYTES);
    WriteLE32(w.p, static_cast<uint32_t>(END_OF_ACTORS));
    w.p += OBJSTRUCT_BYTES;

    DiskFlopAnim(x, y);
    item = w.p;
    WriteLE16(w.p, static_cast<uint16_t>(laststatobj - statobjlist));
    w.p += 2;
    w.Summed(item);
    for (const statstruct& st : statobjlist)
    {
        item = w.p;
        PackStatic(st, SpotIndex(st.spot), w.p);
        w.p += STATSTRUCT_BYTES;
        w.Summed(item);
    }

    DiskFlopAnim(x, y);
    item = w.p;
    for (uint16_t pos : doorposition)
    {
        WriteLE16(w.p, pos);
        w.p += 2;
    }
    w.Summed(item);
    item = w.p;
    for (const doorrecord& d : doorobjlist)
    {
        PackDoor(d, w.p);
        w.p += DOORRECORD_BYTES;
    }
    w.Summed(item);

    DiskFlopAnim(x, y);
    // Each field of the push wall is an item of its own; the one-byte tile
    // code and direction add nothing to the sum.
    const struct
    {
        uint32_t value;
        size_t bytes;
    } pwall[] = {{pwallstate, 2}, {pwalltile, 1}, {pwallx, 2},
                 {pwally, 2},     {pwalldir, 1},  {pwallpos, 2}};
    for (const auto& f : pwall)
    {
        item = w.p;
        if (f.bytes == 1)
            *w.p = static_cast<uint8_t>(f.value);
        else
            WriteLE16(w.p, static_cast<uint16_t>(f.value));
        w.p += f.bytes;
        w.Summed(item);
    }

    WriteLE32(w.p, static_cast<uint32_t>(w.sum));
    w.p += 4;
    WriteLE32(w.p, static_cast<uint32_t>(lastgamemusicoffset));
    w.p += 4;
    return static_cast<size_t>(w.p - out);
}

bool LoadTheGame(const uint8_t* data, size_t length, int x, int y)
{
    if (!ReadWorld(data, length, x, y))
    {
        std::snprintf(errortext, sizeof errortext, "%s", reason);
        return false;
    }
    PutWorld();
    return true;
}

bool WriteSavedGame(const char* filename, const char* slotname, int x, int y)
{
    std::memset(filebuffer, 0, SAVEHEADER_BYTES);
    std::snprintf(reinterpret_cast<char*>(filebuffer), SAVEHEADER_BYTES, "%s", slotname);
    const size_t length = SaveTheGame(filebuffer + SAVEHEADER_BYTES, x, y);
    if (!length)
        return Failed(filename, "cannot be written", reason);
    if (int error = ReplaceFile(filename, filebuffer, SAVEHEADER_BYTES + length))
    {
        char why[128];
        std::snprintf(why, sizeof why, "%s.\nThe game there before is kept.", std::strerror(error));
        return Failed(filename, "cannot be written", why);
    }
    return true;
}

bool ReadSavedGame(const char* filename, int x, int y)
{
    int fd = open(filename, O_RDONLY);
    if (fd < 0)
        return Failed(filename, "cannot be opened", std::strerror(errno));
    // One byte more than the largest file: a longer one is no saved game.
    size_t length = 0;
    for (;;)
    {
        if (length == sizeof filebuffer)
        {
            uint8_t extra;
            ssize_t n = read(fd, &extra, 1);
            if (n > 0)
            {
                close(fd);
                return Failed(filename, "cannot be loaded", "it is too long for\na saved game.");
            }
            break;
        }
        ssize_t n = read(fd, filebuffer + length, sizeof filebuffer - length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            const int error = errno;
            close(fd);
            return Failed(filename, "cannot be read", std::strerror(error));
        }
        if (n == 0)
            break;
        length += static_cast<size_t>(n);
    }
    close(fd);
    if (length < SAVEHEADER_BYTES)
        return Failed(filename, "cannot be loaded", "it ends early.");
    if (!LoadTheGame(filebuffer + SAVEHEADER_BYTES, length - SAVEHEADER_BYTES, x, y))
        return Failed(filename, "cannot be loaded", reason);
    return true;
}

const char* SavedGameError()
{
    return errortext;
}

void MainL_ResetSavedGames()
{
    std::memset(filebuffer, 0, sizeof filebuffer);
    std::memset(&saved, 0, sizeof saved);
    std::memset(errortext, 0, sizeof errortext);
    std::memset(reason, 0, sizeof reason);
    diskframe = false;
    TellDamagedSave = ShowDamagedSave;
}
