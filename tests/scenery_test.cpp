// Scenery made of actors on small maps: how every prop is spawned (inside
// and outside a demo recording), the props that take bullets but are never
// destroyed, the barrels' deaths and what they drop, and the bike that
// comes back whole at the end of its burning.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "act1/act1.h"
#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "game/demo.h"
#include "game/game.h"
#include "main/codes_sprites.h"
#include "play/controls.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/boss_scene.h"
#include "support/level_fixture.h"
#include "support/play_scene.h"
#include "support/sound_watch.h"

namespace
{

constexpr uint32_t SHOOT_AMBUSH = OBF_SHOOTABLE | OBF_AMBUSH;
constexpr int16_t INDESTRUCTIBLE = static_cast<int16_t>(0x967F);

// One prop at (10, 10) in a walled room of area 0, the player at (12, 12),
// on the hardest difficulty.
objstruct* PlaceOne(TestLevel& level, uint16_t code)
{
    UseTrigTables();
    FreshGame(skill_hard);
    level.WalledRoom();
    level.Object(10, 10) = code;
    level.Object(12, 12) = OBJ_START_NORTH;
    BuildFromFixedStart(level);
    tics = 1;
    playstate = ps_playing;
    for (bool& b : buttonheld)
        b = false;
    auto actors = ActorsAfterPlayer();
    return actors.empty() ? nullptr : actors[0];
}

int StaticsInUse()
{
    return static_cast<int>(laststatobj - statobjlist);
}

bool Heard(const SoundWatch& watch, soundnames s)
{
    auto sounds = watch.Sounds();
    return std::find(sounds.begin(), sounds.end(), s) != sounds.end();
}

} // namespace

