// The graphics file: Huffman decoding, the kit's coding through it, and the
// game's reader on whole graphics files of the three data-set sizes, good
// and broken.
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "ca/ca.h"
#include "datakit/codec.h"
#include "datakit/dataset.h"
#include "main/bytes.h"
#include "main/params.h"
#include "support/sample_dataset.h"
#include "support/test_support.h"

using datakit::Bytes;

namespace
{

// Pairs the kit's two parallel arrays into the table CAL_HuffExpand walks. A branch value below
// 256 is a finished byte, and 256 + n leads on to node n, so 256 to 510 are the valid references.
std::vector<huffnode> Nodes(const datakit::Huffman& h)
{
    std::vector<huffnode> nodes(255);
    for (int i = 0; i < 255; i++)
        nodes[static_cast<size_t>(i)] = {h.bit0[static_cast<size_t>(i)],
                                         h.bit1[static_cast<size_t>(i)]};
    return nodes;
}

// The dictionary is built from the byte counts of this data alone, so it has codes only for values
// that occur in it.
datakit::Huffman HuffmanFor(const Bytes& data)
{
    std::array<uint64_t, 256> counts{};
    for (uint8_t b : data)
        counts[b]++;
    return datakit::BuildHuffman(counts);
}

// Starts the graphics reader on the data set in the working folder.
void StartGraphics(const char* ext, int missing)
{
    std::strcpy(extension, ext);
    std::strcpy(graphext, ext);
    // The reader expects 174 offsets less this number: 0 leaves 174 for kq6, 3 leaves 171 for kq3
    // and 5 leaves 169 for kq1. It must be set before the set-up call, which takes no arguments.
    numEpisodesMissing = missing;
    CAL_SetupGrFile();
}

// The chunk must be cached when this is called. The result is a copy, so it outlives uncaching and
// shutdown.
Bytes Chunk(int c)
{
    return Bytes(grsegs[c], grsegs[c] + grsegsize[c]);
}

// Offsets are three bytes each, low byte first: entry 3 starts at byte 9, and the bytes 01 02 03
// read as 0x030201.
uint32_t Get24(const Bytes& head, int entry)
{
    const uint8_t* p = head.data() + 3 * entry;
    return p[0] | (p[1] << 8) | (p[2] << 16);
}

// Overwrites an entry that must already be in the header. The top byte of v is dropped, and
// 0xFFFFFF marks a chunk as absent.
void Set24(Bytes& head, int entry, uint32_t v)
{
    for (int i = 0; i < 3; i++)
        head[static_cast<size_t>(3 * entry + i)] = static_cast<uint8_t>(v >> (8 * i));
}

} // namespace

TEST(Huffman, KitCodingDecodesBack)
{
    // Skewed data (long codes), data using every byte, and data of a single
    // byte value (a one-leaf dictionary).
    std::vector<Bytes> samples;
    Bytes skewed;
    // 52 of the 5000 positions are multiples of 97. The first gives 0 and the others give 51
    // different values once each, against 4949 zeros, which pushes the rare values deep into the
    // tree.
    for (int i = 0; i < 5000; i++)
        skewed.push_back(static_cast<uint8_t>(i % 97 == 0 ? i % 251 : 0));
    samples.push_back(skewed);
    Bytes all;
    // Keeps bits 3 to 10 of the product. As 7919 is odd, any 2048 consecutive values of i reach
    // every combination of those bits, so 3000 steps produce all 256 bytes.
    for (int i = 0; i < 3000; i++)
        all.push_back(static_cast<uint8_t>((i * 7919) >> 3));
    samples.push_back(all);
    samples.push_back(Bytes(77, 0xC3));

    for (const auto& data : samples)
    {
        auto h = HuffmanFor(data);
        auto nodes = Nodes(h);
        Bytes coded = datakit::HuffmanEncode(h, data.data(), data.size());
        Bytes out(data.size());
        // The output length tells the decoder where to stop, since the last coded byte may hold
        // padding bits. The last argument bounds the source. A null result means success, anything
        // else is the error text.
        ASSERT_EQ(CAL_HuffExpand(coded.data(), out.data(), static_cast<int32_t>(out.size()),
                                 nodes.data(), static_cast<int32_t>(coded.size())),
                  nullptr);
        EXPECT_EQ(out, data);
        // 255 nodes of two 16-bit values make 1020 bytes, however few byte values the data uses.
        EXPECT_EQ(datakit::HuffmanDictionaryBytes(h).size(), 1020u);
    }
}

