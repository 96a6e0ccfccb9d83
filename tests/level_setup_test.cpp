// Level setup from planes placed in memory: the wall and blocking grids,
// doors and the areas they take, ambush spots, the player start, the spawn
// codes with their difficulty gates, the level totals and the banner.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "draw/message.h"

#include "act1/act1.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "agent/status.h"
#include "ca/ca.h"
#include "game/game.h"
#include "game/setup.h"
#include "main/params.h"
#include "play/doactor.h"
#include "support/level_fixture.h"
#include "support/play_dataset.h"
#include "support/sample_dataset.h"
#include "support/test_support.h"

namespace
{

// The actors standing on a tile (there may be a corpse under a soldier).
std::vector<objstruct*> ActorsOn(int x, int y)
{
    // Searched through the actor list, since a grid cell holds one entry and would show only one
    // of two actors on the same tile.
    std::vector<objstruct*> found;
    for (objstruct* ob : ActorsAfterPlayer())
        if (ob->tilex == x && ob->tiley == y)
            found.push_back(ob);
    return found;
}

uintptr_t Cell(int x, int y)
{
    return ActorMarkerValue(actorat[x][y]);
}

} // namespace

TEST(LevelSetup, WallsDoorsAndFloorFillTheGrids)
{
    TestLevel level;
    level.WalledRoom();
    level.Wall(10, 10) = 5;
    level.Wall(11, 10) = HIGHWALL_CODELAST;
    level.Wall(12, 10) = AREA(3);
    level.Wall(13, 10) = AREA(AREA_LIMIT + 6); // floor above the area codes
    level.Object(3, 3) = OBJ_START_NORTH;      // player start, facing north
    level.Build();

    EXPECT_EQ(tilemap[0][0], 1);
    EXPECT_EQ(Cell(0, 0), 1u);
    EXPECT_EQ(tilemap[10][10], 5);
    EXPECT_EQ(Cell(10, 10), 5u);
    EXPECT_EQ(tilemap[11][10], 105);
    EXPECT_EQ(Cell(11, 10), 105u);
    for (int x : {12, 13, 20})
    {
        EXPECT_EQ(tilemap[x][10], 0) << x;
        EXPECT_EQ(actorat[x][10], nullptr) << x;
    }

    EXPECT_EQ(player, &objlist[0]);
    EXPECT_EQ(player->objclass, cls_player);
    EXPECT_EQ(player->state, &s_player);
    EXPECT_EQ(player->x, 3 * 65536 + 0x8000);
    EXPECT_EQ(player->y, 3 * 65536 + 0x8000);
    EXPECT_EQ(player->angle, 90);
    EXPECT_EQ(player->area, 0);
    EXPECT_EQ(areabyplayer[0], 1);
    EXPECT_EQ(actorat[3][3], nullptr) << "the player never stands in the grid";
}

TEST(LevelSetup, PlayerStartCodesFaceNorthEastSouthWest)
{
    // Angles run anticlockwise from east at 0, while the codes 19 to 22 go clockwise from north,
    // so each code turns the player 90 degrees back.
    const int angles[4] = {90, 0, 270, 180};
    for (int n = 0; n < 4; n++)
    {
        TestLevel level;
        level.WalledRoom();
        level.Object(5, 5) = static_cast<uint16_t>(19 + n);
        level.Build();
        EXPECT_EQ(player->angle, angles[n]) << "code " << 19 + n;
    }
}

