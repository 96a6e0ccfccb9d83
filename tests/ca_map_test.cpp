// The map file: the two plane decoders on their own, the kit's plane coding
// through them, and the game's reader on whole map files, good and broken.
#include <cstring>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "ca/ca.h"
#include "datakit/codec.h"
#include "datakit/dataset.h"
#include "main/params.h"
#include "main/records.h"
#include "support/sample_dataset.h"
#include "support/test_support.h"

using datakit::Bytes;

namespace
{

constexpr uint16_t kTag = 0xABCD;

// Runs the back-reference decoder into a block of exactly `words` words.
std::vector<uint16_t> Dorrick(const Bytes& src, int words, const char** err)
{
    std::vector<uint16_t> out(static_cast<size_t>(words), 0xEEEE);
    *err = CAL_DorrickExpand(src.data(), out.data(), words * 2, static_cast<int32_t>(src.size()));
    return out;
}

std::vector<uint16_t> RLEW(const std::vector<uint16_t>& src, int words, const char** err)
{
    std::vector<uint16_t> out(static_cast<size_t>(words), 0xEEEE);
    *err = CA_RLEWexpand(src.data(), out.data(), words * 2, kTag,
                         static_cast<int32_t>(src.size() * 2));
    return out;
}

// A compressed plane made by hand: the expanded length, then every word of
// the run-length stream as a literal (words with a tag byte escaped).
Bytes LiteralPlane(const std::vector<uint16_t>& stream)
{
    Bytes out{static_cast<uint8_t>(stream.size() * 2),
              static_cast<uint8_t>(stream.size() * 2 >> 8)};
    for (uint16_t w : stream)
    {
        uint8_t high = static_cast<uint8_t>(w >> 8);
        if (high == 0xA7 || high == 0xA8)
            out.insert(out.end(), {0, high, static_cast<uint8_t>(w)});
        else
            out.insert(out.end(), {static_cast<uint8_t>(w), high});
    }
    return out;
}

// A plane that is all one code, as the run-length stream the game expects.
std::vector<uint16_t> FlatStream(uint16_t code)
{
    return {8192, kTag, 4096, code};
}

void Put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// Map header and map file for hand-made levels (three compressed planes
// each), the level header after its planes.
struct MapFiles
{
    Bytes head, maps;
};

MapFiles BuildMapFiles(const std::map<int, std::array<Bytes, 3>>& levels)
{
    MapFiles f;
    f.head.resize(242, 0xFF);
    f.head[0] = static_cast<uint8_t>(kTag);
    f.head[1] = static_cast<uint8_t>(kTag >> 8);
    for (const auto& [l, planes] : levels)
    {
        uint32_t starts[3];
        for (int p = 0; p < 3; p++)
        {
            starts[p] = static_cast<uint32_t>(f.maps.size());
            f.maps.insert(f.maps.end(), planes[static_cast<size_t>(p)].begin(),
                          planes[static_cast<size_t>(p)].end());
        }
        Put32(f.head, 2 + 4 * static_cast<size_t>(l), static_cast<uint32_t>(f.maps.size()));
        size_t at = f.maps.size();
        f.maps.resize(at + 38, 0);
        for (int p = 0; p < 3; p++)
        {
            Put32(f.maps, at + 4 * static_cast<size_t>(p), starts[p]);
            size_t len = planes[static_cast<size_t>(p)].size();
            f.maps[at + 12 + 2 * static_cast<size_t>(p)] = static_cast<uint8_t>(len);
            f.maps[at + 13 + 2 * static_cast<size_t>(p)] = static_cast<uint8_t>(len >> 8);
        }
    }
    return f;
}

void WriteMaps(const TempDir& dir, const MapFiles& f)
{
    WriteFileBytes(dir.file("maphead.kq6"), f.head);
    WriteFileBytes(dir.file("gamemaps.kq6"), f.maps);
}

void UseExtension(const char* ext)
{
    std::strcpy(extension, ext);
    std::strcpy(graphext, ext);
}

} // namespace

