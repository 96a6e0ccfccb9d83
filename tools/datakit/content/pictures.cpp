// Pictures of the graphics file. Screens are composed from a few helpers:
// bevelled panels, large outlined lettering in the game's own fonts, the
// dusk skyline of the city, and figures rendered with the same models as
// the sprites. Menu screens keep the game's fixed menu colours where the
// menus draw over them (the backdrop behind black menu windows, the black
// background of the lettering).
#include "pictures.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "art_figure.h"
#include "art_guns.h"
#include "fonts.h"
#include "main/codes_graphics.h"

namespace datakit::art
{

namespace
{

constexpr float kPi = 3.14159265f;

const Rgb kBlack = {0, 0, 0};
// Background of the status bar's windows and also of the faces, digits, keys and weapon pictures,
// so they blend in when drawn over the bar.
const Rgb kRecess = {20, 22, 26};

// Lightens the top and left edges of a box and darkens the bottom and right
// (the other way round when recessed); edges outside the canvas are skipped.
void Bevel(Canvas& c, int x, int y, int w, int h, float k, bool recessed = false)
{
    // Multiplies the colour already there, so a box has to be filled before it is bevelled. The
    // bounds test lets callers pass a box that reaches past the canvas to leave out some of its
    // edges.
    auto shade = [&](int i, int j, float f)
    {
        if (Inside(c, i, j))
            Put(c, i, j, Scale(ColourOf(At(c, i, j)), f));
    };
    // With k = 0.35 the top and left are scaled by 1.35 and the bottom and right by 0.65.
    float hi = recessed ? 1 - k : 1 + k, lo = recessed ? 1 + k : 1 - k;
    for (int i = x; i < x + w; i++)
    {
        shade(i, y, hi);
        shade(i, y + h - 1, lo);
    }
    // Skips the first and last rows, which the loop above has shaded already; otherwise the
    // corners would be shaded twice.
    for (int j = y + 1; j < y + h - 1; j++)
    {
        shade(x, j, hi);
        shade(x + w - 1, j, lo);
    }
}

// Brushed metal with a little noise.
void Metal(Canvas& c, int x, int y, int w, int h, Rgb base, uint32_t seed)
{
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
        {
            // The noise moves 0.6 per column but only a twelfth per row, which stretches it into
            // upright streaks. The hash adds up to 0.04 of grain per pixel.
            float n = 0.92f + 0.1f * Noise(i * 0.6f, j / 12.0f, 0, seed) +
                      0.04f * ((Hash(i, j, seed) & 15) / 15.0f);
            Put(c, i, j, Scale(base, n));
        }
}

void Panel(Canvas& c, int x, int y, int w, int h, Rgb base, uint32_t seed, bool recessed = false)
{
    Metal(c, x, y, w, h, base, seed);
    // A strong bevel on the edge and a weaker one a pixel further in make the rim look rounded.
    Bevel(c, x, y, w, h, 0.35f, recessed);
    Bevel(c, x + 1, y + 1, w - 2, h - 2, 0.15f, recessed);
}

// Large lettering: a font at an integer scale, with a top-to-bottom colour
// ramp and a dark outline.
void BigText(Canvas& c, int font, int x, int y, const std::string& s, int scale, Rgb top,
             Rgb bottom, Rgb outline = {30, 6, 4}, bool centred = false)
{
    // Centring uses the bare text width; the outline's margin is taken off later, in the blit.
    int w = TextWidth(font, s, scale);
    if (centred)
        x -= w / 2;
    int h = GameFont(font).height * scale;
    // The two spare pixels on each side give the outline room.
    Canvas t = MakeCanvas(w + 4, h + 4);
    // White serves as a mask: the loop below replaces the colour wherever the text left an opaque
    // pixel.
    DrawText(t, font, 2, 2, s, {255, 255, 255}, scale);
    for (int j = 0; j < t.h; j++)
        for (int i = 0; i < t.w; i++)
            if (At(t, i, j).a)
                Put(t, i, j, Mix(top, bottom, static_cast<float>(j) / t.h));
    // Comes after the ramp, which would otherwise recolour the outline as well.
    Outline(t, outline, true);
    // Moves back by the margin, so that (x, y) remains the top left of the lettering itself.
    Blit(c, t, x - 2, y - 2);
}

void Sky(Canvas& c, int x, int y, int w, int h, Rgb top, Rgb bottom)
{
    // The first row has exactly the top colour; the last is one step short of the bottom colour,
    // at (h - 1) / h.
    for (int j = 0; j < h; j++)
        FillRect(c, x, y + j, w, 1, Mix(top, bottom, static_cast<float>(j) / h));
}

// Fills the span with buildings from left to right, each shaped by hashes of its number k, so one
// seed gives the same row each time. The last building may reach past x0 + w.
void Skyline(Canvas& c, int x0, int w, int base, int maxh, Rgb col, Rgb lit, uint32_t seed)
{
    int x = x0, k = 0;
    while (x < x0 + w)
    {
        // Widths run from 12 to 33 pixels, and roofs stand from 10 to maxh + 9 rows above base.
        int bw = 12 + static_cast<int>(Hash(k, 1, seed) % 22);
        int top = base - 10 - static_cast<int>(Hash(k, 2, seed) % maxh);
        FillRect(c, x, top, bw, base - top + 1,
                 Scale(col, 0.85f + (Hash(k, 3, seed) % 30) / 100.0f));
        // About one building in three carries a thin mast.
        if (Hash(k, 4, seed) % 3 == 0)
            FillRect(c, x + bw / 2 - 1, top - 8, 2, 8, col);
        // Windows sit on a grid of 4 columns by 5 rows, and roughly one in eight is lit.
        for (int wy = top + 3; wy < base - 2; wy += 5)
            for (int wx = x + 2; wx < x + bw - 2; wx += 4)
                if ((Hash(wx, wy, seed) & 7) == 0)
                    Put(c, wx, wy, lit);
        x += bw;
        k++;
    }
}

void Stars(Canvas& c, int x, int y, int w, int h, uint32_t seed, int count)
{
    // Places are hashed from k and may coincide. One star in five, from k = 0 on, is yellowish. w
    // and h must not be zero, as they are used as divisors.
    for (int k = 0; k < count; k++)
        Put(c, x + static_cast<int>(Hash(k, 1, seed) % w),
            y + static_cast<int>(Hash(k, 2, seed) % h),
            k % 5 ? Rgb{200, 200, 230} : Rgb{255, 250, 200});
}

void OrderEmblem(Canvas& c, float cx, float cy, float s, Rgb col, Rgb dark)
{
    for (int y = static_cast<int>(cy - s); y <= cy + s; y++)
        for (int x = static_cast<int>(cx - s); x <= cx + s; x++)
        {
            // Coordinates are scaled so that the emblem spans about -1 to 1, which lets one set of
            // proportions serve for any s.
            float dx = (x + 0.5f - cx) / s, dy = (y + 0.5f - cy) / s;
            // A triangle with its tip at -0.9 that widens by 0.62 to each side per unit: at its
            // base, 0.7, it is 1.6 * 0.62 = 0.99 to each side, nearly the full s. The smaller
            // triangle below is cut out of it, leaving a band.
            bool tri = dy > -0.9f && dy < 0.7f && std::fabs(dx) < (dy + 0.9f) * 0.62f;
            bool inner = dy > -0.52f && dy < 0.5f && std::fabs(dx) < (dy + 0.52f) * 0.62f;
            if (tri && !inner)
                Put(c, x, y, col);
            // The ellipse and then the dark dot are painted over the triangle, so this order must
            // stay.
            float ex = dx / 0.34f, ey = (dy - 0.15f) / 0.17f;
            if (ex * ex + ey * ey < 1)
                Put(c, x, y, col);
            if (std::hypot(dx, dy - 0.15f) < 0.09f)
                Put(c, x, y, dark);
        }
}

// One source for her looks: poses and models both take this style, so she matches from picture to
// picture.
HumanStyle Heroine()
{
    HumanStyle s;
    s.female = true;
    s.height = 94;
    s.build = 1.2f;
    s.hair = {210, 50, 20};
    s.hairStyle = Hair::Ponytail;
    s.shirt = {30, 30, 34};
    // Skin-coloured sleeves give bare arms.
    s.sleeves = s.skin;
    s.pants = {90, 96, 60};
    s.boots = {40, 30, 20};
    s.belt = {120, 80, 40};
    s.weapon = Weapon::Rifle;
    return s;
}

// The heroine rendered at `scale` with her feet at (x, baseY).
void DrawHeroine(Canvas& c, int x, int baseY, float scale, const HumanPose& p, float yaw)
{
    Scene sc;
    HumanStyle s = Heroine();
    BuildHuman(sc, s, p);
    View v;
    v.yaw = yaw;
    v.scale = scale;
    v.ox = static_cast<float>(x);
    v.oy = static_cast<float>(baseY);
    // Rendered at the size of the target canvas, so the origin set above is already in its
    // coordinates and the blit goes to (0, 0).
    Canvas fig = Render(sc, v, c.w, c.h);
    // Applied to the figure on its own, before the blit, so the line follows her silhouette and
    // not the background.
    Outline(fig, {10, 8, 6});
    Blit(c, fig, 0, 0);
}

// --- Faces ---------------------------------------------------------------

// A trickle of blood from (x, y) down `len` pixels, wandering a little.
void Trickle(Canvas& c, int x, int y, int len)
{
    for (int i = 0; i < len; i++)
    {
        int xx = x + ((i / 3) % 2);
        Put(c, xx, y + i, i < len - 1 ? Rgb{176, 0, 0} : Rgb{120, 0, 0});
    }
}

// The heroine's face for the status bar: band 0 healthy .. 6 nearly dead,
// glance 0 left, 1 ahead, 2 right. Special: 7 dead, 8 grin, 9 armoured.
// Her expression hardens and then breaks with the band (brows, eyes and
// mouth all change), and the damage is drawn as a person's: scratches and
// cuts that bleed, a graze, a black and swollen eye, a bloody nose and
// lip, the pallor of blood loss.
Canvas Face(int band, int glance)
{
    Canvas c = MakeCanvas(32, 32, kRecess);
    bool hurt = band <= 6;
    int b = hurt ? band : 0; // how hurt she is, 0..6
    float pale = b * 0.06f;
    Rgb skin = Mix({236, 186, 146}, {206, 184, 176}, pale);
    if (band == 7)
        skin = {160, 170, 150};
    Rgb hair = {200, 50, 20};
    // Hair behind, face, hair fringe.
    FillEllipse(c, 16, 15, 13, 14, Scale(hair, 0.8f));
    FillRect(c, 3, 15, 26, 17, Scale(hair, 0.7f));
    FillEllipse(c, 16, 17, 9.5f, 12, skin);
    for (int y = 5; y < 29; y++)
        for (int x = 16; x < 27; x++)
            if (At(c, x, y).r == skin.r && At(c, x, y).g == skin.g)
                Put(c, x, y, Scale(skin, 0.86f));
    FillEllipse(c, 16, 7, 10, 5, hair);
    FillEllipse(c, 10, 9, 4, 3, hair);
    FillRect(c, 6, 26, 20, 6, {30, 30, 34});
    FillRect(c, 13, 26, 6, 3, skin);

    // Marks under the eyes and mouth, so those stay crisp over them: a graze
    // on the left cheek, then a black right eye, its ring dark and swollen.
    if (b >= 3)
        for (int k = 0; k < 3; k++)
        {
            Put(c, 9 + k, 19 + k, {226, 120, 110});
            Put(c, 10 + k, 19 + k, {170, 30, 30});
            Put(c, 11 + k, 19 + k, {226, 120, 110});
        }
    if (b >= 5)
    {
        FillEllipse(c, 20, 15.5f, 4.2f, 3.4f, {110, 20, 100});
        FillEllipse(c, 20, 15.5f, 3.4f, 2.6f, {150, 60, 120});
    }

    int dx = glance == 0 ? -1 : (glance == 2 ? 1 : 0);
    const Rgb iris = {40, 130, 60}, white = {250, 250, 250}, lash = {60, 30, 20};
    for (int side = -1; side <= 1; side += 2)
    {
        int ex = 16 + side * 4;
        if (band == 9)
            continue;
        if (band == 7)
        {
            // Closed: a lid line with its lashes.
            FillRect(c, ex - 2, 15, 4, 1, lash);
            continue;
        }
        // How open the eye is: narrowing with pain, the black eye first.
        int open = 3;
        if (band == 8)
            open = 2;
        else if (b >= 6 || (b >= 4 && side == 1))
            open = b >= 6 ? 1 : 2;
        int top = 17 - open;
        FillRect(c, ex - 2, top, 4, open, white);
        FillRect(c, ex - 1 + dx, top, 2, open, iris);
        Put(c, ex + dx, 17 - (open + 1) / 2, {10, 10, 10});
        FillRect(c, ex - 2, top - 1, 4, 1, lash); // the upper lid
        // Brows: relaxed, then set hard (inner ends down), then drawn up
        // in pain (inner ends up).
        Rgb brow = Scale(hair, 0.55f);
        int inner = side < 0 ? ex + 1 : ex - 2, outer = side < 0 ? ex - 2 : ex + 1;
        int by = top - 2;
        if (band == 8 || b <= 1)
        {
            FillRect(c, ex - 2, by - 1, 4, 1, brow);
        }
        else if (b <= 3)
        {
            FillRect(c, ex - 2, by, 4, 1, brow);
            Put(c, inner, by + 1, brow);
            Put(c, outer, by - 1, brow);
            Put(c, outer, by, Mix(brow, skin, 0.5f));
        }
        else
        {
            FillRect(c, ex - 2, by, 4, 1, brow);
            Put(c, inner, by - 1, brow);
            Put(c, inner, by, Mix(brow, skin, 0.5f));
            Put(c, outer, by + 1, brow);
        }
    }
    if (band == 9)
    {
        // Armoured: a gold visor across the eyes.
        FillRect(c, 8, 12, 16, 5, {230, 180, 40});
        FillRect(c, 8, 12, 16, 1, {255, 240, 160});
        FillRect(c, 9, 14, 14, 1, {160, 110, 20});
    }
    // Nose.
    Put(c, 16, 18, Scale(skin, 0.75f));
    Put(c, 16, 19, Scale(skin, 0.7f));
    Put(c, 15, 20, Scale(skin, 0.72f));
    // Mouth: a smile, a level line, a hard line, clenched teeth, a grimace,
    // a pained open mouth, a gasp.
    const Rgb lip = {176, 70, 64}, dark = {60, 10, 14}, teeth = {244, 240, 228};
    if (band == 8)
    {
        FillRect(c, 12, 21, 8, 3, teeth);
        FillRect(c, 12, 21, 8, 1, lip);
        FillRect(c, 12, 24, 8, 1, lip);
        Put(c, 11, 20, lip);
        Put(c, 20, 20, lip);
    }
    else if (band == 7)
        FillRect(c, 13, 23, 6, 1, {90, 40, 40});
    else if (band == 9 || b == 0)
    {
        FillRect(c, 14, 23, 4, 1, lip);
        Put(c, 13, 22, lip);
        Put(c, 18, 22, lip);
    }
    else if (b == 1)
        FillRect(c, 13, 23, 6, 1, lip);
    else if (b == 2)
    {
        FillRect(c, 13, 23, 6, 1, Scale(lip, 0.8f));
        Put(c, 12, 24, Scale(lip, 0.8f));
        Put(c, 19, 24, Scale(lip, 0.8f));
    }
    else if (b == 3)
    {
        FillRect(c, 13, 22, 6, 2, teeth);
        FrameRect(c, 12, 21, 8, 4, lip);
        FillRect(c, 13, 23, 6, 1, Scale(teeth, 0.7f));
    }
    else if (b == 4)
    {
        FillRect(c, 12, 22, 8, 3, dark);
        FillRect(c, 13, 22, 6, 1, teeth);
        FrameRect(c, 11, 21, 10, 5, lip);
    }
    else if (b == 5)
    {
        FillEllipse(c, 16, 23.5f, 2.6f, 2.0f, dark);
        FillRect(c, 14, 22, 4, 1, teeth);
    }
    else
    {
        FillEllipse(c, 16, 24, 2.2f, 2.8f, dark);
        Put(c, 16, 22, teeth);
    }
    // Blood, growing with the band: a scratch on the right cheek, a cut on
    // the brow that runs, a bloody nose, a split lip, more cuts.
    const Rgb cut = {150, 0, 0};
    if (b >= 1)
        for (int k = 0; k < 3; k++)
            Put(c, 22 + k, 19 + k, cut);
    if (b >= 2)
    {
        for (int k = 0; k < 4; k++)
            Put(c, 10 + k, 10 - k / 2, cut);
        Trickle(c, 11, 11, 2 + b);
    }
    if (b >= 4)
    {
        Trickle(c, 16, 21, 2);
        Put(c, 14, 25, cut);
        Trickle(c, 14, 25, b - 2);
    }
    if (b >= 5)
    {
        for (int k = 0; k < 4; k++)
            Put(c, 19 + k / 2, 8 + k, cut);
        Trickle(c, 21, 11, b);
    }
    if (b >= 6)
        Trickle(c, 8, 14, 7);
    if (band == 7)
    {
        Trickle(c, 11, 11, 9);
        Trickle(c, 16, 21, 5);
        FillRect(c, 4, 28, 24, 4, {130, 0, 0});
    }
    Bevel(c, 0, 0, 32, 32, 0.3f, true);
    return c;
}

// --- Status bar ----------------------------------------------------------

Canvas StatusBar()
{
    Canvas c = MakeCanvas(320, 40);
    Metal(c, 0, 0, 320, 40, {90, 94, 102}, 1);
    Bevel(c, 0, 0, 320, 40, 0.35f);
    Bevel(c, 8, 3, 304, 35, 0.25f, true);
    // Digit fields at the columns the status routines draw them (x and the
    // width in 8-pixel cells), each in a recessed box that may be wider than
    // its digits (the digit pictures share the box's colour), under a dark
    // name plate with its label in bright letters.
    struct Field
    {
        int x, w;       // the digits' cells
        int box0, box1; // the box, in pixels
        const char* label;
    };
    const Field fields[] = {
        {2, 2, 10, 40, "LEVEL"},     {6, 7, 43, 106, "SCORE"},  {15, 1, 107, 134, "LIVES"},
        {21, 3, 169, 205, "HEALTH"}, {26, 3, 207, 236, "AMMO"},
    };
    for (const Field& f : fields)
    {
        int w = f.box1 - f.box0;
        FillRect(c, f.box0, 15, w, 19, kRecess);
        Bevel(c, f.box0, 15, w, 19, 0.4f, true);
        FillRect(c, f.box0, 4, w, 10, {34, 36, 42});
        Bevel(c, f.box0, 4, w, 10, 0.3f, true);
        int tw = TextWidth(0, f.label) - 1; // the glyphs' last column is clear
        DrawTextShadow(c, 0, f.box0 + (w - tw) / 2, 5, f.label, {255, 236, 150}, {0, 0, 0});
    }
    // Face frame, key slots and weapon window.
    FillRect(c, 135, 3, 34, 34, kRecess);
    Bevel(c, 135, 3, 34, 34, 0.4f, true); // x 135..168 round the face at 136..167
    FillRect(c, 238, 3, 12, 34, kRecess);
    Bevel(c, 238, 3, 12, 34, 0.4f, true);
    FillRect(c, 250, 3, 58, 34, kRecess);
    Bevel(c, 250, 3, 58, 34, 0.4f, true);
    // Rivets.
    for (int x : {4, 315})
        for (int y : {6, 33})
        {
            Put(c, x, y, {200, 204, 210});
            Put(c, x + 1, y + 1, {40, 40, 44});
        }
    return c;
}

// A negative d gives the empty field, in the same size and background as the digits so that it can
// replace one.
Canvas StatusDigit(int d)
{
    Canvas c = MakeCanvas(8, 16, kRecess);
    if (d < 0)
        return c;
    std::string s(1, static_cast<char>('0' + d));
    // Holds the digit's shape only; its white is not copied.
    Canvas t = MakeCanvas(8, 16);
    DrawText(t, 0, 1, 4, s, {255, 255, 255});
    // Writes each pixel and a darker one below it. In upright strokes that shadow darkens the next
    // row of the digit, which the second loop repairs by painting the face again in a slightly
    // lighter ramp.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 8; x++)
            if (At(t, x, y).a)
            {
                Put(c, x, y, Mix({255, 230, 80}, {250, 120, 20}, y / 16.0f));
                Put(c, x, y + 1, Scale(Mix({255, 230, 80}, {250, 120, 20}, y / 16.0f), 0.6f));
            }
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 8; x++)
            if (At(t, x, y).a)
                Put(c, x, y, Mix({255, 240, 120}, {250, 140, 30}, y / 16.0f));
    return c;
}

// A negative number gives an empty slot, 0 the red key and anything else the blue one.
Canvas StatusKey(int which)
{
    Canvas c = MakeCanvas(8, 16, kRecess);
    if (which < 0)
    {
        FrameRect(c, 1, 3, 6, 10, {50, 52, 58});
        return c;
    }
    Rgb col = which == 0 ? Rgb{230, 30, 30} : Rgb{50, 100, 250};
    FillRect(c, 1, 2, 6, 12, col);
    FillRect(c, 1, 2, 6, 1, Scale(col, 1.4f));
    FillRect(c, 2, 4, 2, 3, {240, 210, 60});
    FillRect(c, 2, 10, 4, 1, {30, 30, 30});
    return c;
}

Canvas StatusWeapon(int w)
{
    Canvas c = MakeCanvas(56, 32, kRecess);
    Scene sc;
    const Gun guns[8] = {Gun::Knife,   Gun::Omega, Gun::Omega,   Gun::Pw87,
                         Gun::CryoBow, Gun::Ak47,  Gun::Nailgun, Gun::Nukegun};
    // Chosen per weapon, since the models differ in length and all have to fit 56 x 32.
    const float scales[8] = {1.6f, 1.8f, 1.5f, 1.05f, 1.3f, 1.05f, 1.4f, 1.3f};
    Mat3 side = RotY(-90);
    // This entry shows two guns at different depths, so it is built apart from the single-gun
    // cases.
    if (w == 2)
    {
        BuildGun(sc, Gun::Omega, {-10, -2, 0}, side, scales[w], 1);
        BuildGun(sc, Gun::Omega, {10, 4, -4}, side, scales[w], 2);
    }
    else
        BuildGun(sc, guns[w], {0, 0, 0}, side, scales[w], 1);
    View v;
    v.yaw = 0;
    v.pitch = 5;
    v.ox = 28;
    v.oy = 18;
    Canvas g = Render(sc, v, 56, 32);
    int x0, y0, x1, y1;
    // Moves the drawn part to the middle of the picture. Bounds of 10 to 41 have their middle at
    // 25, so the gun moves 3 to the right. If nothing was drawn, the canvas stays as it is.
    if (OpaqueBounds(g, &x0, &y0, &x1, &y1))
    {
        Canvas centred = MakeCanvas(56, 32);
        Blit(centred, g, 28 - (x0 + x1) / 2, 16 - (y0 + y1) / 2);
        g = centred;
    }
    // Comes after the centring, so an edge cut off by the move is not left with a stray line.
    Outline(g, {0, 0, 0});
    Blit(c, g, 0, 0);
    return c;
}

// --- Menus -----------------------------------------------------------------

Canvas TitleStrip(int w, int h, const std::string& text)
{
    Canvas c = MakeCanvas(w, h, kBlack);
    for (int y = 0; y < h; y++)
        FillRect(c, 0, y, w, 1, Mix({110, 10, 10}, {20, 0, 0}, static_cast<float>(y) / h));
    // A light and a dark row form a raised rule, leaving one row of the ramp below it.
    for (int x = 0; x < w; x++)
    {
        Put(c, x, h - 3, {200, 150, 40});
        Put(c, x, h - 2, {90, 60, 10});
    }
    // Double size is used while it leaves more than 20 pixels free; longer titles fall back to
    // single size.
    int scale = TextWidth(1, text, 2) < w - 20 ? 2 : 1;
    // Centred by the height of the scaled font, then lifted a pixel because of the rule below.
    BigText(c, 1, w / 2, h / 2 - GameFont(1).height * scale / 2 - 1, text, scale, {255, 240, 150},
            {240, 120, 20}, {40, 0, 0}, true);
    return c;
}

// Draws the menu pointer; the second frame differs from the first only in the flash at the muzzle.
Canvas Pointer(bool frame2)
{
    Canvas c = MakeCanvas(24, 16, kBlack);
    Scene sc;
    BuildGun(sc, Gun::Omega, {0, 0, 0}, RotY(90), 1.15f, 1);
    if (frame2)
    {
        // The muzzle point goes through the same turn and the same 1.15 scale as the gun above,
        // then 3 units further out. If either changes there, it must change here too.
        AddSphere(sc, RotY(90) * (MuzzleOf(Gun::Omega) * 1.15f) + Vec3{3, 0, 0}, 2.6f,
                  Glow({255, 220, 60}, 2));
    }
    View v;
    v.ox = 6;
    v.oy = 9;
    v.pitch = 0;
    Canvas g = Render(sc, v, 24, 16);
    Outline(g, {60, 60, 66});
    Blit(c, g, 0, 0);
    return c;
}

Canvas CheckBox(bool ticked)
{
    Canvas c = MakeCanvas(16, 12, kBlack);
    FillRect(c, 2, 1, 11, 10, {40, 40, 44});
    FrameRect(c, 2, 1, 11, 10, {200, 200, 200});
    if (ticked)
    {
        // Two strokes that meet at (7, 8.5) make the tick.
        Line(c, 4.5f, 6, 7, 8.5f, 1.6f, {60, 255, 60});
        Line(c, 7, 8.5f, 12, 2.5f, 1.6f, {60, 255, 60});
    }
    return c;
}

Canvas Backdrop()
{
    Canvas c = MakeCanvas(320, 200);
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 320; x++)
        {
            float n = Fbm(x / 24.0f, y / 24.0f, 0, 4, 31);
            // Distance from the centre, scaled so that a corner gives about 1.11. That darkens it
            // to 1 - 0.5 * 1.11 = 0.45, so the factor stays positive.
            float v = std::hypot((x - 160) / 200.0f, (y - 100) / 130.0f);
            Put(c, x, y, Scale(Mix({70, 10, 8}, {30, 20, 22}, n), 1.0f - 0.5f * v));
        }
    // Faint bricks.
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 320; x++)
            if (y % 16 == 0 || (x + (y / 16 % 2) * 16) % 32 == 0)
                Put(c, x, y, Scale(ColourOf(At(c, x, y)), 0.7f));
    // Drawn after the bricks, so the mortar lines do not run across the emblem.
    OrderEmblem(c, 292, 172, 20, {70, 20, 14}, {30, 6, 4});
    return c;
}

