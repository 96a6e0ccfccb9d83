// Sound and music files checked before the mixer sees them; see
// soundfile.h. Nothing here plays or decodes: it only reads a file whole and
// looks at its header.
#include "audio/soundfile.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "main/bytes.h"
#include "main/openfile.h"

namespace
{

bool Refuse(soundproblem* problem, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
bool Refuse(soundproblem* problem, const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(problem->text, sizeof(problem->text), fmt, ap);
    va_end(ap);
    return false;
}

struct riffchunk
{
    char id[5];
    uint32_t length;
    size_t body; // where its bytes start
};

// The chunk whose header starts at `at`, when header and body both lie
// inside the file.
bool ChunkAt(const uint8_t* data, size_t size, size_t at, riffchunk* c)
{
    if (at > size || size - at < 8)
        return false;
    std::memcpy(c->id, data + at, 4);
    c->id[4] = 0;
    c->length = ReadLE32(data + at + 4);
    c->body = at + 8;
    return c->length <= size - c->body;
}

} // namespace

uint8_t* SD_ReadSoundFile(const char* path, size_t* size, soundproblem* problem)
{
    problem->text[0] = 0;
    *size = 0;
    bool notafile;
    errno = 0;
    FILE* f = OpenRegularFile(path, &notafile);
    if (!f)
    {
        if (notafile)
            Refuse(problem, "is not a file");
        else if (errno != ENOENT && errno != ENOTDIR)
            Refuse(problem, "cannot be opened (%s)", std::strerror(errno));
        return nullptr;
    }
    struct stat st;
    uint8_t* block = nullptr;
    if (fstat(fileno(f), &st) != 0)
        Refuse(problem, "cannot be read (%s)", std::strerror(errno));
    else if (st.st_size <= 0)
        Refuse(problem, "is empty");
    else if (static_cast<unsigned long long>(st.st_size) > SOUNDFILE_MAXBYTES)
        Refuse(problem, "is too large (%lld bytes; at most %zu)",
               static_cast<long long>(st.st_size), SOUNDFILE_MAXBYTES);
    else
    {
        size_t want = static_cast<size_t>(st.st_size);
        block = static_cast<uint8_t*>(std::malloc(want));
        if (!block || std::fread(block, 1, want, f) != want)
        {
            Refuse(problem, "cannot be read whole");
            std::free(block);
            block = nullptr;
        }
        else
            *size = want;
    }
    std::fclose(f);
    return block;
}

bool SD_CheckWave(const uint8_t* data, size_t size, uint32_t devicerate, soundproblem* problem)
{
    problem->text[0] = 0;
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Refuse(problem, "is not a RIFF WAVE file");

    // The mixer's reader passes over "fact" and "LIST" chunks, expects the
    // format next and then the first "data" chunk after it, reading every
    // chunk whole on the way, with no pad byte after an odd length.
    size_t at = 12;
    riffchunk c;
    for (;;)
    {
        if (!ChunkAt(data, size, at, &c))
            return Refuse(problem, "has a chunk that runs past the end of the file");
        if (std::strcmp(c.id, "fact") != 0 && std::strcmp(c.id, "LIST") != 0)
            break;
        at = c.body + c.length;
    }
    if (std::strcmp(c.id, "fmt ") != 0)
        return Refuse(problem, "has no format chunk before its other chunks");
    if (c.length < 16)
        return Refuse(problem, "has a format chunk of %u bytes (16 or more are needed)", c.length);
    const uint8_t* fmt = data + c.body;
    const unsigned encoding = ReadLE16(fmt);
    const unsigned channels = ReadLE16(fmt + 2);
    const uint32_t rate = ReadLE32(fmt + 4);
    const unsigned bits = ReadLE16(fmt + 14);
    if (encoding != 1)
        return Refuse(problem, "is not plain PCM (format %u)", encoding);
    if (channels != 1 && channels != 2)
        return Refuse(problem, "has %u channels (1 or 2 are played)", channels);
    if (bits != 8 && bits != 16)
        return Refuse(problem, "has %u-bit samples (8 or 16 bits are played)", bits);
    if (rate < SOUNDFILE_MINRATE || rate > SOUNDFILE_MAXRATE)
        return Refuse(problem, "has a sample rate of %u Hz (%u to %u Hz are played)", rate,
                      SOUNDFILE_MINRATE, SOUNDFILE_MAXRATE);

    at = c.body + c.length;
    for (;;)
    {
        if (!ChunkAt(data, size, at, &c))
            return Refuse(problem, at >= size ? "has no data chunk"
                                              : "has a chunk that runs past the end of the file");
        if (std::strcmp(c.id, "data") == 0)
            break;
        at = c.body + c.length;
    }
    const uint64_t frames = c.length / (channels * bits / 8);
    if (frames == 0)
        return Refuse(problem, "holds no sound");

    // The mixer keeps the effect converted for the device: 16-bit stereo,
    // its rate raised by doubling, so at most the next power of two above
    // the ratio of the rates.
    uint64_t scale = 1;
    while (scale * rate < devicerate)
        scale *= 2;
    if (frames * scale * 4 > SOUNDFILE_MAXMIXEDBYTES)
        return Refuse(problem, "is too long (%llu samples at %u Hz)",
                      static_cast<unsigned long long>(frames), rate);
    return true;
}

musickind SD_CheckMusic(const uint8_t* data, size_t size, soundproblem* problem)
{
    problem->text[0] = 0;
    if (size >= 4 && std::memcmp(data, "OggS", 4) == 0)
        return music_ogg;
    if (size >= 14 && std::memcmp(data, "MThd", 4) == 0)
        return music_midi;
    Refuse(problem, "is neither an Ogg stream nor a Standard MIDI file");
    return music_refused;
}
