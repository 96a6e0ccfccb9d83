// Frames of play for the player and play-loop tests.
#include "support/play_scene.h"

#include "act1/act1.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "agent/status.h"
#include "draw/draw.h"
#include "game/game.h"
#include "play/controls.h"
#include "play/doactor.h"
#include "play/play.h"
#include "support/fake_input.h"
#include "us_1/us.h"
#include "winmain/clock.h"

// Plays frames without drawing, on scripted input and the fake clock. StartPlay comes before
// PressKey, ReleaseKey and PlayFrame, and StopPlay ends the scripted input. The state lives in the
// game's own globals, which WorldSnapshot flattens into numbers for comparison.
void UseTrigTables()
{
    BuildTables();
}

void FreshGame(int difficulty)
{
    NewGame(difficulty, 0);
    startgame = false;
}

void StartPlay()
{
    FakeInputStart();
    // Read after the switch to the fake clock; a time from the real clock would give the first
    // frame a wrong length.
    lasttimecount = static_cast<int32_t>(GetTimeCount());
    for (bool& b : buttonstate)
        b = false;
    for (bool& b : buttonheld)
        b = false;
    anglefrac = 0;
    facecount = 0;
    ClearPaletteShifts();
    playstate = ps_playing;
}

void StopPlay()
{
    FakeInputStop();
}

void PressKey(int sym)
{
    FakeKeyDown(FakeNow(), sym);
}

void ReleaseKey(int sym)
{
    FakeKeyUp(FakeNow(), sym);
}

// Controls are polled first, so this frame's input is what the actors act on. madenoise is reset
// before doors and actors move, so noise from the last frame doesn't linger.
void PlayFrame()
{
    PollControls();
    madenoise = 0;
    MoveDoors();
    MovePWalls();
    // Walks with the global obj rather than a local. The next link is read after DoActor returns,
    // so an actor linked in behind the current one still runs this frame.
    for (obj = player; obj; obj = obj->next)
        DoActor(obj);
    UpdatePaletteShifts();
}

void PlayFrames(int n)
{
    for (int i = 0; i < n; i++)
        PlayFrame();
}

std::vector<int64_t> WorldSnapshot()
{
    std::vector<int64_t> s;
    for (objstruct* ob = player; ob; ob = ob->next)
    {
        // The state is stored as its index in statetable, or -1 for none, so the number doesn't
        // depend on addresses.
        s.insert(s.end(), {ob->activity, ob->tickcount, ob->objclass,
                           ob->state ? ob->state - statetable : -1, ob->flags, ob->distance,
                           ob->dir, ob->x, ob->y, ob->tilex, ob->tiley, ob->area, ob->angle,
                           ob->hitpoints, ob->speed, ob->scratch1, ob->scratch2, ob->outofsight});
    }
    const gamestruct& g = gamestate;
    s.insert(s.end(), {g.difficulty, g.levelnum,   g.score,          g.nextextralife, g.lives,
                       g.health,     g.ammo,       g.keys,           g.shells,        g.bolts,
                       g.missile,    g.nails,      g.nuclear,        g.bobv,          g.bobvdir,
                       g.bobh,       g.bobhdir,    g.hasomega,       g.hasdualomega,  g.haspw87,
                       g.topweapon,  g.weapon,     g.pickedweapon,   g.facestep,      g.attackstep,
                       g.attacktics, g.weaponstep, g.treasurestaken, g.killsmade,     g.leveltics,
                       g.victorymode});
    for (int d = 0; d < doornum; d++)
        s.insert(s.end(), {doorobjlist[d].action, doorobjlist[d].tickcount, doorposition[d]});
    s.insert(s.end(), {pwallstate, pwallpos, pwallx, pwally, rndindex, playstate, anglefrac,
                       thrustspeed, damagecount, bonuscount});
    // laststatobj points one past the last static in use.
    for (statstruct* st = statobjlist; st < laststatobj; st++)
        s.insert(s.end(), {st->tilex, st->tiley, st->shape, st->itemkind});
    return s;
}