TEST(Scenery, EveryPropIsSpawnedAsItsRulesSay)
{
    // flags: outside a demo recording, and while one is recorded.
    const struct
    {
        uint16_t code;
        actorclass cls;
        statestruct* state;
        uint32_t flags, recording;
        int16_t hitpoints; // on the hardest difficulty
    } props[] = {
        {OBJ_BRKCOLUMN, cls_inert, &s_brkcolumn, OBF_YIELDGRID, 0, 0},
        {OBJ_SHOWER, cls_inert, &s_shower1, OBF_YIELDGRID, 0, 0},
        {OBJ_CANDLES, cls_inert, &s_needle1, OBF_YIELDGRID | OBF_FULLBRIGHT, 0, 0},
        {OBJ_ROCKA, cls_inert, &s_rocka, OBF_YIELDGRID, 0, 0},
        {OBJ_ROCKB, cls_inert, &s_rockb, OBF_YIELDGRID, 0, 0},
        {OBJ_BUSH, cls_inert, &s_bush, OBF_YIELDGRID, 0, 0},
        {OBJ_PISS, cls_inert, &s_piss, OBF_YIELDGRID, 0, 0},
        {OBJ_TRAP, cls_inert, &s_pendulum1, OBF_YIELDGRID, OBF_YIELDGRID, 0},
        {OBJ_TAXI, cls_inert, &s_taxi, OBF_YIELDGRID, OBF_YIELDGRID, 0},
        {OBJ_BRNTAXI, cls_inert, &s_taxiburn1, OBF_YIELDGRID, OBF_YIELDGRID, 0},
        {OBJ_MEAT, cls_inert, &s_meat1, OBF_YIELDGRID, OBF_YIELDGRID, 0},
        {OBJ_ARCADE, cls_inert, &s_taxisplode4, OBF_YIELDGRID, OBF_YIELDGRID, 0},
        {OBJ_VENT, cls_vent, &s_ventsmoke1, 0, 0, 0},
        {OBJ_BRNCAR, cls_solid, &s_carburn1, SHOOT_AMBUSH, SHOOT_AMBUSH, INDESTRUCTIBLE},
        {OBJ_COPCAR, cls_solid, &s_copcar1, SHOOT_AMBUSH, SHOOT_AMBUSH, INDESTRUCTIBLE},
        {OBJ_CHAIR, cls_solid, &s_chair, SHOOT_AMBUSH, SHOOT_AMBUSH, INDESTRUCTIBLE},
        {OBJ_BRNCOPCAR, cls_brncopcar, &s_copcarburn1, SHOOT_AMBUSH | OBF_FULLBRIGHT,
         SHOOT_AMBUSH | OBF_FULLBRIGHT, INDESTRUCTIBLE},
        {OBJ_WELL, cls_well, &s_well1, SHOOT_AMBUSH, SHOOT_AMBUSH, INDESTRUCTIBLE},
        {OBJ_LABCORPSE1, cls_labcorpse, &s_labdead1, SHOOT_AMBUSH, SHOOT_AMBUSH, INDESTRUCTIBLE},
        {OBJ_LABCORPSE2, cls_labcorpse, &s_labdead2, SHOOT_AMBUSH, SHOOT_AMBUSH, INDESTRUCTIBLE},
        {OBJ_ARCADEB, cls_arcadeb, &s_arcadeb1, SHOOT_AMBUSH | OBF_FULLBRIGHT,
         SHOOT_AMBUSH | OBF_FULLBRIGHT, INDESTRUCTIBLE},
        {OBJ_GLASS, cls_glass, &s_glass, SHOOT_AMBUSH, SHOOT_AMBUSH, 50},
        {OBJ_SODA, cls_soda, &s_soda, SHOOT_AMBUSH, SHOOT_AMBUSH, 50},
        {OBJ_SODAB, cls_sodab, &s_sodab, SHOOT_AMBUSH, SHOOT_AMBUSH, 50},
        {OBJ_SYNTH, cls_synth, &s_synth1, SHOOT_AMBUSH, SHOOT_AMBUSH, 50},
        {OBJ_BIKE, cls_bike, &s_bike1, SHOOT_AMBUSH, SHOOT_AMBUSH, 90},
        {OBJ_BARRELA, cls_barrela, &s_barrela, SHOOT_AMBUSH, SHOOT_AMBUSH, 150},
        {OBJ_BARRELB, cls_barrelb, &s_barrelb, SHOOT_AMBUSH, SHOOT_AMBUSH, 150},
        {OBJ_BARRELC, cls_barrelc, &s_barrelc, SHOOT_AMBUSH, SHOOT_AMBUSH, 150},
        {OBJ_BARRELD, cls_barreld, &s_barreld, SHOOT_AMBUSH, SHOOT_AMBUSH, 150},
        {OBJ_BARRELE, cls_barrele, &s_barrele, SHOOT_AMBUSH, SHOOT_AMBUSH, 150},
    };
    for (bool recording : {false, true})
    {
        for (const auto& p : props)
        {
            SCOPED_TRACE(testing::Message() << p.code << (recording ? " recording" : ""));
            demorecord = recording;
            TestLevel level;
            objstruct* ob = PlaceOne(level, p.code);
            demorecord = false;
            ASSERT_NE(ob, nullptr);
            EXPECT_EQ(ob->objclass, p.cls);
            EXPECT_EQ(ob->state, p.state);
            EXPECT_EQ(ob->flags, recording ? p.recording : p.flags);
            EXPECT_EQ(ob->hitpoints, p.hitpoints);
            EXPECT_EQ(ob->x, TileCentre(10));
            EXPECT_EQ(ob->dir, dir_none);
            EXPECT_EQ(actorat[10][10], ob);
            EXPECT_EQ(gamestate.enemiesonlevel, 0);
        }
    }

    // The dying steps the spawners shorten, for the rest of the run.
    EXPECT_EQ(s_glassdie2.duration, 10);
    EXPECT_EQ(s_sodadie2.duration, 10);
    EXPECT_EQ(s_sodabdie2.duration, 10);
    EXPECT_EQ(s_synth3.duration, 5);
    EXPECT_EQ(s_bikeburn2.duration, 5);
    for (statestruct* s : {&s_barrelasplode2, &s_barrelbsplode2, &s_barrelcsplode2,
                           &s_barreldsplode2, &s_barrelesplode2})
        EXPECT_EQ(s->duration, 5);
}

