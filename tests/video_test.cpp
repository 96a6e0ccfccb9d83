// Video: the display and buffer sizes, the primitives and their bounds
// checks, palette setting and fades at 8 and 32 bits, latch copies while the
// palette is faded, and saving the buffer as a picture; presenting the buffer at every depth.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "support/screen_support.h"
#include "support/test_support.h"
#include "vh/vh.h"
#include "vl/vl.h"
#include "vl/vl_threads.h"
#include "winmain/clock.h"

namespace
{

// Compares r, g and b of all 256 entries and ignores the fourth byte, so palettes that differ just
// in unused still count as equal. Both pointers must lead to full 256-entry tables.
bool SamePalette(const palcolor* a, const palcolor* b)
{
    for (int i = 0; i < 256; i++)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b)
            return false;
    return true;
}

} // namespace

TEST(Video, ModeSizesAndScaleFactor)
{
    struct Case
    {
        unsigned w, h;
        int scale;
    } cases[] = {{320, 200, 1}, {640, 400, 2}, {640, 480, 2}, {800, 600, 2}, {960, 600, 3}};
    for (const Case& c : cases)
    {
        OpenTestScreen(c.w, c.h);
        EXPECT_EQ(scaleFactor, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(VL_SurfaceWidth(screenBuffer), static_cast<int>(c.w));
        EXPECT_EQ(VL_SurfaceHeight(screenBuffer), static_cast<int>(c.h));
        EXPECT_EQ(screenBuffer->format->BitsPerPixel, 8);
        EXPECT_EQ(curSurface, screenBuffer);
        EXPECT_EQ(curPitch, bufferPitch);
        EXPECT_TRUE(SamePalette(curpal, gamepal));
        ASSERT_NE(pixelangle, nullptr);
        ASSERT_NE(wallheight, nullptr);
    }
    // Zero-filled, and the copy stops one byte short of the end, so the title stays terminated
    // however long the caption is. A null caption leaves it empty and the comparison fails instead
    // of reading through null.
    char title[64] = {};
    char* caption = nullptr;
    SDL_WM_GetCaption(&caption, nullptr);
    if (caption)
        std::strncpy(title, caption, sizeof(title) - 1);
    EXPECT_STREQ(title, "Kestrath 3D");
}

TEST(Video, GamePaletteMatchesItsTable)
{
    // Spot checks across the table, including the doubled colours.
    EXPECT_EQ(gamepal[0].r + gamepal[0].g + gamepal[0].b, 0);
    EXPECT_EQ(gamepal[15].r, 0xff);
    EXPECT_EQ(gamepal[43].r, 0x71);
    EXPECT_EQ(gamepal[161].g, 0xe2);
    EXPECT_EQ(gamepal[255].r, 0x99);
    EXPECT_EQ(gamepal[255].b, 0x89);
    EXPECT_EQ(gamepal[7].r, gamepal[21].r);
    for (int i = 0; i < 256; i++)
    {
        EXPECT_EQ(gamepal[i].r, gamepal_rgb[i][0]);
        EXPECT_EQ(gamepal[i].unused, 0);
    }
}

// VL_Bar takes virtual 320x200 coordinates, while BufferAt reads real pixels, so at 640x400 each
// virtual unit must cover two pixels both ways.
TEST(Video, BarsFillExactlyTheirRectangleAtBothScales)
{
    OpenTestScreen(640, 400);
    FillBuffer(0);
    VL_Bar(0, 0, 320, 200, 7); // the whole virtual screen at 640x400
    // The coarse steps end at x = 615 and y = 370, which is why the far corner gets a check of its
    // own afterwards.
    for (int y = 0; y < 400; y += 37)
        for (int x = 0; x < 640; x += 41)
            ASSERT_EQ(BufferAt(x, y), 7);
    EXPECT_EQ(BufferAt(639, 399), 7);

    FillBuffer(0);
    VL_Bar(10, 20, 3, 2, 9); // real 20..25 x 40..43
    // Scans a margin of two pixels on every side of the bar, so a rectangle one pixel too large or
    // shifted shows up as well as one too small.
    for (int y = 38; y < 46; y++)
        for (int x = 18; x < 28; x++)
            EXPECT_EQ(BufferAt(x, y), (x >= 20 && x < 26 && y >= 40 && y < 44) ? 9 : 0)
                << x << "," << y;
}

// At 320x200 the scale is 1, so virtual and real coordinates coincide and the same limits apply to
// VL_Bar and the unscaled primitives.
TEST(Video, PrimitivesStopAtTheScreenEdge)
{
    OpenTestScreen(320, 200);
    FillBuffer(0);

    // Right at the limits: drawn.
    VL_Plot(319, 199, 1);
    EXPECT_EQ(VL_GetPixel(319, 199), 1);
    // Start plus length may equal the screen size: 300 + 20 = 320 ends on pixel 319. Colours
    // change from call to call, so a check on a pixel already drawn proves the latest write.
    VL_Hlin(300, 199, 20, 2);
    EXPECT_EQ(BufferAt(300, 199), 2);
    EXPECT_EQ(BufferAt(319, 199), 2);
    VL_Vlin(0, 180, 20, 3);
    EXPECT_EQ(BufferAt(0, 199), 3);
    VL_BarScaledCoord(310, 190, 10, 10, 4);
    EXPECT_EQ(BufferAt(319, 199), 4);
    VL_BarScaledCoord(0, 0, 320, 200, 5);
    EXPECT_EQ(BufferAt(160, 100), 5);

    // One past: the assertion names the primitive and nothing is written.
    FillBuffer(0);
    EXPECT_QUIT(VL_Plot(320, 0, 1), "VL_Plot: Pixel out of bounds!");
    EXPECT_QUIT(VL_Plot(0, 200, 1), "VL_Plot: Pixel out of bounds!");
    EXPECT_QUIT(VL_Plot(-1, 0, 1), "VL_Plot: Pixel out of bounds!");
    EXPECT_QUIT(VL_GetPixel(0, -1), "VL_GetPixel: Pixel out of bounds!");
    EXPECT_QUIT(VL_Hlin(301, 0, 20, 1), "VL_Hlin: Destination rectangle out of bounds!");
    // Here the right end, -1 + 2 = 1, is on the screen, so just the test of the left edge can
    // reject the call.
    EXPECT_QUIT(VL_Hlin(-1, 0, 2, 1), "VL_Hlin: Destination rectangle out of bounds!");
    EXPECT_QUIT(VL_Hlin(0, 200, 1, 1), "VL_Hlin: Destination rectangle out of bounds!");
    EXPECT_QUIT(VL_Vlin(0, 181, 20, 1), "VL_Vlin: Destination rectangle out of bounds!");
    EXPECT_QUIT(VL_Vlin(320, 0, 1, 1), "VL_Vlin: Destination rectangle out of bounds!");
    EXPECT_QUIT(VL_BarScaledCoord(311, 190, 10, 10, 1),
                "VL_BarScaledCoord: Destination rectangle out of bounds!");
    EXPECT_QUIT(VL_BarScaledCoord(0, -1, 10, 10, 1),
                "VL_BarScaledCoord: Destination rectangle out of bounds!");
    // The message names VL_BarScaledCoord because VL_Bar leaves the bounds check to it.
    EXPECT_QUIT(VL_Bar(0, 0, 321, 1, 1), "VL_BarScaledCoord: Destination rectangle out of bounds!");
    // The rejected line from 301 had 19 visible pixels, so an untouched buffer shows that the
    // check comes before the first write rather than clipping.
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 320; x++)
            ASSERT_EQ(BufferAt(x, y), 0) << x << "," << y;

    // A bar of negative size is empty rather than enormous.
    VL_BarScaledCoord(10, 10, -5, 3, 6);
    // Neither call is wrapped in EXPECT_QUIT: a negative size has to pass the bounds check and
    // then draw nothing.
    VL_BarScaledCoord(10, 10, 3, -5, 6);
    EXPECT_EQ(BufferAt(10, 10), 0);
}