Canvas FootStrip()
{
    Canvas c = MakeCanvas(96, 12, kBlack);
    // Rules above and below only: the four words need the strip's whole
    // width.
    FillRect(c, 0, 1, 96, 10, {40, 10, 10});
    FillRect(c, 0, 1, 96, 1, {150, 100, 30});
    FillRect(c, 0, 10, 96, 1, {150, 100, 30});
    // Each key and its word measured and set one after the other, so the
    // key names never run into the words (a space inside a pair, a wider
    // gap between the two pairs), the whole line centred.
    const struct
    {
        const char* text;
        Rgb colour;
        int gap; // pixels before the next piece
    } pieces[] = {
        {"ESC", {255, 220, 120}, 3},
        {"back", {200, 200, 200}, 6},
        {"RET", {255, 220, 120}, 3},
        {"select", {200, 200, 200}, 0},
    };
    int width = 0;
    for (const auto& p : pieces)
        width += TextWidth(0, p.text) + p.gap;
    int x = (96 - width) / 2;
    for (const auto& p : pieces)
    {
        DrawText(c, 0, x, 2, p.text, p.colour);
        x += TextWidth(0, p.text) + p.gap;
    }
    return c;
}

Canvas Disc(bool back)
{
    Canvas c = MakeCanvas(32, 32, {230, 230, 220});
    // The shell, with a dark body inset by three pixels; the two sides differ only in what is
    // drawn on that body.
    FillRect(c, 0, 0, 32, 32, {226, 226, 214});
    FillRect(c, 3, 3, 26, 26, {40, 40, 50});
    if (!back)
    {
        FillRect(c, 9, 3, 14, 9, {180, 184, 190});
        FillRect(c, 17, 4, 4, 7, {40, 40, 50});
        FillRect(c, 7, 16, 18, 13, {240, 236, 220});
        for (int y = 19; y < 28; y += 3)
            FillRect(c, 9, y, 14, 1, {120, 120, 200});
    }
    else
    {
        FillCircle(c, 16, 17, 7, {120, 90, 50});
        FillCircle(c, 16, 17, 3, {180, 184, 190});
        FillRect(c, 12, 3, 8, 6, {180, 184, 190});
    }
    // Last, so that the bevel shades the finished rim.
    Bevel(c, 0, 0, 32, 32, 0.3f);
    return c;
}

