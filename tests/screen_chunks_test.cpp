// Drawing what the graphics file holds: full screens straight onto the
// buffer at both scales, the latches built from the file's tiles and
// pictures, the start-up screen, and fonts and pictures whose records do not
// fit their chunks.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "ca/ca.h"
#include "ca/ca_screen.h"
#include "datakit/dataset.h"
#include "main/params.h"
#include "main/main.h"
#include "support/sample_dataset.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

// The full screen of chunk 35: pixel (x, y) is (x + 3 * y) % 251 + 1.
uint8_t ScreenPixel(int x, int y)
{
    return static_cast<uint8_t>((x + 3 * y) % 251 + 1);
}

// The sample set with a known start-up screen and every latched picture.
datakit::DataSet GraphicsSet()
{
    datakit::DataSet set = SampleDataSet();
    std::vector<uint8_t> rows(320 * 200);
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 320; x++)
            rows[static_cast<size_t>(y * 320 + x)] = ScreenPixel(x, y);
    set.chunks[STARTUP_PIC] = datakit::EncodePicture(320, 200, rows.data());

    std::vector<datakit::PicSize> sizes;
    for (int c = STARTPICS; c < STARTPICS + NUMPICS; c++)
        sizes.push_back({16, 4});
    sizes[STARTUP_PIC - STARTPICS] = {320, 200};
    set.chunks[STRUCTPIC] = datakit::EncodePicTable(sizes);
    for (int c = LATCHPICS_LUMP_START; c <= LATCHPICS_LUMP_END; c++)
    {
        std::vector<uint8_t> pic(16 * 4, static_cast<uint8_t>(c));
        pic[0] = 7;
        set.chunks[static_cast<size_t>(c)] = datakit::EncodePicture(16, 4, pic.data());
    }
    return set;
}

class ScreenChunks : public ::testing::Test
{
protected:
    TempDir dir;

    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(datakit::WriteDataSet(GraphicsSet(), dir.path(), &error)) << error;
        chdir_ = std::make_unique<ScopedChdir>(dir.path());
        std::strcpy(extension, "kq6");
        std::strcpy(graphext, "kq6");
        numEpisodesMissing = 0;
        CAL_SetupGrFile();
    }
    void TearDown() override
    {
        CA_Shutdown();
        chdir_.reset();
    }

private:
    std::unique_ptr<ScopedChdir> chdir_;
};

} // namespace

TEST_F(ScreenChunks, FullScreenFillsTheBufferAtBothScales)
{
    for (unsigned scale : {1u, 2u})
    {
        SCOPED_TRACE(scale);
        OpenTestScreen(320 * scale, 200 * scale);
        FillBuffer(0);
        CA_CacheScreen(STARTUP_PIC);
        size_t wrong = 0;
        for (int y = 0; y < static_cast<int>(200 * scale); y++)
            for (int x = 0; x < static_cast<int>(320 * scale); x++)
                wrong += BufferAt(x, y) !=
                         ScreenPixel(x / static_cast<int>(scale), y / static_cast<int>(scale));
        EXPECT_EQ(wrong, 0u);
        EXPECT_EQ(grsegs[STARTUP_PIC], nullptr); // drawn straight, not cached
    }

    // A free resolution: the screen covers the top left, the rest is left
    // alone.
    OpenTestScreen(800, 600);
    FillBuffer(0);
    CA_CacheScreen(STARTUP_PIC);
    EXPECT_EQ(BufferAt(639, 399), ScreenPixel(319, 199));
    EXPECT_EQ(BufferAt(640, 0), 0);
    EXPECT_EQ(BufferAt(0, 400), 0);

    // An absent chunk draws nothing.
    FillBuffer(9);
    CA_CacheScreen(161);
    EXPECT_EQ(BufferAt(0, 0), 9);
}

TEST_F(ScreenChunks, StartupScreenIsPresented)
{
    OpenTestScreen(640, 400, 8);
    FinishSignon(STARTUP_PIC);
    EXPECT_EQ(DisplayAt(0, 0), ScreenPixel(0, 0));
    EXPECT_EQ(DisplayAt(639, 399), ScreenPixel(319, 199));
}

TEST_F(ScreenChunks, LatchesFromTheGraphicsFile)
{
    OpenTestScreen(640, 400);
    LoadLatchMem();
    for (int c = LATCHPICS_LUMP_START; c <= LATCHPICS_LUMP_END; c++)
        ASSERT_EQ(grsegs[c], nullptr) << c;
    EXPECT_EQ(grsegs[STARTTILE8], nullptr);

    // The sample tiles: byte i of tile t is 3t + i, row by row.
    FillBuffer(0);
    VWB_DrawTile8(0, 0, 5);
    EXPECT_EQ(BufferAt(0, 0), 15);
    EXPECT_EQ(BufferAt(2 * 7, 2 * 7), 15 + 63);
    EXPECT_EQ(BufferAt(2 * 3 + 1, 2 * 1 + 1), 15 + 11);

    LatchDrawPic(1, 10, 120);
    EXPECT_EQ(BufferAt(16, 20), 7);
    EXPECT_EQ(BufferAt(18, 20), 120);
    EXPECT_EQ(BufferAt(16 + 31, 20 + 7), 120);
}

TEST(MalformedGraphics, FontsAndPicturesThatDoNotFitTheirChunks)
{
    ForgetTestChunksAtExit lent;
    OpenTestScreen(320, 200);
    std::vector<uint8_t> font = MakeFontRecord(3, {{'A', {"#.#", ".#.", "#.#"}}});
    UseChunk(STARTFONT, font);
    fontnumber = 0;
    px = py = 10;
    VWB_DrawPropString("A");

    // The glyph's last byte falls outside the record.
    grsegsize[STARTFONT] -= 1;
    px = py = 10;
    EXPECT_QUIT(VWB_DrawPropString("A"), "font 0 is malformed: character 65 lies outside it!");
    // A record too short for its own tables.
    grsegsize[STARTFONT] = FONT_HEADER_SIZE - 1;
    uint16_t w, h;
    EXPECT_QUIT(VW_MeasurePropString("A", &w, &h), "font 0 is malformed");
    // A glyph said to start before the record.
    font[FONT_LOCATIONS + 2 * 'A'] = 0xFF;
    font[FONT_LOCATIONS + 2 * 'A' + 1] = 0xFF;
    grsegsize[STARTFONT] = static_cast<int32_t>(font.size());
    EXPECT_QUIT(VWB_DrawPropString("A"), "character 65 lies outside it!");

    // A picture bigger than its chunk.
    std::vector<pictabletype> sizes(NUMPICS, pictabletype{8, 4});
    pictable = sizes.data();
    std::vector<uint8_t> pic(31, 1);
    UseChunk(3, pic);
    EXPECT_QUIT(VWB_DrawPic(0, 0, 3), "VWB_DrawPic: picture 3 is malformed: 8x4 does not fit");
    pic.push_back(1);
    UseChunk(3, pic);
    VWB_DrawPic(0, 0, 3);
    sizes[0] = {6, 4}; // a width that is no multiple of 4 still reads inside
    std::vector<uint8_t> narrow(16, 2);
    UseChunk(3, narrow);
    VWB_DrawPic(0, 0, 3);
    EXPECT_EQ(BufferAt(5, 3), 2);
}
