// Intermission and victory: the level-completed page with its statistics
// and the bonus count-up, the victory page with the totals of the game,
// the get-ready page before a level, the rating and quotation pages of the
// title sequence, and the large lettering they are written in. It owns the
// statistics of completed levels and the par times; the high-score table
// is in highscores.cpp. Pages load the pictures they draw and free them
// before they return; the status bar and the play border stay the play
// screen's.
#include "inter/inter.h"

#include <cstdio>
#include <cstring>

#include "agent/agent.h"
#include "agent/status.h"
#include "audio/sd.h"
#include "ca/ca.h"
#include "game/playscreen.h"
#include "in/in.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "menu/framework.h"
#include "text/text.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

levelratio LevelRatios[LEVELRATIO_SLOTS];

// Par times in the order of the levels: minutes, and as the page shows them.
const partime partimetable[NUMPARTIMES] = {
    {2.5f, "02:30"},  {1.5f, "01:30"},  {2.25f, "02:15"}, {2.5f, "02:30"},  {1.5f, "01:30"},
    {4.75f, "04:45"}, {1.5f, "01:30"},  {2.0f, "02:00"},  {4.5f, "04:30"},  {3.0f, "03:00"},
    {2.0f, "02:00"},  {1.5f, "01:30"},  {1.75f, "01:45"}, {1.25f, "01:15"}, {2.5f, "02:30"},
    {1.5f, "01:30"},  {1.75f, "01:45"}, {2.5f, "02:30"},  {2.75f, "02:45"}, {3.0f, "03:00"},
    {2.0f, "02:00"},  {3.0f, "03:00"},  {0.0f, "00:00"},  {5.0f, "05:00"},  {0.15f, "00:09"},
};

namespace
{

constexpr int VIRTUAL_WIDTH = 320;
constexpr int ABOVE_STATUS = 39; // the pages leave the status bar's lines below them
constexpr int FADE_STEPS = 30;
constexpr int LAST_LEVEL = 24; // beyond it the other backdrop
constexpr int RATIO_PAUSE_MS = 240;
constexpr int BONUS_EDGE = 36; // right edges of numbers, in cells
constexpr int RATIO_EDGE = 37;
constexpr int AVERAGE_EDGE = 30;
constexpr int BONUS_ROW = 7;
constexpr int KILL_ROW = 14;
constexpr int SECRET_ROW = 16;
constexpr int TREASURE_ROW = 18;
constexpr int MAX_LEVEL_SECONDS = 99 * 60; // the page's clock stops at 99 minutes
constexpr int GETREADY_WAIT = 70;
constexpr int RATING_WAIT = 700;
constexpr int PROGRESS_BACK_COLOR = 0;
constexpr int PROGRESS_BAR_COLOR = 87;
constexpr int PROGRESS_LIGHT_COLOR = 84;

// No par is known for a level past the table: it earns no time bonus.
constexpr partime NOPAR = {0.0f, "00:00"};

void FadeOut()
{
    VL_FadeOut(0, 255, 0, 0, 0, FADE_STEPS);
}

void FadeIn()
{
    VL_FadeIn(0, 255, gamepal, FADE_STEPS);
}

// The area above the status bar, black, with the decorated border when a
// border colour is chosen.
void ClearPage()
{
    VWB_Bar(0, 0, VIRTUAL_WIDTH, static_cast<int>(screenHeight) / scaleFactor - ABOVE_STATUS, 0);
    if (bordercol != 0)
        DrawStatusBorder(0);
}

// A number right-aligned at a right edge given in cells (two per digit).
void WriteNumber(int edge, int row, int32_t n)
{
    char str[16];
    std::snprintf(str, sizeof str, "%d", static_cast<int>(n));
    Write(edge - 2 * static_cast<int>(std::strlen(str)), row, str);
}

// m:ss as four digits and a colon, from pixel column x on pixel row y.
void WriteTime(int x, int y, int minutes, int seconds)
{
    const int digits[4] = {minutes / 10 % 10, minutes % 10, seconds / 10 % 10, seconds % 10};
    for (int i = 0; i < 4; i++)
    {
        VWB_DrawPic(x, y, INTER_DIGIT0_PIC + digits[i]);
        x += 16;
        if (i == 1)
        {
            Write(x / 8, y / 8, ":");
            x += 8;
        }
    }
}

// One step of a count-up: shown, then held until the next tic, the classic
// 70 steps a second. True when the player asked to skip the rest.
bool CountUpStep()
{
    const uint32_t shown = GetTimeCount();
    VH_UpdateScreen();
    while (GetTimeCount() == shown)
        PL_Delay(1);
    return IN_CheckAck();
}

// Counts a ratio up from 0 on its row; false when the player skipped.
bool CountRatio(int row, int32_t ratio, int32_t* bonus)
{
    for (int32_t i = 0; i <= ratio; i++)
    {
        WriteNumber(RATIO_EDGE, row, i);
        if (i % 10 == 0)
            SD_PlaySound(ENDBONUS1SND);
        if (CountUpStep())
            return false;
    }
    if (ratio >= 100)
    {
        PL_Delay(RATIO_PAUSE_MS);
        SD_StopSound();
        *bonus += RATIO100_BONUS;
        WriteNumber(BONUS_EDGE, BONUS_ROW, *bonus);
        VH_UpdateScreen();
        SD_PlaySound(SHOOTSND);
    }
    else if (ratio == 0)
    {
        PL_Delay(RATIO_PAUSE_MS);
        SD_StopSound();
        SD_PlaySound(PLAYERDEATHSND);
    }
    else
        SD_PlaySound(PLAYERDEATHSND);
    return !CountUpStep();
}

// The count-ups of the bonus and the three ratios; false when the player
// skipped them.
bool CountUp(const levelscore& s)
{
    int32_t bonus = s.bonus;
    if (bonus)
    {
        for (int32_t i = 0; i <= s.timeleft; i++)
        {
            WriteNumber(BONUS_EDGE, BONUS_ROW, i * TIMEBONUS_PER_SECOND);
            if (i % 50 == 0)
                SD_PlaySound(ENDBONUS1SND);
            if (CountUpStep())
                return false;
        }
        VH_UpdateScreen();
        SD_PlaySound(ENDBONUS2SND);
    }
    return CountRatio(KILL_ROW, s.kill, &bonus) && CountRatio(SECRET_ROW, s.secret, &bonus) &&
           CountRatio(TREASURE_ROW, s.treasure, &bonus);
}

int32_t Ratio(int made, int total)
{
    return total ? made * 100 / total : 0;
}

} // namespace

