// Map pictures. One tile is kImageTile pixels; every eighth tile line is
// drawn a little darker so coordinates can be counted off the picture.
#include "level_image.h"

#include "level_codes.h"

namespace datakit::levels
{
namespace
{

// Draws a level as a top-down picture and writes pixel buffers out as PNG. RenderLevel paints into
// a Canvas in three passes, first walls, floors and doors, then the counting grid, then the
// objects, and each pass covers what lies below it. What an object looks like follows from the
// class, facing and difficulty that DescribeObject reports. WritePng is independent of the levels:
// it takes tightly packed rows of three bytes per pixel, and hands the calls that can fail to
// WritePngRows.
struct Rgb
{
    uint8_t r, g, b;
};

// Both ends of the range belong to the family. Together the ranges cover exactly the codes that
// IsSolidWall accepts, 1 to 89 and 102 to 105.
struct Family
{
    int first, last;
    const char* name;
    Rgb colour;
};

// The wall families of the default wall set, by code range.
const Family kFamilies[] = {
    {1, 8, "brick", {150, 62, 44}},
    {9, 16, "stone", {120, 120, 112}},
    {17, 20, "wood", {128, 88, 44}},
    {EXITSWITCH_CODE, EXITSWITCH_THROWN, "switch", {40, 230, 60}},
    {23, 30, "metal", {70, 96, 130}},
    {31, 38, "tech", {40, 140, 150}},
    {39, 46, "sign", {200, 170, 40}},
    {47, 54, "concrete", {150, 145, 130}},
    {55, 62, "organic", {120, 40, 90}},
    {63, 70, "marble", {190, 190, 200}},
    {71, 78, "rock", {96, 80, 64}},
    {79, WALLCODE_LAST, "special", {160, 100, 200}},
    {HIGHWALL_CODE0, HIGHWALL_CODELAST, "special", {160, 100, 200}},
};

struct Canvas
{
    int size = MAP_TILES * kImageTile;
    std::vector<uint8_t> px = std::vector<uint8_t>(size * size * 3, 0);

    // Clips to the picture, so Rect and Disc can be called with shapes that hang over an edge.
    void Put(int x, int y, Rgb c)
    {
        if (x < 0 || y < 0 || x >= size || y >= size)
            return;
        uint8_t* p = &px[(y * size + x) * 3];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }
    void Rect(int x, int y, int w, int h, Rgb c)
    {
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++)
                Put(x + i, y + j, c);
    }
    // The extra r / 2 rounds the shape off at small sizes. With r = 2 the limit is 5 instead of 4,
    // which lets in the offset (2, 1) and gives a 5 by 5 square without its corners, not a
    // diamond.
    void Disc(int cx, int cy, int r, Rgb c)
    {
        for (int j = -r; j <= r; j++)
            for (int i = -r; i <= r; i++)
                if (i * i + j * j <= r * r + r / 2)
                    Put(cx + i, cy + j, c);
    }
};

// Works in int and clamps before narrowing, as a byte would wrap around: 250 + 18 has to end at
// 255, not at 12.
Rgb Shade(Rgb c, int step)
{
    auto f = [&](int v) { return static_cast<uint8_t>(std::max(0, std::min(255, v + step))); };
    return {f(c.r), f(c.g), f(c.b)};
}

// Area 0 gets a colour of its own. The others cycle through six dark tints and grow 4 brighter
// with each round: area 13 takes tint 1 with a step of 8, so {40, 48, 40} becomes {48, 56, 48}.
Rgb AreaTint(int area)
{
    if (area == 0)
        return {30, 90, 90};
    static const Rgb tints[6] = {{48, 44, 40}, {40, 48, 40}, {40, 42, 52},
                                 {52, 42, 44}, {48, 48, 36}, {38, 48, 50}};
    Rgb t = tints[area % 6];
    return Shade(t, (area / 6) * 4);
}

} // namespace

// Returns an empty string, not null, for codes that are no wall, such as doors and areas.
const char* WallFamily(int code)
{
    for (const Family& f : kFamilies)
        if (code >= f.first && code <= f.last)
            return f.name;
    return "";
}

