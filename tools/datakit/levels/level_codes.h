// The meaning of map codes as the level tools see them: names for every
// object-plane code the level sources may use and what each code puts into
// a level (start, static, actor, marker). Nothing here runs the game's own
// level setup; the tables are built from the game's codes
// (main/codes_map.h) so that a data set can be checked without the engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "main/codes_levels.h"
#include "main/codes_map.h"
#include "main/records.h" // MAP_TILES, DOOR_LIMIT and the list sizes

namespace datakit::levels
{

// The map codes themselves (walls, doors, areas, the object-plane codes) are
// the game's: main/codes_map.h. What follows is what the level tools add.
constexpr int kStaticLimit = STATIC_LIMIT - 1; // map statics that fit the static list
constexpr int kActorLimit = ACTOR_LIMIT - 1;   // actor records left beside the player's

// What a static row is to the player.
enum class StaticKind
{
    Dressing, // passable scenery
    Block,    // scenery that blocks movement
    Item,     // picked up: health, ammunition, weapon
    Treasure,
    Key1,
    Key2,
    Exit,  // touching it ends the level
    Death, // touching it kills
    Trap,  // touching it hurts
    UsedClip,
};

enum class ObjClass
{
    Nothing, // code places nothing
    Start,
    Static,
    Arrow,
    PushWall,
    Victory,
    NoMirror,
    Soldier, // generic stand/patrol spawners (and dogs)
    Boss,
    Person,  // civilians, hostages, doctor, vendors, junker
    Scenery, // scenery actors
    Corpse,
};

// How a boss's death ends things.
enum class BossEnd
{
    None,
    Level,     // always completes the level
    LevelIf3,  // completes only level 3
    LevelIf24, // completes only level 24
    Game,      // wins the game (death camera, then victory)
};

struct ObjInfo
{
    ObjClass cls = ObjClass::Nothing;
    std::string name;      // the name level sources use
    int minDifficulty = 0; // 0 = every difficulty, 2 = medium and hard, 3 = hard only
    int facing = -1;       // start: 0..3 = n, e, s, w; soldiers: 0..3 = e, n, w, s; arrows 0..7
    bool patrol = false;
    std::string kind; // soldier kind (grd, ofc, ss, dog, mut, bb, dude) or boss name
    StaticKind statKind = StaticKind::Dressing;
    int staticRow = -1;
    bool blocks = false; // an indestructible shootable actor that stands in the way
    bool enemy = false;  // counts towards the kill total
    BossEnd bossEnd = BossEnd::None;
};

// Everything known about an object-plane code (codes that place nothing
// come back with ObjClass::Nothing and an empty name).
const ObjInfo& DescribeObject(uint16_t code);

// The code of a name as level sources write it ("ss.patrol.e.hard",
// "medkit", "start.n", "arrow.sw", "boss"). Soldier names without a facing
// ("ss.stand", "dog.patrol.med") come back with facing -1 in *needsFacing
// set to true and the code of the east-facing variant.
std::optional<uint16_t> ObjectCodeByName(std::string_view name, bool* needsFacing = nullptr);

// A soldier code turned to another facing (0..3 = e, n, w, s).
uint16_t WithFacing(uint16_t soldierCode, int facing);

// The level titles of the campaign, by level number 0..24.
const char* LevelTitle(int levelnum);

// Where the normal and the secret exit of a level lead (-1: the same level
// again for a secret exit outside levels 6 and 19).
int NextLevelNormal(int levelnum);
int NextLevelSecret(int levelnum);

} // namespace datakit::levels
