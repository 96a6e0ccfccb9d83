// Sound fixtures for the audio tests: small tone files written on the spot,
// SDL's disk audio driver as the sound device, and the few measurements
// needed to tell what came out of it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A mono 16-bit PCM .wav holding a sine tone.
void WriteToneWav(const std::string& path, double freq, double seconds, int rate,
                  double amplitude = 0.5);
// A one-track MIDI file that holds `note` for `seconds` on instrument
// `program`.
void WriteToneMidi(const std::string& path, int note, int program, double seconds);
// An Ogg Vorbis file holding a sine tone; false when the encoder is not
// built in.
bool WriteToneOgg(const std::string& path, double freq, double seconds, int rate);

// What the disk audio driver wrote: signed 16-bit stereo in the machine's
// byte order, one value per sample and side, scaled so that full scale is
// 128 (an 8-bit step is 1.0; the 16-bit steps below it are kept).
constexpr size_t DISK_FRAME_BYTES = 4; // one frame of the disk driver's output

struct StereoStream
{
    std::vector<float> left, right;
    size_t frames() const { return left.size(); }
};
StereoStream ReadDiskAudio(const std::string& path);

double Rms(const std::vector<float>& v, size_t from, size_t to);
// Amplitude of the component at `freq` over [from, to).
double ToneAmplitude(const std::vector<float>& v, size_t from, size_t to, double freq, int rate);

// A stretch of sound between silences: [begin, end) in frames.
struct Burst
{
    size_t begin, end;
};
// Stretches where either side is louder than `level`, split by at least
// `gap` frames of quiet.
std::vector<Burst> FindBursts(const StereoStream& s, float level, size_t gap);

// Routes SDL's audio to a file: the disk driver writes the mixed output to
// `file`, one mixing buffer every `delayMs` milliseconds. Restarts SDL's
// audio subsystem so the driver takes effect in this process.
void UseDiskAudio(const std::string& file, int delayMs);
// Restarts SDL's audio with a driver that does not exist, as on a machine
// without a sound device.
void UseNoAudioDevice();
void StopSdlAudio();

// Size of a file that may still be growing (0 when absent).
size_t FileSizeNow(const std::string& path);
// Waits (real time) until `path` holds at least `bytes`; false on timeout.
bool WaitForFileSize(const std::string& path, size_t bytes, int timeoutMs = 20000);
// Waits (real time) until `done` returns true; false on timeout.
bool WaitUntil(bool (*done)(int), int arg, int timeoutMs = 20000);
void SleepMs(int ms);
