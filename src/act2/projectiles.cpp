// Projectiles and effects: the needles, rockets and fire bursts some
// enemies throw, each an actor flying straight at a fixed angle until it
// meets a wall, a door that is not fully open or a blocking static, or
// reaches the player; the smoke a rocket trails and the explosion it ends
// in, with its blast; the puffs of the player's shots on walls; the burning
// effect laid over corpses and wrecks and the burn of standing in a fire.
// Projectiles never hurt other actors, and nothing here touches more than
// the records it takes from the pool: with every record in use a launch or
// an effect is simply not made.
#include <cstdlib>

#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "audio/sd.h"
#include "draw/tables.h"
#include "state/state.h"
#include "us_1/us.h"

namespace
{

constexpr int32_t NEEDLESPEED = 0x2000;
constexpr int32_t ROCKETSPEED = 0x2000;
constexpr int32_t FIRESPEED = 0x12500;
constexpr int32_t PROJECTILESIZE = 0x2000;     // half-width of a projectile's square
constexpr int32_t PROJECTILEREACH = 0xC000;    // hits the player closer than this on both axes
constexpr int32_t MAXPROJECTILESTEP = 0x10000; // one tile a move, east and south only
constexpr int32_t BLASTREACH = 0x8400;         // beyond a tile on both axes
constexpr int SMOKEFIRSTTICS = 6;              // the first puff of smoke lasts twice as long
constexpr int BULLETPUFFANGLE = 2;

// True when the pool has a record to give. Full, a launch or an effect is
// let go rather than stopping the game.
bool RecordFree()
{
    return objfreelist != nullptr;
}

// A projectile aimed from the thrower at the player, where the thrower
// stands, flying at `speed`. Null when the pool is full.
objstruct* Launch(const objstruct* thrower, statestruct& state, actorclass cls, int32_t speed,
                  uint32_t flags)
{
    int angle = AngleToward(thrower->x, thrower->y, player->x, player->y);
    if (!RecordFree())
        return nullptr;
    objstruct* ob = GetNewActor();
    ob->state = &state;
    ob->tickcount = 1;
    ob->tilex = thrower->tilex;
    ob->tiley = thrower->tiley;
    ob->x = thrower->x;
    ob->y = thrower->y;
    ob->objclass = cls;
    ob->dir = dir_none;
    ob->angle = static_cast<int16_t>(angle);
    ob->speed = speed;
    ob->flags = flags;
    ob->activity = act_always;
    return ob;
}

// What a projectile costs the player it reaches.
int ContactDamage(actorclass cls)
{
    switch (cls)
    {
        case cls_needle:
            return (US_RndT() >> 3) + 20;
        case cls_giftrocket:
            return (US_RndT() >> 3) + 30;
        case cls_fire:
            return US_RndT() >> 3;
        default:
            return 0;
    }
}

// An angle of the tables, whatever a saved game holds.
int TableAngle(int angle)
{
    angle %= ANGLES;
    return angle < 0 ? angle + ANGLES : angle;
}

} // namespace

void T_SchabbThrow(objstruct* ob)
{
    if (objstruct* needle = Launch(ob, s_needle5, cls_needle, NEEDLESPEED, OBF_NOTINGRID))
        PlaySoundLocGlobal(MOVEGUN2SND, needle->x, needle->y);
}

void T_GiftThrow(objstruct* ob)
{
    if (objstruct* rocket = Launch(ob, s_rocket, cls_giftrocket, ROCKETSPEED, OBF_NOTINGRID))
        PlaySoundLocGlobal(MISSILEFIRESND, rocket->x, rocket->y);
}

void T_FakeFire(objstruct* ob)
{
    objstruct* fire = Launch(ob, s_nuke1, cls_fire, FIRESPEED, OBF_NOTINGRID | OBF_FULLBRIGHT);
    if (!fire)
        return;
    // Kept: the launch is heard twice over.
    PlaySoundLocGlobal(SELECTITEMSND, fire->x, fire->y);
    PlaySoundLocGlobal(SELECTITEMSND, fire->x, fire->y);
}

