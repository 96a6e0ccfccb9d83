// Fuzz target: the graphics dictionary, header and file, read and every
// chunk expanded by the game's own routines, also as a full screen (the
// screen loader's part that reads the file). Every picture the picture
// table sizes and every font glyph is put to the checks the screens make
// before they draw it, and one they pass is read as they read it, so a
// check that lets a bad picture or glyph through shows as a read outside
// its chunk. Input:
// a flags byte (bit 0: --ignorenumchunks; bits 1-2: a kq6, kq3 or kq1 set),
// then the dictionary and the header (each after its 16-bit length), then
// the graphics file.
#include "ca/ca.h"
#include "fuzz_common.h"
#include "main/bytes.h"
#include "main/params.h"

namespace
{

// Every byte a picture of width x height reads, plane by plane.
unsigned ReadPicture(const uint8_t* pic, int width, int height)
{
    unsigned sum = 0;
    const int64_t plane = static_cast<int64_t>(width >> 2) * height;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            sum += pic[(x & 3) * plane + static_cast<int64_t>(y) * (width >> 2) + (x >> 2)];
    return sum;
}

// Every byte of the glyphs of a font record.
unsigned ReadGlyphs(const uint8_t* font, int32_t size)
{
    unsigned sum = 0;
    const int height = ReadLE16s(font);
    for (int c = 0; c < 256; c++)
    {
        const int width = static_cast<int8_t>(font[FONT_WIDTHS + c]);
        if (width <= 0 || !CA_GlyphFits(font, size, static_cast<unsigned char>(c)))
            continue;
        const uint8_t* glyph = font + ReadLE16s(font + FONT_LOCATIONS + 2 * c);
        for (int i = 0; i < width * height; i++)
            sum += glyph[i];
    }
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFileArguments(argc, argv, FUZZ_FILE_MAX_LEN);
    FuzzSetUp(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    param_ignorenumchunks = flags & 1;
    const int missing[4] = {0, 3, 5, 0};
    numEpisodesMissing = missing[(flags >> 1) & 3];
    auto parts = FuzzSplit(data + 1, size - 1, 3);
    FuzzWriteFile("vgadict.kq6", parts[0].data(), parts[0].size());
    FuzzWriteFile("vgahead.kq6", parts[1].data(), parts[1].size());
    FuzzWriteFile("vgagraph.kq6", parts[2].data(), parts[2].size());
    static uint8_t screen[SCREEN_BYTES];
    static volatile unsigned sink;
    try
    {
        CAL_SetupGrFile();
        for (int c = 0; c < NUMCHUNKS; c++)
        {
            CA_CacheGrChunk(c);
            if (!grsegs[c])
                continue;
            sink = sink + FuzzTouch(grsegs[c], static_cast<size_t>(grsegsize[c]));
            if (c >= STARTFONT && c < STARTFONT + NUMFONTS && grsegsize[c] >= FONT_HEADER_SIZE)
                sink = sink + ReadGlyphs(grsegs[c], grsegsize[c]);
            if (c >= STARTPICS && c < STARTPICS + NUMPICS && pictable)
            {
                const pictabletype& p = pictable[c - STARTPICS];
                if (p.width > 0 && p.height > 0 && CA_PictureFits(p.width, p.height, grsegsize[c]))
                    sink = sink + ReadPicture(grsegs[c], p.width, p.height);
            }
        }
        for (int c = 0; c < NUMCHUNKS; c++)
        {
            if (CAL_ExpandScreen(c, screen))
                sink = sink + screen[SCREEN_BYTES - 1];
        }
    }
    catch (const FuzzQuit&)
    {
    }
    CA_Shutdown();
    return 0;
}
