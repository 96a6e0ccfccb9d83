// The world the saved-game fuzz target loads into and its seed is saved
// from: a tiny data set with one level of two rooms joined by a door, a push
// wall, statics and a few actors of several families, and a game going on it
// with the door open, the wall moving and the actors awake.
#pragma once

#include <string>

// Writes the data set into the working folder; false with a message on
// stderr when it cannot.
bool WriteSaveFuzzDataSet();

// Starts the data-file cache on the set in the working folder and plays a
// few frames into the level. Quit, if anything calls it, goes through the
// caller's QuitHook.
void StartSaveFuzzGame();

// A few frames of play with everything moving (no drawing, no input).
void PlaySaveFuzzFrames(int frames);
