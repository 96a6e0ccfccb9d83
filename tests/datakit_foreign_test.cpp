// brenmoor-datakit unpack on a data set another program wrote. The small
// writer below shares nothing with the kit's: it lays its files out in other
// valid ways (level headers out of order with gaps, shared planes, short
// runs and empty runs, back-references near and far, a tag word that must be
// escaped, pages with gaps where the format allows them, a lopsided Huffman
// tree, a graphics file with gaps between its chunks), so an unpack that
// only understands the kit's own habits fails here. The unpacked files must
// hold exactly what the writer put in, and the kit's writer, given them,
// must write a set that reads the same through the game's readers (pack
// itself refuses the set: it is no campaign the game could play).
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ca/ca.h"
#include "datakit/unpacked.h"
#include "main/params.h"
#include "main/records.h"
#include "pm/pm.h"
#include "support/sample_dataset.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using datakit::Bytes;

namespace
{

// What the foreign set holds, independent of how it is stored.
struct Content
{
    std::string extension = "kq1";
    uint16_t rlewTag = 0;
    struct Level
    {
        int number;
        std::string name;
        std::array<std::vector<uint16_t>, 3> planes;
    };
    std::vector<Level> levels; // in level order
    std::vector<Bytes> pages;  // an empty page is absent
    int spriteStart = 0, soundStart = 0;
    std::map<int, Bytes> chunks; // the expanded bytes of the present chunks
};

constexpr int kKq1HeaderEntries = 169; // chunks 0..167 and the end of the last

// A writer of the game's data files that makes its own choices. Where the
// kit writes level headers after their planes in level order, this one
// writes them last level first, before their planes, with gaps, and stores
// a plane that two levels share once. Its run-length coding takes runs of
// two and more in pieces of at most 100 and starts with a run of nothing;
// its back-references take the oldest longest match and are near only
// within three words. Pages and chunks have gaps wherever the format lets a
// reader skip them, and the Huffman tree codes byte b as b one bits and a
// zero.
struct ForeignWriter
{
    // What the map coding used, so the test can show its choices were taken.
    int nearRefs = 0, farRefs = 0, overlapping = 0, escapes = 0;

