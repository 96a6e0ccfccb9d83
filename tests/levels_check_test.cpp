// The level checker: a sound level passes, and broken maps are each
// rejected with the rule they break and the tile where it happens.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "level_check.h"
#include "level_codes.h"
#include "levels_test_support.h"

using namespace levels_test;
using namespace datakit::levels;

namespace
{

Report Check(const std::string& legend, const std::string& grid, int levelnum = 0)
{
    datakit::Level l;
    std::string error;
    Report r;
    if (!Build(Source(legend, grid, levelnum), &l, &error))
    {
        ADD_FAILURE() << error;
        return r;
    }
    CheckLevel(levelnum, l, &r);
    return r;
}

bool HasAt(const Report& r, const std::string& rule, int x, int y)
{
    for (const Finding& f : r.findings)
        if (f.rule == rule && f.x == x && f.y == y)
            return true;
    return false;
}

// A small sound level: a locked door whose key lies on the near side, a
// push wall with a reward behind it, an exit switch on a west face.
const char* kGood = "##########\n"
                    "#@..k#..X#\n"
                    "#....1...#\n"
                    "###P######\n"
                    "#..*.#####\n"
                    "#....#####\n"
                    "##########\n";

} // namespace

TEST(LevelCheck, ASoundLevelPasses)
{
    Report r = Check("", kGood);
    EXPECT_EQ(r.Errors(), 0) << r.Format();
    EXPECT_EQ(r.Warnings(), 0) << r.Format();
}

TEST(LevelCheck, BrokenMapsAreRejectedWithTheirReason)
{
    struct Case
    {
        const char* what;
        std::string legend;
        std::string grid;
        const char* rule;
        int x, y; // -1: the level as a whole
        int levelnum = 0;
    } cases[] = {
        {"unreachable exit", "",
         "##########\n"
         "#@...#..X#\n"
         "#....#...#\n"
         "##########\n",
         "exit", -1, -1},
        {"key behind its own door", "",
         "##########\n"
         "#@...1.kX#\n"
         "#....#...#\n"
         "##########\n",
         "locked-door", 5, 1},
        {"two starts", "",
         "##########\n"
         "#@.....@X#\n"
         "##########\n",
         "start", 7, 1},
        {"door without walls beside it", "o door orient=v\n",
         "##########\n"
         "#@...o..X#\n"
         "#........#\n"
         "##########\n",
         "door-walls", 5, 1},
        {"door without floor across", "o door orient=h\n",
         "##########\n"
         "#@..#o#.X#\n"
         "#...#.#..#\n"
         "##########\n",
         "door-sides", 5, 1},
        {"lock no key opens", "3 door 3\n",
         "##########\n"
         "#@...3..X#\n"
         "##########\n",
         "door-lock", 5, 1},
        {"no start", "",
         "##########\n"
         "#.......X#\n"
         "##########\n",
         "start", -1, -1},
        {"floor at the map edge", "",
         ".#########\n"
         "#@.....X##\n"
         "##########\n",
         "border", 0, 0},
        {"switch facing north", "",
         "####X#####\n"
         "#@.......#\n"
         "##########\n",
         "switch-face", 4, 0},
        {"secret exit on a level without one", "",
         "##########\n"
         "#@...+SSX#\n"
         "#....#####\n"
         "######X###\n",
         "secret-exit", -1, -1, 2},
        {"level 6 lacks its secret exit", "", kGood, "secret-exit", -1, -1, 6},
        {"game ends too early", "",
         "##########\n"
         "#@.....VX#\n"
         "##########\n",
         "game-end", 7, 1},
        {"last level has an ordinary exit", "", kGood, "last-exit", -1, -1, 22},
        {"victory run into a wall", "",
         "##########\n"
         "#@......V#\n"
         "##########\n",
         "victory-run", 8, 1, 22},
        {"patrol walks into a wall", "g floor grd.patrol.n\n",
         "##########\n"
         "#@..g...X#\n"
         "##########\n",
         "patrol-start", 4, 1},
        {"push wall that jams the way", "",
         "##########\n"
         "#@..+..X##\n"
         "#...#P####\n"
         "#...#.####\n"
         "#..h..####\n"
         "##########\n",
         "pushwall-blocks", 5, 2},
        {"push wall that cannot move", "",
         "##########\n"
         "#@..P#..X#\n"
         "#........#\n"
         "##########\n",
         "pushwall-stuck", 4, 1},
        {"blocking object in a doorway", "b door obj=24\n",
         "##########\n"
         "#@...#..X#\n"
         "#....b...#\n"
         "##########\n",
         "object-on-door", 5, 2},
        {"locked door whose key is on no tile", "",
         "##########\n"
         "#@..k.2.X#\n"
         "##########\n",
         "door-key", 6, 1},
        {"boss-ended level without its boss", "",
         "##########\n"
         "#@....####\n"
         "##########\n",
         "exit", -1, -1, 3},
    };
    for (const Case& c : cases)
    {
        Report r = Check(c.legend, c.grid, c.levelnum);
        EXPECT_GT(r.Errors(), 0) << c.what;
        EXPECT_TRUE(HasAt(r, c.rule, c.x, c.y)) << c.what << "\n" << r.Format();
    }
}

