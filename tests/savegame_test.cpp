// Saved games: a level with every kind of actor, doors open, the push wall
// moving, enemies chasing and items taken is saved, played on, loaded and
// compared with a dump of the whole world (also after a restart of the
// program); a save of a loaded game is the same to the byte; the file's
// layout where the format pins it; the damaged-file penalty; every kind of
// malformed file refused with the world untouched; a failed write keeping
// the old slot; slot names of 31 characters.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "act1/act1.h"
#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "agent/pickups.h"
#include "game/game.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/bytes.h"
#include "main/params.h"
#include "main/records.h"
#include "main/records_io.h"
#include "main/resetall.h"
#include "main/savegame.h"
#include "menu/menu.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/fake_input.h"
#include "support/level_fixture.h"
#include "support/play_dataset.h"
#include "support/play_scene.h"
#include "support/test_support.h"

namespace
{

using Bytes = std::vector<uint8_t>;

constexpr uint16_t AREA1 = AREA_CODE0 + 1;
constexpr uint16_t AREA2 = AREA_CODE0 + 2;
constexpr int DOOR_X = 20, DOOR_Y = 10;
constexpr int PUSH_X = 10, PUSH_Y = 20;

// Where the items of the game data start, from the start of the game data.
constexpr size_t RATIOS_AT = GAMESTATE_BYTES;
constexpr size_t TILEMAP_AT = RATIOS_AT + LEVELRATIOS_BYTES;
constexpr size_t ACTORAT_AT = TILEMAP_AT + MAPAREA;
constexpr size_t AREACONNECT_AT = ACTORAT_AT + 2 * MAPAREA;
constexpr size_t ACTORS_AT = AREACONNECT_AT + AREA_LIMIT * AREA_LIMIT + AREA_LIMIT;

// Two rooms: the player's (area 1) with a push wall and items, and beyond a
// door the other (area 2) with one of every actor code on a grid.
LevelPlan Zoo()
{
    LevelPlan plan;
    plan.Fill(1, 1, DOOR_X - 1, 62, AREA1);
    plan.Fill(DOOR_X + 1, 1, 62, 62, AREA2);
    plan.Wall(DOOR_X, DOOR_Y) = static_cast<uint16_t>(DoorCode(0, true));
    plan.Object(8, 10) = OBJ_START_EAST;
    plan.Wall(PUSH_X, PUSH_Y) = 1;
    plan.Object(PUSH_X, PUSH_Y) = OBJ_PUSHWALL;
    for (int k = 0; k < 12; k++)
        plan.Object(3 + k, 5) = static_cast<uint16_t>(OBJ_STATIC0 + 20 + k);
    int x = DOOR_X + 3, y = 4;
    for (int code = OBJ_GRD; code < OBJ_CODES; code++)
    {
        plan.Object(x, y) = static_cast<uint16_t>(code);
        x += 2;
        if (x > 60)
        {
            x = DOOR_X + 3;
            y += 2;
        }
    }
    return plan;
}

// Everything a saved game holds of the world, and the links and pointers
// that tie it together, as bytes: actors by their place in the list (their
// slots in the pool are not part of a game), states by their row, statics
// by their spotvis cell.
Bytes WorldDump()
{
    Bytes d;
    auto put = [&](const void* p, size_t n)
    {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        d.insert(d.end(), b, b + n);
    };
    auto put32 = [&](int64_t v)
    {
        const int32_t w = static_cast<int32_t>(v);
        put(&w, 4);
    };
    uint8_t buf[GAMESTATE_BYTES];
    PackGameState(gamestate, buf);
    put(buf, GAMESTATE_BYTES);
    for (const levelratio& r : LevelRatios)
        for (int32_t v : {r.kill, r.secret, r.treasure, r.time})
            put32(v);
    put(tilemap, sizeof tilemap);

    std::map<const objstruct*, int> place;
    int n = 0;
    for (objstruct* ob = player; ob; ob = ob->next)
        place[ob] = n++;
    auto placeof = [&](const objstruct* ob) { return place.count(ob) ? place[ob] : -1; };
    for (auto& column : actorat)
        for (objstruct* cell : column)
            put32(ActorIsPointer(cell) ? 0x10000 + placeof(cell)
                                       : static_cast<int64_t>(ActorMarkerValue(cell)));
    put(areaconnect, sizeof areaconnect);
    put(areabyplayer, sizeof areabyplayer);
    put32(n);
    for (objstruct* ob = player; ob; ob = ob->next)
    {
        uint8_t rec[OBJSTRUCT_BYTES];
        PackObj(*ob,
                objlinks{static_cast<int32_t>(ob->state ? ob->state - statetable : -1),
                         static_cast<uint32_t>(placeof(ob->next)),
                         static_cast<uint32_t>(placeof(ob->prev))},
                rec);
        put(rec, OBJSTRUCT_BYTES);
    }
    put32(laststatobj - statobjlist);
    for (const statstruct& st : statobjlist)
    {
        uint8_t rec[STATSTRUCT_BYTES];
        PackStatic(st, st.spot ? static_cast<uint32_t>(st.spot - &spotvis[0][0]) : 0, rec);
        put(rec, STATSTRUCT_BYTES);
    }
    put(doorposition, sizeof doorposition);
    for (const doorrecord& door : doorobjlist)
    {
        uint8_t rec[DOORRECORD_BYTES];
        PackDoor(door, rec);
        put(rec, DOORRECORD_BYTES);
    }
    for (int64_t v :
         {int64_t{doornum}, int64_t{lastdoorobj - doorobjlist}, int64_t{pwallstate},
          int64_t{pwalltile}, int64_t{pwallx}, int64_t{pwally}, int64_t{pwalldir},
          int64_t{pwallpos}, int64_t{plux}, int64_t{pluy}, int64_t{lastgamemusicoffset}})
        put32(v);
    return d;
}

Bytes Save()
{
    Bytes out(SAVEGAME_MAX_BYTES);
    const size_t n = SaveTheGame(out.data(), 0, 0);
    EXPECT_GT(n, 0u) << SavedGameError();
    out.resize(n);
    return out;
}

bool Load(const Bytes& data)
{
    loadedgame = true;
    const bool ok = LoadTheGame(data.data(), data.size(), 0, 0);
    loadedgame = false;
    return ok;
}

Bytes FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The file of a slot, in the working folder.
std::string SlotName(int slot)
{
    std::string name = SaveName;
    name[7] = static_cast<char>('0' + slot);
    return name;
}

size_t ActorCount()
{
    size_t n = 0;
    for (objstruct* ob = player; ob; ob = ob->next)
        n++;
    return n;
}

struct SavedGames : ::testing::Test
{
    TempDir dir;
    datakit::DataSet set = PlayDataSet();

