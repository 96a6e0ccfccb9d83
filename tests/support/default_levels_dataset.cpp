// The default levels in the play data set.
#include "support/default_levels_dataset.h"

#include <gtest/gtest.h>

#include "datakit/dataset.h"
#include "default_levels.h"
#include "support/play_dataset.h"

void WriteDefaultLevelsPlayDataSet(const std::string& dir)
{
    datakit::DataSet set = PlayDataSet();
    AddFloorPages(set);
    for (auto& level : set.levels)
        level.reset();
    std::string error;
    ASSERT_TRUE(datakit::AddDefaultLevels(set, &error)) << error;
    WritePlayDataSet(set, dir);
}
