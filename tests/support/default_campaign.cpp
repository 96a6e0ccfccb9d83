// The default campaign in a running game.
#include "support/default_campaign.h"

#include <string>

#include "datakit/dataset.h"
#include "default_levels.h"
#include "game/game.h"
#include "main/records.h"
#include "support/fake_input.h"
#include "support/play_dataset.h"
#include "support/play_scene.h"

void DefaultLevels::SetUp()
{
    datakit::DataSet set = PlayDataSet();
    for (auto& level : set.levels)
        level.reset();
    std::string error;
    ASSERT_TRUE(datakit::AddDefaultLevels(set, &error)) << error;
    WritePlayDataSet(set, dir.path());
    StartGameIn(dir.path());
}

void DefaultLevels::TearDown()
{
    StopPlay();
    StopGame();
}

void DefaultLevels::Enter(int level)
{
    FreshGame(skill_medium);
    gamestate.levelnum = static_cast<int16_t>(level);
    // The level setup starts the random table from the clock: on the fake
    // clock, every run of a test enters the level the same way.
    FakeInputStart();
    SetupGameLevel();
    StartPlay();
}
