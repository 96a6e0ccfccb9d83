// Parser and converter of the level sources. A level source reads:
//
//   level 3                 the map slot
//   name Raven Wood Labs    the short name kept in the map header (15 chars)
//   theme lab               wall theme for the legend's wall slots
//   start e                 facing of the player start '@' (n, e, s, w)
//   tex 0x0302              third-plane value of every open tile (ceiling << 8 | floor)
//   texrect 3 4 10 12 0x0506   the same for a rectangle of grid tiles
//   legend                  per-level legend entries, one per line
//   g floor grd.stand.med
//   map                     the grid, one text line per map row
//   ...
//   end
//
// Lines starting with ';' are comments (outside the grid). The grid starts
// at map tile (0, 0); tiles it does not cover are solid walls of the
// theme's main slot. Areas are given by flooding: each stretch of floor
// that doors close off gets an area number of its own, a secret room joins
// the room its push wall opens from, and the floor of the secret-exit room
// is area 0.
#include "level_source.h"

#include <array>
#include <cstdlib>
#include <sstream>

#include "level_codes.h"

namespace datakit::levels
{
namespace
{

std::string Where(const std::string& file, int line, int col = 0)
{
    std::string s = file;
    s += ':';
    s += std::to_string(line);
    if (col > 0)
    {
        s += ':';
        s += std::to_string(col);
    }
    s += ": ";
    return s;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string cur;
    for (char c : text)
    {
        if (c == '\n')
        {
            if (!cur.empty() && cur.back() == '\r')
                cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        }
        else
            cur += c;
    }
    if (!cur.empty())
        lines.push_back(cur);
    return lines;
}

std::vector<std::string> Words(const std::string& s)
{
    std::vector<std::string> w;
    std::istringstream in(s);
    std::string t;
    while (in >> t)
        w.push_back(t);
    return w;
}

bool ParseInt(const std::string& s, int* v)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    long n = std::strtol(s.c_str(), &end, 0);
    if (*end != 0 || n < -100000 || n > 100000)
        return false;
    *v = static_cast<int>(n);
    return true;
}

bool IsBlank(const std::string& s)
{
    for (char c : s)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

// Reads the words after the key character of a legend line.
bool ParseLegendEntry(const std::vector<std::string>& words, size_t first, const Kit* kit,
                      LegendEntry* entry, std::string* why)
{
    if (first >= words.size())
    {
        *why = "empty legend entry";
        return false;
    }
    const std::string& tile = words[first];
    size_t i = first + 1;
    auto takeSlot = [&](LegendEntry* s)
    {
        if (i < words.size() && words[i].find('=') == std::string::npos &&
            !ObjectCodeByName(words[i]))
        {
            int code;
            if (ParseInt(words[i], &code))
                s->wallCode = code;
            else
                s->wallSlot = words[i];
            i++;
        }
    };
    if (tile == "wall")
    {
        entry->tile = LegendEntry::Wall;
        takeSlot(entry);
    }
    else if (tile == "push")
    {
        entry->tile = LegendEntry::Push;
        entry->object = OBJ_PUSHWALL;
        takeSlot(entry);
    }
    else if (tile == "floor")
        entry->tile = LegendEntry::Floor;
    else if (tile == "ambush")
        entry->tile = LegendEntry::Ambush;
    else if (tile == "secret")
        entry->tile = LegendEntry::SecretFloor;
    else if (tile == "switch")
        entry->tile = LegendEntry::Switch;
    else if (tile == "door")
    {
        entry->tile = LegendEntry::Door;
        int lock;
        if (i < words.size() && ParseInt(words[i], &lock))
        {
            if (lock < 0 || lock > 5)
            {
                *why = "door lock must be 0..5";
                return false;
            }
            entry->lock = lock;
            i++;
        }
    }
    else
    {
        *why =
            "unknown tile kind '" + tile + "' (wall, floor, door, ambush, secret, switch or push)";
        return false;
    }
    for (; i < words.size(); i++)
    {
        const std::string& w = words[i];
        size_t eq = w.find('=');
        if (eq != std::string::npos)
        {
            std::string key = w.substr(0, eq), val = w.substr(eq + 1);
            int n = 0;
            if (key == "tex")
            {
                if (kit && kit->texNames.count(val))
                    n = kit->texNames.at(val);
                else if (!ParseInt(val, &n) || n < 0 || n > 0xFFFF)
                {
                    *why = "bad tex value '" + val + "'";
                    return false;
                }
                entry->tex = n;
            }
            else if (key == "area")
            {
                if (!ParseInt(val, &n) || n < 0 || n >= AREA_LIMIT)
                {
                    *why = "area must be 0..36";
                    return false;
                }
                entry->area = n;
            }
            else if (key == "orient" && (val == "v" || val == "h"))
                entry->orient = val[0];
            else if (key == "obj")
            {
                if (!ParseInt(val, &n) || n < 0 || n > 0xFFFF)
                {
                    *why = "bad object code '" + val + "'";
                    return false;
                }
                entry->object = n;
            }
            else
            {
                *why = "unknown setting '" + w + "'";
                return false;
            }
            continue;
        }
        if (w == "start")
        {
            if (entry->object != 0)
            {
                *why = "a tile holds one object only";
                return false;
            }
            entry->object = OBJ_START_NORTH;
            entry->headerFacing = true;
            continue;
        }
        bool needsFacing = false;
        auto code = ObjectCodeByName(w, &needsFacing);
        if (!code)
        {
            *why = "unknown object '" + w + "'";
            return false;
        }
        if (entry->object != 0)
        {
            *why = "a tile holds one object only";
            return false;
        }
        entry->object = *code;
        entry->autoFacing = needsFacing;
    }
    return true;
}

bool ParseLegendLine(const std::string& line, const Kit* kit, std::map<char, LegendEntry>* legend,
                     std::string* why, int* col)
{
    *col = 1;
    if (line.size() < 3 || (line[1] != ' ' && line[1] != '\t'))
    {
        *why = "a legend line is one character, a space and its meaning";
        return false;
    }
    LegendEntry entry;
    std::vector<std::string> words = Words(line.substr(2));
    *col = 3;
    if (!ParseLegendEntry(words, 0, kit, &entry, why))
        return false;
    (*legend)[line[0]] = entry;
    return true;
}

struct Cell
{
    LegendEntry entry;
    int region = -1;
};

} // namespace

std::string DescribeEntry(const LegendEntry& spec)
{
    static const char* const kTiles[] = {"wall",   "floor",  "door", "ambush",
                                         "secret", "switch", "push"};
    std::string s = kTiles[spec.tile];
    if (spec.tile == LegendEntry::Wall || spec.tile == LegendEntry::Push)
        s += " " + (spec.wallCode ? std::to_string(spec.wallCode) : spec.wallSlot);
    if (spec.tile == LegendEntry::Door && spec.lock)
        s += " " + std::to_string(spec.lock);
    int object = spec.object;
    if (spec.tile == LegendEntry::Push && object == OBJ_PUSHWALL)
        object = 0; // every push wall carries its mark
    if (spec.headerFacing)
        s += " start";
    else if (object)
    {
        const ObjInfo& o = DescribeObject(static_cast<uint16_t>(object));
        std::string name = o.name.empty() ? "obj=" + std::to_string(object) : o.name;
        size_t facing = name.find(".e");
        if (spec.autoFacing && facing != std::string::npos &&
            (facing + 2 == name.size() || name[facing + 2] == '.'))
            name.erase(facing, 2); // the soldier's facing is chosen from the map
        s += " " + name;
    }
    if (spec.area >= 0)
        s += " area=" + std::to_string(spec.area);
    if (spec.tex >= 0)
        s += " tex=" + std::to_string(spec.tex);
    if (spec.orient)
        s += std::string(" orient=") + spec.orient;
    return s;
}

bool ParseKit(const SourceFile& legend, const SourceFile& themes, Kit* kit, std::string* error)
{
    std::vector<std::string> lines = SplitLines(themes.text);
    for (size_t n = 0; n < lines.size(); n++)
    {
        const std::string& line = lines[n];
        if (IsBlank(line) || line[0] == ';')
            continue;
        std::vector<std::string> w = Words(line);
        if (w[0] == "tex" && w.size() == 3)
        {
            int v;
            if (!ParseInt(w[2], &v) || v < 0 || v > 0xFFFF)
            {
                *error = Where(themes.name, static_cast<int>(n + 1)) + "bad tex value";
                return false;
            }
            kit->texNames[w[1]] = v;
            continue;
        }
        if (w[0] != "theme" || w.size() < 3)
        {
            *error = Where(themes.name, static_cast<int>(n + 1)) +
                     "expected 'theme NAME slot=code ...' or 'tex NAME value'";
            return false;
        }
        Theme t;
        for (size_t i = 2; i < w.size(); i++)
        {
            size_t eq = w[i].find('=');
            int code;
            if (eq == std::string::npos || !ParseInt(w[i].substr(eq + 1), &code) ||
                !IsWallCode(code))
            {
                *error = Where(themes.name, static_cast<int>(n + 1)) + "bad slot '" + w[i] +
                         "' (slot=wall code, 1..89 or 102..105)";
                return false;
            }
            t.slots[w[i].substr(0, eq)] = code;
        }
        if (!t.slots.count("main"))
        {
            *error = Where(themes.name, static_cast<int>(n + 1)) + "theme needs a main slot";
            return false;
        }
        kit->themes[w[1]] = t;
    }
    lines = SplitLines(legend.text);
    for (size_t n = 0; n < lines.size(); n++)
    {
        const std::string& line = lines[n];
        if (line.empty() || line[0] == ';')
            continue;
        std::string why;
        int col;
        if (!ParseLegendLine(line, kit, &kit->legend, &why, &col))
        {
            *error = Where(legend.name, static_cast<int>(n + 1), col) + why;
            return false;
        }
    }
    return true;
}

bool BuildLevel(const Kit& kit, const SourceFile& source, datakit::Level* out, LevelInfo* info,
                std::string* error)
{
    const std::string& file = source.name;
    std::vector<std::string> lines = SplitLines(source.text);
    LevelInfo li;
    std::map<char, LegendEntry> legend = kit.legend;
    int startFacing = 0;
    int defaultTex = 0;
    struct TexRect
    {
        int x0, y0, x1, y1, value;
    };
    std::vector<TexRect> rects;
    std::vector<std::string> grid;
    std::vector<int> gridLine;
    enum
    {
        Header,
        Legend,
        Map,
        Done
    } section = Header;

    for (size_t n = 0; n < lines.size(); n++)
    {
        const std::string& line = lines[n];
        int ln = static_cast<int>(n + 1);
        if (section == Map)
        {
            if (line == "end")
            {
                section = Done;
                continue;
            }
            grid.push_back(line);
            gridLine.push_back(ln);
            continue;
        }
        if (IsBlank(line) || line[0] == ';')
            continue;
        if (section == Done)
        {
            *error = Where(file, ln) + "text after 'end'";
            return false;
        }
        if (line == "legend")
        {
            section = Legend;
            continue;
        }
        if (line == "map")
        {
            section = Map;
            continue;
        }
        if (section == Legend)
        {
            std::string why;
            int col;
            if (!ParseLegendLine(line, &kit, &legend, &why, &col))
            {
                *error = Where(file, ln, col) + why;
                return false;
            }
            auto shared = kit.legend.find(line[0]);
            if (shared != kit.legend.end() && !(shared->second == legend.at(line[0])))
                li.overrides.push_back({line[0], ln, DescribeEntry(shared->second),
                                        DescribeEntry(legend.at(line[0]))});
            continue;
        }
        std::vector<std::string> w = Words(line);
        const std::string& key = w[0];
        auto bad = [&](const std::string& why)
        {
            *error = Where(file, ln) + why;
            return false;
        };
        if (key == "level")
        {
            if (w.size() != 2 || !ParseInt(w[1], &li.levelnum) || li.levelnum < 0 ||
                li.levelnum >= datakit::kNumMaps)
                return bad("expected 'level N' with N in 0..59");
            li.levelLine = ln;
        }
        else if (key == "name")
        {
            li.name = line.substr(line.find("name") + 4);
            while (!li.name.empty() && (li.name.front() == ' ' || li.name.front() == '\t'))
                li.name.erase(li.name.begin());
            if (li.name.empty() || li.name.size() > 15)
                return bad("the name must have 1 to 15 characters");
        }
        else if (key == "theme")
        {
            if (w.size() != 2 || !kit.themes.count(w[1]))
                return bad("unknown theme");
            li.theme = w[1];
        }
        else if (key == "start")
        {
            const std::string dirs = "nesw";
            if (w.size() != 2 || w[1].size() != 1 || dirs.find(w[1][0]) == std::string::npos)
                return bad("expected 'start n|e|s|w'");
            startFacing = static_cast<int>(dirs.find(w[1][0]));
        }
        else if (key == "tex")
        {
            if (w.size() != 2)
                return bad("expected 'tex VALUE'");
            if (kit.texNames.count(w[1]))
                defaultTex = kit.texNames.at(w[1]);
            else if (!ParseInt(w[1], &defaultTex) || defaultTex < 0 || defaultTex > 0xFFFF)
                return bad("bad tex value");
        }
        else if (key == "texrect")
        {
            TexRect r;
            if (w.size() != 6 || !ParseInt(w[1], &r.x0) || !ParseInt(w[2], &r.y0) ||
                !ParseInt(w[3], &r.x1) || !ParseInt(w[4], &r.y1))
                return bad("expected 'texrect X0 Y0 X1 Y1 VALUE'");
            if (kit.texNames.count(w[5]))
                r.value = kit.texNames.at(w[5]);
            else if (!ParseInt(w[5], &r.value) || r.value < 0 || r.value > 0xFFFF)
                return bad("bad tex value");
            // A rectangle reaching off the map would be cut without a word.
            if (r.x0 < 0 || r.y0 < 0 || r.x1 >= MAP_TILES || r.y1 >= MAP_TILES || r.x0 > r.x1 ||
                r.y0 > r.y1)
                return bad("texrect X0 Y0 X1 Y1 takes two corners on the map, 0 <= X0 <= X1 <= 63 "
                           "and 0 <= Y0 <= Y1 <= 63");
            rects.push_back(r);
        }
        else
            return bad("unknown header line '" + key + "'");
    }
    if (section != Done)
    {
        *error = Where(file, static_cast<int>(lines.size())) +
                 (section == Map ? "the map has no 'end' line" : "no 'map' section");
        return false;
    }
    if (li.levelnum < 0)
    {
        *error = Where(file, 1) + "missing 'level N' line";
        return false;
    }
    if (li.name.empty())
    {
        *error = Where(file, 1) + "missing 'name' line";
        return false;
    }
    if (li.theme.empty())
    {
        *error = Where(file, 1) + "missing 'theme' line";
        return false;
    }
    if (grid.size() > static_cast<size_t>(MAP_TILES))
    {
        *error = Where(file, gridLine[MAP_TILES]) + "the map has more than 64 rows";
        return false;
    }
    const Theme& theme = kit.themes.at(li.theme);

    std::vector<Cell> cells(MAP_TILES * MAP_TILES);
    auto at = [&](int x, int y) -> Cell& { return cells[y * MAP_TILES + x]; };
    for (size_t y = 0; y < grid.size(); y++)
    {
        const std::string& row = grid[y];
        if (row.size() > static_cast<size_t>(MAP_TILES))
        {
            *error = Where(file, gridLine[y], MAP_TILES + 1) + "the row is wider than 64 tiles";
            return false;
        }
        for (size_t x = 0; x < row.size(); x++)
        {
            auto it = legend.find(row[x]);
            if (it == legend.end())
            {
                *error = Where(file, gridLine[y], static_cast<int>(x + 1)) +
                         "unknown map character '" + std::string(1, row[x]) + "'";
                return false;
            }
            at(static_cast<int>(x), static_cast<int>(y)).entry = it->second;
        }
    }
    auto posOf = [&](int x, int y)
    {
        int ln = y < static_cast<int>(gridLine.size()) ? gridLine[y] : 0;
        return Where(file, ln, x + 1) + "tile (" + std::to_string(x) + "," + std::to_string(y) +
               "): ";
    };
    auto inside = [](int x, int y) { return x >= 0 && y >= 0 && x < MAP_TILES && y < MAP_TILES; };
    auto isOpen = [&](int x, int y)
    {
        if (!inside(x, y))
            return false;
        LegendEntry::Tile t = at(x, y).entry.tile;
        return t == LegendEntry::Floor || t == LegendEntry::Ambush || t == LegendEntry::SecretFloor;
    };
    auto isWallish = [&](int x, int y)
    {
        if (!inside(x, y))
            return true;
        LegendEntry::Tile t = at(x, y).entry.tile;
        return t == LegendEntry::Wall || t == LegendEntry::Push || t == LegendEntry::Switch;
    };

    // Walls and doors.
    datakit::Level level;
    level.name = li.name;
    for (auto& p : level.planes)
        p.assign(MAP_TILES * MAP_TILES, 0);
    for (int y = 0; y < MAP_TILES; y++)
    {
        for (int x = 0; x < MAP_TILES; x++)
        {
            LegendEntry& s = at(x, y).entry;
            uint16_t& wall = level.planes[0][y * MAP_TILES + x];
            if (s.tile == LegendEntry::Wall || s.tile == LegendEntry::Push)
            {
                int code = s.wallCode;
                if (code == 0)
                {
                    auto it = theme.slots.find(s.wallSlot);
                    if (it == theme.slots.end())
                    {
                        *error = posOf(x, y) + "theme '" + li.theme + "' has no wall slot '" +
                                 s.wallSlot + "'";
                        return false;
                    }
                    code = it->second;
                }
                wall = static_cast<uint16_t>(code);
            }
            else if (s.tile == LegendEntry::Switch)
                wall = EXITSWITCH_CODE;
            else if (s.tile == LegendEntry::Door)
            {
                char o = s.orient;
                if (o == 0)
                {
                    bool ns = isWallish(x, y - 1) && isWallish(x, y + 1);
                    bool ew = isWallish(x - 1, y) && isWallish(x + 1, y);
                    if (ns && !ew)
                        o = 'v';
                    else if (ew && !ns)
                        o = 'h';
                    else
                    {
                        *error = posOf(x, y) +
                                 "cannot tell which way the door runs: it needs walls on two "
                                 "opposite sides and open tiles on the other two";
                        return false;
                    }
                }
                wall = static_cast<uint16_t>(DoorCode(s.lock, o == 'v'));
            }
        }
    }

    // Areas by flooding the open tiles; push walls join the room behind
    // them to the room in front.
    std::vector<int> regionArea;
    std::vector<std::pair<int, int>> regionFirst;
    for (int y = 0; y < MAP_TILES; y++)
    {
        for (int x = 0; x < MAP_TILES; x++)
        {
            if (!isOpen(x, y) || at(x, y).region >= 0)
                continue;
            int r = static_cast<int>(regionArea.size());
            regionArea.push_back(-1);
            regionFirst.push_back({x, y});
            std::vector<std::pair<int, int>> stack{{x, y}};
            at(x, y).region = r;
            while (!stack.empty())
            {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                const LegendEntry& s = at(cx, cy).entry;
                int want = s.tile == LegendEntry::SecretFloor ? 0 : s.area;
                if (want >= 0 && s.tile != LegendEntry::Push)
                {
                    if (regionArea[r] >= 0 && regionArea[r] != want)
                    {
                        *error = posOf(cx, cy) + "area " + std::to_string(want) + " meets area " +
                                 std::to_string(regionArea[r]) + " without a door between them";
                        return false;
                    }
                    regionArea[r] = want;
                }
                const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, -1, 0, 1};
                for (int d = 0; d < 4; d++)
                {
                    int nx = cx + dx[d], ny = cy + dy[d];
                    if (!inside(nx, ny) || at(nx, ny).region >= 0)
                        continue;
                    if (isOpen(nx, ny) || at(nx, ny).entry.tile == LegendEntry::Push)
                    {
                        at(nx, ny).region = r;
                        stack.push_back({nx, ny});
                    }
                }
            }
        }
    }
    std::array<bool, AREA_LIMIT> used{};
    for (int a : regionArea)
        if (a >= 0)
            used[a] = true;
    used[0] = true; // area 0 marks the secret exit; it is never handed out
    int next = 1;
    for (size_t r = 0; r < regionArea.size(); r++)
    {
        if (regionArea[r] >= 0)
            continue;
        while (next < AREA_LIMIT && used[next])
            next++;
        if (next >= AREA_LIMIT)
        {
            *error = posOf(regionFirst[r].first, regionFirst[r].second) +
                     "more than 36 rooms closed off by doors; join some rooms or give areas "
                     "by hand";
            return false;
        }
        regionArea[r] = next;
        used[next] = true;
    }
    for (int y = 0; y < MAP_TILES; y++)
    {
        for (int x = 0; x < MAP_TILES; x++)
        {
            const Cell& c = at(x, y);
            uint16_t& wall = level.planes[0][y * MAP_TILES + x];
            if (c.entry.tile == LegendEntry::Ambush)
                wall = AMBUSH_CODE;
            else if (isOpen(x, y))
                wall = static_cast<uint16_t>(AREA_CODE0 + regionArea[c.region]);
        }
    }

