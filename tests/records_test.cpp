// The file layouts of the game records: every field at its byte offset,
// little-endian, and read back unchanged.
#include <cstring>

#include <gtest/gtest.h>

#include "main/bytes.h"
#include "main/records_io.h"

namespace
{

// Packs actors, states, statics, doors and the game state from known values, then checks the
// buffers at fixed byte offsets. The layout tests pass a table of expected fields to one checker,
// which reads each field by its width and compares the summed widths with an expected length.
// Offsets are tested apart from unpacking, because a pack and unpack pair that shared a wrong
// layout would still round-trip. Pointers have no fixed file form, so the caller supplies numbers
// for them beside the record. The closing tests cover markers kept in place of actor pointers and
// the rounding of the fixed-point product.
struct FieldAt
{
    const char* name;
    size_t offset;
    size_t size;
    // The raw bits, zero-extended from the field's width: a tickcount of -3 stored in two bytes is
    // listed as 0xFFFD, not 0xFFFFFFFD.
    uint32_t value;
};

uint32_t ValueAt(const uint8_t* buf, const FieldAt& f)
{
    switch (f.size)
    {
        case 1:
            return buf[f.offset];
        case 2:
            return ReadLE16(buf + f.offset);
        // Four bytes is the fallback for every width other than 1 and 2, so the tables can list
        // only 1, 2 and 4 byte fields; texts need a separate check.
        default:
            return ReadLE32(buf + f.offset);
    }
}

void ExpectFields(const uint8_t* buf, std::initializer_list<FieldAt> fields, size_t total)
{
    // Sums widths, not positions. For the door record 1+1+1+1+4+2 gives 10, so a row left out of
    // the table makes the total fall short even when all listed values match.
    size_t covered = 0;
    for (const auto& f : fields)
    {
        EXPECT_EQ(ValueAt(buf, f), f.value) << f.name << " at offset " << f.offset;
        covered += f.size;
    }
    EXPECT_EQ(covered, total) << "fields do not cover the whole record";
}

// Negative numbers and multi-byte patterns such as 0x0A0B0C0D make a wrong width, sign or byte
// order show up in the packed bytes. The state and the list neighbours are not set here, since
// they travel in objlinks.
objstruct SampleObj()
{
    objstruct o{};
    o.activity = act_always;
    o.tickcount = -3;
    o.objclass = cls_giftrocket;
    o.flags = 0x0A0B0C0D;
    o.distance = -5;
    o.dir = dir_southwest;
    o.x = 0x00123456;
    o.y = 0x00654321;
    o.tilex = 0x1234;
    o.tiley = 0x2345;
    o.area = 36;
    o.screenx = -2;
    o.screenheight = 0xBEEF;
    o.viewdepth = 0x11223344;
    o.viewside = -0x10000;
    o.angle = 359;
    o.hitpoints = -7;
    o.speed = 0x800;
    o.scratch1 = 0x7FFF;
    o.scratch2 = -0x8000;
    o.outofsight = 1;
    return o;
}

} // namespace

TEST(Records, ActorRecordLayout)
{
    uint8_t buf[OBJSTRUCT_BYTES];
    // The three links are plain numbers standing where the actor has pointers; 17 * 19 is 323 and
    // must come out unchanged at offset 10.
    PackObj(SampleObj(), objlinks{17 * 19, 0xCAFEF00D, 0x01020304}, buf);
    // The fields lie back to back without alignment padding: objclass takes four bytes from offset
    // 6 and viewdepth four from 43. Copying the struct from memory would therefore not give this
    // layout.
    ExpectFields(buf,
                 {
                     {"activity", 0, 4, 1},
                     {"tickcount", 4, 2, 0xFFFD},
                     {"objclass", 6, 4, 64},
                     {"state", 10, 4, 17 * 19},
                     {"flags", 14, 4, 0x0A0B0C0D},
                     {"distance", 18, 4, 0xFFFFFFFB},
                     {"dir", 22, 4, 5},
                     {"x", 26, 4, 0x00123456},
                     {"y", 30, 4, 0x00654321},
                     {"tilex", 34, 2, 0x1234},
                     {"tiley", 36, 2, 0x2345},
                     {"area", 38, 1, 36},
                     {"screenx", 39, 2, 0xFFFE},
                     {"screenheight", 41, 2, 0xBEEF},
                     {"viewdepth", 43, 4, 0x11223344},
                     {"viewside", 47, 4, 0xFFFF0000},
                     {"angle", 51, 2, 359},
                     {"hitpoints", 53, 2, 0xFFF9},
                     {"speed", 55, 4, 0x800},
                     {"scratch1", 59, 2, 0x7FFF},
                     {"scratch2", 61, 2, 0x8000},
                     {"outofsight", 63, 2, 1},
                     {"next", 65, 4, 0xCAFEF00D},
                     {"prev", 69, 4, 0x01020304},
                 },
                 OBJSTRUCT_BYTES);
    EXPECT_EQ(buf[0], 1); // little-endian: low byte first
    // These constants must move together with the table: the two links are the last eight bytes of
    // the 73-byte record.
    EXPECT_EQ(OBJ_NEXT_OFFSET, 65u);
    EXPECT_EQ(OBJ_PREV_OFFSET, 69u);
}