    ~SavedGames() override
    {
        StopGame();
        FakeInputStop();
    }

    void StartProgram()
    {
        StartGameIn(dir.path());
        FakeInputStart();
        // A wait for a key ends at the scripted key.
        FakeClockRunsWhenIdle(true);
    }

    // A game on the zoo level at the hardest difficulty, where every actor
    // code places its actor.
    void Start()
    {
        AddLevel(set, 0, Zoo(), "Zoo");
        WritePlayDataSet(set, dir.path());
        StartProgram();
        FreshGame(skill_hard);
        SetupGameLevel();
        ingame = true;
        playstate = ps_playing;
        godmode = 1;
    }

    // The middle of a fight: the door open, the push wall on its way, items
    // taken, every actor woken by the noise, some killed and some removed,
    // and new soldiers in the places they left in the actor pool.
    void PlayIntoTheFight()
    {
        OpenDoor(0);
        PushWall(PUSH_X, PUSH_Y, 2);
        int taken = 0;
        for (statstruct* st = statobjlist; st < laststatobj && taken < 3; st++)
            if (st->flags & OBF_BONUS)
            {
                GetBonus(st);
                taken++;
            }
        ASSERT_EQ(taken, 3);
        RunFrames(40, 2, true);
        std::vector<objstruct*> actors = ActorsAfterPlayer();
        ASSERT_GT(actors.size(), 60u);
        // Soldiers die where they stand; others leave the list at once.
        int killed = 0;
        for (objstruct* ob : actors)
            if (killed < 8 && (ob->flags & OBF_SHOOTABLE) &&
                (ob->objclass == cls_grd || ob->objclass == cls_ss || ob->objclass == cls_dog))
            {
                KillActor(ob);
                killed++;
            }
        ASSERT_EQ(killed, 8);
        for (size_t i = 20; i < 30; i++)
        {
            if (ActorAt(actors[i]->tilex, actors[i]->tiley) == actors[i])
                actorat[actors[i]->tilex][actors[i]->tiley] = nullptr;
            RemoveObj(actors[i]);
        }
        for (int i = 0; i < 6; i++)
            SpawnStand(ek_grd, 5 + i, 14, 0);
        RunFrames(30, 2, true);
        lastgamemusicoffset = 123456;
        ASSERT_NE(pwallstate, 0) << "the push wall is still moving";
        ASSERT_NE(doorposition[0], 0) << "the door is open";
    }
};

} // namespace