TEST(MapDecoders, BackReferences)
{
    const char* err;
    // A near reference one word back with count 5 repeats the last word.
    auto out = Dorrick({0x34, 0x12, 5, 0xA7, 1}, 6, &err);
    EXPECT_EQ(err, nullptr);
    EXPECT_EQ(out, std::vector<uint16_t>(6, 0x1234));

    // An overlapping near reference repeats a pattern; a far reference
    // copies from a position counted from the start.
    out = Dorrick({1, 0, 2, 0, 4, 0xA7, 2, 2, 0xA8, 1, 0}, 8, &err);
    EXPECT_EQ(err, nullptr);
    EXPECT_EQ(out, (std::vector<uint16_t>{1, 2, 1, 2, 1, 2, 2, 1}));

    // A word with a tag byte is stored as the tag with count 0 and its low
    // byte, and expands to itself.
    out = Dorrick({0, 0xA7, 0x99, 0, 0xA8, 0x00, 0xFF, 0xA9}, 3, &err);
    EXPECT_EQ(err, nullptr);
    EXPECT_EQ(out, (std::vector<uint16_t>{0xA799, 0xA800, 0xA9FF}));
}

TEST(MapDecoders, MalformedBackReferencesAreRefused)
{
    struct Case
    {
        const char* what;
        Bytes src;
        int words;
        const char* message;
    } cases[] = {
        {"near reference before the start", {1, 0, 2, 0xA7, 2}, 3, "near reference points outside"},
        {"near reference to the word being written",
         {1, 0, 1, 0xA7, 0},
         2,
         "near reference points outside"},
        {"far reference not yet written", {1, 0, 1, 0xA8, 1, 0}, 2, "far reference points outside"},
        {"run longer than what is left", {1, 0, 3, 0xA7, 1}, 3, "runs past the end"},
        {"source ends inside a word", {1}, 1, "ends early"},
        {"source ends before the distance", {1, 0, 1, 0xA7}, 2, "ends early"},
        {"source ends before the far position", {1, 0, 1, 0xA8, 0}, 2, "ends early"},
        {"source ends before an escaped byte", {0, 0xA8}, 1, "ends early"},
        {"source shorter than the output", {1, 0}, 2, "ends early"},
    };
    for (const auto& c : cases)
    {
        const char* err;
        Dorrick(c.src, c.words, &err);
        ASSERT_NE(err, nullptr) << c.what;
        EXPECT_NE(std::string(err).find(c.message), std::string::npos) << c.what << ": " << err;
    }
}

TEST(MapDecoders, RunLength)
{
    const char* err;
    // A triple with count 0 writes nothing; the tag word itself needs a
    // triple of count 1; the last run may end exactly at the end.
    auto out = RLEW({7, kTag, 0, 9, kTag, 1, kTag, 8, kTag, 3, 5}, 6, &err);
    EXPECT_EQ(err, nullptr);
    EXPECT_EQ(out, (std::vector<uint16_t>{7, kTag, 8, 5, 5, 5}));

    RLEW({kTag, 4, 5}, 3, &err);
    ASSERT_NE(err, nullptr);
    EXPECT_NE(std::string(err).find("past the end of the plane"), std::string::npos);
    RLEW({1, 2}, 3, &err);
    ASSERT_NE(err, nullptr);
    EXPECT_NE(std::string(err).find("ends early"), std::string::npos);
    RLEW({1, kTag, 2}, 3, &err);
    ASSERT_NE(err, nullptr);
    EXPECT_NE(std::string(err).find("ends early"), std::string::npos);
}

TEST(MapDecoders, KitPlaneCodingExpandsToThePlane)
{
    // Flat, patterned, tag-laden and noisy planes, each coded by the kit and
    // expanded by the game's two decoders in the game's order.
    std::vector<std::vector<uint16_t>> planes;
    planes.push_back(std::vector<uint16_t>(4096, 0));
    planes.push_back(std::vector<uint16_t>(4096, kTag));
    std::vector<uint16_t> p(4096);
    for (size_t i = 0; i < p.size(); i++)
        p[i] = static_cast<uint16_t>(0xA700 + (i % 0x200)); // every word has a tag byte
    planes.push_back(p);
    for (size_t i = 0; i < p.size(); i++)
        p[i] = static_cast<uint16_t>((i / 64) % 3 == 0 ? 1 : (i * 2654435761u) >> 20);
    planes.push_back(p);
    for (size_t i = 0; i < p.size(); i++)
        p[i] = static_cast<uint16_t>(i % 300); // matches more than 255 words back
    planes.push_back(p);

    for (size_t k = 0; k < planes.size(); k++)
    {
        Bytes coded = datakit::EncodeMapPlane(planes[k], kTag);
        int32_t expanded = coded[0] | (coded[1] << 8);
        std::vector<uint16_t> words(static_cast<size_t>(expanded / 2));
        ASSERT_EQ(CAL_DorrickExpand(coded.data() + 2, words.data(), expanded,
                                    static_cast<int32_t>(coded.size() - 2)),
                  nullptr)
            << "plane " << k;
        EXPECT_EQ(words[0], 8192);
        std::vector<uint16_t> plane(4096);
        ASSERT_EQ(CA_RLEWexpand(words.data() + 1, plane.data(), 8192, kTag,
                                static_cast<int32_t>(words.size() * 2 - 2)),
                  nullptr)
            << "plane " << k;
        EXPECT_EQ(plane, planes[k]) << "plane " << k;
    }
}

