// Builds the default campaign from the embedded level sources: the shared
// legend, the wall themes and one source per level.
#include "default_levels.h"

#include <string_view>

#include "level_source.h"

namespace datakit::levels
{

// Builds the campaign levels from files compiled into the program. Legend and themes are found by
// name and parsed once into a kit, which then serves for each level file. A level goes into the
// slot its own level number gives, not one taken from the file name. The first failure ends the
// run, and levels stored before it stay in the set.
const EmbeddedFile* FindEmbeddedLevelSource(std::string_view name)
{
    for (const EmbeddedFile& f : EmbeddedLevelSources())
        if (name == f.name)
            return &f;
    return nullptr;
}

} // namespace datakit::levels

namespace datakit
{

bool AddDefaultLevels(DataSet& set, std::string* error)
{
    using namespace levels;
    const std::vector<EmbeddedFile>& files = EmbeddedLevelSources();
    auto text = [](const EmbeddedFile& f) {
        return SourceFile{f.name, std::string(reinterpret_cast<const char*>(f.data), f.size)};
    };
    const EmbeddedFile* legend = FindEmbeddedLevelSource("legend.txt");
    const EmbeddedFile* themes = FindEmbeddedLevelSource("themes.txt");
    if (!legend || !themes)
    {
        *error = "the data kit was built without legend.txt and themes.txt";
        return false;
    }
    Kit kit;
    if (!ParseKit(text(*legend), text(*themes), &kit, error))
        return false;
    for (const EmbeddedFile& f : files)
    {
        std::string_view name(f.name);
        // Nine is the length of "level" plus ".txt", so prefix and suffix cannot overlap in a name
        // that passes; legend.txt and themes.txt are skipped here.
        if (name.substr(0, 5) != "level" || name.size() < 9 ||
            name.substr(name.size() - 4) != ".txt")
            continue;
        Level level;
        LevelInfo info;
        if (!BuildLevel(kit, text(f), &level, &info, error))
            return false;
        // A slot that was filled before the call also counts as a duplicate.
        if (set.levels[info.levelnum])
        {
            *error = std::string(f.name) + ": level " + std::to_string(info.levelnum) +
                     " is given twice";
            return false;
        }
        set.levels[info.levelnum] = std::move(level);
    }
    return true;
}

} // namespace datakit