TEST(Huffman, MalformedDataIsRefused)
{
    Bytes data{1, 2, 3, 1, 1, 1, 2};
    auto h = HuffmanFor(data);
    auto nodes = Nodes(h);
    Bytes coded = datakit::HuffmanEncode(h, data.data(), data.size());
    Bytes out(data.size());

    // Asking for more bytes than the data holds runs out of source.
    Bytes longer(data.size() + 40);
    // The values 1, 2 and 3 occur 4, 2 and 1 times and get codes of 1, 2 and 2 bits, 10 bits in
    // all. Padded to 2 bytes, the source has 16 bits, which cannot yield the 47 bytes asked for.
    const char* err =
        CAL_HuffExpand(coded.data(), longer.data(), static_cast<int32_t>(longer.size()),
                       nodes.data(), static_cast<int32_t>(coded.size()));
    ASSERT_NE(err, nullptr);
    EXPECT_NE(std::string(err).find("ends early"), std::string::npos);

    // A node value past the dictionary's 255 nodes.
    auto broken = nodes;
    // Decoding starts at node 254, so spoiling both of its branches makes the very first bit fail,
    // whichever it is. 511 is the first value past the last valid reference, 510.
    broken[254].bit0 = broken[254].bit1 = 256 + 255;
    err = CAL_HuffExpand(coded.data(), out.data(), static_cast<int32_t>(out.size()), broken.data(),
                         static_cast<int32_t>(coded.size()));
    ASSERT_NE(err, nullptr);
    EXPECT_NE(std::string(err).find("outside the dictionary"), std::string::npos);

    // Bad data comes back as a message, but a zero length or a null destination ends the game.
    EXPECT_QUIT(CAL_HuffExpand(coded.data(), out.data(), 0, nodes.data(), 1),
                "length or dest is null!");
    EXPECT_QUIT(CAL_HuffExpand(coded.data(), nullptr, 4, nodes.data(), 1),
                "length or dest is null!");
}

TEST(GraphicsFile, LoadsEveryChunkOfAKitDataSet)
{
    for (const char* ext : {"kq6", "kq3", "kq1"})
    {
        SCOPED_TRACE(ext);
        TempDir dir;
        WriteSampleDataSet(dir.path(), ext);
        datakit::DataSet set = SampleDataSet(ext);
        int offsets = datakit::HeaderOffsetsFor(ext);
        EXPECT_EQ(ReadFileBytes(dir.file(std::string("vgahead.") + ext)).size(),
                  static_cast<size_t>(offsets) * 3);
        // The reader opens its files by bare name, so the working folder has to be the data set's.
        // Declared after dir, this object is destroyed first, while dir still exists.
        ScopedChdir cd(dir.path());
        StartGraphics(ext, 174 - offsets);

        ASSERT_NE(pictable, nullptr);
        // The picture table is indexed by chunk number less 3, so chunk 35, a full screen, is
        // entry 32.
        EXPECT_EQ(pictable[35 - 3].width, 320);
        EXPECT_EQ(pictable[35 - 3].height, 200);
        // Chunk 0 holds the table itself, four bytes to a picture with the width first, so entry 7
        // starts at byte 28.
        EXPECT_EQ(ReadLE16s(set.chunks[0]->data() + 4 * 7), pictable[7].width);
        // NUMCHUNKS is 173, one less than the 174 offsets of a full header, because the last
        // offset only marks where the final chunk ends.
        for (int c = 0; c < NUMCHUNKS; c++)
        {
            CA_CacheGrChunk(c);
            const auto& want = set.chunks[static_cast<size_t>(c)];
            // Presence is asserted before the contents are compared, so Chunk never copies from a
            // null pointer.
            ASSERT_EQ(grsegs[c] != nullptr, want.has_value()) << "chunk " << c;
            if (want)
            {
                EXPECT_EQ(Chunk(c), *want) << "chunk " << c;
            }
        }
        // Chunk 160, before the absent run 161..164, took its length from 165.
        EXPECT_EQ(Chunk(160), *set.chunks[160]);
        // The next pass starts the reader on another data set, so no chunk of this one may stay
        // cached.
        CA_Shutdown();
        for (int c = 0; c < NUMCHUNKS; c++)
            ASSERT_EQ(grsegs[c], nullptr);
        EXPECT_EQ(pictable, nullptr);
        CA_CacheGrChunk(3); // after shutdown every chunk reads as absent
        EXPECT_EQ(grsegs[3], nullptr);
    }
}

