// Helpers for the tests of the default data set's sounds: reading a PCM WAV
// file and measuring what it would sound like (loudness over time, where its
// energy lies in the spectrum, the pitch of a voice).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundcheck
{

struct WavInfo
{
    bool ok = false;
    std::string problem;
    int channels = 0, rate = 0, bits = 0;
    std::vector<float> samples; // first channel, -1..1
};

// Parses a RIFF WAVE file with an uncompressed PCM format chunk.
WavInfo ParseWav(const std::vector<uint8_t>& bytes);

std::vector<uint8_t> ReadFileBytes(const std::string& path);

// Root mean square of samples [from, to).
double Rms(const std::vector<float>& x, size_t from, size_t to);

// Share of the signal's energy between lo and hi Hz (windowed spectra).
double BandShare(const std::vector<float>& x, int rate, double lo, double hi);
// The spectrum's centre of gravity in Hz.
double Centroid(const std::vector<float>& x, int rate);

// The pitch in Hz around sample `at` by autocorrelation between lo and hi Hz;
// 0 when nothing periodic is found.
double Pitch(const std::vector<float>& x, int rate, size_t at, double lo, double hi);

} // namespace soundcheck
