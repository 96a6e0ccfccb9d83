// Text windows, printing, line input and the random table.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "ca/ca.h"
#include "in/in.h"
#include "support/fake_input.h"
#include "support/print_record.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"
#include "winmain/clock.h"

namespace
{

class Printing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        drawn.clear();
        US_SetPrintRoutines(MeasureFixed, RecordDraw);
        WindowX = 16;
        WindowY = 20;
        WindowW = 100;
        WindowH = 40;
        PrintX = 30;
        PrintY = 24;
    }
    void TearDown() override { US_SetPrintRoutines(VW_MeasurePropString, VWB_DrawPropString); }
};

// A font where every printable character is 3 wide and 4 high, a block
// two wide with a clear column after it (the space is empty), and 128 is
// the 1-wide cursor.
std::vector<uint8_t> BlockFont()
{
    std::map<unsigned char, std::vector<std::string>> glyphs;
    for (int c = 33; c < 127; c++)
        glyphs[static_cast<unsigned char>(c)] = {"##.", "##.", "##.", "##."};
    glyphs[' '] = {"...", "...", "...", "..."};
    glyphs[128] = {"#", "#", "#", "#"};
    return MakeFontRecord(4, glyphs);
}

class LineInput : public ::testing::Test
{
protected:
    std::vector<uint8_t> font = BlockFont();
    char result[128];

    void SetUp() override
    {
        OpenTestScreen(320, 200);
        UseChunk(STARTFONT, font);
        fontnumber = 0;
        fontcolor = 15;
        backcolor = 0;
        FillBuffer(0);
        FakeInputStart();
        std::strcpy(result, "untouched");
    }
    void TearDown() override
    {
        FakeInputStop();
        ForgetTestChunks();
    }

    // Types the keys one after another, 100 ms apart from 100 ms on.
    uint32_t Type(std::initializer_list<int> keys, uint32_t at = 100)
    {
        for (int k : keys)
        {
            FakeKeyPress(at, k);
            at += 100;
        }
        return at;
    }
};

} // namespace

TEST_F(Printing, LineBreaksReturnToTheWindowsLeftEdge)
{
    US_Print("A\nB");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "A");
    EXPECT_EQ(drawn[0].x, 30);
    EXPECT_EQ(drawn[0].y, 24);
    EXPECT_EQ(drawn[1].text, "B");
    EXPECT_EQ(drawn[1].x, 16);
    EXPECT_EQ(drawn[1].y, 28);
    EXPECT_EQ(PrintX, 19);
    EXPECT_EQ(PrintY, 28);

    // Ending in a line break leaves the position at the next line's start.
    drawn.clear();
    US_Print("CD\n");
    EXPECT_EQ(PrintX, 16);
    EXPECT_EQ(PrintY, 32);

    US_PrintUnsigned(4294967295u);
    US_PrintSigned(-12);
    EXPECT_EQ(drawn[drawn.size() - 2].text, "4294967295");
    EXPECT_EQ(drawn.back().text, "-12");
    EXPECT_EQ(PrintX, 16 + 3 * 13);
}

TEST_F(Printing, LongTextIsPrintedWholeAndFormattedTextIsCut)
{
    std::string longText(700, 'x');
    US_Print(longText.c_str());
    std::string all;
    for (const Drawn& d : drawn)
        all += d.text;
    EXPECT_EQ(all, longText);
    EXPECT_EQ(drawn.back().x,
              30 + 3 * static_cast<int>(longText.size() - drawn.back().text.size()));

    drawn.clear();
    US_Printf("%s", longText.c_str());
    all.clear();
    for (const Drawn& d : drawn)
        all += d.text;
    EXPECT_EQ(all, std::string(255, 'x'));
}

