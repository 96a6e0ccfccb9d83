// The high-score table: seven records, best first. It starts as the built-in
// table below, is replaced by the configuration file's copy at start-up and
// written back with the configuration when the program quits normally; a
// finished game changes it in memory only. This file also draws the table
// and takes the name of a player who made it in.
#include "inter/inter.h"

#include <cstdio>
#include <cstring>

#include "audio/sd.h"
#include "ca/ca.h"
#include "in/in.h"
#include "menu/framework.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

constexpr scorerecord DefaultScores[MaxScores] = {
    {"Ilse Varrow", 10000, 1, 0}, {"Tomas Brenn", 10000, 1, 0}, {"Marta Quill", 10000, 1, 0},
    {"Edda Lorne", 10000, 1, 0},  {"Corin Vale", 10000, 1, 0},  {"Jonah Skarr", 10000, 1, 0},
    {"Petra Holm", 10000, 1, 0},
};

scorerecord Scores[MaxScores] = {DefaultScores[0], DefaultScores[1], DefaultScores[2],
                                 DefaultScores[3], DefaultScores[4], DefaultScores[5],
                                 DefaultScores[6]};

namespace
{

constexpr int FIRST_ROW_Y = 76;
constexpr int ROW_HEIGHT = 16;
constexpr int NAME_X = 32;
constexpr int LEVEL_RIGHT = 176; // the level column ends 4 pixels left of it
constexpr int SCORE_RIGHT = 264;
constexpr int TABLE_COLOR = 87;
constexpr int TABLE_BACK = 41;
constexpr int ENTRY_COLOR = 15;
constexpr int NAME_WIDTH = 100; // pixels a typed name may take
constexpr int NOT_PLACED_WAIT = 500;
// Font 0 holds heavy digits for the tables at 129 .. 138: "0" + 81.
constexpr int TABLE_DIGIT_SHIFT = 129 - '0';

// The decimal digits of n in the table's heavy digits.
void TableDigits(long n, char* out, size_t size)
{
    std::snprintf(out, size, "%ld", n);
    for (char* c = out; *c; c++)
        if (*c >= '0' && *c <= '9')
            *c = static_cast<char>(*c + TABLE_DIGIT_SHIFT);
}

} // namespace

void ResetHighScores()
{
    std::memcpy(Scores, DefaultScores, sizeof Scores);
}

int InsertHighScore(const scorerecord& entry)
{
    for (int i = 0; i < MaxScores; i++)
    {
        // An equal score goes above only with more levels completed.
        if (entry.score > Scores[i].score ||
            (entry.score == Scores[i].score && entry.completed > Scores[i].completed))
        {
            for (int j = MaxScores - 1; j > i; j--)
                Scores[j] = Scores[j - 1];
            Scores[i] = entry;
            return i;
        }
    }
    return -1;
}

void DrawHighScores()
{
    CA_CacheGrChunk(HIGHSCORES_PIC);
    CA_CacheGrChunk(STARTFONT);
    ClearMScreen();
    VWB_DrawPic(0, 0, HIGHSCORES_PIC);
    CA_UnCacheGrChunk(HIGHSCORES_PIC);

    fontnumber = 0;
    fontcolor = TABLE_COLOR;
    backcolor = TABLE_BACK;
    for (int i = 0; i < MaxScores; i++)
    {
        const scorerecord& s = Scores[i];
        PrintY = static_cast<uint16_t>(FIRST_ROW_Y + ROW_HEIGHT * i);

        // A name from the configuration file may lack its end.
        char name[MaxHighName + 1];
        std::memcpy(name, s.name, MaxHighName);
        name[MaxHighName] = 0;
        PrintX = NAME_X;
        US_Print(name);

        char digits[16];
        uint16_t w, h;
        TableDigits(s.completed, digits, sizeof digits);
        USL_MeasureString(digits, &w, &h);
        PrintX = static_cast<uint16_t>(LEVEL_RIGHT - w - 4);
        US_Print("  ");
        US_Print(digits);

        TableDigits(s.score, digits, sizeof digits);
        USL_MeasureString(digits, &w, &h);
        PrintX = static_cast<uint16_t>(SCORE_RIGHT - w);
        US_Print(digits);
    }
    VH_UpdateScreen();
}

void CheckHighScore(int32_t score, uint16_t completed)
{
    scorerecord entry{};
    entry.score = score;
    entry.completed = completed;
    entry.episode = static_cast<uint16_t>(gamestate.episode);
    const int place = InsertHighScore(entry);

    StartCPMusic(HIGHSCORE_SONG);
    DrawHighScores();
    VL_FadeIn(0, 255, gamepal, 30);

    if (place >= 0)
    {
        PrintY = static_cast<uint16_t>(FIRST_ROW_Y + ROW_HEIGHT * place);
        PrintX = NAME_X;
        backcolor = 0;
        fontcolor = ENTRY_COLOR;
        char name[128] = "";
        // Escape keeps the name empty.
        if (US_LineInput(PrintX, PrintY, name, nullptr, true, MaxHighName, NAME_WIDTH))
        {
            const size_t n = strnlen(name, MaxHighName);
            std::memcpy(Scores[place].name, name, n);
            Scores[place].name[n] = 0;
        }
    }
    else
    {
        IN_ClearKeysDown();
        IN_UserInput(NOT_PLACED_WAIT);
    }
}

void Inter_ResetState()
{
    ResetHighScores();
    ResetLevelRatios();
}
