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
// A piece the game plays on a level (and loops as long as the level lasts)
// plays at least this long before it comes round again.
constexpr double kLevelPieceSeconds = 90.0;

// The file name of piece i ("CORNER.ogg"), nullptr outside 0..36.
const char* MusicFileName(int i);

// The description a piece is composed from.
const music::PieceRecipe& MusicRecipe(int i);

// The file bytes of piece i: a Standard MIDI File or an Ogg Vorbis stream,
// by its file name; a level piece is composed to kLevelPieceSeconds at
// least. False with a message when encoding fails.
bool MakeMusic(int i, std::vector<uint8_t>* bytes, std::string* error);

} // namespace datakit
