// Scenery actors, placed objects and pickups. Solid things are modelled
// with primitives and seen slightly from above; pickups lie on the floor,
// seen from higher up so they read at a glance; the flat objects that stand
// across a tile (fences, bars, curtains) are drawn straight on, filling the
// tile's width so that neighbouring tiles join. Each family of scenery and
// each placed object has a small generator of its own, found through a
// table keyed by family or by sprite number.
#include "sprites.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "art_figure.h"
#include "art_guns.h"
#include "fonts.h"

namespace datakit::art
{

namespace
{

constexpr float kPi = 3.14159265f;

// Fixes the camera for solid scenery, with the model standing on the ground. Many callers paint
// text, sparks, flames or smoke on the returned canvas at fixed pixel positions, so a change to
// the default angles slides the model out from under those overlays. Recheck them together.
Canvas Prop(const Scene& sc, float pitch = 14, float yaw = -20, Place place = Place::Stand)
{
    return RenderSprite(sc, 0, place, pitch, yaw);
}

// Uses a steeper pitch of 38 degrees and centres the model. The scale is there for very small
// things: the data disc, only 12 units across, is drawn at 1.8 so that it can still be made out.
// Bottles, cans and power cells skip this helper and call RenderSprite at pitch 20, which shows
// more of their sides.
Canvas Item(const Scene& sc, float yaw = -25, float scale = 1.0f)
{
    return RenderSprite(sc, 0, Place::Centre, 38, yaw, scale);
}

// Items the player picks up: drawn larger than life and lit brighter than
// scenery, so that they read as what they are from across a room and keep
// their colour in the distance shading. An item grows by kPickupGrow unless
// that would take it past the frame's width or half its height.
constexpr float kPickupGrow = 1.75f;

Canvas Pickup(const Scene& sc, float yaw = -25, float scale = 1.0f, float pitch = 38)
{
    // Shrink step by step until the item fits; the smallest try is kept
    // whatever its size, so an item is never left blank.
    for (float s = scale * kPickupGrow;; s *= 0.92f)
    {
        View v;
        v.yaw = yaw;
        v.pitch = pitch;
        v.scale = s;
        v.ox = 128;
        v.oy = 200;
        v.ambient = 0.62f;
        Canvas big = Render(sc, v, 256, 256);
        int x0, y0, x1, y1;
        bool fits = !OpaqueBounds(big, &x0, &y0, &x1, &y1) || (x1 - x0 <= 118 && y1 - y0 <= 64);
        if (!fits && s * 0.92f > scale * 0.5f)
            continue;
        // Brighter and a little more saturated than the model's colours.
        for (Px& p : big.px)
            if (p.a && p.idx < 0)
            {
                Rgb col = Scale({p.r, p.g, p.b}, 1.12f);
                int grey = (col.r + col.g + col.b) / 3;
                col = Mix({grey, grey, grey}, col, 1.2f);
                p.r = static_cast<uint8_t>(std::clamp(col.r, 0, 255));
                p.g = static_cast<uint8_t>(std::clamp(col.g, 0, 255));
                p.b = static_cast<uint8_t>(std::clamp(col.b, 0, 255));
            }
        Outline(big, {16, 12, 10});
        return PlaceOnSprite(big, Place::Centre, 128, 200);
    }
}

// Calls that leave out the last argument get a shine of 0.2, so matt things such as stone or
// foliage pass 0.1 and metal or glass pass 0.4 to 0.9.
Material M(Rgb c, int g, float shine = 0.2f)
{
    return Mat(c, g, shine);
}

// Paints straight onto a finished canvas, so a flame covers whatever was rendered before it. It
// scans a box w pixels to each side of cx and h rows up from base, and keeps the pixels that lie
// inside a wavering, narrowing outline. The height h must not be zero, because t divides by it.
// The scan box also caps the width: noise can widen the outline past w, but nothing outside the
// box is visited.
void Flame(Canvas& c, float cx, float base, float w, float h, uint32_t seed, int frame)
{
    for (int y = static_cast<int>(base - h); y <= base; y++)
        for (int x = static_cast<int>(cx - w); x <= cx + w; x++)
        {
            float t = (base - y) / h; // 0 at the base, 1 at the tip
            // The width falls to nothing at the tip, and the sine makes it pulse with height and
            // frame by up to 30 percent.
            float half = w * (1 - t) * (0.7f + 0.3f * std::sin(t * 6 + frame * 1.7f));
            // Adding seven rows per frame to the sample position makes the same noise appear seven
            // rows higher in the next frame, so the ragged edge seems to climb. The seed keeps
            // neighbouring flames from looking alike.
            float n = Noise(x * 0.35f, (y + frame * 7) * 0.25f, 0, seed);
            // The sideways sway is multiplied by t, so the root stays fixed at cx while the tip
            // swings by up to 0.3 of w.
            if (std::fabs(x - cx - std::sin(t * 4 + frame) * w * 0.3f * t) <
                half * (0.6f + 0.6f * n))
            {
                // Colour depends on height alone. With base 84 and h 20, rows 79 to 84 are pale
                // yellow, rows 73 to 78 are orange, and row 72 upwards is dark orange.
                Rgb col = t < 0.3f ? Rgb{255, 250, 180}
                                   : (t < 0.6f ? Rgb{255, 190, 30} : Rgb{240, 90, 10});
                Put(c, x, y, col);
            }
        }
}

// Scatters n sparks in a ring around the centre, each a pale pixel with an orange one to its
// right. The generator is restarted from the seed on each call, so the same arguments give the
// same picture, and two bursts need different seeds to differ.
void Sparks(Canvas& c, float cx, float cy, uint32_t seed, int n)
{
    Rng r = MakeRng(seed);
    for (int k = 0; k < n; k++)
    {
        // The angle is drawn before the distance. The constant 3 keeps a small hole at the centre,
        // and draws between 0 and 1 put the sparks 3 to 13 pixels out.
        float a = Uniform(r) * 2 * kPi, d = 3 + Uniform(r) * 10;
        int x = static_cast<int>(cx + std::cos(a) * d), y = static_cast<int>(cy + std::sin(a) * d);
        Put(c, x, y, {255, 255, 160});
        Put(c, x + 1, y, {255, 200, 60});
    }
}

// --- Vehicles ----------------------------------------------------------

struct CarLook
{
    // Describes one car for BuildCar. The flags combine: burnt replaces the body and glass colours
    // and puts out the headlights, while taxi and police add roof lights whether or not the car is
    // burnt. The lights counter is read bit by bit, so the two kinds of taxi lamp blink at
    // different rates.
    Rgb body = {160, 30, 30};
    Rgb glass = {40, 60, 90};
    bool taxi = false, police = false, burnt = false;
    int lights = 0; // animation frame for blinking lights
};

// Appends the parts of a car to the scene and leaves rendering to Car. The ground is y = 0: the
// wheels have radius 8 and their axles sit at height 8. Boxes are given as a centre and half
// sizes, so the body spans heights 8 to 24 and the cabin 23 to 37, sunk one unit into it to leave
// no gap.
void BuildCar(Scene& sc, const CarLook& k)
{
    Rgb body = k.burnt ? Rgb{50, 40, 36} : k.body;
    Material paint = M(body, 1, k.burnt ? 0.05f : 0.5f);
    // Copied to locals so that the paint function can hold them by value. It is stored in the
    // material and can be called after this function has returned, when a reference to a local
    // would be dangling.
    bool police = k.police, burnt = k.burnt;
    paint.paint = [police, burnt](Vec3 l, Rgb c)
    {
        // The band covers local heights from -1 to 5, a white stripe along the body. The roof slab
        // shares this paint, and since its local height runs just from -1 to 1 it comes out white
        // too. This test stands before the rust test, so the stripe of a burnt police car stays
        // free of rust.
        if (police && std::fabs(l.y - 2) < 3)
            return Rgb{240, 240, 240};
        // The product of two sine waves passes 0.5 only near their joint peaks and troughs, which
        // gives separate patches of rust instead of stripes.
        if (burnt && std::sin(l.x * 0.7f) * std::sin(l.z * 0.5f) > 0.5f)
            return Rgb{120, 60, 30};
        return c;
    };
    // Body, cabin, bumpers, wheels; the car faces the viewer (+z).
    AddBox(sc, {0, 16, 0}, {24, 8, 44}, paint);
    Material glass = M(k.burnt ? Rgb{20, 18, 16} : k.glass, 2, 0.8f);
    AddBox(sc, {0, 30, -4}, {20, 7, 22}, glass);
    AddBox(sc, {0, 37.5f, -4}, {20.5f, 1, 18}, paint);
    AddBox(sc, {0, 10, 45}, {25, 4, 2}, M({90, 90, 96}, 3, 0.6f));
    AddBox(sc, {0, 10, -45}, {25, 4, 2}, M({90, 90, 96}, 3, 0.6f));
    for (float x : {-22.0f, 22.0f})
        for (float z : {-28.0f, 28.0f})
        {
            // The tyre reaches x = 25, one unit beyond the body side at 24, so the wheels stay
            // visible. The hub is half a unit longer at each end than the tyre; with equal lengths
            // the two end faces would coincide.
            AddCylinder(sc, {x - 3, 8, z}, {x + 3, 8, z}, 8, 8, M({24, 24, 26}, 4));
            AddCylinder(sc, {x - 3.5f, 8, z}, {x + 3.5f, 8, z}, 3.5f, 3.5f,
                        M({140, 140, 150}, 5, 0.6f));
        }
    // Headlights.
    for (float x : {-16.0f, 16.0f})
        AddBox(sc, {x, 18, 44.2f}, {4, 2.5f, 0.5f},
               k.burnt ? M({30, 30, 30}, 6) : Glow({255, 250, 200}, 6));
    if (k.taxi)
    {
        // The lowest bit of lights drives the roof sign and the next bit drives the corner lamps.
        // Over the values 0, 1, 2, 3 the sign is off, on, off, on, while the corner lamps are off,
        // off, on, on.
        AddBox(sc, {0, 41, -4}, {8, 3, 4},
               k.lights % 2 ? Glow({255, 250, 150}, 7) : M({200, 190, 60}, 7));
        for (float x : {-20.0f, 20.0f})
            AddBox(sc, {x, 16, 44.2f}, {2, 1.5f, 0.5f},
                   (k.lights / 2) % 2 ? Glow({255, 170, 20}, 8) : M({120, 80, 10}, 8));
    }
    if (k.police)
    {
        // The two halves test the same bit the opposite way round, so exactly one of them glows:
        // blue on even values of lights and red on odd ones.
        AddBox(sc, {-6, 40.5f, -4}, {6, 2.5f, 3},
               k.lights % 2 ? Glow({255, 40, 30}, 7) : M({100, 20, 20}, 7));
        AddBox(sc, {6, 40.5f, -4}, {6, 2.5f, 3},
               k.lights % 2 ? M({20, 20, 100}, 7) : Glow({60, 100, 255}, 7));
    }
}

Canvas Car(const CarLook& k, float flames = 0, int frame = 0)
{
    Scene sc;
    BuildCar(sc, k);
    Canvas c = RenderSprite(sc, 0, Place::Stand, 16, -32, 1.0f);
    if (flames > 0)
    {
        Rng r = MakeRng(300 + frame);
        for (int f = 0; f < 4; f++)
        {
            // Each flame draws its height, its base, then its place.
            float h = 20 * flames + Uniform(r) * 10;
            float base = 84 + Uniform(r) * 8;
            float cx = 40 + f * 16 + Uniform(r) * 6;
            Flame(c, cx, base, 7 * flames, h, 310 + f, frame);
        }
    }
    return c;
}

// A demonic motorbike, facing the viewer at a slant.
Canvas Bike(int frame, float burn)
{
    Scene sc;
    Rgb body = burn > 0 ? Rgb{60, 40, 36} : Rgb{120, 10, 20};
    AddCylinder(sc, {-3, 14, 30}, {3, 14, 30}, 14, 14, M({30, 30, 30}, 1));
    AddCylinder(sc, {-3, 14, -30}, {3, 14, -30}, 15, 15, M({30, 30, 30}, 2));
    AddCylinder(sc, {-3.5f, 14, 30}, {3.5f, 14, 30}, 6, 6, M({150, 150, 160}, 3, 0.7f));
    AddCylinder(sc, {-3.5f, 14, -30}, {3.5f, 14, -30}, 6, 6, M({150, 150, 160}, 4, 0.7f));
    AddBox(sc, {0, 28, -2}, {7, 8, 22}, M(body, 5, 0.6f), RotX(-6));
    AddEllipsoid(sc, {0, 34, 10}, {8, 6, 12}, M(body, 5, 0.6f));
    AddCapsule(sc, {0, 30, 24}, {0, 14, 30}, 2.5f, 2.5f, M({170, 170, 180}, 6, 0.7f));
    AddCapsule(sc, {-12, 44, 20}, {12, 44, 20}, 1.8f, 1.8f, M({170, 170, 180}, 6, 0.7f));
    Material eye = burn > 0 ? M({40, 30, 30}, 7) : Glow({255, 220, 40}, 7);
    AddSphere(sc, {0, 36, 27}, 4, eye);
    // Spikes and horns.
    for (int k = 0; k < 5; k++)
        AddCapsule(sc, {0, 36, 4.0f - k * 6}, {0, 46.0f - k, -2.0f - k * 6}, 1.8f, 0.3f,
                   M({220, 220, 220}, 8, 0.6f));
    for (float s : {-1.0f, 1.0f})
        AddCapsule(sc, {s * 10, 44, 20}, {s * 16, 52, 26}, 1.8f, 0.4f, M({220, 200, 160}, 9, 0.5f));
    // Exhaust.
    AddCylinder(sc, {8, 14, -10}, {8, 18, -40}, 2.5f, 3, M({150, 150, 160}, 10, 0.7f));
    Canvas c = RenderSprite(sc, 0, Place::Stand, 14, -38, 1.1f);
    if (burn <= 0)
    {
        // Fire snorting from the exhaust, changing with the frame.
        Flame(c, 96 - frame * 2.0f, 100, 4 + frame, 10 + frame * 4, 320 + frame, frame);
    }
    else
    {
        Rng r = MakeRng(330 + frame);
        // Both size terms have a fixed part, so even a weak fire is visible. A burn of 0.3 gives
        // half width 3.8 and height 25; a burn of 0.76 gives about 6.6 and 38.8.
        for (int f = 0; f < 3; f++)
            Flame(c, 44 + f * 18 + Uniform(r) * 6, 104, 6 * burn + 2, 16 + 30 * burn, 340 + f,
                  frame);
    }
    return c;
}

// --- Machines and furniture ----------------------------------------------

Canvas VendingMachine(bool ammo, int damage)
{
    Scene sc;
    Rgb body = ammo ? Rgb{70, 90, 40} : Rgb{170, 24, 28};
    AddBox(sc, {0, 44, 0}, {22, 44, 16}, M(body, 1, 0.4f));
    Material front = M({20, 26, 40}, 2, 0.8f);
    int dmg = damage;
    // Colours the front as a grid of six rows and four columns, in cells 8 wide and 10 high. The
    // shifts of 16 and 30 move the panel's lower left corner to zero, so the divisions give cell
    // numbers and the remainders give the place inside a cell.
    front.paint = [ammo, dmg](Vec3 l, Rgb c)
    {
        // Cracks are tested first so that they run across goods and gaps alike. This paint is not
        // used at damage 3, so in practice they appear at damage 2.
        if (dmg >= 2 && std::fabs(std::sin(l.x * 0.6f + l.y * 0.4f)) > 0.92f)
            return Rgb{200, 220, 240};
        int row = static_cast<int>((l.y + 30) / 10);
        int col = static_cast<int>((l.x + 16) / 8);
        float fx = std::fmod(l.x + 16, 8.0f), fy = std::fmod(l.y + 30, 10.0f);
        // The margins leave dark glass between the goods. A point at x = -5, y = -12 falls in row
        // 1, column 1, at 3 across and 8 up, which is inside the window; row plus column is 2, so
        // it takes the third colour, yellow.
        if (row >= 0 && row < 6 && col >= 0 && col < 4 && fx > 1.5f && fx < 6.5f && fy > 2 &&
            fy < 9)
        {
            if (ammo)
                return (row + col) % 2 ? Rgb{220, 180, 60} : Rgb{150, 120, 40};
            const Rgb goods[4] = {{240, 240, 240}, {60, 200, 60}, {240, 200, 40}, {200, 120, 60}};
            return goods[(row + col) % 4];
        }
        return c;
    };
    if (damage < 3)
        AddBox(sc, {-3, 52, 16.2f}, {16, 30, 0.5f}, front);
    else
        AddBox(sc, {-3, 52, 14}, {16, 30, 0.5f}, M({10, 10, 12}, 2));
    AddBox(sc, {17, 56, 16.3f}, {3.5f, 10, 0.5f}, M({40, 40, 44}, 3, 0.5f));
    AddBox(sc, {0, 12, 16.3f}, {14, 4, 0.6f}, M({20, 20, 20}, 4));
    Material sign = ammo ? M({230, 200, 40}, 5) : Glow({255, 240, 200}, 5);
    // The trim is layered by depth: front panel at 16.2, hatch and slot at 16.3, sign at 16.4. The
    // sign overlaps the top of the panel by one unit of height, and this order lets the sign win
    // there.
    AddBox(sc, {0, 84, 16.4f}, {20, 3, 0.5f}, sign);
    Canvas c = Prop(sc, 10, -25);
    // Lettering goes on after rendering, as flat pixels. It does not follow the model, so its
    // position fits this pitch and yaw only.
    DrawTextCentred(c, 0, 60, 36, ammo ? "AMMO" : "GOODS",
                    ammo ? Rgb{40, 30, 10} : Rgb{200, 20, 20});
    // The flag ammo counts as 0 or 1 in the seed, which gives the two kinds of machine different
    // spark patterns. The bursts for heavier damage start at 402 so that the seeds do not meet.
    if (damage == 1)
        Sparks(c, 60, 70, 400 + ammo, 14);
    if (damage >= 2)
    {
        Sparks(c, 58, 60, 402 + ammo, 20);
        for (int k = 0; k < 6; k++)
            FillCircle(c, 50 + k * 3.0f, 30 - k * 5.0f, 2 + k * 0.5f, {130, 130, 130});
    }
    return c;
}

// Draws the booth in four states. In state 0 the doctor stands behind whole glass; in 1 and 2 the
// hands are up and the glass is cracked, with shards on the floor from 2 on; in 3 the doctor and
// the glass are gone and a red pool is left. The solid parts are rendered first, then glass,
// cracks, shards and pool are painted over them in that order.
Canvas DoctorBooth(int state)
{
    Scene sc;
    HumanStyle doc;
    doc.height = 86;
    doc.shirt = {80, 160, 120};
    doc.pants = {80, 160, 120};
    doc.coat = 1.0f;
    doc.coatColour = {240, 240, 240};
    doc.hair = {90, 60, 30};
    doc.headgear = Headgear::Cap;
    doc.gear = {230, 230, 230};
    HumanPose p = PoseStand(doc);
    p.shoulder[1] = 60;
    p.elbow[1] = 60;
    if (state < 3)
    {
        // The doctor is built in a scene of his own so that the shift below moves his parts and
        // nothing else. He goes up by 8, the top of the booth's floor slab, and back by 4, away
        // from the front.
        Scene fig;
        BuildHuman(fig, doc, state >= 1 ? PoseHandsUp(doc) : p);
        for (Prim& pr : fig.prims)
        {
            pr.centre = pr.centre + Vec3{0, 8, -4};
            sc.prims.push_back(pr);
        }
    }
    // The booth frame with a red cross sign.
    Rgb frame = {200, 204, 210};
    for (float x : {-24.0f, 24.0f})
        for (float z : {-18.0f, 18.0f})
            AddBox(sc, {x, 56, z}, {2, 56, 2}, M(frame, 10, 0.5f));
    AddBox(sc, {0, 4, 0}, {26, 4, 20}, M({150, 154, 160}, 11, 0.4f));
    AddBox(sc, {0, 112, 0}, {26, 4, 20}, M({150, 154, 160}, 11, 0.4f));
    Material sign = Glow({255, 255, 255}, 12);
    sign.paint = [](Vec3 l, Rgb c)
    {
        // Two crossed bars, each 5 wide and 14 long, form the cross. The sign is 18 across, so a
        // white margin remains around it.
        if ((std::fabs(l.x) < 2.5f && std::fabs(l.y) < 7) ||
            (std::fabs(l.y) < 2.5f && std::fabs(l.x) < 7))
            return Rgb{230, 20, 20};
        return c;
    };
    AddBox(sc, {0, 112, 20.5f}, {9, 9, 0.5f}, sign);
    Canvas c = Prop(sc, 8, -20);
    // Glass panes as a light tint over the front, cracked when hit.
    int x0 = 30, x1 = 98, y0 = 20, y1 = 118;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++)
        {
            // Works on the finished pixels, so it needs the rendered figure to be there already.
            // Anything drawn before this loop is seen through the glass, and anything drawn after
            // it lies on top.
            Px& px = At(c, x, y);
            if (state == 3)
                continue;
            // Two slanting reflections, moving right by 0.4 pixel per row. On row 50 the wide one
            // covers x = 59 to 61 and the narrow one is the single pixel x = 90.
            bool streak = std::fabs((x - y * 0.4f) - 40) < 2 || std::fabs((x - y * 0.4f) - 70) < 1;
            if (px.a == 0)
            {
                // Where nothing was drawn, only the reflections are added. The rest stays empty,
                // so the world behind the booth remains visible through the pane.
                if (streak)
                    Put(c, x, y, {200, 230, 240});
                continue;
            }
            Rgb col = Mix(ColourOf(px), {160, 210, 230}, streak ? 0.6f : 0.25f);
            Put(c, x, y, col);
        }
    if (state >= 1 && state < 3)
    {
        // Each state has its own seed and its own number of cracks, 6 in state 1 and 12 in state
        // 2. The second set is therefore a new pattern and does not extend the first. All of them
        // start from the centre of the canvas.
        Rng r = MakeRng(420 + state);
        for (int k = 0; k < 6 * state; k++)
        {
            float a = Uniform(r) * 2 * kPi;
            float len = 10 + Uniform(r) * 30;
            Line(c, 64, 64, 64 + std::cos(a) * len, 64 + std::sin(a) * len, 1, {240, 250, 255});
        }
    }
    if (state >= 2)
    {
        // States 2 and 3 use the same seed, so the shards stay where they fell when one picture
        // follows the other.
        Rng r = MakeRng(430);
        for (int k = 0; k < 14; k++)
        {
            float x = 34 + Uniform(r) * 60, y = 100 + Uniform(r) * 26;
            std::vector<float> shard = {x, y, x + 4, y + 1, x + 1, y + 3};
            FillPolygon(c, shard, {190, 230, 250});
        }
    }
    if (state == 3)
    {
        for (int y = 110; y < 126; y++)
            for (int x = 44; x < 84; x++)
                if (std::hypot((x - 64) / 20.0f, (y - 118) / 6.0f) < 1)
                    Put(c, x, y, {130, 0, 0});
    }
    return c;
}

// The frame changes only the lamps; damage changes everything else. Damage 1 and 2 add one and two
// bursts of sparks, while damage 3 has no sparks but scorches the picture and adds smoke. With any
// damage the lamps are all the same dull red, so the frame no longer matters.
Canvas Synth(int frame, int damage)
{
    Scene sc;
    AddBox(sc, {0, 40, 0}, {40, 22, 14}, M({40, 40, 46}, 1, 0.4f));
    AddBox(sc, {0, 70, -6}, {36, 10, 6}, M({50, 50, 58}, 2, 0.4f));
    Material keys = M({240, 240, 236}, 3, 0.3f);
    keys.paint = [](Vec3 l, Rgb c)
    {
        // Adding 80 keeps the argument of fmod positive over the whole keyboard, which starts at x
        // = -38. As 80 is a multiple of both 4 and 8, the shift does not move the pattern.
        float u = std::fmod(l.x + 80, 4.0f);
        if (u < 0.6f)
            return Rgb{40, 40, 40};
        // Every second key carries a dark strip on the rear half of the keyboard. The gap test
        // above has already claimed the first 0.6 units, so the strip is visible from 0.6 to 2.5
        // in each stretch of 8.
        if (l.z < 0 && std::fmod(l.x + 80, 8.0f) < 2.5f)
            return Rgb{20, 20, 20};
        return c;
    };
    AddBox(sc, {0, 20, 14}, {38, 3, 8}, keys);
    for (float x : {-34.0f, 34.0f})
        AddBox(sc, {x, 9, 4}, {3, 9, 10}, M({80, 80, 86}, 4, 0.5f));
    Canvas c = Prop(sc, 18, -12);
    // Rows of lamps and knobs on the panels, blinking with the frame.
    for (int row = 0; row < 3; row++)
        for (int k = 0; k < 12; k++)
        {
            // The rows land at y = 62, 57 and 64, because the second and third are pulled up by
            // 12. Columns run from x = 26 to 92.
            int x = 26 + k * 6, y = 62 + row * 7 - (row > 0 ? 12 : 0);
            // The frame is part of the hash seed, so each frame picks a fresh but repeatable state
            // for each lamp: red, green or unlit, about a third each.
            uint32_t h = Hash(k, row, 440 + frame);
            Rgb col = damage > 0 ? Rgb{40, 20, 20}
                                 : (h % 3 == 0 ? Rgb{255, 60, 40}
                                               : (h % 3 == 1 ? Rgb{60, 255, 80} : Rgb{40, 60, 40}));
            Put(c, x, y, col);
            Put(c, x + 1, y, col);
        }
    if (damage == 1)
        Sparks(c, 64, 70, 450, 18);
    if (damage == 2)
    {
        Sparks(c, 50, 66, 451, 24);
        Sparks(c, 80, 60, 452, 20);
    }
    if (damage == 3)
    {
        for (int y = 0; y < 128; y++)
            for (int x = 0; x < 128; x++)
            {
                Px& p = At(c, x, y);
                // Only pixels that already hold something are darkened, so the scorching cannot
                // spread beyond the outline of the machine. Noise decides which patches burn, and
                // its fixed seed keeps them in place.
                if (p.a && Noise(x * 0.2f, y * 0.2f, 0, 453) > 0.55f)
                    Put(c, x, y, Scale(ColourOf(p), 0.35f));
            }
        for (int k = 0; k < 5; k++)
            FillCircle(c, 60 + k * 2.0f, 56 - k * 6.0f, 2 + k * 0.6f, {110, 110, 110});
    }
    return c;
}

// A radiation trefoil (on toxic barrels).
void Trefoil(Canvas& c, float cx, float cy, float r)
{
    for (int y = static_cast<int>(cy - r); y <= cy + r; y++)
        for (int x = static_cast<int>(cx - r); x <= cx + r; x++)
        {
            // Half a pixel is added to measure from pixel centres, which matters at the radius of
            // 6 used on the barrel.
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::hypot(dx, dy);
            float a = std::atan2(dy, dx) + kPi / 2;
            // Gives the position within a third of a turn as a value from 0 to 1; the first half
            // is blade and the second half is gap. The full turn is added first because fmod would
            // return a negative value for a negative angle. Directly to the right of the centre
            // the angle is 90 degrees after the quarter turn, so 450 modulo 120 leaves 90, or
            // 0.75: a gap.
            float sector = std::fmod(a + 2 * kPi, 2 * kPi / 3) / (2 * kPi / 3);
            if (d < r * 0.2f || (d > r * 0.3f && d < r && sector < 0.5f))
                Put(c, x, y, {20, 20, 20});
        }
}

// Covers four looks: the explosion in the three death frames, the wreck in kDead, the toxic barrel
// in kSpecial1, and the ordinary red barrel for any other frame. The explosion is painted directly
// as pixels, so it returns before a scene is built.
Canvas Barrel(int frame)
{
    if (frame == kDie1 || frame == kDie2 || frame == kDie3)
    {
        // Needs the three death frames to be numbered in a row, since k sets the size of the blast
        // and k == 2 marks its last stage.
        int k = frame - kDie1;
        Canvas c = MakeCanvas(128, 128);
        float r = 18 + k * 14;
        // Keeps the fireball resting on the ground as it grows. The distance below stretches y by
        // 1.1, so the ball reaches about 0.91 r downwards. With r at 18, 32 and 46 the centre
        // rises from about 110.8 to 98.2 and 85.6, and the lower edge stays close to row 127.
        float cy = 127 - r * 0.9f;
        for (int y = 0; y < 128; y++)
            for (int x = 0; x < 128; x++)
            {
                // Distance is measured in radii, with 1 at the edge. The noise has 0.5 taken off
                // so that it can push the edge both in and out, which makes the rim ragged.
                float d = std::hypot(x - 64, (y - cy) * 1.1f) / r +
                          0.35f * (Fbm(x / 8.0f, y / 8.0f, 0, 3, 460 + k) - 0.5f);
                if (d < 1)
                {
                    Rgb col = d < 0.3f
                                  ? Rgb{255, 255, 220}
                                  : (d < 0.6f ? Rgb{255, 210, 50}
                                              : (d < 0.85f ? Rgb{240, 110, 10} : Rgb{120, 40, 10}));
                    // In the last stage the outer half is mixed towards grey, so the fire appears
                    // to turn into smoke while its core is still bright.
                    if (k == 2 && d > 0.5f)
                        col = Mix(col, {90, 80, 70}, 0.6f);
                    Put(c, x, y, col);
                }
            }
        return c;
    }
    Scene sc;
    bool toxic = frame == kSpecial1;
    bool wreck = frame == kDead;
    Rgb body = toxic ? Rgb{60, 150, 40} : Rgb{200, 30, 24};
    Material m = M(wreck ? Rgb{50, 40, 36} : body, 1, 0.5f);
    m.paint = [toxic, wreck](Vec3 l, Rgb c)
    {
        if (std::fabs(std::fabs(l.y) - 8) < 1.2f)
            return Scale(c, 0.6f);
        // The label is limited to the side facing +z, towards the viewer, and is left off the
        // wreck. The barrel's symbol is painted over it in flat pixels after rendering.
        if (!wreck && l.z > 6 && std::fabs(l.y) < 5 && std::fabs(l.x) < 5)
            return toxic ? Rgb{240, 240, 60} : Rgb{250, 220, 40};
        return c;
    };
    if (wreck)
    {
        AddCylinder(sc, {0, 0, 0}, {0, 14, 0}, 12, 13, m);
        for (int k = 0; k < 6; k++)
        {
            // Six torn strips of metal, 60 degrees apart, start at the rim and bend outwards from
            // radius 11 to 16. Their tips alternate between heights 20 and 24 so that the edge
            // looks ripped.
            float a = k * kPi / 3;
            AddCapsule(sc, {std::cos(a) * 11, 14, std::sin(a) * 11},
                       {std::cos(a) * 16, 20.0f + (k % 2) * 4, std::sin(a) * 16}, 2, 0.5f,
                       M({60, 44, 36}, 2));
        }
        Canvas c = Prop(sc, 25);
        for (int k = 0; k < 4; k++)
            FillCircle(c, 62 + k * 2.0f, 90 - k * 7.0f, 2 + k * 0.7f, {120, 120, 120});
        return c;
    }
    AddCylinder(sc, {0, 0, 0}, {0, 40, 0}, 13, 13, m);
    AddCylinder(sc, {0, 40, 0}, {0, 41.5f, 0}, 12, 12, M(Scale(body, 0.7f), 2, 0.5f));
    Canvas c = Prop(sc, 14);
    if (toxic)
        Trefoil(c, 64, 100, 6);
    else
        DrawTextCentred(c, 0, 64, 96, "!", {20, 20, 20});
    return c;
}

// --- Flat objects (planes across a tile) ---------------------------------

Canvas Plane()
{
    return MakeCanvas(128, 128);
}

// Draws a post two pixels wide at each side edge, lit on its left column and dark on its right.
// Where two such tiles meet, their posts stand side by side and read as one thicker post. It is
// called after the main pattern so that the posts cover the ends of wires and planks.
void Posts(Canvas& c, int top, Rgb col)
{
    for (int x : {0, 126})
        for (int y = top; y < 128; y++)
            for (int d = 0; d < 2; d++)
                Put(c, x + d, y, Scale(col, d ? 0.7f : 1.1f));
}

// Flat objects stand across a tile, drawn straight on and filling the
// tile's width, so that a row of them joins up.

Canvas Curtain()
{
    Canvas c = Plane();
    for (int y = 8; y < 128; y++)
        for (int x = 0; x < 128; x++)
        {
            float fold = 0.75f + 0.25f * std::sin(x * 0.45f + y * 0.01f);
            Put(c, x, y, Scale({170, 20, 40}, fold));
        }
    for (int x = 0; x < 128; x++)
        for (int y = 4; y < 8; y++)
            Put(c, x, y, {200, 170, 40});
    return c;
}

// Cobweb in the upper corners.
Canvas Cobwebs()
{
    Canvas c = Plane();
    for (int corner = 0; corner < 2; corner++)
    {
        float ox = corner ? 127 : 0;
        for (int k = 0; k < 7; k++)
        {
            float a = (corner ? kPi * 0.5f : 0) + k * kPi / 12 + 0.1f;
            Line(c, ox, 0,
                 ox + (corner ? -1 : 1) * std::cos(a) * 60 * (corner ? -1 : 1) * (corner ? -1 : 1),
                 std::sin(a) * 60, 0.7f, {220, 220, 220});
        }
        for (int ring = 1; ring < 6; ring++)
            for (int k = 0; k < 6; k++)
            {
                float a0 = k * kPi / 12 + 0.1f, a1 = (k + 1) * kPi / 12 + 0.1f;
                float r = ring * 10.0f;
                float sx = corner ? -1.0f : 1.0f;
                Line(c, ox + sx * std::cos(a0) * r, std::sin(a0) * r, ox + sx * std::cos(a1) * r,
                     std::sin(a1) * r, 0.7f, {200, 200, 200});
            }
    }
    return c;
}

// Two bands of tape between posts, each with its own words once, centred
// and sagging with the band, so the lettering reads and never overlaps.
Canvas PoliceTape()
{
    Canvas c = Plane();
    const char* words[2] = {"POLICE LINE", "DO NOT CROSS"};
    for (int band = 0; band < 2; band++)
    {
        // The band and its words are drawn flat, then hung with a gentle sag.
        Canvas strip = MakeCanvas(128, 13);
        FillRect(strip, 0, 0, 128, 13, {250, 220, 20});
        FillRect(strip, 0, 0, 128, 1, {200, 170, 10});
        FillRect(strip, 0, 12, 128, 1, {200, 170, 10});
        int w = TextWidth(0, words[band]);
        DrawText(strip, 0, (128 - w) / 2, 2, words[band], {20, 20, 20});
        for (int x = 4; x < (128 - w) / 2 - 6; x += 8)
            FillRect(strip, x, 5, 3, 3, {20, 20, 20});
        for (int x = (128 + w) / 2 + 6; x < 124; x += 8)
            FillRect(strip, x, 5, 3, 3, {20, 20, 20});
        int y0 = 52 + band * 28;
        for (int x = 0; x < 128; x++)
        {
            float t = (x - 63.5f) / 63.5f;
            int sag = static_cast<int>(std::lround(3.0f * (1 - t * t)));
            for (int y = 0; y < 13; y++)
                if (At(strip, x, y).a)
                    Put(c, x, y0 + sag + y, ColourOf(At(strip, x, y)));
        }
    }
    Posts(c, 48, {120, 120, 120});
    return c;
}

Canvas ChainLinkFence()
{
    Canvas c = Plane();
    for (int y = 24; y < 128; y++)
        for (int x = 0; x < 128; x++)
            if ((x + y) % 8 == 0 || ((x - y) % 8 + 8) % 8 == 0)
                Put(c, x, y, {170, 174, 180});
    for (int x = 0; x < 128; x++)
        for (int y : {22, 23, 24})
            Put(c, x, y, {120, 124, 130});
    Posts(c, 18, {120, 124, 130});
    for (int x = 0; x < 128; x += 4)
        Put(c, x, 18 + (x / 4) % 3, {200, 200, 210});
    return c;
}

Canvas HangingChains()
{
    Canvas c = Plane();
    for (int k = 0; k < 6; k++)
    {
        int x = 10 + k * 21;
        int len = 40 + static_cast<int>(Hash(k, 1, 500) % 50);
        for (int y = 0; y < len; y += 6)
        {
            if ((y / 6) % 2 == 0)
                FrameRect(c, x - 2, y, 5, 8, {160, 160, 168});
            else
                FillRect(c, x - 1, y, 2, 8, {120, 120, 128});
        }
        if (k % 2 == 0)
            Line(c, x - 3, len, x + 3, len + 6, 2, {180, 180, 186});
    }
    return c;
}

Canvas HangingRoots()
{
    Canvas c = Plane();
    Rng r = MakeRng(501);
    for (int k = 0; k < 12; k++)
    {
        float x = Uniform(r) * 128, y = 0, a = kPi / 2;
        int len = RangeInt(r, 30, 90);
        for (int i = 0; i < len; i++)
        {
            a += (Uniform(r) - 0.5f) * 0.3f;
            x += std::cos(a) * 0.6f;
            y += std::sin(a);
            FillCircle(c, x, y, 1.8f - i * 0.015f, {100, 70, 40});
        }
    }
    return c;
}

Canvas IronBars()
{
    Canvas c = Plane();
    for (int x = 4; x < 128; x += 12)
        for (int y = 0; y < 128; y++)
            for (int d = -2; d <= 2; d++)
                Put(c, x + d, y, Scale({120, 120, 128}, 1.2f - std::abs(d + 1) * 0.18f));
    for (int y : {20, 100})
        for (int x = 0; x < 128; x++)
            for (int d = 0; d < 4; d++)
                Put(c, x, y + d, Scale({110, 110, 118}, d < 2 ? 1.1f : 0.7f));
    return c;
}

// Banner of the Order.
Canvas OrderBanner()
{
    Canvas c = Plane();
    for (int y = 6; y < 110; y++)
        for (int x = 28; x < 100; x++)
        {
            bool tail = y > 96 && std::abs(x - 64) < (y - 96) * 2.8f;
            if (!tail)
                Put(c, x, y, Scale({170, 20, 24}, 0.85f + 0.15f * std::sin(x * 0.3f)));
        }
    for (int x = 20; x < 108; x++)
        for (int y = 2; y < 6; y++)
            Put(c, x, y, {150, 110, 50});
    for (int y = 10; y < 96; y++)
        for (int x : {32, 95})
            Put(c, x, y, {230, 190, 40});
    // Emblem: triangle and eye.
    for (int y = 30; y < 70; y++)
        for (int x = 40; x < 88; x++)
        {
            float dx = (x - 64) / 22.0f, dy = (y - 50) / 20.0f;
            bool tri = dy > -0.9f && dy < 0.8f && std::fabs(dx) < (dy + 0.9f) * 0.6f;
            bool inner = dy > -0.45f && dy < 0.55f && std::fabs(dx) < (dy + 0.45f) * 0.6f;
            if ((tri && !inner) || std::hypot(dx / 0.35f, (dy - 0.2f) / 0.18f) < 1)
                Put(c, x, y, {240, 200, 50});
            if (std::hypot(dx, dy - 0.2f) < 0.08f)
                Put(c, x, y, {60, 10, 10});
        }
    return c;
}

Canvas PlankBarricade()
{
    Canvas c = Plane();
    for (int k = 0; k < 5; k++)
    {
        float y0 = 40 + k * 17;
        float tilt = (k % 2 ? 1 : -1) * 0.08f;
        for (int x = 0; x < 128; x++)
        {
            int y = static_cast<int>(y0 + (x - 64) * tilt);
            for (int d = 0; d < 11; d++)
            {
                float g = 0.85f + 0.15f * Noise(x * 0.5f, (y + d) * 1.3f, 0, 510 + k);
                Put(c, x, y + d, Scale({150, 104, 60}, d == 0 ? 1.25f : (d == 10 ? 0.6f : g)));
            }
        }
        Put(c, 10, static_cast<int>(y0 + 4), {40, 40, 40});
        Put(c, 117, static_cast<int>(y0 + 4), {40, 40, 40});
    }
    Posts(c, 30, {110, 76, 40});
    return c;
}

Canvas SparkingCables()
{
    Canvas c = Plane();
    for (int k = 0; k < 5; k++)
    {
        float x0 = 10 + k * 26;
        int len = 50 + static_cast<int>(Hash(k, 2, 520) % 40);
        for (int y = 0; y < len; y++)
        {
            float x = x0 + std::sin(y * 0.08f + k) * 4;
            FillCircle(c, x, y, 1.3f, k % 2 ? Rgb{30, 30, 30} : Rgb{160, 30, 20});
        }
        if (k % 2 == 0)
            Sparks(c, x0 + std::sin(len * 0.08f + k) * 4, len, 521 + k, 10);
    }
    return c;
}

// Cracked glass pane in a frame.
Canvas CrackedGlassPane()
{
    Canvas c = Plane();
    for (int y = 10; y < 128; y++)
        for (int x = 0; x < 128; x++)
        {
            bool frame = y < 14 || x < 4 || x > 123 || y > 123;
            if (frame)
                Put(c, x, y, {110, 110, 116});
            else if ((x + y) % 37 < 2)
                Put(c, x, y, {220, 240, 250});
            else if ((x * 7 + y * 3) % 5 == 0)
                Put(c, x, y, {150, 200, 220});
        }
    for (int k = 0; k < 8; k++)
    {
        float a = k * kPi / 4 + 0.3f;
        Line(c, 70, 60, 70 + std::cos(a) * 50, 60 + std::sin(a) * 50, 1, {240, 250, 255});
    }
    return c;
}

Canvas MetalRailing()
{
    Canvas c = Plane();
    for (int x = 0; x < 128; x++)
        for (int y : {70, 71, 72, 100, 101})
            Put(c, x, y, {170, 172, 180});
    for (int x = 2; x < 128; x += 16)
        for (int y = 70; y < 128; y++)
            for (int d = 0; d < 2; d++)
                Put(c, x + d, y, {140, 142, 150});
    return c;
}

Canvas SandbagWall()
{
    Canvas c = Plane();
    for (int row = 0; row < 5; row++)
        for (int k = -1; k < 5; k++)
        {
            float cx = k * 32 + (row % 2) * 16, cy = 127 - 7 - row * 13;
            for (int y = static_cast<int>(cy - 8); y <= cy + 7; y++)
                for (int x = static_cast<int>(cx - 16); x < cx + 16; x++)
                {
                    float dx = (x - cx) / 16, dy = (y - cy) / 8;
                    float d = dx * dx * dx * dx + dy * dy * dy * dy;
                    if (d < 1 && x >= 0 && x < 128)
                        Put(c, x, y, Scale({168, 136, 76}, 1.1f - 0.4f * d - 0.2f * dy));
                }
        }
    return c;
}

Canvas ElectricFence()
{
    Canvas c = Plane();
    for (int x = 0; x < 128; x++)
        for (int k = 0; k < 6; k++)
        {
            int y = 30 + k * 16;
            Put(c, x, y, {200, 200, 210});
            if ((Hash(x, k, 530) & 31) == 0)
            {
                Put(c, x, y - 1, {180, 240, 255});
                Put(c, x, y + 1, {180, 240, 255});
            }
        }
    Posts(c, 24, {80, 80, 86});
    for (int x = 0; x < 128; x += 3)
        Put(c, x, 30 + static_cast<int>(Hash(x, 1, 531) % 80), {200, 240, 255});
    for (int y = 60; y < 72; y++)
        for (int x = 52; x < 76; x++)
            Put(c, x, y, {240, 200, 30});
    DrawTextCentred(c, 0, 64, 62, "HV", {20, 20, 20});
    return c;
}

// Concrete barrier with graffiti.
Canvas GraffitiBarrier()
{
    Canvas c = Plane();
    for (int y = 70; y < 128; y++)
        for (int x = 0; x < 128; x++)
        {
            float top = 70 + (x < 6 ? 6 - x : (x > 121 ? x - 121 : 0));
            if (y < top)
                continue;
            Put(c, x, y, Scale({150, 148, 140}, 0.9f + 0.1f * Noise(x * 0.3f, y * 0.3f, 0, 540)));
        }
    DrawText(c, 1, 20, 86, "NO GODS", {200, 40, 160});
    for (int x = 0; x < 128; x++)
        Put(c, x, 118, {100, 98, 94});
    return c;
}

Canvas ShopShutter()
{
    Canvas c = Plane();
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++)
            Put(c, x, y, Scale({150, 154, 160}, y % 6 < 2 ? 0.7f : 1.0f));
    DrawText(c, 1, 30, 50, "CLOSED", {180, 30, 30});
    for (int y = 0; y < 128; y++)
        for (int x : {0, 1, 126, 127})
            Put(c, x, y, {90, 92, 96});
    return c;
}

