// The catalogue's tables. Sprite numbers, picture numbers and sizes are the
// ones the game draws; where a screen gives no size the size chosen here is
// the one the artwork is made at.
#include "catalogue.h"

#include <cstdio>

namespace datakit
{

namespace
{

// Builds the fixed tables that say what artwork stands under each page, sprite and chunk number. A
// private builder fills each table in number order, so an entry's position follows from its
// number. A public accessor runs its builder on the first call, keeps the result in a static
// vector and hands out references to that one copy. The sprite and chunk builders first mark every
// number as unused and then overwrite those in use, so gaps keep their place. The page lookup at
// the end compares a page number with the range limits to pick a table and an index.
std::string Fmt(const char* f, int a)
{
    // The format must hold one int conversion, matching the single argument. snprintf cuts a
    // longer result at 127 characters and always ends it, so the buffer is never overrun.
    char buf[128];
    std::snprintf(buf, sizeof buf, f, a);
    return buf;
}

// Row order is the data here: a wall's code is its row index plus one, and DescribePage finds the
// row from the page number. Inserting or moving a row therefore renumbers the walls after it. A
// row too many does not compile, while a missing one would leave null pointers at the end of the
// array.
std::vector<WallEntry> MakeWalls()
{
    // clang-format off
    const char* t[kWallCodes][2] = {
        {"brick", "red brick"},
        {"brick", "red brick with graffiti"},
        {"brick", "red brick with a torn poster"},
        {"brick", "damaged red brick"},
        {"brick", "blue brick"},
        {"brick", "sewer brick"},
        {"brick", "slimy sewer brick"},
        {"brick", "cell-block wall with a number"},
        {"stone", "grey stone blocks"},
        {"stone", "grey stone blocks with moss"},
        {"stone", "cracked grey stone"},
        {"stone", "grey stone with a barred window"},
        {"stone", "grey stone with a banner of the Order"},
        {"stone", "sandstone blocks"},
        {"stone", "carved sandstone"},
        {"stone", "cobblestone wall"},
        {"wood", "wooden planks"},
        {"wood", "dark wooden boards"},
        {"wood", "bookshelves"},
        {"wood", "stacked wooden crates"},
        {"switch", "exit switch, off"},
        {"switch", "exit switch, thrown"},
        {"metal", "riveted steel plates"},
        {"metal", "rusted steel plates"},
        {"metal", "corrugated sheet metal"},
        {"metal", "green machine panels"},
        {"metal", "large pipes"},
        {"metal", "rusted iron"},
        {"metal", "heavy hull plates"},
        {"metal", "steel with hazard stripes"},
        {"tech", "blue tech panels"},
        {"tech", "computer bank"},
        {"tech", "pipes and conduits"},
        {"tech", "server racks with lights"},
        {"tech", "vent grille"},
        {"tech", "gauges and dials"},
        {"tech", "glowing reactor core"},
        {"tech", "grating over machinery"},
        {"sign", "propaganda poster of the Order"},
        {"sign", "wanted poster"},
        {"sign", "radiation warning sign"},
        {"sign", "skull danger sign"},
        {"sign", "keep-out sign"},
        {"sign", "TURN BACK scrawled in blood"},
        {"sign", "notice board"},
        {"sign", "exit sign with arrow"},
        {"concrete", "plain concrete"},
        {"concrete", "stained concrete"},
        {"concrete", "toxic sludge, frames 1 and 2 of the animated floor"},
        {"concrete", "toxic sludge, frames 3 and 4 of the animated floor"},
        {"concrete", "concrete with a pipe"},
        {"concrete", "apartment wall with windows"},
        {"concrete", "broken concrete with rebar"},
        {"concrete", "bunker concrete with a firing slit"},
        {"organic", "living flesh"},
        {"organic", "flesh with eyes"},
        {"organic", "wall of bones"},
        {"organic", "pulsing veins"},
        {"organic", "rotting flesh"},
        {"organic", "hedge"},
        {"organic", "stone overgrown with moss"},
        {"organic", "purple ritual stone"},
        {"marble", "white marble"},
        {"marble", "marble with gold trim"},
        {"marble", "white tiles"},
        {"marble", "green tiles"},
        {"marble", "aquarium glass with fish"},
        {"marble", "white tiles with blood"},
        {"marble", "red wallpaper"},
        {"marble", "wallpaper with a portrait"},
        {"rock", "cave rock"},
        {"rock", "cave rock with roots"},
        {"rock", "cave rock with glowing crystals"},
        {"rock", "dark basalt"},
        {"rock", "hellish red rock"},
        {"rock", "coral stone"},
        {"rock", "canyon rock"},
        {"rock", "mossy rock"},
        {"special", "elevator wall panel"},
        {"special", "closed elevator doors"},
        {"special", "prison bars before a dark cell"},
        {"special", "chain-link fence before a dusk sky"},
        {"special", "city skyline at dusk"},
        {"special", "ruined building with dark windows"},
        {"special", "shop window"},
        {"special", "bar front with a neon sign"},
        {"special", "ship hull with a porthole"},
        {"special", "half-timbered plaster"},
        {"special", "golden vault wall"},
    };
    // clang-format on
    std::vector<WallEntry> v;
    // Codes start at 1 while rows start at 0: row 3, damaged red brick, becomes code 4.
    for (int i = 0; i < kWallCodes; i++)
        v.push_back({i + 1, t[i][0], t[i][1]});
    return v;
}

// The names run in page order, with the floors in the first sixteen places and the ceilings after
// them. A new name has to go on the right side of that border, because the loop below tells the
// two kinds apart by index alone.
std::vector<FloorEntry> MakeFloors()
{
    // clang-format off
    const char* t[kFloorPageCount] = {
        "grey floor tiles", "chequered tiles", "wooden floorboards", "red carpet",
        "blue carpet", "concrete floor", "asphalt with a road line", "dirt",
        "grass", "metal grating", "diamond plate", "cobblestones",
        "sand", "marble floor", "white lab tiles", "blood-stained concrete",
        "office ceiling tiles", "ceiling light panel", "concrete ceiling", "wooden beams",
        "metal ceiling with vent", "cave rock ceiling", "night sky with stars", "cloudy dusk sky",
    };
    // clang-format on
    std::vector<FloorEntry> v;
    // The second value is true for ceilings. Index 15, blood-stained concrete, gives false; index
    // 16, office ceiling tiles, gives true.
    for (int i = 0; i < kFloorPageCount; i++)
        v.push_back({kFloorPageFirst + i, i >= 16, t[i]});
    return v;
}

// The entries must stay in page order, since DescribePage uses the offset from kDoorPageFirst as
// the index. They come in pairs: the even offset is the east-west or horizontal face, the odd one
// the north-south or vertical face.
std::vector<DoorEntry> MakeDoors()
{
    return {
        {kDoorPageFirst + 0, "door, faces on an east-west line, unlocked"},
        {kDoorPageFirst + 1, "door, faces on a north-south line, unlocked"},
        {kDoorPageFirst + 2, "door frame beside a door, horizontal face"},
        {kDoorPageFirst + 3, "door frame beside a door, vertical face"},
        {kDoorPageFirst + 4, "blast door (special lock), east-west line"},
        {kDoorPageFirst + 5, "blast door (special lock), north-south line"},
        {kDoorPageFirst + 6, "key-locked door, east-west line"},
        {kDoorPageFirst + 7, "key-locked door, north-south line"},
    };
}

// Working table for MakeSprites, in which a sprite's number is also its index in the vector. The
// entries can therefore be set in whatever order suits the lists below.
struct SpriteTable
{
    // The parentheses ask for kSpriteCount default entries, so each number below that count has a
    // slot before the first Set call.
    std::vector<SpriteEntry> v = std::vector<SpriteEntry>(kSpriteCount);

