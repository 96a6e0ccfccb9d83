// Pictures, fonts, latches and the fizzle fade, checked by the pixels they
// leave in the screen buffer (and on the display, for the fizzle).
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "ca/ca.h"
#include "in/in.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "support/fake_input.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

// Builds small fonts, pictures and tiles, draws them and compares single pixels with values worked
// out by hand. Tests first register their chunks and open a test screen, then fill the buffer with
// a known colour and draw. Many checks run at 320x200 and 640x400, so that virtual coordinates are
// tried at scale 1 and 2. Bad calls are expected to quit with a given message. The Fizzle tests
// need no chunks and so no fixture; those that run a fade use the fake input and measure it in
// tics.
class Pictures : public ::testing::Test
{
protected:
    // GoogleTest runs this even after an ASSERT has stopped a test, so registered chunks do not
    // stay behind for the next one.
    void TearDown() override { ForgetTestChunks(); }

    // A font of height 3: 'A' is an X three wide, 'B' two bars two wide,
    // 'C' is missing (width 0).
    std::vector<uint8_t> font = MakeFontRecord(3, {
                                                      {'A', {"#.#", ".#.", "#.#"}},
                                                      {'B', {"##", "..", "##"}},
                                                  });

    void UseFont()
    {
        UseChunk(STARTFONT, font);
        fontnumber = 0;
    }
};

// Which real pixels the string "AB" sets when drawn at virtual (x0, y0).
bool SetInAB(int vx, int vy, int x0, int y0)
{
    // The rows of 'A' and 'B' side by side with no gap: "#.#" and "##" give "#.###".
    static const char* const rows[3] = {"#.###", ".#...", "#.###"};
    int cx = vx - x0, cy = vy - y0;
    // The range checks must come before the table lookup, because callers also ask about pixels
    // around the text, where cx or cy is negative or too large.
    return cx >= 0 && cx < 5 && cy >= 0 && cy < 3 && rows[cy][cx] == '#';
}

} // namespace

TEST_F(Pictures, StringWidthAndPixelsAtBothScales)
{
    UseFont();
    uint16_t w, h;
    VW_MeasurePropString("AB", &w, &h);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    VW_MeasurePropString("ACB", &w, &h);
    EXPECT_EQ(w, 5); // the missing character adds nothing
    VWL_MeasureString("", &w, &h, font.data());
    EXPECT_EQ(w, 0);
    // An empty string still has the height of the font.
    EXPECT_EQ(h, 3);

    for (int scale : {1, 2})
    {
        OpenTestScreen(320 * static_cast<unsigned>(scale), 200 * static_cast<unsigned>(scale));
        SCOPED_TRACE(scale);
        FillBuffer(3);
        fontcolor = 9;
        px = 10;
        py = 20;
        VWB_DrawPropString("ACB");
        // Drawing moves px on by the width of the string, 10 + 5 = 15, and leaves py alone.
        EXPECT_EQ(px, 15);
        EXPECT_EQ(py, 20);
        // The area checked reaches two virtual pixels beyond the text on every side, so stray
        // pixels are caught as well. Dividing by the scale turns a real pixel back into its
        // virtual one.
        for (int y = 18 * scale; y < 25 * scale; y++)
            for (int x = 8 * scale; x < 17 * scale; x++)
                ASSERT_EQ(BufferAt(x, y), SetInAB(x / scale, y / scale, 10, 20) ? 9 : 3)
                    << x << "," << y;
    }
}

TEST_F(Pictures, StringAtTheEdgeLosesOnlyWhatFallsOff)
{
    UseFont();
    OpenTestScreen(320, 200);
    FillBuffer(0);
    fontcolor = 5;
    px = 318;
    py = 198;
    VWB_DrawPropString("AB");
    // px advances by the full width, 318 + 5, although only the first two columns of 'A' fit on
    // the screen.
    EXPECT_EQ(px, 323);
    EXPECT_EQ(BufferAt(318, 198), 5);
    EXPECT_EQ(BufferAt(319, 199), 5);
    EXPECT_EQ(BufferAt(0, 199), 0); // nothing wrapped round to the next row

    // Without its chunk the font must end in a clear message and not in a read through a null
    // pointer.
    grsegs[STARTFONT] = nullptr;
    EXPECT_QUIT(VWB_DrawPropString("A"), "font 0 is not loaded");
}

