// Placeholder for the player until its module lands. SpawnPlayer places the
// record, its facing and its area so that doors and areas work; the thinks
// do nothing, so the player stands still.
#include "agent/agent.h"

#include "act1/act1.h"
#include "act2/states.h"

int32_t facetimes;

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
    InitAreas();
}

void T_Player(objstruct*) {}
void T_Attack(objstruct*) {}
