// The sound effects of the default data set. Each effect is a small recipe
// over the synthesiser, written for where the game plays it: an effect the
// game plays when a guard spots the player is a shout or a gun being
// readied, one it plays on a pickup is a click or a chime, and so on. The
// recipes use no recorded samples; every seed is fixed.
#include "datakit/sound/effects.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace datakit
{

using namespace synth;

namespace
{

// --- Families ---------------------------------------------------------------

// A gunshot: a bright crack that darkens quickly, a low thump under it and a
// short room echo. `body` is the thump's start pitch, `crack` the noise's
// first cutoff, `tail` how long the noise rings.
Buffer Gunshot(uint32_t seed, double body, double crack, double tail, double echo)
{
    // The length follows the tail: 0.04 gives 0.28 s, 0.12 gives 0.68 s. The layers take their
    // noise from seed, seed + 1 and seed + 2.
    double len = tail * 5.0 + 0.08;
    Buffer n = Noise(len, seed);
    Apply(n, Filter::LowPass, Glide(crack, 700.0, tail * 3.0), 0.8);
    Env(n, Perc(0.0008, tail));
    Buffer snap = Noise(0.05, seed + 2);
    Apply(snap, Filter::BandPass, crack * 0.3, 1.2);
    Env(snap, Perc(0.0005, 0.01));
    Buffer thump = Osc(len, Glide(body, body * 0.4, 0.12), Wave::Sine);
    Env(thump, Perc(0.001, 0.04));
    Buffer click = Noise(0.006, seed + 1);
    Apply(click, Filter::HighPass, 3000.0);
    Buffer out;
    Mix(out, n, 0.0, 1.0);
    Mix(out, snap, 0.0, 1.2);
    Mix(out, thump, 0.0, 0.35);
    Mix(out, click, 0.0, 0.6);
    // Drive works on the sum, so the layers distort together. The echo comes after it and repeats
    // the finished shot; an `echo` of 0 leaves it out.
    Drive(out, 1.8);
    if (echo > 0.0)
        Echo(out, 0.045, echo, 3);
    Declick(out, 0.0005, 0.03);
    return out;
}

// An explosion: a deep rumble with a burst of noise whose cutoff falls.
Buffer Explosion(uint32_t seed, double seconds, double size)
{
    Buffer burst = Noise(seconds, seed, 2);
    Apply(burst, Filter::LowPass, Glide(4000.0 * size, 150.0, seconds * 0.7), 0.9);
    Env(burst, Perc(0.004, seconds * 0.22));
    Buffer deep = Rumble(seconds, seed + 7);
    Apply(deep, Filter::HighPass, 45.0); // brown noise drifts: keep only what is heard
    Apply(deep, Filter::LowPass, 180.0);
    Env(deep, Perc(0.01, seconds * 0.35));
    Buffer boom = Osc(seconds, Glide(80.0, 45.0, seconds * 0.5), Wave::Sine);
    Env(boom, Perc(0.003, seconds * 0.18));
    Buffer out;
    Mix(out, burst, 0.0, 1.0);
    Mix(out, deep, 0.0, 1.2);
    Mix(out, boom, 0.0, 0.9);
    // Saturated gently, and centred again: hard drive of a lopsided blast
    // squared its top off and pushed it off zero.
    Apply(out, Filter::HighPass, 35.0);
    Normalize(out, 1.0);
    Drive(out, 1.6);
    Apply(out, Filter::HighPass, 35.0);
    Declick(out, 0.001, seconds * 0.2);
    return out;
}

// A struck piece of metal or a bell: inharmonic partials.
Buffer Metal(double base, double seconds, double tau, std::vector<double> ratios)
{
    // Higher partials are weaker and die sooner. Base 2200 with ratios 1, 1.47 and 2.31 and a tau
    // of 0.03 gives 2200, 3234 and 5082 Hz, decay times 0.03, 0.02 and 0.015, and gains 1, 0.5 and
    // 0.33. The loop fills the three lists together, so their lengths match.
    std::vector<double> freqs, taus, gains;
    for (size_t i = 0; i < ratios.size(); ++i)
    {
        freqs.push_back(base * ratios[i]);
        taus.push_back(tau / (1.0 + 0.5 * static_cast<double>(i)));
        gains.push_back(1.0 / (1.0 + static_cast<double>(i)));
    }
    Buffer b = Partials(seconds, freqs, taus, gains);
    Declick(b, 0.0005, 0.01);
    return b;
}

// Metal with a fixed set of five ratios, so `base` is the lowest partial and the note that the
// callers name.
Buffer Bell(double base, double seconds, double tau)
{
    return Metal(base, seconds, tau, {1.0, 2.0, 2.76, 4.07, 5.4});
}

// A mechanical click: a short band of noise with a metallic ring.
Buffer Click(uint32_t seed, double centre, double ring)
{
    // `centre` colours the noise and `ring` is the lowest partial of the metal, so the two can be
    // tuned apart. The noise is 0.05 s long and the ring 0.12 s, which sets the length of the
    // click.
    Buffer n = Noise(0.05, seed);
    Apply(n, Filter::BandPass, centre, 1.5);
    Env(n, Perc(0.0005, 0.006));
    Buffer m = Metal(ring, 0.12, 0.03, {1.0, 1.47, 2.31});
    Buffer out;
    Mix(out, n, 0.0, 1.4);
    Mix(out, m, 0.0, 0.35);
    return out;
}

// A band of noise whose centre moves: swishes, whooshes, rushes of air.
Buffer Whoosh(uint32_t seed, double seconds, Contour centre, double q, Contour amp)
{
    // `centre` and `amp` are separate contours over the same `seconds`; a caller that changes the
    // length has to move the points of both. Declick comes last so that it acts on the ends as the
    // envelope left them.
    Buffer n = Noise(seconds, seed);
    Apply(n, Filter::BandPass, centre, q);
    Env(n, amp);
    Declick(n, 0.002, 0.02);
    return n;
}

// A short tone (menus, counters, fanfares).
Buffer Tone(double freq, double seconds, Wave wave, double tau, double cutoff)
{
    // `seconds` cuts the tone off whatever `tau` is, so a short tone with a long decay ends early
    // and relies on the Declick at the end.
    Buffer b = Osc(seconds, Const(freq), wave);
    Apply(b, Filter::LowPass, cutoff);
    Env(b, Perc(0.002, tau));
    Declick(b, 0.001, 0.01);
    return b;
}

// A low body blow: thud, footstep, heartbeat.
Buffer Thud(uint32_t seed, double freq, double tau, double noise)
{
    // Lengths and glide all derive from `tau`. For 110 Hz and 0.03 the tone lasts 0.15 s and falls
    // to 66 Hz within 0.06 s, while the noise lasts 0.09 s. `noise` is the gain of the noise
    // layer; 0 leaves the bare tone.
    Buffer s = Osc(tau * 5.0, Glide(freq, freq * 0.6, tau * 2.0), Wave::Sine);
    Env(s, Perc(0.003, tau));
    Buffer n = Noise(tau * 3.0, seed);
    Apply(n, Filter::LowPass, 500.0);
    Env(n, Perc(0.001, tau * 0.4));
    Buffer out;
    Mix(out, s, 0.0, 1.0);
    Mix(out, n, 0.0, noise);
    Declick(out, 0.001, 0.01);
    return out;
}

// A ricochet: a whistle that falls in pitch after a small impact.
Buffer Ricochet(uint32_t seed, double from, double to, double seconds, double warble)
{
    // The whistle wobbles 31 times a second, with `warble` as the depth. It enters 8 ms after the
    // impact, so the hit is heard first. The envelope has a fixed point at 0.01 s, so `seconds`
    // must be more than 0.02 to keep the points in order.
    Buffer w = Osc(seconds, Vibrato(Glide(from, to, seconds), 31.0, warble), Wave::Sine);
    Env(w, Points({{0.0, 0.0}, {0.01, 1.0}, {seconds * 0.5, 0.6}, {seconds, 0.0}}));
    Buffer hit = Noise(0.03, seed);
    Apply(hit, Filter::HighPass, 2500.0);
    Env(hit, Perc(0.0005, 0.006));
    Buffer out;
    Mix(out, hit, 0.0, 1.0);
    Mix(out, w, 0.008, 0.5);
    Declick(out, 0.0005, 0.02);
    return out;
}

// --- Voices --------------------------------------------------------------------

constexpr double kMan = 1.0;
// Voice sizes run against body size: the dog recipes use 1.3 to 1.6, the heavy voices 0.6 to 0.85.
// Shout also scales the pitch of its "h" by this value.
constexpr double kWoman = 1.18;

// A dying cry: the pitch falls, the voice swells and then fades away.
Buffer DeathCry(uint32_t seed, double size, double fromHz, double toHz, double seconds,
                const char* vowels, double rasp)
{
    // For 190 to 90 Hz over 0.8 s the pitch starts at 174.8, reaches 190 after 0.096 s and then
    // falls to 90. The level is full at 0.04 s, 0.85 at 0.36 s and zero at the end. Below about
    // 0.09 s the fixed 0.04 s point would no longer come before the one at 45 %.
    VoiceParams v;
    v.seconds = seconds;
    v.f0 = Points({{0.0, fromHz * 0.92}, {seconds * 0.12, fromHz}, {seconds, toHz}});
    v.vowels = vowels;
    v.size = size;
    v.rasp = rasp;
    v.breath = 0.12;
    v.vibrato = 0.02;
    v.amp = Points({{0.0, 0.0}, {0.04, 1.0}, {seconds * 0.45, 0.85}, {seconds, 0.0}});
    v.seed = seed;
    return Voice(v);
}

// A cry of pain: short, a sudden onset.
Buffer Pain(uint32_t seed, double size, double hz, double seconds, const char* vowels, double rasp)
{
    // Differs from DeathCry in its onset, 15 ms instead of 40, and in a pitch that falls from the
    // start: 300 Hz runs from 324 down to 255. Vibrato is not set, so it keeps the default of
    // VoiceParams.
    VoiceParams v;
    v.seconds = seconds;
    v.f0 = Points({{0.0, hz * 1.08}, {seconds, hz * 0.85}});
    v.vowels = vowels;
    v.size = size;
    v.rasp = rasp;
    v.breath = 0.15;
    v.amp = Points({{0.0, 0.0}, {0.015, 1.0}, {seconds * 0.6, 0.7}, {seconds, 0.0}});
    v.seed = seed;
    return Voice(v);
}

// A call that alerts: a breathy onset, the pitch rises and drops.
Buffer Shout(uint32_t seed, double size, double hz, double seconds, const char* vowels, double rasp)
{
    // 150 Hz over 0.35 s climbs to 187.5 at 0.105 s and ends at 135. The voice is mixed in 0.04 s
    // late, over the last 20 ms of the "h", so the result is 0.04 s longer than `seconds`.
    VoiceParams v;
    v.seconds = seconds;
    v.f0 = Points({{0.0, hz}, {seconds * 0.3, hz * 1.25}, {seconds, hz * 0.9}});
    v.vowels = vowels;
    v.size = size;
    v.rasp = rasp;
    v.breath = 0.1;
    v.amp = Points({{0.0, 0.0}, {0.03, 1.0}, {seconds * 0.7, 0.9}, {seconds, 0.0}});
    v.seed = seed;
    Buffer voice = Voice(v);
    // the "h" before the vowel
    Buffer h = Noise(0.06, seed + 99);
    Apply(h, Filter::BandPass, 1800.0 * size, 1.0);
    Env(h, Points({{0.0, 0.0}, {0.03, 0.3}, {0.06, 0.0}}));
    Buffer out;
    Mix(out, h, 0.0, 1.0);
    Mix(out, voice, 0.04, 1.0);
    return out;
}

// A laugh: syllables of "ha" falling in pitch.
Buffer Laugh(uint32_t seed, double size, double hz, int syllables, double step)
{
    // Four syllables from 180 Hz are pitched at 180, 171, 162 and 153 and mixed at 1, 0.9, 0.8 and
    // 0.7. The gain reaches 0 at the eleventh syllable and would turn negative after it, so
    // `syllables` should stay at ten or fewer.
    Buffer out;
    for (int i = 0; i < syllables; ++i)
    {
        VoiceParams v;
        // Set before the contours, which read it for their last point. The voice fills 80 % of a
        // step and starts 0.03 s into it, after the onset of the "h".
        v.seconds = step * 0.8;
        double f = hz * (1.0 - 0.05 * i);
        v.f0 = Points({{0.0, f * 1.1}, {v.seconds, f * 0.9}});
        v.vowels = "aay";
        v.size = size;
        v.rasp = 0.25;
        v.breath = 0.2;
        v.amp = Points({{0.0, 0.0}, {0.02, 1.0}, {v.seconds, 0.0}});
        v.seed = seed + static_cast<uint32_t>(i);
        Buffer h = Noise(0.05, seed + 50 + static_cast<uint32_t>(i));
        Apply(h, Filter::BandPass, 1500.0, 1.0);
        Env(h, Points({{0.0, 0.0}, {0.03, 0.25}, {0.05, 0.0}}));
        Mix(out, h, i * step, 1.0);
        Mix(out, Voice(v), i * step + 0.03, 1.0 - 0.1 * i);
    }
    // Applied to the whole laugh, so the repeats of one syllable run under the next.
    Echo(out, 0.09, 0.25, 2);
    return out;
}

// A dog's bark: a rough, quick "wuf".
Buffer Bark(uint32_t seed, double hz)
{
    // The contours are written for this length of 0.16 s; changing it means moving their points as
    // well. A bark at 420 Hz jumps from 336 to 504 within 30 ms and drops to 294.
    VoiceParams v;
    v.seconds = 0.16;
    v.f0 = Points({{0.0, hz * 0.8}, {0.03, hz * 1.2}, {0.16, hz * 0.7}});
    v.vowels = "wao";
    v.size = 1.35;
    v.rasp = 0.6;
    v.breath = 0.3;
    v.amp = Points({{0.0, 0.0}, {0.008, 1.0}, {0.08, 0.7}, {0.16, 0.0}});
    v.seed = seed;
    return Voice(v);
}

// --- The effects ---------------------------------------------------------------

Buffer CreatureDeath()
{
    // The thud enters at 0.8 s, while the 0.95 s cry is still fading, so the two join without a
    // gap.
    Buffer out;
    Mix(out, DeathCry(11, 0.7, 120.0, 50.0, 0.95, "awu", 0.75));
    Mix(out, Thud(12, 70.0, 0.09, 0.6), 0.8, 1.0);
    return out;
}

Buffer CryoBow()
{
    // The string, the air and the icy ring start 10 ms apart. The string decays fastest among the
    // tonal parts, so the ring is left over at the end.
    Buffer s = Osc(0.35, Glide(240.0, 200.0, 0.3), Wave::Saw);
    Apply(s, Filter::BandPass, 1100.0, 2.0);
    Env(s, Perc(0.001, 0.07));
    Buffer air = Whoosh(21, 0.25, Glide(5000.0, 1500.0, 0.2), 1.2, Perc(0.005, 0.05));
    Buffer ice = Metal(3100.0, 0.35, 0.12, {1.0, 1.52, 2.1});
    Buffer out;
    Mix(out, s, 0.0, 1.0);
    Mix(out, air, 0.01, 0.8);
    Mix(out, ice, 0.02, 0.25);
    return out;
}

Buffer EnergyZap()
{
    // Pitch and filter cutoff rise over the same 0.25 s, 180 to 1400 Hz against 1500 to 5000, so
    // the cutoff stays above the pitch. Ring runs before the filter, so what it adds is filtered
    // too.
    Buffer s = Osc(0.45, Glide(180.0, 1400.0, 0.25), Wave::Saw);
    Ring(s, Const(70.0));
    Apply(s, Filter::LowPass, Glide(1500.0, 5000.0, 0.25), 1.5);
    Env(s, Points({{0.0, 0.0}, {0.02, 1.0}, {0.25, 0.8}, {0.45, 0.0}}));
    Buffer crackle = Noise(0.45, 31, 3);
    Apply(crackle, Filter::HighPass, 2000.0);
    Env(crackle, Perc(0.01, 0.12));
    Buffer out;
    Mix(out, s, 0.0, 1.0);
    Mix(out, crackle, 0.0, 0.3);
    return out;
}

Buffer Heartbeat()
{
    Buffer out;
    // Two beats of two thuds each, 0.17 and 0.19 s apart within a beat, the second beat quieter.
    // The loop count of 4 must match both arrays.
    const double beats[4] = {0.0, 0.17, 0.78, 0.97};
    const double gains[4] = {1.0, 0.7, 0.75, 0.5};
    for (int i = 0; i < 4; ++i)
    {
        Buffer b = Thud(41 + static_cast<uint32_t>(i), 78.0, 0.06, 0.6);
        // Thud filters its noise at 500 Hz; this lower cutoff dulls noise and tone together.
        Apply(b, Filter::LowPass, 300.0);
        Mix(out, b, beats[i], gains[i]);
    }
    return out;
}

Buffer NeedleThrow()
{
    Buffer out;
    // The centre is highest at 0.12 s and the level at 0.1 s, so the swish is loudest just as it
    // is brightest.
    Mix(out, Whoosh(51, 0.32, Points({{0.0, 700.0}, {0.12, 3200.0}, {0.32, 1400.0}}), 2.0,
                    Points({{0.0, 0.0}, {0.1, 1.0}, {0.32, 0.0}})));
    Mix(out, Metal(2900.0, 0.2, 0.05, {1.0, 1.61}), 0.0, 0.2);
    return out;
}

Buffer MechSwing()
{
    // The whine stops at 0.22 s with its envelope still at 0.2. The click and the thud start at
    // that very moment and cover the cut, so the three times have to move together.
    Buffer whine = Osc(0.22, Glide(280.0, 520.0, 0.2), Wave::Square);
    Apply(whine, Filter::LowPass, 1400.0);
    Env(whine, Points({{0.0, 0.0}, {0.02, 0.6}, {0.22, 0.2}}));
    Buffer out;
    Mix(out, whine, 0.0, 0.6);
    Mix(out, Whoosh(61, 0.2, Glide(800.0, 2500.0, 0.2), 1.5, Perc(0.05, 0.08)), 0.05, 0.6);
    Mix(out, Click(62, 1800.0, 640.0), 0.22, 1.0);
    Mix(out, Thud(63, 110.0, 0.05, 0.5), 0.22, 0.7);
    return out;
}

Buffer Denied()
{
    Buffer out;
    for (int i = 0; i < 2; ++i)
    {
        // Buzzes of 0.13 s start 0.17 s apart, which leaves a gap of 40 ms between the 150 Hz one
        // and the 120 Hz one. The last argument of Adsr repeats the length of the tone and must
        // follow it.
        Buffer b = Osc(0.13, Const(i == 0 ? 150.0 : 120.0), Wave::Square);
        Apply(b, Filter::LowPass, 1400.0);
        Env(b, Adsr(0.005, 0.02, 0.8, 0.02, 0.13));
        Mix(out, b, i * 0.17, 0.8);
    }
    return out;
}

Buffer Grunt(uint32_t seed, double size, double hz, double seconds, const char* vowels)
{
    return Pain(seed, size, hz, seconds, vowels, 0.3);
}

Buffer ThrowGrunt()
{
    // The whoosh starts at 0.08 s, inside the 0.2 s grunt, so voice and throw are heard as one
    // movement.
    Buffer out;
    Mix(out, Grunt(81, kMan, 130.0, 0.2, "yu"));
    Mix(out, Whoosh(82, 0.25, Glide(600.0, 2600.0, 0.2), 1.5, Perc(0.06, 0.06)), 0.08, 0.7);
    return out;
}

Buffer DogDeath()
{
    Buffer out;
    VoiceParams yip;
    // A rising yip of 0.12 s, then 20 ms of silence, then a cry that climbs from 920 to 1000 Hz
    // and falls to 380.
    yip.seconds = 0.12;
    yip.f0 = Points({{0.0, 900.0}, {0.12, 1100.0}});
    yip.vowels = "ia";
    yip.size = 1.6;
    yip.rasp = 0.3;
    yip.breath = 0.2;
    yip.amp = Points({{0.0, 0.0}, {0.01, 1.0}, {0.12, 0.0}});
    yip.seed = 101;
    Mix(out, Voice(yip));
    Mix(out, DeathCry(102, 1.6, 1000.0, 380.0, 0.55, "iuu", 0.35), 0.14, 0.9);
    return out;
}

Buffer NailGun()
{
    Buffer out;
    for (int i = 0; i < 3; ++i)
    {
        // The seeds step by 3, so the bursts use 111, 114 and 117 and the thuds 112, 115 and 118,
        // and no two share their noise. The whoosh below takes 119; a fourth shot would need 120
        // and 121.
        uint32_t s = 111 + static_cast<uint32_t>(i) * 3;
        Buffer n = Noise(0.06, s);
        Apply(n, Filter::BandPass, 2500.0, 1.2);
        Env(n, Perc(0.0005, 0.012));
        Mix(out, n, i * 0.07, 1.0);
        Mix(out, Metal(1800.0, 0.06, 0.02, {1.0, 1.63}), i * 0.07, 0.35);
        Mix(out, Thud(s + 1, 160.0, 0.02, 0.4), i * 0.07, 0.6);
    }
    Mix(out, Whoosh(119, 0.3, Const(5000.0), 0.9, Perc(0.01, 0.08)), 0.0, 0.25);
    // Driven as a whole: the thuds last 0.1 s and the shots come every 0.07 s, so neighbouring
    // shots overlap and distort together.
    Drive(out, 1.5);
    return out;
}

Buffer KeyJingle()
{
    Buffer out;
    // A fixed seed makes the jingle the same on each run. A key takes three draws in order, for
    // its time, pitch and gain, so an added draw would change the keys after it.
    Rng rng(121);
    for (int i = 0; i < 7; ++i)
    {
        double at = rng.Unit() * 0.28;
        double base = 2800.0 + rng.Unit() * 1600.0;
        Mix(out, Metal(base, 0.18, 0.06, {1.0, 1.41, 2.03, 2.6}), at, 0.5 + rng.Unit() * 0.4);
    }
    return out;
}

Buffer MechaAlert()
{
    // The whine ends at 0.3 s, 20 ms into the first beep. The beeps are 0.14 s long and 0.16 s
    // apart, 880 Hz and then 660.
    Buffer whine = Osc(0.3, Glide(150.0, 420.0, 0.25), Wave::Saw);
    Apply(whine, Filter::LowPass, 1200.0);
    Env(whine, Points({{0.0, 0.0}, {0.05, 0.7}, {0.3, 0.0}}));
    Buffer out;
    Mix(out, whine, 0.0, 0.6);
    for (int i = 0; i < 2; ++i)
    {
        Buffer beep = Osc(0.14, Const(i == 0 ? 880.0 : 660.0), Wave::Square);
        Ring(beep, Const(45.0));
        Apply(beep, Filter::LowPass, 3000.0);
        Env(beep, Adsr(0.005, 0.02, 0.9, 0.02, 0.14));
        Mix(out, beep, 0.28 + i * 0.16, 0.6);
    }
    return out;
}

Buffer Footstep()
{
    // Thud filters its own noise at 500 Hz, so the gritty part of the step around 1200 Hz is added
    // as a layer of its own.
    Buffer out = Thud(141, 110.0, 0.03, 0.9);
    Buffer grit = Noise(0.05, 142, 2);
    Apply(grit, Filter::BandPass, 1200.0, 1.0);
    Env(grit, Perc(0.001, 0.012));
    Mix(out, grit, 0.0, 0.8);
    return out;
}

Buffer Sparkle(uint32_t seed, const std::vector<double>& notes, double step, double tau)
{
    Buffer out;
    for (size_t i = 0; i < notes.size(); ++i)
        Mix(out, Bell(notes[i], tau * 5.0, tau), static_cast<double>(i) * step, 0.9);
    Rng rng(seed);
    for (int i = 0; i < 6; ++i)
    {
        // Each glint draws its time, then its pitch.
        double at = 0.05 + rng.Unit() * (step * notes.size());
        double base = 5000.0 + rng.Unit() * 3000.0;
        Mix(out, Metal(base, 0.1, 0.03, {1.0, 1.37}), at, 0.15);
    }
    return out;
}

Buffer DoorOpen()
{
    // The two filters in a row leave a band from 110 to 420 Hz. Rumble and motor hold until 0.55 s
    // and fade out together by 0.75 s, 0.02 s behind the latch.
    Buffer rumble = Rumble(0.75, 181);
    Apply(rumble, Filter::HighPass, 110.0);
    Apply(rumble, Filter::LowPass, 420.0);
    Env(rumble, Points({{0.0, 0.0}, {0.08, 1.0}, {0.55, 0.9}, {0.75, 0.0}}));
    Buffer motor = Osc(0.75, Glide(85.0, 140.0, 0.6), Wave::Saw);
    Apply(motor, Filter::LowPass, 500.0);
    Env(motor, Points({{0.0, 0.0}, {0.1, 0.6}, {0.55, 0.5}, {0.75, 0.0}}));
    Buffer out;
    Mix(out, Thud(182, 90.0, 0.04, 0.7), 0.0, 0.7); // the latch lets go
    Mix(out, rumble, 0.02, 1.0);
    Mix(out, motor, 0.02, 0.6);
    return out;
}

Buffer DoorClose()
{
    Buffer rumble = Rumble(0.5, 191);
    Apply(rumble, Filter::HighPass, 110.0);
    Apply(rumble, Filter::LowPass, 420.0);
    // Unlike in DoorOpen, rumble and motor don't fade to zero here: they break off at 0.5 s. The
    // slam starts at 0.48 s and covers the break, so its start depends on these lengths.
    Env(rumble, Points({{0.0, 0.0}, {0.06, 1.0}, {0.5, 0.8}}));
    Buffer motor = Osc(0.5, Glide(140.0, 90.0, 0.5), Wave::Saw);
    Apply(motor, Filter::LowPass, 500.0);
    Env(motor, Points({{0.0, 0.0}, {0.08, 0.5}, {0.5, 0.4}}));
    Buffer slam = Thud(192, 120.0, 0.07, 1.0);
    Apply(slam, Filter::HighPass, 70.0);
    Buffer out;
    Mix(out, rumble, 0.0, 0.9);
    Mix(out, motor, 0.0, 0.4);
    Mix(out, slam, 0.48, 1.4); // the door meets its frame
    Drive(out, 1.3);
    return out;
}

Buffer SoftTick()
{
    return Tone(1800.0, 0.05, Wave::Triangle, 0.008, 4000.0);
}

Buffer KnifeSwish()
{
    // Level and pitch peak within 10 ms of each other, at 0.07 and 0.08 s, and fall off more
    // slowly than they rose.
    return Whoosh(231, 0.22, Points({{0.0, 1500.0}, {0.08, 5200.0}, {0.22, 2500.0}}), 2.2,
                  Points({{0.0, 0.0}, {0.07, 1.0}, {0.22, 0.0}}));
}

Buffer RifleShot()
{
    // The ring of metal is mixed in after Gunshot has finished, so it is neither driven nor
    // echoed.
    Buffer out = Gunshot(261, 200.0, 9000.0, 0.06, 0.3);
    Mix(out, Metal(1300.0, 0.12, 0.03, {1.0, 1.5}), 0.0, 0.12);
    return out;
}

Buffer FleshHit()
{
    // The low-pass is run over the whole thud, which takes the edge off its sudden start as well
    // as its noise.
    Buffer out = Thud(271, 120.0, 0.04, 1.0);
    Apply(out, Filter::LowPass, 900.0);
    return out;
}

Buffer Chomp()
{
    Buffer out;
    for (int i = 0; i < 3; ++i)
    {
        // The bites come 0.09 s apart with centres of 1400, 1200 and 1000 Hz, so the chewing gets
        // duller as it goes on.
        Buffer n = Noise(0.08, 281 + static_cast<uint32_t>(i), 3);
        Apply(n, Filter::BandPass, 1400.0 - i * 200.0, 1.3);
        Env(n, Perc(0.002, 0.02));
        Mix(out, n, i * 0.09, 1.0);
        Mix(out, Thud(290 + static_cast<uint32_t>(i), 140.0, 0.02, 0.2), i * 0.09, 0.5);
    }
    return out;
}

Buffer Cocking(uint32_t seed, double weight)
{
    // Two clicks 0.16 s apart, the second one lower and louder. `weight` is the gain of the thud
    // under the second click and changes nothing else. The seeds from `seed` to seed + 3 are used.
    Buffer out;
    Mix(out, Click(seed, 3000.0, 2200.0), 0.0, 0.8);
    Mix(out, Whoosh(seed + 1, 0.1, Const(2500.0), 2.0, Perc(0.01, 0.02)), 0.01, 0.3);
    Mix(out, Click(seed + 2, 2200.0, 1600.0), 0.16, 1.0);
    Mix(out, Thud(seed + 3, 180.0, 0.025, 0.3), 0.16, weight);
    return out;
}

Buffer ClipIn()
{
    // The loud click comes first, and a brighter, fainter one follows 50 ms later with a small
    // thud under it.
    Buffer out;
    Mix(out, Click(311, 2600.0, 1900.0), 0.0, 1.0);
    Mix(out, Click(312, 3400.0, 2500.0), 0.05, 0.4);
    Mix(out, Thud(313, 200.0, 0.02, 0.2), 0.05, 0.4);
    return out;
}

Buffer MenuShot()
{
    // A smaller relative of Gunshot, with no echo. The thud is given a noise gain of 0, so it adds
    // just a falling tone of 200 Hz.
    Buffer n = Noise(0.18, 321);
    Apply(n, Filter::LowPass, Glide(3500.0, 400.0, 0.08), 0.8);
    Env(n, Perc(0.0008, 0.025));
    Buffer out;
    Mix(out, n, 0.0, 1.0);
    Mix(out, Thud(322, 200.0, 0.03, 0.0), 0.0, 0.8);
    Drive(out, 1.5);
    return out;
}

Buffer Gulp()
{
    Buffer out;
    for (int i = 0; i < 2; ++i)
    {
        // The second gulp starts lower, at 280 instead of 320 Hz, and both drop to 150. They are
        // 0.2 s apart and 0.14 s long, so there is a short silence between them.
        Buffer g = Osc(0.14, Glide(320.0 - i * 40.0, 150.0, 0.1), Wave::Sine);
        Env(g, Points({{0.0, 0.0}, {0.01, 1.0}, {0.14, 0.0}}));
        Buffer bub = Noise(0.14, 331 + static_cast<uint32_t>(i));
        Apply(bub, Filter::BandPass, Glide(600.0, 300.0, 0.1), 4.0);
        Env(bub, Perc(0.005, 0.04));
        Mix(out, g, i * 0.2, 0.8);
        Mix(out, bub, i * 0.2, 0.6);
    }
    Apply(out, Filter::LowPass, 1500.0);
    return out;
}

Buffer Arpeggio(const std::vector<double>& notes, double step, Wave wave, double tau, double cutoff)
{
    // A tone lasts five times `tau`, usually far longer than `step`. With 0.12 and 0.08 the notes
    // ring for 0.6 s and pile up into a chord, 0.84 s in all for four. The sum may pass 1, which
    // the scaling in MakeEffect takes care of.
    Buffer out;
    for (size_t i = 0; i < notes.size(); ++i)
    {
        Buffer t = Tone(notes[i], tau * 5.0, wave, tau, cutoff);
        Mix(out, t, static_cast<double>(i) * step, 0.8);
    }
    return out;
}

Buffer CashRegister()
{
    // The drawer sounds at once and the bell 0.08 s later, so the click isn't hidden under the
    // ringing.
    Buffer out;
    Mix(out, Click(351, 1500.0, 900.0), 0.0, 0.8);
    Mix(out, Thud(352, 160.0, 0.03, 0.5), 0.0, 0.6);
    Mix(out, Bell(2093.0, 0.6, 0.18), 0.08, 0.8);
    return out;
}

Buffer Ratchet()
{
    Buffer out;
    Buffer hiss = Noise(0.5, 381);
    Apply(hiss, Filter::HighPass, 3000.0);
    Env(hiss, Points({{0.0, 0.0}, {0.3, 0.5}, {0.4, 0.0}}));
    Mix(out, hiss, 0.0, 0.4);
    double at = 0.0;
    for (int i = 0; i < 6; ++i)
    {
        Mix(out, Click(382 + static_cast<uint32_t>(i), 2800.0, 2000.0), at, 0.6);
        // The gaps shrink from 0.07 to 0.03 s, so the clicks speed up and `at` ends at 0.3; the
        // closing clack then falls at 0.35 s. From i = 9 on the gap would be negative, so more
        // clicks need a smaller step.
        at += 0.07 - i * 0.008;
    }
    Mix(out, Click(390, 1600.0, 1200.0), at + 0.05, 1.0);
    Mix(out, Thud(391, 160.0, 0.03, 0.3), at + 0.05, 0.6);
    return out;
}

Buffer ExitSwitch()
{
    Buffer out;
    Mix(out, Click(401, 1400.0, 800.0), 0.0, 1.0);
    Mix(out, Thud(402, 120.0, 0.04, 0.5), 0.0, 0.8);
    const double notes[4] = {392.0, 523.25, 659.25, 783.99};
    for (int i = 0; i < 4; ++i)
    {
        // The first three notes fill the 0.12 s step exactly and don't overlap. The last starts at
        // 0.51 s and is held for 0.5 s, so the effect ends at 1.01 s.
        double len = i == 3 ? 0.5 : 0.12;
        Buffer t = Osc(len, Const(notes[i]), Wave::Saw);
        Apply(t, Filter::LowPass, 2500.0);
        Env(t, Adsr(0.005, 0.05, 0.7, 0.06, len));
        Mix(out, t, 0.15 + i * 0.12, 0.5);
    }
    return out;
}

Buffer DoubleBark()
{
    Buffer out;
    // Bark is 0.16 s long, so the second one, a little higher and softer, follows after a pause of
    // 70 ms.
    Mix(out, Bark(411, 420.0));
    Mix(out, Bark(412, 460.0), 0.23, 0.9);
    return out;
}

Buffer Cat()
{
    // The pitch arches from 480 up to 820 Hz and back to 430 while the vowels change; the level
    // holds until 0.45 s, so most of the fall is still heard.
    VoiceParams v;
    v.seconds = 0.6;
    v.f0 = Points({{0.0, 480.0}, {0.2, 820.0}, {0.6, 430.0}});
    v.vowels = "iaou";
    v.size = 1.5;
    v.rasp = 0.2;
    v.breath = 0.15;
    v.vibrato = 0.015;
    v.amp = Points({{0.0, 0.0}, {0.05, 1.0}, {0.45, 0.8}, {0.6, 0.0}});
    v.seed = 441;
    return Voice(v);
}

Buffer StoneGrind()
{
    Buffer deep = Rumble(1.4, 461);
    Apply(deep, Filter::HighPass, 70.0);
    Apply(deep, Filter::LowPass, 300.0);
    Buffer grit = Noise(1.4, 462, 4);
    Apply(grit, Filter::BandPass, 420.0, 1.2);
    // the block catches and slips as it slides
    Rng rng(463);
    // A random level between 0.5 and 1 about every 70 ms. It shapes the grit alone, and the deep
    // rumble under it stays even.
    std::vector<std::pair<double, double>> bumps;
    for (double t = 0.0; t < 1.4; t += 0.07)
        bumps.push_back({t, 0.5 + 0.5 * rng.Unit()});
    Env(grit, Points(bumps));
    Buffer out;
    Mix(out, deep, 0.0, 1.0);
    Mix(out, grit, 0.0, 1.0);
    // A second envelope over the sum: it fades both layers in and out together and leaves the
    // bumps in the grit as they are.
    Env(out, Points({{0.0, 0.0}, {0.1, 1.0}, {1.2, 0.9}, {1.4, 0.0}}));
    return out;
}

Buffer BossDeath()
{
    // The thud comes in at 1.2 s under the end of the 1.5 s cry and lasts 0.6 s, so it is the last
    // thing heard.
    Buffer out;
    Mix(out, DeathCry(501, 0.85, 150.0, 60.0, 1.5, "aaow", 0.55));
    Mix(out, Thud(502, 60.0, 0.12, 0.8), 1.2, 1.0);
    return out;
}

Buffer Shriek()
{
    VoiceParams v;
    v.seconds = 0.5;
    v.f0 = Points({{0.0, 850.0}, {0.1, 1100.0}, {0.5, 950.0}});
    v.vowels = "iie";
    v.size = 1.25;
    v.rasp = 0.5;
    v.breath = 0.2;
    v.vibrato = 0.03;
    // This is the one recipe that sets a vibrato rate; the other voices keep the default of
    // VoiceParams.
    v.vibratoRate = 9.0;
    v.amp = Points({{0.0, 0.0}, {0.02, 1.0}, {0.4, 0.9}, {0.5, 0.0}});
    v.seed = 531;
    return Voice(v);
}

Buffer RobotVoice()
{
    VoiceParams v;
    v.seconds = 0.45;
    // A constant pitch, with no fall or vibrato set, is what makes the voice sound mechanical;
    // Ring adds to this below. The closing beep starts 10 ms after the voice has ended.
    v.f0 = Const(100.0);
    v.vowels = "aeoo";
    v.size = 1.0;
    v.breath = 0.02;
    v.amp = Adsr(0.01, 0.05, 0.9, 0.05, 0.45);
    v.seed = 581;
    Buffer voice = Voice(v);
    Ring(voice, Const(60.0));
    Buffer out;
    Mix(out, voice, 0.0, 1.0);
    Mix(out, Tone(1200.0, 0.08, Wave::Square, 0.03, 4000.0), 0.46, 0.4);
    return out;
}

Buffer Strap()
{
    // Ring comes before the envelope, so the buzz fades with the rip. The click waits until 0.3 s,
    // 50 ms after the rip has stopped.
    Buffer rip = Noise(0.25, 611, 2);
    Apply(rip, Filter::BandPass, 2600.0, 1.0);
    Ring(rip, Const(85.0)); // the hooks letting go one by one
    Env(rip, Points({{0.0, 0.0}, {0.02, 1.0}, {0.2, 0.8}, {0.25, 0.0}}));
    Buffer out;
    Mix(out, rip, 0.0, 1.0);
    Mix(out, Click(612, 2000.0, 1500.0), 0.3, 0.9);
    return out;
}

Buffer GlassShatter(uint32_t seed, double seconds)
{
    Buffer out;
    Buffer n = Noise(seconds, seed);
    Apply(n, Filter::HighPass, 3500.0);
    Env(n, Perc(0.001, seconds * 0.15));
    Mix(out, n, 0.0, 0.8);
    Rng rng(seed + 1);
    for (int i = 0; i < 24; ++i)
    {
        // The power gathers the shards near the start: for 0.7 s a draw of 0.5 lands at about 0.16
        // s instead of 0.28, and none falls later than 80 % of the length. As in KeyJingle, the
        // order of the draws is part of the sound.
        double at = std::pow(rng.Unit(), 1.8) * seconds * 0.8;
        double base = 3000.0 + rng.Unit() * 5000.0;
        Mix(out, Metal(base, 0.12, 0.025, {1.0, 1.37, 1.93}), at, 0.25 + 0.25 * rng.Unit());
    }
    return out;
}

Buffer CarBlast()
{
    // Explosion is already driven when glass and horn are laid over it, so these stay clear.
    Buffer out = Explosion(621, 1.3, 1.0);
    Mix(out, GlassShatter(622, 0.6), 0.05, 0.5);
    // Both horns start at 0.15 s and sound as one chord. They end at 1.05 s, within the 1.3 s of
    // the blast.
    for (double f : {370.0, 440.0})
    {
        Buffer horn = Osc(0.9, Const(f), Wave::Square);
        Apply(horn, Filter::LowPass, 1800.0);
        Env(horn, Points({{0.0, 0.0}, {0.02, 0.5}, {0.6, 0.3}, {0.9, 0.0}}));
        Mix(out, horn, 0.15, 0.35);
    }
    return out;
}

Buffer BikeBurn()
{
    Buffer out;
    // the engine coughs and dies
    Rng rng(651);
    double t = 0.0;
    for (int i = 0; i < 12; ++i)
    {
        Mix(out, Thud(652 + static_cast<uint32_t>(i), 80.0, 0.02, 1.0), t, 0.7);
        // The pauses grow as the engine dies: the first is 0.04 to 0.09 s, and by the last cough
        // the range is 0.084 to 0.134 s. The explosion below starts at a fixed 0.45 s, in the
        // middle of the coughing.
        t += 0.04 + rng.Unit() * 0.05 + i * 0.004;
    }
    Mix(out,
        Whoosh(670, 1.1, Glide(300.0, 1200.0, 0.9), 0.7,
               Points({{0.0, 0.0}, {0.3, 0.8}, {1.1, 0.0}})),
        0.1, 0.7);
    Mix(out, Explosion(671, 0.8, 0.7), 0.45, 0.8);
    return out;
}

Buffer Snarl()
{
    VoiceParams v;
    v.seconds = 0.25;
    v.f0 = Points({{0.0, 220.0}, {0.25, 260.0}});
    v.vowels = "rra";
    v.size = 1.3;
    v.rasp = 0.9;
    v.breath = 0.35;
    // The level is still 0.6 when the voice stops at 0.25 s; the snap of the jaws starts right
    // there and hides the cut.
    v.amp = Points({{0.0, 0.0}, {0.03, 0.9}, {0.25, 0.6}});
    v.seed = 681;
    Buffer out;
    Mix(out, Voice(v));
    Mix(out, Click(682, 1800.0, 900.0), 0.25, 1.0); // the jaws snap shut
    Mix(out, Thud(683, 150.0, 0.02, 0.5), 0.25, 0.6);
    return out;
}

Buffer MetalCrash()
{
    // Metal and cry start together with the explosion, but are added after its Drive, so they are
    // not distorted with it.
    Buffer out = Explosion(701, 1.2, 0.6);
    Mix(out, Metal(180.0, 1.3, 0.5, {1.0, 1.44, 2.28, 3.1}), 0.0, 0.5);
    Mix(out, DeathCry(702, 0.7, 110.0, 55.0, 0.9, "aow", 0.8), 0.0, 0.6);
    return out;
}

Buffer Squelch()
{
    Buffer n = Noise(0.3, 711, 3);
    // The narrow band sweeps up to 1200 Hz in 0.1 s and back down to 400, which gives plain noise
    // its wet sound.
    Apply(n, Filter::BandPass, Points({{0.0, 300.0}, {0.1, 1200.0}, {0.3, 400.0}}), 5.0);
    Env(n, Points({{0.0, 0.0}, {0.02, 1.0}, {0.3, 0.0}}));
    Buffer out;
    Mix(out, n, 0.0, 1.0);
    Mix(out, Thud(712, 110.0, 0.04, 0.3), 0.0, 0.6);
    return out;
}

Buffer Yeah()
{
    VoiceParams v;
    v.seconds = 0.45;
    // The pitch peaks a third of the way in and settles above its start, unlike the cries of pain,
    // which end lower than they began.
    v.f0 = Points({{0.0, 300.0}, {0.15, 420.0}, {0.45, 330.0}});
    v.vowels = "ieaa";
    v.size = kWoman;
    v.breath = 0.1;
    v.vibrato = 0.02;
    v.amp = Points({{0.0, 0.0}, {0.03, 1.0}, {0.35, 0.8}, {0.45, 0.0}});
    v.seed = 721;
    return Voice(v);
}

Buffer Growl()
{
    VoiceParams v;
    v.seconds = 0.6;
    // A low, nearly flat pitch, so the character comes from the strong rasp and the small voice
    // size rather than from melody.
    v.f0 = Points({{0.0, 80.0}, {0.3, 100.0}, {0.6, 85.0}});
    v.vowels = "oray";
    v.size = 0.75;
    v.rasp = 0.9;
    v.breath = 0.25;
    v.amp = Points({{0.0, 0.0}, {0.08, 1.0}, {0.5, 0.8}, {0.6, 0.0}});
    v.seed = 751;
    return Voice(v);
}

Buffer MechStomp()
{
    // The thud alone lasts 0.75 s and sets the length. The hiss starts 50 ms after the impact, and
    // Drive is run last, over the sum of the three layers.
    Buffer out = Thud(791, 55.0, 0.15, 1.0);
    Mix(out, Metal(120.0, 0.6, 0.25, {1.0, 2.64, 4.44}), 0.0, 0.4);
    Buffer hiss = Noise(0.25, 792);
    Apply(hiss, Filter::HighPass, 4000.0);
    Env(hiss, Points({{0.0, 0.0}, {0.05, 0.3}, {0.25, 0.0}}));
    Mix(out, hiss, 0.05, 0.4);
    Drive(out, 1.4);
    return out;
}

Buffer EnergyPickup()
{
    Buffer s = Osc(0.35, Glide(400.0, 1600.0, 0.25), Wave::Triangle);
    Env(s, Points({{0.0, 0.0}, {0.02, 0.8}, {0.25, 0.7}, {0.35, 0.0}}));
    // Runs an octave above the first tone over the same 0.25 s, so the two glide in parallel. The
    // final blip at 0.27 s waits until both have arrived.
    Buffer sh = Osc(0.35, Glide(800.0, 3200.0, 0.25), Wave::Sine);
    Env(sh, Perc(0.05, 0.1));
    Buffer out;
    Mix(out, s, 0.0, 1.0);
    Mix(out, sh, 0.0, 0.3);
    Mix(out, Tone(2093.0, 0.1, Wave::Sine, 0.04, 8000.0), 0.27, 0.5);
    return out;
}

Buffer PowerUp()
{
    Buffer whine = Osc(0.8, Glide(200.0, 2000.0, 0.6), Wave::Saw);
    Apply(whine, Filter::LowPass, Glide(800.0, 6000.0, 0.6), 1.2);
    Env(whine, Points({{0.0, 0.0}, {0.05, 0.5}, {0.6, 0.8}, {0.8, 0.0}}));
    Buffer out;
    Mix(out, whine, 0.0, 0.6);
    // The three tones start together at 0.55 s, just before the whine reaches its top at 0.6, and
    // last until 0.85 s, so the chord outlives the whine.
    for (double f : {523.25, 783.99, 1046.5})
        Mix(out, Tone(f, 0.3, Wave::Triangle, 0.1, 5000.0), 0.55, 0.35);
    return out;
}

Buffer BossCall()
{
    VoiceParams v;
    v.seconds = 0.7;
    v.f0 = Points({{0.0, 115.0}, {0.25, 160.0}, {0.7, 120.0}});
    v.vowels = "ooaa";
    v.size = 0.82;
    v.rasp = 0.35;
    v.breath = 0.1;
    v.amp = Points({{0.0, 0.0}, {0.05, 1.0}, {0.6, 0.85}, {0.7, 0.0}});
    v.seed = 821;
    // The echo is added to the finished voice, so its repeats go on after the 0.7 s call.
    Buffer out = Voice(v);
    Echo(out, 0.12, 0.3, 2);
    return out;
}

Buffer RocketLaunch()
{
    // A thud for the launch, then the rush of air, whose band is still rising when its level
    // starts to drop. The rumble decays beneath both from the start.
    Buffer out;
    Mix(out, Thud(851, 90.0, 0.05, 1.0), 0.0, 0.8);
    Mix(out,
        Whoosh(852, 0.9, Glide(600.0, 2500.0, 0.6), 0.8,
               Points({{0.0, 0.0}, {0.05, 1.0}, {0.6, 0.7}, {0.9, 0.0}})),
        0.0, 1.0);
    Buffer deep = Rumble(0.9, 853);
    Apply(deep, Filter::LowPass, 200.0);
    Env(deep, Perc(0.02, 0.3));
    Mix(out, deep, 0.0, 0.8);
    return out;
}

// --- The table -----------------------------------------------------------------

// The mix: every effect belongs to a family whose loudness (the RMS of its
// loudest 50 ms) is set here, so that what matters in a fight is heard over
// what does not. The player's guns and explosions are the loudest sounds,
// enemy shots and the knife a little below them, voices below those, and
// doors, the locked-door buzz, pickups and signals under the voices.
enum class Family
{
    Gun,       // the player's guns (the guard's pistol and the mutant's shotgun share them)
    Blast,     // explosions, wrecks and the heaviest machine steps
    EnemyShot, // shots only enemies fire
    Melee,     // the knife
    Voice,     // shouts, cries, laughs, barks
    Machine,   // the bosses' machinery, the heartbeat
    Impact,    // hits, ricochets, glass
    Pickup,    // items taken
    Door,      // doors sliding, push walls grinding
    Refusal,   // the locked-door buzz
    Signal,    // menu shots, the exit switch, the tally fanfare
    Quiet,     // footsteps and ticks
};

// Each family's loudness, in the order of the families above.
constexpr double kFamilyLoudness[] = {
    0.42, // Gun
    0.42, // Blast
    0.32, // EnemyShot
    0.30, // Melee
    0.28, // Voice
    0.26, // Machine
    0.24, // Impact
    0.24, // Pickup
    0.22, // Door
    0.20, // Refusal
    0.20, // Signal
    0.13, // Quiet
};
static_assert(std::size(kFamilyLoudness) == static_cast<size_t>(Family::Quiet) + 1);

// No effect reaches full scale: the mixer adds several at once.
constexpr double kCeiling = 0.89;

struct Effect
{
    soundnames sound; // the game's number of the effect, in order
    Buffer (*make)();
    Family family;
};

constexpr Effect kEffects[kNumEffects] = {
    {HITWALLSND, CreatureDeath, Family::Voice},
    {SELECTWPNSND, CryoBow, Family::Gun},
    {SELECTITEMSND, EnergyZap, Family::Gun},
    {HEARTBEATSND, Heartbeat, Family::Machine},
    {MOVEGUN2SND, NeedleThrow, Family::Machine},
    {MOVEGUN1SND, MechSwing, Family::Machine},
    {NOWAYSND, Denied, Family::Refusal},
    {NAZIHITPLAYERSND, [] { return Shout(71, kMan, 150.0, 0.35, "aei", 0.2); }, Family::Voice},
    {SCHABBSTHROWSND, ThrowGrunt, Family::Voice},
    {PLAYERDEATHSND, [] { return DeathCry(91, kWoman, 420.0, 180.0, 1.1, "aaao", 0.35); },
     Family::Voice},
    {DOGDEATHSND, DogDeath, Family::Voice},
    {ATKGATLINGSND, NailGun, Family::Gun},
    {GETKEYSND, KeyJingle, Family::Pickup},
    {NOITEMSND, MechaAlert, Family::Machine},
    {WALK1SND, Footstep, Family::Quiet},
    {WALK2SND,
     [] {
         return Sparkle(151, {1046.5, 1318.5, 1568.0, 2093.0}, 0.07, 0.15);
     },
     Family::Pickup},
    {TAKEDAMAGESND, [] { return Pain(161, kWoman, 300.0, 0.18, "yu", 0.2); }, Family::Voice},
    {GAMEOVERSND,
     []
     {
         Buffer out = DeathCry(171, 0.6, 95.0, 38.0, 2.0, "aawou", 0.85);
         Mix(out, Explosion(172, 1.8, 1.2), 0.5, 0.9);
         return out;
     },
     Family::Blast},
    {OPENDOORSND, DoorOpen, Family::Door},
    {CLOSEDOORSND, DoorClose, Family::Door},
    {DONOTHINGSND, SoftTick, Family::Quiet},
    {HALTSND, [] { return DeathCry(211, kMan, 190.0, 90.0, 0.8, "aao", 0.4); }, Family::Voice},
    {DEATHSCREAM2SND, [] { return DeathCry(221, kMan, 230.0, 100.0, 0.9, "eaa", 0.35); },
     Family::Voice},
    {ATKKNIFESND, KnifeSwish, Family::Melee},
    {ATKPISTOLSND, [] { return Gunshot(241, 170.0, 7000.0, 0.04, 0.25); }, Family::Gun},
    {DEATHSCREAM3SND, [] { return DeathCry(251, kMan, 170.0, 80.0, 0.7, "ooa", 0.5); },
     Family::Voice},
    {ATKMACHINEGUNSND, RifleShot, Family::Gun},
    {HITENEMYSND, FleshHit, Family::Impact},
    {SHOOTDOORSND, Chomp, Family::Impact},
    {DEATHSCREAM1SND, [] { return DeathCry(291, kMan, 210.0, 120.0, 0.9, "aaa", 0.3); },
     Family::Voice},
    {GETMACHINESND, [] { return Cocking(301, 0.7); }, Family::Pickup},
    {GETAMMOSND, ClipIn, Family::Pickup},
    {SHOOTSND, MenuShot, Family::Signal},
    {HEALTH1SND, Gulp, Family::Pickup},
    {HEALTH2SND,
     [] {
         return Arpeggio({523.25, 659.25, 783.99, 1046.5}, 0.08, Wave::Triangle, 0.12, 5000.0);
     },
     Family::Pickup},
    {BONUS1SND, CashRegister, Family::Pickup},
    {BONUS2SND, [] { return Pain(361, kWoman, 330.0, 0.22, "ay", 0.25); }, Family::Voice},
    {BONUS3SND, [] { return Pain(371, kWoman, 420.0, 0.35, "aay", 0.4); }, Family::Voice},
    {GETGATLINGSND, Ratchet, Family::Pickup},
    {ESCPRESSEDSND, [] { return Gunshot(391, 210.0, 8000.0, 0.03, 0.2); }, Family::EnemyShot},
    {LEVELDONESND, ExitSwitch, Family::Signal},
    {DOGBARKSND, DoubleBark, Family::Voice},
    {ENDBONUS1SND, [] { return Tone(1318.5, 0.05, Wave::Square, 0.015, 5000.0); }, Family::Quiet},
    {ENDBONUS2SND, [] { return Bell(1568.0, 0.5, 0.15); }, Family::Pickup},
    {BONUS1UPSND, Cat, Family::Voice},
    {BONUS4SND, [] { return Pain(451, kWoman, 360.0, 0.25, "ou", 0.3); }, Family::Voice},
    {PUSHWALLSND, StoneGrind, Family::Door},
    {NOBONUSSND, [] { return DeathCry(471, kMan, 160.0, 90.0, 0.8, "oa", 0.3); }, Family::Voice},
    {PERCENT100SND,
     [] {
         return Arpeggio({659.25, 783.99, 1046.5, 1318.5}, 0.1, Wave::Square, 0.15, 3000.0);
     },
     Family::Signal},
    {BOSSACTIVESND, [] { return DeathCry(491, kMan, 200.0, 95.0, 0.85, "eaw", 0.4); },
     Family::Voice},
    {MUTTISND, BossDeath, Family::Voice},
    {SCHUTZADSND, [] { return Shout(511, kWoman, 300.0, 0.3, "ei", 0.1); }, Family::Voice},
    {AHHHGSND, [] { return DeathCry(521, 0.8, 160.0, 70.0, 1.0, "aar", 0.8); }, Family::Voice},
    {DIESND, Shriek, Family::Voice},
    {EVASND, [] { return Laugh(541, kWoman, 340.0, 2, 0.16); }, Family::Voice},
    {GUTENTAGSND, [] { return Shout(551, 0.85, 110.0, 0.6, "aae", 0.3); }, Family::Voice},
    {LEBENSND, [] { return DeathCry(561, kWoman, 450.0, 200.0, 0.8, "aaa", 0.3); }, Family::Voice},
    {SCHEISTSND, [] { return Pain(571, kMan, 140.0, 0.35, "yu", 0.4); }, Family::Voice},
    {NAZIFIRESND, RobotVoice, Family::Voice},
    {BOSSFIRESND,
     []
     {
         Buffer out = Gunshot(591, 90.0, 4000.0, 0.12, 0.35);
         Mix(out, Thud(592, 85.0, 0.09, 0.8), 0.0, 1.0); // the heavy kick of a shotgun
         return out;
     },
     Family::Gun},
    {SSFIRESND, [] { return Gunshot(601, 150.0, 7500.0, 0.05, 0.3); }, Family::EnemyShot},
    {SLURPIESND, Strap, Family::Pickup},
    {TOT_HUNDSND, CarBlast, Family::Blast},
    {MEINGOTTSND,
     [] {
         return Sparkle(631, {1568.0, 2093.0}, 0.08, 0.14);
     },
     Family::Pickup},
    {SCHABBSHASND, [] { return Laugh(641, 0.9, 180.0, 4, 0.15); }, Family::Voice},
    {GORVATHHASND, BikeBurn, Family::Blast},
    {SPIONSND, [] { return Shout(661, kMan, 140.0, 0.5, "eiu", 0.15); }, Family::Voice},
    {NEINSOVASSND, [] { return DeathCry(671, kMan, 180.0, 85.0, 0.9, "ouaa", 0.3); },
     Family::Voice},
    {DOGATTACKSND, Snarl, Family::Voice},
    {FLAMETHROWERSND, [] { return Cocking(691, 1.0); }, Family::Pickup},
    {MECHSTEPSND, MetalCrash, Family::Blast},
    {GOOBSSND, Squelch, Family::Impact},
    {YEAHSND, Yeah, Family::Voice},
    {DEATHSCREAM4SND, [] { return DeathCry(731, kMan, 200.0, 85.0, 0.8, "arr", 0.6); },
     Family::Voice},
    {DEATHSCREAM5SND, [] { return DeathCry(741, kWoman, 480.0, 220.0, 0.8, "eaa", 0.3); },
     Family::Voice},
    {DEATHSCREAM6SND, Growl, Family::Voice},
    {DEATHSCREAM7SND, [] { return DeathCry(761, kMan, 280.0, 130.0, 0.85, "iaa", 0.4); },
     Family::Voice},
    {DEATHSCREAM8SND,
     [] {
         return Sparkle(771, {1760.0, 2349.3}, 0.09, 0.12);
     },
     Family::Pickup},
    {DEATHSCREAM9SND, [] { return DeathCry(781, kMan, 180.0, 85.0, 0.8, "uar", 0.45); },
     Family::Voice},
    {DONNERSND, MechStomp, Family::Blast},
    {EINESND, EnergyPickup, Family::Pickup},
    {ERLAUBENSND, PowerUp, Family::Pickup},
    {KEINSND, BossCall, Family::Voice},
    {MEINSND, [] { return DeathCry(831, 0.85, 200.0, 60.0, 1.6, "aaaow", 0.5); }, Family::Voice},
    {ROSESND, [] { return Explosion(841, 1.3, 1.0); }, Family::Blast},
    {MISSILEFIRESND, RocketLaunch, Family::EnemyShot},
    {MISSILEHITSND, [] { return Explosion(861, 0.9, 0.9); }, Family::Blast},
    {RICOCHET1, [] { return Ricochet(871, 2800.0, 1400.0, 0.35, 0.01); }, Family::Impact},
    {RICOCHET2, [] { return Ricochet(881, 2200.0, 900.0, 0.4, 0.02); }, Family::Impact},
    {RICOCHET3, [] { return Ricochet(891, 3400.0, 2000.0, 0.3, 0.04); }, Family::Impact},
    {SHATTERSND, [] { return GlassShatter(901, 0.7); }, Family::Impact},
};

constexpr bool InSoundOrder()
{
    for (int i = 0; i < kNumEffects; i++)
        if (kEffects[i].sound != i)
            return false;
    return true;
}
static_assert(InSoundOrder(), "one effect a sound, in the game's order");

} // namespace

const char* EffectFileName(int i)
{
    if (i < 0 || i >= kNumEffects)
        return nullptr;
    return ASM_Soundnames[kEffects[i].sound];
}

Buffer MakeEffect(int i)
{
    if (i < 0 || i >= kNumEffects)
        return {};
    Buffer b = kEffects[i].make();
    // No offset and no rumble below hearing: they only eat the headroom.
    Apply(b, Filter::HighPass, 30.0);
    // Brought to its family's loudness, with the peaks that would pass the
    // ceiling turned down; further passes make up what the limiter took.
    for (int pass = 0; pass < 6; ++pass)
    {
        double loud = Loudness(b);
        if (loud > 0.0)
            Gain(b, kFamilyLoudness[static_cast<int>(kEffects[i].family)] / loud);
        Limit(b, kCeiling);
    }
    Declick(b, 0.0005, 0.005);
    return b;
}

std::vector<uint8_t> EffectWav(int i)
{
    // For a number outside the table MakeEffect gives an empty buffer, and that is what gets
    // encoded; no error is reported here.
    return EncodeWav(MakeEffect(i));
}

} // namespace datakit
