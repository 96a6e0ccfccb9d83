// Video surfaces, palette and fades. Owns the display surface, the 8-bit
// screen buffer that everything is drawn into, the current palette with its
// fades, and the primitives that write pixels. Every primitive checks its
// rectangle and stops the program with a message naming itself rather than
// write outside the screen. This file must not know about pictures, fonts or
// the graphics file; those are drawn through the primitives here.
#include "vl/vl.h"

#include <SDL.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "main/main.h"
#include "winmain/platform.h"

static_assert(sizeof(palcolor) == sizeof(SDL_Color), "palette entries are handed to SDL as is");
static_assert(offsetof(palcolor, r) == offsetof(SDL_Color, r) &&
                  offsetof(palcolor, g) == offsetof(SDL_Color, g) &&
                  offsetof(palcolor, b) == offsetof(SDL_Color, b) &&
                  offsetof(palcolor, unused) == offsetof(SDL_Color, unused),
              "palette entries are handed to SDL as is");

SDL_Surface* screen;
SDL_Surface* screenBuffer;
SDL_Surface* curSurface;
unsigned screenPitch, bufferPitch, curPitch;
constexpr int SCALEFACTOR_AT_LOAD = 1;
int scaleFactor = SCALEFACTOR_AT_LOAD;
bool screenfaded;

palcolor curpal[256];

int16_t* pixelangle;
int32_t* wallheight;

namespace
{

// Fade work buffers: the palette when the fade began and the palette of the
// current step.
palcolor palette1[256], palette2[256];

// Whether the display itself is 8 bits deep: palette changes then go to its
// hardware palette; on a deeper display they change the buffer's colours and
// the buffer is pushed again.
bool paletted;

// Palettes on their way to SDL; kept here so that no palette change
// allocates.
SDL_Color sdlpal[256];

SDL_Color* ToSDL(const palcolor* pal, int count)
{
    std::memcpy(sdlpal, pal, sizeof(SDL_Color) * static_cast<size_t>(count));
    return sdlpal;
}

uint8_t* PixelsOf(SDL_Surface* surface)
{
    uint8_t* p = VL_LockSurface(surface);
    // A failed lock is not reported; drawing goes on with the pixel pointer.
    return p ? p : static_cast<uint8_t*>(surface->pixels);
}

void PushBuffer()
{
    SDL_BlitSurface(curSurface, nullptr, screen, nullptr);
    SDL_UpdateRect(screen, 0, 0, 0, 0);
}

bool Inside(int x, int y, int width, int height)
{
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 &&
           static_cast<long>(x) + width <= static_cast<long>(screenWidth) &&
           static_cast<long>(y) + height <= static_cast<long>(screenHeight);
}

// Index of pixel (x, y) in a four-plane picture of width w and height h.
inline size_t PlanarIndex(int w, int h, int x, int y)
{
    return static_cast<size_t>(w >> 2) * static_cast<size_t>(y + h * (x & 3)) +
           static_cast<size_t>(x >> 2);
}

// Fills a scale x scale square at dest.
inline void FillSquare(uint8_t* dest, unsigned pitch, int scale, uint8_t color)
{
    for (int j = 0; j < scale; j++, dest += pitch)
        std::memset(dest, color, static_cast<size_t>(scale));
}

} // namespace

