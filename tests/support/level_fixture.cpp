// A level built in memory for the level-world tests.
#include "support/level_fixture.h"

#include "game/game.h"

// Points the global mapsegs at planes this object owns, so level setup reads what the test wrote.
// Tiles are set first and Build runs after; the object must outlive any use of mapsegs.
TestLevel::TestLevel()
{
    for (int p = 0; p < 3; p++)
    {
        planes_[p].assign(MAPAREA, 0);
        mapsegs[p] = planes_[p].data();
    }
}

TestLevel::~TestLevel()
{
    for (auto& seg : mapsegs)
        seg = nullptr;
}

void TestLevel::Fill(int x1, int y1, int x2, int y2, uint16_t code)
{
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            Wall(x, y) = code;
}

void TestLevel::WalledRoom()
{
    Fill(0, 0, MAP_TILES - 1, MAP_TILES - 1, 1);
    // Overwrites everything but the one-tile border.
    Fill(1, 1, MAP_TILES - 2, MAP_TILES - 2, AREA(0));
}

void TestLevel::Build()
{
    SetupLevelStart();
    SetupLevelFromMap();
}

std::vector<objstruct*> ActorsAfterPlayer()
{
    std::vector<objstruct*> actors;
    for (objstruct* ob = player->next; ob; ob = ob->next)
        actors.push_back(ob);
    return actors;
}