    static void Put16(Bytes& b, uint16_t v)
    {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    }
    static void Put24(Bytes& b, uint32_t v)
    {
        Put16(b, static_cast<uint16_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 16));
    }
    static void Put32(Bytes& b, uint32_t v)
    {
        Put16(b, static_cast<uint16_t>(v));
        Put16(b, static_cast<uint16_t>(v >> 16));
    }
    static void Set16(Bytes& b, size_t at, uint16_t v)
    {
        b[at] = static_cast<uint8_t>(v);
        b[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    static void Set32(Bytes& b, size_t at, uint32_t v)
    {
        Set16(b, at, static_cast<uint16_t>(v));
        Set16(b, at + 2, static_cast<uint16_t>(v >> 16));
    }
    // Filler between the parts of a file; no reader may take it for data.
    static void Gap(Bytes& b, size_t n)
    {
        for (size_t i = 0; i < n; i++)
            b.push_back(static_cast<uint8_t>(0xE5 ^ (b.size() * 29)));
    }

    static std::vector<uint16_t> Runs(const std::vector<uint16_t>& plane, uint16_t tag,
                                      size_t shortest)
    {
        std::vector<uint16_t> out{tag, 0, 0x5555}; // a run of nothing
        for (size_t i = 0; i < plane.size();)
        {
            size_t run = 1;
            while (i + run < plane.size() && plane[i + run] == plane[i] && run < 100)
                run++;
            if (run < shortest && plane[i] != tag)
                run = 1;
            if (run > 1 || plane[i] == tag)
                out.insert(out.end(), {tag, static_cast<uint16_t>(run), plane[i]});
            else
                out.push_back(plane[i]);
            i += run;
        }
        return out;
    }

    Bytes References(const std::vector<uint16_t>& w, bool search)
    {
        Bytes out;
        for (size_t p = 0; p < w.size();)
        {
            size_t best = 0, from = 0;
            for (size_t f = 0; search && f < p; f++)
            {
                size_t len = 0;
                while (len < 64 && p + len < w.size() && w[f + len] == w[p + len])
                    len++;
                if (len > best) // ties keep the oldest
                {
                    best = len;
                    from = f;
                }
            }
            if (best >= 2)
            {
                const size_t back = p - from;
                out.push_back(static_cast<uint8_t>(best));
                if (back <= 3)
                {
                    out.insert(out.end(), {0xA7, static_cast<uint8_t>(back)});
                    nearRefs++;
                }
                else
                {
                    out.push_back(0xA8);
                    Put16(out, static_cast<uint16_t>(from));
                    farRefs++;
                }
                overlapping += best > back;
                p += best;
                continue;
            }
            const uint8_t high = static_cast<uint8_t>(w[p] >> 8);
            if (high == 0xA7 || high == 0xA8)
            {
                out.insert(out.end(), {0, high, static_cast<uint8_t>(w[p])});
                escapes++;
            }
            else
                Put16(out, w[p]);
            p++;
        }
        return out;
    }

    // A plane as stored; uncompressed, it is only escaped (and longer than
    // the readers' scratch buffer).
    Bytes Plane(const std::vector<uint16_t>& plane, uint16_t tag, bool compress)
    {
        std::vector<uint16_t> stream{8192};
        auto runs = Runs(plane, tag, compress ? 2 : plane.size() + 1);
        stream.insert(stream.end(), runs.begin(), runs.end());
        Bytes out;
        Put16(out, static_cast<uint16_t>(stream.size() * 2));
        Bytes coded = References(stream, compress);
        out.insert(out.end(), coded.begin(), coded.end());
        EXPECT_LE(out.size(), 0xFFFFu);
        return out;
    }

    void WriteMaps(const Content& c, Bytes* head, Bytes* maps)
    {
        const char mark[] = "OTHER MAP EDITOR"; // the file starts with the writer's own mark
        maps->assign(mark, mark + 16);
        std::vector<int32_t> offsets(NUMMAPS);
        for (int l = 0; l < NUMMAPS; l++)
            offsets[static_cast<size_t>(l)] = -1 - l; // absent: any negative offset
        std::map<Bytes, uint32_t> stored;             // a plane met before is not stored again
        for (auto it = c.levels.rbegin(); it != c.levels.rend(); ++it)
        {
            const size_t header = maps->size();
            offsets[static_cast<size_t>(it->number)] = static_cast<int32_t>(header);
            maps->resize(header + 38);
            Gap(*maps, 3 + static_cast<size_t>(it->number));
            for (int p : {2, 0, 1})
            {
                const bool compress = !(it->number == 9 && p == 2); // one plane as it is
                Bytes coded = Plane(it->planes[static_cast<size_t>(p)], c.rlewTag, compress);
                auto [at, isNew] = stored.try_emplace(coded, static_cast<uint32_t>(maps->size()));
                if (isNew)
                {
                    maps->insert(maps->end(), coded.begin(), coded.end());
                    Gap(*maps, 1 + static_cast<size_t>(p));
                }
                Set32(*maps, header + 4 * static_cast<size_t>(p), at->second);
                Set16(*maps, header + 12 + 2 * static_cast<size_t>(p),
                      static_cast<uint16_t>(coded.size()));
            }
            Set16(*maps, header + 18, 64);
            Set16(*maps, header + 20, 64);
            // The name, then an end mark when there is room, then leftovers.
            for (size_t i = 0; i < 16; i++)
                (*maps)[header + 22 + i] = static_cast<uint8_t>(i < it->name.size()    ? it->name[i]
                                                                : i == it->name.size() ? 0
                                                                                       : 'a' + i);
        }
        head->clear();
        Put16(*head, c.rlewTag);
        for (int32_t o : offsets)
            Put32(*head, static_cast<uint32_t>(o));
        Gap(*head, 40); // more after the offsets, which the game does not read
    }

    static Bytes WritePages(const Content& c)
    {
        const size_t n = c.pages.size();
        Bytes f;
        Put16(f, static_cast<uint16_t>(n));
        Put16(f, static_cast<uint16_t>(c.spriteStart));
        Put16(f, static_cast<uint16_t>(c.soundStart));
        const size_t tables = f.size();
        f.resize(tables + 6 * n, 0); // lengths stay 0 where they are not read
        Gap(f, 13);
        for (size_t i = 0; i < n; i++)
        {
            if (c.pages[i].empty())
                continue;
            Set32(f, tables + 4 * i, static_cast<uint32_t>(f.size()));
            f.insert(f.end(), c.pages[i].begin(), c.pages[i].end());
            // Only before an absent page is the stored length read, and only
            // there may a gap follow.
            if (i + 1 < n && c.pages[i + 1].empty())
            {
                Set16(f, tables + 4 * n + 2 * i, static_cast<uint16_t>(c.pages[i].size()));
                Gap(f, 5 + i);
            }
        }
        return f;
    }

    // Byte b as b one bits and a zero (255: 255 one bits), low bit first.
    static Bytes HuffmanCode(const Bytes& data)
    {
        Bytes out;
        int bit = 0;
        auto put = [&](bool one)
        {
            if (bit == 0)
                out.push_back(0);
            if (one)
                out.back() = static_cast<uint8_t>(out.back() | (1 << bit));
            bit = (bit + 1) % 8;
        };
        for (uint8_t b : data)
        {
            for (int k = 0; k < b; k++)
                put(true);
            if (b != 255)
                put(false);
        }
        return out;
    }

    static void WriteGraphics(const Content& c, Bytes* dict, Bytes* head, Bytes* graph)
    {
        // Node 254 - i decodes a 0 bit as byte i and goes on at the next node
        // on a 1 bit; the last node's 1 bit is byte 255.
        dict->assign(1020, 0);
        for (int i = 0; i < 255; i++)
        {
            const size_t node = static_cast<size_t>(254 - i);
            Set16(*dict, 4 * node, static_cast<uint16_t>(i));
            Set16(*dict, 4 * node + 2, static_cast<uint16_t>(i < 254 ? 256 + 253 - i : 255));
        }
        head->clear();
        graph->clear();
        Gap(*graph, 3);
        for (int chunk = 0; chunk < kKq1HeaderEntries - 1; chunk++)
        {
            auto it = c.chunks.find(chunk);
            if (it == c.chunks.end())
            {
                Put24(*head, 0xFFFFFF);
                continue;
            }
            Put24(*head, static_cast<uint32_t>(graph->size()));
            if (chunk != 159) // the tiles store no length
                Put32(*graph, static_cast<uint32_t>(it->second.size()));
            Bytes coded = HuffmanCode(it->second);
            graph->insert(graph->end(), coded.begin(), coded.end());
            Gap(*graph, 1 + static_cast<size_t>(chunk % 4));
        }
        Put24(*head, static_cast<uint32_t>(graph->size()));
    }

    void Write(const Content& c, const std::string& dir)
    {
        Bytes maphead, gamemaps, dict, head, graph;
        WriteMaps(c, &maphead, &gamemaps);
        WriteGraphics(c, &dict, &head, &graph);
        fs::create_directories(dir);
        const std::string ext = "." + c.extension;
        WriteFileBytes(dir + "/maphead" + ext, maphead);
        WriteFileBytes(dir + "/gamemaps" + ext, gamemaps);
        WriteFileBytes(dir + "/vswap" + ext, WritePages(c));
        WriteFileBytes(dir + "/vgadict" + ext, dict);
        WriteFileBytes(dir + "/vgahead" + ext, head);
        WriteFileBytes(dir + "/vgagraph" + ext, graph);
    }
};

// A fixed pseudo-random sequence.
struct Noise
{
    uint32_t state;
    uint16_t Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<uint16_t>(state >> 12);
    }
};

std::vector<uint16_t> WallPlane(int level, uint16_t tag)
{
    std::vector<uint16_t> p(4096);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++)
        {
            bool edge = x == 0 || y == 0 || x == 63 || y == 63;
            p[static_cast<size_t>(y * 64 + x)] =
                static_cast<uint16_t>(edge                               ? 1
                                      : (x / 8 + y / 8 + level) % 3 == 0 ? 90 + level
                                                                         : 108);
        }
    p[20 * 64 + 30] = tag;
    p[21 * 64 + 30] = 0xA7A7;
    p[22 * 64 + 30] = 0xA800;
    return p;
}