Canvas Icon(int kind, int w, int h)
{
    Canvas c = MakeCanvas(w, h, kBlack);
    Rgb fg = {220, 200, 120};
    // Most shapes are placed from the centre, so the icons follow the size that DrawPicture passes
    // from the catalogue.
    float cx = w / 2.0f, cy = h / 2.0f;
    switch (kind)
    {
        case 0: // mouse
            FillEllipse(c, cx, cy, 7, 10, fg);
            Line(c, cx, cy - 10, cx, cy - 3, 1, kBlack);
            Line(c, cx - 7, cy - 3, cx + 7, cy - 3, 1, kBlack);
            break;
        case 1: // joystick
            FillRect(c, static_cast<int>(cx) - 8, h - 7, 16, 5, fg);
            Line(c, cx, h - 7, cx + 3, 4, 2, fg);
            FillCircle(c, cx + 3, 5, 3, {220, 40, 30});
            break;
        case 2: // keyboard
            FillRect(c, 3, static_cast<int>(cy) - 5, w - 6, 11, fg);
            for (int k = 0; k < 5; k++)
                for (int r = 0; r < 2; r++)
                    FillRect(c, 6 + k * 5, static_cast<int>(cy) - 3 + r * 4, 3, 2, kBlack);
            break;
        case 3: // speaker
            FillRect(c, 6, static_cast<int>(cy) - 3, 5, 7, fg);
            // Points are given as a flat list of x, y pairs; these four form the speaker's cone.
            FillPolygon(c, {11, cy - 3, 17, cy - 8, 17, cy + 8, 11, cy + 4}, fg);
            // Two arcs of radius 4 and 8 round (19, cy), dotted every 8 degrees from -40 to 40,
            // stand for the sound waves.
            for (int k = 0; k < 2; k++)
                for (int a = -40; a <= 40; a += 8)
                {
                    float t = a * kPi / 180;
                    Put(c, static_cast<int>(19 + (4 + k * 4) * std::cos(t)),
                        static_cast<int>(cy + (4 + k * 4) * std::sin(t)), fg);
                }
            break;
        case 4: // music note
            FillEllipse(c, cx - 4, h - 6, 4, 3, fg);
            Line(c, cx - 1, h - 6, cx - 1, 3, 1.5f, fg);
            Line(c, cx - 1, 3, cx + 6, 7, 1.5f, fg);
            break;
        case 5: // arrow up
        case 6: // arrow down
        {
            // The sign flips the head: for the up arrow the tip is at cy - 8 and the base at cy +
            // 2, for the down arrow at cy + 8 and cy - 2. The stem overlaps the base by a few rows
            // so that no gap shows.
            float s = kind == 5 ? -1.0f : 1.0f;
            FillPolygon(c, {cx - 8, cy - s * 2, cx, cy + s * 8, cx + 8, cy - s * 2}, fg);
            FillRect(c, static_cast<int>(cx) - 3, static_cast<int>(kind == 5 ? cy - 2 : cy - 9), 6,
                     8, fg);
            break;
        }
        case 7: // disc
            FillRect(c, static_cast<int>(cx) - 8, 3, 16, h - 6, fg);
            FillRect(c, static_cast<int>(cx) - 4, 3, 8, 5, kBlack);
            break;
        case 8: // gear
            // Eight teeth at 45 degree steps; the disc then covers their inner halves, and the
            // hole is cut last.
            for (int k = 0; k < 8; k++)
            {
                float a = k * kPi / 4;
                FillCircle(c, cx + std::cos(a) * 7, cy + std::sin(a) * 7, 2.5f, fg);
            }
            FillCircle(c, cx, cy, 7, fg);
            FillCircle(c, cx, cy, 3, kBlack);
            break;
        // Any other kind is drawn as a door too.
        default: // door
            FillRect(c, static_cast<int>(cx) - 6, 2, 12, h - 4, fg);
            FillRect(c, static_cast<int>(cx) - 4, 4, 8, h - 8, {120, 80, 40});
            Put(c, static_cast<int>(cx) + 2, static_cast<int>(cy), fg);
            break;
    }
    return c;
}