// Steel mesh cage wall.
Canvas SteelMeshCage()
{
    Canvas c = Plane();
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++)
            if (x % 6 == 0 || y % 6 == 0)
                Put(c, x, y, (x % 6 == 0 && y % 6 == 0) ? Rgb{200, 200, 206} : Rgb{130, 132, 138});
    for (int x = 0; x < 128; x += 32)
        for (int y = 0; y < 128; y++)
            for (int d = 0; d < 3; d++)
                Put(c, x + d, y, {90, 92, 98});
    return c;
}

// Built from the top down: the rod ends at height 127 and the bulb hangs at 86, half hidden in the
// shade. The one model serves both states, with the lit one getting a glowing bulb and a beam of
// light.
Canvas Lamp(bool lit)
{
    Scene sc;
    AddCylinder(sc, {0, 96, 0}, {0, 127, 0}, 0.8f, 0.8f, M({60, 60, 60}, 1));
    Material shade = M({60, 90, 60}, 2, 0.5f);
    AddCylinder(sc, {0, 86, 0}, {0, 97, 0}, 16, 5, shade);
    AddSphere(sc, {0, 86, 0}, 6, lit ? Glow({255, 250, 200}, 3) : M({120, 120, 110}, 3, 0.6f));
    Canvas c = RenderSprite(sc, 0, Place::Float, 8, 0, 1.0f, 127 - 0);
    if (lit)
    {
        // A soft cone of light under the lamp.
        for (int y = 46; y < 90; y++)
            for (int x = 0; x < 128; x++)
            {
                // The beam widens from 10 pixels either side of the centre at row 46 to 31.5 at
                // row 89.
                float half = 10 + (y - 46) * 0.5f;
                // Only empty pixels are filled, so the beam never covers the lamp. Just one pixel
                // in three is set, which lets the background show through and makes the light look
                // thin.
                if (std::fabs(x - 64) < half && At(c, x, y).a == 0 && ((x + y) % 3 == 0))
                    Put(c, x, y, {250, 240, 170});
            }
    }
    return c;
}