    // Overwrites the entry of number n and marks it as referenced. The index is not checked, so n
    // must lie in 0 to kSpriteCount - 1, and a second call for the same number silently replaces
    // the first. The view matters only for shapes drawn from eight sides, which are the walking
    // sets and the rocket; the others keep 0. The fullbright flag is left alone.
    void Set(int n, Fam f, int frame, const std::string& what, int view = 0)
    {
        SpriteEntry& e = v[n];
        e.number = n;
        e.fam = f;
        e.frame = frame;
        e.view = view;
        e.referenced = true;
        e.what = what;
    }
};

// Works in three passes: every number is first described as spare, then the families claim their
// numbers through Set, and last the fullbright flag is raised on a list of numbers. The families
// are interleaved in the numbering, so before giving a number to a new shape, search the whole
// function for it.
std::vector<SpriteEntry> MakeSprites()
{
    SpriteTable t;
    // Gives unclaimed numbers a readable entry too, so that DescribePage has text for them. The
    // referenced flag is not raised here; only Set does that.
    for (int n = 0; n < kSpriteCount; n++)
    {
        t.v[n].number = n;
        t.v[n].fam = Fam::Spare;
        t.v[n].what = "spare (no state or object uses this number)";
    }
    // Short form for shapes without a view. The placed objects further down share one family, so
    // they pass their own number as the frame to stay distinct: the medkit is number 35 and frame
    // 35.
    auto S = [&](int n, Fam f, int frame, const std::string& what) { t.Set(n, f, frame, what); };
    // Fills the turning shapes of a walker: eight views for each step, steps one after the other,
    // so the number is b + 8 * step + view. For the street girl, with b = 50, walking 2 in view 3
    // is 50 + 16 + 3 = 69. The frame is kStand + s, which relies on the standing and four walking
    // frames having consecutive values.
    auto walk = [&](Fam f, int b, const char* name, bool stand)
    {
        const char* steps[5] = {"standing", "walking 1", "walking 2", "walking 3", "walking 4"};
        // Without a standing set the loop starts at step 1, but b still counts from where step 0
        // would be. The first number written is then b + 8.
        for (int s = stand ? 0 : 1; s < 5; s++)
            for (int view = 0; view < 8; view++)
                t.Set(b + 8 * s + view, f, kStand + s,
                      std::string(name) + ", " + steps[s] + ", view " + std::to_string(view), view);
    };
    // Sets shapes that have one picture for all directions, from pairs of sprite number and frame.
    // The numbers need not be consecutive or in order of play, and the description is made from
    // the frame, so a wrong frame also gives a wrong text.
    auto single = [&](Fam f, const char* name, std::initializer_list<std::pair<int, int>> frames)
    {
        for (auto [n, fr] : frames)
        {
            // Indexed by the frame value itself, so the order of these names must follow the order
            // of the frame constants from kStand to kSpecial3. A constant added between them needs
            // a name at the same place.
            static const char* names[] = {
                "standing", "walking 1", "walking 2", "walking 3", "walking 4", "pain",
                "pain 2",   "aiming",    "firing",    "firing 2",  "recoil",    "dying 1",
                "dying 2",  "dying 3",   "dying 4",   "dying 5",   "dying 6",   "dying 7",
                "dying 8",  "dying 9",   "dead",      "attack 1",  "attack 2",  "attack 3",
                "attack 4", "special 1", "special 2", "special 3"};
            // Frames from kAnim0 on are plain animation steps, counted from 1 in the text: kAnim0
            // + 2 reads "frame 3". The test against kSpecial3 keeps a value between the two ranges
            // from reading past the end of the names.
            std::string w = fr >= kAnim0 ? "frame " + std::to_string(fr - kAnim0 + 1)
                                         : (fr <= kSpecial3 ? names[fr] : "?");
            S(n, f, fr, std::string(name) + ", " + w);
        }
    };

    // Overlays.
    S(0, Fam::DemoMarker, 0, "demo recording marker (also the player's own, never drawn, shape)");
    // The directions go clockwise from north in steps of 45 degrees, and the index is both the
    // offset from 761 and the frame: south-east is index 3, number 764.
    for (int i = 0; i < 8; i++)
    {
        static const char* dirs[8] = {"north", "north-east", "east", "south-east",
                                      "south", "south-west", "west", "north-west"};
        S(761 + i, Fam::Compass, i, std::string("compass showing ") + dirs[i]);
    }

    // Soldier families.
    walk(Fam::Guard, 50, "street girl", true);
    // The walking set above takes 5 x 8 = 40 numbers, 50 to 89, so the single shapes start at 90.
    // The second pain shape, 94, sits between the last dying shape and the dead one.
    single(Fam::Guard, "street girl",
           {{90, kPain},
            {91, kDie1},
            {92, kDie2},
            {93, kDie3},
            {94, kPain2},
            {95, kDead},
            {96, kAim},
            {97, kFire},
            {98, kRecoil}});
    // The base is eight below the first number used, because the dog has no standing set. Its walk
    // fills 99 to 130, and 91 to 98 stay with the street girl. Passing true here would overwrite
    // her pain, dying and firing shapes.
    walk(Fam::Dog, 91, "mutant dog", false);
    single(Fam::Dog, "mutant dog",
           {{131, kDie1},
            {132, kDie2},
            {133, kDie3},
            {134, kDead},
            {135, kAttack1},
            {136, kAttack2},
            {137, kAttack3}});
    walk(Fam::OrderGuard, 138, "guard of the Order", true);
    single(Fam::OrderGuard, "guard of the Order",
           {{178, kPain},
            {179, kDie1},
            {180, kDie2},
            {181, kDie3},
            {182, kPain2},
            {183, kDead},
            {184, kAim},
            {185, kFire},
            {186, kRecoil}});
    // The same layout as the guards: 187 + 40 = 227 is the first number after the walk. This
    // family has a fourth dying shape and two firing shapes, so its later offsets differ from
    // those of the guards and cannot be copied from them.
    walk(Fam::Mutant, 187, "mutant", true);
    single(Fam::Mutant, "mutant",
           {{227, kPain},
            {228, kDie1},
            {229, kDie2},
            {230, kDie3},
            {231, kPain2},
            {232, kDie4},
            {233, kDead},
            {234, kAim},
            {235, kRecoil},
            {236, kFire},
            {237, kFire2}});
    walk(Fam::Officer, 238, "officer", true);
    single(Fam::Officer, "officer",
           {{278, kPain},
            {279, kDie1},
            {280, kDie2},
            {281, kDie3},
            {282, kPain2},
            {283, kDie4},
            {284, kDead},
            {285, kAim},
            {286, kRecoil},
            {287, kFire}});
    // Four shapes only, with no walking set, so this family has no eight-sided views in the table.
    single(Fam::Biker, "biker", {{654, kDie3}, {655, kPain2}, {656, kDead}, {657, kAim}});
    walk(Fam::Brute, 686, "brute", true);
    single(Fam::Brute, "brute",
           {{726, kPain},
            {727, kDie1},
            {728, kDie2},
            {729, kDie3},
            {730, kAttack1},
            {731, kDie4},
            {732, kDead},
            {733, kAttack2},
            {734, kAttack3},
            {735, kAttack4}});

    // Bosses.
    single(Fam::Boss, "gatling matron",
           {{296, kWalk1},
            {297, kWalk2},
            {298, kWalk3},
            {299, kWalk4},
            {300, kAim},
            {301, kFire},
            {302, kFire2},
            {303, kDead},
            {304, kDie1},
            {305, kDie2},
            {306, kDie3}});
    // The second attack shape has number 511, far from the run 307 to 316. The frame, not the
    // number, puts it between the first attack and the first dying shape.
    single(Fam::Schabb, "needle doctor",
           {{307, kWalk1},
            {308, kWalk2},
            {309, kWalk3},
            {310, kWalk4},
            {311, kAim},
            {312, kAttack1},
            {511, kAttack2},
            {313, kDie1},
            {314, kDie2},
            {315, kDie3},
            {316, kDead}});
    single(Fam::Creature, "car creature",
           {{321, kWalk1},
            {322, kWalk2},
            {323, kWalk3},
            {324, kWalk4},
            {325, kAttack1},
            {326, kAttack2},
            {327, kAttack3},
            {328, kAttack4},
            {329, kSpecial1},
            {330, kDie1},
            {331, kDie2},
            {332, kDie3},
            {333, kDead}});
    // The run ends at 344 with the third dying shape; the dead and aiming shapes are at 678 and
    // 679. Code that needs the whole family should select by family, not by a range of numbers.
    single(Fam::Mecha, "war mech",
           {{334, kWalk1},
            {335, kWalk2},
            {336, kWalk3},
            {337, kWalk4},
            {338, kAttack1},
            {339, kAttack2},
            {340, kFire},
            {341, kFire2},
            {342, kDie1},
            {343, kDie2},
            {344, kDie3},
            {678, kDead},
            {679, kAim}});
    single(Fam::Gift, "siege robot",
           {{360, kWalk1},
            {361, kWalk2},
            {362, kWalk3},
            {363, kWalk4},
            {364, kAim},
            {365, kFire},
            {366, kDie1},
            {367, kDie2},
            {368, kDie3},
            {369, kDead}});
    // Number 349 is the fourth dying shape although it lies below the rest of the family, and 392,
    // just before the first dying shape, is the dead one.
    single(Fam::Gretel, "screamer",
           {{385, kWalk1},
            {386, kWalk2},
            {387, kWalk3},
            {388, kWalk4},
            {389, kAim},
            {390, kFire},
            {391, kFire2},
            {393, kDie1},
            {394, kDie2},
            {395, kDie3},
            {349, kDie4},
            {392, kDead}});
    // The recoil shape is at 470, outside the run 396 to 407, directly after the glass-booth
    // doctor's shapes.
    single(Fam::Fat, "heavy gunner",
           {{396, kWalk1},
            {397, kWalk2},
            {398, kWalk3},
            {399, kWalk4},
            {400, kAim},
            {401, kAttack1},
            {402, kFire},
            {403, kFire2},
            {470, kRecoil},
            {404, kDie1},
            {405, kDie2},
            {406, kDie3},
            {407, kDead}});
    // The dead shape has a lower number than the dying ones: the fall goes from 647 to 653 and
    // ends on 646. Several other bosses are numbered the same way, so the highest number of a
    // family is not the corpse.
    single(Fam::Gorvath, "Gorvath",
           {{639, kWalk1},
            {640, kWalk2},
            {641, kWalk3},
            {642, kWalk4},
            {643, kAim},
            {644, kFire},
            {645, kFire2},
            {647, kDie1},
            {648, kDie2},
            {649, kDie3},
            {650, kDie4},
            {651, kDie5},
            {652, kDie6},
            {653, kDie7},
            {646, kDead}});
    single(Fam::Mask, "masked one",
           {{628, kWalk1},
            {629, kWalk2},
            {630, kWalk3},
            {631, kWalk4},
            {632, kAim},
            {633, kFire},
            {634, kFire2},
            {636, kDie1},
            {637, kDie2},
            {638, kDie3},
            {635, kDead}});
    single(Fam::Misty, "brood mother",
           {{611, kWalk1},
            {612, kWalk2},
            {613, kWalk3},
            {614, kWalk4},
            {615, kAttack1},
            {616, kSpecial1},
            {617, kSpecial2},
            {618, kAttack2},
            {619, kAttack3},
            {621, kDie1},
            {622, kDie2},
            {623, kDie3},
            {624, kDie4},
            {625, kDie5},
            {626, kDie6},
            {627, kDie7},
            {620, kDead}});
    single(Fam::Queen, "the Queen",
           {{748, kWalk1},
            {749, kWalk2},
            {750, kWalk3},
            {751, kWalk4},
            {752, kAim},
            {753, kAttack1},
            {754, kAttack2},
            {756, kDie1},
            {757, kDie2},
            {758, kDie3},
            {759, kDie4},
            {760, kDie5},
            {755, kDead}});
    // The one boss here with a standing shape, at 522 behind the attacks. Number 524 is a special
    // shape between the first and second dying shapes, so the dying numbers are not consecutive.
    single(Fam::Cheshyre, "grinning cat",
           {{515, kWalk1},
            {516, kWalk2},
            {517, kWalk3},
            {518, kWalk4},
            {519, kAttack1},
            {520, kAttack2},
            {521, kAttack3},
            {522, kStand},
            {523, kDie1},
            {524, kSpecial1},
            {525, kDie2},
            {526, kDie3},
            {527, kDie4},
            {528, kDie5},
            {529, kDie6},
            {530, kDie7},
            {531, kDie8},
            {532, kDie9},
            {533, kDead}});
    // The dying shapes jump from 602 to 608, because 603 to 606 belong to the arcade machine and
    // 607 to the taxi. The fourth one is further away still, at 680.
    single(Fam::Blob, "blob",
           {{595, kWalk1},
            {596, kWalk2},
            {597, kWalk3},
            {598, kWalk4},
            {599, kStand},
            {600, kAttack1},
            {601, kAttack2},
            {602, kDie1},
            {608, kDie2},
            {609, kDie3},
            {610, kDead},
            {680, kDie4}});
    single(Fam::Parasite, "parasite",
           {{571, kWalk1},
            {572, kWalk2},
            {573, kAttack1},
            {574, kAttack2},
            {576, kDie1},
            {577, kDie2},
            {575, kDead}});

    // People.
    single(Fam::LabCiv, "scientist", {{674, kStand}, {675, kSpecial1}, {676, kDie1}, {677, kDead}});
    single(Fam::CrateCiv, "dock worker",
           {{681, kStand}, {682, kSpecial1}, {683, kDie1}, {684, kDead}});
    single(Fam::HotDog, "hot-dog vendor",
           {{489, kStand}, {490, kSpecial1}, {491, kDie1}, {492, kDead}});
    single(Fam::Junker, "junker", {{290, kStand}, {291, kDie1}, {292, kDie2}, {293, kDead}});
    // The two pictures are not neighbours: 535 is frame 1 and 546 is frame 2.
    single(Fam::LabCorpse, "dead scientist", {{535, kAnim0}, {546, kAnim0 + 1}});
    single(Fam::DeadGuy, "dead man", {{561, kAnim0}, {562, kAnim0 + 1}});
    // Walks without the eight views: each step has one picture, so the walk helper does not fit.
    single(Fam::Runner, "the heroine",
           {{408, kWalk1},
            {409, kWalk2},
            {410, kWalk3},
            {411, kWalk4},
            {412, kAttack1},
            {413, kAttack2},
            {414, kAttack3},
            {415, kAttack4}});

    // Scenery actors.
    single(Fam::Fire, "floor fire",
           {{288, kAnim0}, {289, kAnim0 + 1}, {294, kAnim0 + 2}, {295, kAnim0 + 3}});
    // Numbers and frames run together here, unlike the fire above, whose frames are split by the
    // junker's shapes at 290 to 293.
    single(Fam::Candles, "candles",
           {{317, kAnim0}, {318, kAnim0 + 1}, {319, kAnim0 + 2}, {320, kAnim0 + 3}});
    // Runs of consecutive numbers are set by a loop. The frames start at kAnim0 as with the listed
    // animations, so 667 is frame 1 and 673 is frame 7.
    for (int i = 0; i < 7; i++)
        S(667 + i, Fam::Shower, kAnim0 + i, "shower, frame " + std::to_string(i + 1));
    for (int i = 0; i < 4; i++)
        S(547 + i, Fam::Vent, kAnim0 + i, "smoking floor vent, frame " + std::to_string(i + 1));
    S(660, Fam::Column, 0, "broken column");
    S(744, Fam::Rock, 0, "boulder");
    // Shares its family with the boulder; only the frame, 0 or 1, separates the two.
    S(745, Fam::Rock, 1, "pile of rocks");
    S(746, Fam::Bush, 0, "dry bush");
    S(747, Fam::Puddle, 0, "puddle");
    single(Fam::Hologram, "flickering hologram",
           {{662, kAnim0}, {663, kAnim0 + 1}, {664, kAnim0 + 2}});
    // Number 474 is left out because it is the second frame of the synthesiser, whose first is
    // 471. The two families are woven into each other.
    single(Fam::Blade, "swinging blade",
           {{472, kAnim0}, {473, kAnim0 + 1}, {475, kAnim0 + 2}, {476, kAnim0 + 3}});
    // Seven frames are consecutive, and the eighth follows at 607 instead of 589, which is the
    // flying needle.
    single(Fam::Taxi, "taxi with blinking lights",
           {{582, kAnim0},
            {583, kAnim0 + 1},
            {584, kAnim0 + 2},
            {585, kAnim0 + 3},
            {586, kAnim0 + 4},
            {587, kAnim0 + 5},
            {588, kAnim0 + 6},
            {607, kAnim0 + 7}});
    single(Fam::Flames, "flames",
           {{590, kAnim0}, {591, kAnim0 + 1}, {592, kAnim0 + 2}, {593, kAnim0 + 3}});
    single(Fam::CopCar, "police car", {{569, kAnim0}, {570, kAnim0 + 1}});
    single(Fam::CopCarBurn, "burning police car",
           {{578, kAnim0}, {579, kAnim0 + 1}, {580, kAnim0 + 2}, {581, kAnim0 + 3}});
    S(507, Fam::BurntCar, 0, "burnt-out car");
    S(568, Fam::Chair, 0, "heavy chair");
    single(Fam::Arcade, "arcade machine",
           {{603, kAnim0}, {604, kAnim0 + 1}, {605, kAnim0 + 2}, {606, kAnim0 + 3}});
    // Mixes two animation steps with a dead shape. The single helper words each pair on its own,
    // so 542 reads "frame 1" and 544 reads "dead".
    single(Fam::Well, "well", {{542, kAnim0}, {543, kAnim0 + 1}, {544, kDead}});
    single(Fam::Doctor, "doctor in a glass booth",
           {{466, kStand}, {467, kDie1}, {468, kDie2}, {469, kDead}});
    single(Fam::SupplyVendor, "supplies machine",
           {{494, kStand}, {495, kDie1}, {496, kDie2}, {497, kDead}});
    single(Fam::AmmoVendor, "ammunition machine",
           {{564, kStand}, {565, kDie1}, {566, kDie2}, {567, kDead}});
    single(Fam::Synth, "synthesiser",
           {{471, kAnim0}, {474, kAnim0 + 1}, {493, kDie1}, {498, kDie2}, {477, kDead}});
    single(Fam::Bike, "hell bike", {{736, kAnim0}, {737, kAnim0 + 1}, {738, kAnim0 + 2}});
    single(Fam::BikeBurn, "burning hell bike",
           {{740, kAnim0}, {741, kAnim0 + 1}, {742, kAnim0 + 2}, {743, kAnim0 + 3}});
    // The special shape is number 685, while the others run from 552 to 556.
    single(
        Fam::Barrel, "barrel",
        {{552, kStand}, {685, kSpecial1}, {553, kDie1}, {554, kDie2}, {555, kDie3}, {556, kDead}});
    S(594, Fam::ParkedCar, 0, "parked car");
    // One shape serves several uses, so a change to it shows in all the places its text names.
    S(739, Fam::FloorRing, 0, "scorched ring on the floor (exit marker, wreck and hologram base)");
    // Nothing is seen, yet the number is in use. Going through Set marks it as referenced, which
    // keeps it apart from a spare number.
    S(49, Fam::Blank, 0, "nothing (rescued hostage, deadly spot)");

    // Effects.
    for (int i = 0; i < 8; i++)
        t.Set(370 + i, Fam::Rocket, 0, "rocket, view " + std::to_string(i), i);
    single(Fam::Smoke, "smoke puff",
           {{378, kAnim0}, {379, kAnim0 + 1}, {380, kAnim0 + 2}, {381, kAnim0 + 3}});
    single(Fam::Boom, "explosion", {{382, kAnim0}, {383, kAnim0 + 1}, {384, kAnim0 + 2}});
    single(Fam::Puff, "bullet puff",
           {{557, kAnim0}, {558, kAnim0 + 1}, {559, kAnim0 + 2}, {560, kAnim0 + 3}});
    S(589, Fam::Needle, 0, "flying needle");
    single(Fam::FireBall, "fire burst", {{658, kAnim0}, {659, kAnim0 + 1}});
    single(Fam::Blood, "blood splash", {{463, kAnim0}, {464, kAnim0 + 1}, {465, kAnim0 + 2}});

    // Weapons in view.
    {
        // The first sprite of each weapon. Together with the counts below, the weapons fill 416 to
        // 462 without a gap: 431 plus 9 frames reaches 439, and the next weapon starts at 440. A
        // longer animation would run into its neighbour.
        const int base[8] = {416, 421, 426, 431, 440, 448, 453, 458};
        const int count[8] = {5, 5, 5, 9, 8, 5, 5, 5};
        const char* names[8] = {"knife",   "Omega 50", "two Omega 50", "PW87",
                                "CryoBow", "AK-47",    "Nailgun",      "Nukegun"};
        // The frame packs weapon and step as w * 16 + s, so dividing by 16 gives the weapon and
        // the remainder the step. The third PW87 picture has w = 3 and s = 2: number 433, frame
        // 50. A weapon must stay at 16 steps or fewer, or its frames would collide with the next
        // weapon's.
        for (int w = 0; w < 8; w++)
            for (int s = 0; s < count[w]; s++)
                S(base[w] + s, Fam::Weapon, w * 16 + s,
                  std::string(names[w]) + " in hand, " +
                      (s == 0 ? std::string("ready") : "frame " + std::to_string(s)));
    }

    // Placed objects and items.
    // clang-format off
    const std::pair<int, const char*> statics[] = {
        {2, "gas mask"}, {3, "potted tree"}, {4, "stacked crates"}, {5, "burning oil drum"},
        {6, "hanging lamp, lit"}, {7, "AK-47"}, {8, "bottle of alcohol"}, {9, "Nukegun"},
        {10, "hanging curtain (flat)"}, {11, "Omega 50 pistol"}, {12, "cobweb (flat)"},
        {13, "landmine"}, {14, "police tape (flat)"}, {15, "metal table"}, {16, "scattered trash"},
        {17, "chain-link fence (flat)"}, {18, "PW87 shotgun"}, {19, "hanging chains (flat)"},
        {20, "street lamp"}, {21, "hanging roots (flat)"}, {22, "red key card"},
        {23, "blue key card"}, {24, "steel drum"}, {25, "pile of bones"}, {26, "roast meat"},
        {27, "water bottle"}, {28, "pistol clip"}, {29, "CryoBow"}, {30, "Nailgun"},
        {31, "bag of Koins (100)"}, {32, "battery (500)"}, {33, "circuit boards (1000)"},
        {34, "can of gasoline (5000)"}, {35, "medkit"}, {36, "data disc on the floor"},
        {37, "iron bars (flat)"}, {38, "computer terminal"}, {39, "bookcase"},
        {40, "diary on the floor"}, {41, "stone statue"}, {42, "banner of the Order (flat)"},
        {43, "plank barricade (flat)"}, {44, "sparking cables (flat)"}, {45, "nail belt"},
        {46, "cracked glass pane (flat)"}, {47, "fire hydrant"}, {48, "power cells"},
        {478, "metal railing (flat)"}, {479, "sandbag wall (flat)"}, {480, "electric fence (flat)"},
        {481, "concrete barrier (flat)"}, {482, "shop shutter (flat)"}, {483, "box of AK rounds"},
        {484, "dead tree"}, {485, "broken generator"}, {486, "body armour"}, {487, "can of soda"},
        {488, "dumpster"}, {512, "desk with a computer"}, {513, "information kiosk"},
        {514, "steel mesh cage wall (flat)"}, {551, "box of shells"}, {661, "rubble"},
        {563, "hanging lamp, dark"},
    };
    // clang-format on
    for (auto [n, what] : statics)
        S(n, Fam::Static, n, what);

    // Shapes the renderer draws unshaded.
    const int bright[] = {6,   97,  185, 301, 302, 338, 339, 340, 341, 342, 343, 397,
                          398, 401, 402, 403, 404, 405, 470, 553, 554, 633, 634, 644,
                          645, 5,   13,  48,  288, 289, 294, 295, 317, 318, 319, 320,
                          658, 659, 603, 604, 605, 606, 578, 579, 580, 581};
    // The flag goes by number, not by family: of the street girl's shapes only 97, the firing one,
    // is listed, and of the barrel's only 553 and 554. The numbers index the table unchecked, so
    // each must be below kSpriteCount.
    for (int n : bright)
        t.v[n].fullbright = true;
    return t.v;
}

// The chunk number is the index, as with the sprites. Every chunk starts as absent, then the
// helpers below describe those that exist. Pictures and full screens go through the helpers, while
// the picture table, fonts and tiles are written as whole entries.
std::vector<ChunkEntry> MakeChunks()
{
    // Valid chunk numbers are 0 to 172; the helpers index this vector without a check.
    std::vector<ChunkEntry> v(173);
    for (int i = 0; i < 173; i++)
    {
        v[i].chunk = i;
        v[i].kind = ChunkKind::Absent;
        v[i].what = "not used";
    }
    // Describes a picture and its size in pixels. The chunk number is not written, because the
    // loop above has set it. The named flag is false for exactly those pictures whose text begins
    // with "spare".
    auto P = [&](int c, int w, int h, const std::string& what, bool named = true)
    {
        v[c].kind = ChunkKind::Picture;
        v[c].width = w;
        v[c].height = h;
        v[c].named = named;
        v[c].what = what;
    };
    // Lets P fill in the size and text, then changes the kind. The order matters, as P sets the
    // kind to Picture. Size alone does not make a full screen: chunks 31, 87 and 88 are 320 x 200
    // as well but stay pictures.
    auto F = [&](int c, const std::string& what)
    {
        P(c, 320, 200, what);
        v[c].kind = ChunkKind::FullScreen;
    };
    // Assigning a whole entry replaces the chunk number too, so it has to be repeated as the first
    // value. Width and height are 0, as this chunk is not a picture.
    v[0] = {0, ChunkKind::PicTable, 0, 0, true, "picture table"};
    v[1] = {
        1, ChunkKind::Font, 0, 0, true, "font 0: small text (status messages, articles, scores)"};
    v[2] = {2, ChunkKind::Font, 0, 0, true, "font 1: menu and title text, 13 pixels a line"};
    P(3, 64, 32, "spare: game emblem", false);
    P(4, 32, 32, "spare: skull icon", false);
    P(5, 32, 32, "spare: radiation icon", false);
    P(6, 320, 8, "article frame, top");
    P(7, 8, 192, "article frame, left");
    P(8, 8, 192, "article frame, right");
    P(9, 304, 24, "article frame, bottom");
    P(10, 320, 48, "main menu title");
    P(11, 24, 16, "menu pointer, frame 1");
    P(12, 24, 16, "menu pointer, frame 2");
    P(13, 16, 12, "check box, empty");
    P(14, 16, 12, "check box, ticked");
    P(15, 32, 32, "spare: skull emblem", false);
    P(16, 48, 24, "spare: crossed guns", false);
    P(17, 96, 8, "spare: divider", false);
    P(18, 96, 12, "key-hint strip at the foot of menus");
    P(19, 24, 24, "spare: difficulty icon, baby", false);
    P(20, 24, 24, "spare: difficulty icon, virgin", false);
    P(21, 24, 24, "spare: difficulty icon, survivor", false);
    P(22, 24, 24, "spare: difficulty icon, apocalypse", false);
    P(23, 48, 48, "spare: radiation emblem", false);
    P(24, 32, 32, "disc in the working box, frame 1");
    P(25, 32, 32, "disc in the working box, frame 2");
    P(26, 320, 40, "controls title");
    P(27, 320, 40, "custom controls title");
    P(28, 320, 40, "load game title");
    P(29, 320, 40, "save game title");
    P(30, 320, 40, "spare: audio title", false);
    P(31, 320, 200, "menu backdrop");
    P(32, 320, 40, "spare: view size title", false);
    // Chunk 35 among them is the start-up screen.
    const char* icons[10] = {"mouse",    "joystick",   "",     "speaker", "music note",
                             "arrow up", "arrow down", "disc", "gear",    "door"};
    // Index 2 is chunk 35, which the loop skips. Its place in the list must stay, or the names
    // after it would move down by one: "speaker" is index 3 and so chunk 36.
    for (int i = 0; i < 10; i++)
        if (33 + i != 35)
            P(33 + i, 32, 24, std::string("spare: ") + icons[i] + " icon", false);
    P(43, 320, 160, "intermission backdrop");
    P(44, 8, 16, "intermission colon");
    // A digit's chunk is 45 plus its value, so 7 is chunk 52; the run ends at 54, just before the
    // percent sign.
    for (int d = 0; d < 10; d++)
        P(45 + d, 16, 16, "intermission digit " + std::to_string(d));
    P(55, 16, 16, "intermission percent sign");
    // Letters follow the alphabet from 56, so R, the letter at index 17, is chunk 73 and Z is 81.
    for (int l = 0; l < 26; l++)
        P(56 + l, 16, 16, std::string("intermission letter ") + static_cast<char>('A' + l));
    P(82, 8, 16, "intermission exclamation mark");
    P(83, 8, 16, "intermission apostrophe");
    P(84, 320, 160, "intermission backdrop beyond the last level");
    P(85, 96, 88, "victory picture");
    P(86, 320, 40, "status bar");
    P(87, 320, 200, "title picture");
    P(88, 320, 200, "rating page");
    F(89, "second title screen");
    P(90, 320, 72, "high-score heading");
    const char* weapons[8] = {"knife",   "Omega 50", "two Omega 50", "PW87",
                              "CryoBow", "AK-47",    "Nailgun",      "Nukegun"};
    // The same weapon order as for the pictures in hand in MakeSprites: the PW87, index 3, is
    // chunk 94. The two lists should be changed together.
    for (int w = 0; w < 8; w++)
        P(91 + w, 56, 32, std::string("status weapon: ") + weapons[w]);
    P(99, 8, 16, "status key slot, empty");
    P(100, 8, 16, "status key: red card");
    P(101, 8, 16, "status key: blue card");
    P(102, 8, 16, "status digit, blank");
    // A digit is chunk 103 plus its value, with the blank one directly before zero at 102.
    for (int d = 0; d < 10; d++)
        P(103 + d, 8, 16, "status digit " + std::to_string(d));
    // Three glances per health band, band by band: band 3 with glance 2 has b = 2 and g = 1, which
    // gives 113 + 6 + 1 = 120. The last is 133, right before the dead face.
    for (int b = 0; b < 7; b++)
        for (int g = 0; g < 3; g++)
            P(113 + 3 * b + g, 32, 32,
              "face, health band " + std::to_string(b + 1) + ", glance " + std::to_string(g + 1));
    P(134, 32, 32, "face, dead");
    P(135, 32, 32, "face, weapon grin");
    P(136, 32, 32, "face, above 110 health");
    P(137, 320, 32, "pause banner");
    P(138, 320, 160, "get-ready page");
    // Portraits are counted from 1 in the text, so chunk 139 is portrait 1 and chunk 158 is
    // portrait 20.
    for (int c = 139; c <= 158; c++)
        P(c, 32, 32, Fmt("spare: portrait %d", c - 138), false);
    // Fills the number that the icon loop left out.
    F(35, "start-up screen");
    // The size is that of one tile, not of the whole chunk. No entry is set above this one, so 160
    // to 172 stay absent.
    v[159] = {159, ChunkKind::Tiles, 8, 8, true, "72 tiles of 8 x 8 (0..7 the window border)"};
    return v;
}

} // namespace

// The static vector is built once, on the first call, and lives until the program ends, so callers
// may keep the reference and pointers into it. Its index is the wall code minus one.
const std::vector<WallEntry>& WallCatalogue()
{
    static const std::vector<WallEntry> v = MakeWalls();
    return v;
}

// The index is the page number minus kFloorPageFirst, not the page number itself.
const std::vector<FloorEntry>& FloorCatalogue()
{
    static const std::vector<FloorEntry> v = MakeFloors();
    return v;
}

const std::vector<DoorEntry>& DoorCatalogue()
{
    static const std::vector<DoorEntry> v = MakeDoors();
    return v;
}

// Holds spare numbers as well, so the index equals the sprite number. A caller that wants only
// shapes in use has to look at the referenced flag.
const std::vector<SpriteEntry>& SpriteCatalogue()
{
    static const std::vector<SpriteEntry> v = MakeSprites();
    return v;
}

// Holds absent chunks too, so the index equals the chunk number and the kind must be tested before
// the size is used.
const std::vector<ChunkEntry>& ChunkCatalogue()
{
    static const std::vector<ChunkEntry> v = MakeChunks();
    return v;
}

// Tests the upper limits in rising order, so each test may take for granted that the page lies
// beyond the ranges before it. This relies on walls, floors, doors, sprites and sounds following
// one another without a gap, and on each table being at least as long as its range.
std::string DescribePage(int page)
{
    // Refuses negative and too large numbers first; a negative page would otherwise pass the wall
    // test and index before the table.
    if (page < 0 || page >= kPageCount)
        return "no such page";
    if (page < kWallPages)
    {
        // A wall takes two pages, the even one lit and the odd one darker. Page 7 gives index 3,
        // which is code 4, damaged red brick, darker face.
        const WallEntry& w = WallCatalogue()[page / 2];
        return "wall " + std::to_string(w.code) + " (" + w.family + "): " + w.what +
               (page % 2 ? ", darker face" : ", lit face");
    }
    if (page < kDoorPageFirst)
        return FloorCatalogue()[page - kFloorPageFirst].what;
    if (page < kSpriteStart)
        return DoorCatalogue()[page - kDoorPageFirst].what;
    // The offset from kSpriteStart is the sprite number, so page kSpriteStart + 35 reads "sprite
    // 35: medkit". Spare numbers get their spare text.
    if (page < kSoundStart)
        return "sprite " + std::to_string(page - kSpriteStart) + ": " +
               SpriteCatalogue()[page - kSpriteStart].what;
    // What is left runs from kSoundStart to kPageCount - 1, and these pages share one text.
    return "sound information";
}

} // namespace datakit
