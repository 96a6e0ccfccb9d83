// The level source format: a text file per level with a header, a legend
// that maps characters to tiles and objects, and a character grid of the
// map. The shared legend and the wall themes are files of their own. This
// module parses them and turns a level source into the three map planes;
// every error names the file, the line and the column.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../dataset.h"

namespace datakit::levels
{

struct SourceFile
{
    std::string name; // shown in messages, e.g. "level03.txt"
    std::string text;
};

// One legend entry: what a grid character puts on its tile.
struct LegendEntry
{
    enum Tile
    {
        Wall,
        Floor,
        Door,
        Ambush,
        SecretFloor, // floor of the room whose switch is the secret exit (area 0)
        Switch,
        Push, // a wall marked as a secret push wall
    };
    Tile tile = Wall;
    std::string wallSlot = "main"; // theme slot, used when wallCode is 0
    int wallCode = 0;
    int lock = 0;
    char orient = 0; // door: 'v', 'h' or 0 for "from the walls around it"
    int area = -1;   // explicit area number, -1 = assigned by flood
    int object = 0;  // object-plane code
    bool autoFacing = false;
    bool headerFacing = false; // the player start, facing from the header's 'start'
    int tex = -1;              // third-plane value, -1 = the level's default

    bool operator==(const LegendEntry&) const = default;
};

// A legend entry as a legend line writes it ("floor key2", "wall 82",
// "door 1", "ambush ss.stand.e").
std::string DescribeEntry(const LegendEntry& spec);

struct Theme
{
    std::map<std::string, int> slots; // slot name -> wall code
};

struct Kit
{
    std::map<char, LegendEntry> legend;
    std::map<std::string, Theme> themes;
    std::map<std::string, int> texNames; // named third-plane values
};

// Reads the shared legend and the theme file.
bool ParseKit(const SourceFile& legend, const SourceFile& themes, Kit* kit, std::string* error);

struct LevelInfo
{
    int levelnum = -1;
    std::string name;
    std::string theme;
    // Where things are in the source, so that findings about the built
    // level can point back at it: the line of the 'level N' header and the
    // line of each grid row (row y of the map is gridLines[y]).
    int levelLine = 0;
    std::vector<int> gridLines;
    // Legend lines of the level that give a character of the shared legend
    // another meaning, so that the map no longer reads as every other map.
    struct Override
    {
        char key = 0;
        int line = 0;
        std::string shared, own; // the two meanings, as legend lines write them
    };
    std::vector<Override> overrides;
};

// Turns one level source into its planes.
bool BuildLevel(const Kit& kit, const SourceFile& source, datakit::Level* out, LevelInfo* info,
                std::string* error);

} // namespace datakit::levels