TEST_F(SavedGames, LoadingGivesBackTheWorldThatWasSaved)
{
    Start();
    PlayIntoTheFight();
    // The actor list does not follow the pool's order any more.
    bool reordered = false;
    for (objstruct* ob = player; ob->next; ob = ob->next)
        reordered |= ob->next < ob;
    ASSERT_TRUE(reordered);
    std::set<int> classes;
    for (objstruct* ob = player; ob; ob = ob->next)
        classes.insert(ob->objclass);
    // Soldiers, dogs, bosses and their shots, civilians, hostages, scenery.
    for (actorclass c : {cls_grd, cls_dog, cls_mut, cls_boss, cls_gift, cls_giftrocket, cls_needle,
                         cls_hostagea, cls_barrela, cls_queen, cls_crate, cls_ghost})
        EXPECT_TRUE(classes.count(c)) << "class " << c;
    EXPECT_GE(classes.size(), 40u);

    const Bytes world = WorldDump();
    const Bytes saved = Save();
    RunFrames(50, 2, true);
    GetBonus(&statobjlist[5]);
    CloseDoor(0);
    lastgamemusicoffset = 7;
    ASSERT_NE(WorldDump(), world);

    ASSERT_TRUE(Load(saved)) << SavedGameError();
    EXPECT_EQ(WorldDump(), world);
    EXPECT_EQ(Save(), saved) << "a loaded game saves to the same bytes";

    // The loaded game plays on as the saved one did.
    RunFrames(20, 2, true);
    const Bytes later = WorldDump();
    ASSERT_TRUE(Load(saved));
    RunFrames(20, 2, true);
    EXPECT_EQ(WorldDump(), later);
}

TEST_F(SavedGames, ASlotFileLoadsIntoAProgramStartedAgain)
{
    Start();
    PlayIntoTheFight();
    const Bytes world = WorldDump();
    const std::string slot = dir.file(SlotName(3));
    ASSERT_TRUE(WriteSavedGame(slot.c_str(), "Mid-fight", 0, 0)) << SavedGameError();

    StopGame();
    FakeInputStop();
    ResetAllModules();
    StartProgram();
    SetupSaveGames();
    EXPECT_EQ(SaveGamesAvail[3], 1);
    EXPECT_STREQ(SaveGameNames[3], "Mid-fight");
    EXPECT_EQ(SaveGamesAvail[2], 0);

    loadedgame = true;
    ASSERT_TRUE(ReadSavedGame(slot.c_str(), 0, 0)) << SavedGameError();
    loadedgame = false;
    EXPECT_EQ(WorldDump(), world);
}

TEST_F(SavedGames, TheFileKeepsTheLayoutOfItsItems)
{
    Start();
    // Three statics in use; actor 5 on its tile; a door's marker.
    laststatobj = statobjlist + 3;
    objstruct* fifth = player;
    for (int i = 0; i < 5; i++)
        fifth = fifth->next;
    ASSERT_EQ(actorat[fifth->tilex][fifth->tiley], fifth);
    lastgamemusicoffset = -5;
    const Bytes data = Save();

    EXPECT_EQ(data.size(), SAVEGAME_FIXED_BYTES + (ActorCount() + 1) * OBJSTRUCT_BYTES);
    auto word = [&](int x, int y) { return ReadLE16(&data[ACTORAT_AT + 2 * (x * 64 + y)]); };
    EXPECT_EQ(word(fifth->tilex, fifth->tiley), 0x8005);
    EXPECT_EQ(word(DOOR_X, DOOR_Y), 0x80);
    EXPECT_EQ(data[TILEMAP_AT + DOOR_X * 64 + DOOR_Y], 0x80);

    // The player's state from s_player, the others' from s_grdstand; the
    // end record repeats the last one after its -1.
    EXPECT_EQ(ReadLE32s(&data[ACTORS_AT + OBJ_STATE_OFFSET]), 0);
    const size_t n = ActorCount();
    objstruct* last = player;
    while (last->next)
        last = last->next;
    int32_t offset = -1;
    ASSERT_TRUE(ActorStateToOffset(last->state, &offset));
    const size_t lastat = ACTORS_AT + (n - 1) * OBJSTRUCT_BYTES;
    EXPECT_EQ(ReadLE32s(&data[lastat + OBJ_STATE_OFFSET]), offset);
    EXPECT_EQ(ReadLE32s(&data[lastat + OBJSTRUCT_BYTES]), -1);
    EXPECT_EQ(std::memcmp(&data[lastat + 4], &data[lastat + OBJSTRUCT_BYTES + 4], 69), 0);

    const size_t statsat = ACTORS_AT + (n + 1) * OBJSTRUCT_BYTES;
    EXPECT_EQ(ReadLE16(&data[statsat]), 3);
    EXPECT_EQ(ReadLE32s(&data[data.size() - 4]), -5);

    ASSERT_TRUE(Load(data));
    EXPECT_EQ(lastgamemusicoffset, 0) << "a negative music position starts the song";
    EXPECT_EQ(laststatobj, statobjlist + 3);
}

