// The default data set's music: all 37 pieces under the names the game
// plays, every .mid a valid Standard MIDI File with notes in it, every .ogg a
// Vorbis stream that decodes to audible music of a loopable length, and the
// pieces distinct from one another.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include "audio/sd.h"
#include "play/songs.h"
#include "datakit/music/music.h"
#include "support/audio_check.h"

using namespace soundcheck;

namespace
{

// The length test comes first so the start position for substr cannot wrap below zero. A bare
// ".ogg" has exactly 4 characters and does not count, and the match is case-sensitive.
bool IsOgg(const std::string& n)
{
    return n.size() > 4 && n.substr(n.size() - 4) == ".ogg";
}

// An empty problem means the parse succeeded. When it is set, the other fields hold only what was
// gathered up to that point.
struct Midi
{
    std::string problem;
    int tracks = 0;
    int notes = 0;
    double seconds = 0.0;
};

// Reads a Standard MIDI File: the header, every track chunk and its events
// (running status included), that every note that starts also stops, and
// the length in seconds from the tempo.
Midi ParseMidi(const std::vector<uint8_t>& b)
{
    Midi m;
    // Big-endian read with no bounds check, so callers test the size first. The first byte is
    // widened to unsigned because shifting a byte of 0x80 or more by 24 would not fit a signed
    // int.
    auto be32 = [&](size_t at) {
        return (static_cast<uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) |
               b[at + 3];
    };
    // 14 bytes are the 4-byte tag, the 4-byte length and the 6-byte body. The size test must stay
    // first, since the two tests after it read those bytes.
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || be32(4) != 6)
    {
        m.problem = "no MThd header";
        return m;
    }
    int format = (b[8] << 8) | b[9];
    int ntracks = (b[10] << 8) | b[11];
    int ppq = (b[12] << 8) | b[13];
    // Format 1 means tracks that sound together. The top bit of the division would mark time-code
    // units instead of ticks per quarter note, which the length formula below cannot use.
    if (format != 1 || ntracks < 2 || ppq <= 0 || (ppq & 0x8000))
    {
        m.problem = "unexpected header fields";
        return m;
    }
    // The standard's default of 120 beats a minute, in force until a tempo event replaces it.
    double usPerQuarter = 500000.0;
    size_t at = 14;
    // The tracks run in parallel, so the piece lasts as long as its longest track, not as long as
    // their sum.
    long longestTicks = 0;
    for (int t = 0; t < ntracks; ++t)
    {
        if (at + 8 > b.size() || std::string(b.begin() + static_cast<long>(at),
                                             b.begin() + static_cast<long>(at) + 4) != "MTrk")
        {
            m.problem = "missing MTrk";
            return m;
        }
        size_t end = at + 8 + be32(at + 4);
        if (end > b.size())
        {
            m.problem = "track runs past the end";
            return m;
        }
        size_t p = at + 8;
        long ticks = 0;
        // Running status does not carry over from one track to the next; 0 means no status byte
        // has been seen yet.
        uint8_t status = 0;
        bool eot = false;
        // Counts by channel and key, not flags, so a key struck twice must be released twice. They
        // start afresh for each track, so a note has to stop in the track that started it.
        int open[16][128] = {};
        auto varlen = [&](uint32_t* v)
        {
            *v = 0;
            // Each byte gives 7 bits, high part first, and a set top bit says another follows:
            // 0x81 0x48 is 1 * 128 + 72 = 200. A fourth byte that still asks for more is refused.
            for (int k = 0; k < 4; ++k)
            {
                if (p >= end)
                    return false;
                uint8_t c = b[p++];
                *v = (*v << 7) | (c & 0x7F);
                if (!(c & 0x80))
                    return true;
            }
            return false;
        };
        while (p < end && !eot)
        {
            uint32_t delta;
            if (!varlen(&delta))
            {
                m.problem = "bad delta time";
                return m;
            }
            ticks += delta;
            // A track that stops right after a delta time leaves eot false, so the check after the
            // loop reports it.
            if (p >= end)
                break;
            uint8_t c = b[p];
            if (c == 0xFF)
            {
                uint32_t len;
                // If 0xFF is the track's last byte there is no type to read. The 0 stands in, p
                // then moves past end, and varlen fails.
                uint8_t type = p + 1 < end ? b[p + 1] : 0;
                p += 2;
                if (!varlen(&len) || p + len > end)
                {
                    m.problem = "bad meta event";
                    return m;
                }
                // Three bytes give microseconds per quarter note. Only the last tempo read is
                // kept, and it is applied to the whole length.
                if (type == 0x51 && len == 3)
                    usPerQuarter = (b[p] << 16) | (b[p + 1] << 8) | b[p + 2];
                if (type == 0x2F)
                    eot = true;
                p += len;
                continue;
            }
            // A byte with its top bit set is a new status. Otherwise the previous status is used
            // again and p already stands on the first data byte.
            if (c & 0x80)
            {
                status = c;
                ++p;
            }
            else if (status == 0)
            {
                m.problem = "data byte without status";
                return m;
            }
            int kind = status >> 4, ch = status & 0x0F;
            // Program change and channel pressure carry one data byte, the other channel messages
            // two.
            int args = (kind == 0xC || kind == 0xD) ? 1 : 2;
            if (kind < 0x8 || kind == 0xF || p + args > end)
            {
                m.problem = "unexpected event";
                return m;
            }
            // Data bytes have 7 bits. This also keeps the key below 128, the size of the second
            // index of open.
            if (b[p] & 0x80 || (args == 2 && (b[p + 1] & 0x80)))
            {
                m.problem = "data byte out of range";
                return m;
            }
            // A note-on with velocity 0 is a note-off by the MIDI standard, so it goes to the
            // decrement below and is not counted as a note.
            if (kind == 0x9 && b[p + 1] > 0)
            {
                ++open[ch][b[p]];
                ++m.notes;
            }
            else if (kind == 0x8 || (kind == 0x9 && b[p + 1] == 0))
                --open[ch][b[p]];
            p += static_cast<size_t>(args);
        }
        // Bytes left behind the end-of-track event make p differ from end, so they are caught here
        // too.
        if (!eot || p != end)
        {
            m.problem = "track does not end with its end-of-track event";
            return m;
        }
        for (auto& ch : open)
            for (int v : ch)
                if (v != 0)
                {
                    m.problem = "a note that never stops";
                    return m;
                }
        longestTicks = std::max(longestTicks, ticks);
        at = end;
        ++m.tracks;
    }
    if (at != b.size())
        m.problem = "bytes after the last track";
    // With 480 ticks per quarter and the default tempo, 19200 ticks are 40 quarters, or 20
    // seconds. usPerQuarter is a double, so the product is not cut to whole numbers.
    m.seconds = longestTicks * usPerQuarter / 1e6 / ppq;
    return m;
}

