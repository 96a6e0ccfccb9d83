// The 37 music pieces of the default data set, by the game's music number:
// their file names (.mid or .ogg) and the finished file bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datakit/music/score.h"

namespace datakit
{

constexpr int kNumMusic = 37;
constexpr int kMusicRate = 22050; // sample rate of the rendered .ogg pieces

// The file name of piece i ("CORNER.ogg"), nullptr outside 0..36.
const char* MusicFileName(int i);

// The description a piece is composed from.
const music::PieceRecipe& MusicRecipe(int i);

// The file bytes of piece i: a Standard MIDI File or an Ogg Vorbis stream,
// by its file name. False with a message when encoding fails.
bool MakeMusic(int i, std::vector<uint8_t>* bytes, std::string* error);

} // namespace datakit