Canvas StreetLamp()
{
    Scene sc;
    AddCylinder(sc, {0, 0, 0}, {0, 6, 0}, 6, 5, M({50, 50, 54}, 1, 0.4f));
    AddCylinder(sc, {0, 6, 0}, {0, 112, 0}, 2.5f, 2, M({60, 60, 66}, 1, 0.4f));
    AddCapsule(sc, {0, 112, 0}, {14, 118, 0}, 2, 2, M({60, 60, 66}, 2, 0.4f));
    AddBox(sc, {18, 114, 0}, {7, 3, 5}, M({60, 60, 66}, 3, 0.4f));
    // The glowing plate reaches one unit below the hood, which ends at height 111, so a strip of
    // light is visible under it.
    AddBox(sc, {18, 111, 0}, {5, 1, 4}, Glow({255, 240, 160}, 4));
    return Prop(sc, 8, -30);
}

} // namespace

// Declared here because DrawProp calls it for Fam::Static, while its body comes further down.
Canvas DrawStaticObject(int n);

// --- Scenery actors: one generator a family -------------------------------

namespace
{

Canvas CandlesProp(const SpriteEntry& e)
{
    int anim = e.frame - kAnim0;
    Scene sc;
    const float pos[5][3] = {{-14, 22, 4}, {-5, 30, -6}, {4, 18, 8}, {12, 26, -3}, {20, 14, 6}};
    for (auto& p : pos)
    {
        AddCylinder(sc, {p[0], 0, p[2]}, {p[0], p[1], p[2]}, 3, 3, M({236, 226, 200}, 1, 0.3f));
        AddCylinder(sc, {p[0], p[1], p[2]}, {p[0], p[1] + 1.5f, p[2]}, 0.5f, 0.5f,
                    M({30, 30, 30}, 2));
    }
    Canvas c = Prop(sc, 20, -10);
    for (int k = 0; k < 5; k++)
    {
        // Flame positions follow the candle tops seen from this angle.
        static const float fx[5] = {49, 58, 69, 77, 86};
        static const float fy[5] = {101, 93, 105, 97, 109};
        float wob = std::sin(anim * 1.7f + k) * 1.2f;
        Flame(c, fx[k] + wob, fy[k], 2.5f, 8 + (anim + k) % 3, 600 + k, anim);
    }
    return c;
}

Canvas ShowerProp(const SpriteEntry& e)
{
    int anim = e.frame - kAnim0;
    Scene sc;
    AddCylinder(sc, {0, 0, -10}, {0, 110, -10}, 1.5f, 1.5f, M({180, 180, 190}, 1, 0.7f));
    AddCapsule(sc, {0, 110, -10}, {0, 110, 2}, 1.5f, 1.5f, M({180, 180, 190}, 1, 0.7f));
    AddCylinder(sc, {0, 108, 4}, {0, 104, 6}, 3, 7, M({180, 180, 190}, 2, 0.7f));
    AddCylinder(sc, {0, 0, 4}, {0, 1, 4}, 22, 22, M({200, 210, 220}, 3, 0.5f));
    Canvas c = Prop(sc, 10, 0);
    for (int k = 0; k < 14; k++)
    {
        float x = 56 + k * 1.3f + std::sin(k) * 2;
        for (int y = 28; y < 124; y++)
            if (((y + anim * 6 + k * 11) % 14) < 8)
                Put(c, static_cast<int>(x + (y - 28) * (k - 7) * 0.015f), y,
                    k % 3 ? Rgb{160, 210, 250} : Rgb{230, 245, 255});
    }
    return c;
}

Canvas VentProp(const SpriteEntry& e)
{
    int anim = e.frame - kAnim0;
    Scene sc;
    Material grate = M({80, 82, 88}, 1, 0.4f);
    grate.paint = [](Vec3 l, Rgb c) { return std::fmod(l.x + 40, 5.0f) < 2 ? Rgb{20, 20, 22} : c; };
    AddBox(sc, {0, 1, 0}, {22, 1, 16}, grate);
    Canvas c = Prop(sc, 30, 0);
    for (int k = 0; k < 8; k++)
    {
        float t = (k + anim * 0.5f) / 8.0f;
        float y = 120 - t * 100, x = 64 + std::sin(t * 6 + anim) * 8 * t;
        FillCircle(c, x, y, 3 + t * 14, Mix({220, 220, 220}, {150, 150, 150}, t));
    }
    return c;
}

Canvas ColumnProp(const SpriteEntry&)
{
    Scene sc;
    Material stone = M({190, 186, 176}, 1, 0.1f);
    stone.paint = [](Vec3 l, Rgb c)
    {
        float a = std::atan2(l.z, l.x);
        return std::fmod(a + 10, 0.5f) < 0.12f ? Scale(c, 0.7f) : c;
    };
    AddCylinder(sc, {0, 0, 0}, {0, 6, 0}, 16, 16, M({170, 166, 156}, 2));
    AddCylinder(sc, {0, 6, 0}, {0, 70, 0}, 12, 12, stone);
    AddCylinder(sc, {0, 70, 0}, {0, 78, 0}, 12, 9, stone);
    AddBox(sc, {20, 4, 14}, {8, 4, 6}, M({170, 166, 156}, 3), RotY(30) * RotZ(20));
    AddBox(sc, {-18, 3, 16}, {5, 3, 4}, M({170, 166, 156}, 4), RotY(-20));
    return Prop(sc, 12, -10);
}

Canvas RockProp(const SpriteEntry& e)
{
    int f = e.frame;
    Scene sc;
    if (f == 0)
    {
        AddEllipsoid(sc, {0, 20, 0}, {30, 22, 24}, M({120, 110, 96}, 1, 0.1f));
        AddEllipsoid(sc, {18, 10, 10}, {14, 12, 12}, M({110, 100, 88}, 2, 0.1f));
    }
    else
    {
        Rng r = MakeRng(620);
        for (int k = 0; k < 9; k++)
        {
            // Each stone draws its shade, its size, then its place.
            float shade = 0.8f + Uniform(r) * 0.4f;
            Vec3 radii = {6 + Uniform(r) * 8, 5 + Uniform(r) * 6, 6 + Uniform(r) * 7};
            Vec3 at = {(Uniform(r) - 0.5f) * 50, 6 + Uniform(r) * 10, (Uniform(r) - 0.5f) * 30};
            AddEllipsoid(sc, at, radii, M(Scale({120, 110, 96}, shade), k, 0.1f));
        }
    }
    return Prop(sc, 16);
}

Canvas BushProp(const SpriteEntry&)
{
    Canvas c = MakeCanvas(128, 128);
    Rng r = MakeRng(630);
    std::function<void(float, float, float, float, int)> branch =
        [&](float x, float y, float a, float len, int depth)
    {
        float x2 = x + std::cos(a) * len, y2 = y - std::sin(a) * len;
        Line(c, x, y, x2, y2, 1 + depth * 0.6f, {110, 80, 46});
        if (depth == 0)
            return;
        for (int k = 0; k < 2; k++)
            branch(x2, y2, a + (Uniform(r) - 0.5f) * 1.4f, len * 0.72f, depth - 1);
    };
    for (int k = 0; k < 5; k++)
        branch(64 + (k - 2) * 4, 127, kPi / 2 + (k - 2) * 0.35f, 16, 4);
    return c;
}

Canvas PuddleProp(const SpriteEntry&)
{
    Canvas c = MakeCanvas(128, 128);
    for (int y = 108; y < 128; y++)
        for (int x = 20; x < 108; x++)
        {
            float d = std::hypot((x - 64) / 40.0f, (y - 119) / 8.0f) +
                      0.3f * (Noise(x * 0.2f, y * 0.4f, 0, 640) - 0.5f);
            if (d < 1)
                Put(c, x, y, d < 0.3f && (x + y) % 5 == 0 ? Rgb{255, 255, 180} : Rgb{220, 200, 40});
        }
    return c;
}

Canvas HologramProp(const SpriteEntry& e)
{
    int anim = e.frame - kAnim0;
    Canvas c = DrawProp(SpriteEntry{739, Fam::FloorRing, 0, 0, true, false, ""});
    // A flickering figure of light above the ring.
    HumanStyle s;
    s.height = 80;
    s.shirt = s.pants = s.skin = s.boots = s.hair = {80, 220, 255};
    Scene sc;
    BuildHuman(sc, s, PoseHandsUp(s));
    Canvas fig = RenderSprite(sc, 0, Place::Stand);
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++)
        {
            const Px& p = At(fig, x, y);
            if (p.a == 0 || (y + anim) % (3 + anim) == 0)
                continue;
            int dx = (y / 6 + anim) % 3 == 0 ? anim - 1 : 0;
            Put(c, x + dx, y - 8, y % 2 ? Rgb{120, 240, 255} : Rgb{40, 160, 220});
        }
    return c;
}