TEST_F(Pictures, PicturesAtBothScalesAndTheirColumnRounding)
{
    // Picture chunk 3: 8 x 4, pixel (x, y) = 16 * y + x + 1.
    std::vector<pictabletype> sizes(NUMPICS, pictabletype{8, 4});
    std::vector<uint8_t> rows(32);
    // Gives each of the 32 pixels its own value from 1 to 56, so a swapped or shifted pixel shows,
    // and none is 0, the background.
    for (int i = 0; i < 32; i++)
        rows[static_cast<size_t>(i)] = static_cast<uint8_t>(16 * (i / 8) + i % 8 + 1);
    std::vector<uint8_t> pic = ToPlanar(rows, 8, 4);
    // pictable only points into the vector, so sizes must live as long as the drawing calls.
    pictable = sizes.data();
    UseChunk(3, pic);

    for (int scale : {1, 2})
    {
        OpenTestScreen(320 * static_cast<unsigned>(scale), 200 * static_cast<unsigned>(scale));
        SCOPED_TRACE(scale);
        FillBuffer(0);
        // x is rounded down to a multiple of 8, so 13 becomes 8, while y stays at 6.
        VWB_DrawPic(13, 6, 3); // drawn at x = 8
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 8; x++)
                for (int j = 0; j < scale; j++)
                    for (int i = 0; i < scale; i++)
                        ASSERT_EQ(BufferAt((8 + x) * scale + i, (6 + y) * scale + j),
                                  16 * y + x + 1);
        // Virtual columns 7 and 16 lie just outside the picture, which covers 8 to 15.
        EXPECT_EQ(BufferAt(7 * scale, 6 * scale), 0);
        EXPECT_EQ(BufferAt(16 * scale, 6 * scale), 0);

        FillBuffer(0);
        VWB_DrawPicScaledCoord(3, 1, 3); // real coordinates, no rounding
        EXPECT_EQ(BufferAt(3, 1), 1);
        // The last pixel of the picture, (7, 3), with value 56. The position is real but the
        // picture is still enlarged, so at scale 2 it starts at (17, 7).
        EXPECT_EQ(BufferAt(3 + 7 * scale, 1 + 3 * scale), 16 * 3 + 8);
        EXPECT_EQ(BufferAt(2, 1), 0);
    }

    // Only chunk 3 was registered, so both calls must quit and name the picture asked for.
    EXPECT_QUIT(VWB_DrawPic(0, 0, 4), "VWB_DrawPic: picture 4 is not loaded!");
    EXPECT_QUIT(VWB_DrawPic(0, 0, 200), "VWB_DrawPic: picture 200 is not loaded!");
}

TEST_F(Pictures, LinesAndPointsInVirtualCoordinates)
{
    for (int scale : {1, 2})
    {
        OpenTestScreen(320 * static_cast<unsigned>(scale), 200 * static_cast<unsigned>(scale));
        FillBuffer(0);
        VWB_Hlin(3, 5, 7, 1); // x 3..5 inclusive
        // The first two arguments run along the line and the third is the other coordinate, so
        // this covers y 10 to 11 at x 20.
        VWB_Vlin(10, 11, 20, 2);
        VWB_Plot(30, 40, 3);
        for (int x = 2; x < 7; x++)
            EXPECT_EQ(BufferAt(x * scale, 7 * scale), (x >= 3 && x <= 5) ? 1 : 0);
        // The bottom right real pixel of virtual point (5, 7), which is (11, 15) at scale 2; it
        // shows that the end of the line is filled as a whole block.
        EXPECT_EQ(BufferAt(6 * scale - 1, 7 * scale + scale - 1), 1);
        EXPECT_EQ(BufferAt(20 * scale, 10 * scale), 2);
        EXPECT_EQ(BufferAt(20 * scale, 11 * scale), 2);
        EXPECT_EQ(BufferAt(20 * scale, 12 * scale), 0);
        EXPECT_EQ(BufferAt(30 * scale + scale - 1, 40 * scale + scale - 1), 3);
        EXPECT_EQ(BufferAt(31 * scale, 40 * scale), 0);
    }
}

