// Placeholder for the civilians, hostages and scenery actors still to come
// (soldiers and dogs are in act2/soldiers.cpp, the bosses, creatures and
// projectiles in files of their own). Each spawner puts its actor on the
// tile in the family's first state, with its class and the flags that
// decide how it sits in the grid and whether it can be shot; hit points and
// the rest are left to the real ones. The thinks and actions of these
// families do nothing.
#include "act2/act2.h"

#include "act2/states.h"
#include "game/demo.h"
#include "state/state.h"

namespace
{

constexpr uint32_t SHOOT_AMBUSH = OBF_SHOOTABLE | OBF_AMBUSH;

objstruct* Place(int tilex, int tiley, statestruct& state, actorclass cls, uint32_t flags,
                 bool enemy)
{
    SpawnNewObj(static_cast<unsigned>(tilex), static_cast<unsigned>(tiley), &state);
    newobj->objclass = cls;
    newobj->flags |= flags;
    if (enemy && !loadedgame)
        gamestate.enemiesonlevel++;
    return newobj;
}

// Scenery that yields its cell only while no demo is recorded.
uint32_t OutsideDemos(uint32_t flags)
{
    return demorecord ? 0 : flags;
}

} // namespace

// ---------------------------------------------------------------------------
// Civilians, hostages, the junker and the dancer

void SpawnLab(int x, int y)
{
    Place(x, y, s_lab, cls_lab, SHOOT_AMBUSH, false);
}
void SpawnCrate(int x, int y)
{
    Place(x, y, s_crate, cls_crate, SHOOT_AMBUSH, false);
}
void SpawnHotDog(int x, int y)
{
    Place(x, y, s_hdog, cls_hotdog, SHOOT_AMBUSH, false);
}
void SpawnHostageA(int x, int y)
{
    Place(x, y, s_rescueA1, cls_hostagea, OBF_SHOOTABLE, false);
}
void SpawnHostageB(int x, int y)
{
    Place(x, y, s_rescueB1, cls_hostageb, OBF_SHOOTABLE, false);
}
void SpawnHostageC(int x, int y)
{
    Place(x, y, s_rescueC1, cls_hostagec, OBF_SHOOTABLE, false);
}
void SpawnJunker(int x, int y)
{
    Place(x, y, s_junker, cls_junker, SHOOT_AMBUSH, false);
}

void SpawnGhosts(int kind, int x, int y)
{
    switch (kind)
    {
        case GHOST_FIRE:
            Place(x, y, s_blinkychase1, cls_ghost, OBF_FULLBRIGHT | OBF_AMBUSH, false);
            break;
        case GHOST_DANCER:
            Place(x, y, s_clydechase1, cls_clyde, SHOOT_AMBUSH, false);
            break;
        case GHOST_LIGHT:
            Place(x, y, s_light1, cls_ghost, OBF_AMBUSH, false);
            break;
        default:
            break;
    }
}

void T_Civilian(objstruct*) {}
void T_Distressed(objstruct*) {}
void T_Rescue(objstruct*) {}
void T_Strip(objstruct*) {}

// ---------------------------------------------------------------------------
// Scenery actors

