// The default data set's two proportional fonts, made from the hand-drawn
// glyphs in glyphs_small.inc and glyphs_large.inc, and text drawing with
// them on the kit's canvases (so titles, signs and menus use the game's own
// lettering).
#pragma once

#include <array>
#include <string_view>

#include "art_canvas.h"
#include "datakit/dataset.h"

namespace datakit::art
{

struct FontGlyphs
{
    int height = 0;
    std::array<Glyph, 256> glyphs;
};

// Font 0 (small, 9 rows) or font 1 (menus, 13 rows).
const FontGlyphs& GameFont(int font);

int TextWidth(int font, std::string_view text, int scale = 1);
// Draws text with its top left at (x, y), each font pixel a scale x scale
// square.
void DrawText(Canvas& c, int font, int x, int y, std::string_view text, Rgb col, int scale = 1);
void DrawTextIndex(Canvas& c, int font, int x, int y, std::string_view text, int index,
                   int scale = 1);
// Centred on column cx.
void DrawTextCentred(Canvas& c, int font, int cx, int y, std::string_view text, Rgb col,
                     int scale = 1);
// Text with a one-pixel dark shadow to the lower right.
void DrawTextShadow(Canvas& c, int font, int x, int y, std::string_view text, Rgb col, Rgb shadow,
                    int scale = 1);

} // namespace datakit::art
