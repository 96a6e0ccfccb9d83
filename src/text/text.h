// Text articles and help screens: the viewers of the game's articles.
#pragma once

// Puts the article viewers back as the program was loaded.
void Text_ResetState();

// The level's intermission article, when its file exists.
void IntermissionScreens();
// The article of a reading object of this level; `which` is its one
// character ("0" .. "4"). Nothing happens when the file does not exist.
void LogDiscScreens(const char* which);
