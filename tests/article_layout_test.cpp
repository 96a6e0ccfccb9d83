// The article layout engine on small articles: words wrapped between the
// margins, each layout command, a picture pushing the margins of the rows
// beside it, page breaks and a full page losing the rest of its text,
// paging with the keys, the viewers finding their files, and bad articles
// refused with a message or laid out safely to where their bytes end.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "ca/ca.h"
#include "in/in.h"
#include "main/params.h"
#include "main/records.h"
#include "support/fake_input.h"
#include "support/sample_dataset.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "text/text.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

constexpr int GLYPH = 6;       // every character: 5 columns set, 1 clear
constexpr int INK = 15;        // ^C0F
constexpr int FRAME = 200;     // the frame pictures' colour
constexpr int WIDE_PIC = 20;   // 100 x 30
constexpr int NARROW_PIC = 21; // 64 x 20
constexpr int ABSENT_PIC = 22; // in the table, not in the graphics file
constexpr int WIDE_COLOR = 150;
constexpr int NARROW_COLOR = 151;

std::vector<uint8_t> SolidFont()
{
    std::map<unsigned char, std::vector<std::string>> glyphs;
    for (int c = '!'; c < 127; c++)
        glyphs[static_cast<unsigned char>(c)] = std::vector<std::string>(8, "#####.");
    glyphs[' '] = std::vector<std::string>(8, "......");
    return MakeFontRecord(8, glyphs);
}

std::vector<uint8_t> Solid(int w, int h, uint8_t colour)
{
    return ToPlanar(std::vector<uint8_t>(static_cast<size_t>(w * h), colour), w, h);
}

class ArticleLayout : public ::testing::Test
{
protected:
    std::vector<pictabletype> sizes = std::vector<pictabletype>(NUMPICS, pictabletype{8, 8});
    std::vector<uint8_t> font = SolidFont();
    std::vector<char> article; // exactly the article's bytes, with nothing after them

    void SetUp() override
    {
        OpenTestScreen(320, 200);
        pictable = sizes.data();
        auto pic = [&](int chunk, int16_t w, int16_t h, uint8_t colour)
        {
            sizes[static_cast<size_t>(chunk - STARTPICS)] = {w, h};
            CacheCopy(chunk, Solid(w, h, colour));
        };
        pic(ARTFRAME_TOP_PIC, 320, 8, FRAME);
        pic(ARTFRAME_LEFT_PIC, 8, 192, FRAME);
        pic(ARTFRAME_RIGHT_PIC, 8, 192, FRAME);
        pic(ARTFRAME_BOTTOM_PIC, 304, 24, FRAME);
        pic(WIDE_PIC, 100, 30, WIDE_COLOR);
        pic(NARROW_PIC, 64, 20, NARROW_COLOR);
        sizes[ABSENT_PIC - STARTPICS] = {16, 16};
        // Absent chunks are marked so that caching one reads no file.
        for (int c = 0; c <= NUMCHUNKS; c++)
            grstarts[c] = -1;
        UseChunk(STARTFONT, font);
        fontnumber = 0;
        FakeInputStart();
    }
    void TearDown() override
    {
        FakeInputStop();
        ResetArticleLayout();
        for (int c = 0; c < NUMCHUNKS; c++)
            if (c != STARTFONT && grsegs[c])
                CA_UnCacheGrChunk(c);
        ForgetTestChunks();
    }

    void Use(const std::string& a)
    {
        article.assign(a.begin(), a.end());
        SetArticle(article.data(), static_cast<int32_t>(article.size()));
    }
    // Counts the pages and lays out the first.
    void First(const std::string& a)
    {
        Use(a);
        CacheLayoutGraphics();
        PageLayout(false);
    }
    size_t Offset() const { return static_cast<size_t>(text - article.data()); }
    static bool Inked(int x, int y) { return BufferAt(x, y) == INK; }
};

} // namespace

