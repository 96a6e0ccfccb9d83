// The player's weapons: choosing one with the number keys, the attack
// sequence each weapon steps through, the knife's strike and the hitscan
// rays of the guns. Damage goes through the actors' own damage routine;
// the shots only find what they hit, make noise and flash the screen.
#include "agent/agent.h"

#include <cmath>
#include <cstdlib>

#include "act2/act2.h"
#include "act2/states.h"
#include "agent/pickups.h"
#include "agent/status.h"
#include "audio/sd.h"
#include "draw/tables.h"
#include "draw/message.h"
#include "game/demo.h"
#include "in/in.h"
#include "play/controls.h"
#include "play/palshift.h"
#include "state/state.h"
#include "us_1/us.h"

// clang-format off
const atkinf attackinfo[NUMWEAPONS][ATTACKSTEPS] = {
    // knife
    {{3, atk_none, 1}, {3, atk_knife, 2}, {3, atk_repeat, 3}, {3, atk_end, 4}},
    // Omega 50
    {{6, atk_none, 1}, {6, atk_fire, 2}, {6, atk_repeat, 3}, {6, atk_end, 4}},
    // two Omega 50
    {{6, atk_none, 1}, {6, atk_fire, 2}, {6, atk_repeatfire, 3}, {6, atk_end, 4}},
    // PW87
    {{6, atk_none, 1}, {6, atk_fire, 2}, {6, atk_none, 3}, {9, atk_none, 4}, {9, atk_none, 5},
     {9, atk_none, 6}, {9, atk_none, 7}, {9, atk_end, 8}},
    // CryoBow
    {{5, atk_none, 1}, {5, atk_fire, 2}, {5, atk_none, 3}, {5, atk_none, 4}, {10, atk_none, 5},
     {7, atk_none, 6}, {7, atk_end, 7}},
    // AK-47
    {{4, atk_none, 1}, {4, atk_fire, 2}, {4, atk_repeat, 3}, {4, atk_end, 4}},
    // Nailgun
    {{5, atk_none, 1}, {5, atk_fire, 2}, {5, atk_repeatfire, 3}, {5, atk_end, 4}},
    // Nukegun
    {{6, atk_none, 1}, {6, atk_fire, 2}, {6, atk_repeatfire, 3}, {18, atk_end, 4}},
};
// clang-format on

// The shot generator: a small linear congruential generator giving 0..32767
// for the size of a ray's spread. It is kept apart from the game's random
// table, so a shot does not move every later roll of the game, and seeded
// at every level from the same start as the table, so a level played again
// with the same input fires the same shots.
uint32_t shotrandstate;

void SeedShotRand(uint32_t seed)
{
    shotrandstate = seed;
}

int ShotRand()
{
    shotrandstate = shotrandstate * 1103515245u + 12345u;
    return static_cast<int>((shotrandstate >> 16) & 0x7FFF);
}

