// The data kit's small synthesiser: oscillators, seeded noise, envelopes,
// filters and a formant voice, from which every sound effect of the default
// data set is built. Everything here is deterministic: the same call gives
// the same samples on every run. It writes no files and knows nothing of
// the game; the effect recipes and the music renderer use it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace datakit::synth
{

constexpr int kRate = 22050; // samples per second of every effect
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;
// A value that changes over time (seconds from the start of the sound).
using Contour = std::function<double(double)>;

int Samples(double seconds);

// --- Seeded noise ---------------------------------------------------------

struct Rng
{
    uint32_t state;
    explicit Rng(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); } // [0, 1)
    double Signed() { return Unit() * 2.0 - 1.0; }               // [-1, 1)
};

// --- Contours ---------------------------------------------------------------

Contour Const(double v);
// From a to b in `seconds` (then stays at b), straight or exponential.
Contour Line(double a, double b, double seconds);
Contour Glide(double a, double b, double seconds);
// Points (time, value) joined by straight lines; held before and after.
Contour Points(std::vector<std::pair<double, double>> points);
// base(t) * (1 + depth * sin(2 pi rate t)).
Contour Vibrato(Contour base, double rate, double depth);

// Envelopes, 0..1.
Contour Adsr(double attack, double decay, double sustain, double release, double length);
// Fast attack, exponential decay with time constant tau.
Contour Perc(double attack, double tau);

// --- Sources -----------------------------------------------------------------

enum class Wave
{
    Sine,
    Triangle,
    Square,
    Saw,
    Pulse25,
};

Buffer Osc(double seconds, const Contour& freq, Wave wave, double phase = 0.0);
// White noise; `hold` > 1 keeps each value for that many samples (a coarse,
// gritty noise).
Buffer Noise(double seconds, uint32_t seed, int hold = 1);
// Brown (integrated) noise: a deep rumble.
Buffer Rumble(double seconds, uint32_t seed);
// A bank of inharmonic sine partials (bells, metal): freqs and their decays.
Buffer Partials(double seconds, const std::vector<double>& freqs, const std::vector<double>& taus,
                const std::vector<double>& gains);

// --- Shaping -------------------------------------------------------------------

void Env(Buffer& b, const Contour& amp);
void Gain(Buffer& b, double g);
void Drive(Buffer& b, double drive); // soft clipping, drive > 1 adds grit
void Normalize(Buffer& b, double peak);
// A peak limiter: no sample leaves -ceiling..ceiling. The gain comes down
// smoothly ahead of a peak (attack) and recovers after it (release), so
// loud passages are turned down instead of being clipped flat.
void Limit(Buffer& b, double ceiling, double attack = 0.002, double release = 0.03);
// How loud a sound is heard: the RMS of its loudest 50 ms.
double Loudness(const Buffer& b);
// Multiplies by a sine of the given rate (ring modulation).
void Ring(Buffer& b, const Contour& freq);
// Short fades at both ends so that no sound starts or stops with a click.
void Declick(Buffer& b, double in = 0.002, double out = 0.01);

enum class Filter
{
    LowPass,
    HighPass,
    BandPass,
};
// A two-pole filter whose cutoff may move over time.
void Apply(Buffer& b, Filter type, const Contour& cutoff, double q = 0.707);
void Apply(Buffer& b, Filter type, double cutoff, double q = 0.707);
// A short feedback echo (a room or a metal body).
void Echo(Buffer& b, double delay, double feedback, int repeats);

// Adds src into dst starting at `at` seconds, growing dst as needed.
void Mix(Buffer& dst, const Buffer& src, double at = 0.0, double gain = 1.0);

// --- Voice ---------------------------------------------------------------------

// A formant voice: a glottal pulse at pitch f0 with breath noise, shaped by
// vowel formants. `vowels` is a string of vowel letters spread evenly over
// the sound (a e i o u, y = the vowel of "cup", r = of "bird", w = of
// "law"); the formants glide from one to the next.
struct VoiceParams
{
    double seconds = 0.5;
    Contour f0 = Const(150.0);
    std::string vowels = "a";
    double size = 1.0;    // formant scale: 1 a man, 1.18 a woman, 0.75 a large creature
    double breath = 0.08; // share of noise in the source
    double rasp = 0.0;    // period-to-period roughness, 0..1 (screams, growls)
    double vibrato = 0.0; // relative depth
    double vibratoRate = 5.5;
    Contour amp = Const(1.0);
    uint32_t seed = 1;
};
Buffer Voice(const VoiceParams& params);

// 16-bit mono PCM WAV bytes at kRate of a buffer in -1..1.
std::vector<uint8_t> EncodeWav(const Buffer& b);

} // namespace datakit::synth
