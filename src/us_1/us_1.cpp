// Text windows, printing, line input and the random table. Owns the current
// window and print position, the two replaceable print routines, the line
// editor and the random index. It draws only through the print routines and
// the pictures module; it must not touch the screen buffer directly, and
// nothing else in the game may draw random numbers except through US_RndT.
#include "us_1/us.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "in/in.h"
#include "main/quit.h"
#include "winmain/clock.h"
#include "menu/framework.h"
#include "vh/vh.h"

// Turns strings into calls of a measuring and a drawing routine, placing each run of text from the
// global window and print position, which US_DrawWindow or US_RestoreWindow set up beforehand.
// Left-aligned printing moves PrintX and PrintY along, centred lines move PrintY alone, and both
// hand the pen over in px and py. The line editor bypasses the window: it works on a private copy
// of the text at a given position, polls input once a pass, and copies the text out when accepted.
// Random numbers come from one shared index stepping round a fixed table, so each extra call
// shifts the results of all later ones.
uint16_t WindowX, WindowY, WindowW, WindowH;
uint16_t PrintX, PrintY;

bool US_Started;

// Both pointers have static defaults, so printing does not depend on US_Startup having run.
void (*USL_MeasureString)(const char*, uint16_t*, uint16_t*) = VW_MeasurePropString;
void (*USL_DrawString)(const char*) = VWB_DrawPropString;

// Every random decision of the game steps through this table; a recorded
// demo relies on the order.
const uint8_t rndtable[256] = {
    0,   8,   109, 220, 222, 241, 149, 107, 75,  248, 254, 140, 16,  66,  74,  21,  // 0
    211, 47,  80,  242, 154, 27,  205, 128, 161, 89,  77,  36,  95,  110, 85,  48,  // 16
    212, 140, 211, 249, 22,  79,  200, 50,  28,  188, 52,  140, 202, 120, 68,  145, // 32
    62,  70,  184, 190, 91,  197, 152, 224, 149, 104, 25,  178, 252, 182, 202, 182, // 48
    141, 197, 4,   81,  181, 242, 145, 42,  39,  227, 156, 198, 225, 193, 219, 93,  // 64
    122, 175, 249, 0,   175, 143, 70,  239, 46,  246, 163, 53,  163, 109, 168, 135, // 80
    2,   235, 25,  92,  20,  145, 138, 77,  69,  166, 78,  176, 173, 212, 166, 113, // 96
    94,  161, 41,  50,  239, 49,  111, 164, 70,  60,  2,   37,  171, 75,  136, 156, // 112
    11,  56,  42,  146, 138, 229, 73,  146, 77,  61,  98,  196, 135, 106, 63,  197, // 128
    195, 86,  96,  203, 113, 101, 170, 247, 181, 113, 80,  250, 108, 7,   255, 237, // 144
    129, 226, 79,  107, 112, 166, 103, 241, 24,  223, 239, 120, 198, 58,  60,  82,  // 160
    128, 3,   184, 66,  143, 224, 145, 224, 81,  206, 163, 45,  63,  90,  168, 114, // 176
    59,  33,  159, 95,  28,  139, 123, 98,  125, 196, 15,  70,  194, 253, 54,  14,  // 192
    109, 226, 71,  17,  161, 93,  186, 87,  244, 138, 20,  52,  123, 251, 26,  36,  // 208
    17,  46,  52,  231, 232, 76,  31,  221, 84,  37,  216, 165, 212, 106, 197, 242, // 224
    98,  43,  39,  175, 254, 145, 190, 84,  118, 222, 187, 136, 120, 163, 236, 249, // 240
};

int32_t rndindex;

