// The default campaign in a running game: the play data set with the
// default levels written to a scratch folder, the game brought up there
// headless, and a level entered as a new game at the medium difficulty,
// ready for frames of play.
#pragma once

#include <gtest/gtest.h>

#include "support/test_support.h"

class DefaultLevels : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    void Enter(int level);
    TempDir dir;
};
