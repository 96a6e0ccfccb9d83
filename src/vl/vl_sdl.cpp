// The video module's side of the video system: the display and the screen
// buffer it opens, the surfaces it creates for latches, palettes handed to
// the display, blits, presenting and saving the buffer. Every SDL call of
// the video, pictures and fizzle code is here, behind the plain functions
// of vl/vl.h; the drawing primitives in vl/vl.cpp see surfaces only as
// pixels, sizes and pitches.
#include "vl/vl.h"

#include <SDL.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "main/params.h"
#include "main/quit.h"
#include "vl/vl_convert.h"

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

palcolor curpal[256];

int16_t* pixelangle;
int32_t* wallheight;

namespace
{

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

// The display's colour of every palette entry, for presenting the buffer
// ourselves: SDL's blit turns one index after another into a colour, which
// costs more than drawing a whole frame at the largest sizes. The table is
// SDL's own: a row of the 256 indices blitted onto a row of the display's
// format, so the display gets exactly the pixels SDL's blit would give. It
// is made again when the buffer's palette or the display's format changes.
struct presenttable_t
{
    uint32_t pixel[256];
    SDL_Color palette[256]; // the colours it was made from
    Uint8 bits;
    Uint32 rmask, gmask, bmask, amask;
    bool valid;
    SDL_Surface* indices; // 256 x 1, 8 bits, pixel i = i
    SDL_Surface* row;     // 256 x 1 in the display's format
};
presenttable_t present;

bool SameFormat(const SDL_PixelFormat* f)
{
    return present.row && f->BitsPerPixel == present.bits && f->Rmask == present.rmask &&
           f->Gmask == present.gmask && f->Bmask == present.bmask && f->Amask == present.amask;
}

// Makes the table for the buffer's palette on the display; false when SDL
// cannot (the buffer is then blitted by SDL).
bool MakePresentTable(const SDL_Palette* pal)
{
    const SDL_PixelFormat* f = screen->format;
    if (!present.indices)
    {
        present.indices = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 1, 8, 0, 0, 0, 0);
        if (!present.indices)
            return false;
        uint8_t* p = static_cast<uint8_t*>(present.indices->pixels);
        for (int i = 0; i < 256; i++)
            p[i] = static_cast<uint8_t>(i);
    }
    if (!SameFormat(f))
    {
        if (present.row)
            SDL_FreeSurface(present.row);
        present.valid = false;
        present.row = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 1, f->BitsPerPixel, f->Rmask,
                                           f->Gmask, f->Bmask, f->Amask);
        if (!present.row)
            return false;
        present.bits = f->BitsPerPixel;
        present.rmask = f->Rmask;
        present.gmask = f->Gmask;
        present.bmask = f->Bmask;
        present.amask = f->Amask;
    }
    SDL_SetColors(present.indices, pal->colors, 0, 256);
    if (SDL_BlitSurface(present.indices, nullptr, present.row, nullptr) < 0)
        return false;
    const int bytes = f->BytesPerPixel;
    const uint8_t* p = static_cast<const uint8_t*>(present.row->pixels);
    for (int i = 0; i < 256; i++)
    {
        uint32_t v = 0;
        std::memcpy(&v, p + i * bytes, static_cast<size_t>(bytes));
        present.pixel[i] = v;
    }
    std::memcpy(present.palette, pal->colors, sizeof(present.palette));
    present.valid = true;
    return true;
}

// Converts the buffer straight into the display; false when it cannot (an
// 8-bit display, a palette of another size, a lock that fails).
bool ConvertBuffer()
{
    const SDL_PixelFormat* f = screen->format;
    const SDL_Palette* pal = curSurface->format->palette;
    if (f->BytesPerPixel < 2 || f->BytesPerPixel > 4 || !pal || pal->ncolors != 256 ||
        curSurface->w != screen->w || curSurface->h != screen->h)
        return false;
    if (!present.valid || !SameFormat(f) ||
        std::memcmp(present.palette, pal->colors, sizeof(present.palette)) != 0)
    {
        if (!MakePresentTable(pal))
            return false;
    }
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) < 0)
        return false;
    VL_Conversion c;
    c.source = static_cast<const uint8_t*>(curSurface->pixels);
    c.sourcepitch = curSurface->pitch;
    c.dest = static_cast<uint8_t*>(screen->pixels);
    c.destpitch = screen->pitch;
    c.width = screen->w;
    c.height = screen->h;
    c.bytes = f->BytesPerPixel;
    c.table = present.pixel;
    VL_ConvertAll(c);
    if (SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
    return true;
}