TEST_F(Printing, CentredLinesAndRectangles)
{
    US_CPrintLine("AB"); // width 6 in a window 100 wide at 16
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, 16 + 47);
    EXPECT_EQ(drawn[0].y, 24);
    EXPECT_EQ(PrintY, 28);

    drawn.clear();
    US_CPrint("ABCD\nE");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].x, 16 + 44);
    EXPECT_EQ(drawn[1].x, 16 + 48);
    EXPECT_EQ(drawn[1].y, 32);
    EXPECT_EQ(PrintY, 36);

    drawn.clear();
    US_CPrintf("%d", 1234);
    EXPECT_EQ(drawn[0].text, "1234");

    drawn.clear();
    US_PrintCentered("AB"); // in the window: (100 - 6) / 2, (40 - 4) / 2
    EXPECT_EQ(drawn[0].x, 16 + 47);
    EXPECT_EQ(drawn[0].y, 20 + 18);
    Rect r{{0, 0}, {10, 10}};
    USL_PrintInCenter("A", r);
    EXPECT_EQ(drawn[1].x, 3);
    EXPECT_EQ(drawn[1].y, 3);

    std::string wide(34, 'W'); // 102 pixels
    EXPECT_QUIT(US_CPrintLine(wide.c_str()), "US_CPrintLine() - String exceeds width");
}

TEST_F(Printing, SavedWindowsComeBack)
{
    WindowRec saved;
    US_SaveWindow(&saved);
    WindowX = WindowY = WindowW = WindowH = PrintX = PrintY = 0;
    US_RestoreWindow(&saved);
    EXPECT_EQ(WindowX, 16);
    EXPECT_EQ(WindowY, 20);
    EXPECT_EQ(WindowW, 100);
    EXPECT_EQ(WindowH, 40);
    EXPECT_EQ(PrintX, 30);
    EXPECT_EQ(PrintY, 24);
}

TEST(TextWindows, FrameOfTheWholeScreen)
{
    OpenTestScreen(320, 200);
    // Tile t of the sheet is colour t + 1.
    SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 72, 8, 0, 0, 0, 0);
    SDL_Color colors[256];
    std::memcpy(colors, gamepal, sizeof(colors));
    SDL_SetColors(sheet, colors, 0, 256);
    for (int y = 0; y < 72; y++)
        for (int x = 0; x < 64; x++)
            static_cast<uint8_t*>(sheet->pixels)[y * sheet->pitch + x] =
                static_cast<uint8_t>((y / 8) * 8 + x / 8 + 1);
    latchpics[0] = sheet;
    FillBuffer(0);

    US_DrawWindow(1, 1, 38, 23);
    EXPECT_EQ(WindowX, 8);
    EXPECT_EQ(WindowY, 8);
    EXPECT_EQ(WindowW, 304);
    EXPECT_EQ(WindowH, 184);
    EXPECT_EQ(PrintX, 8);
    EXPECT_EQ(PrintY, 8);
    EXPECT_EQ(BufferAt(0, 0), 1);     // tile 0, top left
    EXPECT_EQ(BufferAt(319, 7), 3);   // tile 2, top right at x = 312
    EXPECT_EQ(BufferAt(0, 199), 6);   // tile 5, bottom left at y = 192
    EXPECT_EQ(BufferAt(319, 199), 8); // tile 7
    for (int x = 8; x < 312; x += 8)
    {
        EXPECT_EQ(BufferAt(x, 0), 2) << x;   // top edge
        EXPECT_EQ(BufferAt(x, 192), 7) << x; // bottom edge
    }
    for (int y = 8; y < 192; y += 8)
    {
        EXPECT_EQ(BufferAt(0, y), 4) << y;   // left edge
        EXPECT_EQ(BufferAt(312, y), 5) << y; // right edge
    }
    EXPECT_EQ(BufferAt(8, 8), 15);
    EXPECT_EQ(BufferAt(311, 191), 15);

    US_CenterWindow(10, 5);
    EXPECT_EQ(WindowX, 120);
    EXPECT_EQ(WindowY, 80);
    EXPECT_EQ(BufferAt(112, 72), 1);
    latchpics[0] = nullptr;
    SDL_FreeSurface(sheet);
}

