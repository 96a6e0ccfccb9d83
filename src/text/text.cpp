// Text articles and help screens. An article is plain text with layout
// commands after a caret: ^P starts a page, ^E ends the article, ^C sets the
// colour, ^G draws a picture the text flows around, ^T a picture after a
// pause, ^B a black box, ^L moves the pen, ^> starts the right column, ^;
// is a comment. This module lays such a text out page by page on the framed
// screen and pages through it with the keys and the controller; the four
// viewers load the help, the closing text, the briefings between levels and
// the log discs from the game folder.
//
// Articles are outside input that modders edit, so every step reads through
// the bounds of the loaded article: an article cut short ends where its
// bytes end, pictures and boxes are clipped to the page, and what cannot be
// laid out at all (no ^P at the head, no ^E, a word too long, a picture the
// graphics file does not have) stops the game with a message naming it.
#include "text/text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "audio/sd.h"
#include "ca/ca.h"
#include "in/in.h"
#include "main/quit.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "main/records.h"
#include "menu/framework.h"
#include "vh/vh.h"
#include "vl/vl.h"

const char* text;
int32_t pagenum, numpages;
int32_t leftmargin[ARTICLE_ROWS], rightmargin[ARTICLE_ROWS];
int32_t rowon;
int32_t picx, picy, picnum, picdelay;
bool layoutdone;