std::vector<uint8_t> RenderLevel(const datakit::Level& level)
{
    Canvas cv;
    const int T = kImageTile;
    if (level.planes[0].size() != static_cast<size_t>(MAP_TILES * MAP_TILES) ||
        level.planes[1].size() != static_cast<size_t>(MAP_TILES * MAP_TILES))
        return cv.px;
    auto W = [&](int x, int y) { return level.planes[0][y * MAP_TILES + x]; };
    auto O = [&](int x, int y) { return level.planes[1][y * MAP_TILES + x]; };
    for (int y = 0; y < MAP_TILES; y++)
        for (int x = 0; x < MAP_TILES; x++)
        {
            int c = W(x, y);
            int px = x * T, py = y * T;
            if (IsWallCode(c))
            {
                Rgb col = {90, 90, 90};
                for (const Family& f : kFamilies)
                    if (c >= f.first && c <= f.last)
                        col = Shade(f.colour, ((c - f.first) % 4) * 12 - 18);
                cv.Rect(px, py, T, T, col);
                if (O(x, y) == OBJ_PUSHWALL)
                {
                    cv.Rect(px + 2, py + 2, T - 4, T - 4, {230, 60, 230});
                    cv.Rect(px + 4, py + 4, T - 8, T - 8, col);
                }
                if (c == EXITSWITCH_CODE)
                    cv.Rect(px + 3, py + 3, T - 6, T - 6, {255, 255, 255});
                continue;
            }
            // Floor: tinted by area, a door tile takes its neighbour's.
            int area = -1;
            int fc = c;
            if (IsDoorCode(c))
            {
                int sx = DoorCodeVertical(c) ? x - 1 : x, sy = DoorCodeVertical(c) ? y : y - 1;
                if (sx >= 0 && sy >= 0)
                    fc = W(sx, sy);
            }
            if (IsAreaCode(fc))
                area = fc - AREA_CODE0;
            cv.Rect(px, py, T, T, area >= 0 ? AreaTint(area) : Rgb{10, 10, 10});
            if (c == AMBUSH_CODE)
            {
                cv.Rect(px, py, T, 1, {140, 20, 20});
                cv.Rect(px, py + T - 1, T, 1, {140, 20, 20});
                cv.Rect(px, py, 1, T, {140, 20, 20});
                cv.Rect(px + T - 1, py, 1, T, {140, 20, 20});
            }
            if (IsDoorCode(c))
            {
                static const Rgb lockCol[NUMDOORLOCKS] = {{170, 110, 50}, {250, 220, 40},
                                                          {60, 200, 250}, {255, 0, 0},
                                                          {255, 0, 0},    {150, 150, 190}};
                int lock = DoorCodeLock(c);
                Rgb col = lockCol[lock >= 0 && lock < NUMDOORLOCKS ? lock : 0];
                if (DoorCodeVertical(c))
                    cv.Rect(px + T / 2 - 2, py, 4, T, col);
                else
                    cv.Rect(px, py + T / 2 - 2, T, 4, col);
            }
        }
    // Light grid every eight tiles.
    auto dim = [&](int x, int y)
    {
        uint8_t* q = &cv.px[(y * cv.size + x) * 3];
        for (int j = 0; j < 3; j++)
            q[j] = static_cast<uint8_t>(q[j] * 3 / 4 + 16);
    };
    for (int k = 8; k < MAP_TILES; k += 8)
        for (int i = 0; i < cv.size; i++)
        {
            dim(i, k * T);
            dim(k * T, i);
        }
    // Objects.
    for (int y = 0; y < MAP_TILES; y++)
        for (int x = 0; x < MAP_TILES; x++)
        {
            int code = O(x, y);
            const ObjInfo& o = DescribeObject(static_cast<uint16_t>(code));
            int cx = x * T + T / 2, cy = y * T + T / 2;
            const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, -1, 0, 1};
            switch (o.cls)
            {
                case ObjClass::Start:
                {
                    cv.Rect(cx - 3, cy - 3, 7, 7, {60, 255, 60});
                    static const int fx[4] = {0, 1, 0, -1}, fy[4] = {-1, 0, 1, 0}; // n e s w
                    cv.Rect(cx + fx[o.facing] * 4 - 1, cy + fy[o.facing] * 4 - 1, 3, 3,
                            {255, 255, 255});
                    break;
                }
                case ObjClass::Soldier:
                {
                    Rgb col = o.minDifficulty == 0   ? Rgb{230, 40, 40}
                              : o.minDifficulty == 2 ? Rgb{250, 140, 30}
                                                     : Rgb{255, 120, 200};
                    cv.Disc(cx, cy, o.kind == "dog" ? 2 : 3, col);
                    cv.Rect(cx + dx[o.facing] * 3, cy + dy[o.facing] * 3, 2, 2, {255, 255, 255});
                    if (o.patrol)
                        cv.Put(cx, cy, {0, 0, 0});
                    break;
                }
                case ObjClass::Boss:
                    cv.Disc(cx, cy, 4, {255, 230, 0});
                    cv.Disc(cx, cy, 3, {200, 0, 220});
                    break;
                case ObjClass::Person:
                    cv.Disc(cx, cy, 3, {80, 230, 120});
                    break;
                case ObjClass::Scenery:
                    cv.Disc(cx, cy, 3, o.blocks ? Rgb{110, 110, 130} : Rgb{170, 170, 170});
                    break;
                case ObjClass::Corpse:
                    cv.Disc(cx, cy, 2, {110, 20, 20});
                    break;
                case ObjClass::Arrow:
                {
                    static const int ax[8] = {1, 1, 0, -1, -1, -1, 0, 1};
                    static const int ay[8] = {0, -1, -1, -1, 0, 1, 1, 1};
                    for (int k = -2; k <= 3; k++)
                        cv.Put(cx + ax[o.facing] * k, cy + ay[o.facing] * k, {200, 200, 255});
                    break;
                }
                case ObjClass::Victory:
                    cv.Rect(cx - 4, cy - 4, 9, 9, {255, 255, 255});
                    cv.Rect(cx - 2, cy - 2, 5, 5, {60, 255, 60});
                    break;
                case ObjClass::Static:
                    switch (o.statKind)
                    {
                        case StaticKind::Dressing:
                            cv.Rect(cx - 1, cy - 1, 2, 2, {120, 120, 120});
                            break;
                        case StaticKind::Block:
                            cv.Rect(cx - 2, cy - 2, 5, 5, {150, 150, 150});
                            break;
                        case StaticKind::Item:
                        case StaticKind::UsedClip:
                        {
                            const std::string& n = o.name;
                            bool health = n == "medkit" || n == "meat" || n == "water" ||
                                          n == "drink" || n == "alcohol" || n == "gasmask" ||
                                          n == "armor";
                            bool weapon = n == "ak47" || n == "nukegun" || n == "omega" ||
                                          n == "pw87" || n == "cryobow" || n == "nailgun";
                            if (health)
                            {
                                cv.Rect(cx - 3, cy - 1, 7, 3, {255, 255, 255});
                                cv.Rect(cx - 1, cy - 3, 3, 7, {255, 255, 255});
                            }
                            else
                                cv.Rect(cx - 2, cy - 2, 5, 5,
                                        weapon ? Rgb{60, 120, 255} : Rgb{255, 150, 40});
                            break;
                        }
                        case StaticKind::Treasure:
                            cv.Disc(cx, cy, 2, {255, 215, 0});
                            break;
                        case StaticKind::Key1:
                        case StaticKind::Key2:
                        {
                            Rgb col = o.statKind == StaticKind::Key1 ? Rgb{250, 220, 40}
                                                                     : Rgb{60, 200, 250};
                            cv.Rect(cx - 4, cy - 2, 9, 5, col);
                            cv.Rect(cx - 2, cy - 1, 2, 3, {0, 0, 0});
                            break;
                        }
                        case StaticKind::Exit:
                            cv.Rect(cx - 4, cy - 4, 9, 9, {40, 230, 60});
                            break;
                        case StaticKind::Death:
                            cv.Rect(cx - 3, cy - 3, 7, 7, {0, 0, 0});
                            cv.Rect(cx - 1, cy - 1, 3, 3, {255, 0, 0});
                            break;
                        case StaticKind::Trap:
                            cv.Rect(cx - 1, cy - 1, 3, 3, {255, 40, 40});
                            break;
                    }
                    break;
                default:
                    break;
            }
        }
    return cv.px;
}

} // namespace datakit::levels
