// The data kit's synthesiser: building blocks for the sound effects and the
// music renderer. Plain double arithmetic without fast-math, so that the
// samples come out the same on every run.
#include "datakit/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace datakit::synth
{

// Rounds to the nearest sample and turns negative times into 0, so the buffer sizes and offsets
// taken from it here cannot go negative.
int Samples(double seconds)
{
    return std::max(0, static_cast<int>(std::lround(seconds * kRate)));
}

// Captures by value, as the other contour builders do, because the returned function outlives this
// call.
Contour Const(double v)
{
    return [v](double) { return v; };
}

Contour Line(double a, double b, double seconds)
{
    return [a, b, seconds](double t)
    {
        // Tests the end first, so a zero length gives b without dividing by it.
        if (t >= seconds || seconds <= 0.0)
            return b;
        return a + (b - a) * (t / seconds);
    };
}

// Moves by equal ratios instead of equal steps, which the ear hears as an even slide: from 100 to
// 400 over one second it passes 200 at the half, where Line would give 250. Both ends must be
// non-zero and of the same sign.
Contour Glide(double a, double b, double seconds)
{
    return [a, b, seconds](double t)
    {
        if (t >= seconds || seconds <= 0.0)
            return b;
        return a * std::pow(b / a, t / seconds);
    };
}

// Joins (time, value) pairs with straight lines and holds the first and last values outside them.
// The times must ascend. Two points at the same time make a jump: (0,1), (1,1), (1,5) gives 1 just
// before t = 1 and 5 from there on.
Contour Points(std::vector<std::pair<double, double>> points)
{
    return [points](double t)
    {
        if (points.empty())
            return 0.0;
        if (t <= points.front().first)
            return points.front().second;
        for (size_t i = 1; i < points.size(); ++i)
        {
            if (t < points[i].first)
            {
                const auto& p = points[i - 1];
                const auto& q = points[i];
                double span = q.first - p.first;
                double k = span > 0.0 ? (t - p.first) / span : 1.0;
                return p.second + (q.second - p.second) * k;
            }
        }
        return points.back().second;
    };
}

// depth is a fraction of the base value: 440 with depth 0.02 swings between 431.2 and 448.8.
Contour Vibrato(Contour base, double rate, double depth)
{
    return [base, rate, depth](double t)
    { return base(t) * (1.0 + depth * std::sin(2.0 * kPi * rate * t)); };
}

Contour Adsr(double attack, double decay, double sustain, double release, double length)
{
    return [=](double t)
    {
        double v;
        if (t < attack)
            v = t / attack;
        else if (t < attack + decay)
            v = 1.0 - (1.0 - sustain) * ((t - attack) / decay);
        else
            v = sustain;
        double relStart = length - release;
        // The release scales whatever stage is running, so a note too short to reach its sustain
        // still fades to 0 at length.
        if (t > relStart)
            v *= std::max(0.0, 1.0 - (t - relStart) / release);
        return v;
    };
}

Contour Perc(double attack, double tau)
{
    return [attack, tau](double t)
    {
        if (t < attack)
            return t / attack;
        return std::exp(-(t - attack) / tau);
    };
}

// ph is a position within one cycle and must lie in 0..1; the callers wrap it. At ph 0 the sine
// starts at 0, the triangle and the saw at -1, the square and the pulse at 1.
static double WaveAt(Wave wave, double ph)
{
    switch (wave)
    {
        case Wave::Sine:
            return std::sin(2.0 * kPi * ph);
        case Wave::Triangle:
            return ph < 0.5 ? 4.0 * ph - 1.0 : 3.0 - 4.0 * ph;
        case Wave::Square:
            return ph < 0.5 ? 1.0 : -1.0;
        case Wave::Saw:
            return 2.0 * ph - 1.0;
        case Wave::Pulse25:
            return ph < 0.25 ? 1.0 : -1.0;
    }
    return 0.0;
}

Buffer Osc(double seconds, const Contour& freq, Wave wave, double phase)
{
    Buffer b(Samples(seconds));
    double ph = phase - std::floor(phase);
    for (size_t i = 0; i < b.size(); ++i)
    {
        double t = static_cast<double>(i) / kRate;
        b[i] = static_cast<float>(WaveAt(wave, ph));
        // Adds up the frequency step by step. Computing the phase as freq(t) * t would make it
        // jump whenever the contour moves.
        ph += freq(t) / kRate;
        ph -= std::floor(ph);
    }
    return b;
}

Buffer Noise(double seconds, uint32_t seed, int hold)
{
    Rng rng(seed);
    Buffer b(Samples(seconds));
    float v = 0.0f;
    for (size_t i = 0; i < b.size(); ++i)
    {
        // Draws a new value every hold samples, so a larger hold gives coarser, darker noise: with
        // 4, samples 0 to 3 share one value. Testing hold <= 1 first also keeps a 0 away from the
        // modulo.
        if (hold <= 1 || i % static_cast<size_t>(hold) == 0)
            v = static_cast<float>(rng.Signed());
        b[i] = v;
    }
    return b;
}

Buffer Rumble(double seconds, uint32_t seed)
{
    Rng rng(seed);
    Buffer b(Samples(seconds));
    double v = 0.0;
    for (auto& s : b)
    {
        // A leaky sum of noise: each step adds a little and forgets 0.5%, which favours low
        // frequencies and keeps the value from drifting off. The level it reaches depends on the
        // seed, hence the Normalize afterwards.
        v = v * 0.995 + rng.Signed() * 0.1;
        s = static_cast<float>(v);
    }
    Normalize(b, 1.0);
    return b;
}

// Sums decaying sines, one for each entry in freqs. Shorter taus or gains lists repeat their last
// entry for the remaining partials, so neither may be empty when freqs has entries.
Buffer Partials(double seconds, const std::vector<double>& freqs, const std::vector<double>& taus,
                const std::vector<double>& gains)
{
    Buffer b(Samples(seconds));
    for (size_t k = 0; k < freqs.size(); ++k)
    {
        double w = 2.0 * kPi * freqs[k] / kRate;
        double tau = k < taus.size() ? taus[k] : taus.back();
        double g = k < gains.size() ? gains[k] : gains.back();
        for (size_t i = 0; i < b.size(); ++i)
        {
            double t = static_cast<double>(i) / kRate;
            b[i] +=
                static_cast<float>(g * std::sin(w * static_cast<double>(i)) * std::exp(-t / tau));
        }
    }
    return b;
}

void Env(Buffer& b, const Contour& amp)
{
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<float>(b[i] * amp(static_cast<double>(i) / kRate));
}

void Gain(Buffer& b, double g)
{
    for (auto& s : b)
        s = static_cast<float>(s * g);
}

void Drive(Buffer& b, double drive)
{
    // Dividing by tanh(drive) keeps an input of 1 at 1 while quieter samples are lifted. drive
    // must not be 0.
    double norm = std::tanh(drive);
    for (auto& s : b)
        s = static_cast<float>(std::tanh(s * drive) / norm);
}

void Normalize(Buffer& b, double peak)
{
    float m = 0.0f;
    for (float s : b)
        m = std::max(m, std::fabs(s));
    // A silent or empty buffer stays as it is; there is no peak to divide by.
    if (m > 0.0f)
        Gain(b, peak / m);
}

void Limit(Buffer& b, double ceiling, double attack, double release)
{
    size_t n = b.size();
    if (n == 0)
        return;
    std::vector<double> g(n, 1.0);
    for (size_t i = 0; i < n; ++i)
    {
        double a = std::fabs(static_cast<double>(b[i]));
        if (a > ceiling)
            g[i] = ceiling / a;
    }
    // After a peak the gain recovers towards 1 ...
    double rel = 1.0 - std::exp(-1.0 / (release * kRate));
    for (size_t i = 1; i < n; ++i)
        g[i] = std::min(g[i], g[i - 1] + (1.0 - g[i - 1]) * rel);
    // ... and before it, it comes down in a straight ramp.
    double step = 1.0 / std::max(1, Samples(attack));
    for (size_t i = n - 1; i-- > 0;)
        g[i] = std::min(g[i], g[i + 1] + step);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<float>(b[i] * g[i]);
}

double Loudness(const Buffer& b)
{
    size_t win = static_cast<size_t>(Samples(0.05));
    double sum = 0.0, best = 0.0;
    for (size_t i = 0; i < b.size(); ++i)
    {
        sum += static_cast<double>(b[i]) * b[i];
        if (i >= win)
            sum -= static_cast<double>(b[i - win]) * b[i - win];
        best = std::max(best, sum);
    }
    return std::sqrt(best / static_cast<double>(std::min(win, std::max<size_t>(1, b.size()))));
}

void Ring(Buffer& b, const Contour& freq)
{
    double ph = 0.0;
    for (size_t i = 0; i < b.size(); ++i)
    {
        b[i] = static_cast<float>(b[i] * std::sin(2.0 * kPi * ph));
        ph += freq(static_cast<double>(i) / kRate) / kRate;
        ph -= std::floor(ph);
    }
}

void Declick(Buffer& b, double in, double out)
{
    size_t n = b.size();
    // Each fade is cut to the buffer length. In a buffer shorter than both together the fades
    // overlap and multiply. An empty fade skips its loop, so nothing is divided by 0.
    size_t ni = std::min(n, static_cast<size_t>(Samples(in)));
    size_t no = std::min(n, static_cast<size_t>(Samples(out)));
    for (size_t i = 0; i < ni; ++i)
        b[i] = static_cast<float>(b[i] * (static_cast<double>(i) / ni));
    for (size_t i = 0; i < no; ++i)
        b[n - 1 - i] = static_cast<float>(b[n - 1 - i] * (static_cast<double>(i) / no));
}

// A two-pole (biquad) section in direct form I.
struct Biquad
{
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    // Computes new coefficients but leaves the sample history alone, so a filter can be retuned in
    // mid-sound without restarting. q must not be 0.
    void Set(Filter type, double f, double q)
    {
        // Keeps the frequency above 0 and below half the sample rate, where these formulas stop
        // working.
        f = std::clamp(f, 10.0, kRate * 0.45);
        double w = 2.0 * kPi * f / kRate;
        double cw = std::cos(w), sw = std::sin(w);
        double alpha = sw / (2.0 * q);
        double a0 = 1.0 + alpha;
        switch (type)
        {
            case Filter::LowPass:
                b0 = (1.0 - cw) / 2.0;
                b1 = 1.0 - cw;
                b2 = b0;
                break;
            case Filter::HighPass:
                b0 = (1.0 + cw) / 2.0;
                b1 = -(1.0 + cw);
                b2 = b0;
                break;
            case Filter::BandPass:
                b0 = alpha;
                b1 = 0.0;
                b2 = -alpha;
                break;
        }
        a1 = -2.0 * cw;
        a2 = 1.0 - alpha;
        // Run assumes a leading coefficient of 1, so the others are all divided by a0.
        b0 /= a0;
        b1 /= a0;
        b2 /= a0;
        a1 /= a0;
        a2 /= a0;
    }

    double Run(double x)
    {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

void Apply(Buffer& b, Filter type, const Contour& cutoff, double q)
{
    Biquad f;
    for (size_t i = 0; i < b.size(); ++i)
    {
        // Retuning costs a sine and a cosine, so the cutoff is read only every 32 samples. Sample
        // 0 is included, which sets the filter before its first use.
        if (i % 32 == 0)
            f.Set(type, cutoff(static_cast<double>(i) / kRate), q);
        b[i] = static_cast<float>(f.Run(b[i]));
    }
}

void Apply(Buffer& b, Filter type, double cutoff, double q)
{
    Apply(b, type, Const(cutoff), q);
}

void Echo(Buffer& b, double delay, double feedback, int repeats)
{
    size_t d = static_cast<size_t>(Samples(delay));
    if (d == 0)
        return;
    size_t n = b.size();
    b.resize(n + d * static_cast<size_t>(repeats), 0.0f);
    // Runs forward in place, so b[i - d] already holds earlier echoes and each repeat feeds the
    // next. A single 1 with feedback 0.5 returns as 0.5, 0.25, 0.125. The added length is repeats
    // delays; what would ring on past it is cut off.
    for (size_t i = d; i < b.size(); ++i)
        b[i] = static_cast<float>(b[i] + b[i - d] * feedback);
}

void Mix(Buffer& dst, const Buffer& src, double at, double gain)
{
    size_t start = static_cast<size_t>(Samples(at));
    // dst grows to fit src, so callers can place sounds in any order without sizing it first.
    if (dst.size() < start + src.size())
        dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i)
        dst[start + i] = static_cast<float>(dst[start + i] + src[i] * gain);
}

// --- Voice ---------------------------------------------------------------------

namespace
{

struct Formants
{
    double f[4];
};

// Formant frequencies of an adult man's vowels; a woman's and a creature's
// are scaled from these.
Formants VowelFormants(char v)
{
    switch (v)
    {
        case 'a':
            return {{730, 1090, 2440, 3300}};
        case 'e':
            return {{530, 1840, 2480, 3400}};
        case 'i':
            return {{280, 2250, 2900, 3500}};
        case 'o':
            return {{570, 840, 2410, 3200}};
        case 'u':
            return {{310, 870, 2240, 3100}};
        case 'y':
            return {{640, 1190, 2390, 3300}};
        case 'r':
            return {{490, 1350, 1690, 3200}};
        case 'w':
            return {{600, 900, 2500, 3300}};
        case 'm':
            return {{250, 1100, 2300, 3200}};
        default:
            return {{600, 1200, 2500, 3300}};
    }
}

} // namespace

// Source and filter: a glottal pulse train mixed with noise runs through a low-pass and then four
// parallel band-passes tuned to the vowels. The vowel string is spread evenly over the duration.
Buffer Voice(const VoiceParams& params)
{
    Buffer out(Samples(params.seconds));
    Rng rng(params.seed);
    const std::string vowels = params.vowels.empty() ? std::string("a") : params.vowels;
    const double gains[4] = {1.0, 0.7, 0.35, 0.18};
    Biquad res[4];
    Biquad tilt; // gentle low-pass on the source: a voice, not a buzzer
    tilt.Set(Filter::LowPass, 3200.0 * params.size, 0.6);
    double ph = 0.0;
    double periodJitter = 0.0;
    double ampJitter = 1.0;
    double prevG = 0.0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        double t = static_cast<double>(i) / kRate;
        if (i % 32 == 0)
        {
            // Where are we in the vowel string?
            double pos = params.seconds > 0.0 ? t / params.seconds : 0.0;
            // With "aiu", a quarter of the way in gives x = 0.5, halfway from a to i, so the first
            // formant is (730 + 280) / 2 = 505 before scaling by size.
            double x = pos * (vowels.size() - 1);
            size_t k = std::min(vowels.size() - 1, static_cast<size_t>(x));
            size_t k2 = std::min(vowels.size() - 1, k + 1);
            double frac = std::clamp(x - k, 0.0, 1.0);
            Formants a = VowelFormants(vowels[k]);
            Formants b = VowelFormants(vowels[k2]);
            for (int j = 0; j < 4; ++j)
            {
                double f = (a.f[j] + (b.f[j] - a.f[j]) * frac) * params.size;
                // Higher formants get wider bands: 730 Hz gives about 104 Hz, a q near 7.
                double bw = 60.0 + f * 0.06;
                res[j].Set(Filter::BandPass, f, f / bw);
            }
        }
        double f0 =
            params.f0(t) * (1.0 + params.vibrato * std::sin(2.0 * kPi * params.vibratoRate * t));
        f0 *= 1.0 + periodJitter;
        ph += f0 / kRate;
        if (ph >= 1.0)
        {
            // The jitter changes only when a period ends, so each pulse keeps one strength and one
            // pitch offset throughout. The first period has none.
            ph -= std::floor(ph);
            // A new glottal period: a rough voice varies its length and strength.
            periodJitter = params.rasp * 0.12 * rng.Signed();
            ampJitter = 1.0 - params.rasp * 0.6 * rng.Unit();
        }
        // Rosenberg-like glottal pulse, differentiated (the lips radiate the change).
        double g =
            ph < 0.6 ? 0.5 * (1.0 - std::cos(kPi * ph / 0.6)) : std::cos(kPi * (ph - 0.6) / 0.8);
        double dg = g - prevG;
        prevG = g;
        double src =
            dg * 6.0 * ampJitter * (1.0 - params.breath) + rng.Signed() * params.breath * 0.5;
        src = tilt.Run(src);
        double y = 0.0;
        for (int j = 0; j < 4; ++j)
            y += gains[j] * res[j].Run(src);
        out[i] = static_cast<float>(y * params.amp(t));
    }
    // Levels the peak to 0.9, so the amp contour sets the shape of the sound and not its loudness.
    // The fades come after, and can only lower it.
    Normalize(out, 0.9);
    Declick(out, 0.004, 0.02);
    return out;
}

std::vector<uint8_t> EncodeWav(const Buffer& b)
{
    std::vector<uint8_t> w;
    w.reserve(44 + b.size() * 2);
    // Shifting out the bytes writes little-endian, as WAV requires, on any machine.
    auto u32 = [&w](uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            w.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&w](uint16_t v)
    {
        w.push_back(static_cast<uint8_t>(v));
        w.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&w](const char* s)
    {
        for (int i = 0; i < 4; ++i)
            w.push_back(static_cast<uint8_t>(s[i]));
    };
    uint32_t dataBytes = static_cast<uint32_t>(b.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out the tag and the size field themselves: 44 header bytes less 8 is
    // 36.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float s : b)
    {
        // Clamping comes first, since a sample beyond full scale would wrap to the opposite sign
        // in 16 bits. 1.0 becomes 32767 and -1.0 becomes -32767.
        double v = std::clamp(static_cast<double>(s), -1.0, 1.0);
        int q = static_cast<int>(std::lround(v * 32767.0));
        u16(static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return w;
}

} // namespace datakit::synth