TEST(MapFile, LoadsEveryLevelOfAKitDataSet)
{
    TempDir dir;
    WriteSampleDataSet(dir.path());
    datakit::DataSet set = SampleDataSet();
    ScopedChdir cd(dir.path());
    UseExtension("kq6");
    CAL_SetupMapFile();
    EXPECT_EQ(RLEWtag, set.rlewTag);
    for (int l = 0; l < NUMMAPS; l++)
    {
        const auto& level = set.levels[static_cast<size_t>(l)];
        ASSERT_EQ(mapheaderseg[l] != nullptr, level.has_value()) << "level " << l;
        if (!level)
            continue;
        EXPECT_STREQ(mapheaderseg[l]->name, level->name.c_str());
        EXPECT_EQ(mapheaderseg[l]->width, 64);
        CA_CacheMap(l);
        EXPECT_EQ(mapon, l);
        for (int p = 0; p < 3; p++)
            EXPECT_EQ(std::vector<uint16_t>(mapsegs[p], mapsegs[p] + 4096),
                      level->planes[static_cast<size_t>(p)])
                << "level " << l << " plane " << p;
    }
    CA_Shutdown();
    EXPECT_EQ(mapsegs[0], nullptr);
    EXPECT_EQ(mapheaderseg[0], nullptr);
}

TEST(MapFile, ScratchBufferBoundary)
{
    // 2047 words of run-length stream stored as literals make a compressed
    // plane of exactly 4096 bytes (read into the scratch buffer); escaping
    // one of them makes 4097 (read into a block of its own).
    auto stream = [](uint16_t first)
    {
        std::vector<uint16_t> s{8192, first};
        for (uint16_t i = 2; i <= 2043; i++)
            s.push_back(i);
        s.insert(s.end(), {kTag, 2053, 77});
        return s;
    };
    Bytes fits = LiteralPlane(stream(1));
    Bytes over = LiteralPlane(stream(0xA701));
    ASSERT_EQ(fits.size(), 4096u);
    ASSERT_EQ(over.size(), 4097u);
    Bytes flat = LiteralPlane(FlatStream(3));

    TempDir dir;
    WriteMaps(dir, BuildMapFiles({{0, {fits, over, flat}}}));
    ScopedChdir cd(dir.path());
    UseExtension("kq6");
    CAL_SetupMapFile();
    CA_CacheMap(0);
    for (int p = 0; p < 2; p++)
    {
        EXPECT_EQ(mapsegs[p][0], p == 0 ? 1 : 0xA701);
        for (int i = 1; i < 2043; i++)
            ASSERT_EQ(mapsegs[p][i], i + 1);
        for (int i = 2043; i < 4096; i++)
            ASSERT_EQ(mapsegs[p][i], 77);
    }
    EXPECT_EQ(mapsegs[2][4095], 3);
    CA_Shutdown();
}

