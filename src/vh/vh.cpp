// Pictures, fonts, latches and the fizzle fade. Draws the graphics file's 2D
// material - proportional text, pictures, 8 x 8 tiles, bars and lines in
// virtual coordinates - onto the screen buffer through the video
// primitives, keeps the latch surfaces for the status bar and the play
// frame, presents the buffer and dissolves it onto the display. It reads
// cached chunks but never loads or frees the graphics file itself, except
// that the latches release the chunks they copied.
#include "vh/vh.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include "ca/ca.h"
#include "in/in.h"
#include "main/bytes.h"
#include "main/params.h"
#include "main/quit.h"
#include "vl/vl.h"
#include "winmain/clock.h"

int32_t px, py;
int32_t fontnumber;
uint8_t fontcolor, backcolor;

SDL_Surface* latchpics[NUMLATCHPICS];

int32_t rndbits_y;
int32_t rndmask;

namespace
{

// Feedback taps of maximal-length shift registers of 17 to 25 bits.
constexpr uint32_t rndmasks[] = {
    0x00012000, // 17 bits
    0x00020400, // 18
    0x00040023, // 19
    0x00090000, // 20
    0x00140000, // 21
    0x00300000, // 22
    0x00420000, // 23
    0x00e10000, // 24
    0x01200000, // 25
};

// The current font's record. The graphics file is outside input: a record
// too short for its tables ends the game with a message.
const uint8_t* FontOf(const char* who, int32_t* size)
{
    const uint8_t* font = nullptr;
    int chunk = STARTFONT + fontnumber;
    if (fontnumber >= 0 && fontnumber < NUMFONTS)
        font = grsegs[chunk];
    if (!font)
        Quit("%s: font %i is not loaded!", who, static_cast<int>(fontnumber));
    *size = grsegsize[chunk];
    if (*size < FONT_HEADER_SIZE)
        Quit("%s: font %i is malformed: %i bytes, too short for its tables!", who,
             static_cast<int>(fontnumber), static_cast<int>(*size));
    return font;
}

// A picture whose size in the picture table does not fit its chunk would be
// read from beyond the chunk: that ends the game with a message.
void CheckPicture(int chunknum, int width, int height, const char* who)
{
    if (!CA_PictureFits(width, height, grsegsize[chunknum]))
        Quit("%s: picture %i is malformed: %ix%i does not fit its %i bytes!", who, chunknum, width,
             height, static_cast<int>(grsegsize[chunknum]));
}

const uint8_t* PicOf(int chunknum, int* width, int* height, const char* who)
{
    if (chunknum < STARTPICS || chunknum >= STARTPICS + NUMPICS || !pictable || !grsegs[chunknum])
        Quit("%s: picture %i is not loaded!", who, chunknum);
    *width = pictable[chunknum - STARTPICS].width;
    *height = pictable[chunknum - STARTPICS].height;
    CheckPicture(chunknum, *width, *height, who);
    return grsegs[chunknum];
}

} // namespace

// ---------------------------------------------------------------------------
// Proportional text

void VWL_MeasureString(const char* string, uint16_t* width, uint16_t* height, const uint8_t* font)
{
    *height = static_cast<uint16_t>(ReadLE16s(font));
    uint16_t w = 0;
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(string); *s; s++)
        w = static_cast<uint16_t>(w + static_cast<int8_t>(font[FONT_WIDTHS + *s]));
    *width = w;
}

void VW_MeasurePropString(const char* string, uint16_t* width, uint16_t* height)
{
    int32_t size;
    VWL_MeasureString(string, width, height, FontOf("VW_MeasurePropString", &size));
}