bool ProjectileTryMove(objstruct* ob)
{
    return BoxIsClear(ob->x, ob->y, PROJECTILESIZE);
}

void T_Projectile(objstruct* ob)
{
    int angle = TableAngle(ob->angle);
    int32_t step = ob->speed * tics;
    int32_t ddx = FixedMul(step, costable[angle]);
    int32_t ddy = -FixedMul(step, sintable[angle]);

    // Kept: a long move is cut to a tile east and south but not west and
    // north, so a fire burst thrown west or north can jump a thin wall.
    if (ddx > MAXPROJECTILESTEP)
        ddx = MAXPROJECTILESTEP;
    if (ddy > MAXPROJECTILESTEP)
        ddy = MAXPROJECTILESTEP;

    ob->x += ddx;
    ob->y += ddy;

    if (!ProjectileTryMove(ob))
    {
        if (ob->objclass == cls_giftrocket)
        {
            PlaySoundLocGlobal(MISSILEHITSND, ob->x, ob->y);
            NewState(ob, &s_boom1);
        }
        else
            ob->state = nullptr;
        return;
    }

    // Whatever passes this close to the player hits, and is gone: a rocket
    // that finds the player does not explode.
    if (std::abs(ob->x - player->x) < PROJECTILEREACH &&
        std::abs(ob->y - player->y) < PROJECTILEREACH)
    {
        TakeDamage(ContactDamage(ob->objclass), ob);
        ob->state = nullptr;
        return;
    }

    ob->tilex = static_cast<uint16_t>(ob->x >> TILESHIFT);
    ob->tiley = static_cast<uint16_t>(ob->y >> TILESHIFT);
}

void A_Smoke(objstruct* ob)
{
    if (!RecordFree())
        return;
    objstruct* smoke = GetNewActor();
    smoke->state = &s_smoke1;
    smoke->tickcount = SMOKEFIRSTTICS;
    smoke->tilex = ob->tilex;
    smoke->tiley = ob->tiley;
    smoke->x = ob->x;
    smoke->y = ob->y;
    smoke->objclass = cls_inert;
    smoke->activity = act_always;
    smoke->flags = OBF_NOTINGRID;
}

void T_BulletPuff(int32_t x, int32_t y, objstruct*)
{
    if (!RecordFree())
        return;
    objstruct* puff = GetNewActor();
    puff->state = &s_puff1;
    puff->tickcount = 1;
    puff->tilex = static_cast<uint16_t>(x >> TILESHIFT);
    puff->tiley = static_cast<uint16_t>(y >> TILESHIFT);
    puff->x = x;
    puff->y = y;
    puff->objclass = cls_bulletpuff;
    puff->dir = dir_none;
    puff->angle = BULLETPUFFANGLE;
    puff->speed = 0;
    puff->flags = OBF_NOTINGRID;
    puff->activity = act_always;
}

void A_Explode(objstruct* ob)
{
    madenoise = 1;
    bool nearx = std::abs(player->x - ob->x) - TILEGLOBAL <= BLASTREACH;
    bool neary = std::abs(player->y - ob->y) - TILEGLOBAL <= BLASTREACH;
    if (nearx && neary)
        TakeDamage(gamestate.difficulty == skill_baby ? 60 : 25, nullptr);
    else if (!nearx)
    {
        // Kept: only a miss on the x axis brings the explosion's tile up to
        // its position.
        ob->tilex = static_cast<uint16_t>(ob->x >> TILESHIFT);
        ob->tiley = static_cast<uint16_t>(ob->y >> TILESHIFT);
    }
}

void T_Burn(objstruct* ob)
{
    if (player->tilex == ob->tilex && player->tiley == ob->tiley)
        TakeDamage(US_RndT() >> 4, ob);
}

void A_TaxiMorph(objstruct* ob)
{
    if (!RecordFree())
        return;
    SpawnNewObj(ob->tilex, ob->tiley, &s_taxiburn1);
    newobj->flags |= OBF_YIELDGRID;
    newobj->objclass = cls_inert;
}