Canvas FloorRingProp(const SpriteEntry&)
{
    Canvas c = MakeCanvas(128, 128);
    for (int y = 100; y < 128; y++)
        for (int x = 0; x < 128; x++)
        {
            float d = std::hypot((x - 64) / 44.0f, (y - 116) / 11.0f);
            if (d > 0.7f && d < 1.0f)
                Put(c, x, y, d > 0.85f ? Rgb{40, 30, 26} : Rgb{250, 150, 40});
            else if (d < 0.7f && Noise(x * 0.3f, y * 0.3f, 0, 650) > 0.62f)
                Put(c, x, y, {50, 40, 34});
        }
    return c;
}

// A heavy pendulum blade: a thick arm from a hub at the ceiling and a broad
// crescent of dark steel with a bright cutting edge, outlined so it reads
// against any wall.
Canvas BladeProp(const SpriteEntry& e)
{
    int anim = e.frame - kAnim0;
    Canvas c = MakeCanvas(128, 128);
    const float ang[4] = {-26, -9, 9, 26};
    float a = ang[anim] * kPi / 180;
    float px = 64, py = 2, len = 78;
    float bx = px + std::sin(a) * len, by = py + std::cos(a) * len;
    // The arm, with a lighter edge along one side.
    Line(c, px, py, bx, by, 7.0f, {70, 70, 76});
    Line(c, px - 1.5f * std::cos(a), py + 1.5f * std::sin(a), bx - 1.5f * std::cos(a),
         by + 1.5f * std::sin(a), 1.5f, {130, 130, 138});
    FillCircle(c, px, py + 3, 7, {60, 54, 50});
    FillCircle(c, px, py + 3, 3, {150, 140, 120});
    // The crescent at the end of the arm: dark steel, a bright edge below.
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++)
        {
            float dx = x - bx, dy = y - by;
            float u = dx * std::cos(a) - dy * std::sin(a), v = dx * std::sin(a) + dy * std::cos(a);
            float r = std::hypot(u, v + 16);
            if (v > -8 && r < 36 && r > 16 && std::fabs(u) < 34)
            {
                Rgb col =
                    r > 32 ? Rgb{250, 250, 255} : (r > 28 ? Rgb{190, 194, 204} : Rgb{96, 100, 110});
                if (r < 19)
                    col = {56, 58, 64};
                Put(c, x, y, col);
            }
        }
    // The hub where the arm meets the blade.
    FillCircle(c, bx, by, 6, {50, 50, 56});
    FillCircle(c, bx, by, 2.5f, {170, 170, 180});
    Outline(c, {20, 18, 18});
    return c;
}

