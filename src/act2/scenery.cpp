// Scenery made of actors: what is animated, dangerous, solid to bullets or
// destructible - cars, taxis, police cars, arcade machines, showers,
// candles, the swinging blade, vents, the chair, bodies, the well, the
// vending machines, the glass cabinet, the synthesiser, the bike and the
// barrels. None of it moves. What each death does (penalty, drop, sound)
// is the damage code's; the burning, the blasts and the claws of the bike
// are the effects' and the close fighters'; the well and the burnt police
// car answer the use button through the civilians' think.
#include "act2/act2.h"
#include "act2/family.h"
#include "act2/states.h"
#include "game/demo.h"
#include "state/state.h"

namespace
{

// Stored in the 16-bit hit points, where it is negative: every hit goes
// straight to KillActor, which leaves these classes as they are.
constexpr int16_t INDESTRUCTIBLE = static_cast<int16_t>(0x967F);

// Columns of starthitpoints.
constexpr int MACHINE_COLUMN = 3; // glass, vending machines, synthesiser
constexpr int BARREL_COLUMN = 8;
constexpr int BIKE_COLUMN = 9;

// Decorations give way in the grid only while no demo is recorded or
// played.
uint32_t OutsideDemos(uint32_t flags)
{
    return DemoRules() ? 0 : flags;
}

void SpawnIndestructible(int x, int y, statestruct& state, actorclass cls, uint32_t flags)
{
    SpawnActor(x, y, state, cls, SHOOT_AMBUSH | flags)->hitpoints = INDESTRUCTIBLE;
}

// Something that can be destroyed; the spawner shortens one step of its
// destruction for the rest of the run.
void SpawnBreakable(int x, int y, statestruct& state, actorclass cls, int column,
                    statestruct& shortened, int16_t tics)
{
    SpawnActor(x, y, state, cls, SHOOT_AMBUSH)->hitpoints = StartHitPoints(column);
    shortened.duration = tics;
}

} // namespace

// ---------------------------------------------------------------------------
// Only animated

void SpawnBrkColumn(int x, int y)
{
    SpawnActor(x, y, s_brkcolumn, cls_inert, OutsideDemos(OBF_YIELDGRID));
}

void SpawnShower(int x, int y)
{
    SpawnActor(x, y, s_shower1, cls_inert, OutsideDemos(OBF_YIELDGRID));
}

void SpawnCandles(int x, int y)
{
    SpawnActor(x, y, s_needle1, cls_inert, OutsideDemos(OBF_YIELDGRID | OBF_FULLBRIGHT));
}

void SpawnRockA(int x, int y)
{
    SpawnActor(x, y, s_rocka, cls_inert, OutsideDemos(OBF_YIELDGRID));
}

void SpawnRockB(int x, int y)
{
    SpawnActor(x, y, s_rockb, cls_inert, OutsideDemos(OBF_YIELDGRID));
}

void SpawnBush(int x, int y)
{
    SpawnActor(x, y, s_bush, cls_inert, OutsideDemos(OBF_YIELDGRID));
}

void SpawnPiss(int x, int y)
{
    SpawnActor(x, y, s_piss, cls_inert, OutsideDemos(OBF_YIELDGRID));
}

// The swinging blade hurts a player on its tile in two of its six steps.
void SpawnTrap(int x, int y)
{
    SpawnActor(x, y, s_pendulum1, cls_inert, OBF_YIELDGRID);
}

void SpawnTaxi(int x, int y)
{
    SpawnActor(x, y, s_taxi, cls_inert, OBF_YIELDGRID);
}

void SpawnBrnTaxi(int x, int y)
{
    SpawnActor(x, y, s_taxiburn1, cls_inert, OBF_YIELDGRID);
}

void SpawnMeat(int x, int y)
{
    SpawnActor(x, y, s_meat1, cls_inert, OBF_YIELDGRID);
}

// The arcade machine runs the taxi's loop from its fifth frame.
void SpawnArcade(int x, int y)
{
    SpawnActor(x, y, s_taxisplode4, cls_inert, OBF_YIELDGRID);
}

// Not shootable, and in the grid like any actor without grid flags.
void SpawnVent(int x, int y)
{
    SpawnActor(x, y, s_ventsmoke1, cls_vent, 0);
}

