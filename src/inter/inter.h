// Intermission, victory and high scores: the pages between levels and
// around a game, and the text window of pop-ups during play.
#pragma once

#include <cstdint>

#include "main/records.h"

// The high-score table, best first, and the built-in table it starts as.
extern scorerecord Scores[MaxScores];
extern const scorerecord DefaultScores[MaxScores];
// Puts the built-in table back.
void ResetHighScores();
// Puts the module back as the program was loaded: the built-in high scores.
void Inter_ResetState();

// Text window = the 320 x 160 play area.
void ClearSplitVWB();
// The level-completed page with its statistics.
void LevelCompleted();
// The final statistics page and the closing text.
void Victory();
// The get-ready page before a level starts.
void PreloadGraphics();
// Enters a finished game into the high-score table and shows it.
void CheckHighScore(int32_t score, uint16_t completed);
