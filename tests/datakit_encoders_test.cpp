// The kit's encoders: every layout read back the way the game reads it.
#include <stdexcept>

#include <gtest/gtest.h>

#include "datakit/codec.h"
#include "datakit/dataset.h"
#include "main/bytes.h"

using datakit::Bytes;

namespace
{

// Lies outside 0..255, so an undrawn texel stays distinct from every colour byte, 0 included.
constexpr int kNone = -1;

// Reads a sprite page the way the renderer does: for each column from left
// to right, runs of (end row * 2, start offset, start row * 2) up to a 0;
// row j of a run is the page byte at start offset + j.
std::vector<int> DecodeSprite(const Bytes& page)
{
    std::vector<int> texels(128 * 128, kNone);
    EXPECT_GE(page.size(), 6u);
    int left = ReadLE16(page.data()), right = ReadLE16(page.data() + 2);
    EXPECT_LE(left, right);
    EXPECT_LT(right, 128);
    for (int x = left; x <= right; x++)
    {
        // The offset table starts at byte 4 and is indexed from the first stored column, not from
        // column 0.
        size_t at = ReadLE16(page.data() + 4 + 2 * (x - left));
        EXPECT_EQ(at % 2, 0u) << "run lists stay on even offsets";
        for (;;)
        {
            EXPECT_LE(at + 2, page.size());
            int end2 = ReadLE16(page.data() + at);
            // A real run ends after row 0 at the earliest, so its doubled end row is at least 2
            // and 0 is free to be the end mark.
            if (!end2)
                break;
            // This is where row 0 would lie, not the run's first byte: a run at row 127 whose
            // texel is at byte 140 stores 13. Only start + j has to fall inside the page.
            int start = ReadLE16(page.data() + at + 2);
            int start2 = ReadLE16(page.data() + at + 4);
            EXPECT_LT(start2, end2);
            // The end row is exclusive: row 127 alone is stored as start 254, end 256.
            for (int j = start2 / 2; j < end2 / 2; j++)
            {
                EXPECT_LT(static_cast<size_t>(start + j), page.size());
                texels[static_cast<size_t>(j * 128 + x)] = page[static_cast<size_t>(start + j)];
            }
            at += 6;
        }
    }
    return texels;
}

std::vector<int> Expected(const std::vector<uint8_t>& rows, uint8_t transparent)
{
    std::vector<int> out(rows.size());
    for (size_t i = 0; i < rows.size(); i++)
        out[i] = rows[i] == transparent ? kNone : rows[i];
    return out;
}

} // namespace

TEST(Encoders, WallIsStoredColumnByColumn)
{
    std::vector<uint8_t> rows(128 * 128);
    // A step right adds 1 or 2 and a step down adds 248 modulo 256, so swapped axes show: (1, 0)
    // holds 1, (0, 1) holds 248.
    for (size_t i = 0; i < rows.size(); i++)
        rows[i] = static_cast<uint8_t>(i * 31 >> 4);
    Bytes page = datakit::EncodeWall(rows.data());
    ASSERT_EQ(page.size(), 16384u);
    for (int x = 0; x < 128; x++)
        for (int y = 0; y < 128; y++)
            ASSERT_EQ(page[static_cast<size_t>(x * 128 + y)],
                      rows[static_cast<size_t>(y * 128 + x)]);
}

