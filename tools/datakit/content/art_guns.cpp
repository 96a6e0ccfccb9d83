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
    const Rgb black = {36, 36, 40}, steel = {150, 152, 160}, wood = {140, 80, 36};
    switch (g)
    {
        case Gun::Knife:
            b.Box({0, 0, -3}, {1.6f, 2.0f, 5}, {60, 40, 30}, 0.2f);
            b.Box({0, 0, 2.5f}, {3.5f, 2.6f, 0.8f}, steel, 0.6f);
            b.Box({0, 0.4f, 12}, {0.5f, 2.0f, 9}, {210, 214, 222}, 0.9f);
            b.Box({0, -0.8f, 20}, {0.5f, 1.0f, 1.6f}, {210, 214, 222}, 0.9f, RotX(30));
            break;
        case Gun::Omega:
            b.Box({0, 4, 5}, {2.4f, 2.4f, 9}, {186, 188, 196}, 0.7f);
            b.Box({0, 1.2f, 5}, {2.2f, 1.0f, 8}, {120, 122, 130}, 0.5f);
            b.Box({0, -4, -1}, {2.0f, 5, 2.5f}, black, 0.2f, RotX(-15));
            b.Cyl({0, 4, 13}, {0, 4, 15}, 1.4f, {60, 60, 64});
            b.Box({0, -0.5f, 2.5f}, {0.6f, 1.6f, 2}, black);
            break;
        case Gun::Pw87:
        {
            b.Box({0, 2, 2}, {2.4f, 3, 7}, black, 0.3f);
            b.Cyl({0, 4, 6}, {0, 4, 40}, 1.4f, {70, 72, 78});
            b.Cyl({0, 1.6f, 8}, {0, 1.6f, 34}, 1.3f, {60, 62, 66});
            float pz = 18 - pump * 7;
            b.Cyl({0, 1.6f, pz}, {0, 1.6f, pz + 9}, 2.3f, wood, 0.2f);
            b.Box({0, -3, -3}, {1.8f, 4, 2}, wood, 0.2f, RotX(-25));
            b.Box({0, 0, -12}, {2.2f, 3, 7}, wood, 0.2f, RotX(-8));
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
            b.Box({0, 2, 4}, {2.2f, 2.6f, 9}, black, 0.3f);
            b.Cyl({0, 3, 12}, {0, 3, 38}, 0.9f, {60, 60, 64});
            b.Box({0, 1.5f, 16}, {2.2f, 2.0f, 5}, wood, 0.2f);
            b.Box({0, 5.5f, 34}, {0.5f, 1.5f, 0.6f}, black);
            b.Box({0, -5, 6}, {1.4f, 5, 2.2f}, {120, 70, 30}, 0.2f, RotX(25));
            b.Box({0, -3, -2}, {1.5f, 3.5f, 1.8f}, wood, 0.2f, RotX(-20));
            b.Box({0, 0.5f, -11}, {2.0f, 2.8f, 7}, wood, 0.2f, RotX(-6));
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