TEST_F(SavedGames, StandingSoldiersAndThePlayerStoreTheirStatesFromTheirFirstRows)
{
    Start();
    objstruct* grd = nullptr;
    for (objstruct* ob = player->next; ob && !grd; ob = ob->next)
        if (ob->state == &s_grdstand)
            grd = ob;
    ASSERT_NE(grd, nullptr);
    size_t place = 0;
    for (objstruct* ob = player; ob != grd; ob = ob->next)
        place++;
    player->state = &s_attack;
    const Bytes data = Save();
    EXPECT_EQ(ReadLE32s(&data[ACTORS_AT + OBJ_STATE_OFFSET]), 17);
    EXPECT_EQ(ReadLE32s(&data[ACTORS_AT + place * OBJSTRUCT_BYTES + OBJ_STATE_OFFSET]), 0);
    ASSERT_TRUE(Load(data));
    EXPECT_EQ(player->state, &s_attack);
}

TEST_F(SavedGames, ADamagedSumCostsTheScoreLivesAndWeaponsButLoads)
{
    Start();
    GiveWeapon(wpn_knife + 2);
    gamestate.score = 5000;
    gamestate.levelstartscore = 4000;
    gamestate.lives = 4;
    Bytes data = Save();

    // A byte outside the summed items is not noticed.
    Bytes areas = data;
    areas[AREACONNECT_AT + 40] ^= 1;
    ASSERT_TRUE(Load(areas));
    EXPECT_EQ(gamestate.score, 5000);
    EXPECT_EQ(gamestate.lives, 4);

    // One flipped byte of the wall grid is.
    Bytes tiles = data;
    tiles[TILEMAP_AT + 5 * 64 + 5] ^= 0x10;
    FakeKeyPress(FakeNow() + 200, sc_Return);
    ASSERT_TRUE(Load(tiles)) << SavedGameError();
    EXPECT_EQ(tilemap[5][5], data[TILEMAP_AT + 5 * 64 + 5] ^ 0x10) << "the file's world is kept";
    EXPECT_EQ(gamestate.score, 0);
    EXPECT_EQ(gamestate.levelstartscore, 0);
    EXPECT_EQ(gamestate.lives, 1);
    EXPECT_EQ(gamestate.weapon, wpn_knife);
    EXPECT_EQ(gamestate.topweapon, wpn_knife);
    EXPECT_EQ(gamestate.pickedweapon, wpn_knife);
    EXPECT_GE(FakeNow(), 200u) << "the message waited for the key";
}

