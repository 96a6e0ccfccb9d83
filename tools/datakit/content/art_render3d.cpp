// Orthographic ray casting of primitive scenes. Every pixel sends one ray
// into the scene along the view direction; the nearest hit decides colour
// and depth. Each primitive is intersected in its own frame.
#include "art_render3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace datakit::art
{

namespace
{

// Turns a list of primitives into a shaded picture. The Add functions append shapes with a centre,
// a rotation and a material, and Render draws them one after another in list order. For each shape
// it moves the pixel rays into the shape's own frame, where the matching Hit function tests them
// against the depth already stored for that pixel. A nearer hit replaces depth, group and colour
// at once, so a later shape may paint over it. The depth and group buffers then feed a last pass
// that darkens overlaps.
constexpr float kPi = 3.14159265f;

float Rad(float deg)
{
    return deg * kPi / 180.0f;
}

// On entry t is the distance to beat. The Hit functions write to the struct only when they find
// something nearer, so one struct can carry the best hit through several tests.
struct Hit
{
    float t = std::numeric_limits<float>::max();
    Vec3 local;
    Vec3 normal; // local frame
};

// Dividing origin and direction by the radii turns the shape into a unit sphere without changing
// t. The radii must not be zero. Only the nearer root is tried, so a ray starting inside finds
// nothing.
bool HitEllipsoid(Vec3 o, Vec3 d, Vec3 r, Hit* h)
{
    Vec3 os = {o.x / r.x, o.y / r.y, o.z / r.z}, ds = {d.x / r.x, d.y / r.y, d.z / r.z};
    float a = Dot(ds, ds), b = 2 * Dot(os, ds), c = Dot(os, os) - 1;
    float disc = b * b - 4 * a * c;
    if (disc < 0)
        return false;
    float t = (-b - std::sqrt(disc)) / (2 * a);
    if (t <= 0 || t >= h->t)
        return false;
    Vec3 p = o + d * t;
    h->t = t;
    h->local = p;
    h->normal = Normalize({p.x / (r.x * r.x), p.y / (r.y * r.y), p.z / (r.z * r.z)});
    return true;
}

// Clips the ray against the three pairs of faces; the largest entry distance is the hit, provided
// it comes before the smallest exit. For half.z = 5 and a ray from z = 1000 along -z, t1 = 1005
// and t2 = 995. They are swapped, so the ray enters at 995 through the +z face and sign becomes 1.
bool HitBox(Vec3 o, Vec3 d, Vec3 half, Hit* h)
{
    float tmin = -std::numeric_limits<float>::max(), tmax = std::numeric_limits<float>::max();
    int axis = 0;
    float sign = 1;
    const float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z}, hh[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; i++)
    {
        // A ray parallel to this pair of faces either misses the box or is not limited by them,
        // and the division below would fail.
        if (std::fabs(dd[i]) < 1e-9f)
        {
            if (oo[i] < -hh[i] || oo[i] > hh[i])
                return false;
            continue;
        }
        float t1 = (-hh[i] - oo[i]) / dd[i], t2 = (hh[i] - oo[i]) / dd[i];
        float s = -1;
        if (t1 > t2)
        {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin)
        {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax)
            return false;
    }
    if (tmin <= 0 || tmin >= h->t)
        return false;
    h->t = tmin;
    h->local = o + d * tmin;
    Vec3 n;
    if (axis == 0)
        n.x = sign;
    else if (axis == 1)
        n.y = sign;
    else
        n.z = sign;
    h->normal = n;
    return true;
}

// The axis is y: size.x is the radius at -size.y and size.z the radius at +size.y. With size {2.5,
// 3, 5.5}, k = 3 / 6 = 0.5 and m = 2.5 + 1.5 = 4, which gives radius 2.5 at y = -3 and 5.5 at y =
// 3.
bool HitFrustum(Vec3 o, Vec3 d, Vec3 size, Hit* h)
{
    float L = size.y, r0 = size.x, r1 = size.z;
    float k = (r1 - r0) / (2 * L), m = r0 + k * L; // radius(y) = k*y + m
    bool hit = false;
    // Coefficients of the quadratic in t that comes from x² + z² = (k*y + m)² along the ray.
    float A = d.x * d.x + d.z * d.z - k * k * d.y * d.y;
    float B = 2 * (o.x * d.x + o.z * d.z - k * d.y * (k * o.y + m));
    float C = o.x * o.x + o.z * o.z - (k * o.y + m) * (k * o.y + m);
    if (std::fabs(A) > 1e-9f)
    {
        float disc = B * B - 4 * A * C;
        if (disc >= 0)
        {
            float sq = std::sqrt(disc);
            float ts[2] = {(-B - sq) / (2 * A), (-B + sq) / (2 * A)};
            // A is negative for a ray running closer to the axis than the wall slopes, and the two
            // roots then come out in reverse order.
            if (ts[0] > ts[1])
                std::swap(ts[0], ts[1]);
            // The nearer root may lie past an end while the farther one is on the wall, so both
            // are tried. If the ray came in through a cap, the cap test below finds a smaller t
            // and replaces this hit.
            for (float t : ts)
            {
                if (t <= 0 || t >= h->t)
                    continue;
                Vec3 p = o + d * t;
                if (p.y < -L || p.y > L || k * p.y + m < 0)
                    continue;
                h->t = t;
                h->local = p;
                // The gradient of the wall equation: where the radius grows with y, the normal
                // leans towards -y.
                h->normal = Normalize({p.x, -k * (k * p.y + m), p.z});
                hit = true;
                break;
            }
        }
    }
    // Caps.
    if (std::fabs(d.y) > 1e-9f)
    {
        for (int s = -1; s <= 1; s += 2)
        {
            float t = (s * L - o.y) / d.y;
            if (t <= 0 || t >= h->t)
                continue;
            Vec3 p = o + d * t;
            float r = s < 0 ? r0 : r1;
            if (p.x * p.x + p.z * p.z <= r * r)
            {
                h->t = t;
                h->local = p;
                h->normal = {0, static_cast<float>(s), 0};
                hit = true;
            }
        }
    }
    return hit;
}

// Radius of a sphere about the centre that holds the shape however it is turned. A box with half
// sizes 3, 4 and 12 gives 13.
float BoundRadius(const Prim& p)
{
    switch (p.shape)
    {
        case PrimShape::Ellipsoid:
            return std::max({p.size.x, p.size.y, p.size.z});
        case PrimShape::Box:
            return Length(p.size);
        case PrimShape::Frustum:
            return std::sqrt(p.size.y * p.size.y +
                             std::max(p.size.x, p.size.z) * std::max(p.size.x, p.size.z));
    }
    return 0;
}

} // namespace

float Dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Length(Vec3 a)
{
    return std::sqrt(Dot(a, a));
}

// A zero vector gives +y instead of a division by zero.
Vec3 Normalize(Vec3 a)
{
    float l = Length(a);
    return l > 0 ? a * (1.0f / l) : Vec3{0, 1, 0};
}

Vec3 Lerp(Vec3 a, Vec3 b, float t)
{
    return a + (b - a) * t;
}

// A positive angle turns +y towards +z. Only four entries are set, so this needs a default Mat3 to
// be the identity, as do RotY and RotZ.
Mat3 RotX(float degrees)
{
    float c = std::cos(Rad(degrees)), s = std::sin(Rad(degrees));
    Mat3 r;
    r.m[1][1] = c;
    r.m[1][2] = -s;
    r.m[2][1] = s;
    r.m[2][2] = c;
    return r;
}

Mat3 RotY(float degrees)
{
    float c = std::cos(Rad(degrees)), s = std::sin(Rad(degrees));
    Mat3 r;
    r.m[0][0] = c;
    r.m[0][2] = s;
    r.m[2][0] = -s;
    r.m[2][2] = c;
    return r;
}

Mat3 RotZ(float degrees)
{
    float c = std::cos(Rad(degrees)), s = std::sin(Rad(degrees));
    Mat3 r;
    r.m[0][0] = c;
    r.m[0][1] = -s;
    r.m[1][0] = s;
    r.m[1][1] = c;
    return r;
}