void SpawnBrkColumn(int x, int y)
{
    Place(x, y, s_brkcolumn, cls_inert, OutsideDemos(OBF_YIELDGRID), false);
}
void SpawnShower(int x, int y)
{
    Place(x, y, s_shower1, cls_inert, OutsideDemos(OBF_YIELDGRID), false);
}
void SpawnCandles(int x, int y)
{
    Place(x, y, s_needle1, cls_inert, OutsideDemos(OBF_YIELDGRID | OBF_FULLBRIGHT), false);
}
void SpawnRockA(int x, int y)
{
    Place(x, y, s_rocka, cls_inert, OutsideDemos(OBF_YIELDGRID), false);
}
void SpawnRockB(int x, int y)
{
    Place(x, y, s_rockb, cls_inert, OutsideDemos(OBF_YIELDGRID), false);
}
void SpawnBush(int x, int y)
{
    Place(x, y, s_bush, cls_inert, OutsideDemos(OBF_YIELDGRID), false);
}
void SpawnPiss(int x, int y)
{
    Place(x, y, s_piss, cls_inert, OutsideDemos(OBF_YIELDGRID), false);
}
void SpawnTrap(int x, int y)
{
    Place(x, y, s_pendulum1, cls_inert, OBF_YIELDGRID, false);
}
void SpawnTaxi(int x, int y)
{
    Place(x, y, s_taxi, cls_inert, OBF_YIELDGRID, false);
}
void SpawnBrnTaxi(int x, int y)
{
    Place(x, y, s_taxiburn1, cls_inert, OBF_YIELDGRID, false);
}
void SpawnMeat(int x, int y)
{
    Place(x, y, s_meat1, cls_inert, OBF_YIELDGRID, false);
}
void SpawnArcade(int x, int y)
{
    Place(x, y, s_taxisplode4, cls_inert, OBF_YIELDGRID, false);
}
void SpawnVent(int x, int y)
{
    Place(x, y, s_ventsmoke1, cls_vent, 0, false);
}
void SpawnBrnCar(int x, int y)
{
    Place(x, y, s_carburn1, cls_solid, SHOOT_AMBUSH, false);
}
void SpawnCopCar(int x, int y)
{
    Place(x, y, s_copcar1, cls_solid, SHOOT_AMBUSH, false);
}
void SpawnChair(int x, int y)
{
    Place(x, y, s_chair, cls_solid, SHOOT_AMBUSH, false);
}
void SpawnBrnCopCar(int x, int y)
{
    Place(x, y, s_copcarburn1, cls_brncopcar, SHOOT_AMBUSH | OBF_FULLBRIGHT, false);
}
void SpawnWell(int x, int y)
{
    Place(x, y, s_well1, cls_well, SHOOT_AMBUSH, false);
}
void SpawnLabCorpse1(int x, int y)
{
    Place(x, y, s_labdead1, cls_labcorpse, SHOOT_AMBUSH, false);
}
void SpawnLabCorpse2(int x, int y)
{
    Place(x, y, s_labdead2, cls_labcorpse, SHOOT_AMBUSH, false);
}
void SpawnArcadeB(int x, int y)
{
    Place(x, y, s_arcadeb1, cls_arcadeb, SHOOT_AMBUSH | OBF_FULLBRIGHT, false);
}
void SpawnGlass(int x, int y)
{
    Place(x, y, s_glass, cls_glass, SHOOT_AMBUSH, false);
}
void SpawnSoda(int x, int y)
{
    Place(x, y, s_soda, cls_soda, SHOOT_AMBUSH, false);
}
void SpawnSodaB(int x, int y)
{
    Place(x, y, s_sodab, cls_sodab, SHOOT_AMBUSH, false);
}
void SpawnSynth(int x, int y)
{
    Place(x, y, s_synth1, cls_synth, SHOOT_AMBUSH, false);
}
void SpawnBike(int x, int y)
{
    Place(x, y, s_bike1, cls_bike, SHOOT_AMBUSH, false);
}
void SpawnBarrela(int x, int y)
{
    Place(x, y, s_barrela, cls_barrela, SHOOT_AMBUSH, false);
}
void SpawnBarrelb(int x, int y)
{
    Place(x, y, s_barrelb, cls_barrelb, SHOOT_AMBUSH, false);
}
void SpawnBarrelc(int x, int y)
{
    Place(x, y, s_barrelc, cls_barrelc, SHOOT_AMBUSH, false);
}
void SpawnBarreld(int x, int y)
{
    Place(x, y, s_barreld, cls_barreld, SHOOT_AMBUSH, false);
}
void SpawnBarrele(int x, int y)
{
    Place(x, y, s_barrele, cls_barrele, SHOOT_AMBUSH, false);
}

void A_CarMorph(objstruct*) {}