TEST(RandomTable, FixedSequenceAndClockSeed)
{
    US_InitRndT(false);
    EXPECT_EQ(US_RndT(), 8);
    EXPECT_EQ(US_RndT(), 109);
    EXPECT_EQ(US_RndT(), 220);
    for (int i = 3; i < 256; i++)
        EXPECT_EQ(US_RndT(), rndtable[(i + 1) & 255]);
    EXPECT_EQ(rndindex, 0);
    EXPECT_EQ(US_RndT(), 8); // round again
    EXPECT_EQ(rndtable[255], 249);
    EXPECT_EQ(rndtable[83], 0);

    PL_UseFakeClock(true);
    PL_AdvanceClock(0x1234 - PL_GetTicks());
    US_Startup();
    EXPECT_TRUE(US_Started);
    EXPECT_EQ(rndindex, 0x23);
    US_RndT();
    US_Startup(); // already started: the index is left alone
    EXPECT_EQ(rndindex, 0x24);
    US_Shutdown();
    EXPECT_FALSE(US_Started);
}

TEST(LineInputChars, RotationWrapsAndStartsUnknownsAtTheSpace)
{
    EXPECT_EQ(USL_RotateChar('a', 1), 'A');
    EXPECT_EQ(USL_RotateChar(' ', 1), 'A');
    EXPECT_EQ(USL_RotateChar(' ', -1), '9');
    EXPECT_EQ(USL_RotateChar('9', 1), ' ');
    EXPECT_EQ(USL_RotateChar('Z', 1), '.');
    EXPECT_EQ(USL_RotateChar('0', -1), '?');
}

TEST_F(LineInput, TypingAndReturn)
{
    Type({SDLK_h, SDLK_i, SDLK_TAB, SDLK_RETURN});
    EXPECT_TRUE(US_LineInput(10, 20, result, nullptr, true, 20, 0));
    EXPECT_STREQ(result, "hi");
    // The text is on the screen in the font colour, the cursor gone.
    EXPECT_EQ(BufferAt(10, 20), 15);
    EXPECT_EQ(BufferAt(12, 20), 0);
    EXPECT_EQ(BufferAt(14, 23), 15);
    EXPECT_EQ(BufferAt(15, 20), 0);
    EXPECT_EQ(LastScan, 0); // keys are cleared on the way out
}

TEST_F(LineInput, EditingKeys)
{
    Type({SDLK_HOME, SDLK_DELETE, SDLK_END, SDLK_BACKSPACE, SDLK_LEFT, SDLK_x, SDLK_RIGHT, SDLK_y,
          SDLK_PAGEUP, SDLK_INSERT, SDLK_KP5, SDLK_RETURN});
    EXPECT_TRUE(US_LineInput(0, 0, result, "ABCD", true, 20, 0));
    EXPECT_STREQ(result, "BxCy");
}

TEST_F(LineInput, EscapeOnlyWhenAllowed)
{
    Type({SDLK_ESCAPE, SDLK_a, SDLK_RETURN});
    EXPECT_TRUE(US_LineInput(0, 0, result, "Q", false, 20, 0));
    EXPECT_STREQ(result, "Qa");

    uint32_t t = FakeNow();
    Type({SDLK_b, SDLK_ESCAPE}, t + 100);
    std::strcpy(result, "untouched");
    EXPECT_FALSE(US_LineInput(0, 0, result, "Q", true, 20, 0));
    EXPECT_STREQ(result, "untouched");
}

