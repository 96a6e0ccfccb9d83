// The whole default data set as the play command makes it: the data kit's
// default command writes a set the game finds, whose levels pass the level
// checker, with the sound folder and the articles beside it. The set is the
// one the tests share, which the default command made for this run.
#include <gtest/gtest.h>

#include "datakit/dataset.h"
#include "support/default_dataset.h"
#include "support/test_support.h"

TEST(DefaultDataSet, WritesAPlayableSet)
{
    const std::string& dir = SharedDefaultDataSet();
    ASSERT_FALSE(dir.empty());

    for (const char* f : {"vswap.kq6", "maphead.kq6", "gamemaps.kq6", "vgadict.kq6", "vgahead.kq6",
                          "vgagraph.kq6", "HELPART.kq6", "ENDART1.kq6", "snddata/OPENDOORSND.wav",
                          "snddata/CORNER.ogg", "snddata/DUNGEON.mid"})
        EXPECT_TRUE(FileExists(dir + "/" + f)) << f;

    ToolResult checked = RunTool(BRENMOOR_DATAKIT, {"validate", dir});
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    EXPECT_NE(checked.output.find("25 levels checked: 0 errors"), std::string::npos)
        << checked.output;

    datakit::DataSet set;
    std::string error;
    ASSERT_TRUE(datakit::ReadDataSet(dir, &set, &error)) << error;
    EXPECT_EQ(set.extension, "kq6");
    for (int n = 0; n < datakit::kNumMaps; n++)
        EXPECT_EQ(set.levels[n].has_value(), n < 25) << "map " << n;
}

TEST(DefaultDataSet, RefusesAnUnknownExtension)
{
    TempDir dir;
    ToolResult r = RunTool(BRENMOOR_DATAKIT, {"default", dir.path(), "--ext", "kq9"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("unknown data-set extension"), std::string::npos) << r.output;
}
