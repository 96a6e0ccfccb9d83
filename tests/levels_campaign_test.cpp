// The default campaign: all twenty-five levels build from their sources and
// pass the level checker without an error or a warning; every boss-ended
// level has its boss and the two secret exits lead where the level sequence
// says; every static and piece of scenery that can be placed lies on some
// level.
#include <gtest/gtest.h>

#include <set>

#include "default_levels.h"
#include "level_check.h"
#include "level_codes.h"

using namespace datakit::levels;

TEST(LevelCampaign, EveryLevelBuildsAndPassesTheChecker)
{
    datakit::DataSet set;
    std::string error;
    ASSERT_TRUE(datakit::AddDefaultLevels(set, &error)) << error;
    for (int n = 0; n < datakit::kNumMaps; n++)
    {
        EXPECT_EQ(set.levels[n].has_value(), n < kCampaignLevels) << "map slot " << n;
        if (set.levels[n])
        {
            EXPECT_LE(set.levels[n]->name.size(), 15u);
            EXPECT_FALSE(set.levels[n]->name.empty());
        }
    }
    Report r = CheckDataSet(set);
    EXPECT_EQ(r.Errors(), 0) << r.Format(&set);
    EXPECT_EQ(r.Warnings(), 0) << r.Format(&set);
}

TEST(LevelCampaign, TheCampaignUsesTheGame)
{
    datakit::DataSet set;
    std::string error;
    ASSERT_TRUE(datakit::AddDefaultLevels(set, &error)) << error;
    std::set<std::string> bosses, soldiers;
    int pushwalls = 0, ambushes = 0, locked = 0, textured = 0;
    for (int n = 0; n < kCampaignLevels; n++)
    {
        const datakit::Level& l = *set.levels[n];
        for (int i = 0; i < 64 * 64; i++)
        {
            const ObjInfo& o = DescribeObject(l.planes[1][i]);
            if (o.cls == ObjClass::Boss)
                bosses.insert(o.name);
            if (o.cls == ObjClass::Soldier)
                soldiers.insert(o.kind + (o.minDifficulty ? std::to_string(o.minDifficulty) : ""));
            pushwalls += l.planes[1][i] == kPushWallMark;
            ambushes += l.planes[0][i] == kAmbushCode;
            locked += IsDoorCode(l.planes[0][i]) && DoorLock(l.planes[0][i]) != 0;
            textured += l.planes[2][i] != 0;
        }
    }
    for (const char* b : {"boss", "gretel", "mecha", "gorvath", "mask", "schabbs", "queen", "misty",
                          "gift", "fat", "fakecar", "cheshyre", "blob", "parasite"})
        EXPECT_TRUE(bosses.count(b)) << b;
    // The bb family is left out of the campaign on purpose: its sprite
    // numbers fall on the bosses' in the state layout, so a bb soldier
    // would look like a boss.
    for (const char* k : {"grd", "ofc", "ss", "dog", "mut", "dude"})
        for (const char* g : {"", "2", "3"})
            EXPECT_TRUE(soldiers.count(std::string(k) + g)) << k << g;
    for (const char* g : {"", "2", "3"})
        EXPECT_FALSE(soldiers.count(std::string("bb") + g)) << "a bb soldier is placed";
    EXPECT_GT(pushwalls, 0);
    EXPECT_GT(ambushes, 0);
    EXPECT_GT(locked, 0);
    EXPECT_GT(textured, 0);
}

// Every static, item and piece of scenery a level maker can place lies on at
// least one campaign level, so each one is seen in play. Kinds that only
// turn up when something drops them are left out, each with its reason.
TEST(LevelCampaign, EveryPlaceableThingLiesSomewhere)
{
    const std::set<std::string> notPlaced = {
        // Soldiers drop it when they die. Placed on a map it is a plain
        // sprite that cannot be picked up, so no level should hold one.
        "usedclip",
    };
    datakit::DataSet set;
    std::string error;
    ASSERT_TRUE(datakit::AddDefaultLevels(set, &error)) << error;
    std::set<std::string> used;
    for (int n = 0; n < kCampaignLevels; n++)
        for (uint16_t code : set.levels[n]->planes[1])
            used.insert(DescribeObject(code).name);
    int kinds = 0;
    for (int code = 0; code <= 0xFFFF; code++)
    {
        const ObjInfo& o = DescribeObject(static_cast<uint16_t>(code));
        if (o.cls != ObjClass::Static && o.cls != ObjClass::Scenery && o.cls != ObjClass::Corpse)
            continue;
        kinds++;
        if (notPlaced.count(o.name))
            EXPECT_FALSE(used.count(o.name)) << o.name << " (code " << code << ") is placed";
        else
            EXPECT_TRUE(used.count(o.name)) << o.name << " (code " << code << ") lies on no level";
    }
    EXPECT_GT(kinds, 67); // the 67 static rows and the scenery were all looked at
}
