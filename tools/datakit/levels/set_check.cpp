// The checks of a whole data set beyond its maps: every page the levels
// draw (the faces of their walls, their doors and door frames, the floors
// and ceilings of their third planes), every sprite the game can draw, and
// the fonts, tiles and pictures the screens need. Each page and chunk is
// judged by the very checks the renderers and the screens make before they
// read it (pm/pm.h, ca/ca.h), so a set that passes here draws in the game
// without stopping it.
#include "level_check.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "../catalogue.h"
#include "ca/ca.h"
#include "main/bytes.h"
#include "main/codes_graphics.h"
#include "main/codes_map.h"
#include "main/codes_pages.h"
#include "main/records.h" // MAP_TILES
#include "pm/pm.h"

namespace datakit::levels
{
namespace
{

struct SetChecker
{
    const datakit::DataSet& set;
    Report* report;
    std::map<std::string, int> perRule;
    std::set<int> pagesReported;

    void Add(int level, int x, int y, const std::string& rule, const std::string& msg)
    {
        report->AddListed({level, x, y, rule, msg}, &perRule);
    }

    int Pages() const { return static_cast<int>(set.pages.size()); }

    // Why the view cannot draw `page` as a texture, or "" when it can.
    std::string TextureTrouble(int page) const
    {
        if (page < 0)
            return "page " + std::to_string(page) + " lies before the page file's first page";
        if (page >= Pages())
            return "the page file has no page " + std::to_string(page) + " (it holds " +
                   std::to_string(Pages()) + ")";
        const Bytes& bytes = set.pages[static_cast<size_t>(page)];
        if (bytes.empty())
            return "page " + std::to_string(page) + " is absent";
        if (!PM_TextureFits(static_cast<uint32_t>(bytes.size())))
            return "page " + std::to_string(page) + " holds " + std::to_string(bytes.size()) +
                   " bytes, too few for a 128x128 texture (" + std::to_string(WALLPAGE_BYTES) + ")";
        return "";
    }

    // A page a level draws: each bad page is named once, where it is first
    // used.
    void UseTexture(int level, int x, int y, int page, const std::string& rule,
                    const std::string& what)
    {
        if (pagesReported.count(page))
            return;
        std::string trouble = TextureTrouble(page);
        if (trouble.empty())
            return;
        pagesReported.insert(page);
        Add(level, x, y, rule, what + ": " + trouble);
    }

    void CheckLevelPages(int n, const datakit::Level& level)
    {
        for (int y = 0; y < MAP_TILES; y++)
        {
            for (int x = 0; x < MAP_TILES; x++)
            {
                const int i = y * MAP_TILES + x;
                const int code = level.planes[0][static_cast<size_t>(i)];
                if (IsWallCode(code))
                {
                    // Codes above 90 are drawn with the pages of code - 90;
                    // the exit switch shows the next code's pages once thrown.
                    int wall = code > WALLPAGE_CODES ? code - WALLPAGE_CODES : code;
                    for (int c : {wall, wall == EXITSWITCH_CODE ? EXITSWITCH_THROWN : wall})
                    {
                        const std::string what = "wall code " + std::to_string(c);
                        UseTexture(n, x, y, HorizWallPage(c), "wall-page",
                                   what + ", north and south faces");
                        UseTexture(n, x, y, VertWallPage(c), "wall-page",
                                   what + ", east and west faces");
                    }
                }
                else if (IsDoorCode(code))
                {
                    UseTexture(n, x, y,
                               set.spriteStart +
                                   DoorPage(DoorCodeLock(code), DoorCodeVertical(code)),
                               "door-page", "door code " + std::to_string(code));
                    // The walls beside a door show the door frame.
                    UseTexture(n, x, y, set.spriteStart + DOORFRAME_HORIZ, "door-page",
                               "the door frame on horizontal faces");
                    UseTexture(n, x, y, set.spriteStart + DOORFRAME_VERT, "door-page",
                               "the door frame on vertical faces");
                }
                // The floor pass may sample any tile, walls and doors
                // included: a tile's value is checked wherever it stands.
                const int value = level.planes[2][static_cast<size_t>(i)];
                const int ceiling = value >> 8, floor = value & 0xFF;
                if (ceiling)
                    UseTexture(n, x, y, ceiling, "floor-page",
                               "the ceiling texture (third plane " + Hex(value) + ")");
                if (floor == FLOOR_ANIMATED)
                {
                    for (int f = 0; f < FLOOR_ANIMFRAMES; f++)
                        UseTexture(n, x, y, floor + f, "floor-page",
                                   "the animated floor (third plane " + Hex(value) + ")");
                }
                else if (floor)
                    UseTexture(n, x, y, floor, "floor-page",
                               "the floor texture (third plane " + Hex(value) + ")");
            }
        }
    }

    static std::string Hex(int value)
    {
        char buf[8];
        std::snprintf(buf, sizeof buf, "0x%04X", value);
        return buf;
    }

