// The text articles of the default data set: the help pages, the closing
// text, the between-level briefings and the log discs, formatted from the
// readable sources in tools/datakit/articles/text/.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace datakit
{

// Writes every article into dir as its stem, a dot and the extension
// ("HELPART.kq6", "ENDART1.kq6", "INTART01.kq6", "NPC013.kq6", ...).
// False with a message on failure.
bool WriteDefaultArticles(const std::string& dir, const std::string& extension, std::string* error);

// Every article: file stem and the article text the game lays out.
std::vector<std::pair<std::string, std::string>> DefaultArticles();

// Turns one source into article text. A source is plain text with a few
// line commands: "^P" starts a page, "^Cxx" alone on a line sets the colour
// of the text that follows, "^;" lines are notes for the writer, other "^"
// lines pass through unchanged, a line starting with "|" is kept as it is,
// and every other line is prose: blank lines separate paragraphs, which
// are wrapped to the page width. A "|" line with tabs in it is a row of a
// table: consecutive rows form one table whose columns are placed with the
// layout's position command (^L), each a gap past the widest cell of the
// column before, so that they line up in any font. Pages that run long are
// split; every page restates its colour (a page starts in colour 0); "^E" is
// added at the end.
std::string FormatArticle(const std::string& source);

// The width an article line is allowed to take on the 288-pixel text line,
// measured as if every glyph were as wide as the font's widest (8 pixels;
// narrow punctuation 4, a space 7), so that the real font never wraps a line
// the formatter has already broken.
int ArticleTextWidth(const std::string& text);
constexpr int kArticleLineWidth = 288;
constexpr int kArticlePageRows = 14; // of the 15 text rows; one is kept free
// Where the article layout puts its rows: the first at y = 16, then every
// 10 pixels, from x = 16.
constexpr int kArticleTop = 16;
constexpr int kArticleRowHeight = 10;
constexpr int kArticleLeft = 16;
constexpr int kArticleColumnGap = 12; // between the widest cell and the next column

} // namespace datakit
