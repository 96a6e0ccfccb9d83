// Soldiers and dogs: the guard, the officer, the SS, the mutant, the bb and
// the dude, and the dog. They stand or patrol until they notice the
// player, then chase, dodge and shoot (the dude and the dog close in and
// strike instead). Also the corpses the map places and the starting hit
// points every family's spawner reads. Pain and death are the damage
// code's; the player's health and score are the player's own.
#include <cstdlib>

#include "act1/act1.h"
#include "act2/act2.h"
#include "act2/family.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "audio/sd.h"
#include "draw/message.h"
#include "game/demo.h"
#include "game/setup.h"
#include "main/quit.h"
#include "state/state.h"
#include "us_1/us.h"

// By difficulty, then by enemy kind. Kept: the guard has fewer hit points
// on the hardest level than on the others.
// clang-format off
const int16_t starthitpoints[4][NUMENEMIES] = {
    // columns 0..12, then 13..25
    {  25,   75,   50,   50,  900,   75,  100, 1000,   60,   65,   75, 1000,  900,
       25,   25,   25,   75, 1750, 1250,    5, 1450,  850, 1050,  950, 1250, 1250},
    {  25,   75,   50,   50, 1100,  100,  125, 1250,   90,   65,  100, 1250, 1700,
       25,   25,   25,  100, 2100, 1500,   10, 1550,  950, 1150, 1050, 1350, 1350},
    {  50,   85,  100,   50, 1400,  150,  175, 1600,  120,   75,  150, 1850, 2600,
       25,   25,   25,  150, 2400, 1750,   15, 1650, 1050, 1250, 1150, 1450, 1450},
    {  10,  100,  100,   50, 1800,  200,  250, 2000,  150,   90,  200, 2200, 3200,
       25,   25,   25,  200, 2750, 2400,   25, 2000, 1200, 1400, 1300, 1600, 1600},
};
// clang-format on

namespace
{

constexpr int32_t SOLDIERSPEED = 512;
constexpr int32_t DOGSPEED = 1500;
constexpr int32_t RUNNINGTHRUST = 8000; // thrust from which the player counts as running

// The chance, out of 256, that a chasing actor with a clear line attacks
// this frame: closer is likelier, and standing right by the player it
// always does.
int AttackChance(const objstruct* ob)
{
    int dist = TileDistance(ob);
    if (DemoRules())
    {
        if (!dist || (dist == 1 && ob->distance < 0x4000))
            return 300;
        return (tics << 4) / dist;
    }
    if (!dist)
        return 300;
    if (dist == 1 && std::abs(ob->x - player->x) < 0x14000 && std::abs(ob->y - player->y) < 0x14000)
        return 300;
    return (tics << 4) / dist;
}

// The first shooting state of a class that shoots from its chase, or null.
statestruct* ShootState(actorclass cls)
{
    switch (cls)
    {
        case cls_grd:
            return &s_grdshoot1;
        case cls_ofc:
            return &s_ofcshoot1;
        case cls_ss:
            return &s_ssshoot1;
        case cls_mut:
            return &s_mutshoot1;
        case cls_bb:
            return &s_bbshoot1;
        case cls_boss:
            return &s_bossshoot1;
        case cls_gretel:
            return &s_gretelshoot1;
        case cls_mecha:
            return &s_mechashoot1;
        case cls_gorvath:
            return &s_gorvathshoot1;
        case cls_mask:
            return &s_maskshoot1;
        case cls_final:
            return &s_finalshoot1;
        default:
            return nullptr;
    }
}

objstruct* PlaceCorpse(int tilex, int tiley, statestruct& state)
{
    SpawnNewObj(static_cast<unsigned>(tilex), static_cast<unsigned>(tiley), &state);
    if (!DemoRules())
        newobj->flags |= OBF_YIELDGRID;
    newobj->objclass = cls_inert;
    return newobj;
}

} // namespace

// ---------------------------------------------------------------------------
// Spawners