TEST_F(Pictures, TilesAndLatchedPicturesComeFromTheLatches)
{
    // Tile t has colour t + 1 with its top-left pixel 200; picture chunk c
    // (91..158) is 16 x 2 of colour c with its first column 1.
    std::vector<uint8_t> tiles(NUMTILE8 * 64);
    for (int t = 0; t < NUMTILE8; t++)
    {
        std::vector<uint8_t> rows(64, static_cast<uint8_t>(t + 1));
        // A marked corner shows a tile that is turned or shifted, which a plain colour would hide.
        rows[0] = 200;
        std::vector<uint8_t> planar = ToPlanar(rows, 8, 8);
        std::memcpy(&tiles[static_cast<size_t>(t * 64)], planar.data(), 64);
    }
    std::vector<pictabletype> sizes(NUMPICS, pictabletype{16, 2});
    pictable = sizes.data();
    // LoadLatchMem releases these chunks once it has copied them, so they go in through CacheCopy
    // and not UseChunk as in the other tests.
    CacheCopy(STARTTILE8, tiles);
    for (int c = LATCHPICS_LUMP_START; c <= LATCHPICS_LUMP_END; c++)
    {
        std::vector<uint8_t> rows(32, static_cast<uint8_t>(c));
        rows[0] = rows[16] = 1;
        CacheCopy(c, ToPlanar(rows, 16, 2));
    }

    OpenTestScreen(640, 400);
    LoadLatchMem();
    EXPECT_EQ(grsegs[STARTTILE8], nullptr); // released once copied
    EXPECT_EQ(grsegs[LATCHPICS_LUMP_START], nullptr);
    EXPECT_EQ(grsegs[LATCHPICS_LUMP_END], nullptr);
    ASSERT_NE(latchpics[0], nullptr);
    // The sheet holds 8 tiles across and 9 down, 72 in all, each 8 pixels square.
    EXPECT_EQ(VL_SurfaceWidth(latchpics[0]), 64);
    EXPECT_EQ(VL_SurfaceHeight(latchpics[0]), 72);
    // Picture chunk 91 sits in slot 2 of latchpics, so chunk 100 is in slot 2 + 100 - 91 = 11.
    EXPECT_EQ(VL_SurfaceWidth(latchpics[2 + 100 - 91]), 16);

    FillBuffer(0);
    VWB_DrawTile8(16, 24, 9);
    // Virtual (16, 24) is real (32, 48) at scale 2. The marked corner fills 2 x 2 real pixels, and
    // the rest of tile 9 has colour 10.
    EXPECT_EQ(BufferAt(32, 48), 200);
    EXPECT_EQ(BufferAt(33, 49), 200);
    EXPECT_EQ(BufferAt(34, 48), 10);
    EXPECT_EQ(BufferAt(32 + 15, 48 + 15), 10);
    EXPECT_EQ(BufferAt(32 + 16, 48), 0);
    VWB_DrawTile8(0, 0, 71); // the last tile, bottom right of the sheet
    EXPECT_EQ(BufferAt(15, 15), 72);

    FillBuffer(0);
    // Column 2 starts at virtual x 16, so the picture lies at real (32, 60) and covers 32 x 4 real
    // pixels.
    LatchDrawPic(2, 30, 95); // x counts 8-pixel columns
    EXPECT_EQ(BufferAt(32, 60), 1);
    EXPECT_EQ(BufferAt(34, 62), 95);
    EXPECT_EQ(BufferAt(32 + 31, 60 + 3), 95);
    EXPECT_EQ(BufferAt(32 + 32, 60), 0);

    FillBuffer(0);
    // The column still counts 8 pixels but is not scaled, so 3 gives x 24. The picture itself is
    // doubled, so its first column fills x 24 and 25.
    LatchDrawPicScaledCoord(3, 5, 158); // real: x = 24, y = 5
    EXPECT_EQ(BufferAt(24, 5), 1);
    EXPECT_EQ(BufferAt(26, 5), 158);

    // One below the first latched chunk, 91.
    EXPECT_QUIT(LatchDrawPic(0, 0, 90), "LatchDrawPic: picture 90 is not latched!");
    // Tile 72 is one past the last; it would start at row 72 of a sheet that is 72 pixels high.
    EXPECT_QUIT(VWB_DrawTile8(0, 0, 72),
                "VL_LatchToScreenScaledCoord: Source rectangle out of bounds!");
}

