// Placeholder for the player until its module lands. SpawnPlayer places the
// record, its facing and its area so that doors and areas work; the think
// only keeps the fine position the sight test reads in step with where the
// player stands (so a test can move the player by hand), and never moves,
// fires or uses anything. Damage lowers health and ends the life at zero,
// points go straight onto the score; no face, flash, sound or status bar.
#include "agent/agent.h"

#include "act1/act1.h"
#include "act2/states.h"

int32_t facetimes;
uint16_t plux, pluy;
int32_t thrustspeed;
uint8_t madenoise;

namespace
{

void FinePosition(objstruct* ob)
{
    plux = static_cast<uint16_t>(ob->x >> 8);
    pluy = static_cast<uint16_t>(ob->y >> 8);
}

} // namespace

void SpawnPlayer(int tilex, int tiley, int dir)
{
    player->objclass = cls_player;
    player->activity = act_always;
    player->tilex = static_cast<uint16_t>(tilex);
    player->tiley = static_cast<uint16_t>(tiley);
    player->x = (tilex << TILESHIFT) + HALFTILE;
    player->y = (tiley << TILESHIFT) + HALFTILE;
    player->state = &s_player;
    int angle = (1 - dir) * 90;
    if (angle < 0)
        angle += 360;
    player->angle = static_cast<int16_t>(angle);
    player->flags = OBF_NOTINGRID;
    player->area = static_cast<uint8_t>(mapsegs[0][tiley * MAP_TILES + tilex] - AREA_CODE0);
    FinePosition(player);
    InitAreas();
}

void T_Player(objstruct* ob)
{
    FinePosition(ob);
    ob->tilex = static_cast<uint16_t>(ob->x >> TILESHIFT);
    ob->tiley = static_cast<uint16_t>(ob->y >> TILESHIFT);
}

void T_Attack(objstruct* ob)
{
    T_Player(ob);
}

void TakeDamage(int points, objstruct* attacker)
{
    LastAttacker = attacker;
    if (gamestate.victorymode)
        return;
    if (gamestate.difficulty == skill_baby)
        points >>= 2;
    gamestate.health = static_cast<int16_t>(gamestate.health - points);
    if (gamestate.health <= 0)
    {
        gamestate.health = 0;
        playstate = ps_died;
        killerobj = attacker;
    }
}

void GivePoints(int32_t points)
{
    gamestate.score += points;
}