TEST(GraphicsFile, CachedChunksAreNotReadAgain)
{
    TempDir dir;
    WriteSampleDataSet(dir.path());
    ScopedChdir cd(dir.path());
    StartGraphics("kq6", 0);
    CA_CacheGrChunk(3);
    uint8_t* first = grsegs[3];
    // A mark in the cached copy survives a second request: nothing is read.
    first[0] ^= 0xFF;
    const uint8_t marked = first[0];
    CA_CacheGrChunk(3);
    EXPECT_EQ(grsegs[3], first);
    EXPECT_EQ(grsegs[3][0], marked);
    CA_UnCacheGrChunk(3);
    EXPECT_EQ(grsegs[3], nullptr);
    EXPECT_EQ(grsegsize[3], 0);
    CA_CacheGrChunk(3);
    // Flipping the mark again gives the byte as stored in the file, which shows that the chunk was
    // read afresh after being uncached.
    EXPECT_EQ(grsegs[3][0], static_cast<uint8_t>(marked ^ 0xFF));
    CA_CacheGrChunk(5); // absent: nothing is read
    EXPECT_EQ(grsegs[5], nullptr);
    EXPECT_QUIT(CA_CacheGrChunk(173), "CA_CacheGrChunk: illegal chunk 173");
    CA_Shutdown();
}

TEST(GraphicsFile, FullScreens)
{
    TempDir dir;
    datakit::DataSet set = SampleDataSet();
    // Chunk 4 stands in for a screen stored shorter than 64000 bytes.
    std::string error;
    ASSERT_TRUE(datakit::WriteDataSet(set, dir.path(), &error)) << error;
    ScopedChdir cd(dir.path());
    StartGraphics("kq6", 0);

    // A full screen is 320 x 200 = 64000 bytes. The 0xEE filling makes any byte the reader leaves
    // alone stand out from the zeros it should write behind a short chunk.
    Bytes screen(64000, 0xEE);
    ASSERT_TRUE(CAL_ExpandScreen(35, screen.data()));
    EXPECT_EQ(screen, *set.chunks[35]);
    ASSERT_TRUE(CAL_ExpandScreen(4, screen.data()));
    const Bytes& small = *set.chunks[4];
    EXPECT_TRUE(std::equal(small.begin(), small.end(), screen.begin()));
    EXPECT_TRUE(std::all_of(screen.begin() + static_cast<long>(small.size()), screen.end(),
                            [](uint8_t b) { return b == 0; }));
    // Refilled so that a write by the failing call would show in the first byte.
    std::fill(screen.begin(), screen.end(), 0xEE);
    EXPECT_FALSE(CAL_ExpandScreen(5, screen.data()));
    EXPECT_EQ(screen[0], 0xEE);
    EXPECT_EQ(grsegs[35], nullptr); // a screen does not stay cached
    CA_Shutdown();
}