TEST_F(ArticleLayout, WordsFlowAlongTheRowsAndWrapAtTheRightMargin)
{
    // Row 0: "ab" at 16, two spaces of 7, "cd". Row 1 after the line end.
    // Then ten-letter words of 60 pixels: four fit from 16 with their
    // spaces (16 + 4 * 60 + 3 * 7 = 277), the fifth goes to row 3.
    First("^P\n^C0Fab  cd\nef\naaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee\n^E");
    EXPECT_EQ(BufferAt(0, 0), FRAME);
    EXPECT_EQ(BufferAt(312, 100), FRAME);
    EXPECT_TRUE(Inked(16, 16));
    EXPECT_TRUE(Inked(20, 23));
    EXPECT_FALSE(Inked(21, 16)) << "the clear column of the glyph";
    EXPECT_FALSE(Inked(28, 16)) << "a space is not drawn";
    EXPECT_TRUE(Inked(16 + 12 + 14, 16)) << "cd after two spaces";
    EXPECT_TRUE(Inked(16, 26)) << "ef on row 1";
    EXPECT_TRUE(Inked(16 + 3 * 67, 36)) << "the fourth long word on row 2";
    EXPECT_TRUE(Inked(16, 46)) << "the fifth wrapped to row 3";
    EXPECT_FALSE(Inked(16 + 4 * 67, 36));
    EXPECT_EQ(rowon, 4) << "and the line end after it";
    EXPECT_TRUE(layoutdone);
    EXPECT_EQ(pagenum, 1);
    EXPECT_EQ(article[Offset()], '^') << "the read position stays on the ^E";
}

TEST_F(ArticleLayout, EachCommandDoesWhatItSays)
{
    // ^C: two hex digits; a non-hex digit keeps the old colour before the
    // multiplication or adds nothing.
    // (A caret inside a word is part of the word: commands stand apart.)
    First("^P\n^C0Fa ^C1Zb ^C12^CZ5c\n^E");
    EXPECT_EQ(BufferAt(16, 16), INK);
    EXPECT_EQ(BufferAt(29, 16), 0x10) << "^C1Z";
    EXPECT_EQ(BufferAt(42, 16), (0x12 * 16 + 5) & 0xff) << "^C12 then ^CZ5";

    // ^> moves to the right column; ^L to a row (snapped to the rows) and
    // a column; ^; is a comment to the end of its line, which does not end
    // the text's line; a tab goes to the next multiple of 8.
    FillBuffer(0);
    First("^P\n^C0Fa ^>b\n^L 58,100\nc\nd ^; not shown\ne ab\tcd\n^E");
    EXPECT_TRUE(Inked(16, 16));
    EXPECT_FALSE(Inked(29, 16));
    EXPECT_TRUE(Inked(160, 16));
    EXPECT_TRUE(Inked(100, 56)) << "row (58 - 16) / 10 = 4 is at y 56";
    EXPECT_TRUE(Inked(16, 66)) << "d on the next row";
    EXPECT_TRUE(Inked(29, 66)) << "e follows d and its space on the same row";
    EXPECT_FALSE(Inked(29, 76)) << "the comment is not printed";
    // "e" ends at 35, a space: 42, "ab" to 54, the tab to 56, "cd" from 56.
    EXPECT_TRUE(Inked(42, 66));
    EXPECT_FALSE(Inked(54, 66));
    EXPECT_FALSE(Inked(55, 66));
    EXPECT_TRUE(Inked(56, 66));

    // ^B blacks out a box over what was printed; a caret before a letter
    // that is no command prints the letter.
    FillBuffer(0);
    First("^P\n^C0Fxxxxx\n^B 16,16,12,8\n^Xyz\n^E");
    EXPECT_FALSE(Inked(16, 16));
    EXPECT_FALSE(Inked(26, 23));
    EXPECT_TRUE(Inked(28, 16)) << "the third x is left";
    EXPECT_TRUE(Inked(16, 26)) << "X printed";
    EXPECT_TRUE(Inked(16 + 2 * GLYPH, 26)) << "Xyz is one word";
    EXPECT_FALSE(Inked(16 + 3 * GLYPH, 26));
}