TEST(LevelSetup, DoorCodesGiveOrientationLockAndTheNeighbouringArea)
{
    // Counted from 90, an even code is a vertical door and an odd one horizontal, and half the
    // difference is the lock: 97 - 90 = 7 is horizontal with lock 3.
    struct Case
    {
        uint16_t code;
        bool vertical;
        int lock;
    } cases[] = {{90, true, 0},  {91, false, 0}, {92, true, 1},  {97, false, 3},
                 {99, false, 4}, {100, true, 5}, {101, false, 5}};
    for (const Case& c : cases)
    {
        TestLevel level;
        level.WalledRoom();
        // Four different areas around the door show which neighbour its own area came from.
        level.Wall(9, 10) = AREA(3);  // west
        level.Wall(10, 9) = AREA(4);  // north
        level.Wall(11, 10) = AREA(5); // east
        level.Wall(10, 11) = AREA(6); // south
        level.Wall(10, 10) = c.code;
        level.Build();

        SCOPED_TRACE(c.code);
        ASSERT_EQ(doornum, 1);
        // lastdoorobj points one past the last door in use, so the list is empty when it equals
        // the first entry.
        EXPECT_EQ(lastdoorobj, &doorobjlist[1]);
        const doorrecord& d = doorobjlist[0];
        EXPECT_EQ(d.tilex, 10);
        EXPECT_EQ(d.tiley, 10);
        EXPECT_EQ(d.vertical != 0, c.vertical);
        EXPECT_EQ(d.lock, c.lock);
        EXPECT_EQ(d.action, door_closed);
        EXPECT_EQ(doorposition[0], 0);
        // The high bit marks a door and the low bits hold its number, here 0.
        EXPECT_EQ(tilemap[10][10], 0x80);
        EXPECT_EQ(Cell(10, 10), 0x80u);
        // A vertical door takes the area west of it, a horizontal one north.
        EXPECT_EQ(level.Wall(10, 10), c.vertical ? AREA(3) : AREA(4));
        EXPECT_EQ(level.Wall(11, 10), AREA(5)) << "nothing else is changed";
        EXPECT_EQ(level.Wall(10, 11), AREA(6));
    }
}

TEST(LevelSetup, DoorsAreNumberedInScanOrder)
{
    TestLevel level;
    level.WalledRoom();
    level.Wall(30, 5) = DoorCode(0, true);
    level.Wall(3, 7) = DoorCode(0, false);
    level.Wall(4, 7) = DoorCode(0, true);
    level.Build();
    ASSERT_EQ(doornum, 3);
    EXPECT_EQ(tilemap[30][5], 0x80);
    EXPECT_EQ(tilemap[3][7], 0x81);
    EXPECT_EQ(tilemap[4][7], 0x82);
    EXPECT_EQ(doorobjlist[2].tilex, 4);
}

TEST(LevelSetup, SixtyFourDoorsLoadAndTheSixtyFifthStopsTheProgram)
{
    {
        TestLevel level;
        level.WalledRoom();
        for (int i = 0; i < 64; i++)
            level.Wall(2 + i % 30 * 2, 2 + i / 30 * 2) = DoorCode(0, true);
        level.Build();
        EXPECT_EQ(doornum, 64);
    }
    TestLevel level;
    level.WalledRoom();
    for (int i = 0; i < 65; i++)
        level.Wall(2 + i % 30 * 2, 2 + i / 30 * 2) = DoorCode(0, false);
    EXPECT_QUIT(level.Build(), "64+ doors on level!");
}

TEST(LevelSetup, DoorOnTheMapEdgeKeepsItsCode)
{
    // There is no tile west of column 0 or north of row 0 to take an area
    // from; the door keeps its own code and links nothing.
    TestLevel level;
    level.WalledRoom();
    level.Wall(0, 0) = DoorCode(0, true);
    level.Wall(5, 0) = DoorCode(0, false);
    level.Build();
    EXPECT_EQ(doornum, 2);
    EXPECT_EQ(level.Wall(0, 0), DoorCode(0, true));
    EXPECT_EQ(level.Wall(5, 0), DoorCode(0, false));
}