TEST(Video, VirtualBarPastTheRightEdgeAtDoubleScale)
{
    OpenTestScreen(640, 400);
    VL_Bar(0, 0, 320, 200, 1);
    // The check works on scaled values: 1 + 320 = 321 virtual columns become 642 real ones against
    // 640. Below, 199 + 2 = 201 rows become 402 against 400.
    EXPECT_QUIT(VL_Bar(1, 0, 320, 1, 1), "VL_BarScaledCoord: Destination rectangle out of bounds!");
    EXPECT_QUIT(VL_Bar(0, 199, 1, 2, 1), "VL_BarScaledCoord: Destination rectangle out of bounds!");
}

TEST(Video, FadesEndOnTheExactPalette)
{
    // With the fake clock the elapsed time depends on the requested delays alone, which lets the
    // fade's duration be compared exactly.
    PL_UseFakeClock(true);
    for (int bits : {0, 32})
    {
        OpenTestScreen(320, 200, bits);
        SCOPED_TRACE(bits);

        uint32_t start = PL_GetTicks();
        // Fade colours are given in six bits: 43 * 255 / 63 is 174.05, stored as 174.
        VL_FadeOut(0, 255, 43, 0, 0, 10);
        for (int i = 0; i < 256; i++)
        {
            ASSERT_EQ(curpal[i].r, 174) << i;
            ASSERT_EQ(curpal[i].g, 0) << i;
            ASSERT_EQ(curpal[i].b, 0) << i;
        }
        EXPECT_TRUE(screenfaded);
        EXPECT_EQ(PL_GetTicks() - start, 8u * 11); // eight ms before and after each step

        VL_FadeIn(0, 255, gamepal, 30);
        EXPECT_TRUE(SamePalette(curpal, gamepal));
        EXPECT_FALSE(screenfaded);

        // No steps: no intermediate palette, still the final one.
        VL_FadeOut(0, 255, 0, 0, 0, 0);
        palcolor black[256] = {};
        EXPECT_TRUE(SamePalette(curpal, black));
        EXPECT_TRUE(screenfaded);
        VL_FadeIn(0, 255, gamepal, 0);
        EXPECT_TRUE(SamePalette(curpal, gamepal));
        EXPECT_FALSE(screenfaded);
    }
}