void VWB_DrawPropString(const char* string)
{
    int32_t size;
    const uint8_t* font = FontOf("VWB_DrawPropString", &size);
    const int height = ReadLE16s(font);
    const int sf = scaleFactor;
    const int bufw = VL_SurfaceWidth(curSurface);
    const int bufh = VL_SurfaceHeight(curSurface);
    uint8_t* vbuf = VL_LockPixels(curSurface);

    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(string); *s; s++)
    {
        const int w = static_cast<int8_t>(font[FONT_WIDTHS + *s]);
        const int location = ReadLE16s(font + FONT_LOCATIONS + 2 * *s);
        if (w <= 0)
            continue;
        if (!CA_GlyphFits(font, size, *s))
            Quit("VWB_DrawPropString: font %i is malformed: character %i lies outside it!",
                 static_cast<int>(fontnumber), *s);
        const uint8_t* glyph = font + location;
        for (int col = 0; col < w; col++, px++)
        {
            // A string too long for the screen loses its pixels beyond the
            // buffer's edge instead of writing past the buffer.
            const int rx = px * sf;
            if (rx < 0 || rx + sf > bufw)
                continue;
            for (int r = 0; r < height; r++)
            {
                if (!glyph[r * w + col])
                    continue;
                const int ry = (py + r) * sf;
                if (ry < 0 || ry + sf > bufh)
                    continue;
                uint8_t* d = vbuf + static_cast<size_t>(ry) * curPitch + static_cast<size_t>(rx);
                for (int j = 0; j < sf; j++, d += curPitch)
                    std::memset(d, fontcolor, static_cast<size_t>(sf));
            }
        }
    }
    VL_UnlockSurface(curSurface);
}

// ---------------------------------------------------------------------------
// Pictures, tiles, bars

void VWB_DrawPic(int x, int y, int chunknum)
{
    int width, height;
    const uint8_t* pic = PicOf(chunknum, &width, &height, "VWB_DrawPic");
    VL_MemToScreen(pic, width, height, x & ~7, y);
}

void VWB_DrawPicScaledCoord(int scx, int scy, int chunknum)
{
    int width, height;
    const uint8_t* pic = PicOf(chunknum, &width, &height, "VWB_DrawPicScaledCoord");
    VL_MemToScreenScaledCoord(pic, width, height, scx, scy);
}

void VWB_DrawTile8(int x, int y, int tile)
{
    if (!latchpics[0])
        Quit("VWB_DrawTile8: the tiles are not loaded!");
    VL_LatchToScreen(latchpics[0], (tile & 7) * 8, (tile >> 3) * 8, 8, 8, x, y);
}

void VWB_DrawTile8M(int x, int y, int tile)
{
    if (!grsegs[STARTTILE8M] || tile < 0 || (tile + 1) * 64 > grsegsize[STARTTILE8M])
        Quit("VWB_DrawTile8M: tile %i is not loaded!", tile);
    VL_MemToScreen(grsegs[STARTTILE8M] + tile * 64, 8, 8, x, y);
}

void VWB_Bar(int x, int y, int width, int height, int color)
{
    VL_Bar(x, y, width, height, color);
}

void VWB_Plot(int x, int y, int color)
{
    if (scaleFactor == 1)
        VL_Plot(x, y, color);
    else
        VL_Bar(x, y, 1, 1, color);
}

void VWB_Hlin(int x1, int x2, int y, int color)
{
    if (scaleFactor == 1)
        VL_Hlin(x1, y, x2 - x1 + 1, color);
    else
        VL_Bar(x1, y, x2 - x1 + 1, 1, color);
}

void VWB_Vlin(int y1, int y2, int x, int color)
{
    if (scaleFactor == 1)
        VL_Vlin(x, y1, y2 - y1 + 1, color);
    else
        VL_Bar(x, y1, 1, y2 - y1 + 1, color);
}

// ---------------------------------------------------------------------------
// Latches

namespace
{

SDL_Surface* LatchOf(int picnum, const char* who)
{
    if (picnum < LATCHPICS_LUMP_START || picnum > LATCHPICS_LUMP_END ||
        !latchpics[2 + picnum - LATCHPICS_LUMP_START])
        Quit("%s: picture %i is not latched!", who, picnum);
    return latchpics[2 + picnum - LATCHPICS_LUMP_START];
}

} // namespace

