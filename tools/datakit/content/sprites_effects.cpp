// Projectiles, smoke, fire, explosions and splashes, the weapon in the
// player's hands and the overlays drawn over the view (compass, recording
// marker). The weapon and the overlays are drawn over the whole view: the
// sprite's 128 rows span the view's height, so the hands reach up from the
// bottom rows and the overlays sit in the top rows.
#include "sprites.h"

#include <algorithm>
#include <cmath>

#include "art_guns.h"
#include "art_figure.h"
#include "fonts.h"

namespace datakit::art
{

namespace
{

constexpr float kPi = 3.14159265f;

// A round cloud of noise, coloured from core to rim by t (0 centre, 1 rim).
void Cloud(Canvas& c, float cx, float cy, float r, uint32_t seed, float rough,
           const std::function<Rgb(float)>& colour, float squash = 1.0f)
{
    for (int y = static_cast<int>(cy - r * squash - 2); y <= cy + r * squash + 2; y++)
        for (int x = static_cast<int>(cx - r - 2); x <= cx + r + 2; x++)
        {
            float d = std::hypot(x - cx, (y - cy) / squash) / r;
            d += rough * (Fbm(x / 7.0f, y / 7.0f, 0, 3, seed) - 0.5f);
            if (d < 1)
                Put(c, x, y, colour(d));
        }
}

Rgb FireRamp(float t)
{
    if (t < 0.3f)
        return {255, 255, 210};
    if (t < 0.55f)
        return {255, 214, 60};
    if (t < 0.8f)
        return {250, 130, 20};
    return {190, 50, 10};
}

void Flames(Canvas& c, float cx, float base, float w, float h, uint32_t seed, int frame)
{
    for (int y = static_cast<int>(base - h); y <= base; y++)
        for (int x = static_cast<int>(cx - w - 4); x <= cx + w + 4; x++)
        {
            float t = (base - y) / h;
            float n = Fbm(x / 6.0f, (y + frame * 9) / 5.0f, 0, 3, seed);
            float half = w * (1 - t * t) * (0.55f + 0.9f * n);
            if (std::fabs(x - cx) < half)
                Put(c, x, y,
                    FireRamp(std::min(1.0f, t * 0.8f + std::fabs(x - cx) / (half + 1) * 0.5f)));
        }
}

Canvas RocketView(int view)
{
    Scene sc;
    Material body = Mat({200, 200, 206}, 1, 0.6f);
    body.paint = [](Vec3 l, Rgb c) { return std::fabs(l.y + 2) < 1.5f ? Rgb{200, 30, 30} : c; };
    // The rocket flies along +z; the views turn it like an actor.
    AddCylinder(sc, {0, 0, -10}, {0, 0, 10}, 3.5f, 3.5f, body);
    AddCylinder(sc, {0, 0, 10}, {0, 0, 17}, 3.5f, 0.5f, Mat({200, 40, 30}, 2, 0.6f));
    for (int k = 0; k < 4; k++)
    {
        float a = k * kPi / 2;
        AddBox(sc, {std::cos(a) * 4, std::sin(a) * 4, -8},
               {std::fabs(std::cos(a)) * 2 + 0.5f, std::fabs(std::sin(a)) * 2 + 0.5f, 3},
               Mat({90, 90, 96}, 3, 0.4f));
    }
    AddSphere(sc, {0, 0, -13}, 4.5f, Glow({255, 230, 120}, 4));
    AddSphere(sc, {0, 0, -17}, 3.0f, Glow({255, 150, 30}, 4));
    Canvas c = RenderSprite(sc, view, Place::Float, 0, 0, 1.6f, 64);
    return c;
}

// --- The weapon in the player's hands --------------------------------------

const Rgb kSkin = {228, 176, 136};
const Rgb kSleeve = {66, 78, 48};

// Hands and sleeves reaching up from the bottom of the view. Without `fist`
// only the forearm is drawn, for a hand built around a grip.
void Arm(Scene& sc, Vec3 hand, Vec3 elbowDir, int group, bool fist = true)
{
    Vec3 elbow = hand + elbowDir * 44;
    Vec3 toElbow = Normalize(elbow - hand);
    AddCapsule(sc, elbow, hand + toElbow * 16, 11, 8.5f, Mat(kSleeve, group, 0.1f));
    AddCapsule(sc, hand + toElbow * 17, hand, 7, 6.5f, Mat(kSkin, group, 0.2f));
    if (fist)
        AddEllipsoid(sc, hand, {7.5f, 6.5f, 8}, Mat(kSkin, group, 0.2f));
}

// A fist closed round a grip whose axis is `rot`'s z, centred at `at`, for
// a grip of half-width `r` pixels: the palm and four curled fingers, the
// gaps between them in shadow, and the thumb laid over the top finger.
void Fist(Scene& sc, Vec3 at, const Mat3& rot, float r, int group)
{
    Material hand = Mat(kSkin, group, 0.25f);
    const float len = r * 2.2f;
    hand.paint = [len](Vec3 l, Rgb c)
    {
        // Four fingers along the grip, each rounded, darker in the creases.
        float u = (l.z / len + 1) * 2; // 0..4 over the fist's length
        float f = u - std::floor(u);
        if (l.x > 0 && (f < 0.14f || f > 0.86f))
            return Scale(c, 0.62f);
        return l.x > 0 ? Scale(c, 0.9f + 0.2f * std::sin(f * kPi)) : c;
    };
    AddEllipsoid(sc, at, Vec3{r * 1.9f, r * 1.7f, len}, hand, rot);
    Vec3 thumbA = at + rot * Vec3{-r * 0.6f, r * 1.5f, -len * 0.5f};
    Vec3 thumbB = at + rot * Vec3{r * 0.6f, r * 1.7f, len * 0.7f};
    AddCapsule(sc, thumbA, thumbB, r * 0.75f, r * 0.6f, Mat(Scale(kSkin, 0.92f), group, 0.2f));
}

struct HeldGun
{
    Gun gun;
    float scale;
    Vec3 at;
    float recoil = 0; // kicks the gun back and its muzzle up (0..1)
    float lower = 0;  // lowers it out of view (0..1)
    float sway = 0;   // sideways
    float flash = 0;  // size of the muzzle flash in pixels; 0 none
    float smoke = 0;  // a wisp of smoke over the muzzle (0..1)
    int eject = 0;    // a spent case thrown out: 1 leaving the gun, 2 further off
    float pump = 0;
    bool loaded = true;
    bool twoHands = true;
    float tilt = 48;        // how far the barrel leans up and away, degrees
    float turn = 8;         // how far the muzzle turns towards the middle, degrees
    float roll = 0;         // how far the gun turns about its barrel to show a side, degrees
    Vec3 fore = {0, 0, 16}; // where the second hand holds, in the gun's frame
    Vec3 grip = {0, 0, 0};  // where the firing hand holds
};

struct FlashColours
{
    Rgb core, mid, rays;
};

FlashColours FlashOf(Gun g)
{
    switch (g)
    {
        case Gun::Nukegun:
            return {{230, 255, 210}, {160, 255, 90}, {60, 220, 60}};
        case Gun::Nailgun:
            return {{255, 255, 255}, {200, 226, 255}, {120, 170, 255}};
        case Gun::CryoBow:
            return {{240, 255, 255}, {170, 240, 255}, {90, 200, 240}};
        default:
            return {{255, 255, 230}, {255, 226, 80}, {255, 140, 24}};
    }
}

// A muzzle flash drawn flat over the picture: a white-hot core, a ring of
// flame and eight rays of two lengths, `size` pixels from the centre to the
// tip of a long ray.
void Burst(Canvas& c, float cx, float cy, float size, const FlashColours& fc)
{
    for (int k = 0; k < 8; k++)
    {
        float a = k * kPi / 4 + kPi / 8;
        float len = size * (k % 2 ? 0.62f : 1.0f);
        Line(c, cx, cy, cx + std::cos(a) * len, cy + std::sin(a) * len, size * 0.2f, fc.rays);
    }
    FillCircle(c, cx, cy, size * 0.5f, fc.rays);
    FillCircle(c, cx, cy, size * 0.38f, fc.mid);
    FillCircle(c, cx, cy, size * 0.2f, fc.core);
}

// A thin wisp of smoke rising from a point, dithered so the view shows
// through it.
void Wisp(Canvas& c, float cx, float cy, float amount)
{
    for (int k = 0; k < 3; k++)
    {
        float r = (3 + k * 2.5f) * amount + 1;
        float x = cx + std::sin(k * 1.9f) * 4 * amount, y = cy - k * 7 * amount - 4;
        for (int py = static_cast<int>(y - r); py <= y + r; py++)
            for (int px = static_cast<int>(x - r); px <= x + r; px++)
                if (Inside(c, px, py) && ((px + py) & 1) && std::hypot(px - x, py - y) < r)
                    Put(c, px, py, k == 0 ? Rgb{200, 200, 196} : Rgb{150, 150, 148});
    }
}

// A spent case flying out to the right of the gun, turned as it tumbles.
void SpentCase(Canvas& c, float x, float y, float angle, bool shell)
{
    Rgb body = shell ? Rgb{214, 30, 24} : Rgb{230, 184, 60};
    float dx = std::cos(angle), dy = std::sin(angle);
    float len = shell ? 7 : 4.5f;
    Line(c, x - dx * len / 2, y - dy * len / 2, x + dx * len / 2, y + dy * len / 2,
         shell ? 3.4f : 2.2f, body);
    if (shell)
        Line(c, x + dx * len / 2, y + dy * len / 2, x + dx * (len / 2 - 2), y + dy * (len / 2 - 2),
             3.6f, {230, 190, 70});
}

// Renders a gun held before the viewer: seen from behind and above, its
// muzzle towards the middle of the view.
Canvas Held(const HeldGun& h, bool left = false)
{
    Scene sc;
    float mirror = left ? -1.0f : 1.0f;
    // The barrel leans up and away from the viewer, so the gun's top and its
    // length show (the view has no perspective to shorten it). A shot kicks
    // the whole gun up and back towards the viewer and throws its muzzle up.
    Vec3 at = h.at + Vec3{h.sway * mirror - h.recoil * 3 * mirror, -h.lower * 50 + h.recoil * 15,
                          -h.recoil * 10};
    Mat3 rot = RotZ((-6 - h.recoil * 5) * mirror) * RotX(h.tilt - h.recoil * 14) *
               RotY(180 + h.turn * mirror) * RotZ(h.roll * mirror);
    BuildGun(sc, h.gun, at, rot, h.scale, 1, h.pump, h.loaded);
    if (h.gun == Gun::Omega)
    {
        Fist(sc, at + rot * (Vec3{0, -4.2f, -1.2f} * h.scale), rot * RotX(-15) * RotX(90),
             2.0f * h.scale, 2);
        Arm(sc, at + rot * (Vec3{0, -5.5f, -4.5f} * h.scale), Normalize(Vec3{3 * mirror, -5, 3}), 2,
            false);
    }
    else
        Arm(sc, at + rot * (h.grip * h.scale) + Vec3{0, -2, 0}, Normalize(Vec3{4 * mirror, -5, 3}),
            2);
    if (h.twoHands && h.gun != Gun::Omega && h.gun != Gun::Knife)
    {
        // The second hand holds the fore-end (riding the shotgun's pump).
        Vec3 hold = h.fore;
        if (h.gun == Gun::Pw87)
            hold.z -= h.pump * 10;
        Vec3 fore = at + rot * (hold * h.scale) + Vec3{0, -3, 0};
        if (h.gun == Gun::Pw87 || h.gun == Gun::Ak47)
        {
            // A fist closed round the fore-end from below.
            Fist(sc, fore, rot * RotZ(-30 * mirror), 1.9f * h.scale, 3);
            Arm(sc, fore + Vec3{-3 * mirror, -8, 4}, Normalize(Vec3{-3 * mirror, -5, 3}), 3, false);
        }
        else
            Arm(sc, fore, Normalize(Vec3{-3 * mirror, -5, 3}), 3);
    }
    View v;
    v.yaw = 0;
    v.pitch = 0;
    v.scale = 1.0f;
    v.ox = 64 + (left ? -30.0f : 0.0f);
    v.oy = 128;
    Canvas c = Render(sc, v, 128, 128);
    Outline(c, {16, 12, 10});
    // Flash, smoke and cases are drawn flat where the muzzle and the
    // receiver land on the picture.
    Vec3 m = at + rot * (MuzzleOf(h.gun) * h.scale);
    float mx = v.ox + m.x, my = v.oy - m.y;
    if (h.smoke > 0)
        Wisp(c, mx, my - 2, h.smoke);
    if (h.flash > 0)
        Burst(c, mx, my - h.flash * 0.3f, h.flash, FlashOf(h.gun));
    if (h.eject > 0)
    {
        Vec3 port = at + rot * (Vec3{0, 4, 4} * h.scale);
        float px = v.ox + port.x + mirror * (h.eject == 1 ? 12 : 26);
        float py = v.oy - port.y - (h.eject == 1 ? 10 : 6);
        SpentCase(c, px, py, h.eject == 1 ? 0.5f : 2.0f, h.gun == Gun::Pw87);
    }
    return c;
}

// A rotation taking a model's +z to `along` and its +y as near to `up` as
// the two allow.
Mat3 Facing(Vec3 along, Vec3 up)
{
    Vec3 z = Normalize(along);
    Vec3 x = Normalize(Cross(up, z));
    Vec3 y = Cross(z, x);
    Mat3 r;
    const Vec3 cols[3] = {x, y, z};
    for (int c = 0; c < 3; c++)
    {
        r.m[0][c] = cols[c].x;
        r.m[1][c] = cols[c].y;
        r.m[2][c] = cols[c].z;
    }
    return r;
}

Canvas KnifeFrame(int step)
{
    // 0 ready, 1 drawn back to the right, 2 slashing across, 3 follow-through
    // to the left, 4 coming back. The blade shows its flat to the viewer and
    // its edge leads the cut.
    struct Pose
    {
        Vec3 hand;
        float angle; // of the blade on the screen, degrees from +x
        float lean;  // of the blade away from the viewer, 0..1
        Vec3 elbow;
    };
    const Pose poses[5] = {
        {{26, 24, 10}, 112, 0.35f, {0.55f, -1, 0.3f}},
        {{38, 40, 10}, 84, 0.5f, {0.3f, -1, 0.3f}},
        {{2, 44, 16}, 168, 0.3f, {0.9f, -1, 0.4f}},
        {{-20, 34, 14}, 200, 0.3f, {1.1f, -0.6f, 0.4f}},
        {{20, 18, 10}, 126, 0.35f, {0.6f, -1, 0.3f}},
    };
    const Pose& p = poses[step >= 0 && step < 5 ? step : 0];
    float a = p.angle * kPi / 180.0f;
    Vec3 along = {std::cos(a), std::sin(a), -p.lean};
    // The edge (the model's -y) leads the cut: downwards at rest, towards the
    // left while slashing.
    Vec3 spine = step == 1 ? Vec3{1, 0.2f, 0} : Vec3{-std::sin(a), std::cos(a), 0} * -1.0f;
    if (step == 2 || step == 3)
        spine = {0, 1, 0.2f};
    Scene sc;
    Mat3 rot = Facing(along, spine);
    // The fist closes round the middle of the handle.
    const float k = 3.0f;
    BuildGun(sc, Gun::Knife, p.hand + rot * Vec3{0, 0, 3 * k}, rot, k, 1);
    Fist(sc, p.hand, rot, 2.1f * k, 2);
    Arm(sc, p.hand, Normalize(p.elbow), 2, false);
    View v;
    v.pitch = 0;
    v.ox = 64;
    v.oy = 128;
    Canvas c = Render(sc, v, 128, 128);
    Outline(c, {16, 12, 10});
    if (step == 2)
    {
        // The swish of the cut: a fading band along the path of the tip,
        // from where the blade was drawn back to where it is now.
        const float x0 = 112, y0 = 58, cx = 72, cy = 34, x1 = 34, y1 = 70;
        for (int k = 0; k <= 120; k++)
        {
            float t = k / 120.0f, u = 1 - t;
            float x = u * u * x0 + 2 * u * t * cx + t * t * x1;
            float y = u * u * y0 + 2 * u * t * cy + t * t * y1;
            float half = 0.6f + 2.4f * t;
            for (float d = -half; d <= half; d += 0.5f)
                if (Inside(c, static_cast<int>(x), static_cast<int>(y + d)) &&
                    At(c, static_cast<int>(x), static_cast<int>(y + d)).a == 0)
                    Put(c, static_cast<int>(x), static_cast<int>(y + d),
                        Mix({120, 130, 150}, {240, 244, 255},
                            t * (1 - 0.6f * std::fabs(d) / half)));
        }
    }
    return c;
}

// One pistol of the Omega 50 at a step of its shot: 1 the finger takes up
// the trigger, 2 the shot (flash, the slide back), 3 and 4 the kick settling
// with the case thrown out and a wisp of smoke.
HeldGun PistolAt(int step)
{
    HeldGun h{Gun::Omega, 4.6f, {10, 34, 0}};
    h.twoHands = false;
    h.tilt = 50;
    h.turn = 16;
    h.roll = 22;
    const float recoil[5] = {0, 0.1f, 1.0f, 0.55f, 0.2f};
    const float slide[5] = {0, 0, 1.0f, 0.6f, 0};
    h.recoil = recoil[std::clamp(step, 0, 4)];
    h.pump = slide[std::clamp(step, 0, 4)];
    h.flash = step == 2 ? 21.0f : 0;
    h.smoke = step == 3 ? 0.6f : (step == 4 ? 0.9f : 0);
    h.eject = step == 3 ? 1 : (step == 4 ? 2 : 0);
    return h;
}

Canvas WeaponFrame(int weapon, int step)
{
    switch (weapon)
    {
        case 0:
            return KnifeFrame(step);
        case 1:
            return Held(PistolAt(step));
        case 2:
        {
            // Two pistols fire one after the other: the right at step 2, the
            // left (its mirror image) at step 3, when the pair fires again.
            HeldGun right = PistolAt(step);
            HeldGun left = PistolAt(step == 3 ? 2 : (step == 4 ? 3 : (step == 2 ? 1 : step)));
            for (HeldGun* h : {&right, &left})
            {
                h->at = {34, 34, 0};
                h->scale = 4.2f;
            }
            Canvas c = Held(right);
            Blit(c, MirrorX(Held(left)), 0, 0);
            return c;
        }
        case 3:
        {
            // 1 aim, 2 the blast, 3 the kick, 4-7 the pump racked back and
            // forward with the gun turned over to show it and the red shell
            // thrown out, 8 back to the ready.
            HeldGun h{Gun::Pw87, 3.3f, {12, 18, 0}};
            h.tilt = 30;
            h.turn = 10;
            h.roll = 40;
            h.fore = {0, -0.4f, 22};
            h.grip = {-1.6f, -2.0f, -2.0f};
            const float pump[9] = {0, 0, 0, 0, 0.5f, 1, 1, 0.5f, 0};
            const float recoil[9] = {0, 0.1f, 1.0f, 0.8f, 0.4f, 0.3f, 0.3f, 0.2f, 0.05f};
            const float roll[9] = {0, 0, 0, 0, 10, 18, 18, 10, 0};
            const float sway[9] = {0, 0, 0, 0, -4, -8, -8, -4, 0};
            int i = std::clamp(step, 0, 8);
            h.pump = pump[i];
            h.recoil = recoil[i];
            h.roll += roll[i];
            h.sway = sway[i];
            h.flash = i == 2 ? 30.0f : 0;
            h.smoke = i == 3 ? 0.8f : (i == 4 ? 1.0f : 0);
            h.eject = i == 5 ? 1 : (i == 6 ? 2 : 0);
            return Held(h);
        }
        case 4:
        {
            HeldGun h{Gun::CryoBow, 2.5f, {10, 16, 0}};
            // 0 ready, 1 aim, 2 loose, 3 string back, 4 lowered, 5 a new bolt,
            // 6 drawing, 7 loaded.
            const float pump[8] = {0, 0, 1, 1, 0.6f, 0.6f, 0.3f, 0};
            h.pump = pump[step];
            h.loaded = step < 2 || step >= 6;
            if (step == 2)
            {
                h.recoil = 0.8f;
                h.flash = 11;
            }
            if (step == 3)
                h.recoil = 0.4f;
            if (step == 4 || step == 5)
                h.lower = 0.3f;
            Canvas c = Held(h);
            if (step == 2)
                for (int k = 0; k < 10; k++)
                    Put(c, 60 + k % 5, 50 - k * 3, {200, 250, 255});
            return c;
        }
        case 5:
        {
            // 1 the trigger, 2 a shot (flash), 3 the kick with the case
            // thrown out; held down, steps 2 and 3 take turns.
            HeldGun h{Gun::Ak47, 3.4f, {10, 10, 0}};
            h.tilt = 38;
            h.turn = 8;
            h.roll = 28;
            h.fore = {0, -0.6f, 18};
            h.grip = {-1.6f, -2.0f, -2.0f};
            const float recoil[5] = {0, 0.15f, 0.75f, 0.5f, 0.15f};
            int i = std::clamp(step, 0, 4);
            h.recoil = recoil[i];
            h.flash = i == 2 ? 24.0f : 0;
            h.smoke = i == 4 ? 0.6f : 0;
            h.eject = i == 3 ? 1 : (i == 4 ? 2 : 0);
            return Held(h);
        }
        case 6:
        {
            // Two nails a press, at steps 2 and 3, each with a spark.
            HeldGun h{Gun::Nailgun, 2.7f, {10, 16, 0}};
            const float recoil[5] = {0, 0.1f, 0.7f, 0.6f, 0.2f};
            int i = std::clamp(step, 0, 4);
            h.recoil = recoil[i];
            h.flash = i == 2 ? 14.0f : (i == 3 ? 11.0f : 0);
            h.smoke = i == 4 ? 0.5f : 0;
            return Held(h);
        }
        case 7:
        {
            // 1 the core charges (a ring of light), 2 and 3 two green
            // blasts, 4 the gun vents as it cools.
            HeldGun h{Gun::Nukegun, 2.6f, {10, 14, 0}};
            const float recoil[5] = {0, 0.1f, 1.0f, 0.7f, 0.25f};
            int i = std::clamp(step, 0, 4);
            h.recoil = recoil[i];
            h.flash = i == 2 ? 24.0f : (i == 3 ? 18.0f : 0);
            h.smoke = i == 4 ? 1.0f : 0;
            Canvas c = Held(h);
            if (i == 1)
                for (int k = 0; k < 16; k++)
                {
                    float a = k * kPi / 8;
                    FillCircle(c, 70 + std::cos(a) * 12, 64 + std::sin(a) * 7, 1.3f,
                               {180, 255, 120});
                }
            return c;
        }
        default:
            return MakeCanvas(128, 128);
    }
}

// The compass: a dial in the top rows with a needle pointing north and the
// letters of the direction faced.
Canvas Compass(int dir)
{
    Canvas c = MakeCanvas(128, 128);
    float cx = 64, cy = 13, r = 11;
    for (int y = 0; y < 28; y++)
        for (int x = 48; x < 80; x++)
        {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d <= r + 1)
                Put(c, x, y, d > r - 1 ? Rgb{180, 150, 60} : Rgb{20, 24, 30});
        }
    // Facing dir*45 degrees clockwise from north: north turns the other way.
    float a = -dir * kPi / 4;
    float nx = std::sin(a), ny = -std::cos(a);
    Line(c, cx, cy, cx + nx * (r - 2), cy + ny * (r - 2), 1.6f, {230, 40, 30});
    Line(c, cx, cy, cx - nx * (r - 3), cy - ny * (r - 3), 1.2f, {220, 220, 220});
    Put(c, 64, 13, {255, 255, 255});
    static const char* names[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    DrawTextCentred(c, 0, 64, 26, names[dir], {255, 230, 120});
    return c;
}

Canvas DemoMarker()
{
    Canvas c = MakeCanvas(128, 128);
    FillRect(c, 4, 3, 30, 12, {120, 0, 0});
    FrameRect(c, 4, 3, 30, 12, {255, 80, 60});
    FillCircle(c, 10, 9, 2.5f, {255, 40, 30});
    DrawText(c, 0, 14, 5, "REC", {255, 255, 255});
    return c;
}

} // namespace

Canvas DrawEffect(const SpriteEntry& e)
{
    int anim = e.frame - kAnim0;
    Canvas c = MakeCanvas(128, 128);
    switch (e.fam)
    {
        case Fam::Rocket:
            return RocketView(e.view);
        case Fam::Smoke:
            Cloud(c, 64, 64, 6 + anim * 3.0f, 800 + anim, 0.5f,
                  [anim](float t) {
                      return Mix({230, 230, 230}, {130, 130, 130},
                                 std::min(1.0f, t * 0.6f + anim * 0.15f));
                  });
            return c;
        case Fam::Boom:
        {
            float r = 22 + anim * 12;
            Cloud(c, 64, 64, r, 810 + anim, 0.6f,
                  [anim](float t)
                  {
                      Rgb f = FireRamp(std::min(1.0f, t + anim * 0.15f));
                      return anim == 2 && t > 0.5f ? Mix(f, {90, 80, 70}, 0.7f) : f;
                  });
            return c;
        }
        case Fam::Puff:
        {
            float r = 3 + anim * 2.5f;
            Cloud(c, 64, 64, r, 820 + anim, 0.5f,
                  [anim](float t) {
                      return anim == 0 && t < 0.4f ? Rgb{255, 250, 180}
                                                   : Mix({220, 220, 210}, {150, 150, 150}, t);
                  });
            if (anim < 2)
                for (int k = 0; k < 6; k++)
                {
                    float a = k * kPi / 3 + 0.3f;
                    Put(c, static_cast<int>(64 + std::cos(a) * (r + 3)),
                        static_cast<int>(64 + std::sin(a) * (r + 3)), {255, 230, 120});
                }
            return c;
        }
        case Fam::Needle:
        {
            Line(c, 52, 60, 76, 68, 2.5f, {200, 230, 240});
            Line(c, 54, 61, 62, 64, 2.5f, {120, 255, 120});
            Line(c, 76, 68, 84, 71, 1.0f, {240, 240, 240});
            Line(c, 48, 58, 52, 60, 3.5f, {230, 230, 230});
            return c;
        }
        case Fam::FireBall:
        {
            Cloud(c, 64, 64, 14 + anim * 3.0f, 830 + anim, 0.7f,
                  [](float t) { return FireRamp(t); });
            for (int k = 0; k < 8; k++)
            {
                float a = k * kPi / 4 + anim;
                Put(c, static_cast<int>(64 + std::cos(a) * 22),
                    static_cast<int>(64 + std::sin(a) * 22), {255, 200, 60});
            }
            return c;
        }
        case Fam::Blood:
        {
            Rng r = MakeRng(840 + anim);
            int drops = 10 + anim * 6;
            for (int k = 0; k < drops; k++)
            {
                float a = Uniform(r) * 2 * kPi;
                float d = Uniform(r) * (6 + anim * 8);
                float x = 64 + std::cos(a) * d, y = 60 + std::sin(a) * d * 0.8f + anim * 6;
                FillCircle(c, x, y, 1 + Uniform(r) * (3 - anim * 0.6f),
                           k % 3 ? Rgb{170, 0, 0} : Rgb{230, 30, 30});
            }
            return c;
        }
        case Fam::Flames:
        {
            Rng r = MakeRng(850 + anim);
            for (int k = 0; k < 4; k++)
            {
                // Each flame draws its height, then its place.
                float h = 40 + Uniform(r) * 26;
                float cx = 34 + k * 20 + Uniform(r) * 6;
                Flames(c, cx, 127, 9, h, 860 + k, anim);
            }
            Flames(c, 64, 127, 16, 70, 870, anim);
            return c;
        }
        case Fam::Fire:
        {
            Flames(c, 64, 127, 24, 76 + (anim % 2) * 8, 880 + anim, anim);
            Flames(c, 44, 127, 12, 40, 890 + anim, anim);
            Flames(c, 86, 127, 12, 46, 900 + anim, anim);
            return c;
        }
        case Fam::Weapon:
            return WeaponFrame(e.frame / 16, e.frame % 16);
        case Fam::Compass:
            return Compass(e.frame);
        case Fam::DemoMarker:
            return DemoMarker();
        default:
            return c;
    }
}

} // namespace datakit::art
