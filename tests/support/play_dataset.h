// A data set to play in, for the tests that run the game loop: painted wall
// pages for every wall code and the door pages, a small sprite for every
// sprite number, two fonts, the tiles, the status bar's background and all
// its pictures (readable digits, faces by health band, weapons, keys), plain
// boxes for the article frame, the menu backdrop and the pages between
// levels and their lettering - and the levels a test gives. Also the start-up of the game in such a
// folder, headless.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datakit/dataset.h"

// Walls and objects of one level, [y * 64 + x]; a new plan is a walled room
// of area 0 with nothing in it.
struct LevelPlan
{
    std::vector<uint16_t> walls, objects;
    LevelPlan();
    uint16_t& Wall(int x, int y) { return walls[static_cast<size_t>(y * 64 + x)]; }
    uint16_t& Object(int x, int y) { return objects[static_cast<size_t>(y * 64 + x)]; }
    void Fill(int x1, int y1, int x2, int y2, uint16_t code);
};

// Everything but the levels. The menu backdrop, the main menu's title
// strip, the pointer, the title picture and the second title screen are each
// one plain colour of their own.
datakit::DataSet PlayDataSet();
constexpr uint8_t PLAY_BACKDROP_COLOUR = 41;
constexpr uint8_t PLAY_MAINTITLE_COLOUR = 150;
constexpr uint8_t PLAY_POINTER_COLOUR = 250;
constexpr uint8_t PLAY_TITLE_COLOUR = 120;
constexpr uint8_t PLAY_TITLE2_COLOUR = 200;
// Puts floor and ceiling pages between the walls and the doors, where the
// default data set has them, so that the default levels' third plane
// finds a texture on every page it names.
void AddFloorPages(datakit::DataSet& set);
void AddLevel(datakit::DataSet& set, int slot, const LevelPlan& plan, const std::string& name);
// Writes the set into dir; fails the calling test when it cannot.
void WritePlayDataSet(const datakit::DataSet& set, const std::string& dir);

// Brings the game up in dir as start-up does, on SDL's dummy video driver
// and without the sign-on screens: input, page file, sound (on when
// `sound`), the data-file cache, text windows, the status bar's pictures,
// the 3D view's tables and the palette flashes. The working folder is dir
// until StopGame.
void StartGameIn(const std::string& dir, bool sound = false);
void StopGame();
