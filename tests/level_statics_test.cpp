// Static objects: the catalogue, placing map statics with their blocking and
// treasure counting, the list limit, and items dropped into freed records.
#include <gtest/gtest.h>

#include "act1/act1.h"
#include "game/game.h"
#include "support/test_support.h"

// Exercises the statinfo table and the two ways a row of it becomes a live record in statobjlist:
// SpawnStatic takes a tile and a row number, PlaceItemType a kind and a tile. Results are read
// straight from shared globals such as laststatobj, actorat and gamestate, so each test that
// places statics calls InitStaticList first and can then find records by index in placing order.
// SpawnStatic appends and quits the program at the limit; PlaceItemType first reuses a record
// whose shape is -1 and does nothing when the list is full.
TEST(Statics, CatalogueHasSixtyNineRowsAndAnEnd)
{
    // The end row sits one past the counted rows. Shape -1 marks it, so a negative shape in an
    // earlier row would look like the end.
    EXPECT_EQ(statinfo[NUMSTATINFO].shape, -1);
    for (int i = 0; i < NUMSTATINFO; i++)
        EXPECT_GE(statinfo[i].shape, 0) << i;

    // Samples across the table: up to row 15 these have shape row + 2, row 47 breaks that with
    // 739, and rows 49 and 68 share shape 49 but differ in kind and flags.
    struct Row
    {
        int row;
        int16_t shape;
        kq_stat_t kind;
        uint32_t flags;
    } rows[] = {
        {0, 2, it_gasmask, 0},          {3, 5, it_block, OBF_FULLBRIGHT},
        {8, 10, it_dressing, 0x0A00},   {15, 17, it_block, 0x0200},
        {47, 739, it_exit, 0},          {48, 28, it_pistolclipused, 0},
        {49, 49, it_death, 0},          {66, 661, it_block, 0},
        {68, 49, it_block, OBF_DIRMID},
    };
    for (const Row& r : rows)
    {
        EXPECT_EQ(statinfo[r.row].shape, r.shape) << r.row;
        EXPECT_EQ(statinfo[r.row].kind, r.kind) << r.row;
        EXPECT_EQ(statinfo[r.row].extraflags, r.flags) << r.row;
    }
}

TEST(Statics, SpawnStaticFillsTheRecordByKind)
{
    InitStaticList();
    SpawnStatic(3, 4, 1);    // blocks
    SpawnStatic(5, 6, 4);    // dressing, drawn unshaded
    SpawnStatic(7, 8, 9);    // the Omega 50
    SpawnStatic(9, 10, 48);  // a used clip: only a sprite when the map places it
    SpawnStatic(11, 12, 47); // the exit item is an ordinary pickable static

    // laststatobj points one past the newest record, so five spawns leave it at index 5.
    EXPECT_EQ(laststatobj, &statobjlist[5]);
    const statstruct& block = statobjlist[0];
    EXPECT_EQ(block.tilex, 3);
    EXPECT_EQ(block.tiley, 4);
    EXPECT_EQ(block.shape, 3);
    EXPECT_EQ(block.spot, &spotvis[3][4]);
    EXPECT_EQ(block.flags, 0u);
    EXPECT_EQ(ActorMarkerValue(actorat[3][4]), BLOCKSTATIC);

    EXPECT_EQ(statobjlist[1].flags, OBF_FULLBRIGHT);
    EXPECT_EQ(actorat[5][6], nullptr) << "dressing never blocks";

    EXPECT_EQ(statobjlist[2].flags, OBF_BONUS);
    EXPECT_EQ(statobjlist[2].itemkind, it_omega);

    EXPECT_EQ(statobjlist[3].flags, 0u);
    EXPECT_EQ(statobjlist[4].flags, OBF_BONUS);
    EXPECT_EQ(statobjlist[4].itemkind, it_exit);
    EXPECT_EQ(gamestate.treasuresonlevel, 0);
}