TEST(LevelSetup, AmbushSpotTakesTheAreaOfItsLastFloorNeighbour)
{
    struct Case
    {
        const char* what;
        // The neighbours are listed in the order in which they are looked at, and the last one
        // with floor wins. Codes below the floor range, such as 1 to 4, are passed over.
        uint16_t east, north, south, west;
        uint16_t expected;
    } cases[] = {
        {"west over east", AREA(3), 1, 1, AREA(4), AREA(4)},
        {"north over east", AREA(3), AREA(5), 1, 1, AREA(5)},
        {"south over north", 1, AREA(5), AREA(6), 1, AREA(6)},
        {"only east", AREA(3), 1, 1, 1, AREA(3)},
        {"above the areas counts as floor", 1, 200, 1, 1, 200},
        {"walls all round", 1, 2, 3, 4, AMBUSH_CODE},
    };
    for (const Case& c : cases)
    {
        TestLevel level;
        level.WalledRoom();
        level.Wall(10, 10) = AMBUSH_CODE;
        level.Wall(11, 10) = c.east;
        level.Wall(10, 9) = c.north;
        level.Wall(10, 11) = c.south;
        level.Wall(9, 10) = c.west;
        level.Build();
        EXPECT_EQ(level.Wall(10, 10), c.expected) << c.what;
        // The spot becomes open floor in both grids, even where no neighbour had an area to give.
        EXPECT_EQ(tilemap[10][10], 0) << c.what;
        EXPECT_EQ(actorat[10][10], nullptr) << c.what;
    }
}

TEST(LevelSetup, AmbushSpotOnTheMapEdgeLooksOnlyInsideTheGrid)
{
    TestLevel level;
    level.WalledRoom();
    level.Wall(0, 10) = AMBUSH_CODE;
    // The only floor next to the spot. Its north and south neighbours are border wall, and to the
    // west there is no column at all.
    level.Wall(1, 10) = AREA(2);
    level.Build();
    EXPECT_EQ(level.Wall(0, 10), AREA(2));
}

TEST(LevelSetup, SoldierOnAnAmbushSpotWaitsInAmbushAndKeepsTheTile)
{
    TestLevel level;
    level.WalledRoom();
    level.Wall(10, 10) = AMBUSH_CODE;
    level.Wall(9, 10) = AREA(7);
    level.Object(10, 10) = SoldierCode(OBJ_GRD, false, 0); // standing guard facing east
    level.Object(20, 20) = SoldierCode(OBJ_GRD, false, 2); // facing west, not in ambush
    level.Object(2, 2) = OBJ_START_NORTH;
    level.Build();

    auto on = ActorsOn(10, 10);
    ASSERT_EQ(on.size(), 1u);
    objstruct* guard = on[0];
    EXPECT_EQ(actorat[10][10], guard);
    EXPECT_EQ(tilemap[10][10], 0);
    EXPECT_TRUE(guard->flags & OBF_AMBUSH);
    EXPECT_EQ(guard->area, 7);
    EXPECT_EQ(level.Wall(10, 10), AREA(7));
    EXPECT_EQ(guard->dir, dir_east);

    auto other = ActorsOn(20, 20);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_FALSE(other[0]->flags & OBF_AMBUSH);
    EXPECT_EQ(other[0]->dir, dir_west);
}

TEST(LevelSetup, GenericSoldierCodesPlaceStandingAndPatrollingActors)
{
    struct Case
    {
        uint16_t code;
        actorclass cls;
        statestruct* state;
        direction dir;
        int dx, dy; // where a patrol is registered, one tile along its facing
    } cases[] = {
        {108, cls_grd, &s_grdstand, dir_east, 0, 0},
        {113, cls_grd, &s_grdpath1, dir_north, 0, -1},
        {119, cls_ofc, &s_ofcstand, dir_south, 0, 0},
        {122, cls_ofc, &s_ofcpath1, dir_west, -1, 0},
        {126, cls_ss, &s_ssstand, dir_east, 0, 0},
        {133, cls_ss, &s_sspath1, dir_south, 0, 1},
        {138, cls_dog, &s_dogpath1, dir_east, 1, 0},
        {216, cls_mut, &s_mutstand, dir_east, 0, 0},
        {223, cls_mut, &s_mutpath1, dir_south, 0, 1},
        {283, cls_bb, &s_bbstand, dir_east, 0, 0},
        {287, cls_bb, &s_bbpath1, dir_east, 1, 0},
        {313, cls_dude, &s_dudestand, dir_east, 0, 0},
        {318, cls_dude, &s_dudepath1, dir_north, 0, -1},
    };
    for (const Case& c : cases)
    {
        gamestate = gamestruct{};
        TestLevel level;
        level.WalledRoom();
        level.Object(2, 2) = OBJ_START_NORTH;
        level.Object(20, 20) = c.code;
        level.Build();

        SCOPED_TRACE(c.code);
        auto actors = ActorsAfterPlayer();
        ASSERT_EQ(actors.size(), 1u);
        objstruct* ob = actors[0];
        EXPECT_EQ(ob->objclass, c.cls);
        EXPECT_EQ(ob->state, c.state);
        EXPECT_EQ(ob->dir, c.dir);
        EXPECT_TRUE(ob->flags & OBF_SHOOTABLE);
        EXPECT_EQ(ob->x, 20 * 65536 + 32768) << "it starts from the centre of its tile";
        EXPECT_EQ(actorat[20 + c.dx][20 + c.dy], ob);
        EXPECT_EQ(ob->activity, c.state == c.state->nextstate ? act_inarea : act_always);
        EXPECT_EQ(gamestate.enemiesonlevel, 1);
    }
}

