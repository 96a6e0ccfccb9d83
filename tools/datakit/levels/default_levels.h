// The default campaign: twenty-five levels built from the level sources
// that are compiled into the data kit (tools/datakit/levels/src).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "../dataset.h"

namespace datakit
{

// Fills set.levels[0..24] from the embedded level sources. False with a
// message naming the source file, line and column when a source is wrong.
bool AddDefaultLevels(DataSet& set, std::string* error);

} // namespace datakit

namespace datakit::levels
{

struct EmbeddedFile
{
    const char* name; // file name inside tools/datakit/levels/src
    const unsigned char* data;
    size_t size;
};

// Every file of tools/datakit/levels/src, as it was at build time.
const std::vector<EmbeddedFile>& EmbeddedLevelSources();

// The embedded file of that name ("legend.txt"), or null.
const EmbeddedFile* FindEmbeddedLevelSource(std::string_view name);

} // namespace datakit::levels