void SpawnStand(enemy_t which, int tilex, int tiley, int dir)
{
    statestruct* state;
    switch (which)
    {
        case ek_grd:
            state = &s_grdstand;
            break;
        case ek_ofc:
            state = &s_ofcstand;
            break;
        case ek_ss:
            state = &s_ssstand;
            break;
        case ek_mut:
            state = &s_mutstand;
            break;
        case ek_bb:
            state = &s_bbstand;
            break;
        case ek_dude:
            state = &s_dudestand;
            break;
        default:
            return; // no standing state (the dog): nothing is placed
    }
    SpawnNewObj(static_cast<unsigned>(tilex), static_cast<unsigned>(tiley), state);
    objstruct* ob = newobj;
    ob->speed = SOLDIERSPEED;
    if (!loadedgame)
        gamestate.enemiesonlevel++;

    // On an ambush spot the tile becomes floor of a neighbour's area, and
    // the soldier waits to see the player before it reacts.
    uint16_t& code = mapsegs[0][tiley * MAP_TILES + tilex];
    if (code == AMBUSH_CODE)
    {
        tilemap[tilex][tiley] = 0;
        code = AmbushAreaCode(tilex, tiley);
        ob->area = static_cast<uint8_t>(code - AREA_CODE0);
        ob->flags |= OBF_AMBUSH;
    }

    ob->objclass = static_cast<actorclass>(which + 3);
    ob->hitpoints = StartHitPoints(which);
    ob->dir = static_cast<direction>(dir * 2);
    ob->flags |= OBF_SHOOTABLE;
}

