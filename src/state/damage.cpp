// Damage and death of actors: hit points lost to the player's weapons, the
// blood splash or ricochet puff, the alert and pain frame of a hurt
// soldier, and what each kind's death means - points scored or lost, the
// item dropped, the dying state, the kill count, a line from the player.
// The score itself, the player's health and the messages belong to the
// player and the view; this module only asks them.
#include "act1/act1.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "audio/sd.h"
#include "draw/message.h"
#include "main/codes_levels.h"
#include "state/state.h"
#include "us_1/us.h"

namespace
{

enum splashkind
{
    splash_none,
    splash_blood,
    splash_puff,
};

splashkind SplashFor(actorclass cls)
{
    switch (cls)
    {
        case cls_mecha:
        case cls_barrela:
        case cls_barrelb:
        case cls_barrelc:
        case cls_barreld:
        case cls_barrele:
        case cls_gift:
        case cls_fat:
        // These three start with hit points below zero, so they only get
        // here once a long run of hits has wrapped them round.
        case cls_solid:
        case cls_brncopcar:
        case cls_well:
            return splash_puff;
        case cls_needle:
        case cls_fire:
        case cls_victoryrunner:
        case cls_ghost:
        case cls_fakecar:
        case cls_vent:
        case cls_arcadeb:
            return splash_none;
        default:
            return cls >= cls_grd && cls <= cls_fat ? splash_blood : splash_none;
    }
}

void Splash(objstruct* actor)
{
    statestruct* state;
    switch (SplashFor(actor->objclass))
    {
        case splash_blood:
            state = &s_bloodspl1;
            break;
        case splash_puff:
            state = &s_puff1;
            break;
        default:
            return;
    }
    // On the victim's tile, so at its centre rather than where the shot hit.
    SpawnNewObj(actor->tilex, actor->tiley, state);
    newobj->flags |= OBF_YIELDGRID;
    newobj->objclass = cls_inert;
    if (state == &s_puff1)
        SD_PlaySound(RICOCHET2);
}

void Pain(objstruct* actor)
{
    bool odd = actor->hitpoints & 1;
    switch (actor->objclass)
    {
        case cls_grd:
            NewState(actor, odd ? &s_grdpain : &s_grdpain1);
            break;
        case cls_ofc:
            NewState(actor, odd ? &s_ofcpain : &s_ofcpain1);
            break;
        case cls_ss:
            NewState(actor, odd ? &s_sspain : &s_sspain1);
            break;
        case cls_mut:
            NewState(actor, odd ? &s_mutpain : &s_mutpain1);
            break;
        case cls_bb:
            NewState(actor, odd ? &s_bbpain : &s_bbpain1);
            break;
        case cls_dude:
            NewState(actor, odd ? &s_dudepain : &s_dudepain1);
            break;
        default:
            break;
    }
}

// An enemy's death: its points, its dying state and one kill more.
void EnemyDies(objstruct* actor, int32_t points, statestruct& state)
{
    GivePoints(points);
    NewState(actor, &state);
    gamestate.killsmade++;
}

void Drop(objstruct* actor, kq_stat_t kind)
{
    PlaceItemType(kind, actor->tilex, actor->tiley);
}

// Killing an innocent costs points: the whole penalty when the score
// holds it; a smaller score that is a round hundred is wiped out; any
// other smaller score is left alone.
void Penalty(objstruct* actor, int32_t penalty, statestruct& state, soundnames sound)
{
    NewState(actor, &state);
    if (gamestate.score >= penalty)
        GivePoints(-penalty);
    else if (gamestate.score > 0 && gamestate.score % 100 == 0)
        GivePoints(-gamestate.score);
    SD_PlaySound(sound);
}

void Wreck(objstruct* actor, statestruct& state, soundnames sound)
{
    NewState(actor, &state);
    SD_PlaySound(sound);
}

void Barrel(objstruct* actor, statestruct& state, kq_stat_t kind, int count)
{
    Wreck(actor, state, ROSESND);
    for (int i = 0; i < count; i++)
        Drop(actor, kind);
}

} // namespace

void DamageActor(objstruct* actor, unsigned damage)
{
    // Every weapon is heard but the silent bow (and no weapon at all).
    if (gamestate.weapon != wpn_cryobow && gamestate.weapon != wpn_none)
        madenoise = 1;

    // A target that has not noticed the player takes double damage.
    bool aware = actor->flags & OBF_ATTACKMODE;
    if (!aware)
        damage <<= 1;

    actor->hitpoints = static_cast<int16_t>(actor->hitpoints - static_cast<int32_t>(damage));
    if (actor->hitpoints <= 0)
    {
        KillActor(actor);
        return;
    }

    Splash(actor);
    if (!aware)
        FirstSighting(actor);
    Pain(actor);
}

