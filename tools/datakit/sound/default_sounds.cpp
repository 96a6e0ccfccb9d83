// The sound folder of the default data set: effects from the recipes of the
// sound module, music from the piece descriptions of the music module. It
// only writes files below the folder it is given.
#include "datakit/sound/default_sounds.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "datakit/files.h"
#include "datakit/music/music.h"
#include "datakit/sound/effects.h"

namespace datakit
{

bool WriteDefaultSounds(const std::string& dir, std::string* error)
{
    std::filesystem::path folder = std::filesystem::path(dir) / "snddata";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
    {
        if (error)
            *error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    for (int i = 0; i < kNumEffects; ++i)
        if (!WriteFileAtomic(folder / EffectFileName(i), EffectWav(i), error))
            return false;
    for (int i = 0; i < kNumMusic; ++i)
    {
        std::vector<uint8_t> bytes;
        if (!MakeMusic(i, &bytes, error))
            return false;
        if (!WriteFileAtomic(folder / MusicFileName(i), bytes, error))
            return false;
    }
    return true;
}

} // namespace datakit
