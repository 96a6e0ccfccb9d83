// Text articles and help screens: the layout engine that lays an article
// out page by page on the framed 320 x 200 screen - words wrapped between
// margins, colours, pictures the text flows around, timed pictures, page
// numbers - and the four viewers that page through the help, the closing
// text, the briefings between levels and the log discs.
#pragma once

#include <cstdint>

#include "main/codes_graphics.h" // ARTFRAME_*_PIC, the frame around every article page

// Page geometry, in virtual pixels.
constexpr int ARTICLE_ROWS = 15; // text rows 0 .. 14
constexpr int ARTICLE_TOP = 16;  // row r is at y = 16 + 10 r
constexpr int ARTICLE_ROWHEIGHT = 10;
constexpr int ARTICLE_LEFT = 16; // margins before any picture
constexpr int ARTICLE_RIGHT = 304;
constexpr int ARTICLE_SPACE = 7;         // a space between words
constexpr int ARTICLE_MID = 160;         // pictures right of it push the right margin
constexpr int ARTICLE_PICGAP = 8;        // between a picture and the text beside it
constexpr int ARTICLE_WORDLIMIT = 80;    // a word this long is refused
constexpr int ARTICLE_SCANLIMIT = 30000; // the ^E must start within these bytes
constexpr int ARTICLE_PAGENUM_X = 213;   // "pg 1 of 2" on the bottom frame
constexpr int ARTICLE_PAGENUM_Y = 183;
constexpr int ARTICLE_PAGENUM_COLOR = 87;

// Layout state. `text` is the read position in the article set by
// SetArticle; nothing is ever read outside that article.
extern const char* text;
extern int32_t pagenum;  // pages laid out so far: the number of the page on screen
extern int32_t numpages; // pages in the article
extern int32_t leftmargin[ARTICLE_ROWS], rightmargin[ARTICLE_ROWS];
extern int32_t rowon;                        // the text row being filled
extern int32_t picx, picy, picnum, picdelay; // the last picture command's arguments
extern bool layoutdone;                      // the page is full or ended

// The article the layout reads: `length` bytes from `article`, the read
// position at its start.
void SetArticle(const char* article, int32_t length);
// Forgets the article and puts the layout state back as at program start.
void ResetArticleLayout();
// Puts the article viewers back as the program was loaded.
void Text_ResetState();

// Lays out and pages through an article until the player leaves.
void ShowArticle(const char* article, int32_t length);
// Lays out one page from `text`; with shownumber, "pg %d of %d" on the frame.
void PageLayout(bool shownumber);
// Counts the pages and loads every picture the article names and the frame;
// `text` goes back to the start.
void CacheLayoutGraphics();
// Moves `text` back to the start of the page before it.
void BackPage();

// The layout steps.
void HandleCommand();
void HandleWord();
void HandleCtrls();
void NewLine();

// Argument parsing. A number is the next run of decimal digits, whatever
// comes before it; 0 when the article ends first.
void RipToEOL();
int32_t ParseNumber();
void ParsePicCommand();
void ParseTimedCommand();
void TimedPicCommand();
// Waits tics * 1000 / 70 milliseconds; a key pressed meanwhile cuts it short.
void Delay(int32_t tics);

// The four viewers.
void HelpScreens();
void EndText();
// The level's briefing, when its file exists.
void IntermissionScreens();
// The article of a reading object of this level; `which` is its one
// character ("0" .. "4"). Nothing happens when the file does not exist.
void LogDiscScreens(const char* which);
