// A small ray caster for the data kit's figures and props: scenes of
// ellipsoids, boxes and cone frustums (capsules are frustums with round
// ends), seen orthographically from any turn and tilt, lit by one light.
// It draws a character in its eight views from one model, so the views
// always agree. Output is an RGBA canvas (transparent where nothing is hit)
// with a soft rim and dark lines where parts overlap, to keep the figure
// readable once it is reduced to palette colours.
#pragma once

#include <functional>
#include <vector>

#include "art_canvas.h"

namespace datakit::art
{

struct Vec3
{
    float x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, float k)
{
    return {a.x * k, a.y * k, a.z * k};
}
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
float Length(Vec3 a);
Vec3 Normalize(Vec3 a);
Vec3 Lerp(Vec3 a, Vec3 b, float t);

struct Mat3
{
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};
Mat3 RotX(float degrees);
Mat3 RotY(float degrees);
Mat3 RotZ(float degrees);
Mat3 operator*(const Mat3& a, const Mat3& b);
Vec3 operator*(const Mat3& a, Vec3 v);
Mat3 Transpose(const Mat3& a);
// A rotation whose local y axis points along dir.
Mat3 AlignY(Vec3 dir);

// How a surface is coloured: a base colour, optionally changed per hit point
// by a paint function of the local hit position (for faces, stripes,
// screens). Emissive surfaces ignore the light.
struct Material
{
    Rgb colour;
    float shine = 0.0f; // 0..1, strength of a small highlight
    bool emissive = false;
    int group = 0; // parts of one group draw no dark line between them
    std::function<Rgb(Vec3 local, Rgb base)> paint;
};
Material Mat(Rgb colour, int group = 0, float shine = 0.0f);
Material Glow(Rgb colour, int group = 0);

enum class PrimShape
{
    Ellipsoid, // size = radii
    Box,       // size = half extents
    Frustum,   // along local y from -size.y to +size.y, radius size.x at the bottom, size.z at the
               // top
};

struct Prim
{
    PrimShape shape = PrimShape::Ellipsoid;
    Vec3 centre;
    Mat3 rot;
    Vec3 size;
    Material mat;
};

struct Scene
{
    std::vector<Prim> prims;
};

void AddEllipsoid(Scene& s, Vec3 centre, Vec3 radii, const Material& m, const Mat3& rot = Mat3{});
void AddSphere(Scene& s, Vec3 centre, float r, const Material& m);
void AddBox(Scene& s, Vec3 centre, Vec3 half, const Material& m, const Mat3& rot = Mat3{});
// A limb from a to b with radius ra at a and rb at b and rounded ends.
void AddCapsule(Scene& s, Vec3 a, Vec3 b, float ra, float rb, const Material& m);
// A flat-ended frustum from a (radius ra) to b (radius rb).
void AddCylinder(Scene& s, Vec3 a, Vec3 b, float ra, float rb, const Material& m);

struct View
{
    float yaw = 0;           // degrees; turns the scene about the vertical axis
    float pitch = 0;         // degrees; positive looks down on the scene
    float scale = 1;         // pixels per scene unit
    float ox = 64, oy = 127; // pixel position of the scene origin
    Vec3 light = {-0.45f, 0.75f, 0.55f};
    float ambient = 0.42f;
    bool lines = true; // dark lines where groups overlap
};

Canvas Render(const Scene& s, const View& v, int w, int h);

} // namespace datakit::art
