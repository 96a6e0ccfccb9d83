// The articles of the default data set. The sources are readable text files
// embedded into the kit at build time; this module formats them into the
// article layout the game pages through and writes the files. It decides
// which file names each source gives: the help and closing texts, one
// briefing per level, and one log disc per level that serves all five
// reading objects of that level unless a source names a single one.
#include "datakit/articles/default_articles.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>

#include "datakit/articles/article_sources.h"
#include "datakit/files.h"

namespace datakit
{

namespace
{

constexpr int kEpisodes = 6; // ENDART1 .. ENDART6, one per episode number

int GlyphWidth(unsigned char c)
{
    if (c == ' ')
        return 7;
    if (std::strchr(".,:;'!|`", c) != nullptr)
        return 4;
    return 8;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : text)
    {
        if (c == '\r')
            continue;
        if (c == '\n')
        {
            out.push_back(cur);
            cur.clear();
        }
        else
            cur += c;
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

std::vector<std::string> Wrap(const std::string& paragraph)
{
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < paragraph.size())
    {
        while (i < paragraph.size() && paragraph[i] == ' ')
            ++i;
        size_t j = i;
        while (j < paragraph.size() && paragraph[j] != ' ')
            ++j;
        if (j == i)
            break;
        std::string word = paragraph.substr(i, j - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && ArticleTextWidth(candidate) > kArticleLineWidth)
        {
            lines.push_back(line);
            line = word;
        }
        else
            line = candidate;
        i = j;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

struct Writer
{
    std::string out;
    std::string colour = "11"; // light grey body text
    std::string pending;       // colour command waiting for the next line
    int rows = 0;
    bool blank = false; // a blank row waits for the text after it

    void StartPage()
    {
        out += "^P\n";
        rows = 0;
        blank = false;
        pending = "^C" + colour;
    }
    void Row(const std::string& text)
    {
        if (text.empty())
        {
            // kept only between two rows of text on one page
            blank = rows > 0;
            return;
        }
        Begin();
        out += pending + text + "\n";
        pending.clear();
        ++rows;
    }
    // A row of a table: the first cell where the row starts, every other
    // one placed at its column's x by the layout's own position command
    // (^L y,x, which ends its line), so that the columns line up whatever
    // the widths of the glyphs.
    void TableRow(const std::vector<std::string>& cells, const std::vector<int>& xs)
    {
        Begin();
        int y = kArticleTop + kArticleRowHeight * rows;
        out += pending + cells[0];
        for (size_t c = 1; c < cells.size(); ++c)
            out += " ^L" + std::to_string(y) + "," + std::to_string(xs[c]) + "\n" + cells[c];
        out += "\n";
        pending.clear();
        ++rows;
    }
    // Before a row of text: the blank row waiting for it, or a new page.
    void Begin()
    {
        if (blank)
        {
            blank = false;
            if (rows + 1 < kArticlePageRows)
            {
                out += "\n";
                ++rows;
            }
            else
                rows = kArticlePageRows;
        }
        if (rows >= kArticlePageRows)
            StartPage();
    }
};

// The cells of a table row ("|key<tab>what it does"), or none for a line
// that is no table row.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    if (line.empty() || line[0] != '|' || line.find('\t') == std::string::npos)
        return cells;
    std::string cell;
    for (size_t i = 1; i <= line.size(); ++i)
    {
        if (i == line.size() || line[i] == '\t')
        {
            while (!cell.empty() && cell.back() == ' ')
                cell.pop_back();
            cells.push_back(cell);
            cell.clear();
            while (i + 1 < line.size() && line[i + 1] == '\t')
                ++i; // several tabs make one column break
        }
        else
            cell += line[i];
    }
    return cells;
}

} // namespace

int ArticleTextWidth(const std::string& text)
{
    int w = 0;
    for (unsigned char c : text)
        w += GlyphWidth(c);
    return w;
}

std::string FormatArticle(const std::string& source)
{
    Writer w;
    std::vector<std::string> lines = Lines(source);
    size_t first = 0;
    while (first < lines.size() && lines[first].rfind("^;", 0) == 0)
        ++first;
    if (first >= lines.size() ||
        (lines[first].rfind("^P", 0) != 0 && lines[first].rfind("^p", 0) != 0))
        w.StartPage();
    std::string paragraph;
    auto flush = [&]()
    {
        for (const std::string& l : Wrap(paragraph))
            w.Row(l);
        paragraph.clear();
    };
    for (size_t k = first; k < lines.size(); ++k)
    {
        const std::string& l = lines[k];
        if (l.rfind("^;", 0) == 0)
            continue;
        if (l.size() >= 2 && l[0] == '^')
        {
            flush();
            char cmd = static_cast<char>(std::toupper(static_cast<unsigned char>(l[1])));
            if (cmd == 'P')
                w.StartPage();
            else if (cmd == 'C' && l.size() == 4)
            {
                w.colour = l.substr(2, 2);
                w.pending = "^C" + w.colour;
            }
            else
                w.out += l + "\n";
            continue;
        }
        if (!Cells(l).empty())
        {
            // A table: this row and the ones after it. Each column starts a
            // gap past the widest cell of the column before.
            flush();
            std::vector<std::vector<std::string>> table;
            for (; k < lines.size() && !Cells(lines[k]).empty(); ++k)
                table.push_back(Cells(lines[k]));
            --k;
            std::vector<int> xs = {kArticleLeft};
            for (size_t c = 0;; ++c)
            {
                int widest = -1;
                for (const auto& row : table)
                    if (c < row.size())
                        widest = std::max(widest, ArticleTextWidth(row[c]));
                if (widest < 0)
                    break;
                xs.push_back(xs.back() + widest + kArticleColumnGap);
            }
            for (const auto& row : table)
                w.TableRow(row, xs);
            continue;
        }
        if (!l.empty() && l[0] == '|')
        {
            flush();
            w.Row(l.substr(1));
            continue;
        }
        if (l.empty())
        {
            flush();
            w.Row("");
            continue;
        }
        paragraph += (paragraph.empty() ? "" : " ") + l;
    }
    flush();
    w.out += "^E\n";
    return w.out;
}

std::vector<std::pair<std::string, std::string>> DefaultArticles()
{
    std::vector<std::pair<std::string, std::string>> out;
    std::map<std::string, std::string> formatted;
    for (int i = 0; i < kNumArticleSources; ++i)
        formatted[kArticleSources[i].stem] = FormatArticle(kArticleSources[i].text);
    for (const auto& [stem, text] : formatted)
    {
        if (stem == "ENDART")
        {
            // Every episode closes with the same text: the game opens
            // ENDART1 .. ENDART6 by the episode it was started in.
            for (int e = 1; e <= kEpisodes; ++e)
                out.push_back({"ENDART" + std::to_string(e), text});
        }
        else if (stem.size() == 5 && stem.rfind("NPC", 0) == 0)
        {
            // A level's log disc, for each of the five reading objects that
            // has no text of its own.
            for (char c = '0'; c <= '4'; ++c)
                if (formatted.count(stem + c) == 0)
                    out.push_back({stem + c, text});
        }
        else
            out.push_back({stem, text});
    }
    return out;
}

bool WriteDefaultArticles(const std::string& dir, const std::string& extension, std::string* error)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
    {
        if (error)
            *error = "cannot create " + dir + ": " + ec.message();
        return false;
    }
    for (const auto& [stem, text] : DefaultArticles())
    {
        std::filesystem::path path = std::filesystem::path(dir) / (stem + "." + extension);
        if (!WriteFileAtomic(path, text, error))
            return false;
    }
    return true;
}

} // namespace datakit
