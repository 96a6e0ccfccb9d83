// The game loop: one game from its first level to game over or victory.
// Sets each level up, runs the play loop, and acts on how the level ended:
// on to the next level (or into and out of a secret level) after the
// level-end page, the death sequence and a restart or the end of the game,
// or the victory pages. Owns the new-game state and the death sequence; the
// pages between levels and the menus are their own modules'.
#include "game/game.h"

#include "agent/agent.h"
#include "agent/status.h"
#include "audio/sd.h"
#include "draw/draw.h"
#include "game/demo.h"
#include "game/playscreen.h"
#include "game/positional_sound.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/codes_levels.h"
#include "main/params.h"
#include "main/records.h"
#include "menu/menu.h"
#include "play/play.h"
#include "state/state.h"
#include "text/text.h"
#include "vh/vh.h"
#include "vl/vl.h"

int32_t lastgamemusicoffset;

namespace
{

constexpr int DEATHFLASH_COLOR = 4;

void FadeOut()
{
    VL_FadeOut(0, 255, 0, 0, 0, 30);
}

void TextColours()
{
    fontcolor = 0;
    backcolor = 15;
}

// Turns the view toward `target` the shorter way round, 2 degrees a tic,
// showing each step.
void TurnTowards(int target)
{
    int angle = player->angle;
    int up, down;
    if (angle > target)
    {
        up = target - angle + 360;
        down = angle - target;
    }
    else
    {
        up = target - angle;
        down = angle - target + 360;
    }
    bool increase = up < down;
    int left = increase ? up : down;

    while (left > 0)
    {
        int step = 2 * tics;
        if (step > left)
            step = left;
        left -= step;
        angle += increase ? step : -step;
        if (angle >= 360)
            angle -= 360;
        if (angle < 0)
            angle += 360;
        player->angle = static_cast<int16_t>(angle);
        ThreeDRefresh();
        CalcTics();
    }
}

// What a new life starts with: only the knife on the first level, the PW87
// with a few rounds on any later one.
void RestartEquipment()
{
    gamestate.health = 100;
    gamestate.keys = 0;
    gamestate.bolts = gamestate.missile = gamestate.nails = gamestate.nuclear = 0;
    gamestate.hasomega = gamestate.hasdualomega = gamestate.hascryobow = 0;
    gamestate.hasak47 = gamestate.hasnailgun = gamestate.hasnukegun = 0;
    if (gamestate.levelnum == 0)
    {
        gamestate.weapon = gamestate.topweapon = gamestate.pickedweapon = wpn_knife;
        gamestate.ammo = 0;
        gamestate.shells = 0;
        gamestate.haspw87 = 0;
    }
    else
    {
        gamestate.weapon = gamestate.topweapon = gamestate.pickedweapon = wpn_pw87;
        gamestate.ammo = 6;
        gamestate.shells = 8;
        gamestate.haspw87 = 1;
    }
    pwallpos = pwallstate = 0;
    gamestate.attackstep = gamestate.attacktics = gamestate.weaponstep = 0;
}

void GameOver()
{
    RestoreScoresMenuItem();
}

} // namespace

int NextLevel(int levelnum, bool secret)
{
    return NextLevelAfter(levelnum, secret);
}

void NewGame(int difficulty, int episode)
{
    static const int16_t startlives[4] = {9, 3, 3, 0};
    gamestate = gamestruct{};
    gamestate.difficulty = static_cast<int16_t>(difficulty);
    gamestate.episode = static_cast<int16_t>(episode);
    gamestate.weapon = gamestate.topweapon = gamestate.pickedweapon = wpn_knife;
    gamestate.health = 100;
    gamestate.lives = difficulty >= 0 && difficulty <= 3 ? startlives[difficulty] : 0;
    gamestate.nextextralife = 100000;
    startgame = true;
}