TEST(Statics, TreasureCountsTowardsTheLevelUnlessAGameIsRestored)
{
    InitStaticList();
    // The row number doubles as the x tile, which puts the four treasures on separate tiles; row
    // 32 lands in record 3.
    for (int row = 29; row <= 32; row++)
        SpawnStatic(row, 5, row);
    EXPECT_EQ(gamestate.treasuresonlevel, 4);
    EXPECT_EQ(statobjlist[3].itemkind, it_treasure5000);
    EXPECT_EQ(statobjlist[3].flags, OBF_BONUS);

    loadedgame = true;
    SpawnStatic(5, 5, 30);
    // loadedgame is a global, so it must be cleared again or later spawns would skip the treasure
    // count too.
    loadedgame = false;
    EXPECT_EQ(gamestate.treasuresonlevel, 4);
    EXPECT_EQ(statobjlist[4].flags, OBF_BONUS) << "still a treasure to pick up";
}

TEST(Statics, ALevelHoldsAtMost1499Statics)
{
    InitStaticList();
    // Fills the map row by row, for example i = 130 goes to tile (2, 2). Row 4 is dressing, so no
    // tile gets blocked.
    for (int i = 0; i < STATIC_LIMIT - 1; i++)
        SpawnStatic(i % 64, i / 64, 4);
    EXPECT_EQ(laststatobj, &statobjlist[STATIC_LIMIT - 1]);
    EXPECT_QUIT(SpawnStatic(1, 1, 4), "Too many static objects!");
}

TEST(Statics, DroppedItemTakesTheFirstRowOfItsKind)
{
    struct Case
    {
        kq_stat_t kind;
        int row;
    } cases[] = {{it_pistolclip, 26}, {it_pistolclipused, 48}, {it_cryobow, 27},
                 {it_nailgun, 28},    {it_medkit, 33},         {it_omega, 9},
                 {it_pw87, 16},       {it_akrounds, 55},       {it_shells, 64},
                 {it_trap, 11}};
    InitStaticList();
    int i = 0;
    for (const Case& c : cases)
    {
        PlaceItemType(c.kind, 10, 20);
        const statstruct& st = statobjlist[i++];
        EXPECT_EQ(st.shape, statinfo[c.row].shape) << c.kind;
        EXPECT_EQ(st.itemkind, c.kind);
        // Dropping always adds OBF_BONUS, even for the used clip of row 48, which stays a bare
        // sprite when SpawnStatic places it.
        EXPECT_EQ(st.flags, OBF_BONUS | statinfo[c.row].extraflags) << c.kind;
        EXPECT_EQ(st.spot, &spotvis[10][20]);
    }
    EXPECT_EQ(statobjlist[9].flags, OBF_BONUS | OBF_FULLBRIGHT) << "the trap is drawn unshaded";
    EXPECT_EQ(actorat[10][20], nullptr) << "a dropped item never blocks";
    EXPECT_EQ(gamestate.treasuresonlevel, 0);
}

TEST(Statics, DropReusesTheLowestFreedRecordAndStacksOnOneTile)
{
    InitStaticList();
    for (int i = 0; i < 5; i++)
        SpawnStatic(i, 0, 26);
    statobjlist[3].shape = -1; // picked up
    // Freed after record 3 but expected to be filled first: the lowest index wins, not the order
    // of freeing.
    statobjlist[1].shape = -1;

    PlaceItemType(it_shells, 8, 8);
    EXPECT_EQ(statobjlist[1].itemkind, it_shells);
    PlaceItemType(it_shells, 8, 8);
    EXPECT_EQ(statobjlist[3].itemkind, it_shells);
    EXPECT_EQ(laststatobj, &statobjlist[5]);
    PlaceItemType(it_shells, 8, 8);
    EXPECT_EQ(laststatobj, &statobjlist[6]) << "no freed record left: appended";
    EXPECT_EQ(statobjlist[5].tilex, 8);
}

TEST(Statics, DropIntoAFullListIsSkippedAndAnUnknownKindStopsTheProgram)
{
    InitStaticList();
    // Both conditions are needed for a full list: the end pointer at the limit, and no record left
    // with shape -1 to reuse.
    laststatobj = &statobjlist[STATIC_LIMIT];
    for (auto& st : statobjlist)
        st.shape = 3;
    PlaceItemType(it_medkit, 1, 1);
    EXPECT_EQ(laststatobj, &statobjlist[STATIC_LIMIT]);

    InitStaticList();
    EXPECT_QUIT(PlaceItemType(99, 1, 1), "PlaceItemType: couldn't find type!");
}
