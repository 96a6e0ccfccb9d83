// The conversion of the screen buffer's palette indices to display pixels.
// Each row is read eight indices at a time and written a vector of pixels
// at a time; the table lookups are the only work per pixel. The rows are
// dealt out to the threads of the pixel work in bands, every band written
// by one thread alone, so the display is the same for any number of them.
#include "vl/vl_convert.h"

#include <bit>
#include <cstring>

#include "vl/vl_threads.h"

namespace
{

// Screens smaller than this are converted on the calling thread: waking the
// threads costs more than the whole conversion.
constexpr int64_t SMALLSCREEN = 800 * 500;
// Bands per thread: a thread that wakes late finds the others have taken
// its share, so the bands are small enough to even out.
constexpr int BANDSPERTHREAD = 4;

typedef uint32_t pixels4 __attribute__((vector_size(16)));
typedef uint16_t pixels8 __attribute__((vector_size(16)));

uint64_t Load8(const uint8_t* s)
{
    uint64_t q;
    std::memcpy(&q, s, sizeof q);
    return q;
}

// Index k (0 .. 7) of eight read at once, in the order they lie in memory.
inline unsigned Index(uint64_t q, int k)
{
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<unsigned>(q >> (8 * k)) & 0xFF;
    else
        return static_cast<unsigned>(q >> (56 - 8 * k)) & 0xFF;
}

void Row32(const uint8_t* s, uint8_t* d, int width, const uint32_t* t)
{
    int x = 0;
    for (; x + 8 <= width; x += 8, s += 8, d += 32)
    {
        const uint64_t q = Load8(s);
        const pixels4 a = {t[Index(q, 0)], t[Index(q, 1)], t[Index(q, 2)], t[Index(q, 3)]};
        const pixels4 b = {t[Index(q, 4)], t[Index(q, 5)], t[Index(q, 6)], t[Index(q, 7)]};
        std::memcpy(d, &a, sizeof a);
        std::memcpy(d + 16, &b, sizeof b);
    }
    for (; x < width; x++, s++, d += 4)
        std::memcpy(d, &t[*s], 4);
}

void Row16(const uint8_t* s, uint8_t* d, int width, const uint32_t* t)
{
    int x = 0;
    for (; x + 8 <= width; x += 8, s += 8, d += 16)
    {
        const uint64_t q = Load8(s);
        const pixels8 a = {
            static_cast<uint16_t>(t[Index(q, 0)]), static_cast<uint16_t>(t[Index(q, 1)]),
            static_cast<uint16_t>(t[Index(q, 2)]), static_cast<uint16_t>(t[Index(q, 3)]),
            static_cast<uint16_t>(t[Index(q, 4)]), static_cast<uint16_t>(t[Index(q, 5)]),
            static_cast<uint16_t>(t[Index(q, 6)]), static_cast<uint16_t>(t[Index(q, 7)])};
        std::memcpy(d, &a, sizeof a);
    }
    for (; x < width; x++, s++, d += 2)
    {
        const uint16_t p = static_cast<uint16_t>(t[*s]);
        std::memcpy(d, &p, 2);
    }
}

// Three bytes a pixel: four pixels are twelve bytes, written as three
// words of four.
void Row24(const uint8_t* s, uint8_t* d, int width, const uint32_t* t)
{
    auto bytes = [&](uint32_t p, int k)
    {
        uint8_t b[4];
        std::memcpy(b, &p, 4);
        return static_cast<uint32_t>(b[k]);
    };
    auto word = [](uint32_t b0, uint32_t b1, uint32_t b2, uint32_t b3)
    {
        const uint8_t b[4] = {static_cast<uint8_t>(b0), static_cast<uint8_t>(b1),
                              static_cast<uint8_t>(b2), static_cast<uint8_t>(b3)};
        uint32_t w;
        std::memcpy(&w, b, 4);
        return w;
    };
    int x = 0;
    for (; x + 4 <= width; x += 4, s += 4, d += 12)
    {
        const uint32_t p0 = t[s[0]], p1 = t[s[1]], p2 = t[s[2]], p3 = t[s[3]];
        const uint32_t w[3] = {
            word(bytes(p0, 0), bytes(p0, 1), bytes(p0, 2), bytes(p1, 0)),
            word(bytes(p1, 1), bytes(p1, 2), bytes(p2, 0), bytes(p2, 1)),
            word(bytes(p2, 2), bytes(p3, 0), bytes(p3, 1), bytes(p3, 2)),
        };
        std::memcpy(d, w, sizeof w);
    }
    for (; x < width; x++, s++, d += 3)
        std::memcpy(d, &t[*s], 3);
}

VL_Conversion job;

void Band(int part, int parts)
{
    const int y0 = static_cast<int>(static_cast<int64_t>(job.height) * part / parts);
    const int y1 = static_cast<int>(static_cast<int64_t>(job.height) * (part + 1) / parts);
    VL_ConvertRows(job, y0, y1);
}

} // namespace

void VL_ConvertRows(const VL_Conversion& c, int y0, int y1)
{
    void (*row)(const uint8_t*, uint8_t*, int, const uint32_t*) = c.bytes == 4   ? Row32
                                                                  : c.bytes == 2 ? Row16
                                                                                 : Row24;
    for (int y = y0; y < y1; y++)
        row(c.source + static_cast<size_t>(y) * c.sourcepitch,
            c.dest + static_cast<size_t>(y) * c.destpitch, c.width, c.table);
}

void VL_ConvertAll(const VL_Conversion& c)
{
    int parts = 1;
    if (static_cast<int64_t>(c.width) * c.height >= SMALLSCREEN)
        parts = VL_ThreadCount() * BANDSPERTHREAD;
    if (parts > c.height)
        parts = c.height;
    if (parts <= 1)
    {
        VL_ConvertRows(c, 0, c.height);
        return;
    }
    job = c;
    VL_RunParts(Band, parts);
}