TEST(MapFile, AbsentAndMissingLevelsEndTheGame)
{
    TempDir dir;
    Bytes flat = LiteralPlane(FlatStream(1));
    WriteMaps(dir, BuildMapFiles({{2, {flat, flat, flat}}}));
    ScopedChdir cd(dir.path());
    UseExtension("kq6");
    CAL_SetupMapFile();
    EXPECT_EQ(mapheaderseg[0], nullptr); // a negative offset: no header
    EXPECT_NE(mapheaderseg[2], nullptr);
    EXPECT_QUIT(CA_CacheMap(0), "CA_CacheMap: level 0 is not in gamemaps.kq6");
    EXPECT_QUIT(CA_CacheMap(60), "level 60 does not exist");
    EXPECT_QUIT(CA_CacheMap(-1), "level -1 does not exist");
    CA_CacheMap(2);
    EXPECT_EQ(mapsegs[1][100], 1);
    CA_Shutdown();
}

TEST(MapFile, MissingFilesEndTheGame)
{
    TempDir dir;
    ScopedChdir cd(dir.path());
    UseExtension("kq6");
    EXPECT_QUIT(CAL_SetupMapFile(), "Can't open maphead.kq6!\n");
    WriteFileBytes(dir.file("maphead.kq6"), Bytes(242, 0xFF));
    EXPECT_QUIT(CAL_SetupMapFile(), "Can't open gamemaps.kq6!\n");
    CA_Shutdown();
}

TEST(MapFile, MalformedFilesAreRefusedWithTheirProblem)
{
    Bytes flat = LiteralPlane(FlatStream(1));
    const MapFiles good = BuildMapFiles({{0, {flat, flat, flat}}});
    const size_t header = good.maps.size() - 38; // level 0's header
    auto setPlaneLength = [&](MapFiles& f, int plane, uint16_t len)
    {
        f.maps[header + 12 + 2 * static_cast<size_t>(plane)] = static_cast<uint8_t>(len);
        f.maps[header + 13 + 2 * static_cast<size_t>(plane)] = static_cast<uint8_t>(len >> 8);
    };

    struct Case
    {
        const char* what;
        std::function<void(MapFiles&)> corrupt;
        bool atSetup;
        const char* message;
    } cases[] = {
        {"header file short", [](MapFiles& f) { f.head.resize(241); }, true,
         "maphead.kq6 is too short: 241 bytes instead of 242"},
        {"level header past the end",
         [](MapFiles& f) { Put32(f.head, 2, static_cast<uint32_t>(f.maps.size() - 37)); }, true,
         "the header of level 0 lies outside the file"},
        {"plane start negative", [&](MapFiles& f) { Put32(f.maps, header + 4, 0x80000000u); },
         false, "plane 1 of level 0 lies outside the file"},
        {"plane runs past the end", [&](MapFiles& f) { setPlaneLength(f, 2, 0xFFFF); }, false,
         "plane 2 of level 0 lies outside the file"},
        {"plane too short for its length word", [&](MapFiles& f) { setPlaneLength(f, 0, 1); },
         false, "plane 0 of level 0 is too short"},
        {"expanded length too small",
         [](MapFiles& f)
         {
             f.maps[0] = 1;
             f.maps[1] = 0;
         },
         false, "plane 0 of level 0 expands to only 1 bytes"},
        {"back-reference before the output",
         [](MapFiles& f)
         {
             f.maps[2] = 3; // the length word 8192 becomes a near reference of 3 words
             f.maps[3] = 0xA7;
         },
         false, "plane 0 of level 0 is malformed: a near reference points outside"},
        {"run past the plane",
         [](MapFiles& f)
         {
             f.maps[6] = 0x01; // the run's count 4096 becomes 4097
             f.maps[7] = 0x10;
         },
         false, "plane 0 of level 0 is malformed: a run goes past the end of the plane"},
        {"expanded length beyond the data",
         [](MapFiles& f)
         {
             f.maps[0] = 0x00;
             f.maps[1] = 0x01;
         },
         false, "plane 0 of level 0 is malformed: the compressed data ends early"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        MapFiles f = good;
        c.corrupt(f);
        TempDir dir;
        WriteMaps(dir, f);
        ScopedChdir cd(dir.path());
        UseExtension("kq6");
        if (c.atSetup)
            EXPECT_QUIT(CAL_SetupMapFile(), c.message);
        else
        {
            CAL_SetupMapFile();
            EXPECT_QUIT(CA_CacheMap(0), c.message);
        }
        CA_Shutdown();
    }
}

TEST(MapFile, ShutdownIsSafeWhenNeverStarted)
{
    CA_Shutdown();
    CA_Shutdown();
    EXPECT_EQ(pictable, nullptr);
}