// ok turns true only once the whole stream has been read; after an error samples may hold the part
// decoded so far.
struct Decoded
{
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<float> samples; // first channel
};

// Borrows the bytes and keeps the read position; the vector must outlive the decoder that reads
// through it.
struct MemFile
{
    const std::vector<uint8_t>* b;
    size_t at;
};

// Follows fread: the result counts whole items, 0 means the end, and a zero item size must not
// reach the division.
size_t MemRead(void* dst, size_t size, size_t n, void* src)
{
    MemFile* f = static_cast<MemFile*>(src);
    size_t want = size * n, left = f->b->size() - f->at;
    size_t got = std::min(want, left);
    std::memcpy(dst, f->b->data() + f->at, got);
    f->at += got;
    return size ? got / size : 0;
}

Decoded DecodeOgg(const std::vector<uint8_t>& bytes)
{
    Decoded d;
    MemFile mf{&bytes, 0};
    OggVorbis_File vf;
    // Without a seek callback the stream is read strictly forwards, and without a close callback
    // the bytes stay the caller's.
    ov_callbacks cb = {MemRead, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&mf, &vf, nullptr, 0, cb) != 0)
        return d;
    // The info belongs to vf, so its values are copied out before ov_clear.
    vorbis_info* vi = ov_info(&vf, -1);
    d.channels = vi->channels;
    d.rate = vi->rate;
    for (;;)
    {
        float** pcm;
        int section;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        // A negative count reports damaged or missing data. The decoder could go on after it, but
        // here one such gap fails the whole file.
        if (n < 0)
        {
            ov_clear(&vf);
            return d;
        }
        if (n == 0)
            break;
        // pcm points into the decoder's own buffers, which the next read may reuse, so the samples
        // are copied at once.
        d.samples.insert(d.samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&vf);
    d.ok = true;
    return d;
}

