// Parsing the glyph sources into font records. A malformed glyph source is
// a mistake in the repository, so it stops generation with a message.
#include "fonts.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace datakit::art
{

namespace
{

// The included file supplies the string literal itself, and the semicolon after it ends this
// declaration.
const char* const kSmallSource =
#include "glyphs_small.inc"
    ;

const char* const kLargeSource =
#include "glyphs_large.inc"
    ;

[[noreturn]] void Fail(const std::string& msg)
{
    std::fprintf(stderr, "font source: %s\n", msg.c_str());
    std::abort();
}

// One glyph as drawn in the source: '#' is a set pixel and '.' a clear one. Parse makes sure that
// all rows have the same width.
struct RawGlyph
{
    int code = -1;
    std::vector<std::string> rows;
};

// A line ": name" opens a glyph, the lines after it are its rows, and blank lines are skipped. A
// code given twice is returned twice, and the later one wins when the font is filled.
std::vector<RawGlyph> Parse(const char* src)
{
    std::vector<RawGlyph> out;
    std::string text(src);
    size_t pos = 0;
    // With pos equal to the size the line is empty and gets skipped; a last line without a newline
    // sets pos to size + 1, which ends the loop.
    while (pos <= text.size())
    {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty())
            continue;
        if (line.rfind(": ", 0) == 0)
        {
            // A one-character name stands for that character and a longer one is a decimal code:
            // "7" means code 55, while "65" means code 65.
            std::string name = line.substr(2);
            RawGlyph g;
            if (name == "space")
                g.code = ' ';
            else if (name.size() == 1)
                g.code = static_cast<unsigned char>(name[0]);
            else
                g.code = std::atoi(name.c_str());
            // atoi gives 0 for text that is not a number, so an unknown word is caught here
            // together with codes that would not fit the 256 glyphs.
            if (g.code <= 0 || g.code > 255)
                Fail("bad glyph name '" + name + "'");
            out.push_back(g);
            continue;
        }
        if (out.empty())
            Fail("rows before the first glyph");
        for (char ch : line)
            if (ch != '#' && ch != '.')
                Fail("bad row '" + line + "'");
        // MakeGlyph takes the width from the first row and reads that many characters of each row,
        // so all must match.
        if (!out.back().rows.empty() && out.back().rows[0].size() != line.size())
            Fail("rows of different widths in glyph " + std::to_string(out.back().code));
        out.back().rows.push_back(line);
    }
    return out;
}

// Places a glyph's rows into a font of `height` rows starting at `top`,
// optionally thickened one pixel to the right, with `space` clear columns
// added on the right.
Glyph MakeGlyph(const RawGlyph& r, int height, int top, bool bold, int space)
{
    int w0 = r.rows.empty() ? 0 : static_cast<int>(r.rows[0].size());
    // The pixel array has exactly height rows, so top plus the glyph's rows must not pass it.
    if (top + static_cast<int>(r.rows.size()) > height)
        Fail("glyph " + std::to_string(r.code) + " is too tall");
    Glyph g;
    // Thickening needs a column of its own, as it sets the pixel to the right of the last drawn
    // one. Five drawn columns, bold, with one of space make 7.
    g.width = w0 + (bold ? 1 : 0) + space;
    g.pixels.assign(static_cast<size_t>(height) * g.width, 0);
    for (size_t y = 0; y < r.rows.size(); y++)
        for (int x = 0; x < w0; x++)
            if (r.rows[y][x] == '#')
            {
                g.pixels[(top + y) * g.width + x] = 1;
                if (bold)
                    g.pixels[(top + y) * g.width + x + 1] = 1;
            }
    return g;
}

FontGlyphs BuildSmall()
{
    FontGlyphs f;
    f.height = 9;
    for (const RawGlyph& r : Parse(kSmallSource))
        f.glyphs[r.code] = MakeGlyph(r, 9, 0, false, 0);
    // Codes 129..138: heavy digits for the score tables, the ordinary digits
    // thickened (they keep a column of space on the right).
    for (int d = 0; d < 10; d++)
    {
        for (const RawGlyph& r : Parse(kSmallSource))
            if (r.code == '0' + d)
            {
                RawGlyph t = r;
                // Drops the right-hand column before thickening, so a digit drawn 5 wide becomes 4
                // + 1 + 1 = 6. The rows cannot be empty here, because Parse skips blank lines.
                for (std::string& row : t.rows)
                    row.pop_back();
                f.glyphs[129 + d] = MakeGlyph(t, 9, 0, true, 1);
            }
    }
    return f;
}

FontGlyphs BuildLarge()
{
    FontGlyphs f;
    f.height = 13;
    // Starting at row 2 of 13 leaves room for at most 11 drawn rows.
    for (const RawGlyph& r : Parse(kLargeSource))
        f.glyphs[r.code] = MakeGlyph(r, 13, 2, true, 1);
    // The line editor's cursor: a thin bar over the text rows.
    RawGlyph cur;
    // The cursor is code 128, built by hand: one column wide and set in rows 1 to 11.
    cur.code = 128;
    cur.rows.assign(11, "#");
    f.glyphs[128] = MakeGlyph(cur, 13, 1, false, 0);
    return f;
}

void DrawGlyphs(Canvas& c, int font, int x, int y, std::string_view text, Rgb col, int index,
                int scale)
{
    // Does the work for both kinds of drawing: an index of 0 or more writes that palette index and
    // ignores col, and a negative one writes col. Clear glyph pixels are left alone, so the
    // background shows through.
    const FontGlyphs& f = GameFont(font);
    // Taking each character as unsigned keeps codes from 128 up, such as the heavy digits, inside
    // the glyph array.
    for (unsigned char ch : text)
    {
        const Glyph& g = f.glyphs[ch];
        for (int gy = 0; gy < f.height; gy++)
            for (int gx = 0; gx < g.width; gx++)
                if (g.pixels[static_cast<size_t>(gy) * g.width + gx])
                    for (int sy = 0; sy < scale; sy++)
                        for (int sx = 0; sx < scale; sx++)
                        {
                            int px = x + gx * scale + sx, py = y + gy * scale + sy;
                            if (index >= 0)
                                PutIndex(c, px, py, index);
                            else
                                Put(c, px, py, col);
                        }
        x += g.width * scale;
    }
}

} // namespace

