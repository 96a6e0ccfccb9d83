// Placeholder for the actor families still to come (soldiers and dogs are
// in act2/soldiers.cpp, the people in act2/civilians.cpp, the scenery in
// act2/scenery.cpp). Each spawner puts its actor on the tile in the
// family's first state, with its class, the flags that decide how it sits
// in the grid and whether it can be shot, and the enemy count; hit points,
// speeds and the death-step lengths some spawners write are left to the
// real ones. The thinks and actions of these families do nothing, though
// the states that borrow the soldiers' routines (standing, chasing,
// shooting, biting) already run them.
#include "act2/act2.h"

#include "act2/states.h"
#include "game/demo.h"
#include "state/state.h"

namespace
{

// Shared by the spawners that set both bits. SpawnGorvath and the three hostages pass
// OBF_SHOOTABLE alone, so a bit added here does not reach them.
constexpr uint32_t SHOOT_AMBUSH = OBF_SHOOTABLE | OBF_AMBUSH;

// Common path of the spawners below: it creates the actor through SpawnNewObj, then completes it
// through the global newobj. The tile is not range-checked here, and a negative coordinate would
// turn into a huge unsigned value, so callers must pass a tile inside the grid. The spawners here
// ignore the returned pointer.
objstruct* Place(int tilex, int tiley, statestruct& state, actorclass cls, uint32_t flags,
                 bool enemy)
{
    // Has to come first: the lines after it write through newobj, which must already point at this
    // actor and not at the one spawned before it.
    SpawnNewObj(static_cast<unsigned>(tilex), static_cast<unsigned>(tiley), &state);
    newobj->objclass = cls;
    // OR-ed in, not assigned, so bits already set on the new actor survive. Passing 0 therefore
    // means "add nothing", not "clear".
    newobj->flags |= flags;
    // With loadedgame set the total stays as it is, the same rule SpawnStatic follows for
    // treasuresonlevel; otherwise spawning a restored level would add its enemies again.
    if (enemy && !loadedgame)
        gamestate.enemiesonlevel++;
    return newobj;
}

} // namespace

// ---------------------------------------------------------------------------
// Projectiles and effects

void T_SchabbThrow(objstruct*) {}
// The parameter is left unnamed because the body does not use it, while the signature still
// matches act2.h. The definition has to exist even when empty, or a state that names the routine
// would not link.
void T_GiftThrow(objstruct*) {}
void T_FakeFire(objstruct*) {}
void T_Projectile(objstruct*) {}
void A_Smoke(objstruct*) {}
void A_Explode(objstruct*) {}
void T_Burn(objstruct*) {}
void A_TaxiMorph(objstruct*) {}
// No puff is shown yet where the player's shots strike.
void T_BulletPuff(int32_t, int32_t, objstruct*) {}

// ---------------------------------------------------------------------------
// Gunner bosses

void SpawnBoss(int x, int y)
{
    Place(x, y, s_bossstand, cls_boss, SHOOT_AMBUSH, true);
}
void SpawnGretel(int x, int y)
{
    Place(x, y, s_gretelstand, cls_gretel, SHOOT_AMBUSH, true);
}
void SpawnGorvath(int x, int y)
{
    // Unlike the other bosses in this group, this one is placed without OBF_AMBUSH. Its class is
    // cls_mecha; cls_gorvath belongs to SpawnGorvathB.
    Place(x, y, s_mechastand, cls_mecha, OBF_SHOOTABLE, true);
}
void SpawnGorvathB(int x, int y)
{
    Place(x, y, s_gorvathstand, cls_gorvath, SHOOT_AMBUSH, true);
}
void SpawnMask(int x, int y)
{
    Place(x, y, s_maskstand, cls_mask, SHOOT_AMBUSH, true);
}

void A_MechaSound(objstruct*) {}
void A_FinalMorph(objstruct*) {}

// ---------------------------------------------------------------------------
// Throwing bosses

void SpawnSchabbs(int x, int y)
{
    Place(x, y, s_schabbstand, cls_schabb, SHOOT_AMBUSH, true);
}
void SpawnQueen(int x, int y)
{
    Place(x, y, s_queenstand, cls_queen, SHOOT_AMBUSH, true);
}
void SpawnMisty(int x, int y)
{
    // Begins in a chase state, where the other throwing bosses begin in a standing one.
    Place(x, y, s_mistychase1, cls_misty, SHOOT_AMBUSH, true);
}
void SpawnGift(int x, int y)
{
    Place(x, y, s_giftstand, cls_gift, SHOOT_AMBUSH, true);
}
void SpawnFat(int x, int y)
{
    Place(x, y, s_fatstand, cls_fat, SHOOT_AMBUSH, true);
}

void T_Schabb(objstruct*) {}
void T_Queen(objstruct*) {}
void T_Misty(objstruct*) {}
void T_Gift(objstruct*) {}
void T_Fat(objstruct*) {}
void A_Birth(objstruct*) {}
void A_Mecha2Sound(objstruct*) {}

// ---------------------------------------------------------------------------
// Close-combat specials

void SpawnFakeGorvath(int x, int y)
{
    // Go by the state and class, not the function name: this spawner uses s_car and cls_fakecar,
    // while SpawnCar below places s_blobstand with cls_blob. Both count as enemies.
    Place(x, y, s_car, cls_fakecar, SHOOT_AMBUSH, true);
}
void SpawnCheshyre(int x, int y)
{
    Place(x, y, s_cheshstand, cls_cheshyre, SHOOT_AMBUSH, true);
}
void SpawnCar(int x, int y)
{
    Place(x, y, s_blobstand, cls_blob, SHOOT_AMBUSH, true);
}
void SpawnParasite(int x, int y)
{
    Place(x, y, s_parastand, cls_parasite, SHOOT_AMBUSH, true);
}

void T_Surprise(objstruct*) {}
void A_FakeMorph(objstruct*) {}
void T_Fake(objstruct*) {}
void T_Tentacle(objstruct*) {}

// ---------------------------------------------------------------------------
// The victory run and the endings

void T_ToviRun(objstruct*) {}
void T_ToviJump(objstruct*) {}
void T_ToviYell(objstruct*) {}
void T_ToviDone(objstruct*) {}
void A_GameOver(objstruct*) {}
void A_StartDeathCam(objstruct*) {}