TEST_F(Pictures, LatchesNeedTheirChunks)
{
    std::vector<pictabletype> sizes(NUMPICS, pictabletype{8, 8});
    pictable = sizes.data();
    OpenTestScreen(320, 200);
    // The pictures have their sizes, but the tile chunk was never cached, so loading must quit
    // over the tiles.
    EXPECT_QUIT(LoadLatchMem(), "no tiles");
}

TEST_F(Pictures, MungeConvertsRowsToPlanes)
{
    std::vector<uint8_t> rows(12 * 3);
    // The largest value is 35 * 7 = 245, so it fits a byte and all 36 values differ.
    for (size_t i = 0; i < rows.size(); i++)
        rows[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> pic = rows;
    // Converts in place, which is why it works on a copy and rows stays as the reference.
    VL_MungePic(pic.data(), 12, 3);
    EXPECT_EQ(pic, ToPlanar(rows, 12, 3));
    EXPECT_QUIT(VL_MungePic(pic.data(), 10, 3), "VL_MungePic: Not divisable by 4!");
}

TEST(Fizzle, ParametersFollowTheScreenSize)
{
    struct Case
    {
        uint32_t n;
        int log;
    } logs[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {200, 8}, {256, 8}, {257, 9}, {320, 9}, {640, 10}};
    // The result is the smallest power of two that reaches n: 256 gives 8, but 257 already needs
    // 9.
    for (const Case& c : logs)
        EXPECT_EQ(log2_ceil(c.n), c.log) << c.n;

    struct Screen
    {
        unsigned w, h;
        int ybits;
        // Depends on the sum of the bits for width and height, held between 17 and 25. That is why
        // 64x32 shares its mask with 320x200.
        int32_t mask;
    } screens[] = {
        {320, 200, 8, 0x00012000},    // 9 + 8 = 17 bits
        {640, 400, 9, 0x00040023},    // 19
        {64, 32, 5, 0x00012000},      // 11, raised to 17
        {1280, 800, 10, 0x00140000},  // 11 + 10 = 21
        {8192, 8192, 13, 0x01200000}, // 26, lowered to 25
    };
    for (const Screen& s : screens)
    {
        screenWidth = s.w;
        screenHeight = s.h;
        // Reads screenWidth and screenHeight, so both must be set before the call.
        VH_Startup();
        EXPECT_EQ(rndbits_y, s.ybits) << s.w;
        EXPECT_EQ(rndmask, s.mask) << s.w;
    }
}

TEST(Fizzle, SequenceVisitsEveryPixelOnce)
{
    for (auto [w, h] : {std::pair{320u, 200u}, std::pair{640u, 400u}})
    {
        screenWidth = w;
        screenHeight = h;
        VH_Startup();
        std::vector<uint8_t> hits(static_cast<size_t>(w) * h);
        uint32_t v = 0;
        // Bounds the loop, so that a sequence which never comes back to 0 fails the test and does
        // not hang it.
        uint64_t steps = 0;
        do
        {
            // The low rndbits_y bits are y and the rest is x. With 8 bits for y, 0x105 is the
            // point (1, 5).
            uint32_t x = v >> rndbits_y, y = v & ((1u << rndbits_y) - 1);
            // The bits cover 512 x 256 points for a 320x200 screen, so points beyond the edge have
            // to be skipped.
            if (x < w && y < h)
                hits[y * w + x]++;
            v = VHL_FizzleStep(v);
            steps++;
        } while (v != 0 && steps < (1ull << 26));
        EXPECT_EQ(v, 0u);
        // For 320x200 that is 2^17 - 1 = 131071 steps. One value is never reached, and the count
        // of hits shows that it is not a pixel of the screen.
        EXPECT_EQ(steps, (1ull << (log2_ceil(w) + rndbits_y)) - 1);
        // Counted and compared once, so that a broken sequence gives one failure and not
        // thousands.
        size_t wrong = 0;
        for (uint8_t n : hits)
            wrong += n != 1;
        EXPECT_EQ(wrong, 0u) << w << "x" << h;
    }
}

TEST(Fizzle, CopiesTheWholeScreenInItsFrames)
{
    struct Case
    {
        unsigned w, h;
        int bits;
    } cases[] = {{320, 200, 8}, {640, 400, 8}, {640, 400, 32}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.w);
        FakeInputStart();
        OpenTestScreen(c.w, c.h, c.bits);
        uint8_t* buf = static_cast<uint8_t*>(screenBuffer->pixels);
        // The pattern runs from 1 to 250 and never uses 0, the value the display is cleared to, so
        // at 8 bits a pixel left out is noticed. Rows are found through the pitch, which may be
        // larger than the width.
        for (unsigned y = 0; y < c.h; y++)
            for (unsigned x = 0; x < c.w; x++)
                buf[y * screenBuffer->pitch + x] = static_cast<uint8_t>(1 + (x * 7 + y * 3) % 250);
        SDL_FillRect(screen, nullptr, 0);

        uint32_t start = GetTimeCount();
        EXPECT_FALSE(FizzleFade(screenBuffer, screen, 0, 0, c.w, c.h, 20, false));
        // 20 frames of w*h/20 pixels, each but the last waiting for the next
        // tic: the register's last value before 0 is 1, pixel (0, 1), so the
        // last pixel copied ends the fade.
        EXPECT_EQ(GetTimeCount() - start, 19u);

        size_t wrong = 0;
        for (unsigned y = 0; y < c.h; y++)
            for (unsigned x = 0; x < c.w; x++)
            {
                uint8_t idx = buf[y * screenBuffer->pitch + x];
                // An 8-bit display keeps the palette index itself, while a 32-bit one holds the
                // colour that curpal gives for it.
                uint32_t want = c.bits == 8 ? idx
                                            : SDL_MapRGB(screen->format, curpal[idx].r,
                                                         curpal[idx].g, curpal[idx].b);
                wrong += DisplayAt(static_cast<int>(x), static_cast<int>(y)) != want;
            }
        EXPECT_EQ(wrong, 0u);
        FakeInputStop();
    }
}

