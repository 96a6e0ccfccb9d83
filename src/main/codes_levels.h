// The campaign's levels: how many there are, which one ends the game, and
// where the secret exits lead. The game loop moves from level to level by
// these, and the data kit checks a campaign against them.
//
// Header only, like every codes header: nothing but standard headers and
// the other codes headers, so the engine, the data kit and the tests all
// include it.
#pragma once

constexpr int NUMCAMPAIGNLEVELS = 25; // map slots 0..24 of episode 0
constexpr int LASTLEVEL = 22;         // finishing it (its boss or its trigger) ends the game

// Levels 6 and 19 have a secret exit; it leads to the secret levels 23 and
// 24, whose exits lead back to 7 and 20.
constexpr int SECRETEXIT1_LEVEL = 6;
constexpr int SECRET1_LEVEL = 23;
constexpr int SECRETEXIT2_LEVEL = 19;
constexpr int SECRET2_LEVEL = 24;

// Levels some bosses end with their death.
constexpr int BLOBEND_LEVEL = 3;
constexpr int FATEND_LEVEL = SECRET2_LEVEL;

// The level after levelnum: the secret exit of a level that has none plays
// the same level again.
constexpr int NextLevelAfter(int levelnum, bool secret)
{
    if (secret)
    {
        if (levelnum == SECRETEXIT1_LEVEL)
            return SECRET1_LEVEL;
        if (levelnum == SECRETEXIT2_LEVEL)
            return SECRET2_LEVEL;
        return levelnum;
    }
    if (levelnum == SECRET1_LEVEL)
        return SECRETEXIT1_LEVEL + 1;
    if (levelnum == SECRET2_LEVEL)
        return SECRETEXIT2_LEVEL + 1;
    return levelnum + 1;
}