TEST(Scenery, CarsChairsBodiesAndTheSecondArcadeTakeBulletsAndStand)
{
    SoundWatch sounds;
    for (uint16_t code : {OBJ_BRNCAR, 276, 348, 277, 354, 349, 350, 282})
    {
        SCOPED_TRACE(code);
        TestLevel level;
        objstruct* ob = PlaceOne(level, code);
        sounds.Clear();
        statestruct* state = ob->state;
        gamestate.weapon = wpn_omega;
        for (int i = 0; i < 20; i++)
            DamageActor(ob, 60);
        EXPECT_EQ(ob->state, state);
        EXPECT_TRUE(ob->flags & OBF_SHOOTABLE) << "still in the line of fire";
        EXPECT_EQ(actorat[10][10], ob) << "still in the way";
        EXPECT_EQ(ActorsAfterPlayer().size(), 1u) << "no splash, no puff";
        EXPECT_FALSE(Heard(sounds, RICOCHET2));
        EXPECT_EQ(gamestate.score, 0);
        RunFrames(30);
        EXPECT_TRUE(ob->flags & OBF_SHOOTABLE);
    }
}

TEST(Scenery, DestroyedBarrelsBlowUpAndDropTheirContents)
{
    SoundWatch sounds;
    const struct
    {
        uint16_t code;
        statestruct *first, *rest;
        kq_stat_t drop;
        int drops;
    } barrels[] = {
        {OBJ_BARRELA, &s_barrelasplode1, &s_barrelasploded, it_dressing, 0},
        {OBJ_BARRELB, &s_barrelbsplode1, &s_barrelbsploded, it_pistolclip, 2},
        {OBJ_BARRELC, &s_barrelcsplode1, &s_barrelcsploded, it_shells, 2},
        {OBJ_BARRELD, &s_barreldsplode1, &s_barreldsploded, it_akrounds, 2},
        {OBJ_BARRELE, &s_barrelesplode1, &s_barrelesploded, it_trap, 1},
    };
    for (const auto& b : barrels)
    {
        SCOPED_TRACE(b.code);
        TestLevel level;
        objstruct* barrel = PlaceOne(level, b.code);
        gamestate.score = 1000;
        sounds.Clear();
        barrel->hitpoints = 1;
        DamageActor(barrel, 1);
        EXPECT_EQ(barrel->state, b.first);
        EXPECT_TRUE(Heard(sounds, ROSESND));
        EXPECT_EQ(gamestate.score, 1000) << "no points, no penalty";
        EXPECT_EQ(gamestate.killsmade, 0);
        EXPECT_FALSE(barrel->flags & OBF_SHOOTABLE);
        ASSERT_EQ(StaticsInUse(), b.drops);
        for (int i = 0; i < b.drops; i++)
        {
            EXPECT_EQ(statobjlist[i].itemkind, b.drop);
            EXPECT_EQ(statobjlist[i].tilex, 10);
            EXPECT_EQ(statobjlist[i].tiley, 10);
        }

        // 10 tics of the blast, then the shortened step of 5, then 10 more.
        RunFrames(24);
        EXPECT_NE(barrel->state, b.rest);
        RunFrame();
        EXPECT_EQ(barrel->state, b.rest);
        EXPECT_EQ(barrel->state->shape, SPR_BARREL_DEAD);
    }
}