void KillActor(objstruct* actor)
{
    // Kept: the exact position decides the tile, not the tile being entered.
    // An actor killed while sliding into the tile it had claimed clears the
    // grid cell it is leaving; the claimed cell keeps pointing at the corpse
    // (which blocks nothing) until something else takes it.
    actor->tilex = static_cast<uint16_t>(actor->x >> TILESHIFT);
    actor->tiley = static_cast<uint16_t>(actor->y >> TILESHIFT);

    switch (actor->objclass)
    {
        case cls_grd:
            EnemyDies(actor, 100, s_grddie1);
            Drop(actor, gamestate.hasdualomega ? it_pistolclipused : it_omega);
            break;
        case cls_ss:
            EnemyDies(actor, 300, s_ssdie1);
            Drop(actor, gamestate.hasdualomega ? it_pistolclipused : it_omega);
            break;
        case cls_ofc:
            EnemyDies(actor, 500, s_ofcdie1);
            Drop(actor, gamestate.hasnukegun ? it_akrounds : it_nailgun);
            break;
        case cls_mut:
            EnemyDies(actor, 500, s_mutdie1);
            Drop(actor, gamestate.haspw87 ? it_shells : it_pw87);
            break;
        case cls_bb:
            EnemyDies(actor, 400, s_bbdie1);
            Drop(actor, gamestate.hasak47 ? it_pistolclipused : it_cryobow);
            break;
        case cls_dude:
            EnemyDies(actor, 500, s_dudedie1);
            break;
        case cls_dog:
            EnemyDies(actor, 100, s_dogdie1);
            break;
        case cls_parasite:
            EnemyDies(actor, 100, s_paradie1);
            break;
        case cls_boss:
            GetMessage("``Die, bitch!''");
            EnemyDies(actor, 2000, s_bossdie1);
            Drop(actor, it_nailgun);
            break;
        case cls_schabb:
            EnemyDies(actor, 500, s_schabbdie1);
            break;
        case cls_fake:
            EnemyDies(actor, 500, s_fakedie1);
            break;
        case cls_blob:
            EnemyDies(actor, 1000, s_blobdie1);
            break;
        case cls_cheshyre:
            EnemyDies(actor, 5000, s_cheshyredie1);
            SD_PlaySound(HEARTBEATSND);
            GetMessage("``Taught that puss who's bo... What the?''");
            break;
        case cls_mecha:
            EnemyDies(actor, 5000, s_mechadie1);
            break;
        case cls_queen:
            EnemyDies(actor, 5000, s_queendie1);
            break;
        case cls_misty:
            EnemyDies(actor, 5000, s_mistydie1);
            break;
        case cls_gift:
            EnemyDies(actor, 5000, s_giftdie1);
            break;
        case cls_fat:
            EnemyDies(actor, 5000, s_fatdie1);
            break;
        case cls_gretel:
            EnemyDies(actor, 500, s_greteldie1);
            GetMessage("``Ha ha ha... Scream for me now, bitch!''");
            break;
        case cls_mask:
            EnemyDies(actor, 0, s_maskdie1);
            break;
        case cls_final:
        case cls_gorvath:
            EnemyDies(actor, 10000, actor->objclass == cls_final ? s_finaldie1 : s_gorvathdie1);
            // The end sequence starts from where the player stood.
            gamestate.killerx = player->x;
            gamestate.killery = player->y;
            break;

        case cls_glass:
            Penalty(actor, 5000, s_glassdie1, BOSSACTIVESND);
            Drop(actor, it_medkit);
            break;
        case cls_clyde:
            Penalty(actor, 5000, s_stripperadie1, HEARTBEATSND);
            break;
        case cls_soda:
            Penalty(actor, 1000, s_sodadie1, NOBONUSSND);
            break;
        case cls_sodab:
            Penalty(actor, 1000, s_sodabdie1, LEBENSND);
            break;
        case cls_hotdog:
            Penalty(actor, 1000, s_hdogdie1, LEBENSND);
            break;
        case cls_junker:
            Penalty(actor, 1000, s_junkerdie1, DEATHSCREAM9SND);
            break;
        case cls_lab:
            Penalty(actor, 1000, s_labsplode2, NOBONUSSND);
            break;
        case cls_crate:
            Penalty(actor, 1000, s_cratesplode2, BOSSACTIVESND);
            break;
        case cls_hostagea:
            Penalty(actor, 1000, s_rescueA2, NOBONUSSND);
            break;
        case cls_hostageb:
            Penalty(actor, 1000, s_rescueB2, BOSSACTIVESND);
            break;
        case cls_hostagec:
            Penalty(actor, 1000, s_rescueC2, LEBENSND);
            break;

        case cls_synth:
            Wreck(actor, s_synth3, SHATTERSND);
            break;
        case cls_bike:
            Wreck(actor, s_bikeburn1, GORVATHHASND);
            break;
        case cls_barrela:
            Wreck(actor, s_barrelasplode1, ROSESND);
            break;
        case cls_barrelb:
            Barrel(actor, s_barrelbsplode1, it_pistolclip, 2);
            break;
        case cls_barrelc:
            Barrel(actor, s_barrelcsplode1, it_shells, 2);
            break;
        case cls_barreld:
            Barrel(actor, s_barreldsplode1, it_akrounds, 2);
            break;
        case cls_barrele:
            Barrel(actor, s_barrelesplode1, it_trap, 1);
            break;

        // Cars, chairs, arcades, lab corpses and the well cannot be
        // destroyed: they stay shootable and in place.
        case cls_fakecar:
        case cls_solid:
        case cls_brncopcar:
        case cls_arcadeb:
        case cls_labcorpse:
        case cls_well:
            return;

        default:
            break;
    }

    // The corpse no longer blocks and can no longer be hit.
    actor->flags &= ~OBF_SHOOTABLE;
    actorat[actor->tilex][actor->tiley] = nullptr;
    actor->flags |= OBF_YIELDGRID;
}

