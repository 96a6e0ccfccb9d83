// Composes a piece from its description: chords from the progression, a bass
// line, drums, a pad and a lead line whose motifs repeat within a section so
// that the piece has a recognisable tune. All choices come from a seeded
// generator, so a piece is the same on every run.
#include "datakit/music/score.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>

namespace datakit::music
{

namespace
{

// A xorshift generator on unsigned 32-bit arithmetic, which wraps in a defined way, so a seed
// gives the same sequence on every platform. Each call advances the state: adding, removing or
// reordering a draw changes everything drawn after it.
struct Rng
{
    uint32_t state;
    explicit Rng(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Gives 0 to n - 1; n must be positive, because it is the divisor.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

// Semitones above the root for the seven degrees of a scale. The tables are static, so the
// returned reference stays valid after the call; a value outside the enum falls back to major.
const std::array<int, 7>& Steps(Scale s)
{
    static const std::array<int, 7> major = {0, 2, 4, 5, 7, 9, 11};
    static const std::array<int, 7> minor = {0, 2, 3, 5, 7, 8, 10};
    static const std::array<int, 7> dorian = {0, 2, 3, 5, 7, 9, 10};
    static const std::array<int, 7> phrygian = {0, 1, 3, 5, 7, 8, 10};
    static const std::array<int, 7> harmonic = {0, 2, 3, 5, 7, 8, 11};
    static const std::array<int, 7> mixolydian = {0, 2, 4, 5, 7, 9, 10};
    switch (s)
    {
        case Scale::Major:
            return major;
        case Scale::Minor:
            return minor;
        case Scale::Dorian:
            return dorian;
        case Scale::Phrygian:
            return phrygian;
        case Scale::HarmonicMinor:
            return harmonic;
        case Scale::Mixolydian:
            return mixolydian;
    }
    return major;
}

// The key of scale degree d above the root (d may be negative or past 7).
int KeyOf(const PieceRecipe& p, int d)
{
    // Division in C++ rounds towards zero, so negative degrees need their own formula to round
    // down and keep idx within 0 to 6. For d = -1 it gives octave -1 and index 6, the seventh just
    // below the root; d = 9 gives octave 1 and index 2.
    int oct = d >= 0 ? d / 7 : -((6 - d) / 7);
    int idx = d - oct * 7;
    return p.root + 12 * oct + Steps(p.scale)[static_cast<size_t>(idx)];
}

// GM drum keys.
constexpr int kKick = 36, kSnare = 38, kClap = 39, kHat = 42, kOpenHat = 46, kCrash = 49,
              kRide = 51, kTomLo = 45, kTomMid = 47, kTomHi = 50;

struct Hit
{
    int step;
    int key;
    int vel;
};

// One bar of a drum style, in sixteenth steps (12 to the bar in 3/4).
// Appends hits one by one (an insert of a list here trips a false alarm of
// one compiler's overflow check at high optimisation).
void AddHits(std::vector<Hit>& h, std::initializer_list<Hit> hits)
{
    for (const Hit& hit : hits)
        h.push_back(hit);
}

std::vector<Hit> DrumBar(Drums d, int beats, bool fill, bool first)
{
    std::vector<Hit> h;
    int steps = beats * 4;
    auto hats = [&](int every, int vel)
    {
        for (int s = 0; s < steps; s += every)
            h.push_back({s, kHat, vel - (s % 4 ? 20 : 0)});
    };
    switch (d)
    {
        case Drums::None:
            break;
        case Drums::Rock:
            AddHits(h, {{0, kKick, 110},
                        {8, kKick, 100},
                        {10, kKick, 80},
                        {4, kSnare, 105},
                        {12, kSnare, 105}});
            hats(2, 80);
            break;
        case Drums::Halftime:
            AddHits(h, {{0, kKick, 105}, {11, kKick, 70}, {8, kSnare, 100}});
            hats(2, 65);
            break;
        case Drums::Driving:
            for (int s = 0; s < steps; s += 4)
                h.push_back({s, kKick, 112});
            AddHits(h, {{4, kSnare, 110}, {12, kSnare, 110}});
            hats(1, 75);
            break;
        case Drums::March:
            AddHits(h, {{0, kKick, 110}, {8, kKick, 100}});
            for (int s : {0, 2, 4, 6, 7, 8, 10, 12, 14, 15})
                h.push_back({s, kSnare, s % 4 == 0 ? 100 : 65});
            h.push_back({0, kRide, 70});
            h.push_back({8, kRide, 60});
            break;
        case Drums::Breakbeat:
            AddHits(h, {{0, kKick, 115},
                        {6, kKick, 90},
                        {10, kKick, 100},
                        {4, kSnare, 110},
                        {12, kSnare, 110},
                        {15, kSnare, 50},
                        {14, kOpenHat, 70}});
            for (int s : {0, 2, 4, 6, 8, 10, 12})
                h.push_back({s, kHat, 70});
            break;
        case Drums::Tribal:
            AddHits(h, {{0, kKick, 110},
                        {8, kKick, 100},
                        {0, kTomLo, 90},
                        {3, kTomLo, 70},
                        {6, kTomMid, 85},
                        {8, kTomLo, 90},
                        {11, kTomMid, 70},
                        {14, kTomHi, 80},
                        {12, kClap, 75}});
            break;
        case Drums::Shuffle:
            AddHits(h, {{0, kKick, 105}, {10, kKick, 85}, {4, kSnare, 100}, {12, kSnare, 100}});
            for (int s : {0, 3, 4, 7, 8, 11, 12, 15})
                h.push_back({s, kRide, s % 4 == 0 ? 80 : 55});
            break;
        case Drums::Waltz:
            AddHits(h, {{0, kKick, 105}, {4, kSnare, 60}, {8, kSnare, 60}});
            for (int s = 0; s < steps; s += 2)
                h.push_back({s, kHat, s % 4 ? 40 : 60});
            break;
    }
    if (d == Drums::None)
        return h;
    if (first)
        h.push_back({0, kCrash, 100});
    if (fill)
    {
        // the last beat of a phrase rolls into the next
        int base = steps - 4;
        h.erase(std::remove_if(h.begin(), h.end(), [base](const Hit& x) { return x.step >= base; }),
                h.end());
        const int toms[4] = {kTomHi, kTomMid, kSnare, kTomLo};
        for (int i = 0; i < 4; ++i)
            h.push_back(
                {base + i, d == Drums::Tribal ? toms[i] : (i % 2 ? kTomMid : kSnare), 80 + 8 * i});
    }
    return h;
}

// Lead rhythms for one bar of 4/4 (steps of a sixteenth, lengths in steps),
// chosen per section; 3/4 bars take the first three beats.
struct Onset
{
    int step;
    int len;
};
// MakeMotif picks an entry by its index, so adding, removing or reordering entries changes the
// tune that existing seeds produce.
const std::vector<std::vector<Onset>>& MelodyRhythms()
{
    static const std::vector<std::vector<Onset>> r = {
        {{0, 4}, {4, 2}, {6, 2}, {8, 6}, {14, 2}},
        {{0, 6}, {6, 2}, {8, 4}, {12, 4}},
        {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
        {{0, 3}, {3, 3}, {6, 2}, {8, 8}},
        {{2, 2}, {4, 4}, {8, 2}, {10, 6}},
        {{0, 8}, {8, 4}, {12, 4}},
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 2}, {14, 2}},
    };
    return r;
}
const std::vector<std::vector<Onset>>& FanfareRhythms()
{
    static const std::vector<std::vector<Onset>> r = {
        {{0, 3}, {3, 1}, {4, 4}, {8, 3}, {11, 1}, {12, 4}},
        {{0, 2}, {2, 2}, {4, 8}, {12, 4}},
        {{0, 4}, {4, 3}, {7, 1}, {8, 8}},
    };
    return r;
}

// Two bars of tune. In each half, rhythm and offsets run in parallel: offsets[b][k] belongs to
// rhythm[b][k], so both must keep the same length.
struct Motif
{
    std::vector<Onset> rhythm[2];
    std::vector<int> offsets[2]; // degrees relative to the bar's chord root
};

Motif MakeMotif(Rng& rng, Lead lead, int beats)
{
    Motif m;
    const auto& pool = lead == Lead::Fanfare ? FanfareRhythms() : MelodyRhythms();
    int steps = beats * 4;
    for (int b = 0; b < 2; ++b)
    {
        for (const Onset& o : pool[static_cast<size_t>(rng.Below(static_cast<int>(pool.size())))])
            if (o.step < steps)
                m.rhythm[b].push_back({o.step, std::min(o.len, steps - o.step)});
        int deg = b == 0 ? 2 * rng.Below(3) : 0; // start on a chord tone
        for (size_t i = 0; i < m.rhythm[b].size(); ++i)
        {
            bool strong = m.rhythm[b][i].step % 8 == 0;
            if (i > 0)
            {
                int move;
                if (lead == Lead::Fanfare)
                    move = 2 * (rng.Below(3) - 1);
                else
                    move = rng.Below(5) - 2;
                if (move == 0 && rng.Below(2))
                    move = 1;
                deg += move;
            }
            if (strong)
                deg = (deg / 2) * 2; // chord tones on the strong beats
            deg = std::clamp(deg, -2, 9);
            m.offsets[b].push_back(deg);
        }
    }
    return m;
}

// Callers shorten notes by a few ticks to separate them, and the minimum length of 1 keeps such a
// note from vanishing. Velocity stays at 1 or more because MIDI reads a note-on with velocity 0 as
// a note-off.
void Add(Track& t, int tick, int len, int key, int vel)
{
    t.notes.push_back({tick, std::max(1, len), std::clamp(key, 0, 127), std::clamp(vel, 1, 127)});
}

// How a pass through the form is played: its motifs, a transposition, and
// whether it is the breakdown between passes (drums thinned to a half-time
// feel, the bass held, the lead reduced to long notes).
struct Pass
{
    const Motif* motifA;
    const Motif* motifB;
    int transpose; // semitones
    bool breakdown;
    bool varied = false; // the bass in another style, the arpeggio turned
};

// The bass style a varied pass takes instead of the piece's own.
Bass OtherBass(Bass b)
{
    switch (b)
    {
        case Bass::Root:
        case Bass::Walking:
        case Bass::Pulse8:
            return Bass::Octaves;
        case Bass::Octaves:
            return Bass::Pulse8;
        case Bass::Sustain:
            return Bass::Root;
    }
    return b;
}

} // namespace

Score Compose(const PieceRecipe& p, double minSeconds)
{
    Score sc;
    sc.bpm = p.bpm;
    sc.beats = p.beats;
    const int step = sc.ppq / 4;
    const int bar = step * p.beats * 4;

    Track lead{"Lead", 0, p.leadProgram, 100, {}};
    Track bass{"Bass", 1, p.bassProgram, 105, {}};
    Track pad{"Pad", 2, p.padProgram < 0 ? 0 : p.padProgram, 70, {}};
    Track drums{"Drums", 9, 0, 100, {}};

    Rng rng(p.seed);
    Motif motifA = MakeMotif(rng, p.lead, p.beats);
    Motif motifB = MakeMotif(rng, p.lead, p.beats);

    int barNo = 0;

    // One bar: chord c (scale degree), the next bar's chord, where the bar
    // stands in its section, and how the pass plays it.
    auto playBar = [&](int c, int next, int i, bool lastOfSection, bool isB, const Motif& motif,
                       const Pass& pass)
    {
        int t0 = barNo * bar;
        auto key = [&](int d) { return KeyOf(p, d) + pass.transpose; };

        // Pad: the triad held across the bar, an octave above the bass.
        if (p.padProgram >= 0)
            for (int k = 0; k < 3; ++k)
                Add(pad, t0, bar - 4, key(c + 2 * k) + 12, 60);

        // Bass.
        int r = key(c);
        switch (pass.breakdown ? Bass::Sustain : pass.varied ? OtherBass(p.bass) : p.bass)
        {
            case Bass::Root:
                Add(bass, t0, bar / 2 - 4, r, 100);
                Add(bass, t0 + bar / 2, bar / 2 - 4, p.beats == 3 ? key(c + 4) : r, 90);
                break;
            case Bass::Octaves:
                for (int s = 0; s < p.beats * 2; ++s)
                    Add(bass, t0 + s * 2 * step, 2 * step - 4, r + (s % 2 ? 12 : 0),
                        s % 2 ? 85 : 105);
                break;
            case Bass::Walking:
            {
                int walk[4] = {key(c), key(c + 2), key(c + 4), key(next) - 1};
                for (int s = 0; s < p.beats; ++s)
                    Add(bass, t0 + s * 4 * step, 4 * step - 6, walk[s == p.beats - 1 ? 3 : s], 95);
                break;
            }
            case Bass::Pulse8:
                for (int s = 0; s < p.beats * 2; ++s)
                    Add(bass, t0 + s * 2 * step, 2 * step - 6, r, s == 0 ? 115 : (s % 2 ? 80 : 95));
                break;
            case Bass::Sustain:
                Add(bass, t0, bar - 6, r, 100);
                break;
        }

        // Drums: a crash at each section start, a fill at each section end;
        // the breakdown keeps a half-time pulse.
        Drums style = p.drums == Drums::None ? Drums::None
                      : pass.breakdown       ? Drums::Halftime
                                             : p.drums;
        for (const Hit& h : DrumBar(style, p.beats, lastOfSection, i == 0))
        {
            int vel = rng.Below(9);
            Add(drums, t0 + h.step * step, step, h.key, h.vel + vel - 4);
        }

        // Lead.
        int leadBase = c + 7; // an octave above the bass's chord root
        Lead style2 = pass.breakdown && p.lead != Lead::None ? Lead::Sparse : p.lead;
        switch (style2)
        {
            case Lead::None:
                break;
            case Lead::Melody:
            case Lead::Fanfare:
            {
                // Bars alternate between the motif's two halves; the last
                // bar of a section ends on a long chord tone.
                int half = i % 2;
                const auto& rh = motif.rhythm[half];
                for (size_t k = 0; k < rh.size(); ++k)
                {
                    if (lastOfSection && rh[k].step >= p.beats * 2)
                    {
                        Add(lead, t0 + p.beats * 2 * step, p.beats * 2 * step - 6, key(leadBase),
                            95);
                        break;
                    }
                    int jitter = rng.Below(7);
                    int vel = (rh[k].step % 4 == 0 ? 100 : 85) + jitter - 3;
                    Add(lead, t0 + rh[k].step * step, rh[k].len * step - 6,
                        key(leadBase + motif.offsets[half][k]), vel);
                }
                break;
            }
            case Lead::Arp:
            {
                static const int up[8] = {0, 2, 4, 7, 9, 7, 4, 2};
                int every = p.bpm > 140 ? 2 : 1;
                for (int s = 0, j = 0; s < p.beats * 4; s += every, ++j)
                    Add(lead, t0 + s * step, every * step - 4,
                        key(leadBase + up[(j + (isB ? 3 : 0) + (pass.varied ? 2 : 0)) % 8]),
                        s % 4 == 0 ? 95 : 75);
                break;
            }
            case Lead::Sparse:
            {
                int off = motif.offsets[i % 2].empty() ? 0 : motif.offsets[i % 2][0];
                Add(lead, t0, p.beats * 2 * step - 6, key(leadBase + 7 + (off / 2) * 2), 85);
                if (i % 2 == 1)
                    Add(lead, t0 + p.beats * 3 * step, p.beats * step - 6,
                        key(leadBase + 7 + ((off / 2) * 2 + 2)), 75);
                break;
            }
        }
        ++barNo;
    };

    auto playSection =
        [&](const std::vector<int>& chords, bool isB, const Motif& motif, const Pass& pass)
    {
        int n = static_cast<int>(chords.size());
        for (int i = 0; i < n; ++i)
            playBar(chords[static_cast<size_t>(i)], chords[static_cast<size_t>((i + 1) % n)], i,
                    i == n - 1, isB, motif, pass);
    };

    auto playForm = [&](const Pass& pass)
    {
        const std::string form = p.form;
        for (char section : form)
        {
            bool isB = section == 'B' && !p.bridge.empty();
            playSection(isB ? p.bridge : p.verse, isB, isB ? *pass.motifB : *pass.motifA, pass);
        }
    };

    auto seconds = [&]() { return barNo * p.beats * 60.0 / p.bpm; };

    // The form once; a level piece, which the game loops for as long as the
    // level lasts, goes on until it has played for minSeconds: a breakdown
    // over the verse, the form with new motifs and the bass and arpeggio
    // varied, another breakdown and the form a step higher with the first
    // motifs, and so on, so that it does not come round again before then.
    playForm({&motifA, &motifB, 0, false});
    std::deque<Motif> more; // the motifs of later passes, kept where they were made
    for (int round = 1; seconds() < minSeconds; ++round)
    {
        int transpose = 2 * (round / 2);
        playSection(p.verse, false, motifA, {&motifA, &motifB, transpose, true});
        if (seconds() >= minSeconds)
            break;
        if (round % 2 == 1)
        {
            more.push_back(MakeMotif(rng, p.lead, p.beats));
            more.push_back(MakeMotif(rng, p.lead, p.beats));
            const Motif* a = &more[more.size() - 2];
            const Motif* b = &more[more.size() - 1];
            playForm({a, b, transpose, false, true});
        }
        else
            playForm({&motifA, &motifB, transpose, false});
    }

    sc.lengthTicks = barNo * bar;
    sc.tracks.push_back(lead);
    sc.tracks.push_back(bass);
    if (p.padProgram >= 0)
        sc.tracks.push_back(pad);
    if (p.drums != Drums::None)
        sc.tracks.push_back(drums);
    for (auto& t : sc.tracks)
        std::stable_sort(t.notes.begin(), t.notes.end(),
                         [](const Note& a, const Note& b) { return a.tick < b.tick; });
    return sc;
}

} // namespace datakit::music