TEST(Records, ActorRecordReadsBack)
{
    uint8_t buf[OBJSTRUCT_BYTES];
    objstruct in = SampleObj();
    // A negative state link checks that the number stays signed through the round trip.
    PackObj(in, objlinks{-17, 5, 6}, buf);

    objstruct out{};
    objlinks links{};
    UnpackObj(buf, out, links);
    EXPECT_EQ(links.state, -17);
    EXPECT_EQ(links.next, 5u);
    EXPECT_EQ(links.prev, 6u);
    uint8_t again[OBJSTRUCT_BYTES];
    // Packing the unpacked actor again compares all fields at once as bytes, without touching
    // padding in the struct. Both buffers start uninitialised, so the match also relies on PackObj
    // writing every byte.
    PackObj(out, links, again);
    EXPECT_EQ(std::memcmp(buf, again, sizeof(buf)), 0);
}

TEST(Records, StateStaticAndDoorLayouts)
{
    // The pointers can stay null because PackState takes the numbers to store for them as separate
    // arguments.
    statestruct st{1, 0x1234, -1, nullptr, nullptr, nullptr};
    uint8_t sbuf[STATESTRUCT_BYTES];
    PackState(st, 0x11111111, 0x22222222, 0x33333333, sbuf);
    ExpectFields(sbuf,
                 {{"rotation", 0, 1, 1},
                  {"shape", 1, 2, 0x1234},
                  {"duration", 3, 2, 0xFFFF},
                  {"think", 5, 4, 0x11111111},
                  {"action", 9, 4, 0x22222222},
                  {"nextstate", 13, 4, 0x33333333}},
                 STATESTRUCT_BYTES);

    statstruct stat{};
    stat.tilex = 63;
    stat.tiley = 7;
    stat.shape = -1;
    stat.flags = OBF_BONUS | OBF_DIRBACK;
    stat.itemkind = it_cells;
    uint8_t tbuf[STATSTRUCT_BYTES];
    // The spot is passed in as a cell number, tilex * 64 + tiley, here 63 * 64 + 7 = 4039.
    PackStatic(stat, 63 * 64 + 7, tbuf);
    ExpectFields(tbuf,
                 {{"tilex", 0, 1, 63},
                  {"tiley", 1, 1, 7},
                  {"shape", 2, 2, 0xFFFF},
                  {"spot", 4, 4, 63 * 64 + 7},
                  {"flags", 8, 4, OBF_BONUS | OBF_DIRBACK},
                  {"itemkind", 12, 1, 32}},
                 STATSTRUCT_BYTES);
    statstruct back{};
    // The spot comes back as the return value rather than in the struct, leaving the caller to
    // turn it into a pointer.
    EXPECT_EQ(UnpackStatic(tbuf, back), 63u * 64 + 7);
    // The two stored bytes 0xFFFF have to be sign-extended on reading; otherwise the shape would
    // come back as 65535.
    EXPECT_EQ(back.shape, -1);
    EXPECT_EQ(back.flags, OBF_BONUS | OBF_DIRBACK);

    // A tickcount of 299 does not fit in one byte, so both bytes of the field are exercised.
    doorrecord door{12, 34, 1, 5, door_closing, 299};
    uint8_t dbuf[DOORRECORD_BYTES];
    PackDoor(door, dbuf);
    ExpectFields(dbuf,
                 {{"tilex", 0, 1, 12},
                  {"tiley", 1, 1, 34},
                  {"vertical", 2, 1, 1},
                  {"lock", 3, 1, 5},
                  {"action", 4, 4, 3},
                  {"tickcount", 8, 2, 299}},
                 DOORRECORD_BYTES);
    doorrecord dback{};
    UnpackDoor(dbuf, dback);
    EXPECT_EQ(dback.action, door_closing);
    EXPECT_EQ(dback.tickcount, 299);
}

