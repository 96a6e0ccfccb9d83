// The default campaign: all twenty-five levels build from their sources and
// pass the level checker without an error or a warning; every boss-ended
// level has its boss and the two secret exits lead where the level sequence
// says; every static and piece of scenery that can be placed lies on some
// level; and every level offers a few minutes of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "datakit/articles/article_sources.h"
#include "datakit/articles/default_articles.h"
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
        EXPECT_EQ(set.levels[n].has_value(), n < NUMCAMPAIGNLEVELS) << "map slot " << n;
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

// Every level source reads with the shared legend: no level gives one of
// its characters a meaning of its own.
TEST(LevelCampaign, NoLevelRedefinesTheSharedLegend)
{
    const EmbeddedFile* legend = FindEmbeddedLevelSource("legend.txt");
    const EmbeddedFile* themes = FindEmbeddedLevelSource("themes.txt");
    ASSERT_TRUE(legend && themes);
    auto text = [](const EmbeddedFile& f) {
        return SourceFile{f.name, std::string(reinterpret_cast<const char*>(f.data), f.size)};
    };
    Kit kit;
    std::string error;
    ASSERT_TRUE(ParseKit(text(*legend), text(*themes), &kit, &error)) << error;
    int levels = 0;
    for (const EmbeddedFile& f : EmbeddedLevelSources())
    {
        if (std::string(f.name).rfind("level", 0) != 0)
            continue;
        datakit::Level level;
        LevelInfo info;
        ASSERT_TRUE(BuildLevel(kit, text(f), &level, &info, &error)) << error;
        Report r;
        CheckLegend(info.levelnum, info, &r);
        EXPECT_EQ(r.findings.size(), 0u) << f.name << "\n" << r.Format();
        levels++;
    }
    EXPECT_EQ(levels, NUMCAMPAIGNLEVELS);
}

