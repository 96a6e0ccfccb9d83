// Renders a score with the kit's own instruments: each General MIDI program
// family has a simple voice (plucked, bowed, blown, brass, organ, synth lead,
// bass, pad) and the drum keys have synthesised drums. The mix gets a little
// room echo and a soft limiter. Deterministic: seeded noise, no fast-math.
#include "datakit/music/score.h"

#include <algorithm>
#include <cmath>

namespace datakit::music
{

namespace
{

constexpr double kPi = 3.14159265358979323846;

enum class Timbre
{
    Pluck,
    Bell,
    Organ,
    DistGuitar,
    BassVoice,
    Strings,
    Choir,
    Brass,
    Reed,
    Flute,
    SquareLead,
    SawLead,
    Pad,
};

// Programs come in families of eight, so program 33 gives 33 / 8 = 4, the bass voice. 29, 30 and
// 80 are tested first because their families would otherwise make them Pluck and SawLead. Families
// 11 and up fall through to Pad.
Timbre TimbreOf(int program)
{
    if (program == 29 || program == 30)
        return Timbre::DistGuitar;
    if (program == 80)
        return Timbre::SquareLead;
    int family = program / 8;
    switch (family)
    {
        case 0:
        case 3:
            return Timbre::Pluck;
        case 1:
            return Timbre::Bell;
        case 2:
            return Timbre::Organ;
        case 4:
            return Timbre::BassVoice;
        case 5:
            return Timbre::Strings;
        case 6:
            return program >= 52 && program <= 54 ? Timbre::Choir : Timbre::Strings;
        case 7:
            return Timbre::Brass;
        case 8:
            return Timbre::Reed;
        case 9:
            return Timbre::Flute;
        case 10:
            return Timbre::SawLead;
        default:
            return Timbre::Pad;
    }
}

// A xorshift generator. State 0 would stay 0 for ever, which is why Voice and Drum seed it with
// `seed | 1u`. Next keeps the top 24 bits and maps them to -1 up to just under 1.
struct Noise
{
    uint32_t s;
    double Next()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s >> 8) * (2.0 / 16777216.0) - 1.0;
    }
};

// A one-pole low-pass, cheap enough for every voice.
struct OnePole
{
    double y = 0.0;
    double Run(double x, double k)
    {
        y += k * (x - y);
        return y;
    }
};

// Turns a cutoff in Hz into the step k of OnePole::Run: 1000 Hz at a rate of 22050 gives about
// 0.248. The cutoff is capped at 0.45 of the rate, and k stays below 1, so the filter can't
// overshoot.
double Coef(double cutoff, int rate)
{
    return 1.0 - std::exp(-2.0 * kPi * std::min(cutoff, rate * 0.45) / rate);
}

double Saw(double ph)
{
    return 2.0 * ph - 1.0;
}

double Square(double ph, double width)
{
    return ph < width ? 1.0 : -1.0;
}

