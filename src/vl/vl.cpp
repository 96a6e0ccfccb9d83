// Video surfaces, palette and fades. Owns the display surface, the 8-bit
// screen buffer that everything is drawn into, the current palette with its
// fades, and the primitives that write pixels. Every primitive checks its
// rectangle and stops the program with a message naming itself rather than
// write outside the screen. This file must not know about pictures, fonts or
// the graphics file; those are drawn through the primitives here. What the
// video system itself does - opening the display, surfaces, palettes handed
// to it, blits - is in vl/vl_sdl.cpp.
#include "vl/vl.h"

#include <cstddef>
#include <cstring>

#include "main/params.h"
#include "main/quit.h"
#include "vl/vl_threads.h"
#include "winmain/clock.h"

bool screenfaded;

namespace
{

// Fade work buffers: the palette when the fade began and the palette of the
// current step.
palcolor palette1[256], palette2[256];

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

void VL_GetColor(int color, int* red, int* green, int* blue)
{
    const palcolor& c = curpal[color & 255];
    *red = c.r;
    *green = c.g;
    *blue = c.b;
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
// Primitives

void VL_Plot(int x, int y, int color)
{
    if (!Inside(x, y, 1, 1))
        Quit("VL_Plot: Pixel out of bounds!");
    uint8_t* dest = VL_LockPixels(curSurface);
    dest[static_cast<size_t>(y) * curPitch + static_cast<size_t>(x)] = static_cast<uint8_t>(color);
    VL_UnlockSurface(curSurface);
}

uint8_t VL_GetPixel(int x, int y)
{
    if (!Inside(x, y, 1, 1))
        Quit("VL_GetPixel: Pixel out of bounds!");
    uint8_t* src = VL_LockPixels(curSurface);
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
    uint8_t* dest = VL_LockPixels(curSurface);
    std::memset(dest + static_cast<size_t>(y) * curPitch + static_cast<size_t>(x),
                static_cast<uint8_t>(color), static_cast<size_t>(width));
    VL_UnlockSurface(curSurface);
}

void VL_Vlin(int x, int y, int height, int color)
{
    if (!Inside(x, y, 1, height))
        Quit("VL_Vlin: Destination rectangle out of bounds!");
    uint8_t* dest = VL_LockPixels(curSurface);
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
    uint8_t* dest = VL_LockPixels(curSurface);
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
    if (!Inside(x, y, width, height) ||
        static_cast<long>(x) + width > VL_SurfaceWidth(destSurface) ||
        static_cast<long>(y) + height > VL_SurfaceHeight(destSurface))
        Quit("VL_MemToLatch: Destination rectangle out of bounds!");

    uint8_t* dest = VL_LockPixels(destSurface);
    unsigned pitch = VL_SurfacePitch(destSurface);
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

    uint8_t* vbuf = VL_LockPixels(curSurface);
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
    if (xsrc < 0 || ysrc < 0 || static_cast<long>(xsrc) + width > VL_SurfaceWidth(source) ||
        static_cast<long>(ysrc) + height > VL_SurfaceHeight(source))
        Quit("VL_LatchToScreenScaledCoord: Source rectangle out of bounds!");

    if (scaleFactor == 1 && VL_DisplayIsPaletted())
    {
        // Both surfaces carry the game palette, so the blit copies indices.
        VL_BlitRect(source, xsrc, ysrc, width, height, curSurface, scxdest, scydest);
        return;
    }

    // Byte by byte: on a deeper display the buffer's colours follow the
    // fades, and a blit would convert the latch's indices through them.
    const uint8_t* src = VL_LockPixels(source);
    unsigned srcPitch = VL_SurfacePitch(source);
    uint8_t* vbuf = VL_LockPixels(curSurface);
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
    VL_LatchToScreenScaledCoord(source, 0, 0, VL_SurfaceWidth(source), VL_SurfaceHeight(source),
                                scxdest, scydest);
}

void VL_LatchToScreen(SDL_Surface* source, int xsrc, int ysrc, int width, int height, int xdest,
                      int ydest)
{
    VL_LatchToScreenScaledCoord(source, xsrc, ysrc, width, height, scaleFactor * xdest,
                                scaleFactor * ydest);
}

void VL_LatchToScreen(SDL_Surface* source, int x, int y)
{
    VL_LatchToScreenScaledCoord(source, 0, 0, VL_SurfaceWidth(source), VL_SurfaceHeight(source),
                                scaleFactor * x, scaleFactor * y);
}

void VL_ResetState()
{
    VLL_ResetThreads(); // first: no thread may be presenting while the surfaces go
    VLL_ResetVideo();
    screenfaded = false;
    std::memset(palette1, 0, sizeof(palette1));
    std::memset(palette2, 0, sizeof(palette2));
}