void VL_SetVGAPlaneMode()
{
    SDL_WM_SetCaption("Kestrath 3D", nullptr);

    // An 8-bit display needs its own hardware palette, or every fade would
    // remap the buffer's colours to the nearest ones left.
    int bits = screenBits;
    if (!bits)
    {
        const SDL_VideoInfo* info = SDL_GetVideoInfo();
        bits = info && info->vfmt ? info->vfmt->BitsPerPixel : 0;
    }
    Uint32 flags = 0;
    if (bits == 8)
        flags |= SDL_HWPALETTE;
    if (fullscreen)
        flags |= SDL_FULLSCREEN;

    screen = SDL_SetVideoMode(static_cast<int>(screenWidth), static_cast<int>(screenHeight),
                              screenBits, flags);
    if (!screen)
    {
        std::printf("Unable to set %ix%ix%i video mode: %s\n", static_cast<int>(screenWidth),
                    static_cast<int>(screenHeight), screenBits, SDL_GetError());
        std::fflush(stdout);
        std::exit(1);
    }
    paletted = screen->format->BitsPerPixel == 8;

    SDL_ShowCursor(SDL_DISABLE);
    SDL_SetColors(screen, ToSDL(gamepal, 256), 0, 256);
    std::memcpy(curpal, gamepal, sizeof(curpal));

    // Opening the mode again (tests do) replaces what the last one made.
    if (screenBuffer)
        SDL_FreeSurface(screenBuffer);
    screenBuffer = SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(screenWidth),
                                        static_cast<int>(screenHeight), 8, 0, 0, 0, 0);
    if (!screenBuffer)
    {
        std::printf("Unable to create screen buffer surface: %s\n", SDL_GetError());
        std::fflush(stdout);
        std::exit(1);
    }
    SDL_SetColors(screenBuffer, ToSDL(gamepal, 256), 0, 256);

    screenPitch = screen->pitch;
    bufferPitch = screenBuffer->pitch;
    curSurface = screenBuffer;
    curPitch = bufferPitch;

    scaleFactor = static_cast<int>(screenWidth / 320);
    if (static_cast<int>(screenHeight / 200) < scaleFactor)
        scaleFactor = static_cast<int>(screenHeight / 200);

    std::free(pixelangle);
    std::free(wallheight);
    pixelangle = static_cast<int16_t*>(std::malloc(screenWidth * sizeof(int16_t)));
    CHECKMALLOCRESULT(pixelangle);
    wallheight = static_cast<int32_t*>(std::malloc(screenWidth * sizeof(int32_t)));
    CHECKMALLOCRESULT(wallheight);
}

void VL_Shutdown() {}

// ---------------------------------------------------------------------------
// Palette

void VL_ConvertPalette(const uint8_t* srcpal, palcolor* destpal, int count)
{
    for (int i = 0; i < count; i++)
    {
        destpal[i].r = static_cast<uint8_t>(srcpal[i * 3] * 255 / 63);
        destpal[i].g = static_cast<uint8_t>(srcpal[i * 3 + 1] * 255 / 63);
        destpal[i].b = static_cast<uint8_t>(srcpal[i * 3 + 2] * 255 / 63);
        destpal[i].unused = 0;
    }
}

void VL_FillPalette(int red, int green, int blue)
{
    palcolor pal[256];
    for (palcolor& c : pal)
        c = {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue), 0};
    VL_SetPalette(pal);
}

void VL_SetColor(int color, int red, int green, int blue)
{
    if (color < 0 || color > 255)
        return;
    palcolor c = {static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                  static_cast<uint8_t>(blue), 0};
    curpal[color] = c;
    if (!screen)
        return;
    SDL_Color* col = ToSDL(&c, 1);
    if (paletted)
        SDL_SetPalette(screen, SDL_PHYSPAL, col, color, 1);
    else
    {
        SDL_SetPalette(curSurface, SDL_LOGPAL, col, color, 1);
        PushBuffer();
    }
}

void VL_GetColor(int color, int* red, int* green, int* blue)
{
    const palcolor& c = curpal[color & 255];
    *red = c.r;
    *green = c.g;
    *blue = c.b;
}

void VL_SetPalette(const palcolor* palette)
{
    if (palette != curpal)
        std::memcpy(curpal, palette, sizeof(curpal));
    if (!screen)
        return;
    SDL_Color* col = ToSDL(curpal, 256);
    if (paletted)
        SDL_SetPalette(screen, SDL_PHYSPAL, col, 0, 256);
    else
    {
        SDL_SetPalette(curSurface, SDL_LOGPAL, col, 0, 256);
        PushBuffer();
    }
}

void VL_GetPalette(palcolor* palette)
{
    std::memcpy(palette, curpal, sizeof(curpal));
}

