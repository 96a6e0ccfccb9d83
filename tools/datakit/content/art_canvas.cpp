// Drawing primitives of the data kit's canvas. Shapes are filled by testing
// pixel centres, without smoothing, as pixel art wants hard edges.
#include "art_canvas.h"

#include <algorithm>
#include <cmath>

namespace datakit::art
{

Canvas MakeCanvas(int w, int h)
{
    Canvas c;
    c.w = w;
    c.h = h;
    c.px.assign(static_cast<size_t>(w) * h, Px{});
    return c;
}

Canvas MakeCanvas(int w, int h, Rgb fill)
{
    Canvas c = MakeCanvas(w, h);
    FillRect(c, 0, 0, w, h, fill);
    return c;
}

Rgb ColourOf(const Px& p)
{
    if (p.idx >= 0)
        return PaletteRgb(p.idx);
    return {p.r, p.g, p.b};
}

void Put(Canvas& c, int x, int y, Rgb col)
{
    if (!Inside(c, x, y))
        return;
    Px& p = At(c, x, y);
    p.r = static_cast<uint8_t>(std::clamp(col.r, 0, 255));
    p.g = static_cast<uint8_t>(std::clamp(col.g, 0, 255));
    p.b = static_cast<uint8_t>(std::clamp(col.b, 0, 255));
    p.a = 255;
    p.idx = -1;
}

void PutIndex(Canvas& c, int x, int y, int index)
{
    if (!Inside(c, x, y))
        return;
    Px& p = At(c, x, y);
    Rgb rgb = PaletteRgb(index);
    p.r = static_cast<uint8_t>(rgb.r);
    p.g = static_cast<uint8_t>(rgb.g);
    p.b = static_cast<uint8_t>(rgb.b);
    p.a = 255;
    p.idx = static_cast<int16_t>(index & 255);
}

void Blend(Canvas& c, int x, int y, Rgb col, float alpha)
{
    if (!Inside(c, x, y) || alpha <= 0.0f)
        return;
    Px& p = At(c, x, y);
    if (p.a == 0 || alpha >= 1.0f)
    {
        if (alpha >= 0.5f || p.a != 0)
            Put(c, x, y, p.a == 0 ? col : Mix(ColourOf(p), col, alpha));
        return;
    }
    Put(c, x, y, Mix(ColourOf(p), col, alpha));
}

void Clear(Canvas& c, int x, int y)
{
    if (Inside(c, x, y))
        At(c, x, y) = Px{};
}

void FillRect(Canvas& c, int x, int y, int w, int h, Rgb col)
{
    for (int j = std::max(0, y); j < std::min(c.h, y + h); j++)
        for (int i = std::max(0, x); i < std::min(c.w, x + w); i++)
            Put(c, i, j, col);
}

void FillRectIndex(Canvas& c, int x, int y, int w, int h, int index)
{
    for (int j = std::max(0, y); j < std::min(c.h, y + h); j++)
        for (int i = std::max(0, x); i < std::min(c.w, x + w); i++)
            PutIndex(c, i, j, index);
}

void FrameRect(Canvas& c, int x, int y, int w, int h, Rgb col)
{
    FillRect(c, x, y, w, 1, col);
    FillRect(c, x, y + h - 1, w, 1, col);
    FillRect(c, x, y, 1, h, col);
    FillRect(c, x + w - 1, y, 1, h, col);
}

void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgb col)
{
    if (rx <= 0 || ry <= 0)
        return;
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
        {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f)
                Put(c, x, y, col);
        }
}

void FillCircle(Canvas& c, float cx, float cy, float r, Rgb col)
{
    FillEllipse(c, cx, cy, r, r, col);
}

