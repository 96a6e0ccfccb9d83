// A 3D view for drawing tests.
#include "support/view_fixture.h"

#include <cstring>
#include <map>
#include <string>

#include "datakit/dataset.h"
#include "draw/draw.h"
#include "draw/message.h"
#include "pm/pm.h"
#include "vh/vh.h"
#include "shade/shade.h"
#include "support/screen_support.h"
#include "vl/vl.h"

TestPages::TestPages()
{
    pages_.resize(TEST_SPRITESTART + TEST_NUMSPRITES + 1);
    for (int p = 0; p < TEST_SPRITESTART; p++)
    {
        uint8_t c =
            p < TEST_SPRITESTART - NUMDOORPAGES ? WallColor(p) : static_cast<uint8_t>(240 + p % 8);
        pages_[static_cast<size_t>(p)].assign(128 * 128, c);
    }
    pages_.back() = {0, 0, 0, 0}; // the sound-information page
    Install();
}

TestPages::~TestPages()
{
    // These globals point into this object's vectors, so they are cleared before the vectors go.
    PMPages = nullptr;
    PMPageSizes = nullptr;
    ChunksInFile = 0;
}

void TestPages::SetWall(int page, const std::function<uint8_t(int u, int v)>& texel)
{
    std::vector<uint8_t> rows(128 * 128);
    for (int v = 0; v < 128; v++)
        for (int u = 0; u < 128; u++)
            rows[static_cast<size_t>(v * 128 + u)] = texel(u, v);
    // The new bytes replace the page's old storage, so the pointer table is rebuilt straight
    // after.
    pages_[static_cast<size_t>(page)] = datakit::EncodeWall(rows.data());
    Install();
}

void TestPages::SetSprite(int shapenum, const std::function<uint8_t(int x, int y)>& texel,
                          uint8_t transparent)
{
    std::vector<uint8_t> rows(128 * 128);
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++)
            rows[static_cast<size_t>(y * 128 + x)] = texel(x, y);
    // shapenum counts from the first sprite page: shape 0 is page 186.
    pages_[static_cast<size_t>(TEST_SPRITESTART + shapenum)] =
        datakit::EncodeSprite(rows.data(), transparent);
    Install();
}

void TestPages::SetSpriteBytes(int shapenum, const std::vector<uint8_t>& bytes)
{
    pages_[static_cast<size_t>(TEST_SPRITESTART + shapenum)] = bytes;
    Install();
}

void TestPages::Install()
{
    // The pointer table has one entry more than there are pages, and that last one stays null. An
    // empty page also gets a null pointer, with size 0.
    pointers_.assign(pages_.size() + 1, nullptr);
    sizes_.assign(pages_.size(), 0);
    for (size_t i = 0; i < pages_.size(); i++)
    {
        pointers_[i] = pages_[i].empty() ? nullptr : pages_[i].data();
        sizes_[i] = static_cast<uint32_t>(pages_[i].size());
    }
    PMPages = pointers_.data();
    PMPageSizes = sizes_.data();
    ChunksInFile = static_cast<int32_t>(pages_.size());
    PMSpriteStart = TEST_SPRITESTART;
    // This is 966, the index of the sound-information page that ends pages_.
    PMSoundStart = TEST_SPRITESTART + TEST_NUMSPRITES;
}

// With each entry mapping to itself, a lookup in any shade row returns the texel's own colour, so
// tests can compare pixels with the colours they put in.
void IdentityShading()
{
    for (auto& row : shadetable)
        for (int i = 0; i < 256; i++)
            row[i] = static_cast<uint8_t>(i);
}

void OpenTestView(unsigned width, unsigned height, int32_t size)
{
    OpenTestScreen(width, height, 8);
    BuildTables();
    SetupWalls();
    NewViewSize(size);
    IdentityShading();
    FillBuffer(0);
    gamestate.weapon = wpn_none; // no weapon sprites unless a test adds them
}

void PlaceTestPlayer(int32_t x, int32_t y, int angle)
{
    player->x = x;
    player->y = y;
    // The upper 16 bits of a 16.16 position are the tile: 0x1D8000 is the middle of tile 29.
    player->tilex = static_cast<uint16_t>(x >> 16);
    player->tiley = static_cast<uint16_t>(y >> 16);
    player->angle = static_cast<int16_t>(angle);
}

void UseTestFont()
{
    // The cache only borrows these bytes, so the font is static. It is built on the first call and
    // serves both font numbers.
    static std::vector<uint8_t> font;
    if (font.empty())
    {
        std::map<unsigned char, std::vector<std::string>> glyphs;
        for (int c = 33; c < 127; c++)
            glyphs[static_cast<unsigned char>(c)] = {"#.", "#.", "#.", "#.", "#."};
        glyphs[' '] = {"..", "..", "..", "..", ".."};
        font = MakeFontRecord(5, glyphs);
    }
    UseChunk(STARTFONT, font);
    UseChunk(STARTFONT + 1, font);
}

void QuietMessages()
{
    messagetime = message2time = message3time = message4time = message5time = message6time = 0;
}

void RenderTestFrame(int threads)
{
    // The message timers are cleared before each frame, so a test may draw without a font loaded.
    QuietMessages();
    drawthreads = threads;
    RenderThreeDView();
}

uint8_t ViewAt(int x, int y)
{
    // View coordinates start at the view's top left corner; the offsets turn them into buffer
    // coordinates.
    return BufferAt(viewscreenx + x, viewscreeny + y);
}

std::vector<uint8_t> ViewPixels()
{
    // Pixels are stored row by row without padding, so (x, y) is at y * viewwidth + x.
    std::vector<uint8_t> pixels(static_cast<size_t>(viewwidth * viewheight));
    for (int y = 0; y < viewheight; y++)
        for (int x = 0; x < viewwidth; x++)
            pixels[static_cast<size_t>(y * viewwidth + x)] = ViewAt(x, y);
    return pixels;
}