Canvas Skull(int s)
{
    Canvas c = MakeCanvas(s, s, kBlack);
    // All features are fractions of r, so the skull scales with s. At s = 32, r is 11.2 and the
    // centre is (16, 14.4).
    float cx = s / 2.0f, cy = s * 0.45f, r = s * 0.35f;
    FillEllipse(c, cx, cy, r, r * 0.95f, {230, 224, 200});
    // Adds the jaw in the colour of the skull, overlapping it so the two read as one shape.
    FillRect(c, static_cast<int>(cx - r * 0.55f), static_cast<int>(cy + r * 0.5f),
             static_cast<int>(r * 1.1f), static_cast<int>(r * 0.6f), {230, 224, 200});
    FillCircle(c, cx - r * 0.4f, cy, r * 0.25f, kBlack);
    FillCircle(c, cx + r * 0.4f, cy, r * 0.25f, kBlack);
    FillPolygon(c,
                {cx, cy + r * 0.2f, cx - r * 0.12f, cy + r * 0.45f, cx + r * 0.12f, cy + r * 0.45f},
                kBlack);
    // Five upright gaps, spread evenly about the centre line, separate the teeth.
    for (int k = -2; k <= 2; k++)
        FillRect(c, static_cast<int>(cx + k * r * 0.22f), static_cast<int>(cy + r * 0.7f), 1,
                 static_cast<int>(r * 0.35f), kBlack);
    return c;
}

