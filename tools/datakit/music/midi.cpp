// Writes a score as a format 1 Standard MIDI File: a tempo track, then one
// track per instrument with its program, volume and notes. Events are sorted
// so that a note's end comes before a new note at the same tick.
#include "datakit/music/score.h"

#include <algorithm>

namespace datakit::music
{

namespace
{

// MIDI files store fixed-size numbers with the highest byte first; shifting gives that order on
// any machine.
void Be32(std::vector<uint8_t>& o, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Be16(std::vector<uint8_t>& o, uint16_t v)
{
    o.push_back(static_cast<uint8_t>(v >> 8));
    o.push_back(static_cast<uint8_t>(v));
}

// Seven bits per byte, highest group first, with the top bit set on all bytes but the last. The
// groups come out lowest first, hence the buffer read backwards: 200 becomes 0x81 0x48. Zero still
// writes one byte, and five bytes hold any 32-bit value.
void VarLen(std::vector<uint8_t>& o, uint32_t v)
{
    uint8_t buf[5];
    int n = 0;
    buf[n++] = static_cast<uint8_t>(v & 0x7F);
    while ((v >>= 7) != 0)
        buf[n++] = static_cast<uint8_t>((v & 0x7F) | 0x80);
    while (n > 0)
        o.push_back(buf[--n]);
}

// Writes no delta time; the caller must put one in front with VarLen.
void Meta(std::vector<uint8_t>& o, uint8_t type, const std::vector<uint8_t>& data)
{
    o.push_back(0xFF);
    o.push_back(type);
    VarLen(o, static_cast<uint32_t>(data.size()));
    o.insert(o.end(), data.begin(), data.end());
}

std::vector<uint8_t> Text(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The length precedes the data, so a track is built in its own buffer and added here once
// complete.
void Chunk(std::vector<uint8_t>& file, const std::vector<uint8_t>& track)
{
    for (char c : std::string("MTrk"))
        file.push_back(static_cast<uint8_t>(c));
    Be32(file, static_cast<uint32_t>(track.size()));
    file.insert(file.end(), track.begin(), track.end());
}

struct Event
{
    int tick;
    int order; // 0 = note off, 1 = note on
    uint8_t status, a, b;
};

} // namespace

std::vector<uint8_t> WriteMidi(const Score& score)
{
    std::vector<uint8_t> file;
    for (char c : std::string("MThd"))
        file.push_back(static_cast<uint8_t>(c));
    Be32(file, 6);
    Be16(file, 1);
    // The extra one is the tempo track.
    Be16(file, static_cast<uint16_t>(score.tracks.size() + 1));
    Be16(file, static_cast<uint16_t>(score.ppq));

    // Tempo track.
    std::vector<uint8_t> t0;
    VarLen(t0, 0);
    // Tempo is stored as microseconds per quarter note in three bytes: 120 bpm gives 500000, or 07
    // A1 20. bpm must not be zero, and below 4 the value no longer fits.
    uint32_t usPerQuarter = static_cast<uint32_t>(60000000 / score.bpm);
    Meta(t0, 0x51,
         {static_cast<uint8_t>(usPerQuarter >> 16), static_cast<uint8_t>(usPerQuarter >> 8),
          static_cast<uint8_t>(usPerQuarter)});
    VarLen(t0, 0);
    // The denominator is stored as a power of two, so 2 means quarter notes.
    Meta(t0, 0x58, {static_cast<uint8_t>(score.beats), 2, 24, 8});
    VarLen(t0, static_cast<uint32_t>(score.lengthTicks));
    Meta(t0, 0x2F, {});
    Chunk(file, t0);

    for (const Track& tr : score.tracks)
    {
        std::vector<uint8_t> t;
        uint8_t ch = static_cast<uint8_t>(tr.channel & 0x0F);
        VarLen(t, 0);
        Meta(t, 0x03, Text(tr.name));
        // The percussion channel gets no program change, since its keys already choose the
        // instruments.
        if (tr.channel != 9)
        {
            VarLen(t, 0);
            t.push_back(static_cast<uint8_t>(0xC0 | ch));
            t.push_back(static_cast<uint8_t>(tr.program & 0x7F));
        }
        VarLen(t, 0);
        t.insert(t.end(),
                 {static_cast<uint8_t>(0xB0 | ch), 7, static_cast<uint8_t>(tr.volume & 0x7F)});

        std::vector<Event> ev;
        for (const Note& n : tr.notes)
        {
            // Notes are cut at the end of the piece, and those left without length are dropped, so
            // no event lies past lengthTicks.
            int end = std::min(n.tick + n.length, score.lengthTicks);
            if (end <= n.tick)
                continue;
            ev.push_back({n.tick, 1, static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(n.key),
                          static_cast<uint8_t>(n.velocity)});
            ev.push_back(
                {end, 0, static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(n.key), 64});
        }
        // If one note ends at tick 480 and the same key starts again there, the off must come
        // first, or it would silence the new note.
        std::stable_sort(ev.begin(), ev.end(),
                         [](const Event& a, const Event& b)
                         {
                             if (a.tick != b.tick)
                                 return a.tick < b.tick;
                             return a.order < b.order;
                         });
        int now = 0;
        for (const Event& e : ev)
        {
            // Times are stored as distances from the previous event, which is why the events had
            // to be sorted.
            VarLen(t, static_cast<uint32_t>(e.tick - now));
            now = e.tick;
            t.insert(t.end(), {e.status, e.a, e.b});
        }
        // The end marker waits out the remaining time, so that a track whose last note stops early
        // still lasts as long as the piece.
        VarLen(t, static_cast<uint32_t>(std::max(0, score.lengthTicks - now)));
        Meta(t, 0x2F, {});
        Chunk(file, t);
    }
    return file;
}

} // namespace datakit::music
