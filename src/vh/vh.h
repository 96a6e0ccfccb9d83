// Pictures, fonts, latches and the fizzle fade: the game's 2D material drawn
// onto the screen buffer in virtual (320 x 200) coordinates, and the buffer
// presented on the display.
#pragma once

#include <cstdint>

#include "ca/ca.h"               // the font record's layout
#include "main/codes_graphics.h" // STARTFONT, STARTTILE8M, the latched pictures

struct SDL_Surface;

constexpr int NUMLATCHPICS = 100; // latch 2 + (chunk - 91) holds chunks 91..158
constexpr int SIGNON_SIZE = 320 * 200;

// Pen and colours of the next string drawn.
extern int32_t px, py;
extern int32_t fontnumber; // 0 or 1
extern uint8_t fontcolor, backcolor;

// 0: the 64 x 72 sheet of 8 x 8 tiles; 2..69: pictures 91..158.
extern SDL_Surface* latchpics[NUMLATCHPICS];

// Fizzle fade: bits of the random value that form the row, and the feedback
// taps chosen for the screen size.
extern int32_t rndbits_y;
extern int32_t rndmask;

// The sign-on picture, 320 x 200 palette indices row by row until
// SignonScreen converts it to the four-plane layout.
extern uint8_t signon[SIGNON_SIZE];

void VWB_DrawPropString(const char* string);
void VW_MeasurePropString(const char* string, uint16_t* width, uint16_t* height);
void VWL_MeasureString(const char* string, uint16_t* width, uint16_t* height, const uint8_t* font);

void VWB_DrawPic(int x, int y, int chunknum);
void VWB_DrawPicScaledCoord(int scx, int scy, int chunknum);
void VWB_DrawTile8(int x, int y, int tile);
void VWB_DrawTile8M(int x, int y, int tile);
void VWB_Bar(int x, int y, int width, int height, int color);
void VWB_Plot(int x, int y, int color);
void VWB_Hlin(int x1, int x2, int y, int color);
void VWB_Vlin(int y1, int y2, int x, int color);

// x counts 8-pixel columns (virtual in LatchDrawPic, real in the other).
void LatchDrawPic(int x, int y, int picnum);
void LatchDrawPicScaledCoord(int scx, int scy, int picnum);
void LoadLatchMem();

// Converts a row-by-row picture in place into the four-plane layout.
void VL_MungePic(uint8_t* source, int width, int height);

// Pushes the whole screen buffer onto the display.
void VH_UpdateScreen();
// Chooses the fizzle-fade parameters for the screen size.
void VH_Startup();
// Puts the module back as the program was loaded: the latches freed, the
// pen, font and colours and the fizzle parameters at zero.
void VH_ResetState();

// Dissolves a rectangle of source onto dest in frames steps paced by the tic
// clock; true if the player cut it short (only when abortable).
bool FizzleFade(SDL_Surface* source, SDL_Surface* dest, int x1, int y1, unsigned width,
                unsigned height, unsigned frames, bool abortable);
// The smallest k with 2^k >= n.
int log2_ceil(uint32_t n);
// One step of the fizzle's shift register: the value after v.
uint32_t VHL_FizzleStep(uint32_t v);