Canvas Trefoil(int s, Rgb bg)
{
    Canvas c = MakeCanvas(s, s, bg);
    float cx = s / 2.0f, cy = s / 2.0f, r = s * 0.45f;
    for (int y = 0; y < s; y++)
        for (int x = 0; x < s; x++)
        {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::hypot(dx, dy);
            // Turned by a quarter so that the pattern is set from the upright direction.
            float a = std::atan2(dy, dx) + kPi / 2;
            // Position within a third of a circle, from 0 up to 1. Adding 2 * kPi keeps the
            // argument of fmod positive, which matters because fmod keeps the sign. The first half
            // of each third is a blade: three blades of 60 degrees with equal gaps.
            float sector = std::fmod(a + 2 * kPi, 2 * kPi / 3) / (2 * kPi / 3);
            // A hub, a clear ring, then the blades. At s = 32, r is 14.4, so the hub reaches 2.6
            // and the blades run from 4.0 to 14.4.
            if (d < r * 0.18f || (d > r * 0.28f && d < r && sector < 0.5f))
                Put(c, x, y, {20, 20, 20});
        }
    return c;
}

// --- Intermission lettering ---------------------------------------------

Canvas Letter(char ch, int w)
{
    Canvas c = MakeCanvas(w, 16, kBlack);
    std::string s(1, ch);
    Canvas t = MakeCanvas(w, 16);
    // Measured at double size, the scale the letter is drawn at below.
    int gw = TextWidth(0, s, 2);
    DrawText(t, 0, (w - gw) / 2 + 1, 1, s, {255, 255, 255}, 2);
    // Gives the white mask its ramp, from pale yellow at the top to orange, and leaves transparent
    // pixels for the outline and the black background.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < w; x++)
            if (At(t, x, y).a)
                Put(t, x, y, Mix({255, 250, 170}, {250, 110, 10}, y / 15.0f));
    Outline(t, {90, 10, 0});
    Blit(c, t, 0, 0);
    return c;
}

Canvas IntermissionBackdrop(bool alt)
{
    Canvas c = MakeCanvas(320, 160, kBlack);
    Rgb frame = alt ? Rgb{40, 70, 140} : Rgb{120, 20, 16};
    // Four frames, each one pixel inside the last, with brightness falling through 1.3, 1.1, 0.9
    // and 0.7.
    for (int k = 0; k < 4; k++)
        FrameRect(c, k, k, 320 - 2 * k, 160 - 2 * k, Scale(frame, 1.3f - k * 0.2f));
    // Short dashes along the top and bottom, 6 wide with gaps of 6.
    for (int x = 8; x < 312; x += 12)
    {
        FillRect(c, x, 6, 6, 2, Scale(frame, 0.9f));
        FillRect(c, x, 152, 6, 2, Scale(frame, 0.9f));
    }
    OrderEmblem(c, 44, 40, 22, alt ? Rgb{60, 90, 160} : Rgb{140, 30, 20}, {0, 0, 0});
    return c;
}

// --- Screens -------------------------------------------------------------