void Died()
{
    if (screenfaded)
    {
        ThreeDRefresh();
        VL_FadeIn(0, 255, gamepal, 30);
    }

    gamestate.weapon = wpn_none;
    SD_PlaySound(PLAYERDEATHSND);

    int target;
    if (killerobj)
        target = AngleToward(player->x, player->y, killerobj->x, killerobj->y);
    else
    {
        target = player->angle + 180;
        if (target > 359)
            target -= 360;
    }
    TurnTowards(target);

    FinishPaletteShifts();
    VL_BarScaledCoord(viewscreenx, viewscreeny, viewwidth, viewheight, DEATHFLASH_COLOR);
    IN_ClearKeysDown();
    FizzleFade(screenBuffer, screen, viewscreenx, viewscreeny, static_cast<unsigned>(viewwidth),
               static_cast<unsigned>(viewheight), 70, false);
    IN_UserInput(100);
    SD_StopSound();

    gamestate.lives--;
    if (gamestate.lives < 0)
        return;

    RestartEquipment();

    if (viewsize != FULLSCREEN_VIEW)
    {
        DrawKeys();
        DrawWeapon();
        DrawAmmo();
        DrawShells();
        DrawBolts();
        DrawMissile();
        DrawNails();
        DrawNuclear();
        DrawHealth();
        DrawFace();
        DrawLives();
    }
}

void GameLoop()
{
restartgame:
    SD_StopSound();
    TextColours();
    FadeOut();
    ClearMScreen();
    IntermissionScreens();
    SD_StopSound();
    DrawPlayScreen();
    bool died = false;

    for (;;)
    {
        if (!loadedgame)
            gamestate.levelstartscore = gamestate.score;
        if (!died || viewsize != FULLSCREEN_VIEW)
            DrawScore();

        startgame = false;
        if (!loadedgame)
            SetupGameLevel();

        ingame = true;
        if (loadedgame)
        {
            ContinueMusic(lastgamemusicoffset);
            loadedgame = false;
        }
        else
            StartMusic();

        if (!died)
            PreloadGraphics();
        else
            died = false;

        fizzlein = true;
        DrawLevel();

        PlayLoop();

        StopMusic();
        ingame = false;

        // A new or loaded game chosen in the menu during play.
        if (startgame || loadedgame)
            goto restartgame;

        switch (playstate)
        {
            case ps_completed:
            case ps_secretlevel:
                if (viewsize == FULLSCREEN_VIEW)
                    DrawPlayScreen();
                gamestate.keys = 0;
                DrawKeys();
                FadeOut();
                SD_StopSound();
                LevelCompleted();
                if (viewsize == FULLSCREEN_VIEW)
                    DrawPlayScreen();
                gamestate.levelstartscore = gamestate.score;
                gamestate.levelnum = static_cast<int16_t>(
                    NextLevel(gamestate.levelnum, playstate == ps_secretlevel));
                IntermissionScreens();
                SD_StopSound();
                DrawPlayScreen();
                break;

            case ps_died:
                Died();
                died = true;
                if (gamestate.lives >= 0)
                    break; // the same level again, from its map
                FadeOut();
                if (screenHeight % 200 != 0)
                    VL_ClearScreen(0);
                SD_StopSound();
                CheckHighScore(gamestate.score, static_cast<uint16_t>(gamestate.levelnum + 1));
                GameOver();
                return;

            case ps_victorious:
                if (viewsize == FULLSCREEN_VIEW)
                    DrawPlayScreen();
                FadeOut();
                SD_StopSound();
                Victory();
                SD_StopSound();
                CheckHighScore(gamestate.score, static_cast<uint16_t>(gamestate.levelnum + 1));
                GameOver();
                return;

            default:
                // A warp has set the new level already; an abort restarts
                // this one.
                if (viewsize == FULLSCREEN_VIEW)
                    DrawPlayScreen();
                SD_StopSound();
                break;
        }
    }
}

void Game_ResetState()
{
    loadedgame = startgame = ingame = false;
    lastgamemusicoffset = 0;
    bordercol = 0;
    leftchannel = rightchannel = 0;
    GameL_ResetDemos();
}
