// The use button: the player's one verb for the world in front of them. In
// this order it reads a log disc lying ahead, pushes a secret wall, throws
// the exit switch, talks to the person in front, or opens the door ahead.
// Most actions happen once per press: acting marks the button as held.
#include "agent/agent.h"

#include "act1/act1.h"
#include "main/codes_sprites.h"
#include "audio/sd.h"
#include "draw/message.h"
#include "game/playscreen.h"
#include "in/in.h"
#include "play/controls.h"
#include "text/text.h"
#include "vl/vl.h"

namespace
{

constexpr uint16_t SECRETEXIT_FLOOR = AREA_CODE0; // a switch thrown from area 0

// Reading objects and the article each one opens.
struct LogDisc
{
    int16_t shape;
    const char* article;
};
const LogDisc logdiscs[] = {{SPR_STAT_DIARY, "0"},
                            {SPR_STAT_DESK, "1"},
                            {SPR_STAT_KIOSK, "2"},
                            {SPR_STAT_DISC, "3"},
                            {SPR_STAT_TERMINAL, "4"}};

const char* ArticleOf(int16_t shape)
{
    for (const LogDisc& d : logdiscs)
    {
        if (d.shape == shape)
            return d.article;
    }
    return nullptr;
}

bool InMap(int x, int y)
{
    return x >= 0 && y >= 0 && x < MAP_TILES && y < MAP_TILES;
}

void ReadLogDiscs(int tilex, int tiley)
{
    for (statstruct* st = statobjlist; st < laststatobj; st++)
    {
        if (st->shape == -1 || st->tilex != tilex || st->tiley != tiley)
            continue;
        const char* article = ArticleOf(st->shape);
        if (!article || buttonheld[cb_use])
            continue;
        buttonheld[cb_use] = true;
        SD_StopSound();
        VL_FadeOut(0, 255, 0, 0, 0, 30);
        LogDiscScreens(article);
        SD_StopSound();
        IN_ClearKeysDown();
        DrawPlayScreen();
    }
}

// The two who only talk, on three levels each.
void SpokenLine(objstruct* person)
{
    buttonheld[cb_use] = true;
    if (madenoise)
        return;
    const char* line = nullptr;
    bool girl = person->objclass == cls_grd;
    switch (gamestate.levelnum)
    {
        case 1:
            line = girl ? "``Doing girls is more than you can afford...''"
                        : "``Citizen, back off!!!''";
            break;
        case 4:
            line = girl ? "``Bitch, you wish you could have me...''"
                        : "``This is a restricted area, leave now!''";
            break;
        case 12:
            line = girl ? "``Fuck off, this is my street to work...''" : "``Long live Order!''";
            break;
        default:
            break;
    }
    if (line)
        GetMessage(line);
}

} // namespace

void FacingTile(int* tilex, int* tiley, int* dir)
{
    int angle = player->angle;
    *tilex = player->tilex;
    *tiley = player->tiley;
    if (angle >= 45 && angle <= 134)
    {
        (*tiley)--;
        *dir = 0;
    }
    else if (angle >= 135 && angle <= 224)
    {
        (*tilex)--;
        *dir = 3;
    }
    else if (angle >= 225 && angle <= 315)
    {
        (*tiley)++;
        *dir = 2;
    }
    else
    {
        (*tilex)++;
        *dir = 1;
    }
}

void Cmd_Use()
{
    objstruct* person = TargetInView();
    int checkx, checky, dir;
    FacingTile(&checkx, &checky, &dir);
    if (!InMap(checkx, checky))
        return;
    // The exit switch is set in a wall that faces east or west.
    bool eastwest = dir == 1 || dir == 3;

    ReadLogDiscs(checkx, checky);

    // The push wall takes no notice of a held button; it ignores the call
    // itself while another wall moves, and its mark goes once it is pushed.
    if (mapsegs[1][checky * MAP_TILES + checkx] == OBJ_PUSHWALL)
    {
        PushWall(checkx, checky, dir);
        return;
    }

    if (!buttonheld[cb_use] && tilemap[checkx][checky] == EXITSWITCH_CODE && eastwest)
    {
        buttonheld[cb_use] = true;
        tilemap[checkx][checky]++;
        bool secret = mapsegs[0][player->tiley * MAP_TILES + player->tilex] == SECRETEXIT_FLOOR;
        playstate = secret ? ps_secretlevel : ps_completed;
        SD_PlaySound(LEVELDONESND);
        return;
    }

    if (person && person->viewdepth <= KNIFEREACH && !buttonheld[cb_use])
    {
        // Anyone else in the way (an enemy, say) keeps the use button from
        // doing anything at all in this tic.
        switch (person->objclass)
        {
            case cls_grd:
            case cls_ss:
                SpokenLine(person);
                break;
            case cls_glass:
            case cls_soda:
            case cls_sodab:
            case cls_junker:
                UseVendor(person);
                break;
            default:
                break;
        }
        return;
    }

    if (!buttonheld[cb_use] && (tilemap[checkx][checky] & 0x80))
    {
        buttonheld[cb_use] = true;
        // A sliding push wall marks its tiles with every bit set, which
        // would read as a door past the last one; only real doors open.
        int door = tilemap[checkx][checky] & ~0x80;
        if (door < doornum)
            OperateDoor(door);
    }
}
