// brenmoor-datakit sheet: contact sheets of a data set's walls, sprites,
// pictures, fonts and tiles, read back through the game's readers, each
// drawn with its number, for a person to review. Every page and chunk is
// decoded with its sizes checked first, so a malformed set gives notes on
// the sheet, never a read outside a page.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "art_canvas.h"
#include "datakit/catalogue.h"
#include "datakit/commands.h"
#include "datakit/dataset.h"
#include "datakit/png/png_writer.h"
#include "fonts.h"
#include "main/bytes.h"

namespace datakit
{

namespace
{

using art::Canvas;
using art::Rgb;

// Fills the sheet between the items; each picture gets its own lighter grey behind it in
// WriteSheet.
const Rgb kSheetBack = {40, 48, 56};
const Rgb kLabel = {255, 255, 255};
// Label colour for items marked broken, to set them apart from the white labels of decoded ones.
const Rgb kNote = {255, 120, 90};

// The sheets show exactly the colours the game shows.
PngPalette GamePalette()
{
    PngPalette p;
    for (int i = 0; i < 256; i++)
    {
        Rgb c = art::PaletteRgb(i);
        p[static_cast<size_t>(i)] = {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g),
                                     static_cast<uint8_t>(c.b)};
    }
    return p;
}

// A wall page as a picture; false when the page is not 128 x 128.
bool DecodeWall(const Bytes& page, Canvas* out)
{
    // The loop's highest index is 127 * 128 + 127 = 16383, so 16384 bytes must be there before the
    // first read.
    if (page.size() < 128 * 128)
        return false;
    *out = art::MakeCanvas(128, 128);
    // Wall pages are stored column by column: the pixel at x = 2, y = 5 is byte 2 * 128 + 5 = 261.
    for (int x = 0; x < 128; x++)
        for (int y = 0; y < 128; y++)
            art::PutIndex(*out, x, y, page[x * 128 + y]);
    return true;
}

// A sprite page (column runs) as a picture; false when the page's header,
// offsets or runs point outside it or outside the 128 x 128 square.
bool DecodeSprite(const Bytes& page, Canvas* out)
{
    *out = art::MakeCanvas(128, 128);
    // The first four bytes hold the left and right column numbers and must exist before either is
    // read.
    if (page.size() < 4)
        return false;
    int left = ReadLE16(&page[0]), right = ReadLE16(&page[2]);
    if (left > right || right > 127)
        return false;
    // Both ends count: left 30 and right 97 give 68 columns, so the offset table has to end at
    // byte 4 + 2 * 68 = 140.
    size_t ncols = static_cast<size_t>(right - left + 1);
    if (page.size() < 4 + 2 * ncols)
        return false;
    for (size_t c = 0; c < ncols; c++)
    {
        // Each table entry is the position, from the start of the page, of that column's list of
        // runs.
        size_t pos = ReadLE16(&page[4 + 2 * c]);
        // Caps a column at 128 runs, as many as the square has rows; a list normally ends sooner,
        // at its zero word.
        for (int guard = 0; guard < 128; guard++)
        {
            if (pos + 2 > page.size())
                return false;
            // The end mark is a single zero word, so two bytes are checked first and the six of a
            // full run only once the word proves to be a run.
            int end2 = ReadLE16(&page[pos]);
            if (end2 == 0)
                break;
            if (pos + 6 > page.size())
                return false;
            // Row bounds are stored doubled, and startOffset counts from row 0 of the column, not
            // from the run's first row. Stored bounds 20 and 40 mean rows 10 to 19; with
            // startOffset 500 their pixels are bytes 510 to 519.
            int startOffset = ReadLE16(&page[pos + 2]);
            int start2 = ReadLE16(&page[pos + 4]);
            int start = start2 / 2, end = end2 / 2;
            // Empty and reversed runs are refused along with those that leave the square.
            if (start < 0 || end > 128 || start >= end)
                return false;
            for (int j = start; j < end; j++)
            {
                size_t at = static_cast<size_t>(startOffset) + j;
                // Columns drawn so far stay in *out on failure, so the picture may be used only
                // when the result is true, as RunSheet does.
                if (at >= page.size())
                    return false;
                art::PutIndex(*out, left + static_cast<int>(c), j, page[at]);
            }
            // Moves on to the next three-word run of the same column.
            pos += 6;
        }
    }
    return true;
}

// Pictures are stored as four planes, each holding every fourth column. For 320 x 200, the pixel x
// = 5, y = 2 is in plane 1 at byte 1 * 80 * 200 + 2 * 80 + 1 = 16161.
bool DecodePicture(const Bytes& data, int w, int h, Canvas* out)
{
    // The width must divide by four so that each plane row is a whole w / 4 bytes. Zero sizes,
    // which RunSheet passes when there is no usable picture table, are turned down here too.
    if (w <= 0 || h <= 0 || w % 4 != 0 || data.size() < static_cast<size_t>(w) * h)
        return false;
    *out = art::MakeCanvas(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            art::PutIndex(*out, x, y, data[(x % 4) * (w / 4) * h + y * (w / 4) + x / 4]);
    return true;
}

// The glyphs of a font chunk drawn in rows of 32 characters.
bool DecodeFont(const Bytes& f, Canvas* out)
{
    // A font starts with a two-byte height, then 256 two-byte glyph positions, then 256 one-byte
    // widths: 770 bytes before any pixels.
    if (f.size() < 2 + 512 + 256)
        return false;
    int height = ReadLE16s(&f[0]);
    // The upper limit also bounds the canvas, to 8 * (64 + 4) = 544 rows.
    if (height <= 0 || height > 64)
        return false;
    *out = art::MakeCanvas(32 * 18, 8 * (height + 4), {0, 0, 0});
    for (int ch = 0; ch < 256; ch++)
    {
        int loc = ReadLE16s(&f[2 + 2 * ch]);
        // Widths are read as signed bytes; zero or less means there is no glyph to draw, and its
        // position is not looked at.
        int w = static_cast<int8_t>(f[2 + 512 + ch]);
        if (w <= 0)
            continue;
        // A glyph takes one byte per pixel, w * height bytes from loc, and the whole block must
        // lie inside the chunk.
        if (loc < 0 || static_cast<size_t>(loc) + static_cast<size_t>(w) * height > f.size())
            return false;
        // Cells are 18 pixels wide and four rows taller than the font. 'A' (65) falls in column 1
        // of row 2, so at height 9 it is drawn at (18, 26).
        int ox = (ch % 32) * 18, oy = (ch / 32) * (height + 4);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < w; x++)
                if (f[loc + y * w + x])
                    art::Put(*out, ox + x, oy + y, {255, 255, 255});
    }
    return true;
}

// One picture for WriteSheet. When decoding fails, RunSheet stores a plain placeholder in pic;
// broken changes nothing but the label colour.
struct SheetItem
{
    Canvas pic;
    std::string label;
    bool broken = false;
};

// Lays items out in rows, each with its label under it, and writes the PNG.
bool WriteSheet(const std::vector<SheetItem>& items, int width, const std::string& path,
                std::string* error)
{
    // First pass: positions.
    struct Pos
    {
        int x, y;
    };
    std::vector<Pos> pos;
    int x = 4, y = 4, rowh = 0;
    for (const SheetItem& it : items)
    {
        int w = std::max(it.pic.w, art::TextWidth(0, it.label)), h = it.pic.h + 11;
        if (x + w + 4 > width && x > 4)
        {
            x = 4;
            y += rowh + 6;
            rowh = 0;
        }
        pos.push_back({x, y});
        x += w + 6;
        rowh = std::max(rowh, h);
    }
    int height = y + rowh + 4;
    Canvas sheet = art::MakeCanvas(width, height, kSheetBack);
    for (size_t i = 0; i < items.size(); i++)
    {
        const SheetItem& it = items[i];
        // Sprites and walls sit on a plain grey so transparency shows.
        art::FillRect(sheet, pos[i].x, pos[i].y, it.pic.w, it.pic.h, {120, 120, 120});
        art::Blit(sheet, it.pic, pos[i].x, pos[i].y);
        art::DrawText(sheet, 0, pos[i].x, pos[i].y + it.pic.h + 1, it.label,
                      it.broken ? kNote : kLabel);
    }
    return WritePalettePng(path, sheet.w, sheet.h, art::Quantize(sheet), GamePalette(), error);
}

// The length n includes the closing dot: "barrels" with n = 5 becomes "barr.". n must be at least
// 1, because n - 1 is unsigned.
std::string Short(const std::string& s, size_t n)
{
    return s.size() <= n ? s : s.substr(0, n - 1) + ".";
}

// Returns 2 for a wrong argument count and 1 when the set cannot be read or a sheet cannot be
// written. The first failing sheet ends the run; sheets written before it stay on disk.
int RunSheet(const std::vector<std::string>& args)
{
    if (args.size() != 2)
    {
        std::fputs(kSheetCommand.usage, stderr);
        return 2;
    }
    DataSet set;
    std::string error;
    if (!ReadDataSet(args[0], &set, &error))
    {
        std::fprintf(stderr, "brenmoor-datakit sheet: %s\n", error.c_str());
        return 1;
    }
    std::error_code ec;
    // The error_code form reports a failure through ec instead of throwing.
    std::filesystem::create_directories(args[1], ec);
    // Descriptions come from the default catalogue when the set has its
    // layout; other sets get numbers only.
    bool defaultLayout =
        set.spriteStart == kSpriteStart && static_cast<int>(set.pages.size()) == kPageCount;
    int pages = static_cast<int>(set.pages.size());
    // Forces 0 <= spriteStart <= soundStart <= pages, which the page loops rely on. The order
    // counts, since the second clamp uses the first result: with 100 pages, stored values of 120
    // and 90 both become 100, leaving no sprites.
    int spriteStart = std::clamp(set.spriteStart, 0, pages);
    int soundStart = std::clamp(set.soundStart, spriteStart, pages);
    std::vector<std::string> written;

    // An empty list counts as success and makes no file. On failure the message is left in the
    // captured error, which each caller prints.
    auto emit = [&](const std::vector<SheetItem>& items, int width, const std::string& name)
    {
        if (items.empty())
            return true;
        std::string path = (std::filesystem::path(args[1]) / name).string();
        if (!WriteSheet(items, width, path, &error))
            return false;
        written.push_back(path);
        return true;
    };

    // Walls, floors, ceilings and doors.
    std::vector<SheetItem> walls;
    for (int p = 0; p < spriteStart; p++)
    {
        SheetItem it;
        it.label = std::to_string(p);
        if (defaultLayout)
            it.label += " " + Short(DescribePage(p), 24);
        // Empty wall pages are left out of the sheet, while empty sprite pages below get an item
        // marked absent.
        if (set.pages[p].empty())
            continue;
        if (!DecodeWall(set.pages[p], &it.pic))
        {
            // The placeholder keeps the page's place on the sheet, and the label is rebuilt so
            // that no description is claimed for it.
            it.pic = art::MakeCanvas(128, 128, {60, 0, 0});
            it.label = std::to_string(p) + " not a 128x128 page";
            it.broken = true;
        }
        walls.push_back(it);
    }
    if (!emit(walls, 12 * 134, "walls.png"))
    {
        std::fprintf(stderr, "brenmoor-datakit sheet: %s\n", error.c_str());
        return 1;
    }

    // Sprites, two hundred to a sheet, with the floor row marked.
    std::vector<SheetItem> sprites;
    int sheetNo = 1;
    for (int p = spriteStart; p < soundStart; p++)
    {
        // Sprites are labelled by their number from 0, not by their page number.
        int n = p - spriteStart;
        SheetItem it;
        it.label = std::to_string(n);
        if (defaultLayout)
            it.label += " " + Short(SpriteCatalogue()[n].what, 23);
        Canvas spr;
        // The canvas is blitted only when this is true, so a half-decoded sprite does not show.
        bool ok = !set.pages[p].empty() && DecodeSprite(set.pages[p], &spr);
        // Background and floor line go in before the sprite, so the sprite's own pixels cover the
        // line.
        it.pic = art::MakeCanvas(128, 128, {150, 150, 150});
        art::FillRect(it.pic, 0, 127, 128, 1, {90, 90, 90});
        if (ok)
            art::Blit(it.pic, spr, 0, 0);
        else
        {
            it.label = std::to_string(n) + (set.pages[p].empty() ? " absent" : " malformed");
            it.broken = true;
        }
        sprites.push_back(it);
        // Flushes a full sheet or the remainder: 450 sprites make sheets of 200, 200 and 50.
        if (sprites.size() == 200 || p + 1 == soundStart)
        {
            char name[32];
            std::snprintf(name, sizeof name, "sprites-%d.png", sheetNo++);
            if (!emit(sprites, 12 * 134, name))
            {
                std::fprintf(stderr, "brenmoor-datakit sheet: %s\n", error.c_str());
                return 1;
            }
            // Without this the next sheet would repeat the sprites just written.
            sprites.clear();
        }
    }

    // Pictures at the sizes of the picture table.
    std::vector<SheetItem> pictures;
    const std::optional<Bytes>& table = set.chunks[0];
    for (int c = 3; c <= 158; c++)
    {
        if (!set.chunks[c])
            continue;
        SheetItem it;
        it.label = std::to_string(c);
        // These stay zero when chunk 0 is absent or too short, which makes DecodePicture fail and
        // the item read "bad size".
        int w = 0, h = 0;
        // The table has 156 entries, for chunks 3 to 158, of two words each: 156 * 4 = 624 bytes.
        // Chunk 3 is at byte 0 and chunk 158 at byte 620.
        if (table && table->size() >= 624)
        {
            w = ReadLE16s(&(*table)[(c - 3) * 4]);
            h = ReadLE16s(&(*table)[(c - 3) * 4 + 2]);
        }
        if (!DecodePicture(*set.chunks[c], w, h, &it.pic))
        {
            it.pic = art::MakeCanvas(16, 16, {60, 0, 0});
            it.label += " bad size";
            it.broken = true;
        }
        pictures.push_back(it);
    }
    if (!emit(pictures, 1000, "pictures.png"))
    {
        std::fprintf(stderr, "brenmoor-datakit sheet: %s\n", error.c_str());
        return 1;
    }

    // Fonts and tiles.
    std::vector<SheetItem> fonts;
    for (int c : {1, 2})
    {
        if (!set.chunks[c])
            continue;
        SheetItem it;
        it.label = "chunk " + std::to_string(c) + ": font " + std::to_string(c - 1);
        if (!DecodeFont(*set.chunks[c], &it.pic))
        {
            it.pic = art::MakeCanvas(16, 16, {60, 0, 0});
            it.label += " malformed";
            it.broken = true;
        }
        fonts.push_back(it);
    }
    // 72 tiles of 64 bytes make 4608.
    if (set.chunks[159] && set.chunks[159]->size() >= 4608)
    {
        SheetItem it;
        it.label = "chunk 159: tiles 0-71";
        // Tiles lie eight across and nine down. Each takes a 10 x 10 cell for its 8 x 8 pixels,
        // magnified four times, so the picture is 320 x 360.
        it.pic = art::MakeCanvas(8 * 10 * 4, 9 * 10 * 4, {0, 0, 0});
        const Bytes& t = *set.chunks[159];
        for (int i = 0; i < 72; i++)
            for (int y = 0; y < 8; y++)
                for (int x = 0; x < 8; x++)
                {
                    // Each tile has its own four planes of 16 bytes, two bytes to a row. Tile 2 at
                    // x = 5, y = 3 is byte 128 + 16 + 6 + 1 = 151.
                    uint8_t v = t[i * 64 + (x % 4) * 16 + y * 2 + x / 4];
                    art::FillRectIndex(it.pic, ((i % 8) * 10 + x) * 4, ((i / 8) * 10 + y) * 4, 4, 4,
                                       v);
                }
        fonts.push_back(it);
    }
    if (!emit(fonts, 1000, "fonts-and-tiles.png"))
    {
        std::fprintf(stderr, "brenmoor-datakit sheet: %s\n", error.c_str());
        return 1;
    }
    // The paths are printed only once every sheet has been written.
    for (const std::string& w : written)
        std::printf("%s\n", w.c_str());
    return 0;
}

} // namespace

const Command kSheetCommand = {
    "sheet",
    "draw contact sheets of a data set's graphics",
    "Usage: brenmoor-datakit sheet DATADIR OUTDIR\n"
    "\n"
    "Reads the data set in DATADIR with the game's own readers and writes PNG\n"
    "contact sheets into OUTDIR (made when missing): walls.png (every page below\n"
    "the sprites: walls, floors, ceilings, doors), sprites-1.png ... (two\n"
    "hundred sprites each on grey, the floor row marked), pictures.png (chunks\n"
    "3-158 at their picture-table sizes) and fonts-and-tiles.png. Every item\n"
    "carries its number; the default set's items also carry what they show.\n"
    "A page or chunk that cannot be decoded is marked on the sheet.\n",
    RunSheet,
};

} // namespace datakit