TEST(LevelCampaign, TheCampaignUsesTheGame)
{
    datakit::DataSet set;
    std::string error;
    ASSERT_TRUE(datakit::AddDefaultLevels(set, &error)) << error;
    std::set<std::string> bosses, soldiers;
    int pushwalls = 0, ambushes = 0, locked = 0, textured = 0;
    for (int n = 0; n < NUMCAMPAIGNLEVELS; n++)
    {
        const datakit::Level& l = *set.levels[n];
        for (int i = 0; i < 64 * 64; i++)
        {
            const ObjInfo& o = DescribeObject(l.planes[1][i]);
            if (o.cls == ObjClass::Boss)
                bosses.insert(o.name);
            if (o.cls == ObjClass::Soldier)
                soldiers.insert(o.kind + (o.minDifficulty ? std::to_string(o.minDifficulty) : ""));
            pushwalls += l.planes[1][i] == OBJ_PUSHWALL;
            ambushes += l.planes[0][i] == AMBUSH_CODE;
            locked += IsDoorCode(l.planes[0][i]) && DoorCodeLock(l.planes[0][i]) != 0;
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

// Every static, item, piece of scenery and person (civilians, hostages,
// traders) a level maker can place lies on at least one campaign level, so
// each one is seen in play. Kinds that only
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
    for (int n = 0; n < NUMCAMPAIGNLEVELS; n++)
        for (uint16_t code : set.levels[n]->planes[1])
            used.insert(DescribeObject(code).name);
    int kinds = 0;
    for (int code = 0; code <= 0xFFFF; code++)
    {
        const ObjInfo& o = DescribeObject(static_cast<uint16_t>(code));
        if (o.cls != ObjClass::Static && o.cls != ObjClass::Scenery && o.cls != ObjClass::Corpse &&
            o.cls != ObjClass::Person)
            continue;
        kinds++;
        if (notPlaced.count(o.name))
            EXPECT_FALSE(used.count(o.name)) << o.name << " (code " << code << ") is placed";
        else
            EXPECT_TRUE(used.count(o.name)) << o.name << " (code " << code << ") lies on no level";
    }
    EXPECT_GT(kinds, 67); // the 67 static rows and the scenery were all looked at
}

// Each level is more than a corridor to the exit: a real walk from the start
// to the nearest way out (an exit switch reached from a floor beside it, an
// exit or end trigger, or a boss whose death ends the level), a good floor
// to explore, and enemies to meet on the normal difficulty. Locks are
// ignored and push walls walked through, so the route counted is never
// longer than the one a player must take.
TEST(LevelCampaign, EveryLevelOffersAFewMinutesOfPlay)
{
    datakit::DataSet set;
    std::string error;
    ASSERT_TRUE(datakit::AddDefaultLevels(set, &error)) << error;
    constexpr int N = 64;
    for (int n = 0; n < NUMCAMPAIGNLEVELS; n++)
    {
        SCOPED_TRACE(n);
        const datakit::Level& l = *set.levels[n];
        auto W = [&](int x, int y) { return l.planes[0][y * N + x]; };
        auto O = [&](int x, int y) { return l.planes[1][y * N + x]; };
        int floor = 0, enemies = 0, start = -1;
        for (int i = 0; i < N * N; i++)
        {
            floor += IsAreaCode(l.planes[0][i]);
            const ObjInfo& o = DescribeObject(l.planes[1][i]);
            enemies += (o.cls == ObjClass::Soldier || o.cls == ObjClass::Boss) && o.enemy &&
                       o.minDifficulty <= 2;
            if (o.cls == ObjClass::Start)
                start = i;
        }
        ASSERT_GE(start, 0);
        std::vector<int> dist(N * N, -1);
        std::deque<int> queue{start};
        dist[start] = 0;
        int route = -1;
        while (!queue.empty() && route < 0)
        {
            int i = queue.front();
            queue.pop_front();
            int x = i % N, y = i / N;
            const ObjInfo& here = DescribeObject(O(x, y));
            if (here.cls == ObjClass::Victory ||
                (here.cls == ObjClass::Static && here.statKind == StaticKind::Exit) ||
                (here.cls == ObjClass::Boss && here.bossEnd != BossEnd::None))
                route = dist[i];
            const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
            for (int d = 0; d < 4 && route < 0; d++)
            {
                int nx = x + dx[d], ny = y + dy[d];
                if (nx < 0 || ny < 0 || nx >= N || ny >= N)
                    continue;
                if (W(nx, ny) == EXITSWITCH_CODE && (d == 0 || d == 1))
                    route = dist[i];
                int j = ny * N + nx;
                if (dist[j] < 0 && (IsAreaCode(W(nx, ny)) || IsDoorCode(W(nx, ny)) ||
                                    W(nx, ny) == AMBUSH_CODE || O(nx, ny) == OBJ_PUSHWALL))
                {
                    dist[j] = dist[i] + 1;
                    queue.push_back(j);
                }
            }
        }
        // The campaign has 53 to 122 tiles of route (30 on level 3, where a
        // boss ends it), 2100 to 3400 tiles of floor and 30 to 57 enemies.
        EXPECT_GE(route, 25) << "tiles on the shortest way out";
        EXPECT_GE(floor, 2000) << "floor tiles";
        EXPECT_GE(enemies, 25) << "enemies on the normal difficulty";
    }
}

// The reading objects and the articles they open (the file named by the
// level and the object's character, 0 to 4): every level that has a log
// text of its own has something to read it from, and on a level with many
// reading objects each kind of them (diary, desk computer, kiosk, data
// disc, terminal) reads a text of its own.
TEST(LevelCampaign, EveryLogTextIsReadAndManyReadingObjectsHaveTheirOwn)
{
    datakit::DataSet set;
    std::string error;
    ASSERT_TRUE(datakit::AddDefaultLevels(set, &error)) << error;
    std::map<std::string, std::string> articles;
    for (const auto& [stem, text] : datakit::DefaultArticles())
        articles[stem] = text;
    std::set<std::string> sources;
    for (int i = 0; i < datakit::kNumArticleSources; i++)
        sources.insert(datakit::kArticleSources[i].stem);
    int levelsWithMany = 0;
    for (int n = 0; n < NUMCAMPAIGNLEVELS; n++)
    {
        SCOPED_TRACE(n);
        std::map<char, int> objects; // by article character
        for (uint16_t code : set.levels[n]->planes[1])
        {
            const std::string& name = DescribeObject(code).name;
            if (name.size() == 5 && name.rfind("disc", 0) == 0)
                objects[name[4]]++;
        }
        const std::string stem = "NPC" + std::string(n + 1 < 10 ? "0" : "") + std::to_string(n + 1);
        if (sources.count(stem))
        {
            EXPECT_FALSE(objects.empty())
                << stem << " is written but no object on the level reads it";
        }
        int total = 0;
        std::set<std::string> texts;
        for (const auto& [c, count] : objects)
        {
            total += count;
            ASSERT_TRUE(articles.count(stem + c)) << stem << c;
            texts.insert(articles.at(stem + c));
        }
        if (total >= 5)
        {
            levelsWithMany++;
            EXPECT_EQ(texts.size(), objects.size())
                << total << " reading objects of " << objects.size() << " kinds share texts";
        }
    }
    EXPECT_GE(levelsWithMany, 10);
}
