// A level built in memory: three 64x64 planes the test fills tile by tile,
// handed to level setup through mapsegs as if the map file had been read.
#pragma once

#include <cstdint>
#include <vector>

#include "main/records.h"

constexpr uint16_t AREA(int n)
{
    return static_cast<uint16_t>(AREA_CODE0 + n);
}

class TestLevel
{
public:
    // An empty level: every tile free (wall code 0), nothing in the object
    // plane. mapsegs points at the planes until the level goes.
    TestLevel();
    ~TestLevel();
    TestLevel(const TestLevel&) = delete;
    TestLevel& operator=(const TestLevel&) = delete;

    uint16_t& Wall(int x, int y) { return planes_[0][y * MAP_TILES + x]; }
    uint16_t& Object(int x, int y) { return planes_[1][y * MAP_TILES + x]; }
    // Third plane: ceiling page << 8 | floor page.
    uint16_t& FloorCeiling(int x, int y) { return planes_[2][y * MAP_TILES + x]; }

    // Fills the rectangle (inclusive) with one wall-plane code.
    void Fill(int x1, int y1, int x2, int y2, uint16_t code);
    // Solid wall round the edge of the map, floor of area 0 inside.
    void WalledRoom();

    // Level setup as from the map file, from the planes as they stand.
    void Build();

private:
    std::vector<uint16_t> planes_[3];
};

// The actors on the active list after the player, in list order.
std::vector<objstruct*> ActorsAfterPlayer();