TEST_F(ArticleLayout, APictureMovesTheMarginsOfTheRowsBesideIt)
{
    // 100 wide at x 200: its middle (250) is right of 160, so the rows it
    // covers, (16 - 16) / 10 = 0 to (16 + 30 - 16) / 10 = 3, end at 192.
    // 64 wide at x 16, rows 2 to 4: their text starts at 88.
    First("^P\n^G 16,200,20\n^G 40,16,21\n^C0F" + std::string(20, 'w') + " ab\nc\nd\ne\nf\n^E");
    EXPECT_EQ(BufferAt(200, 16), WIDE_COLOR);
    EXPECT_EQ(BufferAt(299, 45), WIDE_COLOR);
    EXPECT_EQ(BufferAt(16, 40), NARROW_COLOR);
    for (int r = 0; r < ARTICLE_ROWS; r++)
    {
        EXPECT_EQ(rightmargin[r], r <= 3 ? 192 : 304) << r;
        EXPECT_EQ(leftmargin[r], r >= 2 && r <= 4 ? 88 : 16) << r;
    }
    // 20 w's (120 pixels) and "ab" from 16 reach 16 + 120 + 7 + 12 = 155;
    // with the margin at 192 both fit on row 0.
    EXPECT_TRUE(Inked(143, 16));
    EXPECT_TRUE(Inked(88, 36)) << "d on row 2 starts beside the picture";
    EXPECT_TRUE(Inked(88, 56)) << "f on row 4";

    // A word that does not fit beside a picture goes to the next row.
    FillBuffer(0);
    First("^P\n^G 16,200,20\n^C0F" + std::string(28, 'w') + " ab\n^E");
    EXPECT_FALSE(Inked(16 + 28 * GLYPH + 7, 16));
    EXPECT_TRUE(Inked(16, 26)) << "ab wrapped";

    // A picture running off the page is drawn as far as the page goes, and
    // one beyond the edge never lets text past the page's right margin.
    FillBuffer(0);
    First("^P\n^G 180,280,20\n^G 16,400,21\n^C0Fa\n^E");
    EXPECT_EQ(BufferAt(280, 180), WIDE_COLOR);
    EXPECT_EQ(BufferAt(319, 199), WIDE_COLOR);
    EXPECT_EQ(rightmargin[0], 304);
    EXPECT_EQ(rightmargin[14], 304) << "a picture below the rows changes none";
}

TEST_F(ArticleLayout, PagesBreakAtTheirCommandAndAFullPageLosesTheRest)
{
    const std::string two = "^P\n^C0Fone\n^p ignored to the end of the line\n^C0Ftwo\n^E\n";
    Use(two);
    CacheLayoutGraphics();
    EXPECT_EQ(numpages, 2);
    EXPECT_EQ(pagenum, 0);
    EXPECT_EQ(Offset(), 0u) << "back at the start";
    PageLayout(true);
    EXPECT_EQ(pagenum, 1);
    EXPECT_EQ(Offset(), two.find("^p"));
    EXPECT_EQ(BufferAt(ARTICLE_PAGENUM_X, ARTICLE_PAGENUM_Y), ARTICLE_PAGENUM_COLOR) << "pg 1 of 2";
    PageLayout(true);
    EXPECT_EQ(pagenum, 2);
    EXPECT_EQ(Offset(), two.find("^E"));
    EXPECT_TRUE(Inked(16, 16)) << "two";
    EXPECT_FALSE(Inked(16 + 4 * GLYPH, 16)) << "not the ignored rest of the ^p line";

    // Back from the end of page 2 over two page starts: page 1 again.
    BackPage();
    BackPage();
    EXPECT_EQ(pagenum, 0);
    EXPECT_EQ(Offset(), 0u);

    // Sixteen rows of text: the fifteen that fit, then the rest of the page
    // is skipped to the next page, which starts with its own text.
    std::string tall = "^P\n^C0F";
    for (int i = 0; i < 16; i++)
        tall += "row\n";
    tall += "lost words\n^P\n^C0Fnext\n^E";
    Use(tall);
    PageLayout(false);
    EXPECT_EQ(rowon, ARTICLE_ROWS);
    EXPECT_EQ(Offset(), tall.find("^P\n^C0Fnext"));
    EXPECT_TRUE(Inked(16, 16 + 14 * 10)) << "row 14";
    PageLayout(false);
    EXPECT_TRUE(Inked(16, 16)) << "next";

    // A word wider than the whole line moves down row by row until the page
    // ends and is never printed.
    FillBuffer(0);
    Use("^P\n^C0F" + std::string(60, 'w') + "\n^E");
    PageLayout(false);
    EXPECT_EQ(rowon, ARTICLE_ROWS);
    for (int y = 16; y < 166; y += 10)
        EXPECT_FALSE(Inked(16, y)) << y;
}

