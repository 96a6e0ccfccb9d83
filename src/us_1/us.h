// Text windows, printing, line input and the random table: the text layer
// every screen uses, on the virtual 320 x 200 screen, and the one source of
// random numbers for the whole game.
#pragma once

#include <cstdint>

// The current text window and where the next print starts, in virtual
// pixels.
extern uint16_t WindowX, WindowY, WindowW, WindowH;
extern uint16_t PrintX, PrintY;

// A saved window and print position.
struct WindowRec
{
    int32_t x, y, w, h, px, py;
};

struct Point
{
    int32_t x, y;
};
struct Rect
{
    Point ul, lr; // top left and bottom right
};

extern bool US_Started;

// All printing measures and draws through these (by default the
// proportional font of the pictures module, with its pen and colours).
extern void (*USL_MeasureString)(const char* string, uint16_t* width, uint16_t* height);
extern void (*USL_DrawString)(const char* string);

// The random table and the index of the last value returned.
extern const uint8_t rndtable[256];
extern int32_t rndindex;

void US_Startup();
void US_Shutdown();
// Puts the module back as the program was loaded: no window, the pen at 0,
// the proportional print routines, the random index at 0.
void US_ResetState();
void US_SetPrintRoutines(void (*measure)(const char*, uint16_t*, uint16_t*),
                         void (*print)(const char*));

void US_Print(const char* string);
void US_PrintUnsigned(uint32_t n);
void US_PrintSigned(int32_t n);
void USL_PrintInCenter(const char* string, Rect r);
void US_PrintCentered(const char* string);
void US_CPrintLine(const char* string);
void US_CPrint(const char* string);
void US_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void US_CPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

void US_ClearWindow();
// x, y, w, h in 8-pixel cells; the frame is drawn around the window.
void US_DrawWindow(uint16_t x, uint16_t y, uint16_t w, uint16_t h);
void US_CenterWindow(uint16_t w, uint16_t h);
void US_SaveWindow(WindowRec* win);
void US_RestoreWindow(WindowRec* win);

// Edits one line of text at virtual (x, y), starting from def (may be null).
// maxchars and maxwidth (pixels) of 0 mean no limit for typed characters.
// True when accepted: buf then holds the text.
bool US_LineInput(int x, int y, char* buf, const char* def, bool escok, int maxchars, int maxwidth);
char USL_RotateChar(char ch, int dir);
void USL_XORICursor(int x, int y, const char* s, uint16_t cursor);

// Starts the random index from the clock, or at 0 (for a recorded demo).
void US_InitRndT(bool randomize);
int US_RndT();