void Line(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgb col)
{
    float r = std::max(0.5f, width * 0.5f);
    int bx0 = static_cast<int>(std::floor(std::min(x0, x1) - r));
    int bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + r));
    int by0 = static_cast<int>(std::floor(std::min(y0, y1) - r));
    int by1 = static_cast<int>(std::ceil(std::max(y0, y1) + r));
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    for (int y = by0; y <= by1; y++)
        for (int x = bx0; x <= bx1; x++)
        {
            float px = x + 0.5f, py = y + 0.5f;
            float t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            float ex = x0 + t * dx - px, ey = y0 + t * dy - py;
            if (ex * ex + ey * ey <= r * r)
                Put(c, x, y, col);
        }
}

void FillPolygon(Canvas& c, const std::vector<float>& xy, Rgb col)
{
    size_t n = xy.size() / 2;
    if (n < 3)
        return;
    float miny = xy[1], maxy = xy[1];
    for (size_t i = 0; i < n; i++)
    {
        miny = std::min(miny, xy[2 * i + 1]);
        maxy = std::max(maxy, xy[2 * i + 1]);
    }
    std::vector<float> xs;
    for (int y = std::max(0, static_cast<int>(std::floor(miny)));
         y <= std::min(c.h - 1, static_cast<int>(std::ceil(maxy))); y++)
    {
        float py = y + 0.5f;
        xs.clear();
        for (size_t i = 0; i < n; i++)
        {
            float ax = xy[2 * i], ay = xy[2 * i + 1];
            float bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
            if ((ay <= py && by > py) || (by <= py && ay > py))
                xs.push_back(ax + (py - ay) / (by - ay) * (bx - ax));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = static_cast<int>(std::ceil(xs[k] - 0.5f));
                 x <= static_cast<int>(std::floor(xs[k + 1] - 0.5f)); x++)
                Put(c, x, y, col);
    }
}

void GradientRect(Canvas& c, int x, int y, int w, int h, Rgb top, Rgb bottom)
{
    for (int j = 0; j < h; j++)
    {
        Rgb col = Mix(top, bottom, h > 1 ? static_cast<float>(j) / (h - 1) : 0.0f);
        FillRect(c, x, y + j, w, 1, col);
    }
}

void Blit(Canvas& dst, const Canvas& src, int x, int y)
{
    for (int j = 0; j < src.h; j++)
        for (int i = 0; i < src.w; i++)
        {
            const Px& p = At(src, i, j);
            if (p.a != 0 && Inside(dst, x + i, y + j))
                At(dst, x + i, y + j) = p;
        }
}

Canvas MirrorX(const Canvas& c)
{
    Canvas m = MakeCanvas(c.w, c.h);
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++)
            At(m, c.w - 1 - x, y) = At(c, x, y);
    return m;
}

Canvas Resize(const Canvas& c, int w, int h)
{
    Canvas m = MakeCanvas(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            At(m, x, y) = At(c, x * c.w / w, y * c.h / h);
    return m;
}

void Outline(Canvas& c, Rgb col, bool diagonal)
{
    int bx0, by0, bx1, by1;
    if (!OpaqueBounds(c, &bx0, &by0, &bx1, &by1))
        return;
    bx0 = std::max(0, bx0 - 1);
    by0 = std::max(0, by0 - 1);
    bx1 = std::min(c.w - 1, bx1 + 1);
    by1 = std::min(c.h - 1, by1 + 1);
    std::vector<uint8_t> mark(c.px.size(), 0);
    for (int y = by0; y <= by1; y++)
        for (int x = bx0; x <= bx1; x++)
        {
            if (At(c, x, y).a != 0)
                continue;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; dy++)
                for (int dx = -1; dx <= 1 && !edge; dx++)
                {
                    if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0))
                        continue;
                    int nx = x + dx, ny = y + dy;
                    if (Inside(c, nx, ny) && At(c, nx, ny).a != 0)
                        edge = true;
                }
            if (edge)
                mark[static_cast<size_t>(y) * c.w + x] = 1;
        }
    for (int y = by0; y <= by1; y++)
        for (int x = bx0; x <= bx1; x++)
            if (mark[static_cast<size_t>(y) * c.w + x])
                Put(c, x, y, col);
}