TEST_F(ArticleLayout, PagingWithTheKeys)
{
    const std::string two = "^P\n^C0Fone\n^P\n^C0Ftwo\n^E";
    const struct
    {
        std::vector<int> keys;
        int page;
    } cases[] = {
        {{SDLK_DOWN}, 2},
        {{SDLK_DOWN, SDLK_DOWN}, 2}, // the last page stays
        {{SDLK_DOWN, SDLK_UP}, 1},
        {{SDLK_RIGHT, SDLK_LEFT, SDLK_LEFT}, 1},
        {{SDLK_PAGEDOWN}, 2},
        {{SDLK_RETURN, SDLK_PAGEUP}, 1},
        {{}, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keys.size());
        FakeInputStart();
        uint32_t t = 100;
        for (int key : c.keys)
        {
            FakeKeyPress(t, key, 20);
            t += 600;
        }
        FakeKeyDown(t, SDLK_ESCAPE);
        article.assign(two.begin(), two.end());
        ShowArticle(article.data(), static_cast<int32_t>(article.size()));
        EXPECT_EQ(pagenum, c.page);
        EXPECT_EQ(numpages, 2);
        EXPECT_EQ(FakePendingEvents(), 0) << "left with Escape";
        EXPECT_EQ(fontnumber, 0);
    }
}

TEST_F(ArticleLayout, BadArticlesAreRefusedWithAMessage)
{
    Use("text first\n^P\n^E");
    EXPECT_QUIT(PageLayout(false), "PageLayout: Text not headed with ^P");
    Use("^P\nno end at all");
    EXPECT_QUIT(CacheLayoutGraphics(), "CacheLayoutGraphics: No ^E to terminate file!");
    Use("^P\n" + std::string(30000, 'x') + "^E");
    EXPECT_QUIT(CacheLayoutGraphics(), "No ^E to terminate file!");
    Use("^P\n" + std::string(ARTICLE_WORDLIMIT, 'w') + "\n^E");
    EXPECT_QUIT(PageLayout(false), "PageLayout: Word limit exceeded");
    Use("^P\n^G 16,16,200\n^E");
    EXPECT_QUIT(CacheLayoutGraphics(), "CacheLayoutGraphics: Picture 200 is not in the graphics");
    Use("^P\n^T 16,16,2,10\n^E");
    EXPECT_QUIT(CacheLayoutGraphics(), "Picture 2 is not in the graphics");
    Use("^P\n^G 16,16,22\n^E");
    EXPECT_QUIT(CacheLayoutGraphics(), "Picture 22 is not in the graphics");
    // A picture the scan did not see, because it was read as text there.
    // (The scan takes 20 for the number the first line lacks and skips the
    // rest of the second line.)
    Use("^P\nab^G 1 2\n^G 20,16,22\n^E");
    CacheLayoutGraphics();
    EXPECT_QUIT(PageLayout(false), "PageLayout: Picture 22 is not in the graphics");

    // One character short of the limit is a word like any other.
    Use("^P\n" + std::string(ARTICLE_WORDLIMIT - 1, 'w') + "\n^E");
    PageLayout(false);
    EXPECT_EQ(rowon, ARTICLE_ROWS);
}

