// The default levels in the play data set.
#include "support/default_levels_dataset.h"

#include <gtest/gtest.h>

#include "datakit/dataset.h"
#include "default_levels.h"
#include "support/play_dataset.h"

datakit::DataSet DefaultLevelsPlayDataSet(const std::string& extension)
{
    datakit::DataSet set = PlayDataSet();
    set.extension = extension;
    AddFloorPages(set);
    for (auto& level : set.levels)
        level.reset();
    std::string error;
    EXPECT_TRUE(datakit::AddDefaultLevels(set, &error)) << error;
    return set;
}

void WriteDefaultLevelsPlayDataSet(const std::string& dir)
{
    WritePlayDataSet(DefaultLevelsPlayDataSet(), dir);
}
