// A stand-in data set for looking at levels and timing the 3D view before
// the default artwork exists: painted wall textures for every wall code, the
// door and door-frame pages, a sprite for every sprite number the game
// draws, a small font, and the default levels. Everything is drawn here by
// code from the game palette.
#pragma once

#include <string>

namespace viewkit
{

// Writes the set (extension kq6) into dir. False with a message when it
// cannot.
bool WriteStandInDataSet(const std::string& dir, std::string* error);

} // namespace viewkit