Canvas CitySky(int w, int h, int horizon, uint32_t seed)
{
    // Painted from back to front: sky, stars, sun, far buildings, near buildings, ground. Changing
    // the order would put far things over near ones.
    Canvas c = MakeCanvas(w, h);
    Sky(c, 0, 0, w, horizon, {30, 8, 50}, {230, 90, 40});
    // Stars are kept to the upper half of the sky, where the ramp is darker.
    Stars(c, 0, 0, w, horizon / 2, seed, 40);
    FillCircle(c, w * 0.78f, horizon * 0.35f, 14, {250, 200, 140});
    Skyline(c, 0, w, horizon + 6, 60, {40, 16, 40}, {255, 200, 80}, seed + 1);
    // The nearer row is darker, lower and based ten rows further down; its own seed keeps it from
    // repeating the row behind.
    Skyline(c, 0, w, horizon + 16, 40, {20, 8, 20}, {255, 230, 120}, seed + 2);
    // Begins at the base line of the nearer buildings and fills the rest of the canvas.
    FillRect(c, 0, horizon + 16, w, h - horizon - 16, {14, 6, 12});
    return c;
}

Canvas TitleScreen()
{
    Canvas c = CitySky(320, 200, 130, 87);
    OrderEmblem(c, 60, 60, 34, {90, 20, 30}, {30, 8, 20});
    // The pose is made from the same style that DrawHeroine builds the model with.
    HumanPose p = PoseStand(Heroine());
    p.holdWeapon = true;
    p.aimPitch = 20;
    DrawHeroine(c, 236, 200, 1.75f, p, -25);
    // The lettering follows the figure and so lies over her wherever the two meet.
    BigText(c, 1, 112, 16, "KESTRATH", 3, {255, 250, 180}, {230, 80, 10}, {40, 0, 0}, true);
    BigText(c, 1, 112, 58, "3-D", 4, {255, 230, 120}, {200, 30, 10}, {40, 0, 0}, true);
    DrawTextShadow(c, 0, 20, 186, "A Brenmoor game. Press a key.", {240, 220, 180}, {0, 0, 0});
    return c;
}

Canvas RatingScreen()
{
    Canvas c = MakeCanvas(320, 200, kBlack);
    FillRect(c, 40, 30, 240, 140, {16, 16, 20});
    FrameRect(c, 40, 30, 240, 140, {220, 200, 120});
    FrameRect(c, 43, 33, 234, 134, {120, 100, 50});
    FillRect(c, 56, 46, 48, 62, {230, 224, 210});
    // The outline has the colour of the card behind it, so none is seen round the number.
    BigText(c, 1, 80, 52, "18", 3, {30, 30, 30}, {30, 30, 30}, {230, 224, 210}, true);
    DrawText(c, 0, 60, 96, "ADULTS", {30, 30, 30});
    DrawText(c, 1, 116, 46, "CONTENT WARNING", {255, 220, 120});
    const char* lines[] = {"This game shows", "graphic violence,", "blood and gore,",
                           "strong language", "and a world in ruins."};
    // Five lines ten rows apart, from 66 to 106.
    for (int i = 0; i < 5; i++)
        DrawText(c, 0, 118, 66 + i * 10, lines[i], {220, 220, 220});
    DrawTextCentred(c, 1, 160, 128, "Play it with care.", {200, 200, 200});
    DrawTextCentred(c, 0, 160, 152, "Brenmoor", {120, 120, 120});
    return c;
}

Canvas StoryScreen()
{
    Canvas c = CitySky(320, 200, 120, 89);
    // Fires over the city.
    for (int k = 0; k < 7; k++)
    {
        float x = 20 + k * 46.0f;
        for (int y = 90; y < 136; y++)
            for (int xx = static_cast<int>(x - 10); xx < x + 10; xx++)
            {
                float t = (136 - y) / 46.0f;
                float n = Fbm(xx / 6.0f, y / 5.0f, 0, 3, 890 + k);
                if (std::fabs(xx - x) < 10 * (1 - t) * (0.5f + n))
                    Put(c, xx, y, t < 0.4f ? Rgb{255, 220, 80} : Rgb{230, 80, 10});
            }
    }
    OrderEmblem(c, 160, 52, 36, {200, 30, 30}, {40, 0, 0});
    // The story as the help pages and the briefings tell it: the Order and
    // its Templars hold Kestrath, Gorvath heads them, a courier stands up.
    BigText(c, 1, 160, 142, "KESTRATH, UNDER THE ORDER", 1, {255, 240, 180}, {240, 150, 60},
            {20, 0, 0}, true);
    DrawTextCentred(c, 0, 160, 160, "The Templars rule the streets.", {230, 230, 230});
    DrawTextCentred(c, 0, 160, 172, "Gorvath rules the Templars.", {230, 230, 230});
    DrawTextCentred(c, 0, 160, 184, "One courier says no.", {255, 200, 120});
    return c;
}

Canvas VictoryPicture()
{
    Canvas c = MakeCanvas(96, 88);
    Sky(c, 0, 0, 96, 88, {250, 170, 60}, {120, 30, 60});
    Skyline(c, 0, 96, 80, 24, {40, 16, 30}, {255, 220, 120}, 851);
    HumanPose p = PoseHandsUp(Heroine());
    // The pose settings are overridden here because this picture shows her without the weapon.
    p.holdWeapon = false;
    p.mouthOpen = 0.6f;
    p.dropWeapon = false;
    HumanStyle s = Heroine();
    Scene sc;
    BuildHuman(sc, s, p);
    View v;
    v.yaw = -15;
    v.scale = 1.05f;
    v.ox = 48;
    // The origin lies 16 rows below the 88-row canvas, so the lower legs are cut off and the
    // figure fills the frame.
    v.oy = 104;
    Canvas fig = Render(sc, v, 96, 88);
    Outline(fig, {10, 8, 6});
    Blit(c, fig, 0, 0);
    // Drawn last, so the frame covers whatever of the figure reaches the edge.
    FrameRect(c, 0, 0, 96, 88, {240, 200, 80});
    return c;
}

Canvas HighScoreHeading()
{
    Canvas c = MakeCanvas(320, 72, kBlack);
    // The ramp covers the top 44 rows only; the column headings below stand on plain black.
    for (int y = 0; y < 44; y++)
        FillRect(c, 0, y, 320, 1, Mix({90, 10, 10}, {10, 0, 0}, y / 44.0f));
    BigText(c, 1, 160, 6, "THE VORLANE", 2, {255, 240, 150}, {240, 110, 20}, {40, 0, 0}, true);
    DrawTextCentred(c, 0, 160, 36, "those who lasted longest", {220, 180, 120});
    DrawText(c, 1, 32, 54, "Name", {255, 210, 90});
    // Taking off the text width aligns the heading to the right, ending at column 176; the score
    // heading ends at 264 in the same way.
    DrawText(c, 1, 176 - TextWidth(1, "Level"), 54, "Level", {255, 210, 90});
    DrawText(c, 1, 264 - TextWidth(1, "Score"), 54, "Score", {255, 210, 90});
    FillRect(c, 28, 68, 264, 1, {150, 100, 30});
    return c;
}

Canvas PauseBanner()
{
    Canvas c = MakeCanvas(320, 32, kBlack);
    // The distance from row 16 drives the mix, so the band is brightest in the middle and darkens
    // to both edges.
    for (int y = 0; y < 32; y++)
        FillRect(c, 0, y, 320, 1, Mix({60, 0, 0}, {20, 0, 0}, std::fabs(y - 16) / 16.0f));
    FillRect(c, 0, 0, 320, 1, {200, 150, 40});
    FillRect(c, 0, 31, 320, 1, {200, 150, 40});
    BigText(c, 1, 160, 4, "PAUSED", 2, {255, 250, 190}, {240, 120, 20}, {40, 0, 0}, true);
    return c;
}

