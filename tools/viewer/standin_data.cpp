// The stand-in data set: walls, doors and sprites painted procedurally in the
// game palette, with the default levels from the data kit.
#include "standin_data.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "datakit/dataset.h"
#include "default_levels.h"
#include "vl/gamepal.h"

namespace viewkit
{
namespace
{

constexpr int kWallCodes = 89;
// 2 * 89 + 8 = 186. It must equal the number of pages that WriteStandInDataSet adds before the
// first sprite, or every sprite number would point at the wrong page.
constexpr int kSpriteStart = 2 * kWallCodes + 8; // walls, then the eight door pages
constexpr int kNumSprites = 780;
// Nearest never returns this index, so a painted texel can't turn transparent by accident.
constexpr uint8_t kClear = 255; // transparent texel of the sprite pictures

// Plain ints rather than bytes, so that sums and differences of channels don't wrap. Colours must
// be back within 0..255 by the time they reach Nearest.
struct Rgb
{
    int r, g, b;
};

// Brightens or darkens. A channel that would pass white stops there: 200 * 1.3 = 260 becomes 255.
Rgb Scale(Rgb c, double f)
{
    auto clamp = [](double v) { return static_cast<int>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return {clamp(c.r * f), clamp(c.g * f), clamp(c.b * f)};
}

// t = 0 gives a and t = 1 gives b. Nothing is clamped, so a t beyond 1 goes on past b; callers
// that do this rely on colours with enough room.
Rgb Mix(Rgb a, Rgb b, double t)
{
    return {static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
            static_cast<int>(a.b + (b.b - a.b) * t)};
}

// The palette index nearest to a colour (never the transparent index).
uint8_t Nearest(Rgb c)
{
    // One slot for each colour cut to five bits a channel, 32768 in all, with -1 for not yet
    // looked up. Colours in the same 8 x 8 x 8 cell share the answer found for the first of them.
    // A channel outside 0..255 would give a key outside the table or in another colour's slot.
    static std::vector<int> cache(32 * 32 * 32, -1);
    int key = ((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3);
    if (cache[static_cast<size_t>(key)] >= 0)
        return static_cast<uint8_t>(cache[static_cast<size_t>(key)]);
    int best = 0;
    long bestd = 1L << 40;
    // Stops at 254, which keeps the transparent index 255 out of the search.
    for (int i = 0; i < 255; i++)
    {
        long dr = c.r - gamepal_rgb[i][0], dg = c.g - gamepal_rgb[i][1],
             db = c.b - gamepal_rgb[i][2];
        // Squared distance with green weighted most and blue least, close to how the eye judges
        // brightness. On a tie the lower index stays.
        long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (d < bestd)
        {
            bestd = d;
            best = i;
        }
    }
    cache[static_cast<size_t>(key)] = best;
    return static_cast<uint8_t>(best);
}

// A fixed hash noise in 0..1.
double Noise(int x, int y, int seed)
{
    // Unsigned arithmetic wraps without harm, also for negative input. The result depends on
    // nothing but x, y and seed, so the artwork comes out the same on every run.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits over 65535, so both 0 and 1 can occur.
    return (h & 0xFFFF) / 65535.0;
}

using Picture = std::array<uint8_t, 128 * 128>;

// Asks f for each texel, row by row from the top left, and stores the palette index at y * 128 +
// x. f must return channels within 0..255, since neither this nor Nearest clamps them.
Picture Paint(const std::function<Rgb(int x, int y)>& f)
{
    Picture p;
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++)
            p[static_cast<size_t>(y * 128 + x)] = Nearest(f(x, y));
    return p;
}

// ---------------------------------------------------------------------------
// Walls

Rgb Brick(int x, int y, Rgb base, int seed)
{
    // Courses are 16 texels high, and odd ones are shifted by half of the 32-texel brick, so the
    // upright joints don't line up. The two texels at the top and left of each brick are mortar.
    int row = y / 16;
    int bx = (x + (row % 2) * 16) % 32;
    int by = y % 16;
    if (by < 2 || bx < 2)
        return {70, 66, 60};
    // The number is the same over a whole brick, which gives each one its own tone. A shifted
    // course has bricks 0 to 4, so row * 5 keeps the numbers of different courses apart.
    int brick = (x + (row % 2) * 16) / 32 + row * 5;
    double f = 0.8 + 0.3 * Noise(brick, 0, seed) + 0.1 * Noise(x, y, seed);
    return Scale(base, f);
}

Rgb Stone(int x, int y, Rgb base, int seed)
{
    int row = y / 32;
    int bx = (x + (row % 2) * 20) % 40;
    int by = y % 32;
    // The first noise is grain in 3 x 3 specks and the second a tone for the whole block. row * 20
    // differs from the shift used in bx by a multiple of 40, so the tone changes exactly at the
    // joints.
    double f =
        0.75 + 0.25 * Noise(x / 3, y / 3, seed) + 0.15 * Noise((x + row * 20) / 40, row, seed);
    // Blocks are 40 x 32. The first two texels are the dark joint and the last two a softer
    // shadow, which makes the block look raised.
    if (bx < 2 || by < 2)
        f *= 0.5;
    else if (bx > 37 || by > 29)
        f *= 0.75;
    return Scale(base, f);
}

Rgb Wood(int x, int y, Rgb base, int seed)
{
    // Planks are 16 texels wide, with the first column as a dark seam. The plank number shifts the
    // phase of the sine below, so the grain doesn't run on across a seam.
    int plank = x / 16;
    if (x % 16 == 0)
        return Scale(base, 0.4);
    double grain =
        0.5 + 0.5 * std::sin((x % 16) * 0.9 + y * 0.05 + plank * 3 + Noise(plank, 0, seed) * 6);
    return Scale(base, 0.75 + 0.25 * grain + 0.05 * Noise(x, y, seed));
}

Rgb Metal(int x, int y, Rgb base, int seed)
{
    int px = x % 64, py = y % 64;
    double f = 0.85 + 0.1 * Noise(x / 2, y / 2, seed);
    // Each 64 x 64 plate is lit on its top and left edges and dark on the other two.
    if (px < 2 || py < 2)
        f = 1.3;
    else if (px > 61 || py > 61)
        f = 0.5;
    // One test finds the rivets in all four corners: offsets 5..7 stay as they are, and 61..63
    // wrap to 5..7. It comes after the edges because the far rivets overlap the dark edge and must
    // win.
    int rx = px % 56, ry = py % 56;
    if ((rx > 4 && rx < 8) && (ry > 4 && ry < 8))
        f = 1.4;
    return Scale(base, f);
}

Rgb Tech(int x, int y, Rgb base, int seed)
{
    Rgb dark = {30, 36, 44};
    // A bright strip near the top and a thinner one near the bottom; both return early, so the
    // rest only shades the panel between and around them.
    if (y > 20 && y < 26)
        return Mix(base, {220, 255, 255}, 0.5);
    if (y > 100 && y < 104)
        return Scale(base, 1.2);
    // Lamps sit in cells of 32 x 24. Above row 40 cy turns negative, which does no harm because
    // the test below also asks for y > 40.
    int cx = x % 32, cy = (y - 40) % 24;
    if (y > 40 && y < 96 && cx > 8 && cx < 24 && cy > 4 && cy < 14)
    {
        // The cell numbers go into the noise, not the texel, so a lamp is lit or dark as a whole.
        // Lit ones alternate between two colours by column: green is 60 or 210.
        bool lit = Noise(x / 32, (y - 40) / 24, seed) > 0.4;
        return lit ? Rgb{255, 60 + 150 * (x / 32 % 2), 40} : Rgb{60, 20, 20};
    }
    return Scale(dark, 0.9 + 0.2 * Noise(x, y, seed));
}

Rgb Concrete(int x, int y, Rgb base, int seed)
{
    double f = 0.8 + 0.2 * Noise(x / 2, y / 2, seed) + 0.1 * Noise(x, y, seed + 1);
    if (y % 64 < 2)
        f *= 0.7;
    // Distance of the texel from a sine curve that swings between rows 24 and 104. Less than one
    // texel away counts as the crack, and the seed moves the curve sideways.
    double crack = std::fabs(std::sin(x * 0.07 + seed) * 40 + 64 - y);
    if (crack < 1)
        f *= 0.5;
    return Scale(base, f);
}

Rgb Organic(int x, int y, Rgb base, int seed)
{
    // The two sines add up to -2..2, so 0.5 + 0.25 * v covers 0..1. The noise can push the mix
    // slightly past 1, which Mix allows.
    double v = std::sin(x * 0.11 + std::sin(y * 0.07 + seed) * 2) + std::sin(y * 0.13 + x * 0.03);
    return Mix(Scale(base, 0.6), Scale(base, 1.3), 0.5 + 0.25 * v + 0.1 * Noise(x, y, seed));
}

Rgb Marble(int x, int y, Rgb base, int seed)
{
    double v =
        std::sin((x + y * 0.6) * 0.08 + 3 * std::sin(y * 0.05 + seed) + Noise(x / 8, y / 8, seed));
    // The eighth power leaves thin veins where the wave peaks: 0.9 gives about 0.43, but 0.5 only
    // 0.004.
    double vein = std::pow(std::fabs(v), 8);
    Rgb c = Mix(base, Scale(base, 0.55), vein);
    if (x % 64 == 0 || y % 64 == 0)
        c = Scale(base, 0.6);
    return c;
}

Rgb Rock(int x, int y, Rgb base, int seed)
{
    // Lumps of six texels with finer grain on top and no joints, so the factor runs from 0.6 to
    // 1.1. The other seed keeps the two patterns independent.
    double f = 0.6 + 0.3 * Noise(x / 6, y / 6, seed) + 0.2 * Noise(x / 2, y / 2, seed + 3);
    return Scale(base, f);
}

Rgb Sign(int x, int y, Rgb base, int seed)
{
    Rgb wall = Concrete(x, y, {110, 108, 100}, seed);
    // The plate covers columns 24..103 and rows 32..95, with a border four texels wide; around it
    // the concrete shows.
    if (x >= 24 && x < 104 && y >= 32 && y < 96)
    {
        if (x < 28 || x >= 100 || y < 36 || y >= 92)
            return {50, 50, 50};
        // A pictogram: a ring and a bar.
        int dx = x - 64, dy = y - 58;
        // Compared as squares to save a root: the ring lies between radius 12 and 16 around (64,
        // 58).
        int d2 = dx * dx + dy * dy;
        if ((d2 > 144 && d2 < 256) || (y > 78 && y < 84 && x > 40 && x < 88))
            return {20, 20, 20};
        return base;
    }
    return wall;
}

// The family colour is unnamed because the switch brings its own; the parameter stays so that the
// function fits the table's pointer type.
Rgb Switch(int x, int y, Rgb, int seed)
{
    Rgb panel = Metal(x, y, {90, 96, 100}, seed);
    if (x > 48 && x < 80 && y > 40 && y < 88)
    {
        bool down = seed % 2 == 1;
        int ly = down ? 70 : 50;
        if (y > ly && y < ly + 12)
            return down ? Rgb{40, 220, 40} : Rgb{220, 40, 40};
        return {30, 30, 30};
    }
    return panel;
}

// A run of wall codes, both ends included, that share one painter and one base colour.
struct WallFamily
{
    int first, last;
    Rgb (*paint)(int, int, Rgb, int);
    Rgb base;
};

// The ranges join without gaps from 1 to 89, which is kWallCodes. A new family has to keep it so,
// since a code that no range covers is painted as the first family.
const WallFamily kWallFamilies[] = {
    {1, 8, Brick, {150, 62, 44}},     {9, 16, Stone, {128, 124, 114}},
    {17, 20, Wood, {140, 92, 48}},    {21, 22, Switch, {0, 0, 0}},
    {23, 30, Metal, {84, 104, 136}},  {31, 38, Tech, {40, 150, 170}},
    {39, 46, Sign, {210, 180, 40}},   {47, 54, Concrete, {150, 146, 132}},
    {55, 62, Organic, {120, 44, 84}}, {63, 70, Marble, {200, 200, 208}},
    {71, 78, Rock, {110, 88, 66}},    {79, 89, Metal, {150, 90, 190}},
};

datakit::Bytes WallPage(int code, bool vertical)
{
    const WallFamily* fam = &kWallFamilies[0];
    for (const WallFamily& f : kWallFamilies)
        if (code >= f.first && code <= f.last)
            fam = &f;
    // 0 for the first code of a family, which therefore shows the base colour unchanged. The
    // longest family reaches 10, where the mix is 1.2 and goes a little past the turned colour.
    int variant = code - fam->first;
    // Variants of a family turn their colour a little; faces on vertical
    // grid lines are a shade darker, which shows the corners.
    Rgb base = Mix(fam->base, {fam->base.g, fam->base.b, fam->base.r}, 0.12 * variant);
    double light = vertical ? 0.8 : 1.0;
    // The seed is the same for both faces of a code, so the darker page shows the same pattern as
    // the lighter one.
    Picture p = Paint([&](int x, int y)
                      { return Scale(fam->paint(x, y, base, code * 7 + variant), light); });
    return datakit::EncodeWall(p.data());
}

datakit::Bytes DoorPage(int kind)
{
    // 0, 1 unlocked; 2, 3 door frames; 4, 5 the special lock; 6, 7 keyed.
    if (kind == 2 || kind == 3)
    {
        Picture p = Paint([&](int x, int y) { return Metal(x, y, {60, 64, 70}, kind); });
        return datakit::EncodeWall(p.data());
    }
    // Kinds 2 and 3 have already returned, so the middle colour is reached only by 4 and 5.
    Rgb base = kind < 2 ? Rgb{96, 110, 130} : kind < 6 ? Rgb{170, 40, 40} : Rgb{200, 170, 50};
    // Odd kinds are the shaded twin of the even kind before them, with the same 0.8 as the walls.
    double light = kind % 2 ? 0.8 : 1.0;
    Picture p = Paint(
        [&](int x, int y)
        {
            Rgb c = Scale(base, 0.9 + 0.1 * Noise(x, y, kind));
            // Panels are 64 wide and 42 high, each with a groove of three texels at its top and
            // left. Three rows take 126 texels, so the last two lines of the door are groove
            // again.
            int px = x % 64, py = y % 42;
            if (px < 3 || py < 3)
                c = Scale(base, 0.6);
            if (x > 100 && x < 110 && y > 56 && y < 72)
                c = {220, 220, 200}; // the handle
            // The light is applied last, so it shades the handle and the grooves along with the
            // panel.
            return Scale(c, light);
        });
    return datakit::EncodeWall(p.data());
}

// ---------------------------------------------------------------------------
// Sprites

struct Sprite
{
    // Starts wholly transparent, so whatever no shape covers stays see-through. Later shapes paint
    // over earlier ones, which makes the order of calls in the painters below matter.
    std::array<uint8_t, 128 * 128> px;
    Sprite() { px.fill(kClear); }
    // Points outside the picture are dropped, so Rect and Disc need no clipping of their own.
    void Put(int x, int y, Rgb c)
    {
        if (x >= 0 && y >= 0 && x < 128 && y < 128)
            px[static_cast<size_t>(y * 128 + x)] = Nearest(c);
    }
    void Rect(int x, int y, int w, int h, Rgb c)
    {
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++)
                Put(x + i, y + j, c);
    }
    void Disc(int cx, int cy, int r, Rgb c)
    {
        // Both ends are included, so a disc of radius 6 is 13 texels across.
        for (int y = cy - r; y <= cy + r; y++)
            for (int x = cx - r; x <= cx + r; x++)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                    Put(x, y, c);
    }
    datakit::Bytes Encode() const { return datakit::EncodeSprite(px.data(), kClear); }
};

// Repeats after eight colours, so 9 gives the same as 1. n must not be negative.
Rgb Hue(int n)
{
    static const Rgb hues[] = {{200, 60, 60},  {60, 160, 70},  {70, 90, 200},  {200, 170, 60},
                               {160, 70, 180}, {60, 170, 170}, {210, 120, 50}, {140, 140, 140}};
    return hues[n % 8];
}

// Scenery and items: barrels, lamps, plants, tables, crates and pickups.
Sprite Thing(int n)
{
    // The shape follows n % 6 and the colour n % 8, so the pairs repeat every 24 sprites. Things
    // that stand end at row 127, the bottom of the picture (70 + 58 = 128), while the lamp hangs
    // from row 0.
    Sprite s;
    Rgb c = Hue(n);
    switch (n % 6)
    {
        case 0: // barrel
            s.Rect(44, 70, 40, 58, Scale(c, 0.8));
            s.Rect(44, 78, 40, 4, Scale(c, 0.4));
            s.Rect(44, 116, 40, 4, Scale(c, 0.4));
            s.Rect(50, 70, 6, 58, Scale(c, 1.2));
            break;
        case 1: // hanging lamp
            s.Rect(62, 0, 4, 20, {80, 80, 80});
            s.Rect(46, 20, 36, 8, {200, 200, 190});
            s.Disc(64, 30, 8, {255, 255, 180});
            break;
        case 2: // plant in a pot
            s.Rect(52, 104, 24, 24, {150, 80, 40});
            // Seven overlapping discs, each slightly lighter than the one before, placed at
            // different steps in x and y so that the leaves look irregular.
            for (int i = 0; i < 7; i++)
                s.Disc(64 + static_cast<int>(18 * std::cos(i * 0.9)),
                       80 + static_cast<int>(14 * std::sin(i * 1.3)), 9,
                       Scale({50, 150, 50}, 0.8 + 0.05 * i));
            break;
        case 3: // table
            s.Rect(24, 84, 80, 8, Scale(c, 0.7));
            s.Rect(28, 92, 6, 36, Scale(c, 0.5));
            s.Rect(94, 92, 6, 36, Scale(c, 0.5));
            break;
        case 4: // crate
            s.Rect(36, 72, 56, 56, {150, 110, 60});
            s.Rect(36, 72, 56, 4, {90, 60, 30});
            s.Rect(36, 124, 56, 4, {90, 60, 30});
            for (int i = 0; i < 56; i++)
                s.Put(36 + i, 72 + i, {90, 60, 30});
            break;
        default: // a pickup
            s.Rect(48, 108, 32, 20, c);
            s.Rect(52, 112, 24, 4, {240, 240, 240});
            s.Rect(62, 104, 4, 24, {240, 240, 240});
            break;
    }
    return s;
}

// A person or creature, turned by view: the eight views of a rotating state
// differ by where the visor and the arm are.
Sprite Figure(int n)
{
    Sprite s;
    // 24 sprites in a row share a body colour, three rounds of the eight views.
    int family = n / 24;
    Rgb body = Hue(family);
    Rgb skin = {220, 170, 130};
    int view = n % 8;
    s.Rect(50, 92, 10, 36, Scale(body, 0.5)); // legs
    s.Rect(68, 92, 10, 36, Scale(body, 0.5));
    s.Rect(46, 50, 36, 44, body); // body
    s.Disc(64, 38, 12, skin);     // head
    // Views are 45 degrees apart. The visor moves with the sine: centred at 64 in view 0, at 72 in
    // view 2, at 56 in view 6. View 4 shows the back of the head and has none.
    double a = view * M_PI / 4;
    int vx = 64 + static_cast<int>(8 * std::sin(a));
    if (view != 4)
        s.Rect(vx - 4, 34, 8, 4, {30, 30, 30}); // visor: shows which way it faces
    // The arm is on the right in views 0 to 3 and on the left in the rest. At 22 texels from the
    // middle it just touches the body on either side.
    int arm = view < 4 ? 1 : -1;
    s.Rect(64 + arm * 22 - 4, 54, 8, 30, Scale(body, 0.8));
    s.Rect(64 + arm * 22 - 2, 80, 4, 10, {40, 40, 40});
    return s;
}

Sprite Weapon(int n)
{
    Sprite s;
    // Sprites 416..460 are nine weapons of five steps each: 423 is weapon 1, step 2.
    int kind = (n - 416) / 5;
    int step = (n - 416) % 5;
    Rgb metal = Scale({90, 94, 100}, 0.8 + 0.1 * (kind % 3));
    s.Rect(54, 80, 20, 48, metal);            // barrel and body
    s.Rect(50, 108, 28, 20, {200, 150, 110}); // hand
    s.Rect(60, 74, 8, 8, {40, 40, 40});       // muzzle
    // The flash shrinks as it fades, radius 8 at step 1 and 6 at step 2.
    if (step == 1 || step == 2)
        s.Disc(64, 66, 10 - step * 2, {255, 220, 80}); // flash
    return s;
}

Sprite Compass(int n)
{
    Sprite s;
    // One angle for each sprite in order, so n must lie within 761..768; SpritePage sees to that.
    const double dirs[] = {90, 45, 0, 315, 270, 225, 180, 135}; // 761 north .. 768 north-west
    double a = dirs[n - 761] * M_PI / 180;
    s.Disc(64, 14, 12, {40, 40, 60});
    // Draws the needle outwards from the middle. The sine is subtracted because rows count
    // downwards, so 90 degrees points up. It ends at 10, inside the disc of radius 12.
    for (int r = 0; r < 11; r++)
        s.Put(64 + static_cast<int>(r * std::cos(a)), 14 - static_cast<int>(r * std::sin(a)),
              {255, 80, 60});
    return s;
}

// The order of the tests matters: 0 would otherwise be taken by n < 50, and whatever no test
// claims becomes a figure, so the compass and weapon ranges must come first.
datakit::Bytes SpritePage(int n)
{
    if (n == 0)
    {
        Sprite s;
        s.Disc(10, 10, 6, {255, 0, 0}); // recording
        return s.Encode();
    }
    if (n >= 761 && n <= 768)
        return Compass(n).Encode();
    if (n >= 416 && n <= 460)
        return Weapon(n).Encode();
    if (n < 50)
        return Thing(n).Encode();
    return Figure(n).Encode();
}

// ---------------------------------------------------------------------------
// Fonts: a 5 x 7 face for capitals, digits and some signs; small letters
// use the capitals.

const char* const kGlyphs[][8] = {
    {"A", ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
    {"B", "####.", "#...#", "####.", "#...#", "#...#", "#...#", "####."},
    {"C", ".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},
    {"D", "####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},
    {"E", "#####", "#....", "####.", "#....", "#....", "#....", "#####"},
    {"F", "#####", "#....", "####.", "#....", "#....", "#....", "#...."},
    {"G", ".###.", "#....", "#....", "#.###", "#...#", "#...#", ".###."},
    {"H", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", "#...#"},
    {"I", "###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"},
    {"J", "..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."},
    {"K", "#...#", "#..#.", "###..", "#..#.", "#...#", "#...#", "#...#"},
    {"L", "#....", "#....", "#....", "#....", "#....", "#....", "#####"},
    {"M", "#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#", "#...#"},
    {"N", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"},
    {"O", ".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"P", "####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},
    {"Q", ".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},
    {"R", "####.", "#...#", "#...#", "####.", "#..#.", "#...#", "#...#"},
    {"S", ".####", "#....", ".###.", "....#", "....#", "#...#", ".###."},
    {"T", "#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},
    {"U", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"V", "#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."},
    {"W", "#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"},
    {"X", "#...#", ".#.#.", "..#..", "..#..", ".#.#.", "#...#", "#...#"},
    {"Y", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#..", "..#.."},
    {"Z", "#####", "...#.", "..#..", ".#...", "#....", "#....", "#####"},
    {"0", ".###.", "#..##", "#.#.#", "#.#.#", "##..#", "#...#", ".###."},
    {"1", ".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"},
    {"2", ".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"},
    {"3", "####.", "....#", "..##.", "....#", "....#", "....#", "####."},
    {"4", "#..#.", "#..#.", "#..#.", "#####", "...#.", "...#.", "...#."},
    {"5", "#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"6", ".###.", "#....", "####.", "#...#", "#...#", "#...#", ".###."},
    {"7", "#####", "....#", "...#.", "..#..", "..#..", "..#..", "..#.."},
    {"8", ".###.", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."},
    {"9", ".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
    {".", ".", ".", ".", ".", ".", ".", "#"},
    {",", "..", "..", "..", "..", "..", ".#", "#."},
    {":", ".", "#", ".", ".", ".", "#", "."},
    {"!", "#", "#", "#", "#", "#", ".", "#"},
    {"?", ".###.", "#...#", "...#.", "..#..", "..#..", ".....", "..#.."},
    {"%", "#...#", "...#.", "..#..", ".#...", "#....", "#...#", "....."},
    {"-", "...", "...", "...", "###", "...", "...", "..."},
    {"'", "#", "#", ".", ".", ".", ".", "."},
    {"/", "....#", "...#.", "..#..", ".#...", "#....", ".....", "....."},
};

datakit::Bytes Font(int height)
{
    std::array<datakit::Glyph, 256> glyphs;
    for (const auto& g : kGlyphs)
    {
        // The first row sets the width, and the other rows are read to the same length, so all
        // seven rows of a glyph must be equally long. An "I" of 3 gets a width of 4 with the clear
        // column.
        const int w = static_cast<int>(std::string(g[1]).size());
        datakit::Glyph glyph;
        glyph.width = w + 1; // a clear column at the right
        // Filled with 0 for the full height. The face has seven rows, so at height 8 the last row
        // stays blank and separates the lines of text.
        glyph.pixels.assign(static_cast<size_t>(glyph.width * height), 0);
        for (int y = 0; y < 7 && y < height; y++)
            for (int x = 0; x < w; x++)
                glyph.pixels[static_cast<size_t>(y * glyph.width + x)] = g[1 + y][x] == '#';
        unsigned char c = static_cast<unsigned char>(g[0][0]);
        glyphs[c] = glyph;
        if (c >= 'A' && c <= 'Z')
            glyphs[c - 'A' + 'a'] = glyph;
    }
    // The table has no entry for a space, so it is made here, four blank columns wide. Characters
    // that are in neither place keep a default-constructed glyph.
    datakit::Glyph space;
    space.width = 4;
    space.pixels.assign(static_cast<size_t>(4 * height), 0);
    glyphs[' '] = space;
    return datakit::EncodeFont(height, glyphs);
}

} // namespace

bool WriteStandInDataSet(const std::string& dir, std::string* error)
{
    datakit::DataSet set;
    set.extension = "kq6";
    // Codes start at 1 but pages at 0, so a code's pages are 2 * (code - 1) and the one after: 0
    // and 1 for code 1, 176 and 177 for code 89. The doors follow at 178..185.
    for (int code = 1; code <= kWallCodes; code++)
    {
        set.pages.push_back(WallPage(code, false));
        set.pages.push_back(WallPage(code, true));
    }
    for (int kind = 0; kind < 8; kind++)
        set.pages.push_back(DoorPage(kind));
    set.spriteStart = kSpriteStart;
    for (int n = 0; n < kNumSprites; n++)
        set.pages.push_back(SpritePage(n));
    // Taken from the pages added so far, 186 + 780 = 966, so it follows a change in the number of
    // sprites by itself.
    set.soundStart = static_cast<int>(set.pages.size());
    set.pages.push_back(datakit::Bytes(4, 0)); // the sound-information page: no sounds

    // No pictures at all; the two fonts are the same face, and the tile chunk is built from an
    // empty list.
    set.chunks[0] = datakit::EncodePicTable({});
    set.chunks[1] = Font(8);
    set.chunks[2] = Font(8);
    set.chunks[159] = datakit::EncodeTiles({});

    // The levels must be in the set before it is written. If either step fails the result is
    // false, and both are handed the caller's error string.
    if (!datakit::AddDefaultLevels(set, error))
        return false;
    return datakit::WriteDataSet(set, dir, error);
}

} // namespace viewkit
