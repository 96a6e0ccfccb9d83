// Small helpers shared by the level tests: build a level from a source text
// with the default legend and themes.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "default_levels.h"
#include "level_source.h"

namespace levels_test
{

inline const datakit::levels::Kit& DefaultKit()
{
    static datakit::levels::Kit kit = []
    {
        datakit::levels::Kit k;
        datakit::levels::SourceFile legend, themes;
        for (const auto& f : datakit::levels::EmbeddedLevelSources())
        {
            std::string text(reinterpret_cast<const char*>(f.data), f.size);
            if (std::string(f.name) == "legend.txt")
                legend = {f.name, text};
            if (std::string(f.name) == "themes.txt")
                themes = {f.name, text};
        }
        std::string error;
        if (!datakit::levels::ParseKit(legend, themes, &k, &error))
            ADD_FAILURE() << error;
        return k;
    }();
    return kit;
}

// A level source with the given legend lines and grid rows.
inline std::string Source(const std::string& legend, const std::string& grid, int levelnum = 0)
{
    return "level " + std::to_string(levelnum) + "\nname Test\ntheme cell\nstart e\nlegend\n" +
           legend + "map\n" + grid + "end\n";
}

inline bool Build(const std::string& text, datakit::Level* level, std::string* error)
{
    datakit::levels::LevelInfo info;
    return datakit::levels::BuildLevel(DefaultKit(), {"test.txt", text}, level, &info, error);
}

inline int At(const datakit::Level& l, int plane, int x, int y)
{
    return l.planes[plane][y * 64 + x];
}

} // namespace levels_test
