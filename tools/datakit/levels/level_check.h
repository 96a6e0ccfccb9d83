// The level checker behind `brenmoor-datakit validate`: the rules a map must
// keep for the game to run it well — one player start, doors between two
// floors with walls beside them, area codes on every floor, the door,
// static and actor limits, an exit that can be reached from the start with
// every locked door passed only after its key (and no door locked by a key
// the level lacks), secret exits where the level sequence expects them, and
// a boss where a level is won by its death; and, from a level's source, no
// legend line that gives a shared character another meaning. Findings name
// the level, the tile (or the source line) and the rule so a modder can fix
// a map.
#pragma once

#include <string>
#include <vector>

#include "../dataset.h"
#include "level_source.h"

namespace datakit::levels
{

struct Finding
{
    int level = -1;
    int x = -1, y = -1; // -1: the level as a whole
    std::string rule;
    std::string message;
    bool error = true; // false: a warning
    int line = -1;     // the line of the level source, for what only the source shows
};

struct Report
{
    std::vector<Finding> findings;
    int Errors() const;
    int Warnings() const;
    // One line per finding: level N "name" (x,y) [rule] message
    std::string Format(const datakit::DataSet* set = nullptr) const;
    bool Has(const std::string& rule) const;
};

// Checks one level as level number `levelnum` of the campaign.
void CheckLevel(int levelnum, const datakit::Level& level, Report* report);

// Checks what only a level's source shows: legend lines that give a
// character of the shared legend another meaning, so that a map reader (or
// the level's maker) who knows the shared legend misreads the map.
void CheckLegend(int levelnum, const LevelInfo& info, Report* report);

// Checks every level of a data set and the campaign as a whole: levels 0..24
// present and every exit leading to a level that exists.
Report CheckDataSet(const datakit::DataSet& set);

} // namespace datakit::levels