Canvas TaxiProp(const SpriteEntry& e)
{
    int anim = e.frame - kAnim0;
    CarLook k;
    k.body = {250, 200, 20};
    k.taxi = true;
    k.lights = anim;
    return Car(k);
}

Canvas CopCarProp(const SpriteEntry& e)
{
    int anim = e.frame - kAnim0;
    CarLook k;
    k.body = {30, 40, 120};
    k.police = true;
    k.lights = anim;
    return Car(k);
}

Canvas CopCarBurnProp(const SpriteEntry& e)
{
    int anim = e.frame - kAnim0;
    CarLook k;
    k.police = true;
    k.burnt = true;
    return Car(k, 1.0f, anim);
}

Canvas BurntCarProp(const SpriteEntry&)
{
    CarLook k;
    k.burnt = true;
    Canvas c = Car(k);
    for (int i = 0; i < 5; i++)
        FillCircle(c, 60 + i * 2.0f, 56 - i * 6.0f, 2 + i * 0.7f, {110, 110, 110});
    return c;
}

Canvas ParkedCarProp(const SpriteEntry&)
{
    CarLook k;
    k.body = {40, 120, 60};
    return Car(k);
}

Canvas ChairProp(const SpriteEntry&)
{
    Scene sc;
    Rgb wood = {110, 66, 30};
    AddBox(sc, {0, 30, 0}, {16, 3, 14}, M(wood, 1));
    AddBox(sc, {0, 56, -12}, {16, 24, 3}, M(wood, 2));
    for (float x : {-14.0f, 14.0f})
    {
        for (float z : {-11.0f, 11.0f})
            AddBox(sc, {x, 14, z}, {2, 14, 2}, M(wood, 3));
        AddBox(sc, {x, 42, 0}, {2, 2, 13}, M(wood, 4));
        AddBox(sc, {x, 44, 4}, {3, 1, 3}, M({30, 30, 30}, 5));
    }
    AddCylinder(sc, {0, 82, -10}, {0, 90, -8}, 8, 10, M({150, 150, 160}, 6, 0.7f));
    AddCapsule(sc, {0, 90, -8}, {20, 112, -12}, 1, 1, M({160, 20, 20}, 7));
    return Prop(sc, 12, -30);
}

Canvas ArcadeProp(const SpriteEntry& e)
{
    int anim = e.frame - kAnim0;
    Scene sc;
    Rgb cab = {40, 30, 90};
    AddBox(sc, {0, 40, 0}, {18, 40, 14}, M(cab, 1, 0.4f));
    AddBox(sc, {0, 50, 15}, {16, 3, 4}, M({60, 60, 66}, 2, 0.4f));
    AddBox(sc, {0, 86, 2}, {18, 8, 12}, Glow({255, 200, 60}, 3));
    Material scr = Glow({10, 10, 30}, 4);
    int fr = anim;
    scr.paint = [fr](Vec3 l, Rgb c)
    {
        int gx = static_cast<int>((l.x + 14) / 3), gy = static_cast<int>((l.y + 12) / 3);
        if ((gx * 7 + gy * 3 + fr * 5) % 11 == 0)
            return Rgb{60, 255, 80};
        if (gy == 2 && std::abs(gx - 4 - fr) < 2)
            return Rgb{255, 255, 60};
        if ((gx + gy + fr) % 13 == 0)
            return Rgb{255, 60, 200};
        return c;
    };
    AddBox(sc, {0, 66, 13}, {14, 12, 1}, scr, RotX(-12));
    AddSphere(sc, {-6, 54, 18}, 2, M({220, 20, 20}, 5, 0.7f));
    Canvas c = Prop(sc, 10, -20);
    DrawTextCentred(c, 0, 60, 14, "ZAP!", {200, 30, 30});
    return c;
}

