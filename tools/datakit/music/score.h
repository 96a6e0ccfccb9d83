// The data kit's music: a piece is described by a few choices (tempo, key,
// scale, chord progression, form, drum and bass styles, lead style and
// instruments) and composed from them into a score of notes. A score is
// written as a Standard MIDI File or rendered by the kit's own synthesiser
// and encoded as Ogg Vorbis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datakit::music
{

enum class Scale
{
    Major,
    Minor,
    Dorian,
    Phrygian,
    HarmonicMinor,
    Mixolydian,
};

enum class Drums
{
    None,
    Rock,
    Halftime,
    Driving,
    March,
    Breakbeat,
    Tribal,
    Shuffle,
    Waltz,
};

enum class Bass
{
    Root,
    Octaves,
    Walking,
    Pulse8,
    Sustain,
};

enum class Lead
{
    None,
    Melody,
    Arp,
    Sparse,
    Fanfare,
};

struct PieceRecipe
{
    const char* file;
    int bpm;
    int beats; // per bar: 3 or 4
    int root;  // MIDI key of the tonic, bass register
    Scale scale;
    std::vector<int> verse;  // scale degree of each bar's chord (0 = tonic)
    std::vector<int> bridge; // chords of the B section (empty: none)
    const char* form;        // sections in order, e.g. "AABA"
    Drums drums;
    Bass bass;
    Lead lead;
    int leadProgram; // General MIDI programs, 0-based
    int bassProgram;
    int padProgram; // -1: no pad
    uint32_t seed;  // melody choices
};

struct Note
{
    int tick;
    int length;
    int key;
    int velocity;
};

struct Track
{
    std::string name;
    int channel; // 9 = drums
    int program;
    int volume; // 0..127
    std::vector<Note> notes;
};

struct Score
{
    int ppq = 96; // ticks per quarter note
    int bpm = 120;
    int beats = 4;
    int lengthTicks = 0;
    std::vector<Track> tracks;
};

// The piece composed from its description: the form once, or, with
// minSeconds, the form developed until it has played that long (a level
// piece, which the game loops, should not come round again too soon).
Score Compose(const PieceRecipe& params, double minSeconds = 0.0);

// Format 1 Standard MIDI File of a score.
std::vector<uint8_t> WriteMidi(const Score& score);

// Mono samples in -1..1 at `rate`, exactly the length of the score.
std::vector<float> Render(const Score& score, int rate);

// Ogg Vorbis bytes of mono samples; false with a message on failure.
bool EncodeOgg(const std::vector<float>& samples, int rate, float quality, uint32_t serial,
               std::vector<uint8_t>* out, std::string* error);

} // namespace datakit::music