TEST(LevelCheck, TooManyDoorsAreCounted)
{
    // 70 doors in closets along a corridor (two rows of 35 would be too
    // wide: use four rows of closets).
    std::string grid;
    std::string closets = "#", doors = "#";
    for (int i = 0; i < 18; i++)
    {
        closets += ".#";
        doors += "+#";
    }
    closets += "#";
    doors += "#";
    std::string wall(closets.size(), '#');
    std::string corridor = "#" + std::string(closets.size() - 2, '.') + "#";
    std::string corridorStart = corridor;
    corridorStart[1] = '@';
    corridorStart[corridorStart.size() - 2] = 'E';
    grid = wall + "\n" + closets + "\n" + doors + "\n" + corridorStart + "\n" + doors + "\n" +
           closets + "\n" + wall + "\n" + closets + "\n" + doors + "\n" + corridor + "\n" + doors +
           "\n" + closets + "\n" + wall + "\n";
    // 72 closets, but only 36 rooms may be handed out: give the second block
    // the areas of the first by hand.
    std::string legend = "";
    datakit::Level l;
    std::string error;
    std::string src = Source(legend, grid);
    // Build with hand-given areas: every floor tile area 1 except corridors.
    ASSERT_FALSE(Build(src, &l, &error)) << "72 closets need more than 36 areas";
    std::string flat = src;
    for (char& ch : flat)
        if (ch == '.')
            ch = 'a';
    flat.insert(flat.find("legend\n") + 7, "a floor area=1\n");
    // Corridors and closets now all claim area 1; doors join area 1 to itself.
    ASSERT_TRUE(Build(flat, &l, &error)) << error;
    Report r;
    CheckLevel(0, l, &r);
    EXPECT_TRUE(r.Has("door-limit")) << r.Format();
    EXPECT_NE(r.Format().find("65th door"), std::string::npos);
}

TEST(LevelCheck, ThePushWallRewardAndAreaRulesAreReported)
{
    // Nothing behind the push wall: a warning, not an error.
    Report r = Check("", "##########\n"
                         "#@..k#..X#\n"
                         "#....1...#\n"
                         "###P######\n"
                         "#....#####\n"
                         "#....#####\n"
                         "##########\n");
    EXPECT_EQ(r.Errors(), 0) << r.Format();
    EXPECT_TRUE(r.Has("pushwall-empty"));

    // Hand-made planes: two floor areas touching without a door, a floor
    // with code 0 beside the rooms, an ambush with no floor beside it.
    datakit::Level l;
    std::string error;
    ASSERT_TRUE(Build(Source("", kGood), &l, &error)) << error;
    l.planes[0][1 * 64 + 2] = AREA_CODE0 + 9;
    l.planes[0][2 * 64 + 2] = 0;
    Report r2;
    CheckLevel(0, l, &r2);
    EXPECT_TRUE(r2.Has("area-mix")) << r2.Format();
    EXPECT_TRUE(HasAt(r2, "floor-area", 2, 2)) << r2.Format();
    EXPECT_NE(r2.Format().find("level 0 \"Awakening\" tile (2,2) [floor-area]"), std::string::npos)
        << r2.Format();
}

TEST(LevelCheck, TheCampaignSequenceIsChecked)
{
    datakit::DataSet set;
    datakit::Level l;
    std::string error;
    ASSERT_TRUE(Build(Source("", kGood), &l, &error)) << error;
    set.levels[0] = l;
    Report r = CheckDataSet(set);
    EXPECT_TRUE(r.Has("level-missing"));
    EXPECT_TRUE(r.Has("sequence")) << "level 0's exit leads to the missing level 1";
}

// A level's own legend may give a shared character another meaning; the map
// then reads wrong to anyone who knows the shared legend, so the checker
// warns with the legend's line. Restating the shared meaning is no change.
TEST(LevelCheck, ALegendThatRedefinesASharedCharacterIsAWarning)
{
    datakit::Level l;
    datakit::levels::LevelInfo info;
    std::string error;
    std::string text = Source("V floor victory\nK wall 82\nt floor treasure100\n", kGood);
    ASSERT_TRUE(BuildLevel(DefaultKit(), {"test.txt", text}, &l, &info, &error)) << error;
    Report r;
    CheckLegend(0, info, &r);
    ASSERT_EQ(r.findings.size(), 1u) << r.Format();
    const Finding& f = r.findings[0];
    EXPECT_FALSE(f.error);
    EXPECT_EQ(f.rule, "legend-override");
    EXPECT_EQ(f.line, 7) << "the legend line of K";
    EXPECT_NE(f.message.find("'K' means \"floor key2\""), std::string::npos) << f.message;
    EXPECT_NE(f.message.find("\"wall 82\""), std::string::npos) << f.message;
    EXPECT_NE(r.Format().find("source line 7 [legend-override]"), std::string::npos) << r.Format();
}

// Level 22 as it stood when its legend turned K into a wall: the blue key
// was never placed, so the door to the end-of-game trigger could not open
// and only a boss could end the game. The checker names both faults.
TEST(LevelCheck, TheLevelWhoseBlueKeyWasNeverPlacedIsCaught)
{
    std::ifstream in(std::string(BRENMOOR_SOURCE_DIR) +
                     "/tests/fixtures/level22_key_never_placed.txt");
    ASSERT_TRUE(in) << "the fixture is missing";
    std::stringstream text;
    text << in.rdbuf();
    datakit::Level l;
    datakit::levels::LevelInfo info;
    std::string error;
    ASSERT_TRUE(BuildLevel(DefaultKit(), {"level22.txt", text.str()}, &l, &info, &error)) << error;
    Report r;
    CheckLegend(22, info, &r);
    CheckLevel(22, l, &r);
    EXPECT_TRUE(HasAt(r, "door-key", 31, 9)) << r.Format();
    bool keyWarned = false;
    for (const Finding& f : r.findings)
        keyWarned |= f.rule == "legend-override" && !f.error &&
                     f.message.find("'K' means \"floor key2\"") != std::string::npos;
    EXPECT_TRUE(keyWarned) << r.Format();
    EXPECT_GT(r.Errors(), 0);
}