void A_DeathScream(objstruct* ob)
{
    // On this one level an ordinary soldier or dog now and then dies without
    // a sound.
    if (mapon == 9 && US_RndT() == 0)
    {
        switch (ob->objclass)
        {
            case cls_grd:
            case cls_ofc:
            case cls_ss:
            case cls_dog:
            case cls_mut:
            case cls_bb:
                return;
            default:
                break;
        }
    }

    switch (ob->objclass)
    {
        case cls_grd:
            PlaySoundLocGlobal(LEBENSND, ob->x, ob->y);
            break;
        case cls_ofc:
            PlaySoundLocGlobal(NEINSOVASSND, ob->x, ob->y);
            break;
        case cls_ss:
            PlaySoundLocGlobal(DEATHSCREAM9SND, ob->x, ob->y);
            break;
        case cls_dog:
        case cls_parasite:
            PlaySoundLocGlobal(DOGDEATHSND, ob->x, ob->y);
            break;
        case cls_mut:
            PlaySoundLocGlobal(AHHHGSND, ob->x, ob->y);
            break;
        case cls_bb:
            PlaySoundLocGlobal(HALTSND, ob->x, ob->y);
            break;
        case cls_dude:
            PlaySoundLocGlobal(MECHSTEPSND, ob->x, ob->y);
            break;
        case cls_boss:
            SD_PlaySound(MUTTISND);
            break;
        case cls_schabb:
            SD_PlaySound(MEINSND);
            break;
        case cls_fake:
            SD_PlaySound(HITWALLSND);
            break;
        case cls_mecha:
        case cls_gift:
            SD_PlaySound(ROSESND);
            madenoise = 1;
            break;
        case cls_fat:
            SD_PlaySound(ROSESND);
            break;
        case cls_blob:
        case cls_queen:
        case cls_misty:
        case cls_gretel:
            SD_PlaySound(MECHSTEPSND);
            break;
        case cls_mask:
            SD_PlaySound(SHATTERSND);
            break;
        case cls_final:
        case cls_gorvath:
            SD_PlaySound(GAMEOVERSND);
            break;
        default:
            break;
    }
}

void A_EndLevel(objstruct* ob)
{
    // Called again by the repeating states until the level has ended.
    bool ends = ob->objclass == cls_cheshyre || ob->objclass == cls_misty ||
                (ob->objclass == cls_blob && gamestate.levelnum == BLOBEND_LEVEL) ||
                (ob->objclass == cls_fat && gamestate.levelnum == FATEND_LEVEL);
    if (ends)
        playstate = ps_completed;
}
