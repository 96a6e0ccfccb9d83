// The catalogue's tables. Sprite numbers, picture numbers and sizes are the
// ones the game draws; where a screen gives no size the size chosen here is
// the one the artwork is made at.
#include "catalogue.h"

#include <cstdio>

#include "main/codes_graphics.h"
#include "main/codes_view.h"
#include "main/records.h" // NUMWEAPONS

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

std::vector<WallEntry> MakeWalls()
{
    // clang-format off
    const char* t[WALLCODE_LAST][2] = {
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
    for (int i = 0; i < WALLCODE_LAST; i++)
        v.push_back({i + 1, t[i][0], t[i][1]});
    return v;
}

std::vector<FloorEntry> MakeFloors()
{
    // clang-format off
    const char* t[kFloorPageCount] = {
        "grey floor tiles", "chequered tiles", "wooden floorboards", "red carpet",
        "blue carpet", "concrete floor", "asphalt", "dirt",
        "grass", "metal grating", "diamond plate", "cobblestones",
        "sand", "marble floor", "white lab tiles", "blood-stained concrete",
        "office ceiling tiles", "ceiling light panel", "concrete ceiling", "wooden beams",
        "metal ceiling with vent", "cave rock ceiling", "night sky with stars", "overcast night sky",
        "asphalt with an east-west road line", "asphalt with a north-south road line",
    };
    // clang-format on
    std::vector<FloorEntry> v;
    for (int i = 0; i < kFloorPageCount; i++)
        v.push_back({kFloorPageFirst + i, i >= kFloorCeilingFirst && i < kFloorCeilingEnd, t[i]});
    return v;
}

std::vector<DoorEntry> MakeDoors()
{
    return {
        {kSpriteStart + DOORPAGE_EW, "door, faces on an east-west line, unlocked"},
        {kSpriteStart + DOORPAGE_NS, "door, faces on a north-south line, unlocked"},
        {kSpriteStart + DOORFRAME_HORIZ, "door frame beside a door, horizontal face"},
        {kSpriteStart + DOORFRAME_VERT, "door frame beside a door, vertical face"},
        {kSpriteStart + DOORPAGE_SPECIAL_EW, "blast door (special lock), east-west line"},
        {kSpriteStart + DOORPAGE_SPECIAL_NS, "blast door (special lock), north-south line"},
        {kSpriteStart + DOORPAGE_KEY_EW, "key-locked door, east-west line"},
        {kSpriteStart + DOORPAGE_KEY_NS, "key-locked door, north-south line"},
    };
}

struct SpriteTable
{
    std::vector<SpriteEntry> v = std::vector<SpriteEntry>(NUMSPRITES);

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

std::vector<SpriteEntry> MakeSprites()
{
    SpriteTable t;
    for (int n = 0; n < NUMSPRITES; n++)
    {
        t.v[n].number = n;
        t.v[n].fam = Fam::Spare;
        t.v[n].what = "spare (no state or object uses this number)";
    }
    auto S = [&](int n, Fam f, int frame, const std::string& what) { t.Set(n, f, frame, what); };
    auto walk = [&](Fam f, int b, const char* name, bool stand)
    {
        const char* steps[5] = {"standing", "walking 1", "walking 2", "walking 3", "walking 4"};
        for (int s = stand ? 0 : 1; s < 5; s++)
            for (int view = 0; view < 8; view++)
                t.Set(b + 8 * s + view, f, kStand + s,
                      std::string(name) + ", " + steps[s] + ", view " + std::to_string(view), view);
    };
    auto single = [&](Fam f, const char* name, std::initializer_list<std::pair<int, int>> frames)
    {
        for (auto [n, fr] : frames)
        {
            static const char* names[] = {
                "standing", "walking 1", "walking 2", "walking 3", "walking 4", "pain",
                "pain 2",   "aiming",    "firing",    "firing 2",  "recoil",    "dying 1",
                "dying 2",  "dying 3",   "dying 4",   "dying 5",   "dying 6",   "dying 7",
                "dying 8",  "dying 9",   "dead",      "attack 1",  "attack 2",  "attack 3",
                "attack 4", "special 1", "special 2", "special 3"};
            std::string w = fr >= kAnim0 ? "frame " + std::to_string(fr - kAnim0 + 1)
                                         : (fr <= kSpecial3 ? names[fr] : "?");
            S(n, f, fr, std::string(name) + ", " + w);
        }
    };

    // Overlays.
    S(SPR_DEMO, Fam::DemoMarker, 0,
      "demo recording marker (also the player's own, never drawn, shape)");
    for (int i = 0; i < 8; i++)
    {
        static const char* dirs[8] = {"north", "north-east", "east", "south-east",
                                      "south", "south-west", "west", "north-west"};
        S(SPR_COMPASS_N + i, Fam::Compass, i, std::string("compass showing ") + dirs[i]);
    }

    // Soldier families.
    walk(Fam::Guard, SPR_GRD_STAND, "street girl", true);
    single(Fam::Guard, "street girl",
           {{SPR_GRD_PAIN, kPain},
            {SPR_GRD_DIE1, kDie1},
            {SPR_GRD_DIE2, kDie2},
            {SPR_GRD_DIE3, kDie3},
            {SPR_GRD_PAIN2, kPain2},
            {SPR_GRD_DEAD, kDead},
            {SPR_GRD_AIM, kAim},
            {SPR_GRD_FIRE, kFire},
            {SPR_GRD_RECOIL, kRecoil}});
    walk(Fam::Dog, SPR_DOG_WALK1 - NUMVIEWS, "mutant dog", false);
    single(Fam::Dog, "mutant dog",
           {{SPR_DOG_DIE1, kDie1},
            {SPR_DOG_DIE2, kDie2},
            {SPR_DOG_DIE3, kDie3},
            {SPR_DOG_DEAD, kDead},
            {SPR_DOG_JUMP1, kAttack1},
            {SPR_DOG_JUMP2, kAttack2},
            {SPR_DOG_JUMP3, kAttack3}});
    walk(Fam::OrderGuard, SPR_SS_STAND, "guard of the Order", true);
    single(Fam::OrderGuard, "guard of the Order",
           {{SPR_SS_PAIN, kPain},
            {SPR_SS_DIE1, kDie1},
            {SPR_SS_DIE2, kDie2},
            {SPR_SS_DIE3, kDie3},
            {SPR_SS_PAIN2, kPain2},
            {SPR_SS_DEAD, kDead},
            {SPR_SS_AIM, kAim},
            {SPR_SS_FIRE, kFire},
            {SPR_SS_RECOIL, kRecoil}});
    walk(Fam::Mutant, SPR_MUT_STAND, "mutant", true);
    single(Fam::Mutant, "mutant",
           {{SPR_MUT_PAIN, kPain},
            {SPR_MUT_DIE1, kDie1},
            {SPR_MUT_DIE2, kDie2},
            {SPR_MUT_DIE3, kDie3},
            {SPR_MUT_PAIN2, kPain2},
            {SPR_MUT_DIE4, kDie4},
            {SPR_MUT_DEAD, kDead},
            {SPR_MUT_AIM, kAim},
            {SPR_MUT_RECOIL, kRecoil},
            {SPR_MUT_FIRE, kFire},
            {SPR_MUT_FIRE2, kFire2}});
    walk(Fam::Officer, SPR_OFC_STAND, "officer", true);
    single(Fam::Officer, "officer",
           {{SPR_OFC_PAIN, kPain},
            {SPR_OFC_DIE1, kDie1},
            {SPR_OFC_DIE2, kDie2},
            {SPR_OFC_DIE3, kDie3},
            {SPR_OFC_PAIN2, kPain2},
            {SPR_OFC_DIE4, kDie4},
            {SPR_OFC_DEAD, kDead},
            {SPR_OFC_AIM, kAim},
            {SPR_OFC_RECOIL, kRecoil},
            {SPR_OFC_FIRE, kFire}});
    single(
        Fam::Biker, "biker",
        {{SPR_BB_DIE3, kDie3}, {SPR_BB_PAIN2, kPain2}, {SPR_BB_DEAD, kDead}, {SPR_BB_AIM, kAim}});
    walk(Fam::Brute, SPR_DUDE_STAND, "brute", true);
    single(Fam::Brute, "brute",
           {{SPR_DUDE_PAIN, kPain},
            {SPR_DUDE_DIE1, kDie1},
            {SPR_DUDE_DIE2, kDie2},
            {SPR_DUDE_DIE3, kDie3},
            {SPR_DUDE_ATTACK1, kAttack1},
            {SPR_DUDE_DIE4, kDie4},
            {SPR_DUDE_DEAD, kDead},
            {SPR_DUDE_ATTACK2, kAttack2},
            {SPR_DUDE_ATTACK3, kAttack3},
            {SPR_DUDE_ATTACK4, kAttack4}});

    // Bosses.
    single(Fam::Boss, "gatling matron",
           {{SPR_BOSS_WALK1, kWalk1},
            {SPR_BOSS_WALK2, kWalk2},
            {SPR_BOSS_WALK3, kWalk3},
            {SPR_BOSS_WALK4, kWalk4},
            {SPR_BOSS_AIM, kAim},
            {SPR_BOSS_FIRE, kFire},
            {SPR_BOSS_FIRE2, kFire2},
            {SPR_BOSS_DEAD, kDead},
            {SPR_BOSS_DIE1, kDie1},
            {SPR_BOSS_DIE2, kDie2},
            {SPR_BOSS_DIE3, kDie3}});
    single(Fam::Schabb, "needle doctor",
           {{SPR_SCHABB_WALK1, kWalk1},
            {SPR_SCHABB_WALK2, kWalk2},
            {SPR_SCHABB_WALK3, kWalk3},
            {SPR_SCHABB_WALK4, kWalk4},
            {SPR_SCHABB_AIM, kAim},
            {SPR_SCHABB_ATTACK1, kAttack1},
            {SPR_SCHABB_ATTACK2, kAttack2},
            {SPR_SCHABB_DIE1, kDie1},
            {SPR_SCHABB_DIE2, kDie2},
            {SPR_SCHABB_DIE3, kDie3},
            {SPR_SCHABB_DEAD, kDead}});
    single(Fam::Creature, "car creature",
           {{SPR_FAKE_WALK1, kWalk1},
            {SPR_FAKE_WALK2, kWalk2},
            {SPR_FAKE_WALK3, kWalk3},
            {SPR_FAKE_WALK4, kWalk4},
            {SPR_FAKE_ATTACK1, kAttack1},
            {SPR_FAKE_ATTACK2, kAttack2},
            {SPR_FAKE_ATTACK3, kAttack3},
            {SPR_FAKE_ATTACK4, kAttack4},
            {SPR_FAKE_SPECIAL, kSpecial1},
            {SPR_FAKE_DIE1, kDie1},
            {SPR_FAKE_DIE2, kDie2},
            {SPR_FAKE_DIE3, kDie3},
            {SPR_FAKE_DEAD, kDead}});
    single(Fam::Mecha, "war mech",
           {{SPR_MECHA_WALK1, kWalk1},
            {SPR_MECHA_WALK2, kWalk2},
            {SPR_MECHA_WALK3, kWalk3},
            {SPR_MECHA_WALK4, kWalk4},
            {SPR_MECHA_ATTACK1, kAttack1},
            {SPR_MECHA_ATTACK2, kAttack2},
            {SPR_MECHA_FIRE, kFire},
            {SPR_MECHA_FIRE2, kFire2},
            {SPR_MECHA_DIE1, kDie1},
            {SPR_MECHA_DIE2, kDie2},
            {SPR_MECHA_DIE3, kDie3},
            {SPR_MECHA_DEAD, kDead},
            {SPR_MECHA_AIM, kAim}});
    single(Fam::Gift, "siege robot",
           {{SPR_GIFT_WALK1, kWalk1},
            {SPR_GIFT_WALK2, kWalk2},
            {SPR_GIFT_WALK3, kWalk3},
            {SPR_GIFT_WALK4, kWalk4},
            {SPR_GIFT_AIM, kAim},
            {SPR_GIFT_FIRE, kFire},
            {SPR_GIFT_DIE1, kDie1},
            {SPR_GIFT_DIE2, kDie2},
            {SPR_GIFT_DIE3, kDie3},
            {SPR_GIFT_DEAD, kDead}});
    single(Fam::Gretel, "screamer",
           {{SPR_GRETEL_WALK1, kWalk1},
            {SPR_GRETEL_WALK2, kWalk2},
            {SPR_GRETEL_WALK3, kWalk3},
            {SPR_GRETEL_WALK4, kWalk4},
            {SPR_GRETEL_AIM, kAim},
            {SPR_GRETEL_FIRE, kFire},
            {SPR_GRETEL_FIRE2, kFire2},
            {SPR_GRETEL_DIE1, kDie1},
            {SPR_GRETEL_DIE2, kDie2},
            {SPR_GRETEL_DIE3, kDie3},
            {SPR_GRETEL_DIE4, kDie4},
            {SPR_GRETEL_DEAD, kDead}});
    single(Fam::Fat, "heavy gunner",
           {{SPR_FAT_WALK1, kWalk1},
            {SPR_FAT_WALK2, kWalk2},
            {SPR_FAT_WALK3, kWalk3},
            {SPR_FAT_WALK4, kWalk4},
            {SPR_FAT_AIM, kAim},
            {SPR_FAT_ATTACK1, kAttack1},
            {SPR_FAT_FIRE, kFire},
            {SPR_FAT_FIRE2, kFire2},
            {SPR_FAT_RECOIL, kRecoil},
            {SPR_FAT_DIE1, kDie1},
            {SPR_FAT_DIE2, kDie2},
            {SPR_FAT_DIE3, kDie3},
            {SPR_FAT_DEAD, kDead}});
    single(Fam::Gorvath, "Gorvath",
           {{SPR_GORVATH_WALK1, kWalk1},
            {SPR_GORVATH_WALK2, kWalk2},
            {SPR_GORVATH_WALK3, kWalk3},
            {SPR_GORVATH_WALK4, kWalk4},
            {SPR_GORVATH_AIM, kAim},
            {SPR_GORVATH_FIRE, kFire},
            {SPR_GORVATH_FIRE2, kFire2},
            {SPR_GORVATH_DIE1, kDie1},
            {SPR_GORVATH_DIE2, kDie2},
            {SPR_GORVATH_DIE3, kDie3},
            {SPR_GORVATH_DIE4, kDie4},
            {SPR_GORVATH_DIE5, kDie5},
            {SPR_GORVATH_DIE6, kDie6},
            {SPR_GORVATH_DIE7, kDie7},
            {SPR_GORVATH_DEAD, kDead}});
    single(Fam::Mask, "masked one",
           {{SPR_MASK_WALK1, kWalk1},
            {SPR_MASK_WALK2, kWalk2},
            {SPR_MASK_WALK3, kWalk3},
            {SPR_MASK_WALK4, kWalk4},
            {SPR_MASK_AIM, kAim},
            {SPR_MASK_FIRE, kFire},
            {SPR_MASK_FIRE2, kFire2},
            {SPR_MASK_DIE1, kDie1},
            {SPR_MASK_DIE2, kDie2},
            {SPR_MASK_DIE3, kDie3},
            {SPR_MASK_DEAD, kDead}});
    single(Fam::Misty, "brood mother",
           {{SPR_MISTY_WALK1, kWalk1},
            {SPR_MISTY_WALK2, kWalk2},
            {SPR_MISTY_WALK3, kWalk3},
            {SPR_MISTY_WALK4, kWalk4},
            {SPR_MISTY_ATTACK1, kAttack1},
            {SPR_MISTY_SPECIAL1, kSpecial1},
            {SPR_MISTY_SPECIAL2, kSpecial2},
            {SPR_MISTY_ATTACK2, kAttack2},
            {SPR_MISTY_ATTACK3, kAttack3},
            {SPR_MISTY_DIE1, kDie1},
            {SPR_MISTY_DIE2, kDie2},
            {SPR_MISTY_DIE3, kDie3},
            {SPR_MISTY_DIE4, kDie4},
            {SPR_MISTY_DIE5, kDie5},
            {SPR_MISTY_DIE6, kDie6},
            {SPR_MISTY_DIE7, kDie7},
            {SPR_MISTY_DEAD, kDead}});
    single(Fam::Queen, "the Queen",
           {{SPR_QUEEN_WALK1, kWalk1},
            {SPR_QUEEN_WALK2, kWalk2},
            {SPR_QUEEN_WALK3, kWalk3},
            {SPR_QUEEN_WALK4, kWalk4},
            {SPR_QUEEN_AIM, kAim},
            {SPR_QUEEN_ATTACK1, kAttack1},
            {SPR_QUEEN_ATTACK2, kAttack2},
            {SPR_QUEEN_DIE1, kDie1},
            {SPR_QUEEN_DIE2, kDie2},
            {SPR_QUEEN_DIE3, kDie3},
            {SPR_QUEEN_DIE4, kDie4},
            {SPR_QUEEN_DIE5, kDie5},
            {SPR_QUEEN_DEAD, kDead}});
    single(Fam::Cheshyre, "grinning cat",
           {{SPR_CHESHYRE_WALK1, kWalk1},
            {SPR_CHESHYRE_WALK2, kWalk2},
            {SPR_CHESHYRE_WALK3, kWalk3},
            {SPR_CHESHYRE_WALK4, kWalk4},
            {SPR_CHESHYRE_ATTACK1, kAttack1},
            {SPR_CHESHYRE_ATTACK2, kAttack2},
            {SPR_CHESHYRE_ATTACK3, kAttack3},
            {SPR_CHESHYRE_STAND, kStand},
            {SPR_CHESHYRE_DIE1, kDie1},
            {SPR_CHESHYRE_SPECIAL, kSpecial1},
            {SPR_CHESHYRE_DIE2, kDie2},
            {SPR_CHESHYRE_DIE3, kDie3},
            {SPR_CHESHYRE_DIE4, kDie4},
            {SPR_CHESHYRE_DIE5, kDie5},
            {SPR_CHESHYRE_DIE6, kDie6},
            {SPR_CHESHYRE_DIE7, kDie7},
            {SPR_CHESHYRE_DIE8, kDie8},
            {SPR_CHESHYRE_DIE9, kDie9},
            {SPR_CHESHYRE_DEAD, kDead}});
    single(Fam::Blob, "blob",
           {{SPR_BLOB_WALK1, kWalk1},
            {SPR_BLOB_WALK2, kWalk2},
            {SPR_BLOB_WALK3, kWalk3},
            {SPR_BLOB_WALK4, kWalk4},
            {SPR_BLOB_STAND, kStand},
            {SPR_BLOB_ATTACK1, kAttack1},
            {SPR_BLOB_ATTACK2, kAttack2},
            {SPR_BLOB_DIE1, kDie1},
            {SPR_BLOB_DIE2, kDie2},
            {SPR_BLOB_DIE3, kDie3},
            {SPR_BLOB_DEAD, kDead},
            {SPR_BLOB_DIE4, kDie4}});
    single(Fam::Parasite, "parasite",
           {{SPR_PARA_WALK1, kWalk1},
            {SPR_PARA_WALK2, kWalk2},
            {SPR_PARA_ATTACK1, kAttack1},
            {SPR_PARA_ATTACK2, kAttack2},
            {SPR_PARA_DIE1, kDie1},
            {SPR_PARA_DIE2, kDie2},
            {SPR_PARA_DEAD, kDead}});

    // People.
    single(Fam::LabCiv, "scientist",
           {{SPR_LAB_STAND, kStand},
            {SPR_LAB_SPECIAL, kSpecial1},
            {SPR_LAB_DIE1, kDie1},
            {SPR_LAB_DEAD, kDead}});
    single(Fam::CrateCiv, "dock worker",
           {{SPR_CRATE_STAND, kStand},
            {SPR_CRATE_SPECIAL, kSpecial1},
            {SPR_CRATE_DIE1, kDie1},
            {SPR_CRATE_DEAD, kDead}});
    single(Fam::HotDog, "hot-dog vendor",
           {{SPR_HDOG_STAND, kStand},
            {SPR_HDOG_SPECIAL, kSpecial1},
            {SPR_HDOG_DIE1, kDie1},
            {SPR_HDOG_DEAD, kDead}});
    single(Fam::Junker, "junker",
           {{SPR_JUNKER_STAND, kStand},
            {SPR_JUNKER_DIE1, kDie1},
            {SPR_JUNKER_DIE2, kDie2},
            {SPR_JUNKER_DEAD, kDead}});
    single(Fam::LabCorpse, "dead scientist",
           {{SPR_LABCORPSE1, kAnim0}, {SPR_LABCORPSE2, kAnim0 + 1}});
    single(Fam::DeadGuy, "dead man", {{SPR_DEADGUY1, kAnim0}, {SPR_DEADGUY2, kAnim0 + 1}});
    single(Fam::Runner, "the heroine",
           {{SPR_TOVI_RUN1, kWalk1},
            {SPR_TOVI_RUN2, kWalk2},
            {SPR_TOVI_RUN3, kWalk3},
            {SPR_TOVI_RUN4, kWalk4},
            {SPR_TOVI_JUMP1, kAttack1},
            {SPR_TOVI_JUMP2, kAttack2},
            {SPR_TOVI_JUMP3, kAttack3},
            {SPR_TOVI_JUMP4, kAttack4}});

    // Scenery actors.
    single(Fam::Fire, "floor fire",
           {{SPR_FIRE1, kAnim0},
            {SPR_FIRE2, kAnim0 + 1},
            {SPR_FIRE3, kAnim0 + 2},
            {SPR_FIRE4, kAnim0 + 3}});
    single(Fam::Candles, "candles",
           {{SPR_CANDLES1, kAnim0},
            {SPR_CANDLES2, kAnim0 + 1},
            {SPR_CANDLES3, kAnim0 + 2},
            {SPR_CANDLES4, kAnim0 + 3}});
    for (int i = 0; i < 7; i++)
        S(SPR_SHOWER1 + i, Fam::Shower, kAnim0 + i, "shower, frame " + std::to_string(i + 1));
    for (int i = 0; i < 4; i++)
        S(SPR_VENT1 + i, Fam::Vent, kAnim0 + i,
          "smoking floor vent, frame " + std::to_string(i + 1));
    S(SPR_BRKCOLUMN, Fam::Column, 0, "broken column");
    S(SPR_ROCKA, Fam::Rock, 0, "boulder");
    S(SPR_ROCKB, Fam::Rock, 1, "pile of rocks");
    S(SPR_BUSH, Fam::Bush, 0, "dry bush");
    S(SPR_PISS, Fam::Puddle, 0, "puddle");
    single(Fam::Hologram, "flickering hologram",
           {{SPR_MEAT1, kAnim0}, {SPR_MEAT2, kAnim0 + 1}, {SPR_MEAT3, kAnim0 + 2}});
    single(Fam::Blade, "swinging blade",
           {{SPR_PENDULUM1, kAnim0},
            {SPR_PENDULUM2, kAnim0 + 1},
            {SPR_PENDULUM3, kAnim0 + 2},
            {SPR_PENDULUM4, kAnim0 + 3}});
    single(Fam::Taxi, "taxi with blinking lights",
           {{SPR_TAXI1, kAnim0},
            {SPR_TAXI2, kAnim0 + 1},
            {SPR_TAXI3, kAnim0 + 2},
            {SPR_TAXI4, kAnim0 + 3},
            {SPR_TAXI5, kAnim0 + 4},
            {SPR_TAXI6, kAnim0 + 5},
            {SPR_TAXI7, kAnim0 + 6},
            {SPR_TAXI8, kAnim0 + 7}});
    single(Fam::Flames, "flames",
           {{SPR_FLAMES1, kAnim0},
            {SPR_FLAMES2, kAnim0 + 1},
            {SPR_FLAMES3, kAnim0 + 2},
            {SPR_FLAMES4, kAnim0 + 3}});
    single(Fam::CopCar, "police car", {{SPR_COPCAR1, kAnim0}, {SPR_COPCAR2, kAnim0 + 1}});
    single(Fam::CopCarBurn, "burning police car",
           {{SPR_COPCARBURN1, kAnim0},
            {SPR_COPCARBURN2, kAnim0 + 1},
            {SPR_COPCARBURN3, kAnim0 + 2},
            {SPR_COPCARBURN4, kAnim0 + 3}});
    S(SPR_BURNTCAR, Fam::BurntCar, 0, "burnt-out car");
    S(SPR_CHAIR, Fam::Chair, 0, "heavy chair");
    single(Fam::Arcade, "arcade machine",
           {{SPR_ARCADE1, kAnim0},
            {SPR_ARCADE2, kAnim0 + 1},
            {SPR_ARCADE3, kAnim0 + 2},
            {SPR_ARCADE4, kAnim0 + 3}});
    single(Fam::Well, "well",
           {{SPR_WELL1, kAnim0}, {SPR_WELL2, kAnim0 + 1}, {SPR_WELL_DEAD, kDead}});
    single(Fam::Doctor, "doctor in a glass booth",
           {{SPR_GLASS_STAND, kStand},
            {SPR_GLASS_DIE1, kDie1},
            {SPR_GLASS_DIE2, kDie2},
            {SPR_GLASS_DEAD, kDead}});
    single(Fam::SupplyVendor, "supplies machine",
           {{SPR_SODA_STAND, kStand},
            {SPR_SODA_DIE1, kDie1},
            {SPR_SODA_DIE2, kDie2},
            {SPR_SODA_DEAD, kDead}});
    single(Fam::AmmoVendor, "ammunition machine",
           {{SPR_SODAB_STAND, kStand},
            {SPR_SODAB_DIE1, kDie1},
            {SPR_SODAB_DIE2, kDie2},
            {SPR_SODAB_DEAD, kDead}});
    single(Fam::Synth, "synthesiser",
           {{SPR_SYNTH1, kAnim0},
            {SPR_SYNTH2, kAnim0 + 1},
            {SPR_SYNTH_DIE1, kDie1},
            {SPR_SYNTH_DIE2, kDie2},
            {SPR_SYNTH_DEAD, kDead}});
    single(Fam::Bike, "hell bike",
           {{SPR_BIKE1, kAnim0}, {SPR_BIKE2, kAnim0 + 1}, {SPR_BIKE3, kAnim0 + 2}});
    single(Fam::BikeBurn, "burning hell bike",
           {{SPR_BIKEBURN1, kAnim0},
            {SPR_BIKEBURN2, kAnim0 + 1},
            {SPR_BIKEBURN3, kAnim0 + 2},
            {SPR_BIKEBURN4, kAnim0 + 3}});
    single(Fam::Barrel, "barrel",
           {{SPR_BARREL, kStand},
            {SPR_BARREL_SPECIAL, kSpecial1},
            {SPR_BARREL_DIE1, kDie1},
            {SPR_BARREL_DIE2, kDie2},
            {SPR_BARREL_DIE3, kDie3},
            {SPR_BARREL_DEAD, kDead}});
    S(SPR_CAR, Fam::ParkedCar, 0, "parked car");
    S(SPR_FLOORRING, Fam::FloorRing, 0,
      "scorched ring on the floor (exit marker, wreck and hologram base)");
    S(SPR_BLANK, Fam::Blank, 0, "nothing (rescued hostage, deadly spot)");

    // Effects.
    for (int i = 0; i < 8; i++)
        t.Set(SPR_ROCKET + i, Fam::Rocket, 0, "rocket, view " + std::to_string(i), i);
    single(Fam::Smoke, "smoke puff",
           {{SPR_SMOKE1, kAnim0},
            {SPR_SMOKE2, kAnim0 + 1},
            {SPR_SMOKE3, kAnim0 + 2},
            {SPR_SMOKE4, kAnim0 + 3}});
    single(Fam::Boom, "explosion",
           {{SPR_BOOM1, kAnim0}, {SPR_BOOM2, kAnim0 + 1}, {SPR_BOOM3, kAnim0 + 2}});
    single(Fam::Puff, "bullet puff",
           {{SPR_PUFF1, kAnim0},
            {SPR_PUFF2, kAnim0 + 1},
            {SPR_PUFF3, kAnim0 + 2},
            {SPR_PUFF4, kAnim0 + 3}});
    S(SPR_NEEDLE, Fam::Needle, 0, "flying needle");
    single(Fam::FireBall, "fire burst", {{SPR_NUKE1, kAnim0}, {SPR_NUKE2, kAnim0 + 1}});
    single(Fam::Blood, "blood splash",
           {{SPR_BLOODSPL1, kAnim0}, {SPR_BLOODSPL2, kAnim0 + 1}, {SPR_BLOODSPL3, kAnim0 + 2}});

    // Weapons in view.
    {
        const int base[NUMWEAPONS + 1] = {SPR_HAND_KNIFE,   SPR_HAND_OMEGA,   SPR_HAND_DUALOMEGA,
                                          SPR_HAND_PW87,    SPR_HAND_CRYOBOW, SPR_HAND_AK47,
                                          SPR_HAND_NAILGUN, SPR_HAND_NUKEGUN, SPR_HAND_END};
        const char* names[8] = {"knife",   "Omega 50", "two Omega 50", "PW87",
                                "CryoBow", "AK-47",    "Nailgun",      "Nukegun"};
        for (int w = 0; w < NUMWEAPONS; w++)
            for (int s = 0; s < base[w + 1] - base[w]; s++)
                S(base[w] + s, Fam::Weapon, w * 16 + s,
                  std::string(names[w]) + " in hand, " +
                      (s == 0 ? std::string("ready") : "frame " + std::to_string(s)));
    }

    // Placed objects and items.
    // clang-format off
    const std::pair<int, const char*> statics[] = {
        {SPR_STAT_GASMASK, "gas mask"}, {SPR_STAT_TREE, "potted tree"}, {SPR_STAT_CRATES, "stacked crates"}, {SPR_STAT_OILDRUM, "burning oil drum"},
        {SPR_STAT_LAMP, "hanging lamp, lit"}, {SPR_STAT_AK47, "AK-47"}, {SPR_STAT_ALCOHOL, "bottle of alcohol"}, {SPR_STAT_NUKEGUN, "Nukegun"},
        {SPR_STAT_CURTAIN, "hanging curtain (flat)"}, {SPR_STAT_OMEGA, "Omega 50 pistol"}, {SPR_STAT_COBWEB, "cobweb (flat)"},
        {SPR_STAT_MINE, "landmine"}, {SPR_STAT_TAPE, "police tape (flat)"}, {SPR_STAT_TABLE, "metal table"}, {SPR_STAT_TRASH, "scattered trash"},
        {SPR_STAT_FENCE, "chain-link fence (flat)"}, {SPR_STAT_PW87, "PW87 shotgun"}, {SPR_STAT_CHAINS, "hanging chains (flat)"},
        {SPR_STAT_STREETLAMP, "street lamp"}, {SPR_STAT_ROOTS, "hanging roots (flat)"}, {SPR_STAT_KEY1, "red key card"},
        {SPR_STAT_KEY2, "blue key card"}, {SPR_STAT_DRUM, "steel drum"}, {SPR_STAT_BONES, "pile of bones"}, {SPR_STAT_MEAT, "roast meat"},
        {SPR_STAT_WATER, "water bottle"}, {SPR_STAT_CLIP, "pistol clip"}, {SPR_STAT_CRYOBOW, "CryoBow"}, {SPR_STAT_NAILGUN, "Nailgun"},
        {SPR_STAT_TREASURE100, "bag of Koins (100)"}, {SPR_STAT_TREASURE500, "battery (500)"}, {SPR_STAT_TREASURE1000, "circuit boards (1000)"},
        {SPR_STAT_TREASURE5000, "can of gasoline (5000)"}, {SPR_STAT_MEDKIT, "medkit"}, {SPR_STAT_DISC, "data disc on the floor"},
        {SPR_STAT_BARS, "iron bars (flat)"}, {SPR_STAT_TERMINAL, "computer terminal"}, {SPR_STAT_BOOKCASE, "bookcase"},
        {SPR_STAT_DIARY, "diary on the floor"}, {SPR_STAT_STATUE, "stone statue"}, {SPR_STAT_BANNER, "banner of the Order (flat)"},
        {SPR_STAT_PLANKS, "plank barricade (flat)"}, {SPR_STAT_CABLES, "sparking cables (flat)"}, {SPR_STAT_NAILBELT, "nail belt"},
        {SPR_STAT_GLASSPANE, "cracked glass pane (flat)"}, {SPR_STAT_HYDRANT, "fire hydrant"}, {SPR_STAT_CELLS, "power cells"},
        {SPR_STAT_RAILING, "metal railing (flat)"}, {SPR_STAT_SANDBAGS, "sandbag wall (flat)"}, {SPR_STAT_ELECFENCE, "electric fence (flat)"},
        {SPR_STAT_BARRIER, "concrete barrier (flat)"}, {SPR_STAT_SHUTTER, "shop shutter (flat)"}, {SPR_STAT_AKROUNDS, "box of AK rounds"},
        {SPR_STAT_DEADTREE, "dead tree"}, {SPR_STAT_GENERATOR, "broken generator"}, {SPR_STAT_ARMOR, "body armour"}, {SPR_STAT_DRINK, "can of soda"},
        {SPR_STAT_DUMPSTER, "dumpster"}, {SPR_STAT_DESK, "desk with a computer"}, {SPR_STAT_KIOSK, "information kiosk"},
        {SPR_STAT_CAGE, "steel mesh cage wall (flat)"}, {SPR_STAT_SHELLS, "box of shells"}, {SPR_STAT_RUBBLE, "rubble"},
        {SPR_LAMP_OFF, "hanging lamp, dark"},
    };
    // clang-format on
    for (auto [n, what] : statics)
        S(n, Fam::Static, n, what);

    // Shapes the renderer draws unshaded, and the others made bright for
    // the objects and scenery the game always draws fully lit.
    for (int n : fullbrightshapes)
        t.v[n].fullbright = true;
    const int bright[] = {SPR_STAT_OILDRUM, SPR_STAT_MINE,   SPR_STAT_CELLS,  SPR_FIRE1,
                          SPR_FIRE2,        SPR_FIRE3,       SPR_FIRE4,       SPR_CANDLES1,
                          SPR_CANDLES2,     SPR_CANDLES3,    SPR_CANDLES4,    SPR_NUKE1,
                          SPR_NUKE2,        SPR_ARCADE1,     SPR_ARCADE2,     SPR_ARCADE3,
                          SPR_ARCADE4,      SPR_COPCARBURN1, SPR_COPCARBURN2, SPR_COPCARBURN3,
                          SPR_COPCARBURN4};
    for (int n : bright)
        t.v[n].fullbright = true;
    return t.v;
}

std::vector<ChunkEntry> MakeChunks()
{
    std::vector<ChunkEntry> v(NUMCHUNKS);
    for (int i = 0; i < NUMCHUNKS; i++)
    {
        v[i].chunk = i;
        v[i].kind = ChunkKind::Absent;
        v[i].what = "not used";
    }
    auto P = [&](int c, int w, int h, const std::string& what, bool named = true)
    {
        v[c].kind = ChunkKind::Picture;
        v[c].width = w;
        v[c].height = h;
        v[c].named = named;
        v[c].what = what;
    };
    auto F = [&](int c, const std::string& what)
    {
        P(c, 320, 200, what);
        v[c].kind = ChunkKind::FullScreen;
    };
    v[STRUCTPIC] = {STRUCTPIC, ChunkKind::PicTable, 0, 0, true, "picture table"};
    v[SMALLFONT_CHUNK] = {SMALLFONT_CHUNK,
                          ChunkKind::Font,
                          0,
                          0,
                          true,
                          "font 0: small text (status messages, articles, scores)"};
    v[MENUFONT_CHUNK] = {MENUFONT_CHUNK,
                         ChunkKind::Font,
                         0,
                         0,
                         true,
                         "font 1: menu and title text, 13 pixels a line"};
    P(EMBLEM_PIC, 64, 32, "spare: game emblem", false);
    P(SKULL_PIC, 32, 32, "spare: skull icon", false);
    P(RADIATION_PIC, 32, 32, "spare: radiation icon", false);
    P(ARTFRAME_TOP_PIC, 320, 8, "article frame, top");
    P(ARTFRAME_LEFT_PIC, 8, 192, "article frame, left");
    P(ARTFRAME_RIGHT_PIC, 8, 192, "article frame, right");
    P(ARTFRAME_BOTTOM_PIC, 304, 24, "article frame, bottom");
    P(MAINTITLE_PIC, 320, 48, "main menu title");
    P(POINTER1_PIC, 24, 16, "menu pointer, frame 1");
    P(POINTER2_PIC, 24, 16, "menu pointer, frame 2");
    P(UNCHECKED_PIC, 16, 12, "check box, empty");
    P(CHECKED_PIC, 16, 12, "check box, ticked");
    P(SKULLEMBLEM_PIC, 32, 32, "spare: skull emblem", false);
    P(CROSSEDGUNS_PIC, 48, 24, "spare: crossed guns", false);
    P(DIVIDER_PIC, 96, 8, "spare: divider", false);
    P(KEYHINT_PIC, 96, 12, "key-hint strip at the foot of menus");
    P(DIFFICULTY0_PIC, 24, 24, "spare: difficulty icon, baby", false);
    P(DIFFICULTY0_PIC + 1, 24, 24, "spare: difficulty icon, virgin", false);
    P(DIFFICULTY0_PIC + 2, 24, 24, "spare: difficulty icon, survivor", false);
    P(DIFFICULTY0_PIC + 3, 24, 24, "spare: difficulty icon, apocalypse", false);
    P(RADEMBLEM_PIC, 48, 48, "spare: radiation emblem", false);
    P(WORKDISC1_PIC, 32, 32, "disc in the working box, frame 1");
    P(WORKDISC2_PIC, 32, 32, "disc in the working box, frame 2");
    P(CONTROLTITLE_PIC, 320, 40, "controls title");
    P(CUSTOMTITLE_PIC, 320, 40, "custom controls title");
    P(LOADTITLE_PIC, 320, 40, "load game title");
    P(SAVETITLE_PIC, 320, 40, "save game title");
    P(AUDIOTITLE_PIC, 320, 40, "spare: audio title", false);
    P(BACKDROP_PIC, 320, 200, "menu backdrop");
    P(VIEWTITLE_PIC, 320, 40, "spare: view size title", false);
    // The start-up screen stands among them.
    const char* icons[NUMMENUICONS] = {"mouse",    "joystick",   "",     "speaker", "music note",
                                       "arrow up", "arrow down", "disc", "gear",    "door"};
    for (int i = 0; i < NUMMENUICONS; i++)
        if (MENUICON0_PIC + i != STARTUP_PIC)
            P(MENUICON0_PIC + i, 32, 24, std::string("spare: ") + icons[i] + " icon", false);
    P(INTER_BACKDROP_PIC, 320, 160, "intermission backdrop");
    P(INTER_COLON_PIC, 8, 16, "intermission colon");
    for (int d = 0; d < 10; d++)
        P(INTER_DIGIT0_PIC + d, 16, 16, "intermission digit " + std::to_string(d));
    P(INTER_PERCENT_PIC, 16, 16, "intermission percent sign");
    for (int l = 0; l < 26; l++)
        P(INTER_LETTERA_PIC + l, 16, 16,
          std::string("intermission letter ") + static_cast<char>('A' + l));
    P(INTER_EXCLAIM_PIC, 8, 16, "intermission exclamation mark");
    P(INTER_APOSTROPHE_PIC, 8, 16, "intermission apostrophe");
    P(INTER_ALTBACKDROP_PIC, 320, 160, "intermission backdrop beyond the last level");
    P(INTER_VICTORY_PIC, 96, 88, "victory picture");
    P(STATUSBAR_PIC, 320, STATUSLINES, "status bar");
    P(TITLE_PIC, 320, 200, "title picture");
    P(RATING_PIC, 320, 200, "rating page");
    F(TITLE2_SCREEN, "second title screen");
    P(HIGHSCORES_PIC, 320, 72, "high-score heading");
    const char* weapons[NUMWEAPONS] = {"knife",   "Omega 50", "two Omega 50", "PW87",
                                       "CryoBow", "AK-47",    "Nailgun",      "Nukegun"};
    for (int w = 0; w < NUMWEAPONS; w++)
        P(WEAPON0_PIC + w, 56, 32, std::string("status weapon: ") + weapons[w]);
    P(NOKEY_PIC, 8, 16, "status key slot, empty");
    P(KEY1_PIC, 8, 16, "status key: red card");
    P(KEY2_PIC, 8, 16, "status key: blue card");
    P(BLANKDIGIT_PIC, 8, 16, "status digit, blank");
    for (int d = 0; d < 10; d++)
        P(DIGIT0_PIC + d, 8, 16, "status digit " + std::to_string(d));
    for (int b = 0; b < NUMFACEBANDS; b++)
        for (int g = 0; g < FACEGLANCES; g++)
            P(FACE0_PIC + FACEGLANCES * b + g, 32, 32,
              "face, health band " + std::to_string(b + 1) + ", glance " + std::to_string(g + 1));
    P(DEADFACE_PIC, 32, 32, "face, dead");
    P(GRINFACE_PIC, 32, 32, "face, weapon grin");
    P(PROTECTEDFACE_PIC, 32, 32, "face, above 110 health");
    P(PAUSED_PIC, 320, 32, "pause banner");
    P(GETREADY_PIC, 320, 160, "get-ready page");
    for (int c = PORTRAIT0_PIC; c <= LATCHPICS_LUMP_END; c++)
        P(c, 32, 32, Fmt("spare: portrait %d", c - PORTRAIT0_PIC + 1), false);
    F(STARTUP_PIC, "start-up screen");
    v[STARTTILE8] = {
        STARTTILE8, ChunkKind::Tiles, 8, 8, true, "72 tiles of 8 x 8 (0..7 the window border)"};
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

std::string DescribePage(int page)
{
    if (page < 0 || page >= kPageCount)
        return "no such page";
    if (page < NUMWALLPAGES)
    {
        const WallEntry& w = WallCatalogue()[page / 2];
        return "wall " + std::to_string(w.code) + " (" + w.family + "): " + w.what +
               (page % 2 ? ", darker face" : ", lit face");
    }
    if (page < kDoorPageFirst)
        return FloorCatalogue()[page - kFloorPageFirst].what;
    if (page < kSpriteStart)
        return DoorCatalogue()[page - kDoorPageFirst].what;
    if (page < kSoundStart)
        return "sprite " + std::to_string(page - kSpriteStart) + ": " +
               SpriteCatalogue()[page - kSpriteStart].what;
    return "sound information";
}

} // namespace datakit