TEST(GraphicsFile, OffsetCountMustMatchTheDataSet)
{
    TempDir dir;
    WriteSampleDataSet(dir.path(), "kq1"); // 169 offsets
    // Under the kq6 names the reader meets a header of 169 offsets while numEpisodesMissing is 0,
    // so it expects 174.
    std::rename(dir.file("vgadict.kq1").c_str(), dir.file("vgadict.kq6").c_str());
    std::rename(dir.file("vgahead.kq1").c_str(), dir.file("vgahead.kq6").c_str());
    std::rename(dir.file("vgagraph.kq1").c_str(), dir.file("vgagraph.kq6").c_str());
    ScopedChdir cd(dir.path());
    EXPECT_QUIT(StartGraphics("kq6", 0),
                "Brenmoor was not compiled for these data files:\nvgahead.kq6 contains a wrong "
                "number of offsets (169 instead of 174)!\n\nPlease check whether you are using "
                "the right executable!\n(For mod developers: perhaps you forgot to update "
                "NUMCHUNKS?)");
    CA_Shutdown();

    // With --ignorenumchunks the entries the short header lacks are absent.
    param_ignorenumchunks = true;
    StartGraphics("kq6", 0);
    // The short header's entries run from 0 to 168. The last one is the end offset of chunk 167
    // and so equals the file size.
    EXPECT_EQ(GRFILEPOS(168), static_cast<int32_t>(ReadFileBytes("vgagraph.kq6").size()));
    for (int c = 169; c <= NUMCHUNKS; c++)
        EXPECT_EQ(GRFILEPOS(c), -1) << "entry " << c;
    // Chunk 168 has no offset after it, yet it loads as absent instead of ending the game, because
    // it starts exactly at the end of the file.
    for (int c = 160; c < NUMCHUNKS; c++)
        CA_CacheGrChunk(c);
    EXPECT_NE(grsegs[160], nullptr);
    EXPECT_EQ(grsegs[168], nullptr); // the end of the file, not a chunk
    EXPECT_EQ(grsegs[170], nullptr);
    CA_Shutdown();
}

