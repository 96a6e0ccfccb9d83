// Helpers for drawing tests.
#include "support/screen_support.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "ca/ca.h"
#include "main/params.h"
#include "vh/vh.h"
#include "vl/vl.h"

// Opens the game's screen at a chosen size, reads and fills its pixels, and puts test data in the
// place of graphics chunks. OpenTestScreen comes before the pixel helpers, which use the game's
// surfaces directly. Chunks go into grsegs and grsegsize, either borrowed through UseChunk or
// copied through CacheCopy, and ForgetTestChunks empties both tables.
void OpenTestScreen(unsigned width, unsigned height, int bits)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) < 0)
        throw std::runtime_error(SDL_GetError());
    // The mode is passed through these globals, so they must be set before VL_SetVGAPlaneMode.
    screenWidth = width;
    screenHeight = height;
    screenBits = bits;
    fullscreen = false;
    VL_SetVGAPlaneMode();
    VH_Startup();
}

uint8_t BufferAt(int x, int y)
{
    const uint8_t* p = static_cast<const uint8_t*>(screenBuffer->pixels);
    // Rows are pitch bytes apart, which may be more than the width.
    return p[y * screenBuffer->pitch + x];
}

uint32_t DisplayAt(int x, int y)
{
    const uint8_t* p = static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch +
                       x * screen->format->BytesPerPixel;
    // Returns the raw pixel in the display's own format, so at 8 bits it is a palette index and
    // above that a packed colour.
    switch (screen->format->BytesPerPixel)
    {
        case 1:
            return *p;
        case 2:
            return *reinterpret_cast<const uint16_t*>(p);
        case 3:
            return static_cast<uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
        default:
            return *reinterpret_cast<const uint32_t*>(p);
    }
}

void FillBuffer(uint8_t color)
{
    SDL_FillRect(screenBuffer, nullptr, color);
}

std::vector<uint8_t> MakeFontRecord(int height,
                                    const std::map<unsigned char, std::vector<std::string>>& glyphs)
{
    std::vector<uint8_t> font(FONT_HEADER_SIZE, 0);
    font[0] = static_cast<uint8_t>(height);
    font[1] = static_cast<uint8_t>(height >> 8);
    for (const auto& [c, rows] : glyphs)
    {
        // The first row gives the width; the other rows must be as long, since the pixels are
        // stored without row marks.
        int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
        size_t location = font.size();
        // The offset from the record's start, low byte first. It has 16 bits, so glyphs must start
        // below 65536.
        font[FONT_LOCATIONS + 2 * c] = static_cast<uint8_t>(location);
        font[FONT_LOCATIONS + 2 * c + 1] = static_cast<uint8_t>(location >> 8);
        font[FONT_WIDTHS + c] = static_cast<uint8_t>(width);
        for (const std::string& row : rows)
            for (char ch : row)
                font.push_back(ch == '#' ? 1 : 0);
    }
    return font;
}

std::vector<uint8_t> ToPlanar(const std::vector<uint8_t>& rows, int width, int height)
{
    std::vector<uint8_t> planar(rows.size());
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            planar[static_cast<size_t>((width / 4) * (y + height * (x % 4)) + x / 4)] =
                rows[static_cast<size_t>(y * width + x)];
    return planar;
}

// Borrows the vector's memory, so it must outlive the chunk's use and not be resized meanwhile.
void UseChunk(int chunk, std::vector<uint8_t>& bytes)
{
    grsegs[chunk] = bytes.data();
    grsegsize[chunk] = static_cast<int32_t>(bytes.size());
}

void CacheCopy(int chunk, const std::vector<uint8_t>& bytes)
{
    grsegs[chunk] = MallocCopy(bytes);
    grsegsize[chunk] = static_cast<int32_t>(bytes.size());
}

uint8_t* MallocCopy(const std::vector<uint8_t>& bytes)
{
    // Asks for at least one byte, because malloc(0) may return null.
    uint8_t* p = static_cast<uint8_t*>(std::malloc(bytes.size() ? bytes.size() : 1));
    std::memcpy(p, bytes.data(), bytes.size());
    return p;
}

// Frees nothing, since chunks set by UseChunk belong to the caller's vectors.
void ForgetTestChunks()
{
    for (int c = 0; c < NUMCHUNKS; c++)
    {
        grsegs[c] = nullptr;
        grsegsize[c] = 0;
    }
    pictable = nullptr;
}