void VL_FadeOut(int start, int end, int red, int green, int blue, int steps)
{
    red = red * 255 / 63;
    green = green * 255 / 63;
    blue = blue * 255 / 63;

    PL_Delay(8);
    VL_GetPalette(palette1);
    std::memcpy(palette2, palette1, sizeof(palette1));

    for (int i = 0; i < steps; i++)
    {
        for (int j = start; j <= end; j++)
        {
            const palcolor& o = palette1[j];
            palette2[j].r = static_cast<uint8_t>(o.r + (red - o.r) * i / steps);
            palette2[j].g = static_cast<uint8_t>(o.g + (green - o.g) * i / steps);
            palette2[j].b = static_cast<uint8_t>(o.b + (blue - o.b) * i / steps);
        }
        PL_Delay(8);
        VL_SetPalette(palette2);
    }

    VL_FillPalette(red, green, blue);
    screenfaded = true;
}

void VL_FadeIn(int start, int end, const palcolor* palette, int steps)
{
    PL_Delay(8);
    VL_GetPalette(palette1);
    std::memcpy(palette2, palette1, sizeof(palette1));

    for (int i = 0; i < steps; i++)
    {
        for (int j = start; j <= end; j++)
        {
            const palcolor& o = palette1[j];
            const palcolor& t = palette[j];
            palette2[j].r = static_cast<uint8_t>(o.r + (t.r - o.r) * i / steps);
            palette2[j].g = static_cast<uint8_t>(o.g + (t.g - o.g) * i / steps);
            palette2[j].b = static_cast<uint8_t>(o.b + (t.b - o.b) * i / steps);
        }
        PL_Delay(8);
        VL_SetPalette(palette2);
    }

    VL_SetPalette(palette);
    screenfaded = false;
}

// ---------------------------------------------------------------------------
// Surfaces

uint8_t* VL_LockSurface(SDL_Surface* surface)
{
    if (SDL_MUSTLOCK(surface))
    {
        if (SDL_LockSurface(surface) < 0)
            return nullptr;
    }
    return static_cast<uint8_t*>(surface->pixels);
}

void VL_UnlockSurface(SDL_Surface* surface)
{
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
}

int VL_SurfaceWidth(const SDL_Surface* surface)
{
    return surface->w;
}

int VL_SurfaceHeight(const SDL_Surface* surface)
{
    return surface->h;
}

unsigned VL_SurfacePitch(const SDL_Surface* surface)
{
    return surface->pitch;
}

// ---------------------------------------------------------------------------
// Primitives

void VL_ClearScreen(int color)
{
    SDL_FillRect(curSurface, nullptr, static_cast<Uint32>(color & 255));
}

void VL_Plot(int x, int y, int color)
{
    if (!Inside(x, y, 1, 1))
        Quit("VL_Plot: Pixel out of bounds!");
    uint8_t* dest = PixelsOf(curSurface);
    dest[static_cast<size_t>(y) * curPitch + static_cast<size_t>(x)] = static_cast<uint8_t>(color);
    VL_UnlockSurface(curSurface);
}

uint8_t VL_GetPixel(int x, int y)
{
    if (!Inside(x, y, 1, 1))
        Quit("VL_GetPixel: Pixel out of bounds!");
    uint8_t* src = PixelsOf(curSurface);
    uint8_t col = src[static_cast<size_t>(y) * curPitch + static_cast<size_t>(x)];
    VL_UnlockSurface(curSurface);
    return col;
}

// The rectangle checks below also refuse negative positions and sizes: with
// unsigned coordinates a negative value would wrap round and pass the
// check, and the run would be written far outside the buffer.
void VL_Hlin(int x, int y, int width, int color)
{
    if (!Inside(x, y, width, 1))
        Quit("VL_Hlin: Destination rectangle out of bounds!");
    uint8_t* dest = PixelsOf(curSurface);
    std::memset(dest + static_cast<size_t>(y) * curPitch + static_cast<size_t>(x),
                static_cast<uint8_t>(color), static_cast<size_t>(width));
    VL_UnlockSurface(curSurface);
}

void VL_Vlin(int x, int y, int height, int color)
{
    if (!Inside(x, y, 1, height))
        Quit("VL_Vlin: Destination rectangle out of bounds!");
    uint8_t* dest = PixelsOf(curSurface);
    dest += static_cast<size_t>(y) * curPitch + static_cast<size_t>(x);
    for (int i = 0; i < height; i++, dest += curPitch)
        *dest = static_cast<uint8_t>(color);
    VL_UnlockSurface(curSurface);
}

