// The default data set's articles: every file the game opens exists, and
// every article lays out by the game's article rules without losing text
// when the font is as wide as it can plausibly be.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "datakit/articles/default_articles.h"
#include "support/test_support.h"

namespace
{

// Glyph widths of the widest font an article has to survive: 8 pixels for
// every glyph but narrow punctuation, 7 for a space.
int WideGlyph(unsigned char c)
{
    if (c == ' ')
        return 7;
    if (std::strchr(".,:;'!|`", c) != nullptr)
        return 4;
    return 8;
}

struct Layout
{
    int pages = 0;          // ^P seen
    bool ended = false;     // ^E found
    std::vector<int> rows;  // rows used per page
    std::vector<bool> lost; // the page ran past its 15 rows
    std::vector<bool> dark; // text printed in colour 0 (invisible on the black page)
    std::string problem;    // first rule broken, if any
    // Every ^L: its page, the row it was given on, the row and x it moves to.
    struct Move
    {
        int page, fromRow, row, x;
    };
    std::vector<Move> moves;
};

// A checker of the article rules: pages start with ^P, the article ends with
// ^E within 30000 bytes, words are shorter than 80 characters, text wraps at
// the right margin 304 from x = 16 and a page holds 15 rows. Every page
// starts in colour 0.
Layout Check(const std::string& a)
{
    Layout L;
    size_t i = 0;
    auto skipLine = [&]()
    {
        while (i < a.size() && a[i] != '\n')
            ++i;
        if (i < a.size())
            ++i;
    };
    if (a.find("^E") == std::string::npos || a.find("^E") > 30000)
    {
        L.problem = "no ^E within 30000 bytes";
        return L;
    }
    while (i < a.size() && static_cast<unsigned char>(a[i]) < '!')
        ++i;
    if (a.compare(i, 2, "^P") != 0)
    {
        L.problem = "not headed with ^P";
        return L;
    }
    int row = 0, px = 16, colour = 0;
    bool pageOpen = false;
    auto endPage = [&]()
    {
        if (pageOpen)
            L.rows.push_back(row + 1);
    };
    while (i < a.size())
    {
        unsigned char c = static_cast<unsigned char>(a[i]);
        if (c == '^' && i + 1 < a.size())
        {
            char cmd = static_cast<char>(std::toupper(static_cast<unsigned char>(a[i + 1])));
            if (cmd == 'P' || cmd == 'E')
            {
                endPage();
                if (cmd == 'E')
                {
                    L.ended = true;
                    return L;
                }
                ++L.pages;
                L.lost.push_back(false);
                L.dark.push_back(false);
                pageOpen = true;
                row = 0;
                px = 16;
                colour = 0;
                i += 2;
                skipLine();
                continue;
            }
            if (cmd == 'C')
            {
                if (i + 3 >= a.size() || !std::isxdigit(static_cast<unsigned char>(a[i + 2])) ||
                    !std::isxdigit(static_cast<unsigned char>(a[i + 3])))
                    L.problem = "^C without two hex digits";
                colour = std::stoi(a.substr(i + 2, 2), nullptr, 16);
                i += 4;
                continue;
            }
            if (cmd == 'L')
            {
                // ^L y,x: the numbers are the next two runs of digits, the
                // rest of the line (its end included) is passed over.
                i += 2;
                int num[2] = {0, 0};
                for (int& n : num)
                {
                    while (i < a.size() && a[i] != '\n' &&
                           !std::isdigit(static_cast<unsigned char>(a[i])))
                        ++i;
                    while (i < a.size() && std::isdigit(static_cast<unsigned char>(a[i])))
                        n = n * 10 + (a[i++] - '0');
                }
                int to = std::clamp((num[0] - 16) / 10, 0, 14);
                L.moves.push_back({L.pages, row, to, num[1]});
                row = to;
                px = num[1];
                skipLine();
                continue;
            }
            if (cmd == ';' || cmd == 'B' || cmd == 'G' || cmd == 'T')
            {
                if (cmd == 'G' || cmd == 'T')
                    L.problem = "a picture command; the default articles use none";
                i += 2;
                skipLine();
                continue;
            }
            if (cmd == '>')
            {
                px = 160;
                i += 2;
                continue;
            }
            L.problem = "a caret that is no command";
            ++i;
            continue;
        }
        if (c >= 128)
        {
            L.problem = "a byte outside ASCII";
            ++i;
            continue;
        }
        if (c == '\n')
        {
            ++row;
            px = 16;
            if (row >= 15)
                L.lost.back() = true;
            ++i;
            continue;
        }
        if (c <= ' ')
        {
            if (c == ' ')
                px += 7;
            ++i;
            continue;
        }
        // a word
        size_t j = i;
        int w = 0;
        while (j < a.size() && static_cast<unsigned char>(a[j]) > ' ' &&
               static_cast<unsigned char>(a[j]) < 128 && a[j] != '^')
            w += WideGlyph(static_cast<unsigned char>(a[j++]));
        if (j - i >= 80)
            L.problem = "a word of 80 characters";
        while (px + w > 304)
        {
            ++row;
            px = 16;
            if (row >= 15)
            {
                L.lost.back() = true;
                break;
            }
        }
        if (colour == 0)
            L.dark.back() = true;
        px += w;
        i = j;
    }
    endPage();
    return L;
}

std::string Two(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

TEST(SoundContentArticles, EveryFileTheGameOpensIsWritten)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(datakit::WriteDefaultArticles(dir.path(), "kq6", &error)) << error;

    std::vector<std::string> names = {"HELPART"};
    for (int e = 1; e <= 6; ++e)
        names.push_back("ENDART" + std::to_string(e));
    for (int level = 1; level <= 25; ++level)
    {
        names.push_back("INTART" + Two(level));
        for (char c = '0'; c <= '4'; ++c)
            names.push_back("NPC" + Two(level) + c);
    }
    for (const std::string& n : names)
        EXPECT_TRUE(FileExists(dir.file(n + ".kq6"))) << n;

    // The extension is the caller's.
    TempDir other;
    ASSERT_TRUE(datakit::WriteDefaultArticles(other.path(), "kq1", &error)) << error;
    EXPECT_TRUE(FileExists(other.file("HELPART.kq1")));
    EXPECT_FALSE(FileExists(other.file("HELPART.kq6")));
}

TEST(SoundContentArticles, EveryArticleLaysOutWithoutLoss)
{
    std::set<std::string> seen;
    for (const auto& [stem, text] : datakit::DefaultArticles())
    {
        SCOPED_TRACE(stem);
        EXPECT_TRUE(seen.insert(stem).second) << "written twice";
        Layout L = Check(text);
        EXPECT_EQ(L.problem, "");
        EXPECT_TRUE(L.ended);
        EXPECT_GE(L.pages, 1);
        EXPECT_LE(L.pages, 9);
        for (size_t p = 0; p < L.lost.size(); ++p)
        {
            EXPECT_FALSE(L.lost[p]) << "page " << p + 1 << " runs past 15 rows";
            EXPECT_FALSE(L.dark[p]) << "page " << p + 1 << " prints in colour 0";
        }
    }
    EXPECT_GT(seen.size(), 150u);
}

// Tables line up by the layout's own position command, not by runs of
// spaces, which a proportional font never lines up: no article has two
// spaces in a row, and every table row of the help pages puts its columns
// with ^L on the row it is on, each column of a table at one x.
TEST(SoundContentArticles, TablesLineUpByTheLayoutsPositionCommand)
{
    for (const auto& [stem, text] : datakit::DefaultArticles())
        EXPECT_EQ(text.find("  "), std::string::npos) << stem << " has a run of spaces";
    std::string help;
    for (const auto& [stem, text] : datakit::DefaultArticles())
        if (stem == "HELPART")
            help = text;
    Layout L = Check(help);
    EXPECT_EQ(L.problem, "");
    ASSERT_GE(L.moves.size(), 25u) << "the controls, weapons and menu-key tables";
    std::map<int, std::set<int>> columnsOfPage;
    for (const Layout::Move& m : L.moves)
    {
        EXPECT_EQ(m.row, m.fromRow) << "page " << m.page << ": a column moved to another row";
        EXPECT_GT(m.x, 16);
        columnsOfPage[m.page].insert(m.x);
    }
    for (const auto& [page, xs] : columnsOfPage)
        EXPECT_LE(xs.size(), 2u) << "page " << page << ": its table's columns wander";

    // The formatter's table: the second column a gap past the widest first cell.
    std::string t = datakit::FormatArticle("|F1\tthese pages\n|F10\tquit\n");
    int x = 16 + datakit::ArticleTextWidth("F10") + datakit::kArticleColumnGap;
    EXPECT_EQ(t, "^P\n^C11F1 ^L16," + std::to_string(x) + "\nthese pages\nF10 ^L26," +
                     std::to_string(x) + "\nquit\n^E\n");
}

TEST(SoundContentArticles, FormatterPagesWrapsAndRestatesColour)
{
    std::string para;
    for (int i = 0; i < 200; ++i)
        para += "word ";
    std::string a = datakit::FormatArticle("^C47\n|Title\n^C11\n" + para + "\n");
    Layout L = Check(a);
    EXPECT_EQ(L.problem, "");
    EXPECT_GE(L.pages, 3); // 200 words do not fit on one page
    for (size_t p = 0; p < L.lost.size(); ++p)
    {
        EXPECT_FALSE(L.lost[p]);
        EXPECT_FALSE(L.dark[p]);
    }
    EXPECT_EQ(a.rfind("^P\n^C47Title\n^C11word", 0), 0u) << a.substr(0, 40);
    EXPECT_EQ(a.substr(a.size() - 3), "^E\n");
    // a continued page restates the colour it was in
    EXPECT_NE(a.find("^P\n^C11word"), std::string::npos);

    // Comments vanish; an explicit page break is kept.
    std::string b = datakit::FormatArticle("^; a note\nOne.\n^P\nTwo.\n");
    EXPECT_EQ(b, "^P\n^C11One.\n^P\n^C11Two.\n^E\n");
}

TEST(SoundContentArticles, CheckerCatchesBrokenArticles)
{
    // the checker itself must see the faults the game would stop on or lose text to
    EXPECT_EQ(Check("text\n^E").problem, "not headed with ^P");
    EXPECT_EQ(Check("^P\nno end").problem, "no ^E within 30000 bytes");
    std::string tall = "^P\n^C11";
    for (int i = 0; i < 16; ++i)
        tall += "line\n";
    Layout L = Check(tall + "^E");
    ASSERT_EQ(L.lost.size(), 1u);
    EXPECT_TRUE(L.lost[0]);
    EXPECT_TRUE(Check("^P\ninvisible\n^E").dark[0]);
}

#ifdef BRENMOOR_DATAKIT
TEST(SoundContentArticles, TheArticlesCommandWritesThemWithTheGivenExtension)
{
    TempDir dir;
    ToolResult r = RunTool(BRENMOOR_DATAKIT, {"articles", dir.path(), "kq3"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(FileExists(dir.file("HELPART.kq3")));
    EXPECT_TRUE(FileExists(dir.file("NPC254.kq3")));
    // An extension that is no three-letter name is refused before anything is written.
    TempDir other;
    ToolResult bad = RunTool(BRENMOOR_DATAKIT, {"articles", other.path(), "../x"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("Usage: brenmoor-datakit articles"), std::string::npos);
    EXPECT_FALSE(FileExists(other.file("HELPART.../x")));
    EXPECT_EQ(RunTool(BRENMOOR_DATAKIT, {"sounds"}).exitCode, 2);
}
#endif

} // namespace