Canvas GetReady()
{
    Canvas c = CitySky(320, 160, 100, 138);
    FillRect(c, 0, 148, 320, 12, {10, 4, 8});
    HumanPose p = PoseWalk(Heroine(), 0);
    // Standing on row 160, she covers the dark strip laid down before.
    DrawHeroine(c, 260, 160, 1.25f, p, -20);
    BigText(c, 1, 130, 36, "GET READY", 3, {255, 250, 190}, {240, 100, 20}, {40, 0, 0}, true);
    DrawTextCentred(c, 1, 130, 84, "the streets are waiting", {240, 220, 200});
    return c;
}

Canvas StartupScreen()
{
    Canvas c = MakeCanvas(320, 200);
    for (int y = 0; y < 200; y++)
        FillRect(c, 0, y, 320, 1, Mix({40, 10, 10}, {8, 4, 6}, y / 200.0f));
    BigText(c, 1, 160, 10, "KESTRATH 3-D", 2, {255, 250, 180}, {240, 100, 20}, {40, 0, 0}, true);
    DrawTextCentred(c, 0, 160, 42, "starting up", {200, 180, 150});
    // The three meters of ten bars each and their labels.
    Panel(c, 36, 76, 112, 104, {70, 72, 80}, 351);
    const char* meters[3] = {"CORE", "CACHE", "DATA"};
    for (int m = 0; m < 3; m++)
    {
        // The meters start at columns 49, 89 and 129; each label is centred on the middle of its
        // 6-pixel bars, at x + 3.
        int x = 49 + 40 * m;
        FillRect(c, x - 2, 89, 10, 81, {10, 10, 12});
        // Bars are placed from the bottom up, 8 rows apart: the first at row 163, the tenth at row
        // 91, all inside the trough of rows 89 to 169.
        for (int i = 0; i < 10; i++)
            FillRect(c, x, 163 - 8 * i, 6, 5, {30, 34, 30});
        DrawTextCentred(c, 0, x + 3, 78, meters[m], {230, 200, 90});
    }
    // Four indicator slots with their devices.
    Panel(c, 156, 72, 132, 92, {70, 72, 80}, 352);
    const int ys[4] = {82, 105, 128, 151};
    const char* devices[4] = {"MOUSE", "JOYSTICK", "KEYBOARD", "DISPLAY"};
    for (int i = 0; i < 4; i++)
    {
        // The dark slot leaves a margin of two pixels round the unlit 12 x 2 indicator.
        FillRect(c, 162, ys[i] - 2, 16, 6, {10, 10, 12});
        FillRect(c, 164, ys[i], 12, 2, {40, 40, 30});
        DrawText(c, 1, 184, ys[i] - 6, devices[i], {230, 230, 230});
    }
    DrawTextCentred(c, 0, 160, 186, "Press a key to go on.", {200, 200, 200});
    return c;
}

Canvas ArticleFrame(int part)
{
    // Part 0 is a strip 320 x 8, parts 1 and 2 are columns 8 x 192 and part 3 is a strip 304 x 24.
    // Together 8 + 192 rows make 200, and 8 + 304 + 8 columns make 320.
    int w = part == 0 ? 320 : (part == 3 ? 304 : 8);
    int h = part == 0 ? 8 : (part == 3 ? 24 : 192);
    Canvas c = MakeCanvas(w, h);
    // A seed per part keeps the grain from repeating between them.
    Metal(c, 0, 0, w, h, {70, 40, 30}, 60 + part);
    if (part == 0)
    {
        Bevel(c, 0, 0, w, h, 0.3f);
        for (int x = 8; x < w; x += 16)
            Put(c, x, 4, {200, 160, 60});
    }
    else if (part == 3)
    {
        // The box reaches one pixel past the canvas on the left and right, so Bevel skips those
        // edges and only the top and bottom are shaded. That leaves no seam where the strip meets
        // the side columns, which use the same trick for their ends.
        Bevel(c, -1, 0, w + 2, h, 0.3f);
        FillRect(c, 196, 5, 104, 15, {20, 14, 10});
        Bevel(c, 196, 5, 104, 15, 0.3f, true);
    }
    else
        Bevel(c, 0, -1, w, h + 2, 0.3f);
    return c;
}

Canvas Portrait(int k)
{
    // Little round badges in the colours of the game's factions.
    Canvas c = MakeCanvas(32, 32, kBlack);
    const Rgb cols[5] = {
        {200, 30, 30}, {240, 60, 170}, {60, 170, 60}, {60, 100, 220}, {230, 180, 40}};
    // The five colours repeat while the letter goes on: k = 7 gives the third colour and the
    // letter H.
    Rgb col = cols[k % 5];
    FillCircle(c, 16, 16, 14, Scale(col, 0.5f));
    FillCircle(c, 16, 16, 12, col);
    std::string s(1, static_cast<char>('A' + k));
    BigText(c, 1, 16, 5, s, 1, {255, 255, 255}, {220, 220, 220}, {20, 20, 20}, true);
    return c;
}

} // namespace

