// The throwing bosses: the schabb and the queen with their needles, the
// gift with its rockets, the fat with rockets and gunfire, and the misty,
// who gives birth to parasites. They share one chase: they attack at a rate
// that does not depend on distance, dodge while they can see the player and
// back away once the player is within four tiles. They never start an
// attack while every record of the pool is in use. What their deaths mean
// is the damage code's; the gift's ends the level at once.
#include "act2/act2.h"
#include "act2/family.h"
#include "act2/states.h"
#include "state/state.h"
#include "us_1/us.h"

namespace
{

constexpr int32_t THROWERSPEED = 512;
constexpr int32_t MISTYSPEED = 1500;
constexpr int32_t PARASITEBIRTHSPEED = 1536;
constexpr int BACKAWAYDIST = 4; // closer than this in tiles, they back away

// The chase of every throwing boss, up to the attack it starts.
void ThrowerChase(objstruct* ob, statestruct& attack)
{
    const int dist = TileDistance(ob);

    bool dodge = false;
    if (CheckLine(ob))
    {
        ob->outofsight = 0;
        // As likely near as far; and never while the pool could not hold
        // what the attack throws.
        if (US_RndT() < tics * 8 && objfreelist)
        {
            NewState(ob, &attack);
            return;
        }
        dodge = true;
    }
    else
        ob->outofsight = 1;

    // Backing away once the player is near, from the next tile centre on;
    // the doors on the way are waited for even while a demo is recorded.
    chooser choose = dodge ? SelectDodgeDir : SelectChaseDir;
    StepAlong(ob, choose, dist < BACKAWAYDIST ? SelectRunDir : choose, true);
}

} // namespace

void SpawnSchabbs(int tilex, int tiley)
{
    SpawnEnemy(tilex, tiley, s_schabbstand, cls_schabb, THROWERSPEED, 5, SHOOT_AMBUSH);
    s_schabbdie2.duration = 5;
}

void SpawnQueen(int tilex, int tiley)
{
    SpawnEnemy(tilex, tiley, s_queenstand, cls_queen, THROWERSPEED, 11, SHOOT_AMBUSH);
    s_queendie2.duration = 5;
}

void SpawnMisty(int tilex, int tiley)
{
    // Already on the move, though not yet fighting: the first hit on it
    // does double damage and starts its chase afresh.
    SpawnEnemy(tilex, tiley, s_mistychase1, cls_misty, MISTYSPEED, 12, SHOOT_AMBUSH);
    s_mistydie2.duration = 30;
}

void SpawnGift(int tilex, int tiley)
{
    SpawnEnemy(tilex, tiley, s_giftstand, cls_gift, THROWERSPEED, 17, SHOOT_AMBUSH);
    s_giftdie2.duration = 20;
}

void SpawnFat(int tilex, int tiley)
{
    SpawnEnemy(tilex, tiley, s_fatstand, cls_fat, THROWERSPEED, 18, SHOOT_AMBUSH);
    s_fatdie2.duration = 20;
}

void T_Schabb(objstruct* ob)
{
    ThrowerChase(ob, s_schabbshoot1);
}

void T_Queen(objstruct* ob)
{
    ThrowerChase(ob, s_queenshoot1);
}

void T_Misty(objstruct* ob)
{
    ThrowerChase(ob, s_mistybirth1);
}

void T_Gift(objstruct* ob)
{
    ThrowerChase(ob, s_giftshoot1);
}

void T_Fat(objstruct* ob)
{
    ThrowerChase(ob, s_fatshoot1);
}

void A_Birth(objstruct* ob)
{
    // A birth the pool cannot hold does not happen.
    objstruct* parasite =
        Offspring(ob, s_parachase1, cls_parasite, PARASITEBIRTHSPEED, StartHitPoints(3));
    if (parasite && !loadedgame)
        gamestate.enemiesonlevel++;
}

void A_Mecha2Sound(objstruct* ob)
{
    A_MechaSound(ob); // the same footfalls as the mecha's
}