void DarkenEdges(Canvas& c, float k)
{
    std::vector<uint8_t> mark(c.px.size(), 0);
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++)
        {
            if (At(c, x, y).a == 0)
                continue;
            const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto& o : d)
            {
                int nx = x + o[0], ny = y + o[1];
                if (!Inside(c, nx, ny) || At(c, nx, ny).a == 0)
                    mark[static_cast<size_t>(y) * c.w + x] = 1;
            }
        }
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++)
            if (mark[static_cast<size_t>(y) * c.w + x])
                Put(c, x, y, Scale(ColourOf(At(c, x, y)), k));
}

bool OpaqueBounds(const Canvas& c, int* x0, int* y0, int* x1, int* y1)
{
    int ax = c.w, ay = c.h, bx = -1, by = -1;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++)
            if (At(c, x, y).a != 0)
            {
                ax = std::min(ax, x);
                ay = std::min(ay, y);
                bx = std::max(bx, x);
                by = std::max(by, y);
            }
    if (bx < 0)
        return false;
    *x0 = ax;
    *y0 = ay;
    *x1 = bx;
    *y1 = by;
    return true;
}

void Ground(Canvas& c, int floorRow, int centre)
{
    int x0, y0, x1, y1;
    if (!OpaqueBounds(c, &x0, &y0, &x1, &y1))
        return;
    int dy = floorRow - y1;
    int dx = centre >= 0 ? centre - (x0 + x1 + 1) / 2 : 0;
    if (dx == 0 && dy == 0)
        return;
    Canvas m = MakeCanvas(c.w, c.h);
    Blit(m, c, dx, dy);
    c = m;
}

std::vector<uint8_t> Quantize(const Canvas& c, float brightness, uint8_t transparent)
{
    std::vector<uint8_t> out(c.px.size(), transparent);
    for (size_t i = 0; i < c.px.size(); i++)
    {
        const Px& p = c.px[i];
        if (p.a == 0)
            continue;
        if (p.idx >= 0 && brightness == 1.0f)
            out[i] = static_cast<uint8_t>(p.idx);
        else
            out[i] = NearestIndex(Scale(ColourOf(p), brightness));
    }
    return out;
}

uint8_t UnusedIndex(const std::vector<uint8_t>& indices, const Canvas& c)
{
    bool used[256] = {};
    for (size_t i = 0; i < indices.size(); i++)
        if (c.px[i].a != 0)
            used[indices[i]] = true;
    for (int i = 255; i >= 0; i--)
        if (!used[i])
            return static_cast<uint8_t>(i);
    return 255;
}

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c)
{
    uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

namespace
{

float Lattice(int x, int y, int period, uint32_t seed)
{
    if (period > 0)
    {
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
    }
    return (Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) & 0xFFFFFF) /
           16777215.0f;
}

float Smooth(float t)
{
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

float Noise(float x, float y, int period, uint32_t seed)
{
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = Smooth(x - ix), fy = Smooth(y - iy);
    float a = Lattice(ix, iy, period, seed), b = Lattice(ix + 1, iy, period, seed);
    float c = Lattice(ix, iy + 1, period, seed), d = Lattice(ix + 1, iy + 1, period, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float Fbm(float x, float y, int period, int octaves, uint32_t seed)
{
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; o++)
    {
        sum += amp * Noise(x, y, period, seed + 1013u * o);
        norm += amp;
        amp *= 0.5f;
        x *= 2;
        y *= 2;
        period *= 2;
    }
    return sum / norm;
}

Rng MakeRng(uint32_t seed)
{
    Rng r;
    r.state = Hash(seed, 0xA5A5u) | 1u;
    return r;
}

uint32_t NextU32(Rng& r)
{
    uint32_t x = r.state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    r.state = x;
    return x;
}

float Uniform(Rng& r)
{
    return (NextU32(r) >> 8) / 16777216.0f;
}

int RangeInt(Rng& r, int lo, int hi)
{
    if (hi <= lo)
        return lo;
    return lo + static_cast<int>(NextU32(r) % static_cast<uint32_t>(hi - lo + 1));
}

} // namespace datakit::art