Canvas WellProp(const SpriteEntry& e)
{
    int f = e.frame;
    int anim = f - kAnim0;
    Scene sc;
    Material stone = M({140, 136, 126}, 1, 0.1f);
    stone.paint = [](Vec3 l, Rgb c)
    {
        return (static_cast<int>((l.y + 20) / 5) +
                static_cast<int>(std::atan2(l.z, l.x) * 3 + 20)) %
                       2
                   ? c
                   : Scale(c, 0.8f);
    };
    AddCylinder(sc, {0, 0, 0}, {0, 26, 0}, 24, 24, stone);
    bool dry = f == kDead;
    Material water = dry ? M({40, 32, 24}, 2) : M({40, 100, 190}, 2, 0.9f);
    int fr = anim;
    if (!dry)
        water.paint = [fr](Vec3 l, Rgb c) {
            return std::sin(std::hypot(l.x, l.z) * 0.8f - fr * 2) > 0.6f ? Rgb{140, 200, 255} : c;
        };
    AddCylinder(sc, {0, 26, 0}, {0, 26.5f, 0}, 20, 20, water);
    for (float x : {-22.0f, 22.0f})
        AddBox(sc, {x, 50, 0}, {2, 24, 2}, M({110, 70, 36}, 3));
    AddCylinder(sc, {-22, 70, 0}, {22, 70, 0}, 2.5f, 2.5f, M({110, 70, 36}, 4));
    AddBox(sc, {0, 80, 0}, {28, 2, 10}, M({120, 40, 30}, 5), RotZ(0));
    AddCylinder(sc, {0, 70, 0}, {0, 44, 0}, 0.5f, 0.5f, M({200, 190, 160}, 6));
    AddCylinder(sc, {0, 44, 0}, {0, 36, 0}, 4, 5, M({120, 90, 50}, 7));
    return Prop(sc, 20, -15);
}

Canvas DoctorProp(const SpriteEntry& e)
{
    int f = e.frame;
    return DoctorBooth(f == kStand ? 0 : (f == kDie1 ? 1 : (f == kDie2 ? 2 : 3)));
}

Canvas VendorProp(const SpriteEntry& e)
{
    int f = e.frame;
    return VendingMachine(e.fam == Fam::AmmoVendor,
                          f == kStand ? 0 : (f == kDie1 ? 1 : (f == kDie2 ? 2 : 3)));
}

Canvas SynthProp(const SpriteEntry& e)
{
    int f = e.frame;
    int anim = f - kAnim0;
    if (f >= kAnim0)
        return Synth(anim, 0);
    return Synth(0, f == kDie1 ? 1 : (f == kDie2 ? 2 : 3));
}

Canvas BikeProp(const SpriteEntry& e)
{
    int anim = e.frame - kAnim0;
    return Bike(anim, 0);
}

Canvas BikeBurnProp(const SpriteEntry& e)
{
    int anim = e.frame - kAnim0;
    return Bike(anim, 0.3f + anim * 0.23f);
}

Canvas BarrelProp(const SpriteEntry& e)
{
    return Barrel(e.frame);
}

Canvas StaticProp(const SpriteEntry& e)
{
    return DrawStaticObject(e.number);
}

Canvas SpareProp(const SpriteEntry&)
{
    Scene sc;
    AddEllipsoid(sc, {0, 3, 0}, {6, 3, 5}, M({110, 104, 96}, 1, 0.1f));
    return Prop(sc, 20);
}

// Every family drawn here (placed objects and items all come as Static).
struct PropRecipe
{
    Fam fam;
    Canvas (*draw)(const SpriteEntry& e);
};

constexpr PropRecipe kPropRecipes[] = {
    {Fam::Candles, CandlesProp},
    {Fam::Shower, ShowerProp},
    {Fam::Vent, VentProp},
    {Fam::Column, ColumnProp},
    {Fam::Rock, RockProp},
    {Fam::Bush, BushProp},
    {Fam::Puddle, PuddleProp},
    {Fam::Hologram, HologramProp},
    {Fam::FloorRing, FloorRingProp},
    {Fam::Blade, BladeProp},
    {Fam::Taxi, TaxiProp},
    {Fam::CopCar, CopCarProp},
    {Fam::CopCarBurn, CopCarBurnProp},
    {Fam::BurntCar, BurntCarProp},
    {Fam::ParkedCar, ParkedCarProp},
    {Fam::Chair, ChairProp},
    {Fam::Arcade, ArcadeProp},
    {Fam::Well, WellProp},
    {Fam::Doctor, DoctorProp},
    {Fam::SupplyVendor, VendorProp},
    {Fam::AmmoVendor, VendorProp},
    {Fam::Synth, SynthProp},
    {Fam::Bike, BikeProp},
    {Fam::BikeBurn, BikeBurnProp},
    {Fam::Barrel, BarrelProp},
    {Fam::Static, StaticProp},
    {Fam::Spare, SpareProp},
};

} // namespace

Canvas DrawProp(const SpriteEntry& e)
{
    for (const PropRecipe& r : kPropRecipes)
        if (r.fam == e.fam)
            return r.draw(e);
    return MakeCanvas(128, 128);
}

// --- Placed objects and pickups ------------------------------------------