void LatchDrawPic(int x, int y, int picnum)
{
    VL_LatchToScreen(LatchOf(picnum, "LatchDrawPic"), x * 8, y);
}

void LatchDrawPicScaledCoord(int scx, int scy, int picnum)
{
    VL_LatchToScreenScaledCoord(LatchOf(picnum, "LatchDrawPicScaledCoord"), scx * 8, scy);
}

void LoadLatchMem()
{
    // Loading again (tests do) replaces the surfaces of the last time.
    for (SDL_Surface*& latch : latchpics)
    {
        VL_FreeSurface(latch);
        latch = nullptr;
    }

    SDL_Surface* tiles = VL_NewLatchSurface(8 * 8, (NUMTILE8 / 8) * 8);
    if (!tiles)
        Quit("Unable to create surface for tiles!");
    latchpics[0] = tiles;

    CA_CacheGrChunk(STARTTILE8);
    const uint8_t* src = grsegs[STARTTILE8];
    if (!src || grsegsize[STARTTILE8] < NUMTILE8 * 64)
        Quit("LoadLatchMem: the graphics file has no tiles (chunk %i)!", STARTTILE8);
    for (int i = 0; i < NUMTILE8; i++, src += 64)
        VL_MemToLatch(src, 8, 8, tiles, (i & 7) * 8, (i >> 3) * 8);
    // A latch keeps its own copy, so the cached chunk goes at once.
    CA_UnCacheGrChunk(STARTTILE8);

    for (int c = LATCHPICS_LUMP_START; c <= LATCHPICS_LUMP_END; c++)
    {
        const int width = pictable[c - STARTPICS].width;
        const int height = pictable[c - STARTPICS].height;
        // The picture is checked against its chunk before a surface of its
        // size is made, so a table entry of a huge size is refused without
        // asking for the memory.
        CA_CacheGrChunk(c);
        if (!grsegs[c])
            Quit("LoadLatchMem: the graphics file has no picture %i!", c);
        CheckPicture(c, width, height, "LoadLatchMem");
        SDL_Surface* surface = VL_NewLatchSurface(width, height);
        if (!surface)
            Quit("Unable to create surface for picture!");
        latchpics[2 + c - LATCHPICS_LUMP_START] = surface;
        VL_MemToLatch(grsegs[c], width, height, surface, 0, 0);
        CA_UnCacheGrChunk(c);
    }
}

// ---------------------------------------------------------------------------

void VL_MungePic(uint8_t* source, int width, int height)
{
    if (width & 3)
        Quit("VL_MungePic: Not divisable by 4!");
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
    uint8_t* temp = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    CHECKMALLOCRESULT(temp);
    std::memcpy(temp, source, size);

    uint8_t* dest = source;
    const int pwidth = width / 4;
    for (int plane = 0; plane < 4; plane++)
        for (int y = 0; y < height; y++)
        {
            const uint8_t* row = temp + static_cast<size_t>(y) * static_cast<size_t>(width);
            for (int x = 0; x < pwidth; x++)
                *dest++ = row[x * 4 + plane];
        }
    std::free(temp);
}

void VH_UpdateScreen()
{
    VL_PresentBuffer();
}

int log2_ceil(uint32_t n)
{
    int k = 0;
    uint64_t v = 1;
    while (v < n)
    {
        v <<= 1;
        k++;
    }
    return k;
}

void VH_Startup()
{
    rndbits_y = log2_ceil(screenHeight);
    int n = log2_ceil(screenWidth) + rndbits_y;
    if (n < 17)
        n = 17;
    else if (n > 25)
        n = 25;
    rndmask = static_cast<int32_t>(rndmasks[n - 17]);
}

uint32_t VHL_FizzleStep(uint32_t v)
{
    const bool out = v & 1;
    v >>= 1;
    if (!out)
        v ^= static_cast<uint32_t>(rndmask);
    return v;
}

