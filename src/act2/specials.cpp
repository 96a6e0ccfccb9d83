// The close-combat specials: the parked car that bursts open when the
// player comes near and lets out the creature hidden in it, the cheshyre,
// the blob and the parasite. The creature, the cheshyre and the blob close
// in with a dodging chase and strike with claws; the parasite runs and
// bites as a dog does. Their deaths are the damage code's (the cheshyre's,
// and the blob's on one level, end the level).
#include "act2/act2.h"
#include "act2/family.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "audio/sd.h"
#include "state/state.h"
#include "us_1/us.h"

namespace
{

constexpr int32_t CREATURESPEED = 1500;
constexpr int32_t BLOBSPEED = 512;
constexpr int32_t PARASITESPEED = 1500;
constexpr int TENTACLECHANCE = 90; // out of 256, for a strike within reach

// The creature's hit points by difficulty.
constexpr int16_t creaturehitpoints[4] = {100, 125, 175, 250};

} // namespace

void SpawnFakeGorvath(int tilex, int tiley)
{
    // A car that cannot be shot to pieces; it counts as the enemy the
    // creature inside it will be.
    SpawnEnemy(tilex, tiley, s_car, cls_fakecar, 0, 3, SHOOT_AMBUSH);
    s_carsplode2.duration = 18;
}

void SpawnCheshyre(int tilex, int tiley)
{
    SpawnEnemy(tilex, tiley, s_cheshstand, cls_cheshyre, CREATURESPEED, 11, SHOOT_AMBUSH);
    s_cheshyredie2.duration = 30;
}

void SpawnCar(int tilex, int tiley)
{
    SpawnEnemy(tilex, tiley, s_blobstand, cls_blob, BLOBSPEED, 4, SHOOT_AMBUSH);
}

void SpawnParasite(int tilex, int tiley)
{
    SpawnEnemy(tilex, tiley, s_parastand, cls_parasite, PARASITESPEED, 3, SHOOT_AMBUSH);
}

void T_Surprise(objstruct* ob)
{
    if (!WithinReach(ob, TILEGLOBAL))
        return;
    NewState(ob, &s_carsplode1);
    SD_PlaySound(TOT_HUNDSND);
    ob->flags &= ~OBF_SHOOTABLE;
    actorat[ob->tilex][ob->tiley] = nullptr;
    ob->flags |= OBF_YIELDGRID;
}

void A_FakeMorph(objstruct* ob)
{
    // The creature keeps the car's ambush: it reacts only on seeing the
    // player. The car was already counted among the level's enemies.
    if (Offspring(ob, s_fakestand, cls_fake, CREATURESPEED, creaturehitpoints[DifficultyIndex()]))
        return;
    // With every record in use the creature comes out a step later: the
    // burst goes back a step and comes here again.
    ob->state = &s_carsplode4;
}

void T_Fake(objstruct* ob)
{
    statestruct* attack = nullptr;
    switch (ob->objclass)
    {
        case cls_fake:
            attack = &s_fakeshoot1;
            break;
        case cls_cheshyre:
            attack = &s_cheshyreclaw1;
            break;
        case cls_blob:
            attack = &s_blobshoot1;
            break;
        default:
            break;
    }
    // Kept: the frame's move still goes on once the claws are out.
    CloseInChase(ob, attack, false);
}

void T_Tentacle(objstruct* ob)
{
    // A tile further than the chase's reach; silent, so nobody else hears.
    if (WithinReach(ob, TILEGLOBAL) && US_RndT() < TENTACLECHANCE)
    {
        PlaySoundLocGlobal(GOOBSSND, ob->x, ob->y);
        TakeDamage(US_RndT() >> 4, ob);
    }
}