TEST(Video, FadeOfARangeEndsByFillingTheWholePalette)
{
    PL_UseFakeClock(true);
    OpenTestScreen(320, 200);
    palcolor seen[256];
    // The range covers 16 entries, yet all 256 must end up white: 63 scales to 255 in each
    // channel.
    VL_FadeOut(16, 31, 63, 63, 63, 4);
    VL_GetPalette(seen);
    for (int i = 0; i < 256; i++)
        ASSERT_EQ(seen[i].r + seen[i].g + seen[i].b, 3 * 255) << i;

    // Fading in a range leaves the rest where it was.
    VL_FadeIn(0, 15, gamepal, 4);
    VL_GetPalette(seen);
    EXPECT_EQ(seen[4].r, gamepal[4].r);
    EXPECT_EQ(seen[4].g, gamepal[4].g);
    EXPECT_EQ(seen[200].r, gamepal[200].r); // the final step sets the whole target
}

TEST(Video, PaletteReachesTheDisplayAtBothDepths)
{
    // An 8-bit display shows palette changes through its own colours; a
    // deeper one gets the buffer pushed through the buffer's colours.
    OpenTestScreen(320, 200, 32);
    FillBuffer(4);
    VL_SetColor(4, 10, 20, 30);
    int r, g, b;
    VL_GetColor(4, &r, &g, &b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    // No copy to the display is made between the colour change and this read, so VL_SetColor
    // itself has to push the buffer out at 32 bits.
    EXPECT_EQ(DisplayAt(5, 5), SDL_MapRGB(screen->format, 10, 20, 30));

    VL_FillPalette(200, 0, 100);
    EXPECT_EQ(DisplayAt(100, 100), SDL_MapRGB(screen->format, 200, 0, 100));

    palcolor six[3] = {};
    const uint8_t six_bit[9] = {63, 0, 0, 0, 63, 0, 31, 32, 1};
    // Scaling by 255 / 63 rounds down: 31 gives 125.47 and so 125, 32 gives 129.52 and so 129, and
    // 1 gives 4.
    VL_ConvertPalette(six_bit, six, 3);
    EXPECT_EQ(six[0].r, 255);
    EXPECT_EQ(six[1].g, 255);
    EXPECT_EQ(six[2].r, 125);
    EXPECT_EQ(six[2].g, 129);
    EXPECT_EQ(six[2].b, 4);
}

TEST(Video, LatchCopyKeepsIndicesWhileFadedOnADeepDisplay)
{
    PL_UseFakeClock(true);
    OpenTestScreen(320, 200, 32);
    SDL_Surface* latch = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 8, 8, 0, 0, 0, 0);
    SDL_Color colors[256];
    // The raw copy relies on palcolor having the same size and field order as SDL_Color.
    std::memcpy(colors, gamepal, sizeof(colors));
    SDL_SetColors(latch, colors, 0, 256);
    // Indices run from 32 to 54. Rows are stepped by pitch, since SDL may pad them beyond the
    // width.
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 16; x++)
            static_cast<uint8_t*>(latch->pixels)[y * latch->pitch + x] =
                static_cast<uint8_t>(32 + x + y);

    // The fade must come before the copy. An SDL blit between 8-bit surfaces matches by colour,
    // and with everything black the different indices would collapse into one.
    VL_FadeOut(0, 255, 0, 0, 0, 3);
    FillBuffer(0);
    VL_LatchToScreen(latch, 2, 3);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 16; x++)
            ASSERT_EQ(BufferAt(2 + x, 3 + y), 32 + x + y);

    // Faded in again, the display shows the picture in its real colours.
    VL_FadeIn(0, 255, gamepal, 3);
    VL_ScreenToScreen(screenBuffer, screen);
    EXPECT_EQ(DisplayAt(2, 3),
              SDL_MapRGB(screen->format, gamepal[32].r, gamepal[32].g, gamepal[32].b));

    // Part of a latch, scaled, and the checks on both rectangles.
    OpenTestScreen(640, 400, 8);
    FillBuffer(0);
    // Source column 4, row 2, size 3 x 2, goes to virtual (10, 10), thus real 20..25 x 20..23.
    // Pixel (25, 23) comes from source (6, 3), and column 26 is the first one outside.
    VL_LatchToScreen(latch, 4, 2, 3, 2, 10, 10);
    EXPECT_EQ(BufferAt(20, 20), 32 + 4 + 2);
    EXPECT_EQ(BufferAt(21, 21), 32 + 4 + 2);
    EXPECT_EQ(BufferAt(25, 23), 32 + 6 + 3);
    EXPECT_EQ(BufferAt(26, 20), 0);
    EXPECT_QUIT(VL_LatchToScreen(latch, 310, 0),
                "VL_LatchToScreenScaledCoord: Destination rectangle out of bounds!");
    // The destination fits here; it is the source that runs over, 10 + 8 = 18 against a latch 16
    // wide.
    EXPECT_QUIT(VL_LatchToScreen(latch, 10, 0, 8, 8, 0, 0),
                "VL_LatchToScreenScaledCoord: Source rectangle out of bounds!");
    SDL_FreeSurface(latch);
}

