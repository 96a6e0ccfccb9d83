// The play data set (support/play_dataset.h) with the default campaign's
// twenty-five levels in place of any other, and the floor and ceiling
// pages their third planes name, for the tests that play the default
// levels themselves.
#pragma once

#include <string>

#include "datakit/dataset.h"

// The set, with the given extension; fails the calling test when the
// levels cannot be built.
datakit::DataSet DefaultLevelsPlayDataSet(const std::string& extension = "kq6");
// Writes it into dir; fails the calling test when it cannot.
void WriteDefaultLevelsPlayDataSet(const std::string& dir);
