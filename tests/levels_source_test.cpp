// The level source format: how a source becomes map planes, and the
// messages a wrong source gets.
#include <gtest/gtest.h>

#include "level_codes.h"
#include "levels_test_support.h"

using namespace levels_test;
using namespace datakit::levels;

TEST(LevelSource, RoomsBetweenDoorsGetTheirOwnAreasAndDoorsTheirDirection)
{
    // Two rooms joined by a door in a north-south wall, a third below
    // through a door in an east-west wall; a secret room behind a push
    // wall shares the room it opens from; the secret-exit room is area 0.
    std::string grid = "#########\n"
                       "#@..+...#\n"
                       "#...#.,.#\n"
                       "##+######\n"
                       "#...P..##\n"
                       "###+#####\n"
                       "#SSX#####\n"
                       "#########\n";
    datakit::Level l;
    std::string error;
    ASSERT_TRUE(Build(Source("", grid), &l, &error)) << error;
    int a = At(l, 0, 1, 1), b = At(l, 0, 5, 1), c = At(l, 0, 1, 4);
    EXPECT_TRUE(IsAreaCode(a) && IsAreaCode(b) && IsAreaCode(c));
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(b, c);
    EXPECT_NE(a, AREA_CODE0) << "area 0 is kept for the secret exit";
    EXPECT_EQ(At(l, 0, 4, 1), DoorCode(0, true)) << "passed east-west: vertical";
    EXPECT_EQ(At(l, 0, 2, 3), DoorCode(0, false));
    EXPECT_EQ(At(l, 0, 6, 2), AMBUSH_CODE);
    EXPECT_EQ(At(l, 0, 4, 4), 9) << "push wall keeps the theme's main wall";
    EXPECT_EQ(At(l, 1, 4, 4), OBJ_PUSHWALL);
    EXPECT_EQ(At(l, 0, 6, 4), c) << "the room behind the push wall joins the room before it";
    EXPECT_EQ(At(l, 0, 1, 6), AREA_CODE0);
    EXPECT_EQ(At(l, 0, 3, 6), EXITSWITCH_CODE);
    EXPECT_EQ(At(l, 1, 1, 1), 19 + 1) << "start facing east from the header";
    EXPECT_EQ(At(l, 0, 20, 20), 9) << "tiles beyond the grid are the main wall";
    EXPECT_EQ(l.name, "Test");
}

TEST(LevelSource, SoldiersFaceTheLongestOpenLineAndTexturesFollowTheSource)
{
    std::string legend = "g floor grd.stand.med\nd floor dog.patrol tex=0x0102\n"
                         "o floor ofc.stand.s.hard\n";
    // The soldier at (1, 1) has seven floor tiles to the east against two to the south, so he
    // faces east; the dog at (1, 3) has open floor only to the north. The officer names his
    // direction and keeps south, although his open side is east.
    std::string grid = "##########\n"
                       "#g.......#\n"
                       "#.#######\n"
                       "#d#o.####\n"
                       "##########\n";
    std::string text = Source(legend, grid);
    // The first 'legend' in the text is the section line, so these lines land in the header. (1,
    // 1) lies in the rectangle and gets 0x0506, (5, 1) outside it falls back to the level-wide
    // 0x0304, and the dog's tile takes 0x0102 from its legend entry.
    text.insert(text.find("legend"), "tex 0x0304\ntexrect 1 1 3 1 0x0506\n");
    datakit::Level l;
    std::string error;
    ASSERT_TRUE(Build(text, &l, &error)) << error;
    EXPECT_EQ(DescribeObject(At(l, 1, 1, 1)).name, "grd.stand.e.med");
    EXPECT_EQ(DescribeObject(At(l, 1, 1, 3)).name, "dog.patrol.n");
    EXPECT_EQ(DescribeObject(At(l, 1, 3, 3)).name, "ofc.stand.s.hard");
    EXPECT_EQ(At(l, 2, 1, 1), 0x0506);
    EXPECT_EQ(At(l, 2, 5, 1), 0x0304);
    EXPECT_EQ(At(l, 2, 1, 3), 0x0102);
    EXPECT_EQ(At(l, 2, 0, 0), 0) << "walls carry no floor texture";
}

