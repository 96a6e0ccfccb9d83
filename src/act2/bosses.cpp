// The gunner bosses: the boss and the gretel with their long hitscan
// bursts, the mecha with two rockets before its burst, the gorvath with its
// barrage of twelve rockets, and the mask with ten bursts of fire, which at
// its death turns into the final boss. They stand until they notice the
// player and then fight as soldiers do (the chase and the shot are the
// soldiers' own); their deaths are the damage code's, and the final
// bosses' deaths end the game through the death camera.
#include "act2/act2.h"
#include "act2/family.h"
#include "act2/states.h"
#include "audio/sd.h"
#include "state/state.h"

namespace
{

constexpr int32_t BOSSSPEED = 512;
constexpr int32_t FINALSPEED = 2560;

// The final boss's hit points by difficulty.
constexpr int16_t finalhitpoints[4] = {700, 1000, 1500, 2000};

} // namespace

void SpawnBoss(int tilex, int tiley)
{
    SpawnEnemy(tilex, tiley, s_bossstand, cls_boss, BOSSSPEED, 4, SHOOT_AMBUSH);
}

void SpawnGretel(int tilex, int tiley)
{
    SpawnEnemy(tilex, tiley, s_gretelstand, cls_gretel, BOSSSPEED, 16, SHOOT_AMBUSH);
}

void SpawnGorvath(int tilex, int tiley)
{
    // The mecha alone of the gunners is not waiting in ambush.
    SpawnEnemy(tilex, tiley, s_mechastand, cls_mecha, BOSSSPEED, 7, OBF_SHOOTABLE);
    s_mechadie2.duration = 20;
}

void SpawnGorvathB(int tilex, int tiley)
{
    SpawnEnemy(tilex, tiley, s_gorvathstand, cls_gorvath, BOSSSPEED, 12, SHOOT_AMBUSH);
    s_gorvathdie2.duration = 20;
}

void SpawnMask(int tilex, int tiley)
{
    SpawnEnemy(tilex, tiley, s_maskstand, cls_mask, BOSSSPEED, 7, SHOOT_AMBUSH);
    s_maskdie2.duration = 20;
}

void A_MechaSound(objstruct* ob)
{
    // Its footfalls, heard only where the player could hear it.
    if (AreaLinked(ob->area))
        PlaySoundLocGlobal(DONNERSND, ob->x, ob->y);
}

void A_FinalMorph(objstruct* ob)
{
    // The final rises from the mask's body already fighting: it keeps the
    // mask's attack mode. It was never counted among the level's enemies.
    if (Offspring(ob, s_finalchase1, cls_final, FINALSPEED, finalhitpoints[DifficultyIndex()]))
        return;
    // With every record in use it rises a step later instead: the body
    // goes back a step and comes here again.
    ob->state = &s_maskdie2;
}