TEST(Video, MemoryPicturesInFourPlanes)
{
    // A 8 x 2 picture whose pixel (x, y) is 10 * y + x + 1.
    std::vector<uint8_t> rows(16);
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 8; x++)
            rows[static_cast<size_t>(y * 8 + x)] = static_cast<uint8_t>(10 * y + x + 1);
    std::vector<uint8_t> planar = ToPlanar(rows, 8, 2);

    for (int scale : {1, 2})
    {
        OpenTestScreen(320 * static_cast<unsigned>(scale), 200 * static_cast<unsigned>(scale));
        FillBuffer(0);
        // The picture covers virtual columns 5..12 and rows 7..8, so column 13 and row 9 are the
        // first that must stay clear.
        VL_MemToScreen(planar.data(), 8, 2, 5, 7);
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 8; x++)
                for (int j = 0; j < scale; j++)
                    for (int i = 0; i < scale; i++)
                        ASSERT_EQ(BufferAt((5 + x) * scale + i, (7 + y) * scale + j),
                                  10 * y + x + 1);
        EXPECT_EQ(BufferAt(13 * scale, 7 * scale), 0);
        EXPECT_EQ(BufferAt(5 * scale, 9 * scale), 0);

        // A part of it: columns 2..5 of row 1.
        FillBuffer(0);
        VL_MemToScreenScaledCoord(planar.data(), 8, 2, 2, 1, 0, 0, 4, 1);
        // Row 1 holds 11..18, so columns 2..5 give 13..16.
        EXPECT_EQ(BufferAt(0, 0), 13);
        EXPECT_EQ(BufferAt(3 * scale, 0), 16);
        EXPECT_EQ(BufferAt(4 * scale, 0), 0);
    }

    // The double-scale screen from the loop's last pass is still open; 313 + 8 = 321 is one
    // virtual column too many.
    EXPECT_QUIT(VL_MemToScreen(planar.data(), 8, 2, 313, 0),
                "VL_MemToScreenScaledCoord: Destination rectangle out of bounds!");
    EXPECT_QUIT(VL_MemToScreenScaledCoord(planar.data(), 8, 2, 6, 0, 0, 0, 4, 1),
                "VL_MemToScreenScaledCoord: Source rectangle out of bounds!");

    // Into a latch, unscaled, and only inside the latch.
    SDL_Surface* latch = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 4, 8, 0, 0, 0, 0);
    // An exact fit: 8 + 8 = 16 columns and 2 + 2 = 4 rows. Moving it one column right, as below,
    // must be refused.
    VL_MemToLatch(planar.data(), 8, 2, latch, 8, 2);
    const uint8_t* lp = static_cast<const uint8_t*>(latch->pixels);
    EXPECT_EQ(lp[2 * latch->pitch + 8], 1);
    EXPECT_EQ(lp[3 * latch->pitch + 15], 18);
    EXPECT_QUIT(VL_MemToLatch(planar.data(), 8, 2, latch, 9, 2),
                "VL_MemToLatch: Destination rectangle out of bounds!");
    SDL_FreeSurface(latch);
}