TEST_F(SavedGames, AMalformedFileIsRefusedAndTheWorldIsUntouched)
{
    Start();
    PlayIntoTheFight();
    const Bytes good = Save();
    const size_t actors = ActorCount();
    const size_t endat = ACTORS_AT + actors * OBJSTRUCT_BYTES;
    const size_t statsat = endat + OBJSTRUCT_BYTES;
    const size_t doorsat = statsat + 2 + STATIC_LIMIT * STATSTRUCT_BYTES + 2 * DOOR_LIMIT;
    const size_t pwallat = doorsat + DOOR_LIMIT * DOORRECORD_BYTES;
    // Another world in memory, which a refused file must leave as it is.
    RunFrames(10, 2, true);
    const Bytes world = WorldDump();

    auto with32 = [&](size_t at, uint32_t v)
    {
        Bytes b = good;
        WriteLE32(&b[at], v);
        return b;
    };
    auto with16 = [&](size_t at, uint16_t v)
    {
        Bytes b = good;
        WriteLE16(&b[at], v);
        return b;
    };
    const size_t second = ACTORS_AT + OBJSTRUCT_BYTES;
    // The file with one field of an actor record (0 the player) or of the
    // game state changed.
    auto withActor = [&](size_t index, auto change)
    {
        Bytes b = good;
        uint8_t* rec = &b[ACTORS_AT + index * OBJSTRUCT_BYTES];
        objstruct ob{};
        objlinks links{};
        UnpackObj(rec, ob, links);
        change(ob, links);
        PackObj(ob, links, rec);
        return b;
    };
    auto withGame = [&](auto change)
    {
        Bytes b = good;
        gamestruct g{};
        UnpackGameState(&b[0], g);
        change(g);
        PackGameState(g, &b[0]);
        return b;
    };
    struct Case
    {
        const char* what;
        Bytes data;
    };
    std::vector<Case> cases = {
        {"a state past the table", with32(second + OBJ_STATE_OFFSET, 900 * 17)},
        {"a state between rows", with32(second + OBJ_STATE_OFFSET, 5)},
        {"a state before the table", with32(second + OBJ_STATE_OFFSET, uint32_t(-40 * 17))},
        {"the player in another's state", with32(ACTORS_AT + OBJ_STATE_OFFSET, 34)},
        {"an actor off the map", withActor(1, [](objstruct& o, objlinks&) { o.tilex = 64; })},
        {"an activity out of range",
         withActor(2, [](objstruct& o, objlinks&) { o.activity = activitymode(7); })},
        {"a direction out of range",
         withActor(3, [](objstruct& o, objlinks&) { o.dir = direction(9); })},
        {"an actor faster than anything in the game",
         withActor(2, [](objstruct& o, objlinks&) { o.speed = 3 * TILEGLOBAL; })},
        {"the player facing past a turn",
         withActor(0, [](objstruct& o, objlinks&) { o.angle = 360; })},
        {"the player off the map",
         withActor(0, [](objstruct& o, objlinks&) { o.x = 64 * 65536 + 5; })},
        {"a grid cell naming no actor", with16(ACTORAT_AT + 2 * 70, uint16_t(0x8000 | actors))},
        {"a wall code no wall has",
         [&]
         {
             Bytes b = good;
             b[TILEMAP_AT + 3] = 0xC0;
             return b;
         }()},
        {"more statics than the game holds", with16(statsat, STATIC_LIMIT + 1)},
        {"a static off the map", with16(statsat + 2, 0x4000)}, // tilex 0, tiley 64
        {"a door off the map",
         [&]
         {
             Bytes b = good;
             b[doorsat + 1] = 200;
             return b;
         }()},
        {"a door's lock out of range",
         [&]
         {
             Bytes b = good;
             b[doorsat + 3] = 9;
             return b;
         }()},
        {"a door's motion out of range", with32(doorsat + 4, 11)},
        {"a push wall off the map", with16(pwallat + 3, 200)}, // pwallx
        {"a push wall moving nowhere",
         [&]
         {
             Bytes b = good;
             b[pwallat + 7] = 4; // pwalldir
             return b;
         }()},
        {"a level not in the data set", withGame([](gamestruct& g) { g.levelnum = 5; })},
        {"a level past the campaign", withGame([](gamestruct& g) { g.levelnum = 300; })},
        {"a weapon out of range", withGame([](gamestruct& g) { g.weapon = weaponkind(40); })},
        {"a weapon bob climbing past its top", withGame(
                                                   [](gamestruct& g)
                                                   {
                                                       g.bobv = 10;
                                                       g.bobvdir = 1;
                                                   })},
        {"the end record missing", Bytes(good.begin(), good.begin() + long(endat))},
        {"a file longer than any game",
         [&]
         {
             Bytes b = good;
             b.resize(SAVEGAME_MAX_BYTES + 1);
             return b;
         }()},
    };
    // Every actor record counted past the pool.
    {
        Bytes b(good.begin(), good.begin() + long(ACTORS_AT));
        for (int i = 0; i <= ACTOR_LIMIT; i++)
            b.insert(b.end(), good.begin() + long(second),
                     good.begin() + long(second + OBJSTRUCT_BYTES));
        b.insert(b.end(), good.begin() + long(endat), good.end());
        cases.push_back({"more actors than the pool holds", b});
    }
    // Cut short at every item and inside the actors.
    for (size_t cut :
         {size_t{0}, size_t{1}, RATIOS_AT, TILEMAP_AT + 100, ACTORAT_AT + 1, AREACONNECT_AT,
          ACTORS_AT + 10, endat + 3, statsat + 5, doorsat, pwallat + 4, good.size() - 1})
        cases.push_back({"a file cut short", Bytes(good.begin(), good.begin() + long(cut))});

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Load(c.data));
        EXPECT_STRNE(SavedGameError(), "");
        EXPECT_EQ(WorldDump(), world) << "the world in memory is untouched";
    }
    // And the good file still loads.
    EXPECT_TRUE(Load(good)) << SavedGameError();
}

