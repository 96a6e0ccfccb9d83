// Setting up the game far enough to draw one level's 3D view without the
// game loop: a data set opened with the game's own readers, a screen of any
// size, a level built by the game's level setup, and the player placed by
// hand. Shared by the level viewer and the benchmark.
#pragma once

#include <string>

namespace viewkit
{

// Stops the program with the message on a fatal error, at once (tools do
// not wait for a player to read it).
void InstallToolQuit();

// Opens the data set in dir, or, with an empty dir, writes the default
// artwork and levels into a temporary folder (removed at exit) and opens
// that. Changes the working folder to the set's.
void OpenData(const std::string& dir);

// Opens a screen of width x height at the given display depth (the video
// driver comes from the environment) and builds the view tables for the
// view size.
void OpenScreen(unsigned width, unsigned height, int bits, int viewsize);

// Builds level `level` of episode 0 at the difficulty as the game would,
// with its shading, the player armed with the given weapon (-1: none).
void StartLevel(int level, int difficulty, int weapon);

// Puts the player at (x, y) in tiles facing angle degrees.
void PlacePlayer(double x, double y, int angle);

} // namespace viewkit