// Both fonts are built on the first call, whichever is asked for, and then shared. Every number
// other than 0 gives the large font.
const FontGlyphs& GameFont(int font)
{
    static const FontGlyphs small = BuildSmall();
    static const FontGlyphs large = BuildLarge();
    return font == 0 ? small : large;
}

// Adds up the same widths that DrawGlyphs advances by, including each glyph's clear columns, so
// measured and drawn text agree.
int TextWidth(int font, std::string_view text, int scale)
{
    int w = 0;
    for (unsigned char ch : text)
        w += GameFont(font).glyphs[ch].width;
    return w * scale;
}

void DrawText(Canvas& c, int font, int x, int y, std::string_view text, Rgb col, int scale)
{
    DrawGlyphs(c, font, x, y, text, col, -1, scale);
}

void DrawTextIndex(Canvas& c, int font, int x, int y, std::string_view text, int index, int scale)
{
    // The empty colour is not used, because a non-negative index takes its place.
    DrawGlyphs(c, font, x, y, text, {}, index, scale);
}

void DrawTextCentred(Canvas& c, int font, int cx, int y, std::string_view text, Rgb col, int scale)
{
    // The half width is rounded down: text 45 pixels wide centred on column 160 starts at 138.
    DrawText(c, font, cx - TextWidth(font, text, scale) / 2, y, text, col, scale);
}

void DrawTextShadow(Canvas& c, int font, int x, int y, std::string_view text, Rgb col, Rgb shadow,
                    int scale)
{
    // The shadow goes first so the text covers it where they overlap. It is offset by one font
    // pixel, which is scale canvas pixels.
    DrawText(c, font, x + scale, y + scale, text, shadow, scale);
    DrawText(c, font, x, y, text, col, scale);
}

} // namespace datakit::art
