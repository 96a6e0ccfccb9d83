// The high-score table: seven records, best first. It starts as the built-in
// table below, is replaced by the configuration file's copy at start-up and
// written back with the configuration when the program quits normally.
#include "inter/inter.h"

#include <cstring>

constexpr scorerecord DefaultScores[MaxScores] = {
    {"Ilse Varrow", 10000, 1, 0}, {"Tomas Brenn", 10000, 1, 0}, {"Marta Quill", 10000, 1, 0},
    {"Edda Lorne", 10000, 1, 0},  {"Corin Vale", 10000, 1, 0},  {"Jonah Skarr", 10000, 1, 0},
    {"Petra Holm", 10000, 1, 0},
};

scorerecord Scores[MaxScores] = {DefaultScores[0], DefaultScores[1], DefaultScores[2],
                                 DefaultScores[3], DefaultScores[4], DefaultScores[5],
                                 DefaultScores[6]};

void ResetHighScores()
{
    std::memcpy(Scores, DefaultScores, sizeof Scores);
}

void Inter_ResetState()
{
    ResetHighScores();
}