void VL_BarScaledCoord(int scx, int scy, int scwidth, int scheight, int color)
{
    // A bar of no width or height draws nothing, and a negative size is no
    // size, not a huge one.
    if (scwidth < 0)
        scwidth = 0;
    if (scheight < 0)
        scheight = 0;
    if (!Inside(scx, scy, scwidth, scheight))
        Quit("VL_BarScaledCoord: Destination rectangle out of bounds!");
    uint8_t* dest = PixelsOf(curSurface);
    dest += static_cast<size_t>(scy) * curPitch + static_cast<size_t>(scx);
    for (int i = 0; i < scheight; i++, dest += curPitch)
        std::memset(dest, static_cast<uint8_t>(color), static_cast<size_t>(scwidth));
    VL_UnlockSurface(curSurface);
}

void VL_Bar(int x, int y, int width, int height, int color)
{
    VL_BarScaledCoord(scaleFactor * x, scaleFactor * y, scaleFactor * width, scaleFactor * height,
                      color);
}

// ---------------------------------------------------------------------------
// Memory pictures

void VL_MemToLatch(const uint8_t* source, int width, int height, SDL_Surface* destSurface, int x,
                   int y)
{
    // The picture must fit the screen and, which the screen check alone
    // did not ensure, the surface it is copied into.
    if (!Inside(x, y, width, height) || static_cast<long>(x) + width > destSurface->w ||
        static_cast<long>(y) + height > destSurface->h)
        Quit("VL_MemToLatch: Destination rectangle out of bounds!");

    uint8_t* dest = PixelsOf(destSurface);
    unsigned pitch = destSurface->pitch;
    for (int ysrc = 0; ysrc < height; ysrc++)
    {
        uint8_t* row = dest + static_cast<size_t>(y + ysrc) * pitch + static_cast<size_t>(x);
        for (int xsrc = 0; xsrc < width; xsrc++)
            row[xsrc] = source[PlanarIndex(width, height, xsrc, ysrc)];
    }
    VL_UnlockSurface(destSurface);
}

void VL_MemToScreenScaledCoord(const uint8_t* source, int width, int height, int destx, int desty)
{
    VL_MemToScreenScaledCoord(source, width, height, 0, 0, destx, desty, width, height);
}

void VL_MemToScreenScaledCoord(const uint8_t* source, int origwidth, int origheight, int srcx,
                               int srcy, int destx, int desty, int width, int height)
{
    if (width < 0 || height < 0 || !Inside(destx, desty, width * scaleFactor, height * scaleFactor))
        Quit("VL_MemToScreenScaledCoord: Destination rectangle out of bounds!");
    // The part copied must lie inside the picture, or it would be read from
    // beyond the picture's data.
    if (srcx < 0 || srcy < 0 || static_cast<long>(srcx) + width > origwidth ||
        static_cast<long>(srcy) + height > origheight)
        Quit("VL_MemToScreenScaledCoord: Source rectangle out of bounds!");

    uint8_t* vbuf = PixelsOf(curSurface);
    const int sf = scaleFactor;
    for (int j = 0; j < height; j++)
    {
        uint8_t* row = vbuf + static_cast<size_t>(desty + j * sf) * curPitch;
        for (int i = 0; i < width; i++)
        {
            uint8_t col = source[PlanarIndex(origwidth, origheight, srcx + i, srcy + j)];
            uint8_t* d = row + static_cast<size_t>(destx + i * sf);
            if (sf == 1)
                *d = col;
            else
                FillSquare(d, curPitch, sf, col);
        }
    }
    VL_UnlockSurface(curSurface);
}

void VL_MemToScreen(const uint8_t* source, int width, int height, int x, int y)
{
    VL_MemToScreenScaledCoord(source, width, height, scaleFactor * x, scaleFactor * y);
}

// ---------------------------------------------------------------------------
// Latches