TEST(LevelSetup, StandingDogCodesPlaceNothing)
{
    TestLevel level;
    level.WalledRoom();
    for (int n = 0; n < 4; n++)
        level.Object(10 + n, 10) = static_cast<uint16_t>(134 + n);
    level.Build();
    EXPECT_TRUE(ActorsAfterPlayer().empty());
    // The total must stay at zero too, as an enemy counted but not placed could never be killed.
    EXPECT_EQ(gamestate.enemiesonlevel, 0);
}

TEST(LevelSetup, HarderGroupsAppearOnlyFromTheirDifficulty)
{
    // Where a group appears twice, the rows give a low and a high code of it, such as 234 and 241,
    // so that both ends are gated alike.
    struct Case
    {
        uint16_t code;
        int mindifficulty;
        actorclass cls;
    } cases[] = {
        {144, 2, cls_grd},  {159, 2, cls_ofc},  {162, 2, cls_ss},   {174, 2, cls_dog},
        {180, 3, cls_grd},  {195, 3, cls_ofc},  {198, 3, cls_ss},   {210, 3, cls_dog},
        {234, 2, cls_mut},  {241, 2, cls_mut},  {252, 3, cls_mut},  {259, 3, cls_mut},
        {291, 2, cls_bb},   {298, 2, cls_bb},   {299, 3, cls_bb},   {306, 3, cls_bb},
        {321, 2, cls_dude}, {328, 2, cls_dude}, {329, 3, cls_dude}, {336, 3, cls_dude},
    };
    for (const Case& c : cases)
    {
        for (int difficulty = 0; difficulty < 4; difficulty++)
        {
            gamestate = gamestruct{};
            // Has to follow the reset just above, which puts the difficulty back to 0.
            gamestate.difficulty = static_cast<int16_t>(difficulty);
            TestLevel level;
            level.WalledRoom();
            level.Object(20, 20) = c.code;
            level.Build();

            auto actors = ActorsAfterPlayer();
            // A gate is a lower bound: code 144 appears at 2 and 3, code 180 only at 3.
            bool expected = difficulty >= c.mindifficulty;
            // Fatal on a wrong size, because the first actor is read below when one is expected.
            ASSERT_EQ(actors.size(), expected ? 1u : 0u)
                << "code " << c.code << " at difficulty " << difficulty;
            EXPECT_EQ(gamestate.enemiesonlevel, expected ? 1 : 0);
            if (expected)
            {
                EXPECT_EQ(actors[0]->objclass, c.cls) << "code " << c.code;
            }
        }
    }
}