TEST(Scenery, ADestroyedBikeComesBackWholeAtTheEndOfItsBurning)
{
    SoundWatch sounds;
    TestLevel level;
    objstruct* wreck = PlaceOne(level, OBJ_BIKE);
    wreck->x += 0x1000; // off its tile's centre
    PutPlayerOnTile(40, 40);
    wreck->hitpoints = 1;
    DamageActor(wreck, 1);
    EXPECT_EQ(wreck->state, &s_bikeburn1);
    EXPECT_TRUE(Heard(sounds, GORVATHHASND));
    EXPECT_FALSE(wreck->flags & OBF_SHOOTABLE);

    // 10 + 5 + 10 + 120 + 120 + 10 + 10 + 10 tics.
    RunFrames(294);
    ASSERT_EQ(ActorsAfterPlayer().size(), 1u);
    RunFrame();
    auto actors = ActorsAfterPlayer();
    ASSERT_EQ(actors.size(), 2u);
    objstruct* bike = actors[1];
    EXPECT_EQ(wreck->state, &s_bike5) << "the wreck rests under it";
    EXPECT_EQ(bike->objclass, cls_bike);
    EXPECT_EQ(bike->state, &s_bike1);
    EXPECT_EQ(bike->flags, SHOOT_AMBUSH);
    EXPECT_EQ(bike->hitpoints, 90);
    EXPECT_EQ(bike->x, wreck->x);
    EXPECT_EQ(bike->y, wreck->y);
    EXPECT_EQ(actorat[10][10], bike);

    // And again: a bike is never gone for good.
    bike->hitpoints = 1;
    DamageActor(bike, 1);
    RunFrames(295);
    EXPECT_EQ(ActorsAfterPlayer().size(), 3u);
    EXPECT_EQ(ActorsAfterPlayer()[2]->state, &s_bike1);

    // With every record of the pool in use the bike comes back once one is
    // free, rather than the game stopping for want of one.
    objstruct* third = ActorsAfterPlayer()[2];
    third->hitpoints = 1;
    DamageActor(third, 1);
    FillPool();
    RunFrames(400);
    EXPECT_EQ(third->state, &s_bikeburn8) << "still burning, trying again";
    EXPECT_EQ(objcount, ACTOR_LIMIT);
    RemoveObj(lastobj);
    RunFrames(10);
    EXPECT_EQ(third->state, &s_bike5);
    EXPECT_EQ(lastobj->objclass, cls_bike);
    EXPECT_TRUE(lastobj->flags & OBF_SHOOTABLE) << "whole again";
}

TEST(Scenery, ABarrelsBlastHurtsThePlayerBesideItAndNoOtherBarrel)
{
    const struct
    {
        int difficulty;
        int32_t dx, dy; // the player from the barrel
        int16_t health;
    } blasts[] = {
        {skill_medium, TILEGLOBAL, TILEGLOBAL, 75},  // diagonally beside it: 25
        {skill_hard, -TILEGLOBAL - 0x8400, 0, 75},   // at the very edge of the blast
        {skill_baby, TILEGLOBAL, 0, 85},             // 60, which the easiest level quarters
        {skill_medium, TILEGLOBAL + 0x8401, 0, 100}, // just out of reach across
        {skill_medium, 0, TILEGLOBAL + 0x8401, 100}, // and along y
    };
    for (const auto& b : blasts)
    {
        SCOPED_TRACE(testing::Message()
                     << "difficulty " << b.difficulty << std::hex << " " << b.dx << " " << b.dy);
        TestLevel level;
        UseTrigTables();
        FreshGame(b.difficulty);
        level.WalledRoom();
        level.Object(10, 10) = OBJ_BARRELC;
        level.Object(11, 10) = OBJ_BARRELA; // its neighbour
        level.Object(30, 30) = OBJ_START_NORTH;
        BuildFromFixedStart(level);
        tics = 1;
        playstate = ps_playing;
        auto barrels = ActorsAfterPlayer();
        ASSERT_EQ(barrels.size(), 2u);
        objstruct* barrel = barrels[0];
        objstruct* neighbour = barrels[1];
        PutPlayer(barrel->x + b.dx, barrel->y + b.dy);
        gamestate.health = 100;
        barrel->hitpoints = 1;
        DamageActor(barrel, 1);

        // The blast comes as the first step of the explosion ends.
        RunFrames(9);
        EXPECT_EQ(gamestate.health, 100);
        RunFrame();
        EXPECT_EQ(barrel->state, &s_barrelcsplode2);
        EXPECT_EQ(gamestate.health, b.health);
        EXPECT_TRUE(madenoise) << "a blast is heard";

        // No chain: the neighbour stands whole and can still be shot.
        RunFrames(100);
        EXPECT_EQ(neighbour->state, &s_barrela);
        EXPECT_EQ(neighbour->hitpoints, starthitpoints[b.difficulty][8]);
        EXPECT_TRUE(neighbour->flags & OBF_SHOOTABLE);
        EXPECT_EQ(gamestate.health, b.health) << "one blast";
    }
}