namespace
{

// Pieces of text are handed to the print routines through this buffer, a
// slice at a time, so that printing never allocates and no text is too long
// for it.
char piece[256];

// The line editor's cursor flips at each call: calls come in pairs.
bool cursorshown;

// Calls fn on the span s[0..len) in slices that fit the piece buffer.
template <typename Fn> void ForSlices(const char* s, size_t len, Fn fn)
{
    // The body runs once even for a length of 0, so an empty line still reaches the measuring
    // routine and gets a height. A text of 600 characters goes out as 255, 255 and 90. Since all
    // slices share one buffer, fn must not start another ForSlices or keep the pointer it is
    // given.
    do
    {
        size_t n = len < sizeof(piece) - 1 ? len : sizeof(piece) - 1;
        std::memcpy(piece, s, n);
        piece[n] = 0;
        fn(piece);
        s += n;
        len -= n;
    } while (len > 0);
}

// Adds up the slice widths in 16 bits; the height is that of the last slice. A newline gets no
// special treatment, so callers split lines first.
void MeasureSpan(const char* s, size_t len, uint16_t* w, uint16_t* h)
{
    uint16_t total = 0;
    *h = 0;
    ForSlices(s, len,
              [&](const char* slice)
              {
                  uint16_t sw, sh;
                  USL_MeasureString(slice, &sw, &sh);
                  total = static_cast<uint16_t>(total + sw);
                  *h = sh;
              });
    *w = total;
}

// Draws the span at the pen, which the string drawer advances.
void DrawSpan(const char* s, size_t len)
{
    ForSlices(s, len, [](const char* slice) { USL_DrawString(slice); });
}

} // namespace

void US_Startup()
{
    // A second call leaves the random index alone; seeding again in mid-game would break the
    // running sequence.
    if (US_Started)
        return;
    US_InitRndT(true);
    US_Started = true;
}

void US_Shutdown()
{
    US_Started = false;
}

void US_ResetState()
{
    WindowX = WindowY = WindowW = WindowH = 0;
    PrintX = PrintY = 0;
    US_Started = false;
    US_SetPrintRoutines(VW_MeasurePropString, VWB_DrawPropString);
    rndindex = 0;
    std::memset(piece, 0, sizeof(piece));
    cursorshown = false;
}

void US_SetPrintRoutines(void (*measure)(const char*, uint16_t*, uint16_t*),
                         void (*print)(const char*))
{
    // The two must agree on the font: centring and the advance of PrintX rely on the measured
    // width, not on what the drawer really covered.
    USL_MeasureString = measure;
    USL_DrawString = print;
}

// ---------------------------------------------------------------------------
// Printing

void US_Print(const char* string)
{
    // Prints from PrintX, PrintY without wrapping or clipping at the window's edge. After a
    // newline the next line starts at WindowX, whatever column the first one started in. A text
    // ending in a newline leaves the print position at the start of the following line.
    const char* s = string;
    for (;;)
    {
        const char* nl = std::strchr(s, '\n');
        size_t len = nl ? static_cast<size_t>(nl - s) : std::strlen(s);

        // Each slice is measured and drawn where the last one ended.
        uint16_t h = 0;
        ForSlices(s, len,
                  [&](const char* slice)
                  {
                      uint16_t w;
                      USL_MeasureString(slice, &w, &h);
                      // The pen is set again for each slice from PrintX, so the result does not
                      // depend on how far the drawing routine moved it.
                      px = PrintX;
                      py = PrintY;
                      USL_DrawString(slice);
                      PrintX = static_cast<uint16_t>(PrintX + w);
                  });

        if (!nl)
            break;
        PrintX = WindowX;
        // h was set even for an empty line, because ForSlices measures at least one slice; blank
        // lines therefore take up the height the measuring routine gives an empty string.
        PrintY = static_cast<uint16_t>(PrintY + h);
        s = nl + 1;
    }
}

void US_PrintUnsigned(uint32_t n)
{
    char buffer[32];
    // The cast makes the argument match %lu on platforms where long is wider than 32 bits as well
    // as where it is not.
    std::snprintf(buffer, sizeof(buffer), "%lu", static_cast<unsigned long>(n));
    US_Print(buffer);
}

void US_PrintSigned(int32_t n)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%ld", static_cast<long>(n));
    US_Print(buffer);
}

void USL_PrintInCenter(const char* string, Rect r)
{
    uint16_t w, h;
    MeasureSpan(string, std::strlen(string), &w, &h);
    // The sums are done in signed 32 bits, so a text wider than the rectangle sticks out on both
    // sides: 100 pixels in a width of 80 start 10 to the left. PrintX and PrintY stay as they are,
    // and the string counts as a single line.
    px = r.ul.x + (r.lr.x - r.ul.x - w) / 2;
    py = r.ul.y + (r.lr.y - r.ul.y - h) / 2;
    DrawSpan(string, std::strlen(string));
}

void US_PrintCentered(const char* string)
{
    Rect r;
    r.ul.x = WindowX;
    r.ul.y = WindowY;
    // The lower right corner is one past the window's last pixel, so that lr minus ul gives the
    // full width and height.
    r.lr.x = WindowX + WindowW;
    r.lr.y = WindowY + WindowH;
    USL_PrintInCenter(string, r);
}