namespace
{

Canvas LitLamp()
{
    return Lamp(true);
}

Canvas DarkLamp()
{
    return Lamp(false);
}

Canvas GasMask()
{
    Scene sc;
    AddEllipsoid(sc, {0, 6, 0}, {9, 6, 10}, M({60, 70, 60}, 1, 0.3f));
    for (float x : {-4.0f, 4.0f})
        AddCylinder(sc, {x, 8, 4}, {x, 11, 8}, 3, 3, M({150, 200, 210}, 2, 0.8f));
    AddCylinder(sc, {0, 3, 8}, {0, 2, 15}, 3.5f, 4.5f, M({40, 44, 40}, 3, 0.3f));
    AddCapsule(sc, {-9, 5, -2}, {9, 5, -2}, 1, 1, M({30, 30, 30}, 4));
    return Pickup(sc);
}

Canvas PottedTree()
{
    Scene sc;
    AddCylinder(sc, {0, 0, 0}, {0, 22, 0}, 13, 16, M({170, 80, 40}, 1, 0.2f));
    AddCylinder(sc, {0, 22, 0}, {0, 62, 0}, 2.5f, 2, M({100, 70, 40}, 2));
    Rng r = MakeRng(700);
    for (int k = 0; k < 14; k++)
    {
        // Each clump of leaves draws its shade, then its place.
        float shade = 0.7f + Uniform(r) * 0.5f;
        Vec3 at = {(Uniform(r) - 0.5f) * 40, 60 + Uniform(r) * 36, (Uniform(r) - 0.5f) * 30};
        AddEllipsoid(sc, at, {9, 7, 8}, M(Scale({50, 130, 40}, shade), 3 + k % 3, 0.1f));
    }
    return Prop(sc, 10);
}

Canvas StackedCrates()
{
    Scene sc;
    Material wood = M({170, 120, 60}, 1, 0.1f);
    wood.paint = [](Vec3 l, Rgb c)
    {
        if (std::fabs(std::fabs(l.x) - 13) < 2 || std::fabs(std::fabs(l.y) - 13) < 2 ||
            std::fabs(std::fabs(l.z) - 13) < 2)
            return Scale(c, 0.7f);
        return std::fmod(l.y + 20, 6.0f) < 0.8f ? Scale(c, 0.8f) : c;
    };
    AddBox(sc, {-14, 14, 0}, {14, 14, 14}, wood);
    AddBox(sc, {15, 14, 2}, {14, 14, 14}, wood, RotY(8));
    Material w2 = wood;
    w2.group = 2;
    AddBox(sc, {0, 42, -2}, {14, 14, 14}, w2, RotY(-12));
    return Prop(sc, 14);
}

Canvas BurningOilDrum()
{
    Scene sc;
    AddCylinder(sc, {0, 0, 0}, {0, 38, 0}, 13, 13, M({80, 60, 40}, 1, 0.3f));
    AddCylinder(sc, {0, 38, 0}, {0, 38.5f, 0}, 11, 11, M({250, 160, 30}, 2));
    Canvas c = Prop(sc, 14);
    for (int k = 0; k < 4; k++)
        Flame(c, 56 + k * 6.0f, 84, 5, 22 + (k % 2) * 8, 710 + k, k);
    return c;
}

// A weapon lying on the floor, turned over on its side.
Canvas GunPickup(Gun g, float lift, float scale)
{
    Scene sc;
    BuildGun(sc, g, {0, lift, 0}, RotY(90) * RotZ(90), scale, 1);
    return Pickup(sc, -15);
}

Canvas Ak47Pickup()
{
    return GunPickup(Gun::Ak47, 3, 1.0f);
}

Canvas BottleOfAlcohol()
{
    Scene sc;
    AddCylinder(sc, {0, 0, 0}, {0, 16, 0}, 5, 5, M({120, 60, 20}, 1, 0.8f));
    AddCylinder(sc, {0, 16, 0}, {0, 22, 0}, 5, 2, M({120, 60, 20}, 1, 0.8f));
    AddCylinder(sc, {0, 22, 0}, {0, 27, 0}, 1.8f, 1.8f, M({120, 60, 20}, 1, 0.8f));
    AddCylinder(sc, {0, 27, 0}, {0, 29, 0}, 2, 2, M({200, 30, 30}, 2));
    {
        Material label = M({240, 230, 200}, 3);
        AddCylinder(sc, {0, 5, 0}, {0, 12, 0}, 5.2f, 5.2f, label);
    }
    return Pickup(sc, 0, 1.0f, 20);
}

Canvas NukegunPickup()
{
    return GunPickup(Gun::Nukegun, 4, 1.0f);
}

Canvas OmegaPickup()
{
    return GunPickup(Gun::Omega, 2.5f, 1.3f);
}

// Landmine with a red light.
Canvas Landmine()
{
    Scene sc;
    AddCylinder(sc, {0, 0, 0}, {0, 4, 0}, 10, 9, M({70, 80, 50}, 1, 0.3f));
    AddCylinder(sc, {0, 4, 0}, {0, 6, 0}, 4, 3, M({90, 90, 96}, 2, 0.5f));
    AddSphere(sc, {5, 5, 3}, 1.6f, Glow({255, 40, 30}, 3));
    return Item(sc);
}

Canvas MetalTable()
{
    Scene sc;
    AddBox(sc, {0, 32, 0}, {26, 2, 16}, M({160, 164, 170}, 1, 0.6f));
    for (float x : {-23.0f, 23.0f})
        for (float z : {-13.0f, 13.0f})
            AddBox(sc, {x, 15, z}, {1.5f, 15, 1.5f}, M({120, 124, 130}, 2, 0.5f));
    AddCylinder(sc, {-8, 34, 4}, {-8, 40, 4}, 3, 3, M({240, 240, 240}, 3, 0.5f));
    AddBox(sc, {10, 35, -2}, {6, 1, 4}, M({220, 210, 180}, 4));
    return Prop(sc, 18);
}

Canvas ScatteredTrash()
{
    Scene sc;
    Rng r = MakeRng(720);
    for (int k = 0; k < 10; k++)
    {
        // Each scrap draws its turn, its size, then its place.
        float turn = Uniform(r) * 90;
        Vec3 half = {2 + Uniform(r) * 5, 0.6f, 2 + Uniform(r) * 4};
        Vec3 at = {(Uniform(r) - 0.5f) * 60, 1, (Uniform(r) - 0.5f) * 30};
        AddBox(sc, at, half, M(k % 3 ? Rgb{220, 216, 200} : Rgb{150, 120, 80}, k), RotY(turn));
    }
    AddCylinder(sc, {10, 2.5f, 8}, {18, 2.5f, 10}, 2.5f, 2.5f, M({200, 30, 30}, 20, 0.6f));
    return Item(sc, 0);
}

// A key card, red or blue.
Canvas KeyCard(bool red)
{
    Scene sc;
    Rgb col = red ? Rgb{220, 30, 30} : Rgb{40, 90, 240};
    Material card = M(col, 1, 0.6f);
    card.paint = [](Vec3 l, Rgb c)
    {
        if (l.y > 0 && std::fabs(l.z) < 6 && l.x > -5 && l.x < -1)
            return Rgb{230, 200, 60};
        if (l.y > 0 && std::fabs(l.z + 3) < 1.2f)
            return Rgb{30, 30, 30};
        return c;
    };
    AddBox(sc, {0, 1, 0}, {9, 0.8f, 6}, card, RotY(20));
    Canvas c = Pickup(sc, 0, 1.6f);
    // A glint so the key catches the eye.
    for (int d = -3; d <= 3; d++)
    {
        Put(c, 64 + d, 104, {255, 255, 255});
        Put(c, 64, 104 + d, {255, 255, 255});
    }
    return c;
}

Canvas RedKeyCard()
{
    return KeyCard(true);
}

Canvas BlueKeyCard()
{
    return KeyCard(false);
}

Canvas SteelDrum()
{
    Scene sc;
    AddCylinder(sc, {0, 0, 0}, {0, 40, 0}, 13, 13, M({90, 110, 130}, 1, 0.6f));
    for (float y : {12.0f, 28.0f})
        AddCylinder(sc, {0, y - 1, 0}, {0, y + 1, 0}, 13.6f, 13.6f, M({70, 86, 100}, 2, 0.6f));
    return Prop(sc, 14);
}

Canvas PileOfBones()
{
    Scene sc;
    Rng r = MakeRng(730);
    for (int k = 0; k < 8; k++)
    {
        Vec3 a = {(Uniform(r) - 0.5f) * 40, 2, (Uniform(r) - 0.5f) * 24};
        float ang = Uniform(r) * kPi;
        Vec3 b = a + Vec3{std::cos(ang) * 16, 1, std::sin(ang) * 10};
        AddCapsule(sc, a, b, 1.6f, 1.6f, M({220, 214, 190}, k));
        AddSphere(sc, a, 2.6f, M({220, 214, 190}, k));
        AddSphere(sc, b, 2.6f, M({220, 214, 190}, k));
    }
    Material skull = M({230, 224, 200}, 20, 0.2f);
    skull.paint = [](Vec3 l, Rgb c)
    {
        if (l.z > 3 && l.y > -1 && std::fabs(std::fabs(l.x) - 2.2f) < 1.3f)
            return Rgb{20, 16, 14};
        return c;
    };
    AddEllipsoid(sc, {4, 6, 8}, {6, 6, 6.5f}, skull);
    return Item(sc, 10);
}

Canvas RoastMeat()
{
    Scene sc;
    AddEllipsoid(sc, {0, 6, 0}, {12, 7, 9}, M({160, 70, 30}, 1, 0.5f));
    AddCapsule(sc, {8, 6, 4}, {18, 7, 8}, 2, 2, M({240, 232, 210}, 2));
    AddSphere(sc, {19, 7, 8.5f}, 3, M({240, 232, 210}, 2));
    return Pickup(sc);
}

Canvas WaterBottle()
{
    Scene sc;
    AddCylinder(sc, {0, 0, 0}, {0, 20, 0}, 5.5f, 5.5f, M({120, 190, 250}, 1, 0.9f));
    AddCylinder(sc, {0, 20, 0}, {0, 24, 0}, 5.5f, 2.5f, M({120, 190, 250}, 1, 0.9f));
    AddCylinder(sc, {0, 24, 0}, {0, 27, 0}, 2.6f, 2.6f, M({40, 80, 220}, 2, 0.5f));
    AddCylinder(sc, {0, 7, 0}, {0, 13, 0}, 5.8f, 5.8f, M({40, 80, 220}, 3, 0.3f));
    return Pickup(sc, 0, 1.1f, 20);
}

Canvas PistolClip()
{
    Scene sc;
    AddBox(sc, {0, 2, 0}, {3, 2, 8}, M({100, 102, 112}, 1, 0.5f), RotY(30));
    AddBox(sc, {0, 4.5f, -6}, {2.5f, 0.8f, 2}, M({200, 170, 60}, 2, 0.7f), RotY(30));
    return Pickup(sc, 0, 1.5f);
}

Canvas Pw87Pickup()
{
    return GunPickup(Gun::Pw87, 3, 1.0f);
}

Canvas CryoBowPickup()
{
    return GunPickup(Gun::CryoBow, 3, 1.0f);
}

Canvas NailgunPickup()
{
    return GunPickup(Gun::Nailgun, 6, 1.1f);
}

Canvas BagOfKoins()
{
    Scene sc;
    AddEllipsoid(sc, {0, 9, 0}, {10, 9, 9}, M({170, 130, 70}, 1, 0.1f));
    AddCylinder(sc, {0, 16, 0}, {0, 21, 0}, 4, 6, M({170, 130, 70}, 1, 0.1f));
    AddCapsule(sc, {-4, 16, 2}, {4, 16, 2}, 1, 1, M({90, 60, 30}, 2));
    for (int k = 0; k < 4; k++)
        AddCylinder(sc, {12.0f + k * 3, 0, 6.0f - k * 4}, {12.0f + k * 3, 1.2f, 6.0f - k * 4}, 3, 3,
                    M({250, 210, 60}, 3 + k, 0.8f));
    return Pickup(sc);
}

Canvas Battery()
{
    Scene sc;
    AddBox(sc, {0, 7, 0}, {12, 7, 8}, M({40, 40, 46}, 1, 0.4f));
    AddBox(sc, {0, 10, 8.2f}, {10, 3, 0.4f}, M({250, 200, 30}, 2));
    for (float x : {-6.0f, 6.0f})
        AddCylinder(sc, {x, 14, 0}, {x, 17, 0}, 2, 2,
                    M(x < 0 ? Rgb{220, 30, 30} : Rgb{200, 200, 200}, 3, 0.6f));
    return Pickup(sc);
}

Canvas CircuitBoards()
{
    Scene sc;
    Material pcb = M({30, 120, 40}, 1, 0.3f);
    pcb.paint = [](Vec3 l, Rgb c)
    {
        if (std::fmod(std::fabs(l.x) + 20, 4.0f) < 0.6f ||
            std::fmod(std::fabs(l.z) + 20, 5.0f) < 0.5f)
            return Rgb{220, 190, 80};
        return c;
    };
    AddBox(sc, {0, 1, 0}, {12, 1, 8}, pcb, RotY(15));
    AddBox(sc, {4, 3, 3}, {10, 1, 7}, pcb, RotY(-20));
    AddBox(sc, {2, 4.5f, 2}, {3, 1, 3}, M({30, 30, 30}, 2, 0.5f));
    AddBox(sc, {-5, 4.5f, -1}, {2, 1, 2}, M({30, 30, 30}, 3, 0.5f));
    return Pickup(sc, 0, 1.3f);
}

// Can of gasoline.
Canvas GasolineCan()
{
    Scene sc;
    AddBox(sc, {0, 12, 0}, {10, 12, 5}, M({200, 30, 24}, 1, 0.5f));
    AddCylinder(sc, {6, 24, 0}, {9, 29, 0}, 2, 2, M({220, 200, 40}, 2, 0.5f));
    AddCapsule(sc, {-6, 25, 0}, {2, 25, 0}, 1.5f, 1.5f, M({150, 20, 20}, 3));
    return Pickup(sc);
}

Canvas Medkit()
{
    Scene sc;
    Material box = M({240, 240, 236}, 1, 0.4f);
    box.paint = [](Vec3 l, Rgb c)
    {
        if (l.y > 4.5f && ((std::fabs(l.x) < 2.5f && std::fabs(l.z) < 7) ||
                           (std::fabs(l.z) < 2.5f && std::fabs(l.x) < 7)))
            return Rgb{220, 20, 20};
        return c;
    };
    AddBox(sc, {0, 5, 0}, {12, 5, 9}, box);
    AddCapsule(sc, {-5, 11, 0}, {5, 11, 0}, 1, 1, M({40, 40, 40}, 2));
    return Pickup(sc);
}

// Data disc on the floor.
Canvas DataDisc()
{
    Scene sc;
    Material disc = M({40, 40, 60}, 1, 0.7f);
    disc.paint = [](Vec3 l, Rgb c)
    {
        if (l.y > 0 && l.z > 2 && std::fabs(l.x) < 4)
            return Rgb{190, 190, 200};
        if (l.y > 0 && l.z < -1 && std::fabs(l.x) < 5)
            return Rgb{240, 230, 200};
        return c;
    };
    AddBox(sc, {0, 0.8f, 0}, {6, 0.8f, 6}, disc, RotY(25));
    Canvas c = Item(sc, 0, 1.8f);
    DrawTextCentred(c, 0, 64, 96, "LOG", {120, 240, 255});
    return c;
}

Canvas ComputerTerminal()
{
    Scene sc;
    AddBox(sc, {0, 20, 0}, {16, 20, 12}, M({190, 186, 170}, 1, 0.3f));
    AddBox(sc, {0, 48, -2}, {15, 12, 11}, M({190, 186, 170}, 2, 0.3f));
    Material scr = Glow({20, 60, 30}, 3);
    scr.paint = [](Vec3 l, Rgb c)
    {
        if (std::fmod(l.y + 20, 3.0f) < 1.0f && l.x < 6 - std::fmod(l.y * 7, 9.0f))
            return Rgb{80, 255, 110};
        return c;
    };
    AddBox(sc, {0, 49, 9.2f}, {11, 8, 0.5f}, scr);
    AddBox(sc, {0, 41, 14}, {13, 1.5f, 4}, M({80, 80, 80}, 4), RotX(10));
    return Prop(sc, 12);
}

Canvas Bookcase()
{
    Scene sc;
    AddBox(sc, {0, 48, 0}, {24, 48, 8}, M({110, 70, 36}, 1, 0.1f));
    Material books = M({30, 20, 10}, 2);
    books.paint = [](Vec3 l, Rgb c)
    {
        int shelf = static_cast<int>((l.y + 44) / 22);
        float sy = std::fmod(l.y + 44, 22.0f);
        if (sy < 2.5f)
            return Rgb{110, 70, 36};
        int k = static_cast<int>((l.x + 22) / 3.2f);
        if (sy > 20 - static_cast<float>((k * 7 + shelf * 3) % 6))
            return c;
        const Rgb cols[5] = {
            {160, 30, 30}, {30, 60, 140}, {40, 120, 50}, {170, 140, 60}, {100, 40, 110}};
        return cols[(k + shelf * 2) % 5];
    };
    AddBox(sc, {0, 48, 8.2f}, {22, 44, 0.5f}, books);
    return Prop(sc, 8, -12);
}

// Diary on the floor.
Canvas Diary()
{
    Scene sc;
    AddBox(sc, {0, 1.5f, 0}, {8, 1.5f, 10}, M({110, 30, 30}, 1, 0.3f), RotY(-20));
    AddBox(sc, {0.4f, 1.5f, 0}, {7.6f, 1.2f, 9.6f}, M({240, 230, 200}, 2), RotY(-20));
    AddBox(sc, {0, 3.1f, 0}, {8, 0.2f, 10}, M({110, 30, 30}, 3, 0.3f), RotY(-20));
    Canvas c = Item(sc, 0, 1.6f);
    DrawTextCentred(c, 0, 64, 96, "LOG", {255, 230, 160});
    return c;
}

// Stone statue of a hooded figure.
Canvas HoodedStatue()
{
    Scene sc;
    HumanStyle s;
    s.height = 90;
    s.skin = s.shirt = s.pants = s.boots = s.hair = s.coatColour = s.gear = {170, 166, 156};
    s.coat = 1.0f;
    s.headgear = Headgear::Hood;
    HumanPose p = PoseStand(s);
    p.shoulder[0] = p.shoulder[1] = 40;
    p.shoulderOut[0] = p.shoulderOut[1] = 0;
    p.elbow[0] = p.elbow[1] = 90;
    BuildHuman(sc, s, p);
    for (Prim& pr : sc.prims)
        pr.centre.y += 12;
    AddBox(sc, {0, 6, 0}, {20, 6, 16}, M({140, 136, 126}, 30));
    return Prop(sc, 8);
}

Canvas NailBelt()
{
    Scene sc;
    for (int k = 0; k < 8; k++)
    {
        float a = k * 0.45f - 1.6f;
        Vec3 p = {std::cos(a) * 12, 2, std::sin(a) * 8};
        AddBox(sc, p, {2.5f, 2, 1.5f}, M({120, 90, 40}, 1), RotY(-a * 57));
        AddCylinder(sc, p + Vec3{0, 2, 0}, p + Vec3{0, 5, 0}, 0.6f, 0.6f,
                    M({200, 200, 210}, 2, 0.7f));
    }
    return Pickup(sc, 0, 1.3f);
}

Canvas FireHydrant()
{
    Scene sc;
    AddCylinder(sc, {0, 0, 0}, {0, 4, 0}, 10, 9, M({200, 30, 20}, 1, 0.5f));
    AddCylinder(sc, {0, 4, 0}, {0, 30, 0}, 7, 7, M({210, 30, 20}, 1, 0.5f));
    AddEllipsoid(sc, {0, 31, 0}, {7, 5, 7}, M({210, 30, 20}, 2, 0.5f));
    for (float x : {-1.0f, 1.0f})
        AddCylinder(sc, {x * 6, 20, 0}, {x * 11, 20, 0}, 3, 3, M({200, 200, 40}, 3, 0.5f));
    AddCylinder(sc, {0, 18, 6}, {0, 18, 10}, 4, 4, M({200, 200, 40}, 3, 0.5f));
    return Prop(sc, 14);
}

Canvas PowerCells()
{
    Scene sc;
    for (int k = 0; k < 3; k++)
    {
        float x = (k - 1) * 7.0f;
        AddCylinder(sc, {x, 0, 0}, {x, 16, 0}, 3, 3, Glow({120, 255, 80}, 1 + k));
        AddCylinder(sc, {x, 16, 0}, {x, 18, 0}, 3.3f, 3.3f, M({150, 150, 160}, 5, 0.6f));
        AddCylinder(sc, {x, -0.5f, 0}, {x, 1.5f, 0}, 3.3f, 3.3f, M({150, 150, 160}, 6, 0.6f));
    }
    return Pickup(sc, -10, 1.2f, 20);
}

// Box of AK rounds.
Canvas AkRoundsBox()
{
    Scene sc;
    AddBox(sc, {0, 6, 0}, {13, 6, 8}, M({90, 100, 50}, 1, 0.3f));
    AddBox(sc, {0, 12.5f, 0}, {13.5f, 0.6f, 8.5f}, M({80, 90, 44}, 2, 0.3f));
    Canvas c = Pickup(sc);
    DrawTextCentred(c, 0, 64, 104, "7.62", {250, 230, 120});
    return c;
}

Canvas DeadTree()
{
    Canvas c = MakeCanvas(128, 128);
    Rng r = MakeRng(740);
    std::function<void(float, float, float, float, int)> branch =
        [&](float x, float y, float a, float len, int depth)
    {
        float x2 = x + std::cos(a) * len, y2 = y - std::sin(a) * len;
        Line(c, x, y, x2, y2, 1.2f + depth * 1.3f, Scale({90, 70, 50}, 0.8f + depth * 0.05f));
        if (depth == 0)
            return;
        int kids = depth > 3 ? 2 : 3;
        for (int k = 0; k < kids; k++)
            branch(x2, y2, a + (Uniform(r) - 0.5f) * 1.3f, len * 0.7f, depth - 1);
    };
    branch(64, 127, kPi / 2, 34, 5);
    return c;
}

Canvas BrokenGenerator()
{
    Scene sc;
    AddBox(sc, {0, 18, 0}, {24, 18, 14}, M({200, 150, 30}, 1, 0.4f));
    AddCylinder(sc, {-8, 36, 0}, {-8, 46, 0}, 4, 3, M({60, 60, 64}, 2, 0.5f));
    AddBox(sc, {10, 30, 14.5f}, {8, 6, 0.5f}, M({40, 40, 44}, 3));
    Canvas c = Prop(sc, 14);
    Sparks(c, 72, 72, 741, 14);
    for (int k = 0; k < 5; k++)
        FillCircle(c, 52 + k * 1.0f, 60 - k * 6.0f, 2 + k * 0.6f, {100, 100, 100});
    return c;
}

Canvas BodyArmour()
{
    Scene sc;
    Material vest = M({84, 108, 156}, 1, 0.3f);
    vest.paint = [](Vec3 l, Rgb c)
    {
        if (std::fabs(l.x) < 1.0f)
            return Rgb{30, 30, 30};
        if (std::fmod(std::fabs(l.z) + 20, 7.0f) < 1.2f)
            return Scale(c, 0.7f);
        return c;
    };
    AddEllipsoid(sc, {0, 3, 0}, {13, 3, 15}, vest);
    for (float x : {-7.0f, 7.0f})
        AddBox(sc, {x, 4, 14}, {3, 1.5f, 4}, M({64, 80, 116}, 2, 0.3f));
    AddBox(sc, {0, 6.5f, -2}, {4, 0.6f, 3}, M({230, 200, 40}, 3));
    return Pickup(sc);
}

// Can of soda.
Canvas SodaCan()
{
    Scene sc;
    AddCylinder(sc, {0, 0, 0}, {0, 12, 0}, 4, 4, M({40, 120, 230}, 1, 0.8f));
    AddCylinder(sc, {0, 4, 0}, {0, 8, 0}, 4.2f, 4.2f, M({250, 250, 250}, 2, 0.5f));
    AddCylinder(sc, {0, 12, 0}, {0, 13, 0}, 3.5f, 3.5f, M({200, 200, 210}, 3, 0.8f));
    return Pickup(sc, 0, 1.3f, 20);
}

Canvas Dumpster()
{
    Scene sc;
    AddBox(sc, {0, 24, 0}, {30, 20, 18}, M({40, 110, 50}, 1, 0.3f));
    AddBox(sc, {0, 46, -3}, {31, 2, 19}, M({30, 90, 40}, 2, 0.3f), RotX(-8));
    for (float x : {-24.0f, 24.0f})
        AddCylinder(sc, {x, 3, 12}, {x, 3, 16}, 3, 3, M({30, 30, 30}, 3));
    AddBox(sc, {-8, 50, 6}, {8, 3, 5}, M({60, 60, 60}, 4), RotZ(15));
    return Prop(sc, 14);
}

// Desk with a computer.
Canvas ComputerDesk()
{
    Scene sc;
    AddBox(sc, {0, 26, 0}, {28, 2, 14}, M({130, 86, 44}, 1, 0.2f));
    for (float x : {-24.0f, 24.0f})
        AddBox(sc, {x, 12, 0}, {3, 12, 13}, M({110, 70, 36}, 2, 0.2f));
    AddBox(sc, {0, 42, -4}, {11, 9, 8}, M({190, 186, 170}, 3, 0.3f));
    Material scr = Glow({20, 40, 80}, 4);
    scr.paint = [](Vec3 l, Rgb c) {
        return std::fmod(l.y + 20, 2.5f) < 0.8f && l.x < 5 ? Rgb{120, 200, 255} : c;
    };
    AddBox(sc, {0, 43, 4.2f}, {8, 6, 0.5f}, scr);
    AddBox(sc, {0, 28.5f, 8}, {10, 0.8f, 3}, M({60, 60, 60}, 5));
    return Prop(sc, 14);
}

Canvas InformationKiosk()
{
    Scene sc;
    AddCylinder(sc, {0, 0, 0}, {0, 6, 0}, 12, 12, M({80, 80, 86}, 1, 0.4f));
    AddBox(sc, {0, 40, 0}, {9, 34, 7}, M({60, 60, 70}, 2, 0.5f));
    Material scr = Glow({20, 30, 60}, 3);
    scr.paint = [](Vec3 l, Rgb c)
    {
        if (l.y > 8)
            return Rgb{60, 200, 255};
        return std::fmod(l.y + 40, 4.0f) < 1.2f && std::fabs(l.x) < 5 ? Rgb{200, 240, 255} : c;
    };
    AddBox(sc, {0, 52, 7.2f}, {7, 14, 0.5f}, scr);
    Canvas c = Prop(sc, 10);
    DrawTextCentred(c, 0, 60, 48, "INFO", {255, 255, 255});
    return c;
}

// Box of shells.
Canvas ShellsBox()
{
    Scene sc;
    AddBox(sc, {0, 6, 0}, {12, 6, 7}, M({200, 30, 24}, 1, 0.3f));
    for (int k = 0; k < 4; k++)
        AddCylinder(sc, {-7.5f + k * 5, 12, 0}, {-7.5f + k * 5, 16, 0}, 2, 2,
                    M({220, 180, 50}, 2 + k, 0.7f));
    Canvas c = Pickup(sc);
    DrawTextCentred(c, 0, 64, 104, "12GA", {250, 230, 120});
    return c;
}

Canvas Rubble()
{
    Scene sc;
    Rng r = MakeRng(750);
    for (int k = 0; k < 14; k++)
    {
        // Each lump draws its tilt, its turn, its shade, its size,
        // then its place.
        float tilt = (Uniform(r) - 0.5f) * 40;
        float turn = Uniform(r) * 90;
        float shade = 0.7f + Uniform(r) * 0.5f;
        Vec3 half = {4 + Uniform(r) * 8, 3 + Uniform(r) * 6, 4 + Uniform(r) * 6};
        Vec3 at = {(Uniform(r) - 0.5f) * 60, 4 + Uniform(r) * 12, (Uniform(r) - 0.5f) * 30};
        AddBox(sc, at, half, M(Scale({140, 136, 128}, shade), k, 0.1f), RotY(turn) * RotZ(tilt));
    }
    AddCylinder(sc, {-10, 14, 0}, {20, 30, 4}, 0.8f, 0.8f, M({150, 80, 40}, 30));
    return Prop(sc, 18);
}

// Every placed object and pickup by its sprite number, in order.
struct StaticRecipe
{
    int sprite;
    Canvas (*draw)();
};

constexpr StaticRecipe kStaticRecipes[] = {
    {SPR_STAT_GASMASK, GasMask},
    {SPR_STAT_TREE, PottedTree},
    {SPR_STAT_CRATES, StackedCrates},
    {SPR_STAT_OILDRUM, BurningOilDrum},
    {SPR_STAT_LAMP, LitLamp},
    {SPR_STAT_AK47, Ak47Pickup},
    {SPR_STAT_ALCOHOL, BottleOfAlcohol},
    {SPR_STAT_NUKEGUN, NukegunPickup},
    {SPR_STAT_CURTAIN, Curtain},
    {SPR_STAT_OMEGA, OmegaPickup},
    {SPR_STAT_COBWEB, Cobwebs},
    {SPR_STAT_MINE, Landmine},
    {SPR_STAT_TAPE, PoliceTape},
    {SPR_STAT_TABLE, MetalTable},
    {SPR_STAT_TRASH, ScatteredTrash},
    {SPR_STAT_FENCE, ChainLinkFence},
    {SPR_STAT_PW87, Pw87Pickup},
    {SPR_STAT_CHAINS, HangingChains},
    {SPR_STAT_STREETLAMP, StreetLamp},
    {SPR_STAT_ROOTS, HangingRoots},
    {SPR_STAT_KEY1, RedKeyCard},
    {SPR_STAT_KEY2, BlueKeyCard},
    {SPR_STAT_DRUM, SteelDrum},
    {SPR_STAT_BONES, PileOfBones},
    {SPR_STAT_MEAT, RoastMeat},
    {SPR_STAT_WATER, WaterBottle},
    {SPR_STAT_CLIP, PistolClip},
    {SPR_STAT_CRYOBOW, CryoBowPickup},
    {SPR_STAT_NAILGUN, NailgunPickup},
    {SPR_STAT_TREASURE100, BagOfKoins},
    {SPR_STAT_TREASURE500, Battery},
    {SPR_STAT_TREASURE1000, CircuitBoards},
    {SPR_STAT_TREASURE5000, GasolineCan},
    {SPR_STAT_MEDKIT, Medkit},
    {SPR_STAT_DISC, DataDisc},
    {SPR_STAT_BARS, IronBars},
    {SPR_STAT_TERMINAL, ComputerTerminal},
    {SPR_STAT_BOOKCASE, Bookcase},
    {SPR_STAT_DIARY, Diary},
    {SPR_STAT_STATUE, HoodedStatue},
    {SPR_STAT_BANNER, OrderBanner},
    {SPR_STAT_PLANKS, PlankBarricade},
    {SPR_STAT_CABLES, SparkingCables},
    {SPR_STAT_NAILBELT, NailBelt},
    {SPR_STAT_GLASSPANE, CrackedGlassPane},
    {SPR_STAT_HYDRANT, FireHydrant},
    {SPR_STAT_CELLS, PowerCells},
    {SPR_STAT_RAILING, MetalRailing},
    {SPR_STAT_SANDBAGS, SandbagWall},
    {SPR_STAT_ELECFENCE, ElectricFence},
    {SPR_STAT_BARRIER, GraffitiBarrier},
    {SPR_STAT_SHUTTER, ShopShutter},
    {SPR_STAT_AKROUNDS, AkRoundsBox},
    {SPR_STAT_DEADTREE, DeadTree},
    {SPR_STAT_GENERATOR, BrokenGenerator},
    {SPR_STAT_ARMOR, BodyArmour},
    {SPR_STAT_DRINK, SodaCan},
    {SPR_STAT_DUMPSTER, Dumpster},
    {SPR_STAT_DESK, ComputerDesk},
    {SPR_STAT_KIOSK, InformationKiosk},
    {SPR_STAT_CAGE, SteelMeshCage},
    {SPR_STAT_SHELLS, ShellsBox},
    {SPR_LAMP_OFF, DarkLamp},
    {SPR_STAT_RUBBLE, Rubble},
};

constexpr bool InSpriteOrder()
{
    for (size_t i = 1; i < std::size(kStaticRecipes); i++)
        if (kStaticRecipes[i - 1].sprite >= kStaticRecipes[i].sprite)
            return false;
    return true;
}
static_assert(InSpriteOrder(), "one generator a sprite, in sprite order");

} // namespace

Canvas DrawStaticObject(int n)
{
    const StaticRecipe* end = std::end(kStaticRecipes);
    const StaticRecipe* r =
        std::lower_bound(std::begin(kStaticRecipes), end, n,
                         [](const StaticRecipe& a, int sprite) { return a.sprite < sprite; });
    if (r == end || r->sprite != n)
        return MakeCanvas(128, 128);
    return r->draw();
}

} // namespace datakit::art