    void CheckSprites()
    {
        for (const SpriteEntry& e : SpriteCatalogue())
        {
            if (!e.referenced)
                continue;
            const int page = set.spriteStart + e.number;
            std::string which = "sprite " + std::to_string(e.number) + " (" + e.what + ")";
            if (page >= Pages())
                Add(-1, -1, -1, "sprite",
                    which + ": the page file has no page " + std::to_string(page) +
                        " (sprites start at page " + std::to_string(set.spriteStart) +
                        ", and it holds " + std::to_string(Pages()) + ")");
            else if (set.pages[static_cast<size_t>(page)].empty())
                Add(-1, -1, -1, "sprite", which + ": page " + std::to_string(page) + " is absent");
            else if (const char* problem = PM_SpriteProblem(
                         set.pages[static_cast<size_t>(page)].data(),
                         static_cast<uint32_t>(set.pages[static_cast<size_t>(page)].size())))
                Add(-1, -1, -1, "sprite",
                    which + ": page " + std::to_string(page) + " is malformed: " + problem);
        }
    }

    void CheckFonts()
    {
        for (int f = 0; f < NUMFONTS; f++)
        {
            const int chunk = STARTFONT + f;
            const auto& font = set.chunks[static_cast<size_t>(chunk)];
            const std::string which =
                "font " + std::to_string(f) + " (chunk " + std::to_string(chunk) + ")";
            if (!font)
            {
                Add(-1, -1, -1, "font", which + " is missing; the game prints with it");
                continue;
            }
            const int32_t size = static_cast<int32_t>(font->size());
            if (size < FONT_HEADER_SIZE)
            {
                Add(-1, -1, -1, "font",
                    which + " holds " + std::to_string(size) + " bytes, too few for its tables (" +
                        std::to_string(FONT_HEADER_SIZE) + ")");
                continue;
            }
            for (int c = 0; c < 256; c++)
                if (!CA_GlyphFits(font->data(), size, static_cast<unsigned char>(c)))
                    Add(-1, -1, -1, "font",
                        which + ": character " + std::to_string(c) + " lies outside the font");
        }
    }

    void CheckPictures()
    {
        if (!set.chunks[STARTTILE8])
            Add(-1, -1, -1, "tiles",
                "the 8x8 tiles (chunk " + std::to_string(STARTTILE8) +
                    ") are missing; the game copies them at start-up");
        const auto& table = set.chunks[STRUCTPIC];
        const std::vector<ChunkEntry>& cat = ChunkCatalogue();
        for (int c = STARTPICS; c < STARTPICS + NUMPICS; c++)
        {
            const ChunkEntry& e = cat[static_cast<size_t>(c)];
            const bool latched = c >= LATCHPICS_LUMP_START && c <= LATCHPICS_LUMP_END;
            if (!e.named && !latched)
                continue; // a spare: no screen draws it
            const std::string which = "picture " + std::to_string(c) + " (" + e.what + ")";
            const auto& pic = set.chunks[static_cast<size_t>(c)];
            if (e.kind == ChunkKind::FullScreen)
            {
                // Expanded straight onto the screen when it is there, and
                // skipped when it is not.
                if (pic && pic->size() > static_cast<size_t>(SCREEN_BYTES))
                    Add(-1, -1, -1, "picture",
                        which + " is shown as a whole screen but holds " +
                            std::to_string(pic->size()) + " bytes, more than a screen's " +
                            std::to_string(SCREEN_BYTES));
                continue;
            }
            if (!pic)
            {
                Add(-1, -1, -1, "picture",
                    which + " is missing; " +
                        (e.named ? "the game draws it" : "the game copies it at start-up"));
                continue;
            }
            int width = 0, height = 0;
            if (table && table->size() >= static_cast<size_t>(4 * (c - STARTPICS) + 4))
            {
                width = ReadLE16s(table->data() + 4 * (c - STARTPICS));
                height = ReadLE16s(table->data() + 4 * (c - STARTPICS) + 2);
            }
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            // A named picture is drawn at a fixed place, where the default
            // set's picture just fits; the others are only kept in memory.
            const int maxw = e.named ? e.width : 320, maxh = e.named ? e.height : 200;
            if (width <= 0 || height <= 0)
                Add(-1, -1, -1, "picture",
                    which + ": the picture table gives it a size of " + size);
            else if (width > maxw || height > maxh)
                Add(-1, -1, -1, "picture",
                    which + " is " + size + ", larger than the " + std::to_string(maxw) + "x" +
                        std::to_string(maxh) +
                        (e.named ? " the game draws it in" : " of the screen"));
            else if (!CA_PictureFits(width, height, static_cast<int32_t>(pic->size())))
                Add(-1, -1, -1, "picture",
                    which + ": its size " + size + " in the picture table does not fit its " +
                        std::to_string(pic->size()) + " bytes");
        }
    }
};

} // namespace

void CheckPagesAndGraphics(const datakit::DataSet& set, Report* report)
{
    SetChecker c{set, report, {}, {}};
    for (int n = 0; n < datakit::kNumMaps; n++)
        if (set.levels[static_cast<size_t>(n)])
            c.CheckLevelPages(n, *set.levels[static_cast<size_t>(n)]);
    c.CheckSprites();
    c.CheckFonts();
    c.CheckPictures();
}

} // namespace datakit::levels