    // Objects, with facings chosen where the legend left them open: a
    // soldier looks (or starts walking) along the longest open line.
    auto openRun = [&](int x, int y, int facing)
    {
        const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, -1, 0, 1};
        int n = 0;
        for (int cx = x + dx[facing], cy = y + dy[facing]; isOpen(cx, cy) && n < 64;
             cx += dx[facing], cy += dy[facing])
            n++;
        return n;
    };
    for (int y = 0; y < MAP_TILES; y++)
    {
        for (int x = 0; x < MAP_TILES; x++)
        {
            const LegendEntry& s = at(x, y).entry;
            uint16_t obj = static_cast<uint16_t>(s.object);
            if (s.headerFacing)
                obj = static_cast<uint16_t>(OBJ_START_NORTH + startFacing);
            if (s.autoFacing)
            {
                int best = 0, bestRun = -1;
                for (int f = 0; f < 4; f++)
                {
                    int run = openRun(x, y, f);
                    if (run > bestRun)
                    {
                        best = f;
                        bestRun = run;
                    }
                }
                obj = WithFacing(obj, best);
            }
            level.planes[1][y * MAP_TILES + x] = obj;
        }
    }

    // Third plane: textures on every tile that is not a wall.
    for (int y = 0; y < MAP_TILES; y++)
    {
        for (int x = 0; x < MAP_TILES; x++)
        {
            const LegendEntry& s = at(x, y).entry;
            if (s.tile == LegendEntry::Wall || s.tile == LegendEntry::Push ||
                s.tile == LegendEntry::Switch)
                continue;
            int v = defaultTex;
            for (const TexRect& r : rects)
                if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1)
                    v = r.value;
            if (s.tex >= 0)
                v = s.tex;
            level.planes[2][y * MAP_TILES + x] = static_cast<uint16_t>(v);
        }
    }

    *out = std::move(level);
    li.gridLines = gridLine;
    if (info)
        *info = std::move(li);
    return true;
}

} // namespace datakit::levels
