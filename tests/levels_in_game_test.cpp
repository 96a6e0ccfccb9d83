// The default campaign through the game itself: every level, written by the
// data kit and read back with the game's own readers, sets up at every
// difficulty and runs for a while without stopping.
#include <cstring>

#include <gtest/gtest.h>

#include "act1/act1.h"
#include "ca/ca.h"
#include "datakit/dataset.h"
#include "default_levels.h"
#include "game/game.h"
#include "main/params.h"
#include "main/records.h"
#include "play/doactor.h"
#include "support/sample_dataset.h"
#include "support/test_support.h"

TEST(LevelsInGame, EveryDefaultLevelSetsUpAndRuns)
{
    datakit::DataSet set = SampleDataSet("kq6");
    std::string error;
    for (auto& level : set.levels)
        level.reset();
    ASSERT_TRUE(datakit::AddDefaultLevels(set, &error)) << error;

    TempDir dir;
    ASSERT_TRUE(datakit::WriteDataSet(set, dir.path(), &error)) << error;
    ScopedChdir inside(dir.path());
    std::strcpy(extension, "kq6");
    std::strcpy(graphext, "kq6");
    CA_Startup();

    for (int difficulty = 0; difficulty < 4; difficulty++)
    {
        for (int n = 0; n < 25; n++)
        {
            SCOPED_TRACE("level " + std::to_string(n) + " difficulty " +
                         std::to_string(difficulty));
            std::memset(&gamestate, 0, sizeof(gamestate));
            gamestate.difficulty = static_cast<int16_t>(difficulty);
            gamestate.levelnum = static_cast<int16_t>(n);
            gamestate.health = 100;
            SetupGameLevel();
            ASSERT_EQ(mapon, n);
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->objclass, cls_player);
            EXPECT_GT(objcount, 0);
            // Some frames of the world on its own: doors, push walls and
            // every actor stepping with the player standing at the start.
            for (int frame = 0; frame < 70; frame++)
            {
                tics = 2;
                MoveDoors();
                MovePWalls();
                for (obj = player; obj; obj = obj->next)
                    DoActor(obj);
            }
        }
    }
    CA_Shutdown();
}