// Sparse objects, rows of alternating codes, codes with a tag byte on top.
std::vector<uint16_t> ObjectPlane(int variant, uint16_t tag)
{
    std::vector<uint16_t> p(4096);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++)
        {
            uint16_t v = (x * 7 + y * 3) % 29 == 0 ? static_cast<uint16_t>(19 + x % 4) : 0;
            if (y == 40)
                v = static_cast<uint16_t>(19 + x % 2 + variant);
            if (y == 41 && x < 32)
                v = static_cast<uint16_t>(0xA700 | (x & 1));
            if (y == 42)
                v = 0xA8FF;
            if (x == 63 && y % 7 == 0)
                v = tag;
            p[static_cast<size_t>(y * 64 + x)] = v;
        }
    return p;
}

std::vector<uint16_t> NoisePlane(int level)
{
    std::vector<uint16_t> p(4096);
    Noise n{static_cast<uint32_t>(level) * 40503u + 7};
    for (auto& v : p)
        v = n.Next();
    return p;
}

Bytes Counting(size_t n, unsigned first, unsigned step)
{
    Bytes b(n);
    for (size_t i = 0; i < n; i++)
        b[i] = static_cast<uint8_t>(first + step * i);
    return b;
}

Content ForeignContent()
{
    Content c;
    c.rlewTag = 0xA7C3; // itself a word the back-reference coding must escape

    // Names: empty with leftovers after the end mark, all 16 bytes with no
    // end mark, and a plain one. Levels 4 and 9 share their object plane.
    const std::pair<int, const char*> levels[] = {
        {1, ""}, {4, "Hall of Sixteen!"}, {9, "Crypt Gate"}};
    for (const auto& [number, name] : levels)
        c.levels.push_back({number,
                            name,
                            {WallPlane(number, c.rlewTag),
                             ObjectPlane(number == 1 ? 7 : 0, c.rlewTag), NoisePlane(number)}});

    // Walls 0..2 (1 absent), sprites 3..6 (4 absent; odd lengths, so the
    // game pads in front of 5 and 6), sound pages 7 (odd again, so the last
    // page is padded too) and 8, and the sound-information page.
    c.spriteStart = 3;
    c.soundStart = 7;
    c.pages = {Counting(16384, 1, 3),
               {},
               Counting(16384, 200, 1),
               Counting(301, 9, 5),
               {},
               Counting(157, 77, 11),
               Counting(200, 3, 2),
               Counting(777, 128, 1),
               Counting(4096, 0, 13),
               Counting(12, 250, 1)};

    Bytes table;
    for (int pic = 3; pic <= 158; pic++)
    {
        ForeignWriter::Put16(table, static_cast<uint16_t>(pic == 3 ? 8 : 4 * (1 + pic % 3)));
        ForeignWriter::Put16(table, static_cast<uint16_t>(pic == 3 ? 4 : 1 + pic % 5));
    }
    c.chunks[0] = table;
    // A font of height 2 with only 'A'; the characters it lacks point at 0.
    Bytes font;
    ForeignWriter::Put16(font, 2);
    for (int ch = 0; ch < 256; ch++)
        ForeignWriter::Put16(font, ch == 'A' ? 770 : 0);
    for (int ch = 0; ch < 256; ch++)
        font.push_back(ch == 'A' ? 3 : 0);
    font.insert(font.end(), {0, 1, 0, 1, 1, 1});
    c.chunks[1] = font;
    c.chunks[3] = Counting(32, 40, 9);
    c.chunks[40] = Counting(300, 0, 7);
    c.chunks[159] = Counting(4608, 5, 3); // every byte value, so the longest codes too
    c.chunks[160] = Bytes{255, 0, 255, 1, 254};
    c.chunks[167] = Bytes{0x80}; // the last chunk a .kq1 header holds
    return c;
}