void ResetLevelRatios()
{
    std::memset(LevelRatios, 0, sizeof LevelRatios);
}

const partime& ParTime(int episode, int mapon)
{
    int i = episode * 10 + mapon;
    return i >= 0 && i < NUMPARTIMES ? partimetable[i] : NOPAR;
}

levelscore ScoreLevel(float parminutes, int32_t leveltics, int kills, int enemies, int secrets,
                      int secrettotal, int treasures, int treasuretotal)
{
    levelscore s{};
    int32_t sec = leveltics / 70;
    if (sec > MAX_LEVEL_SECONDS)
        sec = MAX_LEVEL_SECONDS;
    // Only a level finished under par earns seconds; par is exactly met
    // when the tics equal it.
    const float partics = parminutes * 4200;
    if (partics > static_cast<float>(leveltics))
        s.timeleft = static_cast<int32_t>(partics / 70 - static_cast<float>(sec));
    s.kill = Ratio(kills, enemies);
    s.secret = Ratio(secrets, secrettotal);
    s.treasure = Ratio(treasures, treasuretotal);
    s.bonus = s.timeleft * TIMEBONUS_PER_SECOND;
    return s;
}

void ClearSplitVWB()
{
    WindowX = 0;
    WindowY = 0;
    WindowW = 320;
    WindowH = 160;
}

void Write(int x, int y, const char* string)
{
    int nx = x * 8;
    int ny = y * 8;
    for (const char* s = string; *s; s++)
    {
        int c = static_cast<unsigned char>(*s);
        if (c == '\n')
        {
            nx = x * 8;
            ny += 16;
            continue;
        }
        int pic = -1, advance = 16;
        switch (c)
        {
            case ' ':
                break;
            case '!':
                pic = INTER_EXCLAIM_PIC;
                advance = 8;
                break;
            case '\'':
                pic = INTER_APOSTROPHE_PIC;
                advance = 8;
                break;
            case ':':
                pic = INTER_COLON_PIC;
                advance = 8;
                break;
            case '%':
                pic = INTER_PERCENT_PIC;
                break;
            default:
                if (c >= 'a' && c <= 'z')
                    c -= 'a' - 'A';
                if (c >= '0' && c <= '9')
                    pic = INTER_DIGIT0_PIC + c - '0';
                else if (c >= 'A' && c <= 'Z')
                    pic = INTER_LETTERA_PIC + c - 'A';
                break;
        }
        if (pic >= 0)
            VWB_DrawPic(nx, ny, pic);
        nx += advance;
    }
}

