// Video surfaces, palette and fades: the display, the 8-bit screen buffer
// every picture is drawn into, the current palette and the lowest drawing
// primitives. Code outside the platform files sees surfaces only as opaque
// pointers and reaches their pixels through VL_LockSurface; the video system
// itself is reached only in vl/vl_sdl.cpp.
#pragma once

#include <cstdint>

#include "vl/gamepal.h"

struct SDL_Surface;

// The display, the off-screen buffer of palette indices, and the surface all
// primitives draw on (always the buffer).
extern SDL_Surface* screen;
extern SDL_Surface* screenBuffer;
extern SDL_Surface* curSurface;
extern unsigned screenPitch, bufferPitch, curPitch; // bytes per row

// Real pixels per virtual pixel: min(screenWidth / 320, screenHeight / 200).
extern int scaleFactor;

// True after a fade-out, false after a fade-in.
extern bool screenfaded;

// The palette in effect now.
extern palcolor curpal[256];

// For the 3D view: one entry per screen column, allocated with the mode.
extern int16_t* pixelangle;
extern int32_t* wallheight;

// Opens the display and creates the buffer. On failure prints why and exits
// with status 1. Called once, from the sign-on step of start-up.
void VL_SetVGAPlaneMode();
// Nothing to do: the video system goes down with the rest of SDL.
void VL_Shutdown();
// Puts the module back as the program was loaded: the screen buffer and the
// column tables freed, no display, the first scale and an empty palette.
// The display itself goes when SDL's video system is shut down.
void VL_ResetState();
// Its part on the video system's side: the buffer, the display's palette
// and the column tables.
void VLL_ResetVideo();
// Whether the display is 8 bits deep with its own hardware palette (the
// buffer's indices then reach it unchanged).
bool VL_DisplayIsPaletted();

// count 6-bit triples (0..63) to colours, each channel v * 255 / 63.
void VL_ConvertPalette(const uint8_t* srcpal, palcolor* destpal, int count);
void VL_FillPalette(int red, int green, int blue);
void VL_SetColor(int color, int red, int green, int blue);
void VL_GetColor(int color, int* red, int* green, int* blue);
void VL_SetPalette(const palcolor* palette);
void VL_GetPalette(palcolor* palette);
// Fades entries start..end to one colour given in 6-bit channels, then fills
// the whole palette with it.
void VL_FadeOut(int start, int end, int red, int green, int blue, int steps);
void VL_FadeIn(int start, int end, const palcolor* palette, int steps);

// Locks a surface when the video system needs it; returns the pixels, or
// null when a needed lock failed.
uint8_t* VL_LockSurface(SDL_Surface* surface);
// The same for the drawing primitives, which draw on regardless: a failed
// lock is not reported and the pixels are handed out anyway.
uint8_t* VL_LockPixels(SDL_Surface* surface);
void VL_UnlockSurface(SDL_Surface* surface);
int VL_SurfaceWidth(const SDL_Surface* surface);
int VL_SurfaceHeight(const SDL_Surface* surface);
unsigned VL_SurfacePitch(const SDL_Surface* surface);
int VL_SurfaceBytesPerPixel(const SDL_Surface* surface);
// The pixel value of a colour in the surface's own format.
uint32_t VL_MapColor(const SDL_Surface* surface, palcolor color);
// An 8-bit surface of the game palette for a latch, or null when the video
// system cannot make one; VL_FreeSurface gives it back (null is ignored).
SDL_Surface* VL_NewLatchSurface(int width, int height);
void VL_FreeSurface(SDL_Surface* surface);

// Drawing on curSurface. Real-pixel coordinates unless noted.
void VL_ClearScreen(int color);
void VL_Plot(int x, int y, int color);
uint8_t VL_GetPixel(int x, int y);
void VL_Hlin(int x, int y, int width, int color);
void VL_Vlin(int x, int y, int height, int color);
void VL_BarScaledCoord(int scx, int scy, int scwidth, int scheight, int color);
void VL_Bar(int x, int y, int width, int height, int color); // virtual

// Memory pictures are in the four-plane layout: pixel (x, y) of a w x h
// picture is byte (w / 4) * (y + h * (x % 4)) + x / 4.
void VL_MemToLatch(const uint8_t* source, int width, int height, SDL_Surface* destSurface, int x,
                   int y);
void VL_MemToScreenScaledCoord(const uint8_t* source, int width, int height, int destx, int desty);
void VL_MemToScreenScaledCoord(const uint8_t* source, int origwidth, int origheight, int srcx,
                               int srcy, int destx, int desty, int width, int height);
void VL_MemToScreen(const uint8_t* source, int width, int height, int x, int y); // virtual

// Latches (row-by-row 8-bit surfaces) onto curSurface, each pixel scaled.
void VL_LatchToScreenScaledCoord(SDL_Surface* source, int xsrc, int ysrc, int width, int height,
                                 int scxdest, int scydest);
void VL_LatchToScreenScaledCoord(SDL_Surface* source, int scxdest, int scydest);
void VL_LatchToScreen(SDL_Surface* source, int xsrc, int ysrc, int width, int height, int xdest,
                      int ydest);
void VL_LatchToScreen(SDL_Surface* source, int x, int y);
void VL_ScreenToScreen(SDL_Surface* source, SDL_Surface* dest);
// Copies a rectangle between surfaces through the video system (indices
// unchanged when both carry the same palette).
void VL_BlitRect(SDL_Surface* source, int xsrc, int ysrc, int width, int height, SDL_Surface* dest,
                 int xdest, int ydest);
// Shows the screen buffer on the display in its palette: converted straight
// into the display by the threads of the pixel work, the very pixels SDL's
// blit gives (an 8-bit display gets SDL's blit itself).
void VL_PresentBuffer();
// Shows on the display what a display surface now holds.
void VL_UpdateSurface(SDL_Surface* surface);

// Saves what the screen buffer holds as a 256-colour bitmap with the current
// palette. False when the file cannot be written.
bool VL_SaveBufferBMP(const char* path);