Bytes PlaneBytes(const std::vector<uint16_t>& plane)
{
    Bytes b;
    for (uint16_t w : plane)
        ForeignWriter::Put16(b, w);
    return b;
}

int FilesIn(const std::string& dir)
{
    return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

void ExpectUnpacked(const Content& c, const std::string& out)
{
    const std::string manifest = ReadFileText(out + "/manifest.txt");
    for (const char* line : {"\nextension kq1\n", "\nrlewtag 0xa7c3\n", "\npages 10\n",
                             "\nspritestart 3\n", "\nsoundstart 7\n"})
        EXPECT_NE(manifest.find(line), std::string::npos) << line << manifest;
    std::string levelLines;
    for (size_t at = manifest.find("\nlevel "); at != std::string::npos;
         at = manifest.find("\nlevel ", at + 1))
        levelLines += manifest.substr(at + 1, manifest.find('\n', at + 1) - at);
    EXPECT_EQ(levelLines, "level 1 \nlevel 4 Hall of Sixteen!\nlevel 9 Crypt Gate\n");

    for (const auto& level : c.levels)
        for (int p = 0; p < 3; p++)
        {
            const std::string name =
                "/maps/" + std::to_string(level.number) + ".plane" + std::to_string(p) + ".bin";
            EXPECT_EQ(ReadFileBytes(out + name), PlaneBytes(level.planes[static_cast<size_t>(p)]))
                << name;
        }
    EXPECT_EQ(FilesIn(out + "/maps"), 9);

    int present = 0;
    for (size_t i = 0; i < c.pages.size(); i++)
    {
        const std::string name = out + "/pages/" + std::to_string(i) + ".bin";
        if (c.pages[i].empty())
            EXPECT_FALSE(FileExists(name)) << name;
        else
            EXPECT_EQ(ReadFileBytes(name), c.pages[i]) << name;
        present += !c.pages[i].empty();
    }
    EXPECT_EQ(FilesIn(out + "/pages"), present);

    for (const auto& [chunk, bytes] : c.chunks)
        EXPECT_EQ(ReadFileBytes(out + "/chunks/" + std::to_string(chunk) + ".bin"), bytes)
            << "chunk " << chunk;
    EXPECT_EQ(FilesIn(out + "/chunks"), static_cast<int>(c.chunks.size()));
}

// Reads the set in dir with the game's own readers, as the game does at
// start-up and on entering each level.
void ExpectGameReads(const Content& c, const std::string& dir)
{
    SCOPED_TRACE(dir);
    ScopedChdir cd(dir);
    try
    {
        CheckForEpisodes();
        EXPECT_STREQ(extension, c.extension.c_str());

        PM_Startup();
        ASSERT_EQ(ChunksInFile, static_cast<int32_t>(c.pages.size()));
        EXPECT_EQ(PMSpriteStart, c.spriteStart);
        EXPECT_EQ(PMSoundStart, c.soundStart);
        EXPECT_TRUE(PMSoundInfoPagePadded);
        for (int i = 0; i < ChunksInFile; i++)
            EXPECT_EQ(Bytes(PM_GetPage(i), PM_GetPage(i) + PM_GetPageSize(i)),
                      c.pages[static_cast<size_t>(i)])
                << "page " << i;
        PM_Shutdown();

        CA_Startup();
        EXPECT_EQ(RLEWtag, c.rlewTag);
        for (int l = 0; l < NUMMAPS; l++)
        {
            auto level = std::find_if(c.levels.begin(), c.levels.end(),
                                      [&](const Content::Level& x) { return x.number == l; });
            ASSERT_EQ(mapheaderseg[l] != nullptr, level != c.levels.end()) << "level " << l;
            if (!mapheaderseg[l])
                continue;
            EXPECT_EQ(std::string(mapheaderseg[l]->name,
                                  strnlen(mapheaderseg[l]->name, sizeof(mapheaderseg[l]->name))),
                      level->name);
            CA_CacheMap(l);
            for (int p = 0; p < 3; p++)
                EXPECT_EQ(std::vector<uint16_t>(mapsegs[p], mapsegs[p] + 4096),
                          level->planes[static_cast<size_t>(p)])
                    << "level " << l << " plane " << p;
        }
        EXPECT_EQ(pictable[0].width, 8);
        EXPECT_EQ(pictable[0].height, 4);
        for (int chunk = 0; chunk < NUMCHUNKS; chunk++)
        {
            CA_CacheGrChunk(chunk);
            auto it = c.chunks.find(chunk);
            if (it == c.chunks.end())
                EXPECT_EQ(grsegs[chunk], nullptr) << "chunk " << chunk;
            else if (grsegs[chunk])
                EXPECT_EQ(Bytes(grsegs[chunk], grsegs[chunk] + grsegsize[chunk]), it->second)
                    << "chunk " << chunk;
            else
                ADD_FAILURE() << "chunk " << chunk << " is missing";
            CA_UnCacheGrChunk(chunk);
        }
        CA_Shutdown();
    }
    catch (const QuitCalled& q)
    {
        ADD_FAILURE() << "the game refused the set: " << q.message;
    }
}

ToolResult Kit(const std::vector<std::string>& args)
{
    return RunTool(BRENMOOR_DATAKIT, args);
}

} // namespace

TEST(DataKitForeign, UnpackTakesApartASetAnotherWriterMadeAndTheKitsWriterKeepsItsContent)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out"), again = work.file("again");
    const Content content = ForeignContent();
    ForeignWriter writer;
    writer.Write(content, data);
    // The choices this test is about were really taken.
    EXPECT_GT(writer.nearRefs, 0);
    EXPECT_GT(writer.farRefs, 0);
    EXPECT_GT(writer.overlapping, 0);
    EXPECT_GT(writer.escapes, 0);
    ExpectGameReads(content, data);

    ToolResult r = Kit({"unpack", data, out});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ExpectUnpacked(content, out);

    // The set is no campaign the game could play, so pack refuses it; the
    // writer pack writes with keeps every byte of its content all the same.
    r = Kit({"pack", out, again});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("the game would not play the set; nothing written"), std::string::npos)
        << r.output;
    EXPECT_FALSE(FileExists(again));
    datakit::DataSet set;
    std::string error;
    ASSERT_TRUE(datakit::ReadUnpacked(out, &set, &error)) << error;
    ASSERT_TRUE(datakit::WriteDataSet(set, again, &error)) << error;
    ExpectGameReads(content, again);
}