TEST(Encoders, SpritesDecodeToTheirPictures)
{
    const uint8_t clear = 0;
    std::vector<std::vector<uint8_t>> pictures;
    std::vector<uint8_t> p(128 * 128, clear);
    p[127 * 128 + 0] = 9; // one texel at the bottom of the first column
    pictures.push_back(p);
    std::fill(p.begin(), p.end(), clear);
    p[127 * 128 + 127] = 200; // one texel in the last corner
    pictures.push_back(p);
    // No two drawn texels touch within a column, so each column needs 64 runs of one texel, the
    // most it can have. Unshared lists and texels come to 57,860 bytes, still within reach of
    // 16-bit offsets.
    for (size_t i = 0; i < p.size(); i++)
        p[i] = ((i / 128 + i % 128) % 2) ? static_cast<uint8_t>(1 + i % 250) : clear; // checkers
    pictures.push_back(p);
    for (size_t i = 0; i < p.size(); i++)
    {
        // A disc around column 64, row 40, and a block in the bottom right corner. Columns 0 to 34
        // are empty, and columns 85 to 93 cross both shapes, so they need two runs with a gap
        // between.
        int x = static_cast<int>(i % 128) - 64, y = static_cast<int>(i / 128) - 40;
        p[i] =
            x * x + y * y < 900 || (x > 20 && y > 60) ? static_cast<uint8_t>(i % 255 + 1) : clear;
    }
    pictures.push_back(p);

    for (size_t k = 0; k < pictures.size(); k++)
    {
        Bytes page = datakit::EncodeSprite(pictures[k].data(), clear);
        EXPECT_EQ(DecodeSprite(page), Expected(pictures[k], clear)) << "sprite " << k;
    }

    // Nothing to draw: one empty column.
    std::fill(p.begin(), p.end(), 77);
    Bytes empty = datakit::EncodeSprite(p.data(), 77);
    // As words: first column 0, last column 0, list offset 6, end mark. Using 77 as the clear
    // value also shows that 0 is not built in as transparent.
    EXPECT_EQ(empty, (Bytes{0, 0, 0, 0, 6, 0, 0, 0}));
    EXPECT_EQ(DecodeSprite(empty), std::vector<int>(128 * 128, kNone));
}

TEST(Encoders, PicturesAreStoredInFourPlanes)
{
    // 8 x 2: plane p holds the columns x with x mod 4 == p, row by row.
    std::vector<uint8_t> rows{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17};
    EXPECT_EQ(datakit::EncodePicture(8, 2, rows.data()),
              (Bytes{0, 4, 10, 14, 1, 5, 11, 15, 2, 6, 12, 16, 3, 7, 13, 17}));
    // Four planes need a width divisible by 4; the 16 texels would be enough for 6 x 2, so only
    // the width is at fault.
    EXPECT_THROW(datakit::EncodePicture(6, 2, rows.data()), std::invalid_argument);

    // Full screens: pixel (x, y) at (x mod 4) * 16000 + y * 80 + x / 4.
    std::vector<uint8_t> screen(64000);
    for (size_t i = 0; i < screen.size(); i++)
        screen[i] = static_cast<uint8_t>(i % 251);
    Bytes out = datakit::EncodePicture(320, 200, screen.data());
    // Columns 0 to 3 touch every plane, and (319, 199) is the final byte, 48000 + 15920 + 79 =
    // 63999.
    for (int y : {0, 7, 199})
        for (int x : {0, 1, 2, 3, 161, 319})
            EXPECT_EQ(out[static_cast<size_t>((x % 4) * 16000 + y * 80 + x / 4)],
                      screen[static_cast<size_t>(y * 320 + x)]);
}

TEST(Encoders, PictureTableAndTiles)
{
    Bytes table = datakit::EncodePicTable({{320, 200}, {-1, 8}});
    // The table has a fixed 156 entries of 4 bytes; those not given are zero, as the last one at
    // 620 shows, and a 157th is refused.
    ASSERT_EQ(table.size(), 624u);
    EXPECT_EQ(ReadLE16s(table.data()), 320);
    EXPECT_EQ(ReadLE16s(table.data() + 2), 200);
    EXPECT_EQ(ReadLE16s(table.data() + 4), -1);
    EXPECT_EQ(ReadLE16s(table.data() + 620), 0);
    EXPECT_THROW(datakit::EncodePicTable(std::vector<datakit::PicSize>(157)),
                 std::invalid_argument);

    std::vector<std::array<uint8_t, 64>> tiles(2);
    for (size_t i = 0; i < 64; i++)
        tiles[1][i] = static_cast<uint8_t>(i);
    Bytes chunk = datakit::EncodeTiles(tiles);
    // Room for 72 tiles of 64 bytes, however few are given; the rest is zero-filled.
    ASSERT_EQ(chunk.size(), 4608u);
    // Tile 1, pixel (x, y) is byte (x mod 4) * 16 + y * 2 + x / 4 of its 64.
    EXPECT_EQ(chunk[64 + 0], 0);
    EXPECT_EQ(chunk[64 + 1], 4);
    EXPECT_EQ(chunk[64 + 16], 1);
    EXPECT_EQ(chunk[64 + 3 * 16 + 7 * 2 + 1], 63);
    EXPECT_EQ(chunk[4607], 0);
    EXPECT_THROW(datakit::EncodeTiles(std::vector<std::array<uint8_t, 64>>(73)),
                 std::invalid_argument);
}

