// Sight and hearing: whether an actor can see the player, how an unaware
// actor notices the player (by sight, or by the noise of the frame when
// its area is linked to the player's) and how it then goes into combat
// after its reaction time. Only the actor's own record changes here; the
// noise flag belongs to whoever makes noise and to the play loop, which
// clears it every frame.
#include <cstdlib>

#include "act2/states.h"
#include "agent/agent.h"
#include "audio/sd.h"
#include "game/demo.h"
#include "state/state.h"
#include "us_1/us.h"

namespace
{

// The wall grid as the line of sight sees it; off the grid is solid.
uint8_t SightTile(int x, int y)
{
    if (x < 0 || y < 0 || x >= MAP_TILES || y >= MAP_TILES)
        return 1;
    return tilemap[x][y];
}

// Whether the line, crossing a grid line with the cell value `tile`, is
// stopped there. `mid` is where it crosses the middle of the tile.
bool Blocks(uint8_t tile, int32_t mid)
{
    if (!tile)
        return false;
    if (tile < 0x80 || tile == 0xFF)
        return true; // a wall or a moving push wall
    int door = tile & 0x7F;
    if (door >= DOOR_LIMIT)
        return true;
    // Kept: the crossing, in 1/256 tile from the map origin, is compared
    // with the door's opening, so a closed door always blocks and one a
    // quarter open or more never does; in between it depends on where on
    // the map the door stands.
    return static_cast<uint32_t>(mid) > doorposition[door];
}

// Rise per grid line in 1/256 tile. A zero run can only come from a player
// whose tile and fine position disagree for a frame; it is taken as one
// rather than divided by.
int32_t Slope(int32_t along, int32_t across)
{
    int32_t slope = (along * 256) / (across ? across : 1);
    if (slope > 0x7FFF)
        return 0x7FFF;
    if (slope < -0x7FFF)
        return -0x7FFF;
    return slope;
}

// Reaction time, in tics, from noticing the player to going into combat;
// 0 for classes that never react this way.
int ReactionTics(actorclass cls)
{
    switch (cls)
    {
        case cls_grd:
            return 1 + US_RndT() / 4;
        case cls_ofc:
            return 2;
        case cls_ss:
        case cls_mut:
        case cls_bb:
            return 1 + US_RndT() / 6;
        case cls_dog:
        case cls_dude:
            return 1 + US_RndT() / 8;
        case cls_boss:
        case cls_schabb:
        case cls_fake:
        case cls_mecha:
        case cls_cheshyre:
        case cls_blob:
        case cls_queen:
        case cls_parasite:
        case cls_misty:
        case cls_mask:
        case cls_final:
        case cls_gorvath:
        case cls_gretel:
        case cls_gift:
        case cls_fat:
            return 1;
        default:
            return 0;
    }
}

void ShoutAt(objstruct* actor, soundnames sound)
{
    PlaySoundLocGlobal(sound, actor->x, actor->y);
}

void Chase(objstruct* actor, statestruct& state, int32_t factor)
{
    NewState(actor, &state);
    actor->speed *= factor;
}

} // namespace

bool CheckLine(objstruct* actor)
{
    int32_t x1 = actor->x >> 8;
    int32_t y1 = actor->y >> 8;
    int32_t xt1 = x1 >> 8;
    int32_t yt1 = y1 >> 8;
    int32_t x2 = plux;
    int32_t y2 = pluy;
    int32_t xt2 = player->tilex;
    int32_t yt2 = player->tiley;

    // Across the vertical grid lines.
    if (xt2 != xt1)
    {
        int32_t first, sx;
        if (xt2 > xt1)
        {
            first = 256 - (x1 & 0xFF);
            sx = 1;
        }
        else
        {
            first = x1 & 0xFF;
            sx = -1;
        }
        int32_t slope = Slope(y2 - y1, std::abs(x2 - x1));
        int32_t ycross = y1 + ((slope * first) >> 8);
        int32_t xend = xt2 + sx;
        for (int32_t x = xt1 + sx; x != xend; x += sx)
        {
            int32_t y = ycross >> 8;
            ycross += slope;
            if (Blocks(SightTile(x, y), ycross - slope / 2))
                return false;
        }
    }

    // Across the horizontal grid lines.
    if (yt2 != yt1)
    {
        int32_t first, sy;
        if (yt2 > yt1)
        {
            first = 256 - (y1 & 0xFF);
            sy = 1;
        }
        else
        {
            first = y1 & 0xFF;
            sy = -1;
        }
        int32_t slope = Slope(x2 - x1, std::abs(y2 - y1));
        int32_t xcross = x1 + ((slope * first) >> 8);
        int32_t yend = yt2 + sy;
        for (int32_t y = yt1 + sy; y != yend; y += sy)
        {
            int32_t x = xcross >> 8;
            xcross += slope;
            if (Blocks(SightTile(x, y), xcross - slope / 2))
                return false;
        }
    }
    return true;
}

