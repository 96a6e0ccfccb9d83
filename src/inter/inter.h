// Intermission, victory and high scores: the full-screen pages between
// levels and around a game - level completed with its count-up, the
// victory totals, get ready, the rating and quotation pages of the title
// sequence, the high-score table with name entry - the large intermission
// lettering, and the text window of pop-ups during play.
#pragma once

#include <cstdint>

#include "main/codes_graphics.h" // the intermission set and the other pictures of these pages
#include "main/records.h"

// Music of these pages (numbers of the music list).
constexpr int INTERMISSION_SONG = 14;
constexpr int VICTORY_SONG = 24;
constexpr int HIGHSCORE_SONG = 31;

// Statistics of a completed level, by level slot (mapon); kept for the
// victory page and in saved games.
constexpr int LEVELRATIO_SLOTS = 24;
struct levelratio
{
    int32_t kill, secret, treasure; // percent
    int32_t time;                   // seconds, minutes * 60 + seconds as shown
};
extern levelratio LevelRatios[LEVELRATIO_SLOTS];

// Par time of a level, by episode * 10 + mapon.
struct partime
{
    float minutes;
    char text[6]; // "mm:ss"
};
constexpr int NUMPARTIMES = 25;
extern const partime partimetable[NUMPARTIMES];

// Points per second under par, and for each ratio of 100 percent.
constexpr int32_t TIMEBONUS_PER_SECOND = 500;
constexpr int32_t RATIO100_BONUS = 10000;
constexpr int32_t SECRETLEVEL_BONUS = 15000;

// What a completed level earns: ratios and bonus as the page shows them.
struct levelscore
{
    int32_t timeleft; // seconds under par that earn a bonus
    int32_t kill, secret, treasure;
    int32_t bonus;
};
// The par time (minutes) of level `mapon` of `episode`; 0 for a level the
// table does not know.
const partime& ParTime(int episode, int mapon);
// The ratios and bonus of a level played in `leveltics` against a par of
// `parminutes`.
levelscore ScoreLevel(float parminutes, int32_t leveltics, int kills, int enemies, int secrets,
                      int secrettotal, int treasures, int treasuretotal);

// The high-score table, best first, and the built-in table it starts as.
extern scorerecord Scores[MaxScores];
extern const scorerecord DefaultScores[MaxScores];
// Puts the built-in table back.
void ResetHighScores();
// Puts a finished game into the table: the place it took (later entries
// move down and the last drops out), or -1 when it does not qualify.
int InsertHighScore(const scorerecord& entry);

// Puts the level statistics back as at program start.
void ResetLevelRatios();
// Puts the module back as the program was loaded: the built-in high scores
// and no level statistics.
void Inter_ResetState();

// Text window = the 320 x 160 play area.
void ClearSplitVWB();
// Draws text in the intermission lettering at (x, y) in 8-pixel cells.
void Write(int x, int y, const char* string);
// The level-completed page with its statistics and bonus count-up.
void LevelCompleted();
// The final statistics page and the closing text.
void Victory();
// The get-ready page before a level starts.
void PreloadGraphics();
// The progress bar of the get-ready page; returns 0.
int PreloadUpdate(unsigned current, unsigned total);
// Draws the high-score table (no fade, no wait).
void DrawHighScores();
// Enters a finished game into the high-score table and shows it.
void CheckHighScore(int32_t score, uint16_t completed);
// A page of one full-screen picture: faded out, the screen cleared to
// black, the picture at (0, 0), faded in, then a wait of at most waittics;
// true when a key or button cut it short.
bool PicturePage(int chunk, uint32_t waittics);
// The rating page and the quotation page of the title sequence.
void PG13();
void NonShareware();