TEST(Encoders, FontRecord)
{
    std::array<datakit::Glyph, 256> glyphs;
    glyphs['A'] = {2, {1, 0, 0, 1, 1, 1}};
    glyphs['B'] = {1, {5, 0, 5}};
    Bytes font = datakit::EncodeFont(3, glyphs);
    // The height word is followed by 256 location words, 256 width bytes from 514, and the pixels
    // from 770. Locations count from the start of the record.
    EXPECT_EQ(ReadLE16s(font.data()), 3);
    const int locA = ReadLE16s(font.data() + 2 + 2 * 'A');
    const int locB = ReadLE16s(font.data() + 2 + 2 * 'B');
    EXPECT_EQ(static_cast<int8_t>(font[2 + 512 + 'A']), 2);
    EXPECT_EQ(static_cast<int8_t>(font[2 + 512 + 'B']), 1);
    EXPECT_EQ(font[2 + 512 + 'C'], 0);
    EXPECT_EQ(Bytes(font.begin() + locA, font.begin() + locA + 6), glyphs['A'].pixels);
    EXPECT_EQ(Bytes(font.begin() + locB, font.begin() + locB + 3), glyphs['B'].pixels);
    EXPECT_EQ(font.size(), 770u + 9u);

    // Two columns at height 3 need six pixels, not one.
    glyphs['C'] = {2, {1}};
    EXPECT_THROW(datakit::EncodeFont(3, glyphs), std::invalid_argument);
    // The pixel count is right here, 128 * 3, so the width alone is refused: widths are read back
    // as signed bytes, which end at 127.
    glyphs['C'] = {128, std::vector<uint8_t>(384)};
    EXPECT_THROW(datakit::EncodeFont(3, glyphs), std::invalid_argument);
}

TEST(Codec, RunsOfMoreThanThreeWordsAndEveryTagWordBecomeTriples)
{
    constexpr uint16_t tag = 0xABCD;
    const struct
    {
        std::vector<uint16_t> words, coded;
    } cases[] = {
        {{5, 5, 5}, {5, 5, 5}},      // three stay as they are
        {{5, 5, 5, 5}, {tag, 4, 5}}, // four are a run
        {{7, 7, 7, 9, 9, 9, 9, 9}, {7, 7, 7, tag, 5, 9}},
        {{tag}, {tag, 1, tag}}, // the tag itself, even alone
        {{1, tag, tag, 2}, {1, tag, 2, tag, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(datakit::RLEWCompress(c.words.data(), c.words.size(), tag), c.coded)
            << "coding " << c.words.size() << " words";
}

TEST(Codec, BackReferencesFromTwoWordsNearAndFromThreeFar)
{
    auto bytes = [](const std::vector<uint16_t>& words) { return datakit::DorrickCompress(words); };
    auto tail = [](const Bytes& b, size_t n)
    { return Bytes(b.end() - static_cast<long>(n), b.end()); };

    // Two words seen just before: a near reference (count, 0xA7, distance).
    EXPECT_EQ(bytes({1, 2, 1, 2}), (Bytes{1, 0, 2, 0, 2, 0xA7, 2}));
    // One word is not worth a reference.
    EXPECT_EQ(bytes({1, 2, 1}), (Bytes{1, 0, 2, 0, 1, 0}));

    // More than 255 words back only a far reference (count, 0xA8, word
    // position) reaches, and it takes three words to be worth one.
    std::vector<uint16_t> far = {1, 2, 3};
    for (uint16_t i = 0; i < 300; i++)
        far.push_back(static_cast<uint16_t>(0x1000 + i));
    std::vector<uint16_t> two = far, three = far;
    two.insert(two.end(), {1, 2});
    three.insert(three.end(), {1, 2, 3});
    EXPECT_EQ(tail(bytes(two), 4), (Bytes{1, 0, 2, 0}));
    EXPECT_EQ(tail(bytes(three), 4), (Bytes{3, 0xA8, 0, 0}));
}