// Adds one note to what is already in `out`, so notes may overlap freely. Key 69 is 440 Hz and
// twelve keys down is half that. Which oscillators, filters and decay are used depends on `tb`;
// the envelope and the phase steps are shared.
void Voice(std::vector<float>& out, int rate, Timbre tb, int start, int len, int key, int vel,
           double gain, uint32_t seed)
{
    double f = 440.0 * std::pow(2.0, (key - 69) / 12.0);
    double amp = gain * (vel / 127.0);
    double attack = 0.005, release = 0.08;
    switch (tb)
    {
        case Timbre::Strings:
        case Timbre::Choir:
            attack = 0.08;
            release = 0.25;
            break;
        case Timbre::Pad:
            attack = 0.25;
            release = 0.4;
            break;
        case Timbre::Brass:
            attack = 0.03;
            release = 0.1;
            break;
        case Timbre::Flute:
        case Timbre::Reed:
            attack = 0.04;
            break;
        default:
            break;
    }
    // The release comes after the written length: Strings at 22050 Hz sound for 5512 samples
    // beyond `len`.
    int total = len + static_cast<int>(release * rate);
    Noise nz{seed | 1u};
    OnePole lp1, lp2;
    double ph1 = 0.0, ph2 = 0.37, ph3 = 0.71;
    // The second and third oscillators are 0.6 % sharp and flat and start at other phases, so they
    // beat slowly against the first.
    double d1 = f / rate, d2 = f * 1.006 / rate, d3 = f * 0.994 / rate;
    for (int i = 0; i < total; ++i)
    {
        size_t at = static_cast<size_t>(start + i);
        if (at >= out.size())
            break;
        double t = static_cast<double>(i) / rate;
        double env = t < attack ? t / attack : 1.0;
        // The fade multiplies the attack ramp instead of replacing it, so a note shorter than its
        // attack is released from the level it had reached, without a jump.
        if (i >= len)
            env *= std::max(0.0, 1.0 - static_cast<double>(i - len) / (release * rate));
        double s = 0.0;
        switch (tb)
        {
            case Timbre::Pluck:
            {
                double raw = Saw(ph1) + 0.5 * Saw(ph2);
                double cut = 300.0 + 5000.0 * std::exp(-t * 6.0);
                s = lp1.Run(raw, Coef(cut, rate)) * std::exp(-t * 2.5);
                break;
            }
            case Timbre::Bell:
                s = (std::sin(2.0 * kPi * ph1) + 0.4 * std::sin(2.0 * kPi * ph1 * 3.99)) *
                    std::exp(-t * 3.0);
                break;
            case Timbre::Organ:
                s = 0.6 * std::sin(2.0 * kPi * ph1) + 0.3 * std::sin(4.0 * kPi * ph1) +
                    0.2 * std::sin(6.0 * kPi * ph1) + 0.15 * std::sin(8.0 * kPi * ph1);
                break;
            case Timbre::DistGuitar:
            {
                double raw = Saw(ph1) + Saw(ph2) + 0.5 * Square(ph3, 0.5);
                s = std::tanh(lp1.Run(raw, Coef(2500.0, rate)) * 3.0) * 0.6 *
                    (0.6 + 0.4 * std::exp(-t * 3.0));
                break;
            }
            case Timbre::BassVoice:
            {
                double raw = Saw(ph1) * 0.7 + std::sin(2.0 * kPi * ph1) * 0.8;
                double cut = 250.0 + 1400.0 * std::exp(-t * 10.0);
                s = lp2.Run(lp1.Run(raw, Coef(cut, rate)), Coef(cut * 1.5, rate)) * 1.3;
                break;
            }
            case Timbre::Strings:
            {
                // This moves the filter cutoff by 0.4 %, about 9 Hz around 2200; the pitch stays
                // steady.
                double vib = 1.0 + 0.004 * std::sin(2.0 * kPi * 5.5 * t);
                double raw = Saw(ph1) + Saw(ph2) + Saw(ph3);
                s = lp2.Run(lp1.Run(raw, Coef(2200.0 * vib, rate)), Coef(3000.0, rate)) * 0.45;
                break;
            }
            case Timbre::Choir:
            {
                double raw = Saw(ph1) + Saw(ph2);
                // two resonances of an open "ah"
                double a = lp1.Run(raw, Coef(800.0, rate));
                // b passes more of the highs than a, so b - a below is roughly the band between
                // the two cutoffs.
                double b = lp2.Run(raw, Coef(1200.0, rate));
                s = (a * 0.8 + (b - a) * 0.9) * 0.5;
                break;
            }
            case Timbre::Brass:
            {
                double raw = Saw(ph1) + 0.6 * Saw(ph2);
                // The cutoff opens from 600 Hz to nearly 3000 Hz in the first 0.08 s, then sinks
                // slowly towards 2420 Hz.
                double cut =
                    600.0 + 2600.0 * std::min(1.0, t / 0.08) * (0.7 + 0.3 * std::exp(-t * 4.0));
                s = lp2.Run(lp1.Run(raw, Coef(cut, rate)), Coef(cut * 1.3, rate)) * 0.7;
                break;
            }
            case Timbre::Reed:
                s = lp1.Run(Square(ph1, 0.5) + 0.3 * Saw(ph2), Coef(1800.0, rate)) * 0.6;
                break;
            case Timbre::Flute:
            {
                // An offset to the phase, in cycles, so the wobble is at most 0.003 of a cycle for
                // any key.
                double vib = std::sin(2.0 * kPi * 5.0 * t) * 0.003;
                s = std::sin(2.0 * kPi * (ph1 + vib)) * 0.8 +
                    lp1.Run(nz.Next(), Coef(2000.0, rate)) * 0.08;
                break;
            }
            case Timbre::SquareLead:
                s = lp1.Run(Square(ph1, 0.5) + 0.5 * Square(ph2, 0.25), Coef(3500.0, rate)) * 0.5;
                break;
            case Timbre::SawLead:
                s = lp1.Run(Saw(ph1) + Saw(ph2), Coef(3000.0, rate)) * 0.5;
                break;
            case Timbre::Pad:
            {
                // The cutoff swings between 400 and 1400 Hz once in four seconds, counted from the
                // start of the note.
                double sweep = 900.0 + 500.0 * std::sin(2.0 * kPi * 0.25 * t);
                s = lp2.Run(lp1.Run(Saw(ph1) + Saw(ph2) + Saw(ph3), Coef(sweep, rate)),
                            Coef(sweep, rate)) *
                    0.4;
                break;
            }
        }
        out[at] = static_cast<float>(out[at] + s * env * amp);
        ph1 += d1;
        // Saw and Square expect a phase from 0 up to 1, so the whole cycles are dropped after each
        // step.
        ph1 -= std::floor(ph1);
        ph2 += d2;
        ph2 -= std::floor(ph2);
        ph3 += d3;
        ph3 -= std::floor(ph3);
    }
}