// Each pair is checked both ways, so a name here must be spelled exactly as DescribeObject returns
// it.
TEST(LevelSource, ObjectNamesCoverTheCodeGroups)
{
    struct Case
    {
        const char* name;
        int code;
    } cases[] = {
        {"start.n", 19},
        {"gasmask", 23},
        {"exititem", 70},
        {"block89", 89},
        {"arrow.se", 97},
        {"grd.stand.e", 108},
        {"grd.patrol.s", 115},
        {"ss.stand.n.med", 163},
        {"dog.patrol.w.hard", 212},
        {"mut.patrol.s.med", 241},
        {"bb.stand.e.hard", 299},
        {"dude.patrol.s", 320},
        {"mask", 352},
        {"well", 354},
        {"hostage.c", 347},
    };
    for (const Case& c : cases)
    {
        auto code = ObjectCodeByName(c.name);
        // Stops the test on an unknown name, because the next check dereferences the result.
        ASSERT_TRUE(code) << c.name;
        EXPECT_EQ(*code, c.code) << c.name;
        EXPECT_EQ(DescribeObject(static_cast<uint16_t>(c.code)).name, c.name);
    }
    EXPECT_FALSE(ObjectCodeByName("dog.stand.e")) << "there is no standing dog";
}

TEST(LevelSource, WrongSourcesAreRejectedWithFileLineAndColumn)
{
    struct Case
    {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"unknown character", Source("", "#####\n#@.Z#\n#####\n"),
         "test.txt:8:4: unknown map character 'Z'"},
        {"door with open sides", Source("", "#####\n#@+.#\n#...#\n#####\n"),
         "cannot tell which way the door runs"},
        {"unknown object", Source("g floor grunt\n", "###\n#@#\n###\n"),
         "test.txt:6:3: unknown object 'grunt'"},
        {"two objects", Source("g floor medkit meat\n", "###\n#@#\n###\n"), "one object only"},
        {"missing end", "level 0\nname T\ntheme cell\nmap\n###\n", "no 'end' line"},
        {"long name", "level 0\nname Much Too Long A Name\ntheme cell\nmap\nend\n",
         "1 to 15 characters"},
        {"unknown theme", "level 0\nname T\ntheme plastic\nmap\nend\n",
         "test.txt:3: unknown theme"},
        {"wide row", Source("", std::string(65, '#') + "\n"), "wider than 64 tiles"},
        {"areas meeting", Source("a floor area=3\nb floor area=4\n", "####\n#ab#\n####\n"),
         "area 4 meets area 3"},
    };
    for (const Case& c : cases)
    {
        datakit::Level l;
        std::string error;
        EXPECT_FALSE(Build(c.text, &l, &error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(LevelSource, MoreThanThirtySixRoomsAreTooMany)
{
    // A corridor with 19 closets above and 19 below, each behind its own door.
    std::string closets = "#", doors = "#";
    // Each closet and its door share a column with wall on both sides, so the door can only run
    // one way. The 38 closets and the corridor make 39 rooms.
    for (int i = 0; i < 19; i++)
    {
        closets += ".#";
        doors += "+#";
    }
    closets += "#";
    doors += "#";
    // '#@' and the closing '#' take three characters, so 37 dots make the corridor 40 wide like
    // the other rows.
    std::string corridor = "#@" + std::string(closets.size() - 3, '.') + "#";
    std::string wall(closets.size(), '#');
    std::string grid = wall + "\n" + closets + "\n" + doors + "\n" + corridor + "\n" + doors +
                       "\n" + closets + "\n" + wall + "\n";
    datakit::Level l;
    std::string error;
    EXPECT_FALSE(Build(Source("", grid), &l, &error));
    EXPECT_NE(error.find("more than 36 rooms"), std::string::npos) << error;
}