namespace
{

// What each gun fires: rays per shot, their spread in degrees either way,
// the sound, and whether enemies hear it.
struct GunInfo
{
    int rays;
    int spread;
    soundnames sound;
    bool noisy;
};
const GunInfo guns[NUMWEAPONS] = {
    {0, 0, ATKKNIFESND, true},   {1, 3, ATKPISTOLSND, true},  {1, 5, ATKPISTOLSND, true},
    {5, 7, BOSSFIRESND, true},   {5, 3, SELECTWPNSND, false}, {1, 4, ATKMACHINEGUNSND, true},
    {2, 3, ATKGATLINGSND, true}, {5, 7, SELECTITEMSND, true},
};

// The number keys in order and the weapon each selects: key 5 takes the
// AK-47 and key 6 the CryoBow, against the order of the weapon numbers.
const weaponkind numberkeys[NUMWEAPONS] = {wpn_knife, wpn_omega,   wpn_dualomega, wpn_pw87,
                                           wpn_ak47,  wpn_cryobow, wpn_nailgun,   wpn_nukegun};

constexpr double SHOTPI = 3.141592657;

bool Owns(weaponkind w)
{
    switch (w)
    {
        case wpn_knife:
            return true;
        case wpn_omega:
            return gamestate.hasomega != 0;
        case wpn_dualomega:
            return gamestate.hasdualomega != 0;
        case wpn_pw87:
            return gamestate.haspw87 != 0;
        case wpn_cryobow:
            return gamestate.hascryobow != 0;
        case wpn_ak47:
            return gamestate.hasak47 != 0;
        case wpn_nailgun:
            return gamestate.hasnailgun != 0;
        case wpn_nukegun:
            return gamestate.hasnukegun != 0;
        default:
            return false;
    }
}

bool ValidWeapon(int w)
{
    return w >= wpn_knife && w < NUMWEAPONS;
}

// The gun in hand has nothing left to fire (never true for the knife).
bool OutOfAmmo()
{
    int16_t* field = AmmoOf(gamestate.weapon);
    return field && *field == 0;
}

int GunDamage(weaponkind w)
{
    int r = US_RndT();
    switch (w)
    {
        case wpn_omega:
        case wpn_dualomega:
            return r % 25 + 7;
        case wpn_pw87:
            return r % 4 + 30;
        case wpn_cryobow:
            return r % 22 + 20;
        case wpn_ak47:
            return r % 22 + 10;
        case wpn_nailgun:
            return r % 20 + 8;
        case wpn_nukegun:
            return r % 20 + 30;
        default:
            return r >> 2;
    }
}

// The spread of one ray: a side from the game's random table, then a size
// of up to `spread` degrees in thousandths from the shot generator, which
// is kept apart from the table so that a shot does not move every later
// roll of the game.
double Spread(int spread)
{
    int r = US_RndT();
    int g = ShotRand();
    double d = static_cast<double>(g % (spread * 1000)) / 1000.0;
    return r > 127 ? -d : d;
}

// Marches one ray from the player; false when the shot must end here (a
// CryoBow bolt stopped by a wall takes the rest of the volley with it).
bool FireRay(weaponkind w, const GunInfo& gun)
{
    double a = player->angle + Spread(gun.spread);
    double rad = a * SHOTPI / 180.0;
    int32_t stepx = static_cast<int32_t>(std::cos(rad) * SHOTSTEP);
    int32_t stepy = static_cast<int32_t>(-std::sin(rad) * SHOTSTEP);

    int32_t x = player->x, y = player->y;
    for (;;)
    {
        x += stepx;
        y += stepy;
        int tx = x >> TILESHIFT, ty = y >> TILESHIFT;
        // A ray that leaves the map ends there.
        if (tx < 0 || ty < 0 || tx >= MAP_TILES || ty >= MAP_TILES)
            return true;

        objstruct* cell = actorat[tx][ty];
        bool hitwall = false;
        if (cell && !ActorIsPointer(cell))
        {
            uintptr_t marker = ActorMarkerValue(cell);
            if (marker < 128)
                hitwall = marker != BLOCKSTATIC;
            else
            {
                // An open door lets rays through its open part.
                unsigned door = static_cast<unsigned>(marker - 128);
                if (door >= DOOR_LIMIT)
                    hitwall = true;
                else
                {
                    int32_t frac = doorobjlist[door].vertical ? (y & 0xFFFF) : (x & 0xFFFF);
                    hitwall = doorposition[door] < frac;
                }
            }
        }

        if (hitwall)
        {
            x -= stepx;
            y -= stepy;
            if (w == wpn_cryobow)
                return false;
            T_BulletPuff(x, y, player);
            if (w != wpn_pw87)
                SD_PlaySound(static_cast<soundnames>(RICOCHET1 + US_RndT() % 3));
            return true;
        }

        bool hit = false;
        for (objstruct* check = player; check; check = check->next)
        {
            if (!(check->flags & OBF_SHOOTABLE))
                continue;
            if (std::abs(x - check->x) < SHOTREACH && std::abs(y - check->y) < SHOTREACH)
            {
                DamageActor(check, static_cast<unsigned>(GunDamage(w)));
                hit = true;
            }
        }
        if (hit)
            return true;
    }
}

// One shot of the weapon in hand at a fire step, and its cost.
void FireStep(objstruct* ob)
{
    if (gamestate.weapon == wpn_knife)
        KnifeAttack(ob);
    else
        GunAttack(ob);
    int16_t* field = AmmoOf(gamestate.weapon);
    if (field && *field > 0)
        (*field)--;
    DrawWeapon();
    DrawWeaponAmmo();
}

} // namespace

int16_t* AmmoOf(int weapon)
{
    switch (weapon)
    {
        case wpn_omega:
        case wpn_dualomega:
            return &gamestate.ammo;
        case wpn_pw87:
            return &gamestate.shells;
        case wpn_cryobow:
            return &gamestate.bolts;
        case wpn_ak47:
            return &gamestate.missile;
        case wpn_nailgun:
            return &gamestate.nails;
        case wpn_nukegun:
            return &gamestate.nuclear;
        default:
            return nullptr;
    }
}

objstruct* TargetInView()
{
    objstruct* closest = nullptr;
    int32_t viewdist = 0x7FFFFFFF;
    for (objstruct* check = player->next; check; check = check->next)
    {
        if ((check->flags & (OBF_SHOOTABLE | OBF_VISIBLE)) != (OBF_SHOOTABLE | OBF_VISIBLE))
            continue;
        if (std::abs(check->screenx - centerx) > shootdelta)
            continue;
        if (check->viewdepth < viewdist)
        {
            viewdist = check->viewdepth;
            closest = check;
        }
    }
    return closest;
}