// Adds one drum hit to `out`. Its length is set by the key, not by the note, and no track gain is
// passed in, so velocity alone sets the level.
void Drum(std::vector<float>& out, int rate, int start, int key, int vel, uint32_t seed)
{
    double amp = vel / 127.0;
    Noise nz{seed | 1u};
    OnePole lp, hp;
    double len = 0.3;
    switch (key)
    {
        case 49:
            len = 1.6;
            break;
        case 51:
            len = 0.8;
            break;
        case 46:
            len = 0.4;
            break;
        default:
            break;
    }
    int total = static_cast<int>(len * rate);
    double ph = 0.0;
    for (int i = 0; i < total; ++i)
    {
        size_t at = static_cast<size_t>(start + i);
        if (at >= out.size())
            break;
        double t = static_cast<double>(i) / rate;
        double s = 0.0;
        double n = nz.Next();
        switch (key)
        {
            case 36: // kick: a falling sine with a click
            {
                double f = 45.0 + 110.0 * std::exp(-t * 30.0);
                // The pitch falls from 155 towards 45 Hz, so the phase is summed step by step;
                // computing it as f * t would bend the pitch wrongly.
                ph += f / rate;
                s = std::sin(2.0 * kPi * ph) * std::exp(-t * 9.0) * 1.4 +
                    n * std::exp(-t * 300.0) * 0.3;
                break;
            }
            case 38: // snare: a short tone under a burst of noise
            case 39:
            {
                ph += 185.0 / rate;
                double body =
                    key == 38 ? std::sin(2.0 * kPi * ph) * std::exp(-t * 25.0) * 0.5 : 0.0;
                // Noise minus its own low-passed copy leaves the highs.
                double hiN = n - lp.Run(n, Coef(1500.0, rate));
                s = body + hiN * std::exp(-t * (key == 38 ? 14.0 : 22.0)) * 0.9;
                break;
            }
            case 42: // closed hat
            case 46: // open hat
            case 49: // crash
            case 51: // ride
            {
                double hiN = n - lp.Run(n, Coef(key == 51 ? 5000.0 : 7000.0, rate));
                double decay = key == 42 ? 60.0 : key == 46 ? 9.0 : key == 49 ? 2.2 : 5.0;
                double g = key == 49 ? 0.6 : key == 51 ? 0.3 : 0.35;
                s = hiN * std::exp(-t * decay) * g;
                if (key == 51)
                    s += std::sin(2.0 * kPi * 3150.0 * t) * std::exp(-t * 6.0) * 0.05;
                break;
            }
            case 45: // toms
            case 47:
            case 50:
            {
                double base = key == 45 ? 90.0 : key == 47 ? 125.0 : 170.0;
                double f = base * (1.0 + 0.5 * std::exp(-t * 20.0));
                ph += f / rate;
                // hp is the same low-pass type as lp, here run with a fixed k of 0.3, so it
                // softens the noise of the stick.
                s = std::sin(2.0 * kPi * ph) * std::exp(-t * 7.0) * 0.9 +
                    hp.Run(n, 0.3) * std::exp(-t * 40.0) * 0.2;
                break;
            }
            default:
                s = n * std::exp(-t * 30.0) * 0.3;
                break;
        }
        out[at] = static_cast<float>(out[at] + s * amp);
    }
}

} // namespace

