// The drawing done every frame - presenting the buffer, bars, lines,
// pictures, tiles, latches and text - allocates nothing, on an 8-bit and on
// a 32-bit display.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "ca/ca.h"
#include "support/alloc_counter.h"
#include "support/screen_support.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

// Makes an 8-bit software surface with the game palette, which the caller must free. The block
// copy relies on gamepal having 256 entries laid out like SDL_Color.
SDL_Surface* NewLatch(int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0);
    SDL_Color colors[256];
    std::memcpy(colors, gamepal, sizeof(colors));
    SDL_SetColors(s, colors, 0, 256);
    return s;
}

// Runs the drawing routines and ends by presenting the buffer. The number n changes the clear
// colour, the tile and the printed number, so successive frames differ.
void DrawAFrame(int n)
{
    VL_ClearScreen(n & 255);
    VWB_Bar(10, 10, 100, 50, 4);
    VL_Bar(0, 0, 320, 20, 5);
    VWB_Hlin(0, 319, 199, 6);
    VWB_Vlin(0, 199, 319, 7);
    VWB_Plot(5, 5, 8);
    VL_Hlin(0, 100, 50, 9);
    VL_Vlin(3, 0, 100, 10);
    VL_Plot(1, 1, 11);
    (void)VL_GetPixel(1, 1);
    VWB_DrawPic(16, 40, 3);
    VWB_DrawPicScaledCoord(100, 100, 3);
    VWB_DrawTile8(8, 8, n % 72);
    LatchDrawPic(4, 120, LATCHPICS_LUMP_START);
    px = 20;
    py = 150;
    VWB_DrawPropString("ABBA BAA");
    uint16_t w, h;
    VW_MeasurePropString("ABBA", &w, &h);
    WindowX = 0;
    WindowY = 0;
    WindowW = 320;
    WindowH = 200;
    // Resets the print position so that the text of each frame starts at the same place.
    PrintX = PrintY = 0;
    US_Print("AB\nBA");
    US_CPrint("A\nB");
    US_PrintUnsigned(static_cast<uint32_t>(n));
    VH_UpdateScreen();
}

} // namespace

TEST(NoAllocation, PerFrameDrawing)
{
    if (!AllocCountingAvailable())
        GTEST_SKIP() << "allocations cannot be counted in this build";

    std::vector<uint8_t> font = MakeFontRecord(3, {
                                                      {'A', {"#.#", ".#.", "#.#"}},
                                                      {'B', {"##", "..", "##"}},
                                                      {' ', {"..", "..", ".."}},
                                                  });
    std::vector<pictabletype> sizes(NUMPICS, pictabletype{32, 16});
    std::vector<uint8_t> pic(32 * 16, 3);

    for (int bits : {8, 32})
    {
        SCOPED_TRACE(bits);
        ForgetTestChunksAtExit lent;
        OpenTestScreen(640, 400, bits);
        UseChunk(STARTFONT, font);
        fontnumber = 0;
        pictable = sizes.data();
        UseChunk(3, pic);
        latchpics[0] = NewLatch(64, 72);
        latchpics[2] = NewLatch(32, 16);

        DrawAFrame(0); // the first blit sets up its colour conversion
        AllocCountStart();
        for (int n = 1; n <= 50; n++)
            DrawAFrame(n);
        EXPECT_EQ(AllocCountStop(), 0);

        SDL_FreeSurface(latchpics[0]);
        SDL_FreeSurface(latchpics[2]);
        latchpics[0] = latchpics[2] = nullptr;
    }
}
