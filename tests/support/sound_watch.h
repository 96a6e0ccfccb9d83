// Which effects the game started, and where: the sound device opened on
// SDL's dummy audio driver with a two-second tone under the name of every
// effect, so that an effect asked for is still playing when the test looks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "audio/sounds.h"
#include "support/test_support.h"

struct HeardSound
{
    soundnames sound;
    bool placed;  // started at a world position (PlaySoundLocGlobal)
    int32_t x, y; // that position, 16.16
};

class SoundWatch
{
public:
    SoundWatch();
    ~SoundWatch();
    SoundWatch(const SoundWatch&) = delete;
    SoundWatch& operator=(const SoundWatch&) = delete;

    // Every effect playing now, in channel order.
    std::vector<HeardSound> Playing() const;
    // The effects playing now, without their places.
    std::vector<soundnames> Sounds() const;
    // Stops everything, so that the next look sees only what follows.
    void Clear();

private:
    TempDir dir_;
    std::filesystem::path oldCwd_;
};
