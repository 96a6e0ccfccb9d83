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

constexpr int kTableSize = 360;

struct StaticRow
{
    StaticKind kind;
    const char* name;
};

// Rows 0..66 of the static catalogue, reached by codes 23..89.
const StaticRow kStatics[67] = {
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
const char* const kArrowNames[8] = {"e", "ne", "n", "nw", "w", "sw", "s", "se"};
const char* const kStartFacing[4] = {"n", "e", "s", "w"};

struct SoldierGroups
{
    const char* kind;
    int stand[3]; // codes of the east-facing stand group for groups all, med, hard (0: none)
};

// Patrol groups follow their stand group at +4.
const SoldierGroups kSoldiers[] = {
    {"grd", {108, 144, 180}},  {"ofc", {116, 152, 188}}, {"ss", {126, 162, 198}},
    {"dog", {134, 170, 206}},  {"mut", {216, 234, 252}}, {"bb", {283, 291, 299}},
    {"dude", {313, 321, 329}},
};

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
    {124, ObjClass::Corpse, "deadguard", false, false, BossEnd::None},
    {160, ObjClass::Boss, "fakecar", false, true, BossEnd::None},
    {178, ObjClass::Boss, "mecha", false, true, BossEnd::None},
    {179, ObjClass::Boss, "fat", false, true, BossEnd::LevelIf24},
    {196, ObjClass::Boss, "schabbs", false, true, BossEnd::None},
    {197, ObjClass::Boss, "gretel", false, true, BossEnd::None},
    {214, ObjClass::Boss, "boss", false, true, BossEnd::None},
    {215, ObjClass::Boss, "gift", false, true, BossEnd::Level},
    {224, ObjClass::Scenery, "fire", false, false, BossEnd::None},
    {225, ObjClass::Person, "junker", false, false, BossEnd::None},
    {226, ObjClass::Scenery, "blade", false, false, BossEnd::None},
    {227, ObjClass::Scenery, "light", false, false, BossEnd::None},
    {260, ObjClass::Person, "doctor", false, false, BossEnd::None},
    {261, ObjClass::Person, "supplies", false, false, BossEnd::None},
    {262, ObjClass::Person, "hotdog", false, false, BossEnd::None},
    {263, ObjClass::Boss, "blob", false, true, BossEnd::LevelIf3},
    {264, ObjClass::Scenery, "brncar", true, false, BossEnd::None},
    {265, ObjClass::Scenery, "vent", false, false, BossEnd::None},
    {266, ObjClass::Scenery, "barrela", false, false, BossEnd::None},
    {267, ObjClass::Scenery, "barrelb", false, false, BossEnd::None},
    {268, ObjClass::Scenery, "barrelc", false, false, BossEnd::None},
    {269, ObjClass::Scenery, "barreld", false, false, BossEnd::None},
    {270, ObjClass::Scenery, "barrele", false, false, BossEnd::None},
    {271, ObjClass::Boss, "cheshyre", false, true, BossEnd::Level},
    {273, ObjClass::Corpse, "deadguy1", false, false, BossEnd::None},
    {274, ObjClass::Corpse, "deadguy2", false, false, BossEnd::None},
    {275, ObjClass::Person, "ammovendor", false, false, BossEnd::None},
    {276, ObjClass::Scenery, "copcar", true, false, BossEnd::None},
    {277, ObjClass::Scenery, "brncopcar", true, false, BossEnd::None},
    {278, ObjClass::Scenery, "taxi", false, false, BossEnd::None},
    {279, ObjClass::Scenery, "brntaxi", false, false, BossEnd::None},
    {280, ObjClass::Boss, "gorvath", false, true, BossEnd::Game},
    {281, ObjClass::Scenery, "arcade", false, false, BossEnd::None},
    {282, ObjClass::Scenery, "arcadeb", true, false, BossEnd::None},
    {307, ObjClass::Scenery, "brkcolumn", false, false, BossEnd::None},
    {308, ObjClass::Scenery, "candles", false, false, BossEnd::None},
    {309, ObjClass::Scenery, "meatrack", false, false, BossEnd::None},
    {310, ObjClass::Scenery, "shower", false, false, BossEnd::None},
    {311, ObjClass::Person, "lab", false, false, BossEnd::None},
    {312, ObjClass::Person, "crate", false, false, BossEnd::None},
    {337, ObjClass::Scenery, "bike", true, false, BossEnd::None},
    {338, ObjClass::Scenery, "rocka", false, false, BossEnd::None},
    {339, ObjClass::Scenery, "rockb", false, false, BossEnd::None},
    {340, ObjClass::Scenery, "bush", false, false, BossEnd::None},
    {341, ObjClass::Scenery, "piss", false, false, BossEnd::None},
    {342, ObjClass::Corpse, "deadss", false, false, BossEnd::None},
    {343, ObjClass::Boss, "queen", false, true, BossEnd::None},
    {344, ObjClass::Boss, "parasite", false, true, BossEnd::None},
    {345, ObjClass::Person, "hostage.a", false, false, BossEnd::None},
    {346, ObjClass::Person, "hostage.b", false, false, BossEnd::None},
    {347, ObjClass::Person, "hostage.c", false, false, BossEnd::None},
    {348, ObjClass::Scenery, "chair", true, false, BossEnd::None},
    {349, ObjClass::Scenery, "labcorpse1", true, false, BossEnd::None},
    {350, ObjClass::Scenery, "labcorpse2", true, false, BossEnd::None},
    {351, ObjClass::Boss, "misty", false, true, BossEnd::Level},
    {352, ObjClass::Boss, "mask", false, true, BossEnd::Game},
    {353, ObjClass::Scenery, "synth", false, false, BossEnd::None},
    {354, ObjClass::Scenery, "well", true, false, BossEnd::None},
};

