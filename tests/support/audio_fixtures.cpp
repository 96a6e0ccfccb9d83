// Sound fixtures: tone files, the disk audio driver, measurements.
#include "support/audio_fixtures.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#ifdef BRENMOOR_HAVE_VORBISENC
#include <vorbis/vorbisenc.h>
#endif

namespace
{

constexpr double kPi = 3.14159265358979323846;

void Put16(std::vector<unsigned char>& out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void Put32(std::vector<unsigned char>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutBE32(std::vector<unsigned char>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>((v >> shift) & 0xFF));
}

// MIDI variable-length number: seven bits per byte, highest group first, with the top bit set on
// all but the last byte. Groups are collected from the low end and written out in reverse; 192
// becomes 0x81 0x40. Five bytes hold any 32-bit value, and 0 still gives one byte.
void PutVarLen(std::vector<unsigned char>& out, uint32_t v)
{
    unsigned char bytes[5];
    int n = 0;
    bytes[n++] = v & 0x7F;
    while (v >>= 7)
        bytes[n++] = static_cast<unsigned char>((v & 0x7F) | 0x80);
    while (n)
        out.push_back(bytes[--n]);
}

void Save(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

} // namespace

// Writes the 44-byte header and then the samples. Sizes are computed from frames up front, so
// nothing is patched afterwards. amplitude should stay within 0 to 1, as larger peaks do not fit
// int16_t.
void WriteToneWav(const std::string& path, double freq, double seconds, int rate, double amplitude)
{
    auto frames = static_cast<uint32_t>(seconds * rate);
    std::vector<unsigned char> w;
    auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
    tag("RIFF");
    // 36 is the header without its first 8 bytes; 100 frames give 236 here and 200 in the data
    // chunk.
    Put32(w, 36 + frames * 2);
    tag("WAVE");
    tag("fmt ");
    Put32(w, 16);
    Put16(w, 1); // PCM
    Put16(w, 1); // mono
    Put32(w, static_cast<uint32_t>(rate));
    Put32(w, static_cast<uint32_t>(rate) * 2);
    Put16(w, 2);
    Put16(w, 16);
    tag("data");
    Put32(w, frames * 2);
    for (uint32_t i = 0; i < frames; i++)
    {
        double v = amplitude * std::sin(2 * kPi * freq * i / rate);
        auto s = static_cast<int16_t>(std::lround(v * 32767));
        Put16(w, static_cast<uint16_t>(s));
    }
    Save(path, w);
}

// The events are built first because the track header holds their length in bytes. Each event
// follows its delta time, and only the note-off has to wait: 0.5 seconds is 96 ticks. program and
// note must be 0 to 127, as MIDI data bytes keep the top bit clear.
void WriteToneMidi(const std::string& path, int note, int program, double seconds)
{
    // 96 ticks a beat at the default 120 beats a minute: 192 ticks a second.
    std::vector<unsigned char> track;
    PutVarLen(track, 0);
    track.insert(track.end(), {0xC0, static_cast<unsigned char>(program)});
    PutVarLen(track, 0);
    track.insert(track.end(), {0x90, static_cast<unsigned char>(note), 110});
    PutVarLen(track, static_cast<uint32_t>(seconds * 192));
    track.insert(track.end(), {0x80, static_cast<unsigned char>(note), 0});
    PutVarLen(track, 0);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    std::vector<unsigned char> m = {'M', 'T', 'h', 'd'};
    PutBE32(m, 6);
    m.insert(m.end(), {0, 0, 0, 1, 0, 96}); // format 0, one track, 96 ticks a beat
    m.insert(m.end(), {'M', 'T', 'r', 'k'});
    PutBE32(m, static_cast<uint32_t>(track.size()));
    m.insert(m.end(), track.begin(), track.end());
    Save(path, m);
}

bool WriteToneOgg(const std::string& path, double freq, double seconds, int rate)
{
#ifdef BRENMOOR_HAVE_VORBISENC
    std::ofstream out(path, std::ios::binary);
    auto writePage = [&](const ogg_page& og)
    {
        out.write(reinterpret_cast<const char*>(og.header), og.header_len);
        out.write(reinterpret_cast<const char*>(og.body), og.body_len);
    };

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, 0.4f) != 0)
    {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComment);
    ogg_stream_packetin(&os, &headerCode);
    ogg_page og;
    // Flushing closes the header pages here, so the audio starts on a fresh page as Ogg Vorbis
    // requires.
    while (ogg_stream_flush(&os, &og))
        writePage(og);