Canvas DrawPicture(const ChunkEntry& e)
{
    int n = e.chunk;
    if (n >= INTER_DIGIT0_PIC && n < INTER_DIGIT0_PIC + 10)
        return Letter(static_cast<char>('0' + n - INTER_DIGIT0_PIC), 16);
    if (n >= INTER_LETTERA_PIC && n < INTER_LETTERA_PIC + 26)
        return Letter(static_cast<char>('A' + n - INTER_LETTERA_PIC), 16);
    if (n >= WEAPON0_PIC && n < NOKEY_PIC)
        return StatusWeapon(n - WEAPON0_PIC);
    if (n >= DIGIT0_PIC && n < FACE0_PIC)
        return StatusDigit(n - DIGIT0_PIC);
    if (n >= FACE0_PIC && n < DEADFACE_PIC)
        return Face((n - FACE0_PIC) / FACEGLANCES, (n - FACE0_PIC) % FACEGLANCES);
    if (n >= PORTRAIT0_PIC && n <= LATCHPICS_LUMP_END)
        return Portrait(n - PORTRAIT0_PIC);
    if (n >= MENUICON0_PIC && n < MENUICON0_PIC + NUMMENUICONS && n != STARTUP_PIC)
        return Icon(n - MENUICON0_PIC, e.width, e.height);
    if (n >= DIFFICULTY0_PIC && n < DIFFICULTY0_PIC + NUMDIFFICULTYPICS)
    {
        Canvas c = MakeCanvas(24, 24, kBlack);
        const Rgb cols[4] = {{120, 200, 255}, {255, 120, 200}, {120, 220, 60}, {230, 40, 30}};
        FillCircle(c, 12, 12, 10, cols[n - DIFFICULTY0_PIC]);
        BigText(c, 1, 12, 3, std::string(1, static_cast<char>('1' + n - DIFFICULTY0_PIC)), 1,
                {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, true);
        return c;
    }
    switch (n)
    {
        case EMBLEM_PIC:
        {
            Canvas c = MakeCanvas(64, 32, kBlack);
            BigText(c, 1, 32, 8, "K3D", 1, {255, 240, 150}, {240, 100, 20}, {40, 0, 0}, true);
            return c;
        }
        case SKULL_PIC:
        case SKULLEMBLEM_PIC:
            return Skull(32);
        case RADIATION_PIC:
            return Trefoil(32, {240, 200, 30});
        case ARTFRAME_TOP_PIC:
            return ArticleFrame(0);
        case ARTFRAME_LEFT_PIC:
            return ArticleFrame(1);
        case ARTFRAME_RIGHT_PIC:
            return ArticleFrame(2);
        case ARTFRAME_BOTTOM_PIC:
            return ArticleFrame(3);
        case MAINTITLE_PIC:
            return TitleStrip(320, 48, "KESTRATH 3-D");
        case POINTER1_PIC:
            return Pointer(false);
        case POINTER2_PIC:
            return Pointer(true);
        case UNCHECKED_PIC:
            return CheckBox(false);
        case CHECKED_PIC:
            return CheckBox(true);
        case CROSSEDGUNS_PIC:
        {
            Canvas c = MakeCanvas(48, 24, kBlack);
            Scene sc;
            BuildGun(sc, Gun::Omega, {-4, 0, 0}, RotY(90) * RotZ(30), 1.2f, 1);
            BuildGun(sc, Gun::Omega, {4, 0, 0}, RotY(-90) * RotZ(-30), 1.2f, 2);
            View v;
            v.ox = 24;
            v.oy = 14;
            Canvas g = Render(sc, v, 48, 24);
            Blit(c, g, 0, 0);
            return c;
        }
        case DIVIDER_PIC:
        {
            Canvas c = MakeCanvas(96, 8, kBlack);
            FillRect(c, 0, 3, 96, 2, {200, 150, 40});
            FillCircle(c, 48, 4, 3, {240, 200, 80});
            return c;
        }
        case KEYHINT_PIC:
            return FootStrip();
        case RADEMBLEM_PIC:
            return Trefoil(48, {240, 200, 30});
        case WORKDISC1_PIC:
            return Disc(false);
        case WORKDISC2_PIC:
            return Disc(true);
        case CONTROLTITLE_PIC:
            return TitleStrip(320, 40, "CONTROLS");
        case CUSTOMTITLE_PIC:
            return TitleStrip(320, 40, "CUSTOMIZE");
        case LOADTITLE_PIC:
            return TitleStrip(320, 40, "RESUME ANARCHY");
        case SAVETITLE_PIC:
            return TitleStrip(320, 40, "RECORD ANARCHY");
        case AUDIOTITLE_PIC:
            return TitleStrip(320, 40, "AUDIO");
        case BACKDROP_PIC:
            return Backdrop();
        case VIEWTITLE_PIC:
            return TitleStrip(320, 40, "PERCEPTION");
        case STARTUP_PIC:
            return StartupScreen();
        case INTER_BACKDROP_PIC:
            return IntermissionBackdrop(false);
        case INTER_COLON_PIC:
            return Letter(':', 8);
        case INTER_PERCENT_PIC:
            return Letter('%', 16);
        case INTER_EXCLAIM_PIC:
            return Letter('!', 8);
        case INTER_APOSTROPHE_PIC:
            return Letter('\'', 8);
        case INTER_ALTBACKDROP_PIC:
            return IntermissionBackdrop(true);
        case INTER_VICTORY_PIC:
            return VictoryPicture();
        case STATUSBAR_PIC:
            return StatusBar();
        case TITLE_PIC:
            return TitleScreen();
        case RATING_PIC:
            return RatingScreen();
        case TITLE2_SCREEN:
            return StoryScreen();
        case HIGHSCORES_PIC:
            return HighScoreHeading();
        case NOKEY_PIC:
            return StatusKey(-1);
        case KEY1_PIC:
            return StatusKey(0);
        case KEY2_PIC:
            return StatusKey(1);
        case BLANKDIGIT_PIC:
            return StatusDigit(-1);
        case DEADFACE_PIC:
            return Face(7, 1);
        case GRINFACE_PIC:
            return Face(8, 1);
        case PROTECTEDFACE_PIC:
            return Face(9, 1);
        case PAUSED_PIC:
            return PauseBanner();
        case GETREADY_PIC:
            return GetReady();
        default:
            return MakeCanvas(e.width, e.height, {255, 0, 255});
    }
}

// Returns 72 tiles, and a tile's place in the list is its number in the chunk, so tiles may not be
// reordered.
std::vector<Canvas> DrawTiles()
{
    std::vector<Canvas> tiles;
    // 0..7: the window border (corners, edges) around a white window.
    const Rgb outer = {30, 30, 36}, mid = {120, 124, 132}, light = {200, 204, 210},
              dark = {70, 72, 80};
    // Paints one border edge across a tile. With y = 0 the bands run from the top or left side
    // inwards; any other value mirrors them for the bottom or right side.
    auto edgeRow = [&](Canvas& t, int y, bool horizontal, int from, int to)
    {
        // Rows (or columns) of the frame from the outside in.
        const Rgb band[8] = {outer, light, mid, mid, mid, dark, outer, {230, 230, 230}};
        for (int i = from; i < to; i++)
            for (int k = 0; k < 8; k++)
                if (horizontal)
                    Put(t, i, y == 0 ? k : 7 - k, band[k]);
                else
                    Put(t, y == 0 ? k : 7 - k, i, band[k]);
    };
    // Tiles 0 to 2 are the top row of the border, 3 and 4 its left and right edges and 5 to 7 the
    // bottom row, so 0, 2, 5 and 7 are corners.
    for (int t = 0; t < 8; t++)
    {
        Canvas c = MakeCanvas(8, 8, {255, 255, 255});
        switch (t)
        {
            case 1:
                edgeRow(c, 0, true, 0, 8);
                break;
            case 6:
                edgeRow(c, 1, true, 0, 8);
                break;
            case 3:
                edgeRow(c, 0, false, 0, 8);
                break;
            case 4:
                edgeRow(c, 1, false, 0, 8);
                break;
            default:
            {
                // Corners: the two edges meeting, with a rivet.
                bool top = t == 0 || t == 2, left = t == 0 || t == 5;
                edgeRow(c, top ? 0 : 1, true, 0, 8);
                // The upright edge is drawn on a second tile, because either edge by itself fills
                // the whole square.
                Canvas v = MakeCanvas(8, 8, {255, 255, 255});
                edgeRow(v, left ? 0 : 1, false, 0, 8);
                for (int y = 0; y < 8; y++)
                    for (int x = 0; x < 8; x++)
                    {
                        // Distances from the tile's outer side and its outer top or bottom.
                        // Whichever is nearer decides, which joins the edges along the diagonal:
                        // in tile 0, (1, 5) comes from the upright edge and (5, 1) from the level
                        // one.
                        int dx = left ? x : 7 - x, dy = top ? y : 7 - y;
                        if (dx < dy)
                            At(c, x, y) = At(v, x, y);
                    }
                // Set after the join, and mirrored so that it sits at the same distance from the
                // outer corner in each corner tile.
                Put(c, left ? 3 : 4, top ? 3 : 4, {240, 200, 80});
                break;
            }
        }
        tiles.push_back(c);
    }
    // 8..71: small patterns of the game's surfaces (not drawn by any screen).
    for (int t = 8; t < 72; t++)
    {
        Canvas c = MakeCanvas(8, 8);
        // The remainder keeps the palette index between 16 and 215; tile 8 uses 16 + 56 = 72.
        Rgb base = PaletteRgb(16 + (t * 7) % 200);
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++)
            {
                // The tile number picks one of four patterns: bricks with joints shifted by half
                // in alternate courses, diagonals, a check of 2 x 2 squares, or a line along the
                // top and left.
                bool line = (t % 4 == 0 && (y % 4 == 0 || (x + (y / 4) * 4) % 8 == 0)) ||
                            (t % 4 == 1 && (x + y) % 4 == 0) ||
                            (t % 4 == 2 && ((x / 2 + y / 2) % 2 == 0)) ||
                            (t % 4 == 3 && (x == 0 || y == 0));
                Put(c, x, y, line ? Scale(base, 0.6f) : base);
            }
        tiles.push_back(c);
    }
    return tiles;
}

} // namespace datakit::art