namespace
{

// Centres one line in the window's width at PrintY, then moves PrintY below it; PrintX is not
// touched. With WindowX 8, WindowW 100 and a text 40 wide, the pen starts at 8 + 30 = 38.
void CPrintSpan(const char* s, size_t len)
{
    uint16_t w, h;
    MeasureSpan(s, len, &w, &h);
    // WindowW - w must not go negative below. A line that is too wide ends the game instead of
    // being cut.
    if (w > WindowW)
        Quit("US_CPrintLine() - String exceeds width");
    px = WindowX + (WindowW - w) / 2;
    py = PrintY;
    DrawSpan(s, len);
    PrintY = static_cast<uint16_t>(PrintY + h);
}

} // namespace

void US_CPrintLine(const char* string)
{
    CPrintSpan(string, std::strlen(string));
}

void US_CPrint(const char* string)
{
    const char* s = string;
    // The loop ends at the terminator, so a final newline adds no extra empty line and an empty
    // string prints nothing. An empty line between two newlines still goes through CPrintSpan and
    // moves PrintY down.
    while (*s)
    {
        const char* nl = std::strchr(s, '\n');
        size_t len = nl ? static_cast<size_t>(nl - s) : std::strlen(s);
        CPrintSpan(s, len);
        if (!nl)
            break;
        s = nl + 1;
    }
}

void US_Printf(const char* format, ...)
{
    char buffer[256];
    va_list ap;
    va_start(ap, format);
    // vsnprintf returns the length the whole text would have had, so more than 255 means it was
    // cut to fit the buffer. Longer messages lose their end.
    int n = std::vsnprintf(buffer, sizeof(buffer), format, ap);
    va_end(ap);
    if (n < 0 || n > 255)
        buffer[255] = 0;
    US_Print(buffer);
}

void US_CPrintf(const char* format, ...)
{
    char buffer[256];
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(buffer, sizeof(buffer), format, ap);
    va_end(ap);
    if (n < 0 || n > 255)
        buffer[255] = 0;
    US_CPrint(buffer);
}

// ---------------------------------------------------------------------------
// Windows

void US_ClearWindow()
{
    VWB_Bar(WindowX, WindowY, WindowW, WindowH, 15);
    // Printing starts again at the top left corner, with no margin inside the window.
    PrintX = WindowX;
    PrintY = WindowY;
}

void US_DrawWindow(uint16_t x, uint16_t y, uint16_t w, uint16_t h)
{
    WindowX = static_cast<uint16_t>(x * 8);
    WindowY = static_cast<uint16_t>(y * 8);
    WindowW = static_cast<uint16_t>(w * 8);
    WindowH = static_cast<uint16_t>(h * 8);
    PrintX = WindowX;
    PrintY = WindowY;

    // The frame lies one cell outside the window. For x 5, y 4, w 10, h 3 the window is 80 x 24 at
    // (40, 32), the frame's left column is at 32 and its right one at 32 + 88 = 120, just past the
    // window. Callers leave a free cell on each side for it.
    const int sx = (x - 1) * 8, sy = (y - 1) * 8;
    const int sw = (w + 1) * 8, sh = (h + 1) * 8;

    US_ClearWindow();

    // Corners 0, 2, 5, 7; edges 1 (top), 3 (left), 4 (right), 6 (bottom).
    VWB_DrawTile8(sx, sy, 0);
    VWB_DrawTile8(sx, sy + sh, 5);
    int i;
    for (i = sx + 8; i <= sx + sw - 8; i += 8)
    {
        VWB_DrawTile8(i, sy, 1);
        VWB_DrawTile8(i, sy + sh, 6);
    }
    // The loop leaves i at sx + sw, the column of the right-hand corners; changing its bounds
    // moves them too.
    VWB_DrawTile8(i, sy, 2);
    VWB_DrawTile8(i, sy + sh, 7);
    for (i = sy + 8; i <= sy + sh - 8; i += 8)
    {
        VWB_DrawTile8(sx, i, 3);
        VWB_DrawTile8(sx + sw, i, 4);
    }
}