std::vector<float> Render(const Score& score, int rate)
{
    // At 120 bpm and 96 ticks per quarter note a tick is 1/192 s, so a beat is 11025 samples at
    // 22050 Hz. Positions are rounded from absolute ticks, so rounding errors don't add up along
    // the piece.
    double secondsPerTick = 60.0 / (score.bpm * static_cast<double>(score.ppq));
    size_t n = static_cast<size_t>(std::llround(score.lengthTicks * secondsPerTick * rate));
    std::vector<float> out(n, 0.0f);
    uint32_t seed = 1;
    for (const Track& tr : score.tracks)
    {
        Timbre tb = TimbreOf(tr.program);
        double gain = tr.volume / 127.0 * (tr.channel == 1 ? 0.55 : tr.channel == 2 ? 0.22 : 0.32);
        for (const Note& note : tr.notes)
        {
            int start = static_cast<int>(std::llround(note.tick * secondsPerTick * rate));
            int len = static_cast<int>(std::llround(note.length * secondsPerTick * rate));
            // Stepped for each note of any channel, so adding or removing a note changes the noise
            // of the notes after it. The unsigned overflow wraps and is intended.
            seed = seed * 1664525u + 1013904223u;
            if (tr.channel == 9)
                Drum(out, rate, start, note.key, note.velocity, seed);
            else
                Voice(out, rate, tb, start, len, note.key, note.velocity, gain, seed);
        }
    }
    // A little room: two feedback echoes, mixed in quietly.
    std::vector<float> wet(out);
    // Working in place makes the echo feed back: a sound returns at 0.3, then 0.09 of its level.
    // The second delay runs over the result of the first, so it repeats those echoes too.
    for (size_t d : {static_cast<size_t>(rate * 0.113), static_cast<size_t>(rate * 0.167)})
        for (size_t i = d; i < wet.size(); ++i)
            wet[i] = static_cast<float>(wet[i] + wet[i - d] * 0.3);
    // wet still holds the dry signal, so this also lifts the direct sound by 12 %.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(out[i] + wet[i] * 0.12);
    float peak = 0.0f;
    for (float s : out)
        peak = std::max(peak, std::fabs(s));
    // The loudest sample becomes 1.2 and leaves the limiter at tanh(1.2) * 0.85, about 0.71. A
    // silent score keeps a factor of 1, which avoids dividing by zero.
    double norm = peak > 0.0f ? 1.2 / peak : 1.0;
    for (auto& s : out)
        s = static_cast<float>(std::tanh(s * norm) * 0.85);
    return out;
}

} // namespace datakit::music