void SpawnPatrol(enemy_t which, int tilex, int tiley, int dir)
{
    statestruct* state;
    int32_t speed = SOLDIERSPEED;
    switch (which)
    {
        case ek_grd:
            state = &s_grdpath1;
            break;
        case ek_ofc:
            state = &s_ofcpath1;
            break;
        case ek_ss:
            state = &s_sspath1;
            break;
        case ek_dog:
            state = &s_dogpath1;
            speed = DOGSPEED;
            break;
        case ek_mut:
            state = &s_mutpath1;
            break;
        case ek_bb:
            state = &s_bbpath1;
            break;
        case ek_dude:
            state = &s_dudepath1;
            break;
        default:
            return;
    }
    SpawnNewObj(static_cast<unsigned>(tilex), static_cast<unsigned>(tiley), state);
    objstruct* ob = newobj;
    ob->speed = speed;
    if (!loadedgame)
        gamestate.enemiesonlevel++;

    ob->objclass = static_cast<actorclass>(which + 3);
    ob->dir = static_cast<direction>(dir * 2);
    ob->hitpoints = StartHitPoints(which);
    ob->distance = TILEGLOBAL;
    ob->flags |= OBF_SHOOTABLE;
    ob->activity = act_always; // patrols walk on even where the player cannot hear them

    // A patrol starts already walking: it is registered on the next tile
    // along its facing while it still stands in the centre of its own.
    static const int steps[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    int nx = tilex + steps[dir][0];
    int ny = tiley + steps[dir][1];
    if (nx < 0 || ny < 0 || nx >= MAP_TILES || ny >= MAP_TILES)
        return; // facing off the map: it stays where it is
    actorat[tilex][tiley] = nullptr;
    ob->tilex = static_cast<uint16_t>(nx);
    ob->tiley = static_cast<uint16_t>(ny);
    actorat[nx][ny] = ob;
}

void SpawnDeadGuard(int tilex, int tiley)
{
    PlaceCorpse(tilex, tiley, s_grddie4);
}

void SpawnDeadSS(int tilex, int tiley)
{
    PlaceCorpse(tilex, tiley, s_ssdie4);
}

void SpawnDeadGuy1(int tilex, int tiley)
{
    PlaceCorpse(tilex, tiley, s_deadguy1);
}

void SpawnDeadGuy2(int tilex, int tiley)
{
    PlaceCorpse(tilex, tiley, s_deadguy2);
}

// ---------------------------------------------------------------------------
// Thinks and actions

void T_Stand(objstruct* ob)
{
    SightPlayer(ob);
}

void T_Path(objstruct* ob)
{
    if (SightPlayer(ob))
        return;

    if (ob->dir == dir_none)
    {
        SelectPathDir(ob);
        if (ob->dir == dir_none)
            return;
    }

    int32_t move = ob->speed * tics;
    while (move)
    {
        if (!DoorWaitDone(ob))
            return;

        if (move < ob->distance)
        {
            MoveObj(ob, move);
            return;
        }

        // Any tile past the last column or row stops the program here, tile
        // 64 included: it is already off the map.
        if (ob->tilex >= MAP_TILES || ob->tiley >= MAP_TILES)
            Quit("T_Path hit a wall at %u,%u, dir %u", static_cast<unsigned>(ob->tilex),
                 static_cast<unsigned>(ob->tiley), static_cast<unsigned>(ob->dir));

        SnapToTile(ob);
        move -= ob->distance;
        SelectPathDir(ob);
        if (ob->dir == dir_none)
            return;
    }
}

void T_Chase(objstruct* ob)
{
    if (gamestate.victorymode)
        return;

    bool dodge = false;
    if (CheckLine(ob))
    {
        ob->outofsight = 0;
        if (US_RndT() < AttackChance(ob))
        {
            // Soldiers and gunner bosses open fire; any other class (the dude
            // in its third chase step) just holds still this frame.
            if (statestruct* shoot = ShootState(ob->objclass))
                NewState(ob, shoot);
            return;
        }
        dodge = true;
    }
    else
        ob->outofsight = 1; // out of sight it may walk right up to the player

    chooser choose = dodge ? SelectDodgeDir : SelectChaseDir;
    StepAlong(ob, choose, choose);
}

void T_DogChase(objstruct* ob)
{
    statestruct* attack = nullptr;
    switch (ob->objclass)
    {
        case cls_dog:
            attack = &s_dogjump1;
            break;
        case cls_dude:
            attack = &s_dudeshoot1;
            break;
        case cls_parasite:
            attack = &s_parabite1;
            break;
        default:
            break; // any other class just stops when near
    }
    CloseInChase(ob, attack, true);
}

void T_Shoot(objstruct* ob)
{
    // Out of earshot a shooter neither fires nor is heard.
    if (!AreaLinked(ob->area))
        return;

    if (CheckLine(ob))
    {
        int dist = TileDistance(ob);
        if (ob->objclass == cls_ss || ob->objclass == cls_bb || ob->objclass == cls_boss)
            dist = dist * 2 / 3; // the better marksmen

        // A running player is harder to hit, and a shooter on screen
        // loses its aim faster with distance than one out of view.
        int hitchance = thrustspeed >= RUNNINGTHRUST ? 160 : 256;
        hitchance -= dist * ((ob->flags & OBF_VISIBLE) ? 16 : 8);

        if (US_RndT() < hitchance)
        {
            int damage;
            if (dist < 2)
                damage = US_RndT() >> 2;
            else if (dist < 4)
                damage = US_RndT() >> 3;
            else
                damage = US_RndT() >> 4;
            TakeDamage(damage, ob);
        }
    }

    switch (ob->objclass)
    {
        case cls_ofc:
            PlaySoundLocGlobal(ESCPRESSEDSND, ob->x, ob->y);
            break;
        case cls_boss:
            PlaySoundLocGlobal(ATKGATLINGSND, ob->x, ob->y);
            break;
        case cls_mecha:
        case cls_bb:
            PlaySoundLocGlobal(ATKMACHINEGUNSND, ob->x, ob->y);
            break;
        case cls_mut:
            PlaySoundLocGlobal(BOSSFIRESND, ob->x, ob->y);
            break;
        case cls_fat:
            PlaySoundLocGlobal(MISSILEFIRESND, ob->x, ob->y);
            break;
        case cls_gretel:
            PlaySoundLocGlobal(DIESND, ob->x, ob->y);
            GetMessage("``AGGGHHH! My ears!''");
            break;
        case cls_grd:
        case cls_ss:
            PlaySoundLocGlobal(ATKPISTOLSND, ob->x, ob->y);
            break;
        default:
            break;
    }
    madenoise = 1;
}

void T_Bite(objstruct* ob)
{
    switch (ob->objclass)
    {
        case cls_dog:
        case cls_parasite:
            PlaySoundLocGlobal(DOGATTACKSND, ob->x, ob->y);
            break;
        case cls_dude:
            PlaySoundLocGlobal(MOVEGUN1SND, ob->x, ob->y);
            break;
        default:
            break;
    }
    madenoise = 1;

    // A strike reaches a tile further than the chase's attack distance.
    if (WithinReach(ob, TILEGLOBAL) && US_RndT() < 180)
    {
        PlaySoundLocGlobal(GOOBSSND, ob->x, ob->y);
        TakeDamage(US_RndT() >> 4, ob);
    }
}
