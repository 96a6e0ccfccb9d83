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

#include <map>
#include <set>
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
    // Adds a finding, but only the first few of each rule (counted in
    // *perRule): the last one listed says that further ones are not.
    void AddListed(Finding f, std::map<std::string, int>* perRule);
    // One line per finding: level N "name" (x,y) [rule] message
    std::string Format(const datakit::DataSet* set = nullptr) const;
    bool Has(const std::string& rule) const;
};

// Checks one level as level number `levelnum` of the campaign.
void CheckLevel(int levelnum, const datakit::Level& level, Report* report);

// Checks the pages and graphics of a data set as the game will use them:
// every wall, door, floor and ceiling page its levels draw, every sprite the
// game can draw, the fonts, the tiles and the pictures the screens draw or
// keep, each by the checks the renderers and screens make before reading
// it. Findings of the set as a whole have level -1.
void CheckPagesAndGraphics(const datakit::DataSet& set, Report* report);

// Checks what only a level's source shows: legend lines that give a
// character of the shared legend another meaning, so that a map reader (or
// the level's maker) who knows the shared legend misreads the map.
void CheckLegend(int levelnum, const LevelInfo& info, Report* report);

// Checks every level of a data set (but those in `checkedLevels`, whose
// rules were checked already) and the campaign as a whole: levels 0..24
// present and every exit leading to a level that exists.
Report CheckDataSet(const datakit::DataSet& set, const std::set<int>& checkedLevels = {});

// What validate and pack check: CheckDataSet, then CheckPagesAndGraphics. A
// set without errors is one the game plays.
Report CheckPlayable(const datakit::DataSet& set, const std::set<int>& checkedLevels = {});

} // namespace datakit::levels