TEST(Records, GameStateLayout)
{
    gamestruct g{};
    // Listed in record order, so entry i belongs at offset 16 + 2 * i: lives at 16, and
    // hasnukegun, entry 19, at 54.
    int16_t* words[] = {&g.lives,      &g.health,   &g.ammo,       &g.keys,       &g.shells,
                        &g.bolts,      &g.missile,  &g.nails,      &g.nuclear,    &g.bobv,
                        &g.bobvdir,    &g.bobh,     &g.bobhdir,    &g.hasomega,   &g.hasdualomega,
                        &g.haspw87,    &g.hascryobow, &g.hasak47,  &g.hasnailgun, &g.hasnukegun};
    // A different value for each field, 100 to 119, exposes two neighbours that have been swapped.
    for (size_t i = 0; i < std::size(words); i++)
        *words[i] = static_cast<int16_t>(100 + i);
    g.difficulty = 3;
    g.levelnum = 24;
    g.levelstartscore = 1000;
    g.score = 123456;
    g.nextextralife = 200000;
    g.topweapon = wpn_nukegun;
    // wpn_none is negative and fills its four bytes with ones, 0xFFFFFFFF in the table.
    g.weapon = wpn_none;
    g.pickedweapon = wpn_ak47;
    g.facestep = 2;
    g.attackstep = 3;
    g.attacktics = 4;
    g.weaponstep = 5;
    g.episode = 1;
    g.secretsfound = 6;
    g.treasurestaken = 7;
    g.killsmade = 8;
    g.secretsonlevel = 9;
    g.treasuresonlevel = 10;
    g.enemiesonlevel = 11;
    g.leveltics = 70 * 60;
    g.killerx = 0x20000;
    g.killery = 0x30000;
    g.victorymode = 1;
    std::strcpy(g.message, "Got the keys");
    std::strcpy(g.banner, "Floor 3");
    std::strcpy(g.bannertitle, "The Yard");

    uint8_t buf[GAMESTATE_BYTES];
    PackGameState(g, buf);
    // The table ends at 103, where the numeric part stops and the texts begin.
    ExpectFields(buf,
                 {
                     {"difficulty", 0, 2, 3},     {"levelnum", 2, 2, 24},
                     {"levelstartscore", 4, 4, 1000}, {"score", 8, 4, 123456},
                     {"nextextralife", 12, 4, 200000}, {"lives", 16, 2, 100},
                     {"health", 18, 2, 101},      {"ammo", 20, 2, 102},
                     {"keys", 22, 2, 103},        {"shells", 24, 2, 104},
                     {"bolts", 26, 2, 105},       {"missile", 28, 2, 106},
                     {"nails", 30, 2, 107},       {"nuclear", 32, 2, 108},
                     {"bobv", 34, 2, 109},        {"bobvdir", 36, 2, 110},
                     {"bobh", 38, 2, 111},        {"bobhdir", 40, 2, 112},
                     {"hasomega", 42, 2, 113},    {"hasdualomega", 44, 2, 114},
                     {"haspw87", 46, 2, 115},     {"hascryobow", 48, 2, 116},
                     {"hasak47", 50, 2, 117},     {"hasnailgun", 52, 2, 118},
                     {"hasnukegun", 54, 2, 119},  {"topweapon", 56, 4, 7},
                     {"weapon", 60, 4, 0xFFFFFFFF}, {"pickedweapon", 64, 4, 5},
                     {"facestep", 68, 2, 2},      {"attackstep", 70, 2, 3},
                     {"attacktics", 72, 2, 4},    {"weaponstep", 74, 2, 5},
                     {"episode", 76, 2, 1},       {"secretsfound", 78, 2, 6},
                     {"treasurestaken", 80, 2, 7}, {"killsmade", 82, 2, 8},
                     {"secretsonlevel", 84, 2, 9}, {"treasuresonlevel", 86, 2, 10},
                     {"enemiesonlevel", 88, 2, 11}, {"leveltics", 90, 4, 4200},
                     {"killerx", 94, 4, 0x20000}, {"killery", 98, 4, 0x30000},
                     {"victorymode", 102, 1, 1},
                 },
                 103);
    // Each text has 70 bytes, which puts the three at 103, 173 and 243.
    EXPECT_STREQ(reinterpret_cast<const char*>(buf + 103), "Got the keys");
    EXPECT_STREQ(reinterpret_cast<const char*>(buf + 173), "Floor 3");
    EXPECT_STREQ(reinterpret_cast<const char*>(buf + 243), "The Yard");

    gamestruct back{};
    UnpackGameState(buf, back);
    uint8_t again[GAMESTATE_BYTES];
    PackGameState(back, again);
    // The whole record is compared, including the bytes behind each text's end, so packing has to
    // fill those the same way both times.
    EXPECT_EQ(std::memcmp(buf, again, sizeof(buf)), 0);
}