TEST(Fizzle, RectangleOnlyAndAKeyAbortsOnlyWhenAllowed)
{
    FakeInputStart();
    OpenTestScreen(320, 200, 8);
    FillBuffer(7);
    SDL_FillRect(screen, nullptr, 0);

    // A key during a fade that cannot be cut short changes nothing: only the
    // rectangle is copied, in its 70 frames.
    FakeKeyPress(100, SDLK_SPACE);
    uint32_t start = GetTimeCount();
    EXPECT_FALSE(FizzleFade(screenBuffer, screen, 8, 16, 200, 100, 70, false));
    EXPECT_EQ(GetTimeCount() - start, 70u);
    EXPECT_EQ(DisplayAt(8, 16), 7u);
    // The last pixel inside, at 8 + 200 - 1 and 16 + 100 - 1. The checks after it look one pixel
    // outside the rectangle.
    EXPECT_EQ(DisplayAt(207, 115), 7u);
    EXPECT_EQ(DisplayAt(7, 16), 0u);
    EXPECT_EQ(DisplayAt(208, 16), 0u);
    EXPECT_EQ(DisplayAt(8, 116), 0u);

    // Allowed: the key ends it early and the whole buffer is shown.
    IN_ClearKeysDown();
    FillBuffer(9);
    uint32_t t0 = FakeNow();
    FakeKeyPress(t0 + 200, SDLK_SPACE);
    start = GetTimeCount();
    EXPECT_TRUE(FizzleFade(screenBuffer, screen, 0, 0, 320, 200, 70, true));
    // Far fewer than the 70 tics asked for, so the key really cut the fade short.
    EXPECT_LT(GetTimeCount() - start, 30u);
    EXPECT_EQ(DisplayAt(0, 0), 9u);
    EXPECT_EQ(DisplayAt(319, 199), 9u);

    // Degenerate frame counts still finish.
    EXPECT_FALSE(FizzleFade(screenBuffer, screen, 0, 0, 4, 4, 0, false));
    // Four pixels over 100 frames come to less than one pixel a frame, which a whole-number
    // division would round to 0.
    EXPECT_FALSE(FizzleFade(screenBuffer, screen, 0, 0, 2, 2, 100, false));
    // The rectangle is as wide as the screen but starts at x 1, so it sticks out by a single
    // column.
    EXPECT_QUIT(FizzleFade(screenBuffer, screen, 1, 0, 320, 200, 20, false),
                "FizzleFade: Rectangle out of bounds!");
    FakeInputStop();
}