TEST(LevelSetup, SpecificSpawnCodesPlaceTheirActors)
{
    struct Case
    {
        uint16_t code;
        actorclass cls;
        statestruct* state;
        // Says whether the actor adds to the enemy total. Placing an actor is not enough: code 224
        // is on the list yet leaves the total at 0.
        bool enemy;
    } cases[] = {
        {124, cls_inert, &s_grddie4, false},       {160, cls_fakecar, &s_car, true},
        {178, cls_mecha, &s_mechastand, true},     {179, cls_fat, &s_fatstand, true},
        {196, cls_schabb, &s_schabbstand, true},   {197, cls_gretel, &s_gretelstand, true},
        {214, cls_boss, &s_bossstand, true},       {215, cls_gift, &s_giftstand, true},
        {224, cls_ghost, &s_blinkychase1, false},  {225, cls_junker, &s_junker, false},
        {226, cls_inert, &s_pendulum1, false},     {227, cls_ghost, &s_light1, false},
        {260, cls_glass, &s_glass, false},         {263, cls_blob, &s_blobstand, true},
        {266, cls_barrela, &s_barrela, false},     {270, cls_barrele, &s_barrele, false},
        {271, cls_cheshyre, &s_cheshstand, true},  {281, cls_inert, &s_taxisplode4, false},
        {280, cls_gorvath, &s_gorvathstand, true}, {308, cls_inert, &s_needle1, false},
        {343, cls_queen, &s_queenstand, true},     {344, cls_parasite, &s_parastand, true},
        {347, cls_hostagec, &s_rescueC1, false},   {351, cls_misty, &s_mistychase1, true},
        {352, cls_mask, &s_maskstand, true},       {354, cls_well, &s_well1, false},
    };
    for (const Case& c : cases)
    {
        gamestate = gamestruct{};
        TestLevel level;
        level.WalledRoom();
        level.Object(20, 20) = c.code;
        level.Build();

        SCOPED_TRACE(c.code);
        auto actors = ActorsAfterPlayer();
        ASSERT_EQ(actors.size(), 1u);
        EXPECT_EQ(actors[0]->objclass, c.cls);
        EXPECT_EQ(actors[0]->state, c.state);
        EXPECT_EQ(gamestate.enemiesonlevel, c.enemy ? 1 : 0);
    }
}

TEST(LevelSetup, CodesWithoutMeaningPlaceNothing)
{
    TestLevel level;
    level.WalledRoom();
    // Mostly gaps and borders of the code ranges: 18 lies just below the player starts, 90 just
    // past the last static, 97 and 99 on either side of the push wall mark, and 65535 is the
    // largest value a plane can hold.
    const uint16_t codes[] = {1,   18,  90,  97,  99,  107, 125, 142, 143,
                              161, 228, 233, 242, 251, 272, 355, 400, 65535};
    int x = 2;
    for (uint16_t code : codes)
        level.Object(x++, 5) = code;
    level.Build();
    EXPECT_TRUE(ActorsAfterPlayer().empty());
    // The end pointer still at the first entry means that no static was placed.
    EXPECT_EQ(laststatobj, &statobjlist[0]);
    EXPECT_EQ(gamestate.secretsonlevel, 0);
}

TEST(LevelSetup, StaticCodesPlaceCatalogueRows)
{
    TestLevel level;
    level.WalledRoom();
    // The row is the code less 23, so 89 gives row 66 and 52 gives row 29. All four stand on one
    // map row, so the list keeps their order from left to right.
    level.Object(5, 5) = 23; // row 0, gas mask
    level.Object(6, 5) = 24; // row 1, blocks
    level.Object(7, 5) = 89; // row 66, the last placed by a code
    level.Object(8, 5) = 52; // row 29, treasure
    level.Build();

    ASSERT_EQ(laststatobj, &statobjlist[4]);
    EXPECT_EQ(statobjlist[0].shape, statinfo[0].shape);
    EXPECT_EQ(statobjlist[1].shape, statinfo[1].shape);
    EXPECT_EQ(statobjlist[2].shape, statinfo[66].shape);
    EXPECT_EQ(statobjlist[3].itemkind, it_treasure100);
    // A blocking static puts a marker in the grid. One that can be walked over leaves its cell
    // empty.
    EXPECT_EQ(Cell(6, 5), BLOCKSTATIC);
    EXPECT_EQ(actorat[5][5], nullptr);
    EXPECT_EQ(gamestate.treasuresonlevel, 1);
}

