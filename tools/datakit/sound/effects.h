// The 91 sound effects of the default data set, by the game's sound number:
// their file names and the recipes that synthesise them.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/sounds.h"
#include "datakit/sound/synth.h"

namespace datakit
{

constexpr int kNumEffects = NUMSOUNDS;

// The file name of effect i, the game's ("HITWALLSND.wav"); nullptr outside
// 0..NUMSOUNDS - 1.
const char* EffectFileName(int i);

// The samples of effect i, -1..1 at synth::kRate.
synth::Buffer MakeEffect(int i);

// The .wav file bytes of effect i.
std::vector<uint8_t> EffectWav(int i);

} // namespace datakit
