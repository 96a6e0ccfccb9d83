// Sound and music files as the mixer may be given them. Every effect and
// piece is read whole and looked at here before the mixer sees a byte: the
// mixer's own reader trusts a WAV's header (a sample rate of 0 or 1, or no
// channels, takes its converter past its buffers) and sizes a file by
// seeking to its end. Part of the core, with no device behind it, so the
// mixer channel manager and the fuzz targets use the same rules.
#pragma once

#include <cstddef>
#include <cstdint>

// The sample rates a WAV may have: from the oldest recordings' rates to the
// device's highest.
constexpr uint32_t SOUNDFILE_MINRATE = 4000;
constexpr uint32_t SOUNDFILE_MAXRATE = 192000;
// The largest sound or music file read, and the largest copy of an effect
// the mixer may make for the device (16-bit stereo at its rate).
constexpr size_t SOUNDFILE_MAXBYTES = 64u << 20;
constexpr uint64_t SOUNDFILE_MAXMIXEDBYTES = 256u << 20;

// A short reason a file is refused, for the one line the log gets.
struct soundproblem
{
    char text[160];
};

// Reads a whole sound or music file into a new block (freed with free()).
// Null when the file is missing (problem->text empty: a missing file is
// silent, with no word) or when it is refused: not a regular file, not
// readable, empty or larger than SOUNDFILE_MAXBYTES.
uint8_t* SD_ReadSoundFile(const char* path, size_t* size, soundproblem* problem);

// True when a WAV file is one the mixer plays: RIFF WAVE, plain PCM of 8 or
// 16 bits, one or two channels, a rate of SOUNDFILE_MINRATE to
// SOUNDFILE_MAXRATE, every chunk up to the samples inside the file, at least
// one sample, and a copy at `devicerate` (0 when unknown) of at most
// SOUNDFILE_MAXMIXEDBYTES. The chunks are walked as the mixer walks them.
bool SD_CheckWave(const uint8_t* data, size_t size, uint32_t devicerate, soundproblem* problem);

enum musickind
{
    music_refused,
    music_ogg,
    music_midi,
};
// What kind of music a file holds by its first bytes: an Ogg stream or a
// Standard MIDI file, the two kinds the game plays; anything else is refused.
musickind SD_CheckMusic(const uint8_t* data, size_t size, soundproblem* problem);