void LevelCompleted()
{
    CacheLump(INTER_FIRST_PIC, INTER_LAST_PIC);
    ClearSplitVWB();
    ClearPage();
    StartCPMusic(INTERMISSION_SONG);
    IN_ClearKeysDown();
    IN_StartAck();

    VWB_DrawPic(0, 0, gamestate.levelnum > LAST_LEVEL ? INTER_ALTBACKDROP_PIC : INTER_BACKDROP_PIC);

    if (mapon >= LEVELRATIO_SLOTS)
    {
        // The secret level: a flat bonus and no statistics.
        Write(14, 4, "secret area\n completed!");
        Write(10, 16, "15000 bonus!");
        VH_UpdateScreen();
        FadeIn();
        GivePoints(SECRETLEVEL_BONUS);
    }
    else
    {
        Write(14, 2, " area\ncompleted");
        Write(14, 7, "bonus     0");
        Write(16, 10, "time");
        Write(16, 12, " par");
        Write(9, 14, "kill ratio    %");
        Write(5, 16, "secret ratio    %");
        Write(1, 18, "treasure ratio    %");
        char num[16];
        std::snprintf(num, sizeof num, "%d", gamestate.levelnum + 1);
        Write(26, 2, num);
        const partime& par = ParTime(gamestate.episode, mapon);
        Write(26, 12, par.text);

        int32_t sec = gamestate.leveltics / 70;
        if (sec > MAX_LEVEL_SECONDS)
            sec = MAX_LEVEL_SECONDS;
        const int minutes = sec / 60, seconds = sec % 60;
        WriteTime(208, 80, minutes, seconds);
        VH_UpdateScreen();
        FadeIn();

        const levelscore s =
            ScoreLevel(par.minutes, gamestate.leveltics, gamestate.killsmade,
                       gamestate.enemiesonlevel, gamestate.secretsfound, gamestate.secretsonlevel,
                       gamestate.treasurestaken, gamestate.treasuresonlevel);
        CountUp(s);

        // Skipped or not, the page ends the same: final ratios, the whole
        // bonus, and the level's statistics.
        WriteNumber(RATIO_EDGE, KILL_ROW, s.kill);
        WriteNumber(RATIO_EDGE, SECRET_ROW, s.secret);
        WriteNumber(RATIO_EDGE, TREASURE_ROW, s.treasure);
        int32_t bonus = s.bonus;
        for (int32_t ratio : {s.kill, s.secret, s.treasure})
            if (ratio >= 100)
                bonus += RATIO100_BONUS;
        GivePoints(bonus);
        WriteNumber(BONUS_EDGE, BONUS_ROW, bonus);
        if (mapon >= 0)
            LevelRatios[mapon] = {s.kill, s.secret, s.treasure, minutes * 60 + seconds};
    }

    DrawScore();
    VH_UpdateScreen();
    IN_Ack();
    FadeOut();
    DrawPlayBorder();
    UnCacheLump(INTER_FIRST_PIC, INTER_LAST_PIC);
}