namespace
{

constexpr int PAGE_WIDTH = 320;
constexpr int PAGE_HEIGHT = 200;
constexpr int NUMBER_LIMIT = 999999; // a longer run of digits counts as this
constexpr int FADE_STEPS = 10;       // the first page fades in quickly

const char* articlestart;
const char* articleend;

bool AtEnd()
{
    return !text || text >= articleend;
}

// The byte `ahead` places past the read position, or 0 beyond the article.
unsigned char Peek(int ahead = 0)
{
    if (!text || ahead >= articleend - text)
        return 0;
    return static_cast<unsigned char>(text[ahead]);
}

// The byte at the read position, which then moves on (not past the end).
unsigned char Take()
{
    unsigned char c = Peek();
    if (!AtEnd())
        text++;
    return c;
}

// Words are made of the printable bytes; spaces, control characters and
// bytes from 128 up separate them and are not printed.
bool InWord(unsigned char c)
{
    return c > ' ' && c < 128;
}

int HexDigit(unsigned char c)
{
    c = static_cast<unsigned char>(std::toupper(c));
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool PageCommandAt(const char* at)
{
    return at && at + 1 < articleend && at[0] == '^' &&
           std::toupper(static_cast<unsigned char>(at[1])) == 'P';
}

// Pictures an article names must be pictures the graphics file holds.
void LoadArticlePic(const char* who, int chunk)
{
    if (chunk < STARTPICS || chunk >= STARTPICS + NUMPICS || !pictable)
        Quit("%s: Picture %i is not in the graphics file!", who, chunk);
    CA_CacheGrChunk(chunk);
    if (!grsegs[chunk])
        Quit("%s: Picture %i is not in the graphics file!", who, chunk);
}

// Draws a picture at (x rounded down to 8, y), only the part that lies on
// the 320 x 200 page. Its width and height come back for the margins.
void DrawArticlePic(int x, int y, int chunk, int* width, int* height)
{
    LoadArticlePic("PageLayout", chunk);
    const int w = pictable[chunk - STARTPICS].width;
    const int h = pictable[chunk - STARTPICS].height;
    *width = w;
    *height = h;
    x &= ~7;
    if (w <= 0 || h <= 0 || x >= PAGE_WIDTH || y >= PAGE_HEIGHT)
        return;
    if (static_cast<int64_t>(w) * h > grsegsize[chunk])
        Quit("PageLayout: Picture %i is malformed: %ix%i does not fit its %i bytes!", chunk, w, h,
             static_cast<int>(grsegsize[chunk]));
    if (x + w <= PAGE_WIDTH && y + h <= PAGE_HEIGHT)
    {
        VWB_DrawPic(x, y, chunk);
        return;
    }
    const int vw = (x + w <= PAGE_WIDTH ? w : PAGE_WIDTH - x);
    const int vh = (y + h <= PAGE_HEIGHT ? h : PAGE_HEIGHT - y);
    VL_MemToScreenScaledCoord(grsegs[chunk], w, h, 0, 0, x * scaleFactor, y * scaleFactor, vw, vh);
}

// A black box, only where it lies on the page.
void ArticleBar(int x, int y, int w, int h)
{
    if (x >= PAGE_WIDTH || y >= PAGE_HEIGHT || w <= 0 || h <= 0)
        return;
    if (w > PAGE_WIDTH - x)
        w = PAGE_WIDTH - x;
    if (h > PAGE_HEIGHT - y)
        h = PAGE_HEIGHT - y;
    VWB_Bar(x, y, w, h, 0);
}

void DrawFrame()
{
    int w, h;
    VWB_Bar(0, 0, PAGE_WIDTH, PAGE_HEIGHT, 0);
    DrawArticlePic(0, 0, ARTFRAME_TOP_PIC, &w, &h);
    DrawArticlePic(0, 8, ARTFRAME_LEFT_PIC, &w, &h);
    DrawArticlePic(312, 8, ARTFRAME_RIGHT_PIC, &w, &h);
    DrawArticlePic(8, 176, ARTFRAME_BOTTOM_PIC, &w, &h);
}

// A wrapping picture moves the margin of the rows beside it: the right one
// for a picture right of the page's middle, else the left one.
void WrapAroundPicture(int w, int h)
{
    const int picmid = picx + w / 2;
    const bool right = picmid > ARTICLE_MID;
    int margin = right ? picx - ARTICLE_PICGAP : picx + w + ARTICLE_PICGAP;
    // Text never runs past the page's own right margin, whatever a picture
    // beyond the page's edge says.
    if (right && margin > ARTICLE_RIGHT)
        margin = ARTICLE_RIGHT;

    int top = (picy - ARTICLE_TOP) / ARTICLE_ROWHEIGHT;
    if (top < 0)
        top = 0;
    int bottom = (picy + h - ARTICLE_TOP) / ARTICLE_ROWHEIGHT;
    if (bottom >= ARTICLE_ROWS)
        bottom = ARTICLE_ROWS - 1;
    for (int i = top; i <= bottom; i++)
        (right ? rightmargin : leftmargin)[i] = margin;

    if (px < leftmargin[rowon])
        px = leftmargin[rowon];
}

// True when a new page starts at the read position (after blanks).
bool PageFollows()
{
    const char* at = text;
    while (at && at < articleend && !InWord(static_cast<unsigned char>(*at)))
        at++;
    return at && PageCommandAt(at);
}

} // namespace

void SetArticle(const char* article, int32_t length)
{
    text = articlestart = article;
    articleend = article ? article + (length > 0 ? length : 0) : nullptr;
}

void Text_ResetState()
{
    ResetArticleLayout();
}

void ResetArticleLayout()
{
    SetArticle(nullptr, 0);
    pagenum = numpages = 0;
    for (int i = 0; i < ARTICLE_ROWS; i++)
    {
        leftmargin[i] = 0;
        rightmargin[i] = 0;
    }
    rowon = 0;
    picx = picy = picnum = picdelay = 0;
    layoutdone = false;
}

// ---------------------------------------------------------------------------
// Parsing

void RipToEOL()
{
    while (!AtEnd() && Take() != '\n')
    {
    }
}

int32_t ParseNumber()
{
    while (!AtEnd() && !std::isdigit(Peek()))
        text++;
    int32_t n = 0;
    while (!AtEnd() && std::isdigit(Peek()))
    {
        n = n * 10 + (Take() - '0');
        if (n > NUMBER_LIMIT)
            n = NUMBER_LIMIT;
    }
    return n;
}

void ParsePicCommand()
{
    picy = ParseNumber();
    picx = ParseNumber();
    picnum = ParseNumber();
    RipToEOL();
}

void ParseTimedCommand()
{
    picy = ParseNumber();
    picx = ParseNumber();
    picnum = ParseNumber();
    picdelay = ParseNumber();
    RipToEOL();
}

void Delay(int32_t tics)
{
    if (tics <= 0)
        return;
    // A timed picture's pause; no article can hold the player for longer
    // than they like, and the window stays responsive meanwhile. Only a
    // key pressed during the pause counts, not the one that turned the page.
    LastScan = sc_None;
    const uint32_t start = PL_GetTicks();
    const uint32_t wait = static_cast<uint32_t>(tics) * 1000 / 70;
    while (PL_GetTicks() - start < wait)
    {
        IN_ProcessEvents();
        if (LastScan)
            return;
        PL_Delay(5);
    }
}

void TimedPicCommand()
{
    ParseTimedCommand();
    VH_UpdateScreen();
    Delay(picdelay);
    int w, h;
    DrawArticlePic(picx, picy, picnum, &w, &h);
}

// ---------------------------------------------------------------------------
// Layout

void NewLine()
{
    if (++rowon == ARTICLE_ROWS)
    {
        // The page is full: the rest of its text is skipped to the next page.
        layoutdone = true;
        while (!AtEnd())
        {
            if (Peek() == '^')
            {
                int c = std::toupper(Peek(1));
                if (c == 'E' || c == 'P')
                    return;
            }
            text++;
        }
        return;
    }
    px = leftmargin[rowon];
    py += ARTICLE_ROWHEIGHT;
}

void HandleCtrls()
{
    if (Take() == '\n')
        NewLine();
}

void HandleWord()
{
    char word[ARTICLE_WORDLIMIT + 1];
    int len = 0;
    while (InWord(Peek()))
    {
        word[len++] = static_cast<char>(Take());
        if (len == ARTICLE_WORDLIMIT)
            Quit("PageLayout: Word limit exceeded");
    }
    word[len] = 0;

    uint16_t width, height;
    VW_MeasurePropString(word, &width, &height);
    while (px + width > rightmargin[rowon])
    {
        NewLine();
        if (layoutdone)
            return; // not printed on this page
    }

    const int32_t newpos = px + width;
    VWB_DrawPropString(word);
    px = newpos;

    while (Peek() == ' ')
    {
        px += ARTICLE_SPACE;
        text++;
    }
}

void HandleCommand()
{
    text++; // the caret
    int w, h;
    switch (std::toupper(Peek()))
    {
        case 'B':
        {
            picy = ParseNumber();
            picx = ParseNumber();
            int bw = ParseNumber();
            int bh = ParseNumber();
            ArticleBar(picx, picy, bw, bh);
            RipToEOL();
            break;
        }
        case ';':
            RipToEOL();
            break;
        case 'P':
        case 'E':
            // The next page starts on the caret.
            layoutdone = true;
            text--;
            break;
        case 'C':
        {
            text++;
            int hi = HexDigit(Take());
            if (hi >= 0)
                fontcolor = static_cast<uint8_t>(hi);
            fontcolor = static_cast<uint8_t>(fontcolor * 16);
            int lo = HexDigit(Take());
            if (lo >= 0)
                fontcolor = static_cast<uint8_t>(fontcolor + lo);
            break;
        }
        case '>':
            px = ARTICLE_MID;
            text++;
            break;
        case 'L':
        {
            py = ParseNumber();
            rowon = (py - ARTICLE_TOP) / ARTICLE_ROWHEIGHT;
            // Only the page's rows can be chosen: a row above or below them
            // would put the margins read for it outside their tables.
            if (rowon < 0)
                rowon = 0;
            if (rowon >= ARTICLE_ROWS)
                rowon = ARTICLE_ROWS - 1;
            py = ARTICLE_TOP + rowon * ARTICLE_ROWHEIGHT;
            px = ParseNumber();
            RipToEOL();
            break;
        }
        case 'T':
            TimedPicCommand();
            break;
        case 'G':
            ParsePicCommand();
            DrawArticlePic(picx, picy, picnum, &w, &h);
            WrapAroundPicture(w, h);
            break;
        default:
            // No command: the letter after the caret prints as text.
            break;
    }
}

void PageLayout(bool shownumber)
{
    const uint8_t oldfontcolor = fontcolor;
    fontcolor = 0;
    DrawFrame();

    for (int i = 0; i < ARTICLE_ROWS; i++)
    {
        leftmargin[i] = ARTICLE_LEFT;
        rightmargin[i] = ARTICLE_RIGHT;
    }
    px = ARTICLE_LEFT;
    py = ARTICLE_TOP;
    rowon = 0;
    layoutdone = false;

    while (!AtEnd() && !InWord(Peek()))
        text++;
    if (!PageCommandAt(text))
        Quit("PageLayout: Text not headed with ^P");
    RipToEOL();

    while (!layoutdone)
    {
        if (AtEnd())
        {
            // An article whose bytes end before its ^E ends its page there.
            layoutdone = true;
            break;
        }
        unsigned char c = Peek();
        if (c == '^')
            HandleCommand();
        else if (c == '\t')
        {
            // Fixed: a tab moves the pen on to the next multiple of 8. A mask
            // of the low byte (87, or 0xF8) sends the pen back left over the
            // text it follows, the latter from x 248 on.
            px = (px + 8) & ~7;
            text++;
        }
        else if (InWord(c))
            HandleWord();
        else
            HandleCtrls();
    }

    pagenum++;
    if (shownumber)
    {
        char str[40];
        std::snprintf(str, sizeof str, "pg %d of %d", static_cast<int>(pagenum),
                      static_cast<int>(numpages));
        px = ARTICLE_PAGENUM_X;
        py = ARTICLE_PAGENUM_Y;
        fontcolor = ARTICLE_PAGENUM_COLOR;
        VWB_DrawPropString(str);
    }
    fontcolor = oldfontcolor;
}

void BackPage()
{
    pagenum--;
    while (text && text > articlestart)
    {
        text--;
        if (PageCommandAt(text))
            return;
    }
}

void CacheLayoutGraphics()
{
    const char* start = text;
    pagenum = numpages = 0;
    while (!AtEnd() && text - start < ARTICLE_SCANLIMIT)
    {
        if (Peek() != '^')
        {
            text++;
            continue;
        }
        text++;
        switch (std::toupper(Peek()))
        {
            case 'P':
                numpages++;
                break;
            case 'E':
                for (int c = ARTFRAME_TOP_PIC; c <= ARTFRAME_BOTTOM_PIC; c++)
                    CA_CacheGrChunk(c);
                text = start;
                return;
            case 'G':
                ParsePicCommand();
                LoadArticlePic("CacheLayoutGraphics", picnum);
                break;
            case 'T':
                ParseTimedCommand();
                LoadArticlePic("CacheLayoutGraphics", picnum);
                break;
            default:
                break;
        }
    }
    Quit("CacheLayoutGraphics: No ^E to terminate file!");
}

// ---------------------------------------------------------------------------
// Viewing

void ShowArticle(const char* article, int32_t length)
{
    SetArticle(article, length);
    const int32_t oldfontnumber = fontnumber;
    fontnumber = 0;
    CA_CacheGrChunk(STARTFONT);
    VWB_Bar(0, 0, PAGE_WIDTH, PAGE_HEIGHT, 0);
    CacheLayoutGraphics();

    bool newpage = true;
    bool firstpage = true;
    CursorInfo ci;
    do
    {
        if (newpage)
        {
            newpage = false;
            PageLayout(true);
            VH_UpdateScreen();
            if (firstpage)
            {
                VL_FadeIn(0, 255, gamepal, FADE_STEPS);
                firstpage = false;
            }
        }

        PL_Delay(5);
        LastScan = sc_None;
        ReadAnyControl(&ci);
        int dir = ci.heading;
        if (dir != hd_north && dir != hd_south)
        {
            if (ci.button1)
                dir = hd_south;
            switch (LastScan)
            {
                case sc_PgUp:
                case sc_LeftArrow:
                case sc_UpArrow:
                    dir = hd_north;
                    break;
                case sc_Return:
                case sc_DownArrow:
                case sc_PgDn:
                case sc_RightArrow:
                    dir = hd_south;
                    break;
                default:
                    break;
            }
        }

        switch (dir)
        {
            case hd_north:
            case hd_west:
                if (pagenum > 1)
                {
                    BackPage();
                    BackPage();
                    newpage = true;
                }
                TicDelay(20);
                break;
            case hd_south:
            case hd_east:
                // A page counted at a caret the layout reads as text (inside
                // a word, say) never comes: the last page stays.
                if (pagenum < numpages && PageFollows())
                    newpage = true;
                TicDelay(20);
                break;
            default:
                break;
        }
    } while (LastScan != sc_Escape && !ci.button2);

    IN_ClearKeysDown();
    fontnumber = oldfontnumber;
}

namespace
{

void FadeOut()
{
    VL_FadeOut(0, 255, 0, 0, 0, 30);
}

// Shows the article in the named file and frees it; false when the file
// cannot be read.
bool ShowArticleFile(const char* name)
{
    void* article;
    int32_t length;
    if (!CA_LoadFile(name, &article, &length))
        return false;
    ShowArticle(static_cast<const char*>(article), length);
    SetArticle(nullptr, 0);
    std::free(article);
    return true;
}

} // namespace

// The music playing stays as it is after a viewer: the next song started
// replaces it, so there is nothing to release.
void HelpScreens()
{
    if (!ShowArticleFile(helpfilename))
        CA_CannotOpen(helpfilename);
    FadeOut();
}

void EndText()
{
    SD_StopSound();
    // The episode's own closing text: ENDART1 for the first.
    const int episode = gamestate.episode >= 0 && gamestate.episode <= 8 ? gamestate.episode : 0;
    std::snprintf(endfilename, sizeof endfilename, "ENDART%c.%s", '1' + episode, extension);
    if (!ShowArticleFile(endfilename))
        CA_CannotOpen(endfilename);
    FadeOut();
    fontcolor = 0;
    backcolor = 15;
    IN_ClearKeysDown();
    if (IN_IsInputGrabbed())
        IN_CenterMouse();
}

void IntermissionScreens()
{
    char name[32];
    std::snprintf(name, sizeof name, "INTART%02d.%s", gamestate.levelnum + 1, extension);
    if (ShowArticleFile(name))
        FadeOut();
}

void LogDiscScreens(const char* which)
{
    char name[32];
    std::snprintf(name, sizeof name, "NPC%02d%.1s.%s", gamestate.levelnum + 1, which ? which : "",
                  extension);
    if (ShowArticleFile(name))
        FadeOut();
}