void US_CenterWindow(uint16_t w, uint16_t h)
{
    // The screen is 40 x 25 cells. A window of 20 x 10 lands at cell (10, 7), the odd row going
    // below. 38 x 23 is the largest size whose frame still fits on the screen.
    US_DrawWindow(static_cast<uint16_t>((40 - w) / 2), static_cast<uint16_t>((25 - h) / 2), w, h);
}

// Saves only the numbers, not the pixels under the window; whoever restores it has to redraw what
// was covered.
void US_SaveWindow(WindowRec* win)
{
    win->x = WindowX;
    win->y = WindowY;
    win->w = WindowW;
    win->h = WindowH;
    win->px = PrintX;
    win->py = PrintY;
}

void US_RestoreWindow(WindowRec* win)
{
    // The record's fields are wider than the globals, but values stored by US_SaveWindow came from
    // 16 bits and survive the narrowing.
    WindowX = static_cast<uint16_t>(win->x);
    WindowY = static_cast<uint16_t>(win->y);
    WindowW = static_cast<uint16_t>(win->w);
    WindowH = static_cast<uint16_t>(win->h);
    PrintX = static_cast<uint16_t>(win->px);
    PrintY = static_cast<uint16_t>(win->py);
}

// ---------------------------------------------------------------------------
// Line input