TEST(Video, SavedBufferCarriesTheCurrentPalette)
{
    TempDir dir;
    OpenTestScreen(320, 200);
    FillBuffer(0);
    VL_Bar(0, 0, 10, 10, 40);
    // Changes the current palette after drawing; the pixels keep index 40. The file must therefore
    // hold the new colour under the old index.
    VL_SetColor(40, 1, 2, 3);
    std::string path = dir.file("shot.bmp");
    ASSERT_TRUE(VL_SaveBufferBMP(path.c_str()));

    SDL_Surface* back = SDL_LoadBMP(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 320);
    EXPECT_EQ(back->h, 200);
    // Has to stop the test on failure, because the palette read below exists just for an indexed
    // surface.
    ASSERT_EQ(back->format->BitsPerPixel, 8);
    uint8_t index = static_cast<const uint8_t*>(back->pixels)[5 * back->pitch + 5];
    EXPECT_EQ(index, 40);
    EXPECT_EQ(back->format->palette->colors[40].r, 1);
    EXPECT_EQ(back->format->palette->colors[40].b, 3);
    SDL_FreeSurface(back);

    // The buffer's own colours are left as they were.
    EXPECT_EQ(screenBuffer->format->palette->colors[40].r, gamepal[40].r);
    // A path whose folder does not exist is reported through the return value, not by quitting.
    EXPECT_FALSE(VL_SaveBufferBMP(dir.file("no/such/folder.bmp").c_str()));
}

namespace
{

// The display's pixels, row by row without the padding.
std::vector<uint8_t> DisplayBytes()
{
    std::vector<uint8_t> out;
    const uint8_t* p = static_cast<const uint8_t*>(screen->pixels);
    const size_t row = static_cast<size_t>(screen->w) * screen->format->BytesPerPixel;
    for (int y = 0; y < screen->h; y++)
        out.insert(out.end(), p + static_cast<size_t>(y) * screen->pitch,
                   p + static_cast<size_t>(y) * screen->pitch + row);
    return out;
}

// A palette whose channels take every value: entry i is (i, 255 - i,
// i * 97 mod 256), so the low bits a 16-bit display drops differ too.
void SetSpreadPalette()
{
    palcolor pal[256];
    for (int i = 0; i < 256; i++)
        pal[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                  static_cast<uint8_t>(i * 97 % 256), 0};
    VL_SetPalette(pal);
}

} // namespace

TEST(Video, PresentingGivesThePixelsOfSdlsBlitAtEveryDepth)
{
    // Every palette entry on every row; the sizes are odd so that rows end
    // in the middle of the groups the conversion writes at once, and the
    // larger one is converted by the threads.
    for (int bits : {16, 24, 32})
    {
        for (unsigned w : {643u, 1283u})
        {
            const unsigned h = w == 643u ? 401u : 805u;
            for (int threads : {1, 0})
            {
                SCOPED_TRACE(testing::Message()
                             << bits << " bits " << w << "x" << h << " threads " << threads);
                drawthreads = threads;
                OpenTestScreen(w, h, bits);
                ASSERT_EQ(screen->format->BitsPerPixel, bits);
                uint8_t* b = static_cast<uint8_t*>(screenBuffer->pixels);
                for (unsigned y = 0; y < h; y++)
                    for (unsigned x = 0; x < w; x++)
                        b[y * screenBuffer->pitch + x] = static_cast<uint8_t>(x + 7 * y);
                for (int pal = 0; pal < 3; pal++)
                {
                    // The game palette, a spread of every channel value, and
                    // a fade step: the table follows each change.
                    if (pal == 1)
                        SetSpreadPalette();
                    if (pal == 2)
                        VL_FadeOut(0, 255, 63, 20, 0, 1);
                    std::memset(screen->pixels, 0x5A, static_cast<size_t>(screen->pitch) * h);
                    VH_UpdateScreen();
                    const std::vector<uint8_t> ours = DisplayBytes();
                    std::memset(screen->pixels, 0xA5, static_cast<size_t>(screen->pitch) * h);
                    VL_ScreenToScreen(screenBuffer, screen);
                    const std::vector<uint8_t> sdl = DisplayBytes();
                    ASSERT_EQ(ours.size(), sdl.size());
                    size_t first = 0;
                    while (first < ours.size() && ours[first] == sdl[first])
                        first++;
                    EXPECT_EQ(first, ours.size())
                        << "palette " << pal << ": first difference at byte " << first;
                }
            }
        }
    }
    drawthreads = 0;
}