bool FizzleFade(SDL_Surface* source, SDL_Surface* dest, int x1, int y1, unsigned width,
                unsigned height, unsigned frames, bool abortable)
{
    // The rectangle is the caller's, but it must lie on both surfaces.
    if (x1 < 0 || y1 < 0 || x1 + static_cast<long>(width) > VL_SurfaceWidth(source) ||
        y1 + static_cast<long>(height) > VL_SurfaceHeight(source) ||
        x1 + static_cast<long>(width) > VL_SurfaceWidth(dest) ||
        y1 + static_cast<long>(height) > VL_SurfaceHeight(dest))
        Quit("FizzleFade: Rectangle out of bounds!");

    // No frames, or more frames than pixels, would divide by zero or copy
    // nothing a frame for ever; the fade takes at least a pixel a frame.
    if (frames == 0)
        frames = 1;
    unsigned pixperframe = width * height / frames;
    if (pixperframe == 0)
        pixperframe = 1;

    IN_StartAck();

    uint32_t frame = GetTimeCount();
    uint32_t rndval = 0;
    const uint32_t ymask = (1u << rndbits_y) - 1;
    const unsigned srcPitch = VL_SurfacePitch(source);
    const unsigned destPitch = VL_SurfacePitch(dest);
    const int bpp = VL_SurfaceBytesPerPixel(dest);

    // On a deeper display each index is written as its current colour.
    static uint32_t mapped[256];
    if (bpp != 1)
        for (int i = 0; i < 256; i++)
            mapped[i] = VL_MapColor(dest, curpal[i]);

    const uint8_t* srcptr = VL_LockPixels(source);
    for (;;)
    {
        if (abortable && IN_CheckAck())
        {
            VL_UnlockSurface(source);
            VH_UpdateScreen();
            return true;
        }

        uint8_t* destptr = VL_LockPixels(dest);
        bool finished = false;
        for (unsigned p = 0; p < pixperframe;)
        {
            const uint32_t x = rndval >> rndbits_y;
            const uint32_t y = rndval & ymask;
            rndval = VHL_FizzleStep(rndval);
            if (x < width && y < height)
            {
                const size_t sx = static_cast<size_t>(x1) + x, sy = static_cast<size_t>(y1) + y;
                const uint8_t col = srcptr[sy * srcPitch + sx];
                uint8_t* d = destptr + sy * destPitch + sx * static_cast<size_t>(bpp);
                switch (bpp)
                {
                    case 1:
                        *d = col;
                        break;
                    case 2:
                        *reinterpret_cast<uint16_t*>(d) = static_cast<uint16_t>(mapped[col]);
                        break;
                    case 3:
                        // Three bytes in the machine's own order.
                        if constexpr (std::endian::native == std::endian::little)
                        {
                            d[0] = static_cast<uint8_t>(mapped[col]);
                            d[1] = static_cast<uint8_t>(mapped[col] >> 8);
                            d[2] = static_cast<uint8_t>(mapped[col] >> 16);
                        }
                        else
                        {
                            d[0] = static_cast<uint8_t>(mapped[col] >> 16);
                            d[1] = static_cast<uint8_t>(mapped[col] >> 8);
                            d[2] = static_cast<uint8_t>(mapped[col]);
                        }
                        break;
                    default:
                        *reinterpret_cast<uint32_t*>(d) = mapped[col];
                        break;
                }
                p++;
            }
            // Starting from 0 the register visits every other value once
            // before it comes back to 0: then every pixel has been copied.
            if (rndval == 0)
            {
                finished = true;
                break;
            }
        }

        VL_UnlockSurface(dest);
        if (finished)
        {
            VL_UnlockSurface(source);
            VL_UpdateSurface(dest);
            return false;
        }
        VL_UpdateSurface(dest);

        frame++;
        while (static_cast<int32_t>(GetTimeCount() - frame) < 0)
            PL_Delay(1);
    }
}

void VH_ResetState()
{
    for (SDL_Surface*& latch : latchpics)
    {
        if (latch)
            VL_FreeSurface(latch);
        latch = nullptr;
    }
    px = py = 0;
    fontnumber = 0;
    fontcolor = backcolor = 0;
    rndbits_y = 0;
    rndmask = 0;
}
