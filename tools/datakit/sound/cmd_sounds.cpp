// brenmoor-datakit sounds: writes the default data set's sound folder.
#include <cstdio>

#include "datakit/commands.h"
#include "datakit/sound/default_sounds.h"

namespace datakit
{

namespace
{

// Returns the exit status: 2 for a wrong argument count, 1 when writing fails, 0 on success.
int RunSounds(const std::vector<std::string>& args)
{
    if (args.size() != 1)
    {
        std::fputs(kSoundsCommand.usage, stderr);
        return 2;
    }
    std::string error;
    if (!WriteDefaultSounds(args[0], &error))
    {
        std::fprintf(stderr, "brenmoor-datakit sounds: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

} // namespace

// RunSounds prints the usage text from this object. The counts in it are plain text and don't
// follow kNumEffects or kNumMusic.
const Command kSoundsCommand = {
    "sounds",
    "write the default sound effects and music into OUTDIR/snddata",
    "Usage: brenmoor-datakit sounds OUTDIR\n"
    "Writes the 91 sound effects (.wav) and 37 music pieces (.mid, .ogg) of the\n"
    "default data set into OUTDIR/snddata, creating the folders as needed.\n",
    RunSounds,
};

} // namespace datakit