TEST(SoundContentMusic, EveryPieceHasItsNameAndAValidFile)
{
    ASSERT_EQ(datakit::kNumMusic, NUMMUSICS);
    EXPECT_EQ(datakit::MusicFileName(37), nullptr);
    std::set<std::vector<uint8_t>> distinct;
    for (int i = 0; i < 37; ++i)
    {
        SCOPED_TRACE(ASM_Musicnames[i]);
        ASSERT_STREQ(datakit::MusicFileName(i), ASM_Musicnames[i]);
        std::vector<uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(datakit::MakeMusic(i, &bytes, &error)) << error;
        distinct.insert(bytes);
        if (IsOgg(ASM_Musicnames[i]))
        {
            ASSERT_GE(bytes.size(), 4u);
            EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OggS");
            Decoded d = DecodeOgg(bytes);
            ASSERT_TRUE(d.ok);
            EXPECT_EQ(d.channels, 1);
            EXPECT_EQ(d.rate, datakit::kMusicRate);
            double secs = static_cast<double>(d.samples.size()) / d.rate;
            EXPECT_GE(secs, IsLevelSong(i) ? 90.0 : 15.0);
            EXPECT_LE(secs, IsLevelSong(i) ? 150.0 : 45.0);
            // audible throughout, not only at the start
            size_t q = d.samples.size() / 4;
            for (int k = 0; k < 4; ++k)
                EXPECT_GT(Rms(d.samples, k * q, (k + 1) * q), 0.03) << "quarter " << k;
        }
        else
        {
            Midi m = ParseMidi(bytes);
            EXPECT_EQ(m.problem, "");
            EXPECT_GE(m.tracks, 3);
            EXPECT_GE(m.notes, 100);
            EXPECT_GE(m.seconds, IsLevelSong(i) ? 90.0 : 15.0);
            EXPECT_LE(m.seconds, IsLevelSong(i) ? 150.0 : 60.0);
        }
    }
    EXPECT_EQ(distinct.size(), 37u);
}

// The game loops a level's piece for as long as the level lasts: each one
// plays at least 90 seconds before it comes round again. Its bars (the
// notes of every track, velocities aside) never fall into a cycle shorter
// than that, so the piece is not a short loop written out several times.
TEST(SoundContentMusic, LevelPiecesPlayNinetySecondsBeforeTheyComeRound)
{
    int levelPieces = 0;
    for (int i = 0; i < NUMMUSICS; ++i)
    {
        if (!IsLevelSong(i))
            continue;
        SCOPED_TRACE(ASM_Musicnames[i]);
        levelPieces++;
        const datakit::music::Score sc =
            datakit::music::Compose(datakit::MusicRecipe(i), datakit::kLevelPieceSeconds);
        const int bar = sc.ppq * sc.beats;
        const int bars = sc.lengthTicks / bar;
        const double barSeconds = sc.beats * 60.0 / sc.bpm;
        EXPECT_GE(bars * barSeconds, 90.0);
        std::vector<std::vector<std::array<int, 4>>> content(static_cast<size_t>(bars));
        for (size_t t = 0; t < sc.tracks.size(); ++t)
            for (const datakit::music::Note& n : sc.tracks[t].notes)
                content[static_cast<size_t>(n.tick / bar)].push_back(
                    {static_cast<int>(t), n.tick % bar, n.length, n.key});
        for (auto& c : content)
            std::sort(c.begin(), c.end());
        for (int period = 1; period * barSeconds < 90.0 && period < bars; ++period)
        {
            bool cycles = true;
            for (int b = 0; b + period < bars && cycles; ++b)
                cycles =
                    content[static_cast<size_t>(b)] == content[static_cast<size_t>(b + period)];
            EXPECT_FALSE(cycles) << "the piece comes round after " << period * barSeconds
                                 << " seconds";
        }
    }
    EXPECT_GE(levelPieces, 20);
}

TEST(SoundContentMusic, PiecesFitWhereTheGamePlaysThem)
{
    // 27-30 fight bosses, 7 is the title, 14 the menus, 5 the help screens,
    // 24 the victory.
    for (int boss : {27, 28, 29, 30})
        EXPECT_GE(datakit::MusicRecipe(boss).bpm, 140) << ASM_Musicnames[boss];
    EXPECT_LE(datakit::MusicRecipe(14).bpm, 100);
    EXPECT_EQ(datakit::MusicRecipe(5).beats, 3); // a waltz
    EXPECT_EQ(datakit::MusicRecipe(24).scale, datakit::music::Scale::Major);
    EXPECT_NE(datakit::MusicRecipe(7).scale, datakit::music::Scale::Major);
}

TEST(SoundContentMusic, ParserCatchesBrokenFiles)
{
    // Only 4 bytes long, so the size test refuses it before any header field is read.
    EXPECT_NE(ParseMidi({'M', 'T', 'h', 'd'}).problem, "");
    std::vector<uint8_t> good;
    std::string error;
    ASSERT_TRUE(datakit::MakeMusic(1, &good, &error));
    ASSERT_EQ(ParseMidi(good).problem, "");
    // The track length in the header is unchanged, so the last track now claims 3 bytes more than
    // the file has.
    std::vector<uint8_t> cut(good.begin(), good.end() - 3);
    EXPECT_NE(ParseMidi(cut).problem, "");
    EXPECT_FALSE(DecodeOgg(good).ok);
}

} // namespace
