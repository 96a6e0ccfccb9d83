// Text articles and help screens: the viewers of the game's articles.
#pragma once

// The level's intermission article, when its file exists.
void IntermissionScreens();
// The article of a reading object of this level; `which` is its one
// character ("0" .. "4"). Nothing happens when the file does not exist.
void LogDiscScreens(const char* which);
// The help article, from the control panel.
void HelpScreens();
