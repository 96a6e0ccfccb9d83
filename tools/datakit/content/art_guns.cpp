// The weapon models: boxes and cylinders with a few painted details.
#include "art_guns.h"

#include <cmath>

namespace datakit::art
{

namespace
{

struct Builder
{
    Scene& sc;
    Vec3 at;
    Mat3 rot;
    float k;
    int group;

    Vec3 P(Vec3 v) const { return at + rot * (v * k); }
    void Box(Vec3 c, Vec3 h, Rgb col, float shine = 0.3f, const Mat3& r = Mat3{})
    {
        AddBox(sc, P(c), h * k, Mat(col, group, shine), rot * r);
    }
    void Cyl(Vec3 a, Vec3 b, float r, Rgb col, float shine = 0.4f)
    {
        AddCylinder(sc, P(a), P(b), r * k, r * k, Mat(col, group, shine));
    }
    void Cap(Vec3 a, Vec3 b, float ra, float rb, Rgb col, float shine = 0.3f)
    {
        AddCapsule(sc, P(a), P(b), ra * k, rb * k, Mat(col, group, shine));
    }
    void Ball(Vec3 c, float r, const Material& m) { AddSphere(sc, P(c), r * k, m); }
    // A wooden part, its grain running along the gun in wavy streaks.
    void Wood(Vec3 c, Vec3 h, Rgb col, const Mat3& r = Mat3{})
    {
        Material m = Mat(col, group, 0.25f);
        const float kk = k;
        m.paint = [kk](Vec3 l, Rgb base)
        {
            float g = std::sin((l.x * 1.7f + l.y * 2.9f) / kk + std::sin(l.z / kk * 0.45f) * 2.2f);
            return Scale(base, 0.9f + 0.14f * g);
        };
        AddBox(sc, P(c), h * k, m, rot * r);
    }
    // A steel part whose top edges catch the light.
    void Steel(Vec3 c, Vec3 h, Rgb col, const Mat3& r = Mat3{})
    {
        Material m = Mat(col, group, 0.35f);
        const float kk = k, top = h.y - 0.35f, side = h.x - 0.35f;
        m.paint = [kk, top, side](Vec3 l, Rgb base)
        {
            if (l.y / kk > top)
                return std::fabs(l.x / kk) > side ? Mix(base, {190, 196, 210}, 0.6f)
                                                  : Mix(base, {150, 156, 170}, 0.3f);
            return base;
        };
        AddBox(sc, P(c), h * k, m, rot * r);
    }
};

} // namespace

Vec3 MuzzleOf(Gun g)
{
    switch (g)
    {
        case Gun::Knife:
            return {0, 0, 22};
        case Gun::Omega:
            return {0, 4, 15};
        case Gun::Pw87:
            return {0, 4, 40};
        case Gun::CryoBow:
            return {0, 4, 26};
        case Gun::Ak47:
            return {0, 4, 38};
        case Gun::Nailgun:
            return {0, 3, 24};
        case Gun::Nukegun:
            return {0, 4, 30};
    }
    return {};
}

void BuildGun(Scene& sc, Gun g, Vec3 at, const Mat3& rot, float scale, int group, float pump,
              bool loaded)
{
    Builder b{sc, at, rot, scale, group};
    const Rgb black = {36, 36, 40}, steel = {150, 152, 160}, wood = {178, 92, 40};
    switch (g)
    {
        case Gun::Knife:
        {
            // A broad combat blade, its spine along +y and its edge along -y,
            // with a ground edge, a fuller and a ribbed black handle.
            const float k = b.k;
            Material handle = Mat({46, 40, 38}, group, 0.2f);
            handle.paint = [k](Vec3 l, Rgb c)
            { return std::fmod(l.z / k + 20.0f, 1.6f) < 0.5f ? Scale(c, 0.65f) : c; };
            AddBox(sc, b.P({0, 0, -3}), Vec3{1.5f, 1.9f, 5} * k, handle, rot);
            b.Box({0, 0, -8.4f}, {1.7f, 2.1f, 0.6f}, steel, 0.5f);
            b.Box({0, 0, 2.5f}, {1.4f, 3.2f, 0.7f}, steel, 0.5f);
            Material blade = Mat({176, 184, 198}, group, 0.45f);
            blade.paint = [k](Vec3 l, Rgb c)
            {
                float y = l.y / k;
                if (y < -1.1f)
                    return Mix(c, {244, 248, 255}, 0.6f); // the ground edge
                if (y > 0.7f && y < 1.2f)
                    return Scale(c, 0.7f); // the fuller
                return c;
            };
            AddBox(sc, b.P({0, 0.1f, 10.6f}), Vec3{0.45f, 1.9f, 7.4f} * k, blade, rot);
            AddEllipsoid(sc, b.P({0, 0.1f, 18}), Vec3{0.45f, 1.9f, 6.0f} * k, blade, rot);
            break;
        }
        case Gun::Omega:
        {
            // A narrow dark steel slide over a black frame and grip. The
            // slide's rear carries the notched sight with two white dots and
            // grip serrations, its right side the ejection port.
            const Rgb slide = {92, 96, 110}, frame = {42, 44, 50}, grip = {30, 29, 30};
            const float k = b.k;
            Material top = Mat(slide, group, 0.35f);
            top.paint = [k](Vec3 l, Rgb c)
            {
                float z = l.z / k, x = l.x / k, y = l.y / k;
                if (z < -6.0f && z > -9.3f && std::fmod(z + 20.0f, 1.2f) < 0.55f && y < 1.6f)
                    return Scale(c, 0.6f); // serrations at the rear
                if (x > 1.3f && z > 0.5f && z < 5.5f && y > -0.6f)
                    return Rgb{22, 22, 26}; // ejection port
                if (y > 1.8f)               // the top catches the light, brightest at its edges
                    return std::fabs(x) > 1.1f ? Rgb{160, 166, 180} : Mix(c, {128, 134, 148}, 0.3f);
                return c;
            };
            // `pump` runs the slide back as the pistol fires, baring the barrel.
            const float sz = -pump * 3.5f;
            b.Cyl({0, 4.0f, 4}, {0, 4.0f, 14}, 1.1f, {120, 124, 134}, 0.5f);
            AddBox(sc, b.P({0, 4.2f, 4.5f + sz}), Vec3{1.5f, 2.0f, 9.5f} * k, top, rot);
            // Rounded muzzle end and the bore.
            b.Cyl({0, 4.0f, 13.8f}, {0, 4.0f, 14.6f}, 1.3f, {62, 64, 72}, 0.3f);
            b.Cyl({0, 4.0f, 14.6f}, {0, 4.0f, 15.0f}, 0.7f, {12, 12, 14}, 0.0f);
            // Frame and dust cover under the slide.
            b.Box({0, 1.5f, 5.5f}, {1.35f, 0.9f, 8}, frame, 0.2f);
            // Rear sight: two posts with white dots either side of a notch.
            Material sight = Mat({26, 26, 30}, group, 0.1f);
            sight.paint = [k](Vec3 l, Rgb c)
            {
                if (l.z / k < -0.45f && std::hypot(l.x / k, l.y / k) < 0.4f)
                    return Rgb{236, 236, 230};
                return c;
            };
            for (float side : {-1.0f, 1.0f})
                AddBox(sc, b.P({side * 0.85f, 6.6f, -4.1f + sz}), Vec3{0.55f, 0.45f, 0.6f} * k,
                       sight, rot);
            // Front sight with its dot.
            AddBox(sc, b.P({0, 6.6f, 12.6f + sz}), Vec3{0.4f, 0.45f, 0.6f} * k, sight, rot);
            // Hammer and beavertail at the rear.
            b.Box({0, 3.0f, -5.2f}, {0.5f, 0.8f, 0.4f}, {58, 60, 68}, 0.3f, RotX(-20));
            b.Box({0, 1.4f, -3.7f}, {1.3f, 0.9f, 1.4f}, frame, 0.2f);
            // Grip with a chequered face.
            Material g2 = Mat(grip, group, 0.1f);
            g2.paint = [k](Vec3 l, Rgb c)
            {
                int u = static_cast<int>(std::floor((l.y + l.z) / k * 1.6f));
                int v = static_cast<int>(std::floor((l.y - l.z) / k * 1.6f));
                return ((u + v) & 1) ? Scale(c, 0.78f) : c;
            };
            AddBox(sc, b.P({0, -4, -1}), Vec3{1.45f, 5, 2.6f} * k, g2, rot * RotX(-15));
            // Magazine base under the grip.
            b.Box({0, -8.8f, -2.4f}, {1.55f, 0.6f, 2.9f}, frame, 0.2f, RotX(-15));
            // Trigger guard and trigger.
            b.Box({0, -0.6f, 3.4f}, {0.6f, 1.7f, 2.2f}, frame, 0.2f);
            b.Box({0, -0.5f, 2.4f}, {0.4f, 1.2f, 0.4f}, {20, 20, 22}, 0.2f);
            break;
        }
        case Gun::Pw87:
        {
            // A pump gun all in black and bright steel, so it never looks
            // like the wooden AK-47: a black receiver with a carrier of red
            // shells on its side, a wide polished barrel over its magazine
            // tube, a ribbed grey pump and a black stock.
            const float k = b.k;
            const Rgb gun = {34, 34, 38}, chrome = {200, 204, 214}, synth = {44, 44, 48};
            b.Steel({0, 2.2f, 2}, {3.0f, 3.3f, 7.5f}, gun);
            b.Box({0, 5.6f, 2}, {2.2f, 0.3f, 7.0f}, {70, 72, 80}, 0.4f);
            b.Cyl({0, 4.2f, 8}, {0, 4.2f, 40}, 2.0f, chrome, 0.7f);
            b.Cyl({0, 4.2f, 39.6f}, {0, 4.2f, 40.2f}, 1.1f, {14, 14, 16}, 0.0f);
            b.Box({0, 6.3f, 24}, {0.5f, 0.25f, 16}, {40, 40, 44}, 0.2f);
            b.Ball({0, 6.7f, 39.4f}, 0.7f, Mat({250, 60, 40}, group, 0.4f));
            b.Cyl({0, 1.0f, 8}, {0, 1.0f, 36}, 1.7f, {150, 154, 164}, 0.6f);
            // Spare shells in their carrier on both sides of the receiver.
            for (float side : {-1.0f, 1.0f})
                for (int i = 0; i < 4; i++)
                {
                    float z = -2.5f + i * 2.4f;
                    b.Cyl({side * 3.1f, 1.6f, z}, {side * 3.1f, 3.8f, z}, 0.95f, {210, 30, 24},
                          0.4f);
                    b.Cyl({side * 3.1f, 0.9f, z}, {side * 3.1f, 1.6f, z}, 1.0f, {220, 180, 70},
                          0.6f);
                }
            float pz = 18 - pump * 10;
            // The pump in grey rubber, so its travel shows against the black.
            Material grip = Mat({112, 112, 120}, group, 0.2f);
            grip.paint = [k](Vec3 l, Rgb c)
            { return std::fmod(l.z / k + 20.0f, 1.5f) < 0.5f ? Scale(c, 0.5f) : c; };
            AddCylinder(sc, b.P({0, 1.2f, pz}), b.P({0, 1.2f, pz + 10}), 3.0f * k, 3.0f * k, grip);
            b.Box({0, -2.6f, -3}, {2.0f, 4, 2.2f}, synth, 0.2f, RotX(-25));
            b.Box({0, -0.4f, 3.2f}, {0.8f, 2.0f, 2.0f}, gun, 0.2f);
            b.Box({0, 0.4f, -12}, {2.7f, 3.4f, 7}, synth, 0.15f, RotX(-8));
            b.Box({0, 0.2f, -19.2f}, {2.8f, 3.7f, 0.5f}, {20, 20, 22}, 0.1f, RotX(-8));
            break;
        }
        case Gun::CryoBow:
        {
            Rgb ice = {120, 220, 255};
            b.Box({0, 1, 6}, {2.0f, 2.2f, 16}, {220, 226, 236}, 0.5f);
            b.Box({0, -3, -2}, {1.6f, 4, 2}, black, 0.2f, RotX(-20));
            b.Box({0, 0, -12}, {2.0f, 3, 5}, {200, 206, 220}, 0.4f);
            for (float side : {-1.0f, 1.0f})
            {
                b.Cap({0, 2, 20}, {side * 9, 2, 16}, 1.2f, 1.0f, ice, 0.8f);
                b.Cap({side * 9, 2, 16}, {side * 15, 2, 9 + pump * 3}, 1.0f, 0.7f, ice, 0.8f);
                b.Cap({side * 15, 2, 9 + pump * 3}, {0, 3, 2 + pump * 12}, 0.35f, 0.35f,
                      {230, 230, 230}, 0.1f);
            }
            if (loaded)
            {
                b.Cyl({0, 3.2f, 2 + pump * 12}, {0, 3.2f, 24}, 0.6f, {180, 140, 90});
                Material tip = Glow({170, 240, 255}, group);
                b.Ball({0, 3.2f, 25}, 1.4f, tip);
            }
            break;
        }
        case Gun::Ak47:
        {
            // A steel receiver with its rear sight, a wooden handguard under
            // the gas tube, a long curved magazine and a wooden stock, all in
            // warm reddish wood (the PW87 is black and steel).
            const Rgb gun = {60, 62, 68};
            b.Steel({0, 2, 4}, {2.8f, 3.0f, 9}, gun);
            // The ribbed dust cover on top.
            Material cover = Mat({84, 86, 94}, group, 0.4f);
            const float k = b.k;
            cover.paint = [k](Vec3 l, Rgb c)
            { return std::fmod(l.z / k + 20.0f, 2.0f) < 0.5f ? Scale(c, 0.7f) : c; };
            AddBox(sc, b.P({0, 5.3f, 3}), Vec3{2.0f, 0.5f, 7.5f} * k, cover, rot);
            b.Box({0, 5.6f, 10.5f}, {1.2f, 0.9f, 1.2f}, {40, 40, 44}, 0.2f);
            b.Cyl({0, 2.6f, 12}, {0, 2.6f, 38}, 1.1f, {66, 68, 74}, 0.4f);
            b.Cyl({0, 5.0f, 13}, {0, 5.0f, 26}, 1.1f, {70, 72, 78}, 0.4f);
            b.Wood({0, 1.8f, 18}, {2.8f, 2.3f, 5.5f}, wood);
            // Front sight post in its hood and the slanted muzzle brake.
            b.Box({0, 5.0f, 34}, {0.4f, 1.9f, 0.5f}, {40, 40, 44});
            b.Box({0, 3.6f, 33.5f}, {1.0f, 1.1f, 1.0f}, {50, 50, 56}, 0.3f);
            b.Cyl({0, 2.6f, 38}, {0, 2.6f, 40}, 1.4f, {44, 44, 48}, 0.3f);
            // The long curved magazine, its mark from any side: three
            // pieces bending forward, in bright orange-brown.
            const Rgb mag = {196, 104, 36};
            b.Box({0, -3.6f, 6.8f}, {1.6f, 3.4f, 2.5f}, mag, 0.3f, RotX(15));
            b.Box({0, -8.8f, 9.0f}, {1.6f, 2.8f, 2.4f}, mag, 0.3f, RotX(35));
            b.Box({0, -12.6f, 12.2f}, {1.6f, 2.4f, 2.3f}, mag, 0.3f, RotX(55));
            b.Wood({0, -3, -2}, {1.8f, 3.5f, 1.9f}, wood, RotX(-20));
            b.Box({0, -0.6f, 2.6f}, {0.7f, 1.6f, 1.8f}, {40, 40, 44}, 0.2f);
            b.Wood({0, 0.5f, -11}, {2.5f, 3.0f, 7}, wood, RotX(-6));
            b.Box({0, 0.2f, -18.1f}, {2.6f, 3.3f, 0.5f}, {50, 40, 34}, 0.1f, RotX(-6));
            break;
        }
        case Gun::Nailgun:
        {
            Rgb orange = {240, 140, 20};
            b.Box({0, 3, 6}, {3.4f, 4, 10}, orange, 0.4f);
            b.Cyl({0, 3, 16}, {0, 3, 24}, 1.6f, steel, 0.6f);
            b.Cyl({-5, 1, 6}, {5, 1, 6}, 5.0f, {90, 92, 98}, 0.4f);
            b.Box({0, -3, -1}, {2.0f, 4.5f, 2.4f}, black, 0.2f, RotX(-15));
            b.Box({0, 6.5f, 2}, {1.0f, 1.2f, 6}, black);
            break;
        }
        case Gun::Nukegun:
        {
            Rgb dark = {60, 66, 60};
            b.Box({0, 2, 4}, {3.6f, 3.6f, 11}, dark, 0.4f);
            Material core = Glow({120, 255, 80}, group);
            AddCylinder(sc, b.P({0, 7, -2}), b.P({0, 7, 12}), 2.6f * scale, 2.6f * scale, core);
            b.Cyl({0, 7, -3}, {0, 7, -2}, 3.2f, steel);
            b.Cyl({0, 7, 12}, {0, 7, 13}, 3.2f, steel);
            b.Cyl({0, 3, 15}, {0, 3, 24}, 2.0f, {90, 96, 90}, 0.5f);
            AddCylinder(sc, b.P({0, 3, 24}), b.P({0, 3, 30}), 2.5f * scale, 5.5f * scale,
                        Mat({170, 176, 170}, group, 0.6f));
            b.Box({0, -3, -1}, {2.0f, 4.5f, 2.4f}, black, 0.2f, RotX(-15));
            b.Box({0, 1, -10}, {2.6f, 3, 5}, dark, 0.3f);
            break;
        }
    }
}

} // namespace datakit::art