bool CheckSight(objstruct* actor)
{
    if (!AreaLinked(actor->area))
        return false;

    int32_t dx = player->x - actor->x;
    int32_t dy = player->y - actor->y;
    // Close by, the player is noticed whichever way the actor faces.
    if (std::abs(dx) < NEARSIGHT && std::abs(dy) < NEARSIGHT)
        return true;

    // Nothing is seen behind the actor. The diagonal tests are left out
    // while a demo is recorded or played, as demos expect.
    switch (actor->dir)
    {
        case dir_east:
            if (dx < 0)
                return false;
            break;
        case dir_west:
            if (dx > 0)
                return false;
            break;
        case dir_north:
            if (dy > 0)
                return false;
            break;
        case dir_south:
            if (dy < 0)
                return false;
            break;
        case dir_northeast:
            if (!DemoRules() && dy > dx)
                return false;
            break;
        case dir_northwest:
            if (!DemoRules() && dy > -dx)
                return false;
            break;
        case dir_southwest:
            if (!DemoRules() && dx > dy)
                return false;
            break;
        case dir_southeast:
            if (!DemoRules() && -dx > dy)
                return false;
            break;
        default:
            break;
    }
    return CheckLine(actor);
}

bool SightPlayer(objstruct* actor)
{
    if (actor->scratch2)
    {
        // Still reacting: the actor goes into combat when the time is up,
        // whether or not it can still see the player.
        actor->scratch2 = static_cast<int16_t>(actor->scratch2 - tics);
        if (actor->scratch2 > 0)
            return false;
        actor->scratch2 = 0;
        FirstSighting(actor);
        return true;
    }

    if (!AreaLinked(actor->area))
        return false;

    if (actor->flags & OBF_AMBUSH)
    {
        // An ambush ignores noise until it sees the player.
        if (!CheckSight(actor))
            return false;
        actor->flags &= ~OBF_AMBUSH;
    }
    else
    {
        // On these levels actors only hear the player.
        int level = gamestate.levelnum;
        if (level == 1 || level == 4 || level == 12)
        {
            if (!madenoise)
                return false;
        }
        else if (!madenoise && !CheckSight(actor))
            return false;
    }

    actor->scratch2 = static_cast<int16_t>(ReactionTics(actor->objclass));
    return false;
}

void FirstSighting(objstruct* actor)
{
    switch (actor->objclass)
    {
        case cls_grd:
            ShoutAt(actor, SCHUTZADSND);
            Chase(actor, s_grdchase1, 4);
            break;
        case cls_ofc:
            ShoutAt(actor, GETGATLINGSND);
            Chase(actor, s_ofcchase1, 4);
            break;
        case cls_ss:
            ShoutAt(actor, GETMACHINESND);
            Chase(actor, s_sschase1, 3);
            break;
        case cls_dog:
            ShoutAt(actor, DOGBARKSND);
            madenoise = 1;
            Chase(actor, s_dogchase1, 2);
            break;
        case cls_mut:
            ShoutAt(actor, DEATHSCREAM6SND);
            Chase(actor, s_mutchase1, 2);
            break;
        case cls_bb:
            ShoutAt(actor, NAZIHITPLAYERSND);
            Chase(actor, s_bbchase1, 4);
            break;
        case cls_dude:
            ShoutAt(actor, NAZIFIRESND);
            Chase(actor, s_dudechase1, 3);
            break;
        case cls_boss:
            SD_PlaySound(GUTENTAGSND);
            NewState(actor, &s_bosschase1);
            actor->speed = 1536;
            break;
        case cls_schabb:
            SD_PlaySound(KEINSND);
            Chase(actor, s_schabbchase1, 7);
            break;
        case cls_queen:
            SD_PlaySound(KEINSND);
            Chase(actor, s_queenchase1, 5);
            break;
        case cls_mecha:
            SD_PlaySound(NOITEMSND);
            Chase(actor, s_mechachase1, 3);
            break;
        case cls_cheshyre:
            SD_PlaySound(BONUS1UPSND);
            Chase(actor, s_cheshyre1, 5);
            break;
        case cls_blob:
            SD_PlaySound(YEAHSND);
            Chase(actor, s_blobchase1, 3);
            break;
        case cls_mask:
            SD_PlaySound(SCHABBSHASND);
            Chase(actor, s_maskchase1, 3);
            break;
        case cls_gorvath:
            SD_PlaySound(SCHABBSHASND);
            Chase(actor, s_gorvathchase1, 5);
            break;
        case cls_fake:
            Chase(actor, s_fakechase1, 5);
            break;
        case cls_parasite:
            Chase(actor, s_parachase1, 3);
            break;
        case cls_misty:
            Chase(actor, s_mistychase1, 5);
            break;
        case cls_final:
            Chase(actor, s_finalchase1, 4);
            break;
        case cls_gretel:
            Chase(actor, s_gretelchase1, 5);
            break;
        case cls_gift:
            Chase(actor, s_giftchase1, 3);
            break;
        case cls_fat:
            Chase(actor, s_fatchase1, 3);
            break;
        default:
            break; // keeps its state, its voice and its pace
    }

    // An actor that was waiting for a door picks a new way at once.
    if (actor->distance < 0)
        actor->distance = 0;
    actor->flags |= OBF_ATTACKMODE | OBF_FIRSTATTACK;
}
