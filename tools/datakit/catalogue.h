// The catalogue of the default data set's graphics: every page of the page
// file and every chunk of the graphics file that the game draws, with what it
// shows and its size. The generators walk it to make the artwork, and the
// tests walk it to check that a generated set holds everything the game
// reaches at the size the game expects. Sounds and music have their own
// tables in the sound kit; this one covers pictures only.
#pragma once

#include <string>
#include <vector>

#include "main/codes_map.h"
#include "main/codes_pages.h"
#include "main/codes_sprites.h"

namespace datakit
{

// --- Page file layout --------------------------------------------------
//
// Wall code c (1..89) owns pages 2(c-1) (faces on horizontal grid lines, lit)
// and 2(c-1)+1 (faces on vertical grid lines, darker), as the game reads
// them (main/codes_pages.h). Then come the floor and ceiling textures, the
// eight door pages just below the sprites, the sprites, and a small
// sound-information page at the end.
constexpr int kFloorPageFirst = NUMWALLPAGES;
constexpr int kFloorPageCount = 26;
// Textures 16..23 are made for ceilings, the others for floors.
constexpr int kFloorCeilingFirst = 16;
constexpr int kFloorCeilingEnd = 24;
// Floor pages the level sources lay by name: plain asphalt for streets, and
// the road's dashed centre line, one tile for each direction it runs.
constexpr int kFloorPageAsphalt = kFloorPageFirst + 6;
constexpr int kFloorPageRoadLineEW = kFloorPageFirst + 24;
constexpr int kFloorPageRoadLineNS = kFloorPageFirst + 25;
// The overcast night sky, the ceiling of the campaign's darker streets.
constexpr int kFloorPageOvercastSky = kFloorPageFirst + 23;
constexpr int kDoorPageFirst = kFloorPageFirst + kFloorPageCount;
constexpr int kSpriteStart = kDoorPageFirst + NUMDOORPAGES;
constexpr int kSoundStart = kSpriteStart + NUMSPRITES;
constexpr int kPageCount = kSoundStart + 1; // no digitised-sound pages, one info page

struct WallEntry
{
    int code;           // 1..89
    std::string family; // for theming levels
    std::string what;
};

struct FloorEntry
{
    int page;
    bool ceiling; // meant for ceilings (any page works either way)
    std::string what;
};

struct DoorEntry
{
    int page;
    std::string what;
};

// What a sprite belongs to; the generators draw by family and frame.
enum class Fam
{
    Blank,      // draws nothing (a state that hides its actor)
    Spare,      // a number no state or static reaches
    DemoMarker, // the recording marker over the view
    // Soldier families, walking in eight views.
    Guard,
    Officer,
    OrderGuard,
    Mutant,
    Biker,
    Brute,
    Dog,
    // Bosses and specials.
    Boss,
    Schabb,
    Creature,
    Mecha,
    Gift,
    Gretel,
    Fat,
    Gorvath,
    Mask,
    Misty,
    Queen,
    Cheshyre,
    Blob,
    Parasite,
    // People.
    LabCiv,
    CrateCiv,
    HotDog,
    Junker,
    LabCorpse,
    DeadGuy,
    Runner,
    // Scenery actors.
    Fire,
    Candles,
    Shower,
    Vent,
    Column,
    Rock,
    Bush,
    Puddle,
    Hologram,
    Blade,
    Taxi,
    Flames,
    CopCar,
    CopCarBurn,
    BurntCar,
    Chair,
    Arcade,
    Well,
    Doctor,
    SupplyVendor,
    AmmoVendor,
    Synth,
    Bike,
    BikeBurn,
    Barrel,
    ParkedCar,
    FloorRing,
    // Effects and projectiles.
    Rocket,
    Smoke,
    Boom,
    Puff,
    Needle,
    FireBall,
    Blood,
    // Placed objects and items; the frame is the sprite number.
    Static,
    // The player's weapon; frame = weapon * 16 + step.
    Weapon,
    // The compass over the view; frame = 0..7, the direction it shows.
    Compass,
};

// Frames shared by the families (each family uses the ones it needs).
enum Frame
{
    kStand = 0,
    kWalk1,
    kWalk2,
    kWalk3,
    kWalk4,
    kPain,
    kPain2,
    kAim,
    kFire,
    kFire2,
    kRecoil,
    kDie1,
    kDie2,
    kDie3,
    kDie4,
    kDie5,
    kDie6,
    kDie7,
    kDie8,
    kDie9,
    kDead,
    kAttack1,
    kAttack2,
    kAttack3,
    kAttack4,
    kSpecial1,
    kSpecial2,
    kSpecial3,
    kAnim0 = 100, // kAnim0 + n: frame n of an animation
};

struct SpriteEntry
{
    int number = 0;
    Fam fam = Fam::Spare;
    int frame = 0;
    int view = 0;            // 0..7 for walking soldiers and the rocket
    bool referenced = false; // reached by a state, a static or the overlays
    bool fullbright = false; // drawn unshaded by the renderer
    std::string what;
};

enum class ChunkKind
{
    PicTable,
    Font,
    Picture,
    FullScreen, // a 320 x 200 picture that is also expanded as a whole screen
    Tiles,
    Absent,
};

struct ChunkEntry
{
    int chunk = 0;
    ChunkKind kind = ChunkKind::Absent;
    int width = 0, height = 0; // pictures
    bool named = false;        // a screen draws it by number (others are spares)
    std::string what;
};

const std::vector<WallEntry>& WallCatalogue();     // codes 1..89 in order
const std::vector<FloorEntry>& FloorCatalogue();   // pages kFloorPageFirst.. in order
const std::vector<DoorEntry>& DoorCatalogue();     // pages kDoorPageFirst.. in order
const std::vector<SpriteEntry>& SpriteCatalogue(); // index = sprite number
const std::vector<ChunkEntry>& ChunkCatalogue();   // index = chunk number, 0..172

// Text of one page's entry, for sheets and messages.
std::string DescribePage(int page);

} // namespace datakit