void PushBuffer()
{
    if (!ConvertBuffer())
        SDL_BlitSurface(curSurface, nullptr, screen, nullptr);
    SDL_UpdateRect(screen, 0, 0, 0, 0);
}

// Hands a palette to the display: its hardware palette when it has one,
// else the buffer's colours, and the buffer is shown again in them.
void ShowPalette(const palcolor* pal, int first, int count)
{
    SDL_Color* col = ToSDL(pal, count);
    if (paletted)
        SDL_SetPalette(screen, SDL_PHYSPAL, col, first, count);
    else
    {
        SDL_SetPalette(curSurface, SDL_LOGPAL, col, first, count);
        PushBuffer();
    }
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

bool VL_DisplayIsPaletted()
{
    return paletted;
}

// ---------------------------------------------------------------------------
// Palette

void VL_SetColor(int color, int red, int green, int blue)
{
    if (color < 0 || color > 255)
        return;
    palcolor c = {static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                  static_cast<uint8_t>(blue), 0};
    curpal[color] = c;
    if (screen)
        ShowPalette(&c, color, 1);
}

void VL_SetPalette(const palcolor* palette)
{
    if (palette != curpal)
        std::memcpy(curpal, palette, sizeof(curpal));
    if (screen)
        ShowPalette(curpal, 0, 256);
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

uint8_t* VL_LockPixels(SDL_Surface* surface)
{
    uint8_t* p = VL_LockSurface(surface);
    // A failed lock is not reported; drawing goes on with the pixel pointer.
    return p ? p : static_cast<uint8_t*>(surface->pixels);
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

int VL_SurfaceBytesPerPixel(const SDL_Surface* surface)
{
    return surface->format->BytesPerPixel;
}

uint32_t VL_MapColor(const SDL_Surface* surface, palcolor color)
{
    return SDL_MapRGB(surface->format, color.r, color.g, color.b);
}

SDL_Surface* VL_NewLatchSurface(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_HWSURFACE, width, height, 8, 0, 0, 0, 0);
    if (surface)
        SDL_SetColors(surface, ToSDL(gamepal, 256), 0, 256);
    return surface;
}

void VL_FreeSurface(SDL_Surface* surface)
{
    if (surface)
        SDL_FreeSurface(surface);
}

// ---------------------------------------------------------------------------
// Copies and presenting

void VL_ClearScreen(int color)
{
    SDL_FillRect(curSurface, nullptr, static_cast<Uint32>(color & 255));
}

void VL_BlitRect(SDL_Surface* source, int xsrc, int ysrc, int width, int height, SDL_Surface* dest,
                 int xdest, int ydest)
{
    SDL_Rect srect = {static_cast<Sint16>(xsrc), static_cast<Sint16>(ysrc),
                      static_cast<Uint16>(width), static_cast<Uint16>(height)};
    SDL_Rect drect = {static_cast<Sint16>(xdest), static_cast<Sint16>(ydest), 0, 0};
    SDL_BlitSurface(source, &srect, dest, &drect);
}

void VL_ScreenToScreen(SDL_Surface* source, SDL_Surface* dest)
{
    SDL_BlitSurface(source, nullptr, dest, nullptr);
}

void VL_PresentBuffer()
{
    if (screen && curSurface)
        PushBuffer();
}

void VL_UpdateSurface(SDL_Surface* surface)
{
    SDL_UpdateRect(surface, 0, 0, 0, 0);
}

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

void VLL_ResetVideo()
{
    // The display surface is SDL's and goes with the video system; the
    // buffer and the column tables are ours.
    if (screenBuffer)
        SDL_FreeSurface(screenBuffer);
    screen = screenBuffer = curSurface = nullptr;
    screenPitch = bufferPitch = curPitch = 0;
    scaleFactor = SCALEFACTOR_AT_LOAD;
    std::memset(curpal, 0, sizeof(curpal));
    std::free(pixelangle);
    std::free(wallheight);
    pixelangle = nullptr;
    wallheight = nullptr;
    paletted = false;
    std::memset(sdlpal, 0, sizeof(sdlpal));
    if (present.indices)
        SDL_FreeSurface(present.indices);
    if (present.row)
        SDL_FreeSurface(present.row);
    present = presenttable_t{};
}
