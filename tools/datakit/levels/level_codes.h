// The meaning of map codes as the level tools see them: names for every
// object-plane code the level sources may use, what each code puts into a
// level (start, static, actor, marker) and the few facts about walls, doors
// and areas that the converter, the checker and the map images share.
// Nothing here runs the game's own level setup; the tables follow the
// game's code tables so that a data set can be checked without the engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace datakit::levels
{

constexpr int kMapSize = 64;
constexpr int kAreaCode0 = 107; // wall-plane code of area 0
constexpr int kNumAreas = 37;   // area codes 107..143
constexpr int kAmbushCode = 106;
constexpr int kExitSwitch = 21;   // wall code of the exit switch (22 = thrown)
constexpr int kPushWallMark = 98; // object-plane mark of a secret push wall
constexpr int kVictoryMark = 99;  // object-plane mark of the end-of-game run
constexpr int kNoMirrorMark = 102;
constexpr int kDoorLimit = 64;
constexpr int kStaticLimit = 1499; // map statics that fit the static list
constexpr int kActorLimit = 1599;  // actor records left beside the player's

inline bool IsSolidWall(int code)
{
    return (code >= 1 && code <= 89) || (code >= 102 && code <= 105);
}
inline bool IsDoorCode(int code)
{
    return code >= 90 && code <= 101;
}
inline bool IsAreaCode(int code)
{
    return code >= kAreaCode0 && code < kAreaCode0 + kNumAreas;
}
inline bool DoorVertical(int code)
{
    return (code & 1) == 0;
} // even codes: passed east-west
inline int DoorLock(int code)
{
    return (code - 90) / 2;
}
inline int DoorCode(int lock, bool vertical)
{
    return 90 + lock * 2 + (vertical ? 0 : 1);
}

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

constexpr int kCampaignLevels = 25;
constexpr int kLastLevel = 22;

} // namespace datakit::levels