namespace
{

// The characters a direction steps through, in order.
const char rotateChars[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ.,-!?0123456789";
// Leaves out the terminator, so that stepping past '9' wraps to the space and never yields a 0
// that would end the text.
constexpr int numRotateChars = sizeof(rotateChars) - 1;

constexpr int MaxString = 128; // the line editor's text, terminator included

void DrawText(int x, int y, const char* s, uint8_t color)
{
    // The drawing routine takes its colour from the global, so it is swapped for the one call and
    // put back. Drawing in backcolor is how the editor erases.
    uint8_t keep = fontcolor;
    fontcolor = color;
    px = x;
    py = y;
    USL_DrawString(s);
    fontcolor = keep;
}

// Whether the text may grow by one more character, measured on the text as
// it is now.
bool MayExtend(const char* s, int maxchars, int maxwidth)
{
    // The width is tested before the new character is added, so the text may pass maxwidth by that
    // one character. A maxchars of 0 lets nothing grow here, unlike the test for typed characters
    // further down.
    size_t len = std::strlen(s);
    uint16_t w, h;
    USL_MeasureString(s, &w, &h);
    return len < static_cast<size_t>(maxchars) && !(maxwidth && w >= maxwidth);
}

} // namespace

char USL_RotateChar(char ch, int dir)
{
    // A character outside the list counts as the space at index 0. That includes lower case
    // letters and the terminator at the end of the text: a step of 1 gives 'A', a step of -1 wraps
    // to '9'.
    int i = 0;
    for (int j = 0; j < numRotateChars; j++)
        if (rotateChars[j] == ch)
        {
            i = j;
            break;
        }
    i += dir;
    if (i < 0)
        i = numRotateChars - 1;
    else if (i >= numRotateChars)
        i = 0;
    return rotateChars[i];
}

void USL_XORICursor(int x, int y, const char* s, uint16_t cursor)
{
    char buf[MaxString];
    size_t n = cursor < MaxString - 1 ? cursor : MaxString - 1;
    std::strncpy(buf, s, n);
    buf[n] = 0;
    uint16_t w, h;
    USL_MeasureString(buf, &w, &h);

    // Kept: the cursor stands one pixel left of where the next character
    // starts, over the clear column the fonts leave after each glyph.
    cursorshown = !cursorshown;
    DrawText(x + w - 1, y, "\x80", cursorshown ? fontcolor : backcolor);
}

bool US_LineInput(int x, int y, char* buf, const char* def, bool escok, int maxchars, int maxwidth)
{
    char s[MaxString], olds[MaxString];
    if (def)
    {
        // The text is copied before anything else, so def and buf may be the same array. A def
        // longer than maxchars is kept; the limits apply to additions only.
        std::strncpy(s, def, MaxString - 1);
        s[MaxString - 1] = 0;
    }
    else
        s[0] = 0;
    olds[0] = 0;
    int cursor = static_cast<int>(std::strlen(s));

    bool redraw = true, cursormoved = true, cursorvis = false, done = false, result = false;
    int32_t lastdir = hd_none;
    uint32_t now = GetTimeCount();
    uint32_t lastdirtime = now, lastdirmovetime = now, lasttime = now;
    uint32_t lastbuttontime = now + 17;
    LastScan = sc_None;
    LastASCII = 0;

    // Kept: the buttons are held off for the first 34 tics, so the button
    // that opened the editor does not accept it at once. Tic differences
    // are taken signed so that the button time set ahead does hold them off.
    auto since = [](uint32_t t, uint32_t then) { return static_cast<int32_t>(t - then); };

    while (!done)
    {
        CursorInfo ci;
        ReadAnyControl(&ci);

        // Takes the cursor off before any edit, while s and cursor still have the values it was
        // drawn with.
        if (cursorvis)
            USL_XORICursor(x, y, s, static_cast<uint16_t>(cursor));

        // The last key is taken once and cleared, so one key press acts in one pass only.
        int32_t sc = LastScan;
        LastScan = sc_None;
        char c = LastASCII;
        LastASCII = 0;
        // Cleared when a direction or button has acted; the key read in the same pass is then
        // dropped.
        bool checkkey = true;
        uint32_t t = GetTimeCount();
        int len = static_cast<int>(std::strlen(s));

        // Directions edit the text: a held one acts at once, again after 17
        // tics and then every 8.
        if (ci.heading != lastdir || (since(t, lastdirtime) > 17 && since(t, lastdirmovetime) > 8))
        {
            if (ci.heading != lastdir)
            {
                lastdir = ci.heading;
                lastdirtime = t;
            }
            // lastdirtime stays at the moment the direction changed, while this moves with each
            // step. A direction pressed at tic 100 can act again from tic 118, then from 127 and
            // 136.
            lastdirmovetime = t;

            switch (ci.heading)
            {
                case hd_west:
                    if (cursor)
                    {
                        // A space left at the end by moving right goes again.
                        if (s[cursor] == ' ' && !s[cursor + 1])
                            s[cursor] = 0;
                        cursor--;
                    }
                    cursormoved = true;
                    checkkey = false;
                    break;

                case hd_east:
                    if (cursor >= MaxString - 1)
                        break;
                    // At the end of the text, moving right appends a space to step over. If the
                    // text may not grow, the cursor stays and the pass still looks at the key.
                    if (!s[cursor])
                    {
                        if (!MayExtend(s, maxchars, maxwidth))
                            break;
                        s[cursor] = ' ';
                        s[cursor + 1] = 0;
                    }
                    cursor++;
                    cursormoved = true;
                    checkkey = false;
                    break;

                case hd_north:
                case hd_south:
                    if (!s[cursor])
                    {
                        // The text is 127 characters at most, so it never
                        // grows past its buffer here.
                        if (cursor >= MaxString - 1 || !MayExtend(s, maxchars, maxwidth))
                            break;
                        // The terminator moves on first, because the step below replaces the old
                        // one: at the end of the text, north appends 'A' and south '9'. The cursor
                        // stays on the new character, so further steps change that same one.
                        s[cursor + 1] = 0;
                    }
                    s[cursor] = USL_RotateChar(s[cursor], ci.heading == hd_north ? 1 : -1);
                    redraw = true;
                    checkkey = false;
                    break;

                default:
                    break;
            }
        }

        if (since(t, lastbuttontime) > 17)
        {
            if (ci.button1)
            {
                // buf is written only on acceptance and must have room for the text; without a
                // character limit that is up to 128 bytes with the terminator.
                std::strcpy(buf, s);
                done = true;
                result = true;
                checkkey = false;
            }
            else if (ci.button2 && escok)
            {
                done = true;
                result = false;
                checkkey = false;
            }
            else if (ci.button3)
            {
                // Restarts the wait, so a held button deletes one character at a time instead of
                // one in each pass.
                lastbuttontime = t;
                if (cursor)
                {
                    std::memmove(s + cursor - 1, s + cursor, std::strlen(s + cursor) + 1);
                    cursor--;
                    redraw = true;
                }
                cursormoved = true;
                checkkey = false;
            }
        }

        if (checkkey)
        {
            len = static_cast<int>(std::strlen(s));
            switch (sc)
            {
                case sc_LeftArrow:
                    if (cursor)
                        cursor--;
                    // Keys handled as commands clear c, so that they are not inserted as
                    // characters as well.
                    c = 0;
                    cursormoved = true;
                    break;
                case sc_RightArrow:
                    if (s[cursor])
                        cursor++;
                    c = 0;
                    cursormoved = true;
                    break;
                case sc_Home:
                    cursor = 0;
                    c = 0;
                    cursormoved = true;
                    break;
                case sc_End:
                    cursor = len;
                    c = 0;
                    cursormoved = true;
                    break;
                case sc_Return:
                    std::strcpy(buf, s);
                    done = true;
                    result = true;
                    c = 0;
                    break;
                case sc_Escape:
                    if (escok)
                    {
                        done = true;
                        result = false;
                    }
                    c = 0;
                    break;
                case sc_BackSpace:
                    if (cursor)
                    {
                        // The count includes the terminator. In "ABC" with the cursor at 2, "C"
                        // and its 0 move over the "B", leaving "AC" with the cursor at 1.
                        std::memmove(s + cursor - 1, s + cursor, std::strlen(s + cursor) + 1);
                        cursor--;
                        redraw = true;
                    }
                    c = 0;
                    cursormoved = true;
                    break;
                case sc_Delete:
                    if (s[cursor])
                    {
                        std::memmove(s + cursor, s + cursor + 1, std::strlen(s + cursor + 1) + 1);
                        redraw = true;
                    }
                    c = 0;
                    cursormoved = true;
                    break;
                case sc_UpArrow:
                case sc_DownArrow:
                case sc_PgUp:
                case sc_PgDn:
                case sc_Insert:
                case sc_Keypad5:
                    c = 0;
                    break;
                default:
                    break;
            }

            if (c)
            {
                len = static_cast<int>(std::strlen(s));
                uint16_t w, h;
                USL_MeasureString(s, &w, &h);
                // Limits of 0 are skipped here, but the 127 characters of the buffer hold
                // regardless. As the width is that of the text before the insertion, the last
                // character may reach past maxwidth.
                if (c >= ' ' && c <= '~' && len < MaxString - 1 && (!maxchars || len < maxchars) &&
                    (!maxwidth || w < maxwidth))
                {
                    // Opens a gap at the cursor, moving the terminator along: typing "B" at 1 in
                    // "AC" gives "ABC". With len at most 126, the terminator lands at index 127 at
                    // the furthest.
                    std::memmove(s + cursor + 1, s + cursor, static_cast<size_t>(len - cursor) + 1);
                    s[cursor] = c;
                    cursor++;
                    redraw = true;
                }
            }
        }

        if (redraw)
        {
            // Erases by drawing the previous text again in the background colour, so olds must
            // match what is on the screen and may be replaced only afterwards.
            DrawText(x, y, olds, backcolor);
            std::strcpy(olds, s);
            DrawText(x, y, s, fontcolor);
            redraw = false;
        }

        if (cursormoved)
        {
            // The cursor was already taken off at the top of the pass. Marking it hidden and
            // setting the time back 70 tics makes the test below switch it on in this same pass,
            // so it stays visible while it is being moved.
            cursorvis = false;
            lasttime = t - 70; // shows the cursor at once
            cursormoved = false;
        }
        if (since(t, lasttime) > 35)
        {
            lasttime = t;
            cursorvis = !cursorvis;
        }
        else
            PL_Delay(5);
        if (cursorvis)
            USL_XORICursor(x, y, s, static_cast<uint16_t>(cursor));

        VH_UpdateScreen();
    }

    // The last pass may have drawn the cursor; this second call of the pair erases it and leaves
    // the flag ready for the next edit.
    if (cursorvis)
        USL_XORICursor(x, y, s, static_cast<uint16_t>(cursor));
    // On cancelling, the text last shown is drawn once more and buf keeps what it held before.
    if (!result)
    {
        px = x;
        py = y;
        USL_DrawString(olds);
    }
    VH_UpdateScreen();

    IN_ClearKeysDown();
    return result;
}

// ---------------------------------------------------------------------------
// Random numbers

void US_InitRndT(bool randomize)
{
    // Masking keeps the index within the table. The start moves on by one for every 16 ticks, so
    // starts within the same 16 ticks give the same sequence.
    rndindex = randomize ? static_cast<int32_t>((PL_GetTicks() >> 4) & 0xff) : 0;
}

int US_RndT()
{
    // Steps before reading: after a start at 0 the first results are 8 and 109, and the 0 in the
    // first entry comes last, on the 256th call. Results lie in 0 to 255, and the sequence repeats
    // after 256 calls.
    rndindex = (rndindex + 1) & 0xff;
    return rndtable[rndindex];
}
