// Measuring helpers for the sound tests; see audio_check.h.
#include "support/audio_check.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>

namespace soundcheck
{

namespace
{

// Lowest byte first. The top byte is widened before the shift, because 128 or more shifted by 24
// would not fit an int. The caller keeps at + 3 inside b.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint16_t Le16(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// In-place radix-2 transform: the samples are put into bit-reversed order, then blocks of 2, 4, 8
// and so on are merged. The size must be a power of two, which kFrame is.
void Fft(std::vector<std::complex<double>>& a)
{
    size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i)
    {
        // Adds one to j from the top bit down. For n = 8, j runs 4, 2, 6, 1, 5, 3, 7, and the i <
        // j test swaps each pair once instead of swapping it back.
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1)
    {
        double ang = -2.0 * M_PI / static_cast<double>(len);
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len)
        {
            std::complex<double> w(1.0);
            for (size_t j = 0; j < len / 2; ++j)
            {
                auto u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

constexpr size_t kFrame = 1024;

// Sums the power spectra of frames that overlap by half, zero-filled past the end. The sum grows
// with length and loudness, so callers use it only in ratios.
std::vector<double> Power(const std::vector<float>& x)
{
    std::vector<double> p(kFrame / 2, 0.0);
    for (size_t s = 0; s < x.size(); s += kFrame / 2)
    {
        std::vector<std::complex<double>> a(kFrame);
        for (size_t i = 0; i < kFrame; ++i)
        {
            double v = s + i < x.size() ? x[s + i] : 0.0;
            // The Hann window fades the frame to zero at both ends, so its cut edges do not smear
            // energy into distant bins.
            a[i] = v * (0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(i) / (kFrame - 1)));
        }
        Fft(a);
        for (size_t k = 0; k < kFrame / 2; ++k)
            p[k] += std::norm(a[k]);
    }
    return p;
}

} // namespace

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f),
                                std::istreambuf_iterator<char>());
}

// Walks the chunks up to the first data chunk. ok becomes true only there; every other exit sets
// problem.
WavInfo ParseWav(const std::vector<uint8_t>& b)
{
    WavInfo w;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    {
        w.problem = "not a RIFF WAVE file";
        return w;
    }
    // The stored size leaves out the first 8 bytes: a 1044-byte file must say 1036.
    if (Le32(b, 4) + 8 != b.size())
    {
        w.problem = "RIFF size does not match the file";
        return w;
    }
    size_t at = 12;
    bool fmt = false;
    while (at + 8 <= b.size())
    {
        std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        uint32_t len = Le32(b, at + 4);
        size_t body = at + 8;
        if (body + len > b.size())
        {
            w.problem = "chunk " + id + " runs past the end";
            return w;
        }
        if (id == "fmt ")
        {
            if (len < 16 || Le16(b, body) != 1)
            {
                w.problem = "format is not plain PCM";
                return w;
            }
            w.channels = Le16(b, body + 2);
            w.rate = static_cast<int>(Le32(b, body + 4));
            uint32_t byteRate = Le32(b, body + 8);
            uint16_t align = Le16(b, body + 12);
            w.bits = Le16(b, body + 14);
            if ((w.bits != 8 && w.bits != 16) || w.channels < 1 ||
                align != w.channels * w.bits / 8 ||
                byteRate != static_cast<uint32_t>(w.rate) * align)
            {
                w.problem = "inconsistent format fields";
                return w;
            }
            fmt = true;
        }
        else if (id == "data")
        {
            if (!fmt)
            {
                w.problem = "data before fmt";
                return w;
            }
            size_t frame = static_cast<size_t>(w.channels * w.bits / 8);
            // Stepping by a whole frame but reading at its start keeps the first channel only; a
            // cut-off last frame is dropped.
            for (size_t i = body; i + frame <= body + len; i += frame)
                w.samples.push_back(w.bits == 16 ? static_cast<int16_t>(Le16(b, i)) / 32768.0f
                                                 : (b[i] - 128) / 128.0f);
            w.ok = true;
            return w;
        }
        // Chunks are padded to even length, so a len of 5 moves on by 6.
        at = body + len + (len & 1);
    }
    w.problem = "no data chunk";
    return w;
}

double Rms(const std::vector<float>& x, size_t from, size_t to)
{
    to = std::min(to, x.size());
    if (to <= from)
        return 0.0;
    double s = 0.0;
    for (size_t i = from; i < to; ++i)
        s += static_cast<double>(x[i]) * x[i];
    return std::sqrt(s / static_cast<double>(to - from));
}

double BandShare(const std::vector<float>& x, int rate, double lo, double hi)
{
    std::vector<double> p = Power(x);
    double in = 0.0, all = 0.0;
    for (size_t k = 0; k < p.size(); ++k)
    {
        // At 44100 Hz, bin 10 lies at about 431 Hz. hi is exclusive, so adjoining bands share no
        // bin.
        double f = static_cast<double>(k) * rate / kFrame;
        all += p[k];
        if (f >= lo && f < hi)
            in += p[k];
    }
    return all > 0.0 ? in / all : 0.0;
}

// Power-weighted mean frequency: equal power at 1000 and 3000 Hz gives 2000. Silence gives 0.
double Centroid(const std::vector<float>& x, int rate)
{
    std::vector<double> p = Power(x);
    double num = 0.0, den = 0.0;
    for (size_t k = 0; k < p.size(); ++k)
    {
        num += static_cast<double>(k) * rate / kFrame * p[k];
        den += p[k];
    }
    return den > 0.0 ? num / den : 0.0;
}

double Pitch(const std::vector<float>& x, int rate, size_t at, double lo, double hi)
{
    const size_t n = 1024;
    // A higher pitch means a shorter lag: at a rate of 8000, 100 to 400 Hz becomes lags 80 down to
    // 20.
    int minLag = static_cast<int>(rate / hi), maxLag = static_cast<int>(rate / lo);
    if (at + n + static_cast<size_t>(maxLag) > x.size())
        return 0.0;
    // The first lag whose correlation comes close to the best one: the
    // fundamental rather than a multiple of its period.
    std::vector<double> r(static_cast<size_t>(maxLag + 1), 0.0);
    double best = 0.0;
    for (int lag = minLag; lag <= maxLag; ++lag)
    {
        double c = 0.0, e0 = 0.0, e1 = 0.0;
        for (size_t i = 0; i < n; ++i)
        {
            double a = x[at + i], b = x[at + i + static_cast<size_t>(lag)];
            c += a * b;
            e0 += a * a;
            e1 += b * b;
        }
        // Dividing by both energies makes the score independent of loudness; the small term avoids
        // 0 / 0 in silence.
        r[static_cast<size_t>(lag)] = c / std::sqrt(e0 * e1 + 1e-12);
        best = std::max(best, r[static_cast<size_t>(lag)]);
    }
    if (best < 0.4)
        return 0.0;
    // A period of 50 samples also peaks at lag 100; at a rate of 8000 the earlier peak gives 160
    // Hz, not 80. Both neighbours are compared, so the two end lags cannot win.
    for (int lag = minLag + 1; lag < maxLag; ++lag)
    {
        double v = r[static_cast<size_t>(lag)];
        if (v >= 0.9 * best && v >= r[static_cast<size_t>(lag - 1)] &&
            v >= r[static_cast<size_t>(lag + 1)])
            return static_cast<double>(rate) / lag;
    }
    return 0.0;
}

} // namespace soundcheck
