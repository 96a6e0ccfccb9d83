// Level sources in an unpacked data set: the levels/ folder that `pack`
// builds maps from, and the built-in campaign sources that `sources` writes
// there for a modder to start from.
//
//   levels/levelNN.txt   the source of map slot NN (two digits, 00..59)
//   levels/legend.txt    the shared legend (the built-in one when absent)
//   levels/themes.txt    the wall themes and named textures (likewise)
#pragma once

#include <string>
#include <vector>

#include "../dataset.h"

namespace datakit::levels
{

constexpr const char* kLevelsFolder = "levels";

struct SourceMessages
{
    std::vector<std::string> errors;   // "file:line[:col]: ..." one each
    std::vector<std::string> warnings; // likewise
};

// Builds every levels/levelNN.txt under srcdir with the same parser as the
// built-in levels, checks each built level, and puts it into set->levels[NN]
// (its name from the source). All or nothing: on any parse or checker error
// the set is left as it was and false is returned. A folder without
// levels/ leaves the set alone and returns true. `built` receives the
// slots that were replaced.
bool AddLevelSources(const std::string& srcdir, DataSet* set, SourceMessages* messages,
                     std::vector<int>* built);

// Writes the built-in level sources, legend and themes byte for byte into
// outdir/levels (made when missing), never through a symbolic link.
// Returns the number of files written, or -1 with a message.
int WriteBuiltInSources(const std::string& outdir, std::string* error);

} // namespace datakit::levels