namespace
{

// The number key of numberkeys[k]. While a demo is recorded or played the
// weapon keys are the buttons of keys 1 to 4 that its entries hold, so a
// demo plays back the weapons chosen; keys 5 to 8, which no entry can
// hold, then choose nothing.
bool WeaponKeyDown(int k)
{
    if (DemoRules())
        return k < DEMO_BUTTONS - cb_slot1 && buttonstate[cb_slot1 + k];
    return Keyboard[sc_1 + k];
}

} // namespace

void CheckWeaponChange()
{
    for (int k = 0; k < NUMWEAPONS; k++)
    {
        weaponkind w = numberkeys[k];
        if (WeaponKeyDown(k) && Owns(w))
            gamestate.weapon = gamestate.pickedweapon = w;
    }

    DrawWeapon();
    DrawWeaponAmmo();

    if (OutOfAmmo())
    {
        gamestate.weapon = gamestate.pickedweapon = wpn_knife;
        GetMessage("``Shit! Fucking thing needs ammo!''");
    }
}

void Cmd_Fire()
{
    // A weapon number no table knows (from a damaged saved game) fires
    // nothing.
    if (!ValidWeapon(gamestate.weapon))
        return;
    buttonheld[cb_attack] = true;
    player->state = &s_attack;
    gamestate.attackstep = 0;
    gamestate.attacktics = attackinfo[gamestate.weapon][0].tics;
    gamestate.weaponstep = attackinfo[gamestate.weapon][0].frame;
}

void T_Attack(objstruct* ob)
{
    UpdateFace();
    if (gamestate.victorymode)
    {
        VictorySpin();
        return;
    }

    // Neither button starts anything while an attack runs.
    if (buttonstate[cb_use] && !buttonheld[cb_use])
        buttonstate[cb_use] = false;
    if (buttonstate[cb_attack] && !buttonheld[cb_attack])
        buttonstate[cb_attack] = false;

    ControlMovement(ob);
    if (gamestate.victorymode)
        return;
    plux = static_cast<uint16_t>(ob->x >> 8);
    pluy = static_cast<uint16_t>(ob->y >> 8);
    ob->tilex = static_cast<uint16_t>(ob->x >> TILESHIFT);
    ob->tiley = static_cast<uint16_t>(ob->y >> TILESHIFT);

    gamestate.attacktics = static_cast<int16_t>(gamestate.attacktics - tics);
    while (gamestate.attacktics <= 0)
    {
        if (!ValidWeapon(gamestate.weapon) || gamestate.attackstep < 0 ||
            gamestate.attackstep >= ATTACKSTEPS)
        {
            // An attack no table describes (a damaged saved game) just ends.
            ob->state = &s_player;
            gamestate.attackstep = gamestate.weaponstep = 0;
            return;
        }
        switch (attackinfo[gamestate.weapon][gamestate.attackstep].attack)
        {
            case atk_end:
                ob->state = &s_player;
                if (OutOfAmmo())
                    gamestate.weapon = wpn_knife;
                else if (gamestate.weapon != gamestate.pickedweapon)
                    gamestate.weapon = gamestate.pickedweapon;
                gamestate.attackstep = gamestate.weaponstep = 0;
                return;

            case atk_fire:
                if (OutOfAmmo())
                    gamestate.attackstep++; // skip the next step
                else
                    FireStep(ob);
                break;

            case atk_knife:
                KnifeAttack(ob);
                break;

            case atk_repeat:
                if (buttonstate[cb_attack])
                    gamestate.attackstep = static_cast<int16_t>(gamestate.attackstep - 2);
                break;

            case atk_repeatfire:
                if (OutOfAmmo())
                    break;
                if (buttonstate[cb_attack])
                    gamestate.attackstep = static_cast<int16_t>(gamestate.attackstep - 2);
                FireStep(ob);
                break;

            default:
                break;
        }

        // On to the next step, whose frame shows for its own tics.
        gamestate.attackstep++;
        if (gamestate.attackstep < 0 || gamestate.attackstep >= ATTACKSTEPS)
            continue;
        const atkinf& next = attackinfo[gamestate.weapon][gamestate.attackstep];
        gamestate.attacktics = static_cast<int16_t>(gamestate.attacktics + next.tics);
        gamestate.weaponstep = next.frame;
    }
}

void KnifeAttack(objstruct*)
{
    SD_PlaySound(ATKKNIFESND);
    madenoise = 1;
    objstruct* closest = TargetInView();
    if (closest && closest->viewdepth <= KNIFEREACH)
        DamageActor(closest, static_cast<unsigned>(US_RndT() >> 2));
}

void GunAttack(objstruct*)
{
    weaponkind w = gamestate.weapon;
    if (!ValidWeapon(w))
        return;
    const GunInfo& gun = guns[w];
    SD_PlaySound(gun.sound);
    if (gun.noisy)
        madenoise = 1;
    StartBonusFlash();

    for (int ray = 0; ray < gun.rays; ray++)
    {
        if (!FireRay(w, gun))
            return;
    }
}
