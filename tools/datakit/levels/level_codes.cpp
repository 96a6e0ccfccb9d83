// Names and meanings of the object-plane codes, built once into a table
// indexed by code. The layout of the code groups (four facings per stand or
// patrol group, the difficulty-gated copies of each group) is the game's.
#include "level_codes.h"

#include "game/leveltitles.h"

#include <array>
#include <map>
#include <vector>

namespace datakit::levels
{
namespace
{

constexpr int kTableSize = OBJ_CODES;

// A row holds no code, because its position supplies it: row r becomes code 23 + r, so "medkit" in
// row 33 is code 56. Inserting or removing a row would shift the code of every row after it.
struct StaticRow
{
    StaticKind kind;
    const char* name;
};

// Rows 0..66 of the static catalogue, reached by codes OBJ_STATIC0..OBJ_STATICLAST.
constexpr int kMapStatics = OBJ_STATICLAST - OBJ_STATIC0 + 1;
const StaticRow kStatics[kMapStatics] = {
    {StaticKind::Item, "gasmask"},
    {StaticKind::Block, "block24"},
    {StaticKind::Block, "block25"},
    {StaticKind::Block, "block26"},
    {StaticKind::Dressing, "deco27"},
    {StaticKind::Item, "ak47"},
    {StaticKind::Item, "alcohol"},
    {StaticKind::Item, "nukegun"},
    {StaticKind::Dressing, "deco31"},
    {StaticKind::Item, "omega"},
    {StaticKind::Dressing, "deco33"},
    {StaticKind::Trap, "trap"},
    {StaticKind::Dressing, "deco35"},
    {StaticKind::Block, "block36"},
    {StaticKind::Dressing, "deco37"},
    {StaticKind::Block, "block38"},
    {StaticKind::Item, "pw87"},
    {StaticKind::Dressing, "deco40"},
    {StaticKind::Block, "block41"},
    {StaticKind::Dressing, "deco42"},
    {StaticKind::Key1, "key1"},
    {StaticKind::Key2, "key2"},
    {StaticKind::Block, "block45"},
    {StaticKind::Dressing, "deco46"},
    {StaticKind::Item, "meat"},
    {StaticKind::Item, "water"},
    {StaticKind::Item, "clip"},
    {StaticKind::Item, "cryobow"},
    {StaticKind::Item, "nailgun"},
    {StaticKind::Treasure, "treasure100"},
    {StaticKind::Treasure, "treasure500"},
    {StaticKind::Treasure, "treasure1000"},
    {StaticKind::Treasure, "treasure5000"},
    {StaticKind::Item, "medkit"},
    {StaticKind::Dressing, "disc3"},
    {StaticKind::Block, "block58"},
    {StaticKind::Block, "disc4"},
    {StaticKind::Block, "block60"},
    {StaticKind::Dressing, "disc0"},
    {StaticKind::Block, "block62"},
    {StaticKind::Dressing, "deco63"},
    {StaticKind::Block, "block64"},
    {StaticKind::Dressing, "deco65"},
    {StaticKind::Item, "nailbelt"},
    {StaticKind::Block, "block67"},
    {StaticKind::Block, "block68"},
    {StaticKind::Item, "cells"},
    {StaticKind::Exit, "exititem"},
    {StaticKind::UsedClip, "usedclip"},
    {StaticKind::Death, "deathspot"},
    {StaticKind::Block, "block73"},
    {StaticKind::Block, "block74"},
    {StaticKind::Block, "block75"},
    {StaticKind::Block, "block76"},
    {StaticKind::Block, "block77"},
    {StaticKind::Item, "akrounds"},
    {StaticKind::Block, "block79"},
    {StaticKind::Block, "block80"},
    {StaticKind::Item, "armor"},
    {StaticKind::Item, "drink"},
    {StaticKind::Block, "block83"},
    {StaticKind::Block, "disc1"},
    {StaticKind::Block, "disc2"},
    {StaticKind::Block, "block86"},
    {StaticKind::Item, "shells"},
    {StaticKind::Dressing, "deco88"},
    {StaticKind::Block, "block89"},
};

const char* const kSoldierFacing[4] = {"e", "n", "w", "s"};
const char* const kArrowNames[NUMARROWS] = {"e", "ne", "n", "nw", "w", "sw", "s", "se"};
// Starts count clockwise from north instead, so facing 1 is east here but north for a soldier.
// Code that draws or turns a facing has to know which class it came from.
const char* const kStartFacing[4] = {"n", "e", "s", "w"};

struct SoldierGroups
{
    const char* kind;
    int stand[3]; // first code of the group for all difficulties, med and hard
};

// Patrol groups follow their stand group at OBJ_PATROL.
const SoldierGroups kSoldiers[] = {
    {"grd", {OBJ_GRD, OBJ_GRD_MED, OBJ_GRD_HARD}},
    {"ofc", {OBJ_OFC, OBJ_OFC_MED, OBJ_OFC_HARD}},
    {"ss", {OBJ_SS, OBJ_SS_MED, OBJ_SS_HARD}},
    {"dog", {OBJ_DOG, OBJ_DOG_MED, OBJ_DOG_HARD}},
    {"mut", {OBJ_MUT, OBJ_MUT_MED, OBJ_MUT_HARD}},
    {"bb", {OBJ_BB, OBJ_BB_MED, OBJ_BB_HARD}},
    {"dude", {OBJ_DUDE, OBJ_DUDE_MED, OBJ_DUDE_HARD}},
};

// A single code that has no facing and no difficulty copies. The constructor copies the fields
// unchanged into ObjInfo, and leaves facing at -1 and minDifficulty at 0.
struct Special
{
    int code;
    ObjClass cls;
    const char* name;
    bool blocks;
    bool enemy;
    BossEnd end;
};

const Special kSpecials[] = {
    {OBJ_DEADGUARD, ObjClass::Corpse, "deadguard", false, false, BossEnd::None},
    {OBJ_FAKEGORVATH, ObjClass::Boss, "fakecar", false, true, BossEnd::None},
    {OBJ_GORVATH, ObjClass::Boss, "mecha", false, true, BossEnd::None},
    {OBJ_FAT, ObjClass::Boss, "fat", false, true, BossEnd::LevelIf24},
    {OBJ_SCHABBS, ObjClass::Boss, "schabbs", false, true, BossEnd::None},
    {OBJ_GRETEL, ObjClass::Boss, "gretel", false, true, BossEnd::None},
    {OBJ_BOSS, ObjClass::Boss, "boss", false, true, BossEnd::None},
    {OBJ_GIFT, ObjClass::Boss, "gift", false, true, BossEnd::Level},
    {OBJ_GHOSTS_FIRE, ObjClass::Scenery, "fire", false, false, BossEnd::None},
    {OBJ_JUNKER, ObjClass::Person, "junker", false, false, BossEnd::None},
    {OBJ_TRAP, ObjClass::Scenery, "blade", false, false, BossEnd::None},
    {OBJ_GHOSTS_LIGHT, ObjClass::Scenery, "light", false, false, BossEnd::None},
    {OBJ_GLASS, ObjClass::Person, "doctor", false, false, BossEnd::None},
    {OBJ_SODA, ObjClass::Person, "supplies", false, false, BossEnd::None},
    {OBJ_HOTDOG, ObjClass::Person, "hotdog", false, false, BossEnd::None},
    {OBJ_CAR, ObjClass::Boss, "blob", false, true, BossEnd::LevelIf3},
    {OBJ_BRNCAR, ObjClass::Scenery, "brncar", true, false, BossEnd::None},
    {OBJ_VENT, ObjClass::Scenery, "vent", false, false, BossEnd::None},
    {OBJ_BARRELA, ObjClass::Scenery, "barrela", false, false, BossEnd::None},
    {OBJ_BARRELB, ObjClass::Scenery, "barrelb", false, false, BossEnd::None},
    {OBJ_BARRELC, ObjClass::Scenery, "barrelc", false, false, BossEnd::None},
    {OBJ_BARRELD, ObjClass::Scenery, "barreld", false, false, BossEnd::None},
    {OBJ_BARRELE, ObjClass::Scenery, "barrele", false, false, BossEnd::None},
    {OBJ_CHESHYRE, ObjClass::Boss, "cheshyre", false, true, BossEnd::Level},
    {OBJ_DEADGUY1, ObjClass::Corpse, "deadguy1", false, false, BossEnd::None},
    {OBJ_DEADGUY2, ObjClass::Corpse, "deadguy2", false, false, BossEnd::None},
    {OBJ_SODAB, ObjClass::Person, "ammovendor", false, false, BossEnd::None},
    {OBJ_COPCAR, ObjClass::Scenery, "copcar", true, false, BossEnd::None},
    {OBJ_BRNCOPCAR, ObjClass::Scenery, "brncopcar", true, false, BossEnd::None},
    {OBJ_TAXI, ObjClass::Scenery, "taxi", false, false, BossEnd::None},
    {OBJ_BRNTAXI, ObjClass::Scenery, "brntaxi", false, false, BossEnd::None},
    {OBJ_GORVATHB, ObjClass::Boss, "gorvath", false, true, BossEnd::Game},
    {OBJ_ARCADE, ObjClass::Scenery, "arcade", false, false, BossEnd::None},
    {OBJ_ARCADEB, ObjClass::Scenery, "arcadeb", true, false, BossEnd::None},
    {OBJ_BRKCOLUMN, ObjClass::Scenery, "brkcolumn", false, false, BossEnd::None},
    {OBJ_CANDLES, ObjClass::Scenery, "candles", false, false, BossEnd::None},
    {OBJ_MEAT, ObjClass::Scenery, "meatrack", false, false, BossEnd::None},
    {OBJ_SHOWER, ObjClass::Scenery, "shower", false, false, BossEnd::None},
    {OBJ_LAB, ObjClass::Person, "lab", false, false, BossEnd::None},
    {OBJ_CRATE, ObjClass::Person, "crate", false, false, BossEnd::None},
    {OBJ_BIKE, ObjClass::Scenery, "bike", true, false, BossEnd::None},
    {OBJ_ROCKA, ObjClass::Scenery, "rocka", false, false, BossEnd::None},
    {OBJ_ROCKB, ObjClass::Scenery, "rockb", false, false, BossEnd::None},
    {OBJ_BUSH, ObjClass::Scenery, "bush", false, false, BossEnd::None},
    {OBJ_PISS, ObjClass::Scenery, "piss", false, false, BossEnd::None},
    {OBJ_DEADSS, ObjClass::Corpse, "deadss", false, false, BossEnd::None},
    {OBJ_QUEEN, ObjClass::Boss, "queen", false, true, BossEnd::None},
    {OBJ_PARASITE, ObjClass::Boss, "parasite", false, true, BossEnd::None},
    {OBJ_HOSTAGEA, ObjClass::Person, "hostage.a", false, false, BossEnd::None},
    {OBJ_HOSTAGEB, ObjClass::Person, "hostage.b", false, false, BossEnd::None},
    {OBJ_HOSTAGEC, ObjClass::Person, "hostage.c", false, false, BossEnd::None},
    {OBJ_CHAIR, ObjClass::Scenery, "chair", true, false, BossEnd::None},
    {OBJ_LABCORPSE1, ObjClass::Scenery, "labcorpse1", true, false, BossEnd::None},
    {OBJ_LABCORPSE2, ObjClass::Scenery, "labcorpse2", true, false, BossEnd::None},
    {OBJ_MISTY, ObjClass::Boss, "misty", false, true, BossEnd::Level},
    {OBJ_MASK, ObjClass::Boss, "mask", false, true, BossEnd::Game},
    {OBJ_SYNTH, ObjClass::Scenery, "synth", false, false, BossEnd::None},
    {OBJ_WELL, ObjClass::Scenery, "well", true, false, BossEnd::None},
};

struct Tables
{
    std::array<ObjInfo, kTableSize> info;
    std::map<std::string, uint16_t, std::less<>> byName;
    // Stays at its defaults and answers for codes beyond the array, just as an unfilled entry does
    // for codes within it.
    ObjInfo nothing;