// The product applies b first, then a.
Mat3 operator*(const Mat3& a, const Mat3& b)
{
    Mat3 r;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
        {
            r.m[i][j] = 0;
            for (int k = 0; k < 3; k++)
                r.m[i][j] += a.m[i][k] * b.m[k][j];
        }
    return r;
}

Vec3 operator*(const Mat3& a, Vec3 v)
{
    return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z,
            a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
            a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}

// For a pure rotation this is also the inverse, which Render relies on.
Mat3 Transpose(const Mat3& a)
{
    Mat3 r;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            r.m[i][j] = a.m[j][i];
    return r;
}

// Builds a rotation that carries +y onto dir, its columns being the new axes. The reference
// changes when dir is close to z, because the cross product would otherwise shrink to nothing. For
// dir along +z, x becomes +y and z becomes +x.
Mat3 AlignY(Vec3 dir)
{
    Vec3 y = Normalize(dir);
    Vec3 ref = std::fabs(y.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    Vec3 x = Normalize(Cross(y, ref));
    Vec3 z = Cross(x, y);
    Mat3 r;
    r.m[0][0] = x.x;
    r.m[1][0] = x.y;
    r.m[2][0] = x.z;
    r.m[0][1] = y.x;
    r.m[1][1] = y.y;
    r.m[2][1] = y.z;
    r.m[0][2] = z.x;
    r.m[1][2] = z.y;
    r.m[2][2] = z.z;
    return r;
}

Material Mat(Rgb colour, int group, float shine)
{
    Material m;
    m.colour = colour;
    m.group = group;
    m.shine = shine;
    return m;
}

Material Glow(Rgb colour, int group)
{
    Material m;
    m.colour = colour;
    m.group = group;
    m.emissive = true;
    return m;
}

void AddEllipsoid(Scene& s, Vec3 centre, Vec3 radii, const Material& m, const Mat3& rot)
{
    s.prims.push_back({PrimShape::Ellipsoid, centre, rot, radii, m});
}

void AddSphere(Scene& s, Vec3 centre, float r, const Material& m)
{
    AddEllipsoid(s, centre, {r, r, r}, m);
}

void AddBox(Scene& s, Vec3 centre, Vec3 half, const Material& m, const Mat3& rot)
{
    s.prims.push_back({PrimShape::Box, centre, rot, half, m});
}

void AddCylinder(Scene& s, Vec3 a, Vec3 b, float ra, float rb, const Material& m)
{
    Vec3 d = b - a;
    float len = Length(d);
    // Without a length there is no axis to align to, and HitFrustum divides by the half length.
    if (len < 1e-4f)
        return;
    s.prims.push_back({PrimShape::Frustum, (a + b) * 0.5f, AlignY(d), {ra, len * 0.5f, rb}, m});
}

// If a and b coincide the cylinder is dropped, but the spheres still draw a ball.
void AddCapsule(Scene& s, Vec3 a, Vec3 b, float ra, float rb, const Material& m)
{
    AddCylinder(s, a, b, ra, rb, m);
    AddSphere(s, a, ra, m);
    AddSphere(s, b, rb, m);
}

Canvas Render(const Scene& s, const View& v, int w, int h)
{
    Canvas out = MakeCanvas(w, h);
    std::vector<float> depth(static_cast<size_t>(w) * h, std::numeric_limits<float>::max());
    std::vector<int> group(static_cast<size_t>(w) * h, -1);
    Mat3 view = RotX(v.pitch) * RotY(v.yaw);
    Mat3 inv = Transpose(view);
    Vec3 light = Normalize(v.light);
    // Rays start on the plane z = 1000 in view space and travel towards -z, so anything in front
    // of that plane is not drawn.
    const float far = 1000.0f;
    int hitX0 = w, hitY0 = h, hitX1 = -1, hitY1 = -1;

    for (const Prim& p : s.prims)
    {
        Mat3 local = Transpose(p.rot) * inv; // view -> local
        Mat3 toView = view * p.rot;          // local -> view
        Vec3 cv = view * p.centre;
        float R = BoundRadius(p) * v.scale + 1.5f;
        // View y points up while image rows count down, hence the minus sign.
        float sx = v.ox + cv.x * v.scale, sy = v.oy - cv.y * v.scale;
        int x0 = std::max(0, static_cast<int>(std::floor(sx - R)));
        int x1 = std::min(w - 1, static_cast<int>(std::ceil(sx + R)));
        int y0 = std::max(0, static_cast<int>(std::floor(sy - R)));
        int y1 = std::min(h - 1, static_cast<int>(std::ceil(sy + R)));
        // All rays are parallel, so one local direction serves every pixel of this shape. Rotation
        // keeps lengths, so t can be compared between shapes.
        Vec3 dl = local * Vec3{0, 0, -1};
        Vec3 cl = Transpose(p.rot) * p.centre;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++)
            {
                Vec3 ov = {(x + 0.5f - v.ox) / v.scale, (v.oy - (y + 0.5f)) / v.scale, far};
                Vec3 ol = local * ov - cl;
                size_t i = static_cast<size_t>(y) * w + x;
                Hit hit;
                // Starting from the stored depth makes the Hit functions reject anything not
                // nearer; at equal depth the earlier shape stays.
                hit.t = depth[i];
                bool ok = false;
                switch (p.shape)
                {
                    case PrimShape::Ellipsoid:
                        ok = HitEllipsoid(ol, dl, p.size, &hit);
                        break;
                    case PrimShape::Box:
                        ok = HitBox(ol, dl, p.size, &hit);
                        break;
                    case PrimShape::Frustum:
                        ok = HitFrustum(ol, dl, p.size, &hit);
                        break;
                }
                if (!ok)
                    continue;
                depth[i] = hit.t;
                group[i] = p.mat.group;
                hitX0 = std::min(hitX0, x);
                hitX1 = std::max(hitX1, x);
                hitY0 = std::min(hitY0, y);
                hitY1 = std::max(hitY1, y);
                // Paint gets the point in the shape's own frame, so a pattern turns with the part.
                Rgb base = p.mat.paint ? p.mat.paint(hit.local, p.mat.colour) : p.mat.colour;
                Rgb col = base;
                if (!p.mat.emissive)
                {
                    // The light is not turned by the view matrix, so it stays fixed relative to
                    // the viewer when yaw or pitch changes.
                    Vec3 n = Normalize(toView * hit.normal);
                    float diff = std::max(0.0f, Dot(n, light));
                    // A surface facing the light ends up slightly brighter than its base colour:
                    // ambient 0.3 gives 0.3 + 0.7 * 1.15 = 1.105.
                    float k = v.ambient + (1.0f - v.ambient) * 1.15f * diff;
                    col = Scale(base, k);
                    if (p.mat.shine > 0)
                    {
                        Vec3 hv = Normalize(light + Vec3{0, 0, 1});
                        float sp = std::pow(std::max(0.0f, Dot(n, hv)), 24.0f) * p.mat.shine;
                        col = Mix(col, {255, 255, 255}, std::min(1.0f, sp));
                    }
                }
                Put(out, x, y, col);
            }
    }

    if (v.lines && hitX1 >= 0)
    {
        // Dark lines where one group passes in front of another: keeps arms
        // readable against the body once colours are reduced.
        Canvas lined = out;
        // Three pixels expressed in scene units, the unit of the depth buffer. Smaller steps
        // between groups get no line.
        float jump = 3.0f / v.scale;
        for (int y = hitY0; y <= hitY1; y++)
            for (int x = hitX0; x <= hitX1; x++)
            {
                size_t i = static_cast<size_t>(y) * w + x;
                if (group[i] < 0)
                    continue;
                const int nb[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (auto& o : nb)
                {
                    int nx = x + o[0], ny = y + o[1];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    size_t j = static_cast<size_t>(ny) * w + nx;
                    // The pixel behind is the one darkened, so the part in front keeps its full
                    // outline. Background pixels have group -1 and cause no line.
                    if (group[j] >= 0 && group[j] != group[i] && depth[i] > depth[j] + jump)
                    {
                        Put(lined, x, y, Scale(ColourOf(At(out, x, y)), 0.45f));
                        break;
                    }
                }
            }
        out = lined;
    }
    return out;
}

} // namespace datakit::art