struct Tables
{
    std::array<ObjInfo, kTableSize> info;
    std::map<std::string, uint16_t, std::less<>> byName;
    ObjInfo nothing;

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
            Put(19 + f, o);
        }
        for (int r = 0; r < 67; r++)
        {
            ObjInfo o;
            o.cls = ObjClass::Static;
            o.name = kStatics[r].name;
            o.statKind = kStatics[r].kind;
            o.staticRow = r;
            o.blocks = kStatics[r].kind == StaticKind::Block;
            Put(23 + r, o);
        }
        for (int d = 0; d < 8; d++)
        {
            ObjInfo o;
            o.cls = ObjClass::Arrow;
            o.name = std::string("arrow.") + kArrowNames[d];
            o.facing = d;
            Put(90 + d, o);
        }
        auto mark = [&](int code, ObjClass cls, const char* name)
        {
            ObjInfo o;
            o.cls = cls;
            o.name = name;
            Put(code, o);
        };
        mark(kPushWallMark, ObjClass::PushWall, "pushwall");
        mark(kVictoryMark, ObjClass::Victory, "victory");
        mark(kNoMirrorMark, ObjClass::NoMirror, "nomirror");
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
                        Put(s.stand[g] + patrol * 4 + f, o);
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

const Tables& T()
{
    static const Tables tables;
    return tables;
}

} // namespace

const ObjInfo& DescribeObject(uint16_t code)
{
    if (code >= kTableSize)
        return T().nothing;
    return T().info[code];
}

std::optional<uint16_t> ObjectCodeByName(std::string_view name, bool* needsFacing)
{
    if (needsFacing)
        *needsFacing = false;
    const Tables& t = T();
    auto it = t.byName.find(name);
    if (it != t.byName.end())
        return it->second;
    // A soldier without a facing: kind.stand[.group] or kind.patrol[.group].
    size_t dot1 = name.find('.');
    if (dot1 == std::string_view::npos)
        return std::nullopt;
    size_t dot2 = name.find('.', dot1 + 1);
    std::string full(name.substr(0, dot2 == std::string_view::npos ? name.size() : dot2));
    full += ".e";
    if (dot2 != std::string_view::npos)
        full += name.substr(dot2);
    it = t.byName.find(full);
    if (it == t.byName.end() || t.info[it->second].cls != ObjClass::Soldier)
        return std::nullopt;
    if (needsFacing)
        *needsFacing = true;
    return it->second;
}

uint16_t WithFacing(uint16_t soldierCode, int facing)
{
    const ObjInfo& o = DescribeObject(soldierCode);
    return static_cast<uint16_t>(soldierCode - o.facing + facing);
}

const char* LevelTitle(int levelnum)
{
    // The game's own table, so the kit and the banner never disagree.
    const char* const* kTitles = leveltitles;
    static_assert(NUMLEVELTITLES == kCampaignLevels);
    if (levelnum < 0 || levelnum >= kCampaignLevels)
        return "";
    return kTitles[levelnum];
}

int NextLevelNormal(int levelnum)
{
    if (levelnum == 23)
        return 7;
    if (levelnum == 24)
        return 20;
    return levelnum + 1;
}

int NextLevelSecret(int levelnum)
{
    if (levelnum == 6)
        return 23;
    if (levelnum == 19)
        return 24;
    return -1;
}

} // namespace datakit::levels