TEST_F(ArticleLayout, AnArticleCutShortEndsWhereItsBytesEnd)
{
    // Each ends inside a command, a word or its first line; the layout stops
    // at the last byte (the sanitizer build would see any read past it).
    for (const char* a : {"^P", "^P\nword", "^P\n^", "^P\n^C", "^P\n^C1", "^P\n^L 5",
                          "^P\n^B 1,2,3", "^P\n^;", "^P\nab\t", "^P\n^C0Fa ^>"})
    {
        SCOPED_TRACE(a);
        Use(a);
        PageLayout(true);
        EXPECT_TRUE(layoutdone);
        EXPECT_EQ(Offset(), article.size());
    }
    // A picture command cut short names picture 0, which no graphics file
    // has.
    for (const char* a : {"^P\n^G 16,", "^P\n^T 1"})
    {
        Use(a);
        EXPECT_QUIT(PageLayout(true), "PageLayout: Picture 0 is not in the graphics file!");
    }
    // Garbage bytes: nulls and bytes from 128 up separate words and print
    // nothing; the two words still print.
    const char garbage[] = "^P\n\0\xff\xfe^C0Fab\x80"
                           "cd\x01\x02\n^E";
    Use(std::string(garbage, sizeof garbage - 1));
    PageLayout(false);
    EXPECT_TRUE(Inked(16, 16));
    EXPECT_TRUE(Inked(16 + 2 * GLYPH, 16)) << "cd straight after ab: no space between";
    EXPECT_FALSE(Inked(16 + 4 * GLYPH, 16));
    EXPECT_EQ(article[Offset()], '^');

    // ^L past the last row stays on the page's rows.
    Use("^P\n^C0F^L 900,16\na\n^E");
    PageLayout(false);
    EXPECT_TRUE(Inked(16, 16 + 14 * 10));
}

TEST_F(ArticleLayout, ATimedPictureWaitsItsDelayOrUntilAKey)
{
    Use("^P\n^T 16,200,20,35\n^E");
    CacheLayoutGraphics();
    LastScan = sc_DownArrow; // the key that turned to this page
    uint32_t before = FakeNow();
    PageLayout(false);
    EXPECT_GE(FakeNow() - before, 500u) << "35 tics";
    EXPECT_LT(FakeNow() - before, 520u);
    EXPECT_EQ(BufferAt(200, 16), WIDE_COLOR);
    EXPECT_EQ(leftmargin[0], 16) << "a timed picture moves no margin";
    EXPECT_EQ(rightmargin[0], 304);

    Use("^P\n^T 16,200,20,7000\n^E");
    before = FakeNow();
    FakeKeyPress(before + 300, SDLK_SPACE, 20);
    PageLayout(false);
    EXPECT_LT(FakeNow() - before, 400u) << "a key cut the 100 seconds short";
    EXPECT_EQ(BufferAt(200, 16), WIDE_COLOR);
}

TEST_F(ArticleLayout, TheViewersFindTheirFilesByLevel)
{
    TempDir dir;
    ScopedChdir in(dir.path());
    std::strcpy(extension, "kq6");
    std::strcpy(helpfilename, "HELPART.kq6");
    gamestate.levelnum = 0;

    // Nothing happens without the file.
    screenfaded = false;
    IntermissionScreens();
    LogDiscScreens("3");
    EXPECT_FALSE(screenfaded);
    EXPECT_QUIT(HelpScreens(), "Can't open HELPART.kq6!");
    gamestate.episode = 1;
    EXPECT_QUIT(EndText(), "Can't open ENDART2.kq6!");
    gamestate.episode = 0;

    // With it, the article shows and the screen fades out after it.
    const std::string a = "^P\n^C0Fhello\n^E";
    for (const char* name : {"INTART01.kq6", "NPC013.kq6", "HELPART.kq6", "ENDART1.kq6"})
        WriteFileBytes(dir.file(name), std::vector<unsigned char>(a.begin(), a.end()));
    struct
    {
        const char* name;
        void (*show)();
    } viewers[] = {
        {"intermission", IntermissionScreens},
        {"log disc", [] { LogDiscScreens("3"); }},
        {"help", HelpScreens},
        {"end text", EndText},
    };
    for (const auto& v : viewers)
    {
        SCOPED_TRACE(v.name);
        FakeKeyDown(FakeNow() + 200, SDLK_ESCAPE);
        screenfaded = false;
        v.show();
        EXPECT_EQ(FakePendingEvents(), 0) << "shown until Escape";
        EXPECT_TRUE(screenfaded);
        EXPECT_TRUE(Inked(16, 16));
        FillBuffer(0);
    }
    EXPECT_EQ(backcolor, 15) << "the end text leaves the game's text colours";

    // Another level's intermission file is not this one's.
    gamestate.levelnum = 1;
    screenfaded = false;
    IntermissionScreens();
    EXPECT_FALSE(screenfaded);
}