TEST(LevelSetup, PushWallMarksCountSecretsExceptWhenRestoringAGame)
{
    for (bool restoring : {false, true})
    {
        gamestate = gamestruct{};
        gamestate.secretsonlevel = 7; // what a restored game brought
        loadedgame = restoring;
        TestLevel level;
        level.WalledRoom();
        level.Object(5, 5) = OBJ_PUSHWALL;
        level.Object(9, 9) = OBJ_PUSHWALL;
        level.Object(30, 40) = OBJ_PUSHWALL;
        level.Object(6, 6) = OBJ_STATIC0 + 30; // treasure
        level.Object(7, 7) = OBJ_GRD;          // guard
        level.Build();
        EXPECT_EQ(gamestate.secretsonlevel, restoring ? 7 : 3);
        EXPECT_EQ(gamestate.treasuresonlevel, restoring ? 0 : 1);
        EXPECT_EQ(gamestate.enemiesonlevel, restoring ? 0 : 1);
    }
    loadedgame = false;
}

TEST(LevelSetup, LevelStartShowsTheBannerAndClearsTheLevelCounters)
{
    // The counters start at values other than zero, so one that is not cleared shows up below.
    gamestate.levelnum = 23;
    gamestate.treasurestaken = 4;
    gamestate.killsmade = 5;
    gamestate.secretsfound = 6;
    gamestate.treasuresonlevel = 7;
    gamestate.enemiesonlevel = 8;
    gamestate.secretsonlevel = 9;
    gamestate.leveltics = 1000;
    pwallstate = 12;
    pwallpos = 13;
    facetimes = 38;
    objstruct someone{};
    // Both pointers refer to an actor of the level being left. They have to be null before its
    // slot is used for somebody else.
    LastAttacker = &someone;
    killerobj = &someone;

    SetupLevelStart();
    EXPECT_STREQ(gamestate.banner, "NOW ENTERING");
    EXPECT_STREQ(gamestate.bannertitle, "Forgotten Terrors");
    EXPECT_EQ(gamestate.treasurestaken, 0);
    EXPECT_EQ(gamestate.killsmade, 0);
    EXPECT_EQ(gamestate.secretsfound, 0);
    EXPECT_EQ(gamestate.treasuresonlevel, 0);
    EXPECT_EQ(gamestate.enemiesonlevel, 0);
    EXPECT_EQ(gamestate.secretsonlevel, 0);
    EXPECT_EQ(gamestate.leveltics, 0);
    EXPECT_EQ(pwallstate, 0);
    EXPECT_EQ(pwallpos, 0);
    EXPECT_EQ(facetimes, 0);
    EXPECT_EQ(LastAttacker, nullptr);
    EXPECT_EQ(killerobj, nullptr);

    // A level number without a title keeps the title line it had, and its
    // countdowns are not restarted.
    gamestate.levelnum = 30;
    // Three is an arbitrary value that a restart of the countdowns would replace.
    message5time = message6time = 3;
    SetupLevelStart();
    EXPECT_STREQ(gamestate.bannertitle, "Forgotten Terrors");
    EXPECT_EQ(message5time, 3);
    EXPECT_EQ(message6time, 3);
    // Level 0 has a title, so it replaces the one kept so far, which shows that 0 is not taken for
    // a missing level number.
    gamestate.levelnum = 0;
    SetupLevelStart();
    EXPECT_STREQ(gamestate.bannertitle, "Awakening");
}

TEST(LevelSetup, RestoringAGameKeepsTheLevelCounters)
{
    gamestate.killsmade = 5;
    gamestate.secretsfound = 2;
    gamestate.leveltics = 700;
    // The middle of a slide: a wall that was moving when the game was saved has to carry on from
    // there.
    pwallstate = 40;
    loadedgame = true;
    SetupLevelStart();
    loadedgame = false;
    EXPECT_EQ(gamestate.killsmade, 5);
    EXPECT_EQ(gamestate.secretsfound, 2);
    EXPECT_EQ(gamestate.leveltics, 700);
    EXPECT_EQ(pwallstate, 40);
    // The banner is shown in both cases; only the counters depend on loadedgame.
    EXPECT_STREQ(gamestate.banner, "NOW ENTERING");
}

