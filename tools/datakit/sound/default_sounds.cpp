// The sound folder of the default data set: effects from the recipes of the
// sound module, music from the piece descriptions of the music module. It
// only writes files below the folder it is given.
#include "datakit/sound/default_sounds.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "datakit/music/music.h"
#include "datakit/sound/effects.h"

namespace datakit
{

namespace
{

bool WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                std::string* error)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (f)
        f.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    if (!f)
    {
        if (error)
            *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace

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
        if (!WriteBytes(folder / EffectFileName(i), EffectWav(i), error))
            return false;
    for (int i = 0; i < kNumMusic; ++i)
    {
        std::vector<uint8_t> bytes;
        if (!MakeMusic(i, &bytes, error))
            return false;
        if (!WriteBytes(folder / MusicFileName(i), bytes, error))
            return false;
    }
    return true;
}

} // namespace datakit