// ---------------------------------------------------------------------------
// Solid to bullets, never destroyed

void SpawnBrnCar(int x, int y)
{
    SpawnIndestructible(x, y, s_carburn1, cls_solid, 0);
}

void SpawnCopCar(int x, int y)
{
    SpawnIndestructible(x, y, s_copcar1, cls_solid, 0);
}

void SpawnChair(int x, int y)
{
    SpawnIndestructible(x, y, s_chair, cls_solid, 0);
}

void SpawnBrnCopCar(int x, int y)
{
    SpawnIndestructible(x, y, s_copcarburn1, cls_brncopcar, OBF_FULLBRIGHT);
}

void SpawnWell(int x, int y)
{
    SpawnIndestructible(x, y, s_well1, cls_well, 0);
}

void SpawnLabCorpse1(int x, int y)
{
    SpawnIndestructible(x, y, s_labdead1, cls_labcorpse, 0);
}

void SpawnLabCorpse2(int x, int y)
{
    SpawnIndestructible(x, y, s_labdead2, cls_labcorpse, 0);
}

void SpawnArcadeB(int x, int y)
{
    SpawnIndestructible(x, y, s_arcadeb1, cls_arcadeb, OBF_FULLBRIGHT);
}

// ---------------------------------------------------------------------------
// Destructible

void SpawnGlass(int x, int y)
{
    SpawnBreakable(x, y, s_glass, cls_glass, MACHINE_COLUMN, s_glassdie2, 10);
}

void SpawnSoda(int x, int y)
{
    SpawnBreakable(x, y, s_soda, cls_soda, MACHINE_COLUMN, s_sodadie2, 10);
}

void SpawnSodaB(int x, int y)
{
    SpawnBreakable(x, y, s_sodab, cls_sodab, MACHINE_COLUMN, s_sodabdie2, 10);
}

void SpawnSynth(int x, int y)
{
    SpawnBreakable(x, y, s_synth1, cls_synth, MACHINE_COLUMN, s_synth3, 5);
}

void SpawnBike(int x, int y)
{
    SpawnBreakable(x, y, s_bike1, cls_bike, BIKE_COLUMN, s_bikeburn2, 5);
}

void SpawnBarrela(int x, int y)
{
    SpawnBreakable(x, y, s_barrela, cls_barrela, BARREL_COLUMN, s_barrelasplode2, 5);
}

void SpawnBarrelb(int x, int y)
{
    SpawnBreakable(x, y, s_barrelb, cls_barrelb, BARREL_COLUMN, s_barrelbsplode2, 5);
}

void SpawnBarrelc(int x, int y)
{
    SpawnBreakable(x, y, s_barrelc, cls_barrelc, BARREL_COLUMN, s_barrelcsplode2, 5);
}

void SpawnBarreld(int x, int y)
{
    SpawnBreakable(x, y, s_barreld, cls_barreld, BARREL_COLUMN, s_barreldsplode2, 5);
}

void SpawnBarrele(int x, int y)
{
    SpawnBreakable(x, y, s_barrele, cls_barrele, BARREL_COLUMN, s_barrelesplode2, 5);
}

// The end of the bike's burning: a whole new bike stands on the wreck's
// tile, dangerous again, and the wreck rests under it. A bike is never
// gone for good.
void A_CarMorph(objstruct* ob)
{
    // Every return leaves a wreck behind, so a bike destroyed often enough
    // would take the last free record and stop the game. With every record
    // in use it comes back a step later instead: the wreck goes back a step
    // and comes here again.
    if (!objfreelist)
    {
        ob->state = &s_bikeburn7;
        return;
    }
    SpawnNewObj(ob->tilex, ob->tiley, &s_bike1);
    objstruct* bike = newobj;
    bike->x = ob->x;
    bike->y = ob->y;
    bike->distance = ob->distance;
    bike->dir = ob->dir;
    bike->flags |= SHOOT_AMBUSH;
    bike->flags &= ~OBF_YIELDGRID;
    bike->objclass = cls_bike;
    bike->hitpoints = StartHitPoints(BIKE_COLUMN);
}