TEST(LevelSetup, EveryCodeInOneFullLevelSetsUpAndRuns)
{
    // A full 64x64 level holding every wall code and every object code, at
    // the hardest difficulty so that every gated group appears.
    gamestate.difficulty = 3;
    TestLevel level;
    level.WalledRoom();
    for (int code = 1; code <= WALLCODE_LAST; code++)
        level.Wall(code % 60 + 2, code < 60 ? 2 : 4) = static_cast<uint16_t>(code);
    for (int code = HIGHWALL_CODE0; code <= HIGHWALL_CODELAST; code++)
        level.Wall(code - 100, 6) = static_cast<uint16_t>(code);
    for (int code = DOOR_CODE0; code <= DOOR_CODELAST; code++)
        level.Wall(code - 80, 8) = static_cast<uint16_t>(code);
    level.Wall(40, 8) = AMBUSH_CODE;
    for (int area = 0; area < AREA_LIMIT; area++)
        level.Fill(2 + area, 10, 2 + area, 61, AREA(area));
    level.Fill(45, 10, 61, 61, AREA(AREA_LIMIT + 6));

    // Object codes 0..400 on the floor below, one per tile, row by row.
    int code = 0;
    for (int y = 12; y < 62 && code <= 400; y += 2)
        for (int x = 2; x < 62 && code <= 400; x++)
            level.Object(x, y) = static_cast<uint16_t>(code++);

    level.Build();

    EXPECT_EQ(doornum, 12);
    EXPECT_EQ(player->objclass, cls_player);
    EXPECT_EQ(laststatobj, &statobjlist[89 - 23 + 1]);
    EXPECT_EQ(gamestate.secretsonlevel, 1);
    EXPECT_GT(gamestate.enemiesonlevel, 40);

    // Every actor is in the table, on the grid, and on the list.
    int32_t counted = 1;
    for (objstruct* ob : ActorsAfterPlayer())
    {
        EXPECT_GE(StateIndex(ob->state), 0);
        EXPECT_LT(ob->tilex, MAP_TILES);
        EXPECT_LT(ob->tiley, MAP_TILES);
        counted++;
    }
    EXPECT_EQ(counted, objcount);
    for (int x = 0; x < MAP_TILES; x++)
        for (int y = 0; y < MAP_TILES; y++)
        {
            if (ActorIsPointer(actorat[x][y]))
            {
                EXPECT_NE(actorat[x][y]->state, nullptr) << x << "," << y;
            }
        }

    // A few long frames of every actor, the doors and the push wall.
    tics = 10;
    for (int frame = 0; frame < 50; frame++)
    {
        MoveDoors();
        MovePWalls();
        for (obj = player; obj; obj = obj->next)
            DoActor(obj);
    }
    EXPECT_EQ(objcount, counted);
}

// A level must have exactly one player start. Without one the game used to
// play the level from inside a wall; with two, from the last one found. It
// now stops before anything is built, naming the level (its name as stored,
// with bytes that do not print shown as \xNN).
TEST(LevelSetup, ALevelWithoutExactlyOnePlayerStartStopsTheGame)
{
    datakit::DataSet set = PlayDataSet();
    LevelPlan none, two, one;
    two.Object(5, 5) = OBJ_START_NORTH;
    two.Object(9, 9) = OBJ_START_WEST;
    one.Object(5, 5) = OBJ_START_SOUTH;
    AddLevel(set, 0, none, "Empty Hall");
    AddLevel(set, 13, two, std::string("Twin\tGates"));
    AddLevel(set, 2, one, "Fine");
    TempDir dir;
    WritePlayDataSet(set, dir.path());
    ScopedChdir inside(dir.path());
    std::strcpy(extension, "kq6");
    std::strcpy(graphext, "kq6");
    CAL_SetupMapFile();

    std::memset(&gamestate, 0, sizeof(gamestate));
    gamestate.levelnum = 0;
    EXPECT_QUIT(SetupGameLevel(), "Level 0 (\"Empty Hall\") has no player start!");
    gamestate.levelnum = 13;
    EXPECT_QUIT(SetupGameLevel(),
                "Level 13 (\"Twin\\x09Gates\") has 2 player starts; a level needs exactly one!");
    gamestate.levelnum = 2;
    SetupGameLevel();
    EXPECT_EQ(CountPlayerStarts(), 1);
    EXPECT_EQ(player->tilex, 5);
    CA_Shutdown();
}