TEST_F(LineInput, LimitsOnLengthAndWidth)
{
    Type({SDLK_a, SDLK_b, SDLK_c, SDLK_d, SDLK_RETURN});
    EXPECT_TRUE(US_LineInput(0, 0, result, nullptr, true, 3, 0));
    EXPECT_STREQ(result, "abc");

    uint32_t t = FakeNow();
    Type({SDLK_a, SDLK_b, SDLK_c, SDLK_RETURN}, t + 100);
    EXPECT_TRUE(US_LineInput(0, 0, result, nullptr, true, 0, 6)); // 6 pixels: two letters
    EXPECT_STREQ(result, "ab");

    // Directions keep to the same limits.
    t = FakeNow();
    Type({SDLK_RIGHT, SDLK_UP, SDLK_RETURN}, t + 100);
    EXPECT_TRUE(US_LineInput(0, 0, result, "ab", true, 2, 0));
    EXPECT_STREQ(result, "ab");

    // A default longer than the editor's text is cut to 127 characters.
    std::string longdef(200, 'Q');
    t = FakeNow();
    Type({SDLK_END, SDLK_UP, SDLK_z, SDLK_RETURN}, t + 100);
    EXPECT_TRUE(US_LineInput(0, 0, result, longdef.c_str(), true, 0, 0));
    EXPECT_EQ(std::string(result), std::string(127, 'Q'));
}

TEST_F(LineInput, DirectionsRotateAndMove)
{
    // North at the end of an empty text makes an A; south makes a 9.
    Type({SDLK_UP, SDLK_RETURN});
    EXPECT_TRUE(US_LineInput(0, 0, result, nullptr, true, 10, 0));
    EXPECT_STREQ(result, "A");

    uint32_t t = FakeNow();
    Type({SDLK_DOWN, SDLK_RETURN}, t + 100);
    EXPECT_TRUE(US_LineInput(0, 0, result, nullptr, true, 10, 0));
    EXPECT_STREQ(result, "9");

    // East past the end makes room with a space; going back west takes an
    // unused space off again.
    t = FakeNow();
    Type({SDLK_RIGHT, SDLK_RETURN}, t + 100);
    EXPECT_TRUE(US_LineInput(0, 0, result, "AB", true, 10, 0));
    EXPECT_STREQ(result, "AB ");
    t = FakeNow();
    Type({SDLK_RIGHT, SDLK_LEFT, SDLK_LEFT, SDLK_RETURN}, t + 100);
    EXPECT_TRUE(US_LineInput(0, 0, result, "AB", true, 10, 0));
    EXPECT_STREQ(result, "AB");
}

TEST_F(LineInput, HeldDirectionRepeatsAfter17TicsThenEvery8)
{
    // Held from 100 ms (tic 7) to 543 ms (tic 38): it acts at tics 7, 25 and
    // 34, and would next at 43.
    FakeKeyDown(100, SDLK_UP);
    FakeKeyUp(543, SDLK_UP);
    FakeKeyPress(700, SDLK_RETURN);
    EXPECT_TRUE(US_LineInput(0, 0, result, nullptr, true, 10, 0));
    EXPECT_STREQ(result, "C");
}

TEST_F(LineInput, ButtonsAreHeldOffAtTheStart)
{
    // Control is button 1 on the keyboard: pressed in the first 34 tics it
    // does nothing; later it accepts.
    FakeKeyPress(100, SDLK_LCTRL, 100);
    FakeKeyPress(200, SDLK_k);
    FakeKeyPress(1000, SDLK_LCTRL, 100);
    EXPECT_TRUE(US_LineInput(0, 0, result, nullptr, true, 10, 0));
    EXPECT_STREQ(result, "k");
    EXPECT_GE(FakeNow(), 1000u);

    // Alt is button 2: it cancels only where escape may.
    uint32_t t = FakeNow();
    FakeKeyPress(t + 700, SDLK_LALT, 100);
    FakeKeyPress(t + 1000, SDLK_RETURN);
    EXPECT_TRUE(US_LineInput(0, 0, result, "m", false, 10, 0));
    EXPECT_STREQ(result, "m");
    t = FakeNow();
    FakeKeyPress(t + 700, SDLK_LALT, 100);
    std::strcpy(result, "untouched");
    EXPECT_FALSE(US_LineInput(0, 0, result, "m", true, 10, 0));
    EXPECT_STREQ(result, "untouched");
}
