// Encoders from plain pictures and glyphs to the byte layouts the game reads:
// column-major wall pages, column-run sprite pages, four-plane pictures, the
// picture table, font records and the tile chunk.
#include <stdexcept>

#include "datakit/dataset.h"

namespace datakit
{

namespace
{

// Rearranges row-by-row pixels and glyphs into the byte layouts of pages and chunks. Each encoder
// depends only on its arguments and returns a fresh buffer, and those that check their input throw
// std::invalid_argument instead of returning a partial result. The sprite encoder works in two
// steps, first collecting runs to learn every size and then writing into a page of that size.
// Tiles are encoded as small pictures, so both share one plane layout.
constexpr int kSide = 128; // walls and sprites are 128x128 texels

// Overwrites two existing bytes, low byte first; AppendWord grows the buffer instead.
void PutWord(Bytes& out, size_t at, uint16_t w)
{
    out[at] = static_cast<uint8_t>(w);
    out[at + 1] = static_cast<uint8_t>(w >> 8);
}

void AppendWord(Bytes& out, uint16_t w)
{
    out.push_back(static_cast<uint8_t>(w));
    out.push_back(static_cast<uint8_t>(w >> 8));
}

} // namespace

// Swaps the axes: the texel at x = 3, y = 5 moves from index 643 to 3 * 128 + 5 = 389. The input
// must hold 128 * 128 texels.
Bytes EncodeWall(const uint8_t* rowmajor)
{
    Bytes page(kSide * kSide);
    for (int x = 0; x < kSide; x++)
        for (int y = 0; y < kSide; y++)
            page[static_cast<size_t>(x * kSide + y)] = rowmajor[y * kSide + x];
    return page;
}

// Layout: left and right column, one offset per column, then the run lists
// of all columns, then the texels of all runs. A run's start offset is the
// place of its first texel less its start row, so the texels are placed far
// enough in that no start offset comes out negative.
Bytes EncodeSprite(const uint8_t* rowmajor, uint8_t transparent)
{
    auto opaque = [&](int x, int y) { return rowmajor[y * kSide + x] != transparent; };
    int left = -1, right = -1;
    for (int x = 0; x < kSide; x++)
    {
        for (int y = 0; y < kSide; y++)
        {
            if (opaque(x, y))
            {
                if (left < 0)
                    left = x;
                right = x;
                // One opaque texel is enough to count the column; left keeps the first such column
                // and right the last.
                break;
            }
        }
    }
    if (left < 0)
        left = right = 0; // nothing to draw: one column with no runs

    // An unbroken vertical stretch of opaque texels in one column.
    struct Run
    {
        int start, end; // rows, end exclusive
        size_t pool;    // place of its texels within the texel pool
    };
    const int ncols = right - left + 1;
    std::vector<std::vector<Run>> columns(static_cast<size_t>(ncols));
    size_t poolsize = 0;
    for (int x = left; x <= right; x++)
    {
        auto& runs = columns[static_cast<size_t>(x - left)];
        // y is advanced inside the body. Opaque rows 10 to 19 and 30 to 34 in the first column
        // give the runs {10, 20, 0} and {30, 35, 10}.
        for (int y = 0; y < kSide;)
        {
            if (!opaque(x, y))
            {
                y++;
                continue;
            }
            int start = y;
            while (y < kSide && opaque(x, y))
                y++;
            runs.push_back({start, y, poolsize});
            poolsize += static_cast<size_t>(y - start);
        }
    }

    // Three words per run and one closing word per column, which a column without runs also needs.
    size_t listsize = 0;
    for (const auto& runs : columns)
        listsize += runs.size() * 6 + 2;
    const size_t header = 4 + 2 * static_cast<size_t>(ncols);
    size_t poolat = header + listsize;
    // Raises the pool just enough for each run. A lone texel at row 100 has a header of 6 and a
    // list of 8, so the pool would start at 14; it moves to 100 and the start offset becomes 0.
    // The pool only moves up, so runs already checked stay valid, and the gap remains zero.
    for (const auto& runs : columns)
        for (const auto& r : runs)
            if (static_cast<size_t>(r.start) > poolat + r.pool)
                poolat = static_cast<size_t>(r.start) - r.pool;

    Bytes page(poolat + poolsize, 0);
    PutWord(page, 0, static_cast<uint16_t>(left));
    PutWord(page, 2, static_cast<uint16_t>(right));
    size_t at = header;
    for (int c = 0; c < ncols; c++)
    {
        PutWord(page, 4 + 2 * static_cast<size_t>(c), static_cast<uint16_t>(at));
        for (const auto& r : columns[static_cast<size_t>(c)])
        {
            // Rows are stored doubled. An end row is at least 1, so this word is at least 2 and
            // cannot be mistaken for the closing zero.
            PutWord(page, at, static_cast<uint16_t>(r.end * 2));
            // Adding a row number to this offset gives that row's texel, so the first texel is
            // found at offset + start.
            PutWord(page, at + 2,
                    static_cast<uint16_t>(poolat + r.pool - static_cast<size_t>(r.start)));
            PutWord(page, at + 4, static_cast<uint16_t>(r.start * 2));
            at += 6;
            for (int y = r.start; y < r.end; y++)
                page[poolat + r.pool + static_cast<size_t>(y - r.start)] =
                    rowmajor[y * kSide + left + c];
        }
        // A zero in the place of an end row closes the column's list.
        PutWord(page, at, 0);
        at += 2;
    }
    if (page.size() > 0xFFFF)
        throw std::invalid_argument("a sprite page grew past 65535 bytes");
    return page;
}

Bytes EncodePicture(int width, int height, const uint8_t* rowmajor)
{
    // Without a multiple of 4, width / 4 would round down and the last pixels of a row would land
    // in the next row's place.
    if (width < 0 || height < 0 || width % 4 != 0)
        throw std::invalid_argument("a picture's width must be a multiple of 4");
    const size_t quarter = static_cast<size_t>(width / 4);
    const size_t plane = quarter * static_cast<size_t>(height);
    Bytes out(plane * 4);
    // Pixel x goes to plane x % 4. In an 8 x 2 picture a plane has 4 bytes, so x = 5, y = 1 moves
    // from index 13 to 4 + 2 + 1 = 7.
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            out[static_cast<size_t>(x % 4) * plane + static_cast<size_t>(y) * quarter +
                static_cast<size_t>(x / 4)] = rowmajor[y * width + x];
    return out;
}

Bytes EncodePicTable(const std::vector<PicSize>& sizes)
{
    constexpr size_t kPictures = NUMPICS;
    if (sizes.size() > kPictures)
        throw std::invalid_argument("the picture table holds at most 156 pictures");
    Bytes out;
    for (size_t i = 0; i < kPictures; i++)
    {
        PicSize s = i < sizes.size() ? sizes[i] : PicSize{0, 0};
        AppendWord(out, static_cast<uint16_t>(s.width));
        AppendWord(out, static_cast<uint16_t>(s.height));
    }
    return out;
}

Bytes EncodeFont(int height, const std::array<Glyph, 256>& glyphs)
{
    if (height < 0 || height > 0x7FFF)
        throw std::invalid_argument("a font's height must be 0 to 32767");
    // Height word, 256 offset words and 256 width bytes, 770 in all, so the first glyph starts at
    // 770.
    constexpr size_t kHeader = 2 + 256 * 2 + 256;
    Bytes out(kHeader, 0);
    PutWord(out, 0, static_cast<uint16_t>(height));
    for (int c = 0; c < 256; c++)
    {
        const Glyph& g = glyphs[static_cast<size_t>(c)];
        if (g.width < 0 || g.width > 127)
            throw std::invalid_argument("a glyph's width must be 0 to 127");
        if (g.pixels.size() != static_cast<size_t>(g.width) * static_cast<size_t>(height))
            throw std::invalid_argument("a glyph must hold height x width pixels");
        // Limits where a glyph starts, not where it ends, so the last glyph may run past 32767.
        if (out.size() > 0x7FFF)
            throw std::invalid_argument("a font record grew past 32767 bytes");
        // The offset is taken before the pixels are appended. A glyph of width 0 adds no bytes and
        // shares its offset with the next character.
        PutWord(out, 2 + 2 * static_cast<size_t>(c), static_cast<uint16_t>(out.size()));
        out[2 + 512 + static_cast<size_t>(c)] = static_cast<uint8_t>(g.width);
        out.insert(out.end(), g.pixels.begin(), g.pixels.end());
    }
    return out;
}

Bytes EncodeTiles(const std::vector<std::array<uint8_t, 64>>& tiles)
{
    constexpr size_t kTiles = NUMTILE8;
    if (tiles.size() > kTiles)
        throw std::invalid_argument("the tile chunk holds at most 72 tiles");
    Bytes out;
    for (size_t i = 0; i < kTiles; i++)
    {
        std::array<uint8_t, 64> blank{};
        Bytes t = EncodePicture(8, 8, i < tiles.size() ? tiles[i].data() : blank.data());
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

} // namespace datakit