void VL_LatchToScreenScaledCoord(SDL_Surface* source, int xsrc, int ysrc, int width, int height,
                                 int scxdest, int scydest)
{
    if (width < 0 || height < 0 ||
        !Inside(scxdest, scydest, width * scaleFactor, height * scaleFactor))
        Quit("VL_LatchToScreenScaledCoord: Destination rectangle out of bounds!");
    // Nor may the part copied lie outside the latch it is taken from.
    if (xsrc < 0 || ysrc < 0 || static_cast<long>(xsrc) + width > source->w ||
        static_cast<long>(ysrc) + height > source->h)
        Quit("VL_LatchToScreenScaledCoord: Source rectangle out of bounds!");

    if (scaleFactor == 1 && paletted)
    {
        // Both surfaces carry the game palette, so the blit copies indices.
        SDL_Rect srect = {static_cast<Sint16>(xsrc), static_cast<Sint16>(ysrc),
                          static_cast<Uint16>(width), static_cast<Uint16>(height)};
        SDL_Rect drect = {static_cast<Sint16>(scxdest), static_cast<Sint16>(scydest), 0, 0};
        SDL_BlitSurface(source, &srect, curSurface, &drect);
        return;
    }

    // Byte by byte: on a deeper display the buffer's colours follow the
    // fades, and a blit would convert the latch's indices through them.
    const uint8_t* src = PixelsOf(source);
    unsigned srcPitch = source->pitch;
    uint8_t* vbuf = PixelsOf(curSurface);
    const int sf = scaleFactor;
    for (int j = 0; j < height; j++)
    {
        const uint8_t* srow =
            src + static_cast<size_t>(ysrc + j) * srcPitch + static_cast<size_t>(xsrc);
        uint8_t* drow =
            vbuf + static_cast<size_t>(scydest + j * sf) * curPitch + static_cast<size_t>(scxdest);
        if (sf == 1)
            std::memcpy(drow, srow, static_cast<size_t>(width));
        else
            for (int i = 0; i < width; i++)
                FillSquare(drow + static_cast<size_t>(i * sf), curPitch, sf, srow[i]);
    }
    VL_UnlockSurface(curSurface);
    VL_UnlockSurface(source);
}

void VL_LatchToScreenScaledCoord(SDL_Surface* source, int scxdest, int scydest)
{
    VL_LatchToScreenScaledCoord(source, 0, 0, source->w, source->h, scxdest, scydest);
}

void VL_LatchToScreen(SDL_Surface* source, int xsrc, int ysrc, int width, int height, int xdest,
                      int ydest)
{
    VL_LatchToScreenScaledCoord(source, xsrc, ysrc, width, height, scaleFactor * xdest,
                                scaleFactor * ydest);
}

void VL_LatchToScreen(SDL_Surface* source, int x, int y)
{
    VL_LatchToScreenScaledCoord(source, 0, 0, source->w, source->h, scaleFactor * x,
                                scaleFactor * y);
}

void VL_ScreenToScreen(SDL_Surface* source, SDL_Surface* dest)
{
    SDL_BlitSurface(source, nullptr, dest, nullptr);
}

// ---------------------------------------------------------------------------

bool VL_SaveBufferBMP(const char* path)
{
    if (!screenBuffer)
        return false;
    // On an 8-bit display the buffer keeps the game palette and the fades
    // happen in the display's own; the picture is saved as the player sees
    // it, so it takes the current palette for the moment of saving.
    static SDL_Color kept[256];
    SDL_Palette* pal = screenBuffer->format->palette;
    std::memcpy(kept, pal->colors, sizeof(kept));
    SDL_SetPalette(screenBuffer, SDL_LOGPAL, ToSDL(curpal, 256), 0, 256);
    bool ok = SDL_SaveBMP(screenBuffer, path) == 0;
    SDL_SetPalette(screenBuffer, SDL_LOGPAL, kept, 0, 256);
    return ok;
}

void VL_ResetState()
{
    // The display surface is SDL's and goes with the video system; the
    // buffer and the column tables are ours.
    if (screenBuffer)
        SDL_FreeSurface(screenBuffer);
    screen = screenBuffer = curSurface = nullptr;
    screenPitch = bufferPitch = curPitch = 0;
    scaleFactor = SCALEFACTOR_AT_LOAD;
    screenfaded = false;
    std::memset(curpal, 0, sizeof(curpal));
    std::free(pixelangle);
    std::free(wallheight);
    pixelangle = nullptr;
    wallheight = nullptr;
    std::memset(palette1, 0, sizeof(palette1));
    std::memset(palette2, 0, sizeof(palette2));
    paletted = false;
    std::memset(sdlpal, 0, sizeof(sdlpal));
}
