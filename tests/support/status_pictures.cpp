// Status pictures for drawing tests.
#include "support/status_pictures.h"

#include <vector>

#include "ca/ca.h"
#include "main/params.h"
#include "support/screen_support.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

std::vector<pictabletype> sizes(NUMPICS, pictabletype{8, 8});
std::vector<uint8_t> statusbar; // borrowed by the cache: ForgetTestChunks lets go

// Takes the absolute picture number, not an index into the picture table; all the ranges include
// both ends.
pictabletype SizeOf(int pic)
{
    if (pic >= 91 && pic <= 98)
        return {48, 24};
    if (pic >= 99 && pic <= 112)
        return {8, 16};
    if (pic >= 113 && pic <= 136)
        return {24, 32};
    if (pic == 86)
        return {320, 40};
    return {8, 8};
}

} // namespace

void LatchStatusPictures(unsigned width, unsigned height)
{
    for (int pic = STARTPICS; pic < STARTPICS + NUMPICS; pic++)
        sizes[static_cast<size_t>(pic - STARTPICS)] = SizeOf(pic);
    // pictable goes on pointing at sizes after the return, which is why the vector lives outside
    // the function.
    pictable = sizes.data();

    CacheCopy(STARTTILE8, std::vector<uint8_t>(NUMTILE8 * 64, 1));
    for (int c = LATCHPICS_LUMP_START; c <= LATCHPICS_LUMP_END; c++)
    {
        pictabletype s = SizeOf(c);
        std::vector<uint8_t> rows(static_cast<size_t>(s.width * s.height), static_cast<uint8_t>(c));
        CacheCopy(c, ToPlanar(rows, s.width, s.height));
    }
    std::vector<uint8_t> bar(320 * 40, 86);
    // Leaves a border of colour 86: four lines above, three below and nine pixels at each side.
    for (int y = 4; y < 40 - 3; y++)
        for (int x = 9; x < 320 - 9; x++)
            bar[static_cast<size_t>(y * 320 + x)] = 87;
    statusbar = ToPlanar(bar, 320, 40);
    UseChunk(86, statusbar);

    OpenTestScreen(width, height);
    LoadLatchMem();
}

int StatusPicAt(int x, int y)
{
    // The shift by 4 halves the side margin and turns it into 8-pixel columns. On an 800-wide
    // screen at scale 2, (800 - 640) >> 4 is 10, so cell 3 is column 16, pixel 128.
    int sf = scaleFactor;
    int column = ((static_cast<int>(screenWidth) - 320 * sf) >> 4) + sf * x;
    int row = static_cast<int>(screenHeight) - sf * (40 - y);
    return BufferAt(column * 8, row);
}