TEST(GraphicsFile, MalformedFilesAreRefusedWithTheirProblem)
{
    TempDir source;
    WriteSampleDataSet(source.path());
    const Bytes dict = ReadFileBytes(source.file("vgadict.kq6"));
    const Bytes head = ReadFileBytes(source.file("vgahead.kq6"));
    const Bytes graph = ReadFileBytes(source.file("vgagraph.kq6"));
    // at1 is also the end of chunk 0, so cutting the file to at1 - 1 takes the last byte of the
    // picture table.
    const uint32_t at3 = Get24(head, 3), at1 = Get24(head, 1);

    struct Files
    {
        Bytes dict, head, graph;
    };
    // Each chunk opens with its expanded length in four bytes, low byte first. The position given
    // is a file offset, not a chunk number.
    auto setLength = [](Files& f, uint32_t at, uint32_t v)
    {
        for (int i = 0; i < 4; i++)
            f.graph[at + static_cast<uint32_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    // A code takes at least one bit, so n bytes of data expand to at most 8n. The length 8n - 7
    // (73 for n = 10) stays within that limit and fails only in the decoder, while 0x7FFFFFFF is
    // refused by the limit. Damage to offset 173 shows up at chunk 172, whose end it is.
    struct Case
    {
        const char* what;
        std::function<void(Files&)> corrupt;
        int chunk; // -1: refused at start-up
        const char* message;
    } cases[] = {
        {"dictionary short", [](Files& f) { f.dict.resize(1019); }, -1,
         "vgadict.kq6 is too short: 1019 bytes instead of 1020"},
        {"picture table missing", [](Files& f) { Set24(f.head, 0, 0xFFFFFF); }, -1,
         "the picture table (chunk 0) is missing"},
        {"picture table longer than its table", [&](Files& f) { setLength(f, 0, 625); }, -1,
         "chunk 0 says 625 bytes, more than the 624 it may hold"},
        {"picture table runs past the file", [&](Files& f) { f.graph.resize(at1 - 1); }, -1,
         "chunk 0 runs past the end of the file"},
        {"chunk past the end of the file",
         [](Files& f) { Set24(f.head, 173, static_cast<uint32_t>(f.graph.size() + 1)); }, 172,
         "chunk 172 runs past the end of the file"},
        {"chunks out of order", [&](Files& f) { Set24(f.head, 4, at3 - 1); }, 3,
         "chunk 3 starts at"},
        {"negative expanded length", [&](Files& f) { setLength(f, at3, 0x80000000u); }, 3,
         "chunk 3 has a negative length"},
        {"expanded length beyond the data", [&](Files& f) { setLength(f, at3, 0x7FFFFFFF); }, 3,
         "more than its"},
        {"expanded length the data cannot fill",
         [&](Files& f) { setLength(f, at3, (Get24(f.head, 4) - at3 - 4) * 8 - 7); }, 3,
         "chunk 3 is malformed: the compressed data ends early"},
        {"code outside the dictionary",
         [](Files& f)
         {
             for (size_t i = 0; i < f.dict.size(); i += 2)
                 if (f.dict[i + 1] == 1) // every node reference
                     f.dict[i] = 0xFF, f.dict[i + 1] = 0x01;
         },
         -1, "the picture table (chunk 0) is malformed: a code leads to a node outside"},
        {"chunk too short for its length", [&](Files& f) { Set24(f.head, 4, at3 + 3); }, 3,
         "chunk 3 is too short to hold its length"},
        {"no end offset", [](Files& f) { Set24(f.head, 173, 0xFFFFFF); }, 172,
         "no offset follows chunk 172"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case damages its own copy, so no fault carries over to the next one.
        Files f{dict, head, graph};
        c.corrupt(f);
        TempDir dir;
        WriteFileBytes(dir.file("vgadict.kq6"), f.dict);
        WriteFileBytes(dir.file("vgahead.kq6"), f.head);
        WriteFileBytes(dir.file("vgagraph.kq6"), f.graph);
        ScopedChdir cd(dir.path());
        if (c.chunk < 0)
            EXPECT_QUIT(StartGraphics("kq6", 0), c.message);
        else
        {
            // Start-up has to succeed here: these faults are noticed only when the chunk is asked
            // for.
            StartGraphics("kq6", 0);
            EXPECT_QUIT(CA_CacheGrChunk(c.chunk), c.message);
        }
        CA_Shutdown();
    }
}

TEST(GraphicsFile, MissingFilesEndTheGame)
{
    TempDir dir;
    ScopedChdir cd(dir.path());
    EXPECT_QUIT(StartGraphics("kq3", 3), "Can't open vgadict.kq3!\n");
    // The files are opened in the order dictionary, header, graphics, so each step adds one file
    // and the next is reported. 1020 bytes is the full dictionary size, which gets past the length
    // check.
    WriteFileBytes(dir.file("vgadict.kq3"), Bytes(1020));
    EXPECT_QUIT(StartGraphics("kq3", 3), "Can't open vgahead.kq3!\n");
    // 171 offsets match the 3 given as missing. That all of them are absent goes unnoticed, as the
    // graphics file is opened before the picture table is looked for.
    WriteFileBytes(dir.file("vgahead.kq3"), Bytes(171 * 3, 0xFF));
    EXPECT_QUIT(StartGraphics("kq3", 3), "Can't open vgagraph.kq3!\n");
    CA_Shutdown();
}

TEST(WholeFiles, LoadAndWrite)
{
    TempDir dir;
    const std::string name = dir.file("HELPART.kq6");
    const char text[] = "^P\nsome article text\n^E";
    // The terminating zero is left out of the file. The one found after loading is added by
    // CA_LoadFile and not counted in the length.
    ASSERT_TRUE(CA_WriteFile(name.c_str(), text, sizeof(text) - 1));
    void* block = nullptr;
    int32_t length = 0;
    ASSERT_TRUE(CA_LoadFile(name.c_str(), &block, &length));
    EXPECT_EQ(length, static_cast<int32_t>(sizeof(text) - 1));
    EXPECT_STREQ(static_cast<const char*>(block), text); // ends with a zero byte
    std::free(block);

    // A shorter write keeps the old file's tail.
    ASSERT_TRUE(CA_WriteFile(name.c_str(), "XY", 2));
    // The length argument may be omitted. The caller owns the block and releases it with free.
    ASSERT_TRUE(CA_LoadFile(name.c_str(), &block));
    EXPECT_EQ(std::string(static_cast<const char*>(block), 4), "XY\ns");
    std::free(block);

    EXPECT_FALSE(CA_LoadFile(dir.file("absent").c_str(), &block));
    // The pointer still held the freed block's address before the call, so null here shows that a
    // failed load clears it.
    EXPECT_EQ(block, nullptr);
    WriteFileBytes(dir.file("empty"), {});
    // An empty file counts as a failed load, just like an absent one.
    EXPECT_FALSE(CA_LoadFile(dir.file("empty").c_str(), &block));
    EXPECT_FALSE(CA_WriteFile(dir.file("no/such/folder").c_str(), "x", 1));
}