void Victory()
{
    StartCPMusic(VICTORY_SONG);
    ClearSplitVWB();
    CacheLump(INTER_FIRST_PIC, INTER_LAST_PIC);
    CA_CacheGrChunk(STARTFONT);
    ClearPage();

    Write(18, 2, "survivor");
    Write(14, 6, "total time");
    Write(12, 12, "averages");
    Write(14, 14, "kill    %");
    Write(10, 16, "secret    %");
    Write(6, 18, "treasure    %");
    VWB_DrawPic(8, 4, INTER_VICTORY_PIC);

    int32_t kill = 0, secret = 0, treasure = 0, time = 0;
    for (const levelratio& r : LevelRatios)
    {
        kill += r.kill;
        secret += r.secret;
        treasure += r.treasure;
        time += r.time;
    }
    int minutes = time / 60, seconds = time % 60;
    if (minutes > 99)
        minutes = seconds = 99;
    WriteTime(113, 64, minutes, seconds);

    // Every level slot counts, played or not.
    WriteNumber(AVERAGE_EDGE, KILL_ROW, kill / LEVELRATIO_SLOTS);
    WriteNumber(AVERAGE_EDGE, SECRET_ROW, secret / LEVELRATIO_SLOTS);
    WriteNumber(AVERAGE_EDGE, TREASURE_ROW, treasure / LEVELRATIO_SLOTS);
    fontnumber = 1;
    VH_UpdateScreen();
    FadeIn();
    IN_Ack();
    FadeOut();

    if (screenHeight % 200 != 0)
        VL_ClearScreen(0);
    UnCacheLump(INTER_FIRST_PIC, INTER_LAST_PIC);
    EndText();
}

int PreloadUpdate(unsigned current, unsigned total)
{
    const int sf = scaleFactor;
    const int w = WindowW > 10 * sf ? WindowW - 10 * sf : 0;
    const int x = WindowX + 5 * sf;
    const int y = WindowY + WindowH - 3 * sf;
    VL_BarScaledCoord(x, y, w, 2 * sf, PROGRESS_BACK_COLOR);
    const unsigned len = total ? static_cast<unsigned>(w) * current / total : 0;
    if (len)
    {
        VL_BarScaledCoord(x, y, static_cast<int>(len), 2 * sf, PROGRESS_BAR_COLOR);
        VL_BarScaledCoord(x, y, static_cast<int>(len) - sf, sf, PROGRESS_LIGHT_COLOR);
    }
    VH_UpdateScreen();
    return 0;
}

void PreloadGraphics()
{
    const int sf = scaleFactor;
    const int sw = static_cast<int>(screenWidth), sh = static_cast<int>(screenHeight);
    DrawLevel();
    ClearSplitVWB();
    VL_BarScaledCoord(0, 0, sw, sh - ABOVE_STATUS * sf, bordercol);

    // Centred on the surface; the window of the progress bar is in real
    // pixels.
    LatchDrawPicScaledCoord((sw - 320 * sf) / 16, (sh - 200 * sf) / 2, GETREADY_PIC);
    WindowX = static_cast<uint16_t>((sw - 320 * sf) / 2);
    WindowY = static_cast<uint16_t>((sh - 200 * sf) / 2);
    WindowW = static_cast<uint16_t>(320 * sf);
    WindowH = static_cast<uint16_t>(160 * sf);

    VH_UpdateScreen();
    FadeIn();
    PreloadUpdate(10, 10);
    IN_UserInput(GETREADY_WAIT);
    FadeOut();
    DrawPlayBorder();
    VH_UpdateScreen();
}

bool PicturePage(int chunk, uint32_t waittics)
{
    FadeOut();
    VWB_Bar(0, 0, 320, 200, 0);
    CA_CacheGrChunk(chunk);
    VWB_DrawPic(0, 0, chunk);
    VH_UpdateScreen();
    CA_UnCacheGrChunk(chunk);
    FadeIn();
    return IN_UserInput(waittics);
}

void PG13()
{
    PicturePage(RATING_PIC, RATING_WAIT);
    FadeOut();
}

void NonShareware()
{
    // A saying of the free city, printed twice a pixel apart for depth.
    static const char* const quotation[4] = {
        "     Nobody rings the bells\n",
        "of a free city. They ring\n",
        "        because it is free.\n\n",
        "              -Ostra Vell\n",
    };
    FadeOut();
    ClearMScreen();
    CA_CacheGrChunk(STARTFONT + 1);
    fontnumber = 1;
    backcolor = 0;
    const struct
    {
        uint8_t color;
        uint16_t x, y;
    } passes[2] = {{87, 20, 100}, {84, 21, 101}};
    for (const auto& p : passes)
    {
        fontcolor = p.color;
        WindowX = PrintX = p.x;
        PrintY = p.y;
        for (const char* line : quotation)
            US_Print(line);
    }
    VH_UpdateScreen();
    FadeIn();
    IN_Ack();
}