namespace
{

// Steps a hazard standing on the player's own tile (or next to it) for
// `frames` frames and collects what each frame cost, with the state the
// hazard was in when it thought.
struct Hurt
{
    statestruct* state;
    int loss;
};
std::vector<Hurt> StandBy(objstruct* hazard, int frames)
{
    std::vector<Hurt> hurts;
    hazard->activity = act_always;
    for (int i = 0; i < frames; i++)
    {
        gamestate.health = 100;
        RunFrame();
        hurts.push_back({hazard->state, 100 - gamestate.health});
    }
    return hurts;
}

} // namespace

TEST(Scenery, TheFireBurnsAPlayerOnItsTileEveryFrame)
{
    TestLevel level;
    objstruct* fire = PlaceOne(level, OBJ_GHOSTS_FIRE);
    gamestate.difficulty = skill_medium;
    PutPlayerOnTile(10, 10);
    int total = 0;
    for (const Hurt& h : StandBy(fire, 80))
    {
        EXPECT_GE(h.loss, 0);
        EXPECT_LE(h.loss, 15);
        total += h.loss;
    }
    EXPECT_GT(total, 80) << "0..15 a frame, in every step of the fire";

    PutPlayerOnTile(11, 10);
    for (const Hurt& h : StandBy(fire, 40))
        EXPECT_EQ(h.loss, 0) << "beside the fire is safe";
}

TEST(Scenery, TheBladeHurtsOnlyWhileItSwingsThroughItsTile)
{
    TestLevel level;
    objstruct* blade = PlaceOne(level, OBJ_TRAP);
    gamestate.difficulty = skill_medium;
    PutPlayerOnTile(10, 10);
    int swinging = 0, hurt = 0;
    for (const Hurt& h : StandBy(blade, 330)) // three swings of 110 tics
    {
        bool swings = h.state == &s_pendulum2 || h.state == &s_pendulum5;
        swinging += swings;
        hurt += h.loss;
        if (!swings)
        {
            EXPECT_EQ(h.loss, 0) << "harmless in its other four steps";
        }
        EXPECT_LE(h.loss, 15);
    }
    EXPECT_EQ(swinging, 60) << "10 tics each way, three times";
    EXPECT_GT(hurt, 0);
}

TEST(Scenery, TheBikeClawsAPlayerWhoComesClose)
{
    TestLevel level;
    objstruct* bike = PlaceOne(level, OBJ_BIKE);
    gamestate.difficulty = skill_medium;
    PutPlayer(bike->x + TILEGLOBAL + 0x8400, bike->y - TILEGLOBAL);
    int clawed = 0;
    for (const Hurt& h : StandBy(bike, 320))
    {
        if (h.loss > 0)
        {
            clawed++;
            EXPECT_TRUE(h.state == &s_bike1 || h.state == &s_bike3)
                << "only in two of its four steps";
        }
        EXPECT_LE(h.loss, 15);
    }
    EXPECT_GT(clawed, 10);
    EXPECT_LT(clawed, 160 * 90 / 256 + 20) << "about 90 times in 256";

    PutPlayer(bike->x + TILEGLOBAL + 0x8401, bike->y);
    for (const Hurt& h : StandBy(bike, 100))
        EXPECT_EQ(h.loss, 0) << "out of reach";
}

TEST(Scenery, ADestroyedSynthesiserBurnsAfterItsBreakingSteps)
{
    SoundWatch sounds;
    TestLevel level;
    objstruct* synth = PlaceOne(level, OBJ_SYNTH);
    synth->hitpoints = 1;
    DamageActor(synth, 1);
    EXPECT_EQ(synth->state, &s_synth3);
    EXPECT_TRUE(Heard(sounds, SHATTERSND));

    // 5 + 30 + 90 + 15 tics: the burning is laid over it.
    RunFrames(139);
    ASSERT_EQ(ActorsAfterPlayer().size(), 1u);
    RunFrame();
    auto actors = ActorsAfterPlayer();
    ASSERT_EQ(actors.size(), 2u);
    EXPECT_EQ(synth->state, &s_synth7);
    objstruct* fire = actors[1];
    EXPECT_GE(fire->state, &s_taxiburn1);
    EXPECT_LE(fire->state, &s_taxiburn4);
    EXPECT_EQ(fire->objclass, cls_inert);
    EXPECT_EQ(fire->tilex, 10);
    RunFrames(200);
    EXPECT_EQ(ActorsAfterPlayer().size(), 2u) << "once, and it burns on";
}
