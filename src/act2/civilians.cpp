// The people of the levels who are not enemies: the three kinds of civilian
// who talk to a player holding use beside them and plead once they hear
// gunfire, the three kinds of hostage freed with the use button for a
// reward, the junker (whose trade is the use button's, agent/vendors), the
// dancer, and the fire and the flickering light placed by the same spawner
// as the dancer. What harming them costs is the damage code's; the words
// are shown in the message area, by level - only four levels have lines.
#include <cstdlib>

#include "act2/act2.h"
#include "act2/family.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "agent/pickups.h"
#include "audio/sd.h"
#include "draw/message.h"
#include "play/controls.h"
#include "play/palshift.h"
#include "state/state.h"

namespace
{

constexpr int32_t TALKREACH_X = 0x8400; // beyond one tile, across
constexpr int32_t TALKREACH_Y = 0x5800; // beyond one tile, along y: shorter
constexpr int32_t HOSTAGESPEED = 512;
constexpr int32_t GHOSTSPEED = 1500;
constexpr int RESCUEPOINTS = 1000;
// Columns of starthitpoints.
constexpr int CIVILIAN_COLUMN = 2; // the lab and crate civilians
constexpr int STALL_COLUMN = 3;    // the hot-dog civilian, the hostages, the junker
constexpr int DANCER_COLUMN = 0;

// The lines of one level, one for each kind of civilian.
struct LevelLines
{
    int16_t levelnum;
    const char* lab;
    const char* crate;
    const char* hotdog;
};

const LevelLines calmlines[] = {
    {1, "``Revolution is coming... It has to be!''",
     "``The Government is a devil in sheep's clothing...''",
     "``You... Have we met? You seem familiar...''"},
    {4, "``Getting dangerous just being outdoors...''",
     "``Some girl raised Hell in Raven Wood. Cool, eh?''",
     "``Better here than being in Oceanix district...''"},
    {6, "``They just started shooting everybody!''", "``Oh my God... We're all going to die...''",
     "``Why are they doing this?!''"},
    {12, "``Did ya hear? Gatekeeper went to Hell!''",
     "``Nice piece! Expecting trouble or causing it?''",
     "``Templars... Rapist Rad-Pigs is what they are!''"},
};

const LevelLines distressedlines[] = {
    {1, "``Hey, don't shoot! I'm innocent!''", "``Oh God, oh God, don't hurt me! Please!''",
     "``I'll do whatever you want, don't kill me!''"},
    {4, "``Fuck no! Please don't kill me!!!''", "``I didn't do anything, I swear!''",
     "``Leave me be... I didn't see what you did...''"},
    {6, "``Not here! Not like this!''", "``Please, I just want to live another day...''",
     "``Someone! Anyone! Help me, please!''"},
    {12, "``What'd I do to deserve this?!''", "``She's a madwoman!!!''",
     "``I thought you were better than this!''"},
};

// Shows what a civilian of this class says on this level, if anything.
template <size_t N> void SayLine(const LevelLines (&table)[N], actorclass cls)
{
    for (const LevelLines& l : table)
    {
        if (l.levelnum != gamestate.levelnum)
            continue;
        switch (cls)
        {
            case cls_lab:
                GetMessage(l.lab);
                break;
            case cls_crate:
                GetMessage(l.crate);
                break;
            case cls_hotdog:
                GetMessage(l.hotdog);
                break;
            default:
                break;
        }
        return;
    }
}

// The player holds use within talking range: beyond one tile, 0x8400
// across but only 0x5800 along the y axis. Every frame, so a held key
// repeats the line.
bool TalkedTo(const objstruct* ob)
{
    return buttonheld[cb_use] && std::abs(player->x - ob->x) - TILEGLOBAL <= TALKREACH_X &&
           std::abs(player->y - ob->y) - TILEGLOBAL <= TALKREACH_Y;
}

// The player holds use within a tile and 0x8400 on both axes (a hostage,
// the dancer).
bool UsedBeside(const objstruct* ob)
{
    return buttonheld[cb_use] && WithinReach(ob, TILEGLOBAL);
}

// The well gives one long drink: up to 100, and never more than 45. Kept:
// it runs dry even for a player it gave nothing (100 health or more).
void DrinkFromWell(objstruct* ob)
{
    if (gamestate.health < 100)
        HealUpTo(45, 100);
    GetMessage("``Mmmmm... Fresh...''");
    SD_PlaySound(HEALTH1SND);
    NewState(ob, &s_well3);
    ob->objclass = cls_solid;
}

const char* RescueLine(actorclass cls)
{
    switch (cls)
    {
        case cls_hostagea:
            return "``I won't forget this!''";
        case cls_hostageb:
            return "``I thought I was done for!''";
        default:
            return "``Thank you!''";
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Spawners. The length a spawner writes into a dying step holds for the
// rest of the run, as every actor shares the table.

void SpawnLab(int x, int y)
{
    SpawnActor(x, y, s_lab, cls_lab, SHOOT_AMBUSH)->hitpoints = StartHitPoints(CIVILIAN_COLUMN);
    s_labdead.duration = 5;
}

void SpawnCrate(int x, int y)
{
    SpawnActor(x, y, s_crate, cls_crate, SHOOT_AMBUSH)->hitpoints = StartHitPoints(CIVILIAN_COLUMN);
    s_cratedead.duration = 5;
}

void SpawnHotDog(int x, int y)
{
    SpawnActor(x, y, s_hdog, cls_hotdog, SHOOT_AMBUSH)->hitpoints = StartHitPoints(STALL_COLUMN);
    s_hdogdie2.duration = 10;
}

namespace
{

void SpawnHostage(int x, int y, statestruct& state, actorclass cls)
{
    objstruct* ob = SpawnActor(x, y, state, cls, OBF_SHOOTABLE);
    ob->hitpoints = StartHitPoints(STALL_COLUMN);
    ob->speed = HOSTAGESPEED;
    ob->dir = dir_none;
}

} // namespace

void SpawnHostageA(int x, int y)
{
    SpawnHostage(x, y, s_rescueA1, cls_hostagea);
}

void SpawnHostageB(int x, int y)
{
    SpawnHostage(x, y, s_rescueB1, cls_hostageb);
}

void SpawnHostageC(int x, int y)
{
    SpawnHostage(x, y, s_rescueC1, cls_hostagec);
}

void SpawnJunker(int x, int y)
{
    SpawnActor(x, y, s_junker, cls_junker, SHOOT_AMBUSH)->hitpoints = StartHitPoints(STALL_COLUMN);
    s_junkerdie2.duration = 10;
}

void SpawnGhosts(int kind, int x, int y)
{
    objstruct* ob;
    switch (kind)
    {
        case GHOST_FIRE: // burns a player on its tile
            ob = SpawnActor(x, y, s_blinkychase1, cls_ghost, OBF_FULLBRIGHT | OBF_AMBUSH);
            break;
        case GHOST_DANCER:
            ob = SpawnActor(x, y, s_clydechase1, cls_clyde, SHOOT_AMBUSH);
            ob->hitpoints = StartHitPoints(DANCER_COLUMN);
            s_stripperadie2.duration = 30;
            break;
        case GHOST_LIGHT:
            ob = SpawnActor(x, y, s_light1, cls_ghost, OBF_AMBUSH);
            break;
        default:
            return;
    }
    ob->speed = GHOSTSPEED;
    ob->dir = dir_none;
}

// ---------------------------------------------------------------------------
// Thinks

void T_Civilian(objstruct* ob)
{
    if (TalkedTo(ob))
    {
        switch (ob->objclass)
        {
            case cls_lab:
            case cls_crate:
            case cls_hotdog:
                SayLine(calmlines, ob->objclass);
                break;
            case cls_well:
                DrinkFromWell(ob);
                break;
            case cls_brncopcar:
                GetMessage("``Mmmm... Feels nice and warm...''");
                break;
            default:
                break;
        }
    }

    // Any shot anywhere on the level: however far away, the civilian
    // panics for good.
    if (!madenoise)
        return;
    switch (ob->objclass)
    {
        case cls_lab:
            NewState(ob, &s_labsplode1);
            break;
        case cls_crate:
            NewState(ob, &s_cratesplode1);
            break;
        case cls_hotdog:
            NewState(ob, &s_hdog2);
            break;
        default:
            break;
    }
}

void T_Distressed(objstruct* ob)
{
    if (TalkedTo(ob))
        SayLine(distressedlines, ob->objclass);
}

void T_Rescue(objstruct* ob)
{
    if (!UsedBeside(ob))
        return;
    SD_PlaySound(DEATHSCREAM8SND);
    StartBonusFlash();
    GetMessage(RescueLine(ob->objclass));
    GivePoints(RESCUEPOINTS);
    NewState(ob, &s_rescued);
    // Freed: out of the line of fire and out of the way.
    ob->flags &= ~OBF_SHOOTABLE;
    actorat[ob->tilex][ob->tiley] = nullptr;
    ob->objclass = cls_inert;
    ob->flags |= OBF_YIELDGRID;
}

void T_Strip(objstruct* ob)
{
    if (!UsedBeside(ob))
        return;
    SD_PlaySound(BONUS1UPSND);
    NewState(ob, &s_bouncya1);
}