TEST(Records, GameStateTextsAlwaysTerminated)
{
    // A damaged file whose texts fill all 70 bytes must not leave a string
    // without its end.
    uint8_t buf[GAMESTATE_BYTES];
    std::memset(buf, 'A', sizeof(buf));
    gamestruct g{};
    UnpackGameState(buf, g);
    // Of the 70 bytes, 69 letters survive and the last gives way to the terminator.
    EXPECT_EQ(std::strlen(g.message), 69u);
    EXPECT_EQ(std::strlen(g.banner), 69u);
    EXPECT_EQ(std::strlen(g.bannertitle), 69u);
}

TEST(Records, ActorMarkersAreNotPointers)
{
    // A cell holding 64 is a blocking static, although 64 could also be a
    // wall code; neither is an actor.
    EXPECT_FALSE(ActorIsPointer(ActorMarker(BLOCKSTATIC)));
    // 0x80 | 63 is 191, another small number that must be told from an address before anything
    // dereferences the cell.
    EXPECT_FALSE(ActorIsPointer(ActorMarker(0x80 | 63)));
    EXPECT_FALSE(ActorIsPointer(nullptr));
    EXPECT_TRUE(ActorIsPointer(&objlist[0]));
}

// Operands are 16.16 fixed point, with 0x10000 as 1.0. Half a unit is added before the low 16 bits
// are dropped.
TEST(Records, FixedMulRounds)
{
    EXPECT_EQ(FixedMul(0x10000, 0x10000), 0x10000);
    // The raw product is 0x8000, exactly half a unit; truncation would give 0.
    EXPECT_EQ(FixedMul(0x8000, 1), 1);       // 0.5 * 2^-16 rounds up
    EXPECT_EQ(FixedMul(-0x10000, 0x18000), -0x18000);
    // The product 0xFFFFFFFE0000 shifted down by 16 is 0xFFFFFFFE, which reads as -2 in a signed
    // 32-bit result; an overflow wraps and is not clamped.
    EXPECT_EQ(FixedMul(0x7FFFFFFF, 0x20000), -2); // kept in 64 bits, cut to 32
}

TEST(Records, ScoreRecordLayoutAndUnterminatedName)
{
    scorerecord s{};
    std::strcpy(s.name, "Corin Vale");
    s.score = 123456;
    s.completed = 23;
    s.episode = 2;
    uint8_t buf[SCORERECORD_BYTES];
    std::memset(buf, 0xEE, sizeof buf);
    PackScore(s, buf);
    EXPECT_EQ(0, std::memcmp(buf, "Corin Vale\0", 11));
    EXPECT_EQ(0, buf[57]);
    EXPECT_EQ(123456u, ReadLE32(buf + 58));
    EXPECT_EQ(23u, ReadLE16(buf + 62));
    EXPECT_EQ(2u, ReadLE16(buf + 64));

    // A name that fills all 58 bytes of a file is cut to 57 characters.
    std::memset(buf, 'x', 58);
    scorerecord back{};
    UnpackScore(buf, back);
    EXPECT_EQ(57u, std::strlen(back.name));
    EXPECT_EQ(123456, back.score);
    EXPECT_EQ(23, back.completed);
    EXPECT_EQ(2, back.episode);
}