    // The name has to be read before the move, which may leave o.name empty. The code indexes the
    // array unchecked, so it must be below kTableSize; the highest one in use is 354. Names must
    // be unique, as a repeated one would lead to the later code only.
    void Put(int code, ObjInfo o)
    {
        byName[o.name] = static_cast<uint16_t>(code);
        info[code] = std::move(o);
    }

    Tables()
    {
        for (int f = 0; f < 4; f++)
        {
            ObjInfo o;
            o.cls = ObjClass::Start;
            o.name = std::string("start.") + kStartFacing[f];
            o.facing = f;
            Put(OBJ_START_NORTH + f, o);
        }
        for (int r = 0; r < kMapStatics; r++)
        {
            ObjInfo o;
            o.cls = ObjClass::Static;
            o.name = kStatics[r].name;
            o.statKind = kStatics[r].kind;
            o.staticRow = r;
            o.blocks = kStatics[r].kind == StaticKind::Block;
            Put(OBJ_STATIC0 + r, o);
        }
        for (int d = 0; d < NUMARROWS; d++)
        {
            ObjInfo o;
            o.cls = ObjClass::Arrow;
            o.name = std::string("arrow.") + kArrowNames[d];
            o.facing = d;
            Put(OBJ_ARROW0 + d, o);
        }
        auto mark = [&](int code, ObjClass cls, const char* name)
        {
            ObjInfo o;
            o.cls = cls;
            o.name = name;
            Put(code, o);
        };
        mark(OBJ_PUSHWALL, ObjClass::PushWall, "pushwall");
        mark(OBJ_EXITTILE, ObjClass::Victory, "victory");
        mark(OBJ_NOMIRROR, ObjClass::NoMirror, "nomirror");
        const char* groupSuffix[3] = {"", ".med", ".hard"};
        const int groupDifficulty[3] = {0, 2, 3};
        for (const SoldierGroups& s : kSoldiers)
        {
            for (int g = 0; g < 3; g++)
            {
                for (int patrol = 0; patrol < 2; patrol++)
                {
                    bool dog = std::string_view(s.kind) == "dog";
                    if (dog && !patrol)
                        continue; // there is no standing dog
                    for (int f = 0; f < 4; f++)
                    {
                        ObjInfo o;
                        o.cls = ObjClass::Soldier;
                        o.kind = s.kind;
                        o.patrol = patrol != 0;
                        o.facing = f;
                        o.minDifficulty = groupDifficulty[g];
                        o.enemy = true;
                        o.name = std::string(s.kind) + (patrol ? ".patrol." : ".stand.") +
                                 kSoldierFacing[f] + groupSuffix[g];
                        Put(SoldierCode(s.stand[g], patrol != 0, f), o);
                    }
                }
            }
        }
        for (const Special& s : kSpecials)
        {
            ObjInfo o;
            o.cls = s.cls;
            o.name = s.name;
            o.kind = s.name;
            o.blocks = s.blocks;
            o.enemy = s.enemy;
            o.bossEnd = s.end;
            Put(s.code, o);
        }
    }
};

// A local static is built by the first caller, and the language makes that safe even when several
// threads arrive together. It lives until the program ends, so references into it can be kept.
const Tables& T()
{
    static const Tables tables;
    return tables;
}

} // namespace

const ObjInfo& DescribeObject(uint16_t code)
{
    // The code is unsigned, so one upper bound is enough. Callers can pass any raw map value and
    // get a valid reference back.
    if (code >= kTableSize)
        return T().nothing;
    return T().info[code];
}

// Tries the name as written first, so a full name such as "ss.patrol.e.hard" never asks for a
// facing. Only when that fails is an east facing put in and the search repeated. An unknown name
// gives nullopt and leaves *needsFacing false.
std::optional<uint16_t> ObjectCodeByName(std::string_view name, bool* needsFacing)
{
    if (needsFacing)
        *needsFacing = false;
    const Tables& t = T();
    // The map's std::less<> lets it compare a string_view with its keys directly, without building
    // a string.
    auto it = t.byName.find(name);
    if (it != t.byName.end())
        return it->second;
    // A soldier without a facing: kind.stand[.group] or kind.patrol[.group].
    size_t dot1 = name.find('.');
    if (dot1 == std::string_view::npos)
        return std::nullopt;
    // The facing belongs between the second part and the group suffix. For "ss.patrol.hard" the
    // second dot is at 9, so the pieces join to "ss.patrol" + ".e" + ".hard", which is code 202.
    // Without a second dot the ".e" simply goes at the end.
    size_t dot2 = name.find('.', dot1 + 1);
    std::string full(name.substr(0, dot2 == std::string_view::npos ? name.size() : dot2));
    full += ".e";
    if (dot2 != std::string_view::npos)
        full += name.substr(dot2);
    it = t.byName.find(full);
    // The class test keeps the inserted facing to soldiers. "dog.stand" also ends here, because no
    // standing dog was ever entered under any facing.
    if (it == t.byName.end() || t.info[it->second].cls != ObjClass::Soldier)
        return std::nullopt;
    if (needsFacing)
        *needsFacing = true;
    return it->second;
}

// Subtracting the code's own facing leads back to the east-facing code of its group: 204 is
// "ss.patrol.w.hard", and 204 - 2 + 1 = 203 is the same soldier facing north. The input must be a
// soldier code, since other classes count facings differently or have -1, and facing must be 0 to
// 3.
uint16_t WithFacing(uint16_t soldierCode, int facing)
{
    const ObjInfo& o = DescribeObject(soldierCode);
    return static_cast<uint16_t>(soldierCode - o.facing + facing);
}

const char* LevelTitle(int levelnum)
{
    // The game's own table, so the kit and the banner never disagree.
    const char* const* kTitles = leveltitles;
    if (levelnum < 0 || levelnum >= NUMCAMPAIGNLEVELS)
        return "";
    return kTitles[levelnum];
}

int NextLevelNormal(int levelnum)
{
    return NextLevelAfter(levelnum, false);
}

int NextLevelSecret(int levelnum)
{
    int next = NextLevelAfter(levelnum, true);
    return next == levelnum ? -1 : next;
}

} // namespace datakit::levels