    auto frames = static_cast<long>(seconds * rate);
    long written = 0;
    bool eos = false;
    // Each pass hands over up to 1024 samples and drains whatever the encoder has ready. Once all
    // frames are in, the zero-length write marks the end, and the loop stops when the page with
    // the end-of-stream flag is out. Stopping at written == frames would lose the buffered tail.
    while (!eos)
    {
        long n = std::min<long>(1024, frames - written);
        if (n > 0)
        {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            // written + i keeps the phase running across blocks, so the tone has no jump at their
            // borders.
            for (long i = 0; i < n; i++)
                buffer[0][i] =
                    static_cast<float>(0.5 * std::sin(2 * kPi * freq * (written + i) / rate));
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            written += n;
        }
        else
            vorbis_analysis_wrote(&vd, 0);

        while (vorbis_analysis_blockout(&vd, &vb) == 1)
        {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op))
            {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og))
                {
                    writePage(og);
                    if (ogg_page_eos(&og))
                        eos = true;
                }
            }
        }
    }

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return true;
#else
    (void)path;
    (void)freq;
    (void)seconds;
    (void)rate;
    return false;
#endif
}

StereoStream ReadDiskAudio(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    StereoStream s;
    s.left.reserve(bytes.size() / 4);
    s.right.reserve(bytes.size() / 4);
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
    {
        int16_t left, right;
        std::memcpy(&left, &bytes[i], 2);
        std::memcpy(&right, &bytes[i + 2], 2);
        s.left.push_back(left / 256.0f);
        s.right.push_back(right / 256.0f);
    }
    return s;
}

double Rms(const std::vector<float>& v, size_t from, size_t to)
{
    to = std::min(to, v.size());
    if (from >= to)
        return 0;
    double sum = 0;
    for (size_t i = from; i < to; i++)
        sum += static_cast<double>(v[i]) * v[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

double ToneAmplitude(const std::vector<float>& v, size_t from, size_t to, double freq, int rate)
{
    // Goertzel's single-frequency transform.
    to = std::min(to, v.size());
    if (from >= to)
        return 0;
    double coeff = 2 * std::cos(2 * kPi * freq / rate);
    double s1 = 0, s2 = 0;
    for (size_t i = from; i < to; i++)
    {
        double s0 = v[i] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    // A sine of amplitude A over N samples has magnitude A * N / 2 when whole cycles fit, so 25000
    // over 1000 samples gives 50. The max guards against rounding slightly below zero.
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(to - from);
}

// Merges loud frames across short pauses. With a gap of 3, loud frames 10 and 13 give [10, 14),
// but 10 and 14 give two bursts. end moves only on loud frames, so trailing quiet is not included.
std::vector<Burst> FindBursts(const StereoStream& s, float level, size_t gap)
{
    std::vector<Burst> bursts;
    size_t quiet = gap;
    for (size_t i = 0; i < s.frames(); i++)
    {
        bool loud = std::fabs(s.left[i]) > level || std::fabs(s.right[i]) > level;
        if (loud)
        {
            if (quiet >= gap || bursts.empty())
                bursts.push_back({i, i + 1});
            else
                bursts.back().end = i + 1;
            quiet = 0;
        }
        else
            quiet++;
    }
    return bursts;
}

void UseDiskAudio(const std::string& file, int delayMs)
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL reads these variables when the audio subsystem starts, so they are set between the quit
    // and the init.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", std::to_string(delayMs).c_str(), 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
}

void UseNoAudioDevice()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "no-such-sound-device", 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
}

void StopSdlAudio()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Audio stays off; the dummy driver is chosen for whatever starts it next.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

size_t FileSizeNow(const std::string& path)
{
    // The error_code form avoids an exception for a missing file, so waiting can begin before the
    // file exists.
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<size_t>(size);
}

// Polls every 5 ms and looks once more after the last sleep, so a timeout of 0 still makes one
// check. Only the sleeps are counted, so the real wait may run longer.
bool WaitForFileSize(const std::string& path, size_t bytes, int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs; waited += 5)
    {
        if (FileSizeNow(path) >= bytes)
            return true;
        SleepMs(5);
    }
    return FileSizeNow(path) >= bytes;
}

// done is a plain function pointer, so a capturing lambda does not fit; arg carries what it needs
// to know.
bool WaitUntil(bool (*done)(int), int arg, int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs; waited += 5)
    {
        if (done(arg))
            return true;
        SleepMs(5);
    }
    return done(arg);
}

void SleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