TEST_F(SavedGames, ARefusedSlotFileSaysWhyAndKeepsTheGame)
{
    Start();
    const Bytes world = WorldDump();
    const std::string slot = dir.file(SlotName(1));
    WriteBytes(slot, Bytes(20, 'x'));
    loadedgame = true;
    EXPECT_FALSE(ReadSavedGame(slot.c_str(), 0, 0));
    loadedgame = false;
    EXPECT_NE(std::string(SavedGameError()).find(SlotName(1)), std::string::npos);
    EXPECT_NE(std::string(SavedGameError()).find("ends early"), std::string::npos);
    EXPECT_FALSE(ReadSavedGame(dir.file(SlotName(2)).c_str(), 0, 0)) << "no file";
    EXPECT_EQ(WorldDump(), world);
}

TEST_F(SavedGames, AWriteThatFailsHalfWayKeepsTheOldSlot)
{
    Start();
    const std::string slot = dir.file(SlotName(4));
    ASSERT_TRUE(WriteSavedGame(slot.c_str(), "Old", 0, 0));
    const Bytes old = FileBytes(slot);

    gamestate.score = 999;
    bool wrote;
    {
        FileSizeLimit full(40000);
        wrote = WriteSavedGame(slot.c_str(), "New", 0, 0);
    }

    EXPECT_FALSE(wrote);
    EXPECT_NE(std::string(SavedGameError()).find("kept"), std::string::npos) << SavedGameError();
    EXPECT_EQ(FileBytes(slot), old);
    EXPECT_FALSE(FileExists(slot + ".tmp"));
    gamestate.score = 0;
    loadedgame = true;
    ASSERT_TRUE(ReadSavedGame(slot.c_str(), 0, 0)) << SavedGameError();
    loadedgame = false;
    EXPECT_NE(gamestate.score, 999);
}

TEST_F(SavedGames, SlotNamesHoldThirtyOneCharacters)
{
    Start();
    const std::string longest(31, 'n');
    ASSERT_TRUE(WriteSavedGame(dir.file(SlotName(0)).c_str(), longest.c_str(), 0, 0));
    ASSERT_TRUE(WriteSavedGame(dir.file(SlotName(9)).c_str(), (longest + "cut off").c_str(), 0, 0));
    Bytes header = FileBytes(dir.file(SlotName(0)));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(header.data())), longest);
    EXPECT_EQ(header[31], 0);

    // A name field without its terminator is cut to 31 characters.
    Bytes unterminated = header;
    std::memset(unterminated.data(), 'u', SAVEHEADER_BYTES);
    WriteBytes(dir.file(SlotName(5)), unterminated);

    SetupSaveGames();
    EXPECT_STREQ(SaveGameNames[0], longest.c_str());
    EXPECT_STREQ(SaveGameNames[9], longest.c_str());
    EXPECT_STREQ(SaveGameNames[5], std::string(31, 'u').c_str());
    EXPECT_EQ(SaveGamesAvail[5], 1);
    EXPECT_EQ(SaveGamesAvail[6], 0);
}

TEST_F(SavedGames, NothingIsSavedOnceTheGameIsEnding)
{
    Start();
    EXPECT_TRUE(GameCanBeSaved());
    playstate = ps_died; // the death camera turns toward the killer
    EXPECT_FALSE(GameCanBeSaved());
    playstate = ps_playing;
    gamestate.victorymode = 1;
    EXPECT_FALSE(GameCanBeSaved());
    gamestate.victorymode = 0;
    ingame = false;
    EXPECT_FALSE(GameCanBeSaved());

    // A player state outside the player's own rows cannot be stored.
    ingame = true;
    player->state = &s_deathcam;
    Bytes out(SAVEGAME_MAX_BYTES);
    EXPECT_EQ(SaveTheGame(out.data(), 0, 0), 0u);
    EXPECT_STRNE(SavedGameError(), "");
}
