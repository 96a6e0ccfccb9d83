// The people of the levels on small maps: how each kind is spawned, the
// civilians' words by level and their panic at gunfire anywhere, the
// talking reach, hostages freed for their reward, the dancer, and the well
// and the burnt police car that answer the use button through the same
// think.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "agent/pickups.h"
#include "draw/draw.h"
#include "game/game.h"
#include "main/codes_sprites.h"
#include "play/controls.h"
#include "play/play.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/level_fixture.h"
#include "support/play_scene.h"
#include "support/sound_watch.h"

namespace
{

// A walled room of area 0 with the player far off at (40, 40), a fresh
// game on the given level, the random table from its fixed start.
void Build(TestLevel& level, int levelnum = 1, int difficulty = 1)
{
    UseTrigTables();
    FreshGame(difficulty);
    gamestate.levelnum = static_cast<int16_t>(levelnum);
    level.Object(40, 40) = OBJ_START_NORTH;
    BuildFromFixedStart(level);
    tics = 1;
    playstate = ps_playing;
    for (bool& b : buttonstate)
        b = false;
    for (bool& b : buttonheld)
        b = false;
}

objstruct* PlaceOne(TestLevel& level, uint16_t code, int levelnum = 1, int difficulty = 1)
{
    level.WalledRoom();
    level.Object(10, 10) = code;
    Build(level, levelnum, difficulty);
    return ActorsAfterPlayer().at(0);
}

// The use button held from the frame before, as the actors see it.
void HoldUse(bool held = true)
{
    buttonheld[cb_use] = held;
}

bool Heard(const SoundWatch& watch, soundnames s)
{
    auto sounds = watch.Sounds();
    return std::find(sounds.begin(), sounds.end(), s) != sounds.end();
}

// Calm and distressed lines by level, for the lab, crate and hot-dog
// civilians in that order.
struct Lines
{
    int levelnum;
    const char* calm[3];
    const char* distressed[3];
};
const Lines lines[] = {
    {1,
     {"``Revolution is coming... It has to be!''",
      "``The Government is a devil in sheep's clothing...''",
      "``You... Have we met? You seem familiar...''"},
     {"``Hey, don't shoot! I'm innocent!''", "``Oh God, oh God, don't hurt me! Please!''",
      "``I'll do whatever you want, don't kill me!''"}},
    {4,
     {"``Getting dangerous just being outdoors...''",
      "``Some girl raised Hell in Raven Wood. Cool, eh?''",
      "``Better here than being in Oceanix district...''"},
     {"``Fuck no! Please don't kill me!!!''", "``I didn't do anything, I swear!''",
      "``Leave me be... I didn't see what you did...''"}},
    {6,
     {"``They just started shooting everybody!''", "``Oh my God... We're all going to die...''",
      "``Why are they doing this?!''"},
     {"``Not here! Not like this!''", "``Please, I just want to live another day...''",
      "``Someone! Anyone! Help me, please!''"}},
    {12,
     {"``Did ya hear? Gatekeeper went to Hell!''",
      "``Nice piece! Expecting trouble or causing it?''",
      "``Templars... Rapist Rad-Pigs is what they are!''"},
     {"``What'd I do to deserve this?!''", "``She's a madwoman!!!''",
      "``I thought you were better than this!''"}},
    {2, {"", "", ""}, {"", "", ""}},
    {0, {"", "", ""}, {"", "", ""}},
};

} // namespace

TEST(People, EachKindIsSpawnedAsItsRulesSay)
{
    const struct
    {
        uint16_t code;
        actorclass cls;
        statestruct* state;
        uint32_t flags;
        int16_t hitpoints; // on the hardest difficulty
        int32_t speed;
    } kinds[] = {
        {OBJ_LAB, cls_lab, &s_lab, OBF_SHOOTABLE | OBF_AMBUSH, 100, 0},
        {OBJ_CRATE, cls_crate, &s_crate, OBF_SHOOTABLE | OBF_AMBUSH, 100, 0},
        {OBJ_HOTDOG, cls_hotdog, &s_hdog, OBF_SHOOTABLE | OBF_AMBUSH, 50, 0},
        {OBJ_HOSTAGEA, cls_hostagea, &s_rescueA1, OBF_SHOOTABLE, 50, 512},
        {OBJ_HOSTAGEB, cls_hostageb, &s_rescueB1, OBF_SHOOTABLE, 50, 512},
        {OBJ_HOSTAGEC, cls_hostagec, &s_rescueC1, OBF_SHOOTABLE, 50, 512},
        {OBJ_JUNKER, cls_junker, &s_junker, OBF_SHOOTABLE | OBF_AMBUSH, 50, 0},
        {OBJ_GHOSTS_FIRE, cls_ghost, &s_blinkychase1, OBF_FULLBRIGHT | OBF_AMBUSH, 0, 1500},
        {OBJ_GHOSTS_LIGHT, cls_ghost, &s_light1, OBF_AMBUSH, 0, 1500},
    };
    for (const auto& k : kinds)
    {
        SCOPED_TRACE(k.code);
        TestLevel level;
        objstruct* ob = PlaceOne(level, k.code, 1, skill_hard);
        EXPECT_EQ(ob->objclass, k.cls);
        EXPECT_EQ(ob->state, k.state);
        EXPECT_EQ(ob->flags, k.flags);
        EXPECT_EQ(ob->hitpoints, k.hitpoints);
        EXPECT_EQ(ob->speed, k.speed);
        EXPECT_EQ(ob->dir, dir_none);
        EXPECT_EQ(ob->activity, act_inarea);
        EXPECT_EQ(actorat[10][10], ob);
        EXPECT_EQ(gamestate.enemiesonlevel, 0) << "nobody counts towards the kill ratio";
    }

    // No map code places the dancer; its spawner still does.
    TestLevel level;
    level.WalledRoom();
    Build(level, 1, skill_hard);
    SpawnGhosts(GHOST_DANCER, 12, 12);
    objstruct* dancer = newobj;
    EXPECT_EQ(dancer->objclass, cls_clyde);
    EXPECT_EQ(dancer->state, &s_clydechase1);
    EXPECT_EQ(dancer->flags, OBF_SHOOTABLE | OBF_AMBUSH);
    EXPECT_EQ(dancer->hitpoints, 10);
    EXPECT_EQ(dancer->speed, 1500);
    SpawnGhosts(12, 13, 13);
    EXPECT_EQ(newobj, dancer) << "no other kind";

    // The dying steps the spawners lengthen or shorten, for the whole run.
    EXPECT_EQ(s_labdead.duration, 5);
    EXPECT_EQ(s_cratedead.duration, 5);
    EXPECT_EQ(s_hdogdie2.duration, 10);
    EXPECT_EQ(s_junkerdie2.duration, 10);
    EXPECT_EQ(s_stripperadie2.duration, 30);
}

TEST(People, CiviliansSayTheLinesOfTheirLevelAndPleadOnceTheyHearAShot)
{
    const uint16_t codes[3] = {OBJ_LAB, OBJ_CRATE, OBJ_HOTDOG};
    const statestruct* pleading[3] = {&s_labsplode1, &s_cratesplode1, &s_hdog2};
    for (const Lines& l : lines)
    {
        for (int kind = 0; kind < 3; kind++)
        {
            SCOPED_TRACE(testing::Message() << "level " << l.levelnum << " code " << codes[kind]);
            TestLevel level;
            objstruct* ob = PlaceOne(level, codes[kind], l.levelnum);
            PutPlayerOnTile(11, 10);
            gamestate.message[0] = 0;

            RunFrame();
            EXPECT_STREQ(gamestate.message, "") << "only while use is held";
            HoldUse();
            RunFrame();
            EXPECT_STREQ(gamestate.message, l.calm[kind]);

            // The shot's frame still hears the calm line, then the panic.
            gamestate.message[0] = 0;
            RunFrame(1, true);
            EXPECT_STREQ(gamestate.message, l.calm[kind]);
            EXPECT_EQ(ob->state, pleading[kind]);

            gamestate.message[0] = 0;
            RunFrame();
            EXPECT_STREQ(gamestate.message, l.distressed[kind]);

            // A panicked civilian never calms down.
            HoldUse(false);
            RunFrames(200);
            EXPECT_EQ(ob->state, pleading[kind]);
        }
    }
}

TEST(People, TheTalkingReachIsShorterAlongTheYAxis)
{
    const struct
    {
        int32_t dx, dy;
        bool talks;
    } places[] = {
        {0x14CCD, 0, true},        // 1.3 tiles across
        {0x18400, 0, true},        // one tile and 0x8400 across
        {0x18401, 0, false},       //
        {0, 0x14CCD, true},        // 1.3 tiles along y
        {0, 0x15800, true},        // one tile and 0x5800 along y
        {0, 0x15801, false},       //
        {0x14CCD, 0x16666, false}, // 1.3 across, 1.4 along y
        {-0x18400, -0x15800, true},
    };
    for (const auto& p : places)
    {
        SCOPED_TRACE(testing::Message() << std::hex << p.dx << " " << p.dy);
        TestLevel level;
        objstruct* ob = PlaceOne(level, OBJ_LAB, 1);
        PutPlayer(ob->x + p.dx, ob->y + p.dy);
        gamestate.message[0] = 0;
        HoldUse();
        RunFrame();
        EXPECT_EQ(gamestate.message[0] != 0, p.talks);
    }
}

TEST(People, GunfireAnywherePanicsEveryCalmCivilianThatRuns)
{
    // One civilian far off in the player's area, one behind a closed door
    // in an area of its own.
    TestLevel level;
    level.WalledRoom();
    level.Fill(30, 1, 30, 62, 1);
    level.Wall(30, 20) = DoorCode(0, true);
    level.Fill(31, 1, 62, 62, AREA(1));
    level.Object(2, 2) = OBJ_LAB;
    level.Object(50, 50) = OBJ_CRATE;
    level.Object(25, 40) = OBJ_START_NORTH;
    UseTrigTables();
    FreshGame();
    BuildFromFixedStart(level);
    auto people = ActorsAfterPlayer();
    ASSERT_EQ(people.size(), 2u);
    objstruct* nearby = people[0];
    objstruct* shut = people[1];

    RunFrame(1, true);
    EXPECT_EQ(nearby->state, &s_labsplode1) << "however far away";
    EXPECT_EQ(shut->state, &s_crate) << "its area is not linked: it does not run";

    // Once drawn on screen it runs wherever it is, and the next shot is heard.
    shut->activity = act_always;
    RunFrame();
    EXPECT_EQ(shut->state, &s_crate);
    RunFrame(1, true);
    EXPECT_EQ(shut->state, &s_cratesplode1);
}

TEST(People, AHostageIsFreedForExactlyAThousandPoints)
{
    SoundWatch sounds;
    const struct
    {
        uint16_t code;
        statestruct* waiting;
        const char* line;
    } hostages[] = {
        {OBJ_HOSTAGEA, &s_rescueA1, "``I won't forget this!''"},
        {OBJ_HOSTAGEB, &s_rescueB1, "``I thought I was done for!''"},
        {OBJ_HOSTAGEC, &s_rescueC1, "``Thank you!''"},
    };
    for (const auto& h : hostages)
    {
        SCOPED_TRACE(h.code);
        TestLevel level;
        objstruct* ob = PlaceOne(level, h.code);
        // Hostages reach as far along y as across: 1.4 tiles is near enough.
        PutPlayer(ob->x, ob->y + 0x16666);
        gamestate.score = 0;
        ClearPaletteShifts();
        RunFrame();
        EXPECT_EQ(ob->state, h.waiting) << "waits for use";
        EXPECT_EQ(gamestate.score, 0);

        sounds.Clear();
        HoldUse();
        RunFrame();
        EXPECT_EQ(gamestate.score, 1000);
        EXPECT_STREQ(gamestate.message, h.line);
        EXPECT_GT(bonuscount, 0) << "the bonus flash";
        EXPECT_TRUE(Heard(sounds, DEATHSCREAM8SND));
        EXPECT_EQ(ob->state, &s_rescued);
        EXPECT_EQ(ob->state->shape, SPR_BLANK);
        EXPECT_EQ(ob->objclass, cls_inert);
        EXPECT_FALSE(ob->flags & OBF_SHOOTABLE) << "a freed hostage can no longer be shot";
        EXPECT_TRUE(ob->flags & OBF_YIELDGRID);
        ob->flags |= OBF_VISIBLE;
        ob->screenx = centerx;
        EXPECT_EQ(TargetInView(), nullptr);

        // Freed once: holding on gives nothing more.
        RunFrames(50);
        EXPECT_EQ(gamestate.score, 1000);
        EXPECT_EQ(ob->state, &s_rescued);
    }

    // Out of reach nothing happens.
    TestLevel level;
    objstruct* ob = PlaceOne(level, OBJ_HOSTAGEA);
    PutPlayer(ob->x + 0x18401, ob->y);
    HoldUse();
    RunFrames(5);
    EXPECT_EQ(ob->state, &s_rescueA1);
    EXPECT_EQ(gamestate.score, 0);
}

TEST(People, TheDancerBouncesForSeventyTicsWhileUseIsHeld)
{
    SoundWatch sounds;
    TestLevel level;
    level.WalledRoom();
    Build(level);
    SpawnGhosts(GHOST_DANCER, 10, 10);
    objstruct* dancer = newobj;
    dancer->activity = act_always;
    PutPlayerOnTile(11, 11);

    RunFrames(20);
    EXPECT_NE(dancer->state, &s_bouncya1);
    HoldUse();
    RunFrame();
    EXPECT_EQ(dancer->state, &s_bouncya1);
    EXPECT_TRUE(Heard(sounds, BONUS1UPSND));
    HoldUse(false);
    RunFrames(69);
    EXPECT_EQ(dancer->state, &s_bouncya7);
    RunFrame();
    EXPECT_EQ(dancer->state, &s_pinkychase1) << "back to the dance after 70 tics";

    // Out of reach she keeps dancing.
    PutPlayer(dancer->x + 0x18401, dancer->y);
    HoldUse();
    RunFrames(40);
    EXPECT_GE(dancer->state, &s_pinkychase1);
    EXPECT_LE(dancer->state, &s_stripperchase2);
}

TEST(People, TheWellGivesOneDrinkWhenItsStepEnds)
{
    SoundWatch sounds;
    const struct
    {
        int16_t before, after;
    } drinks[] = {{30, 75}, {55, 100}, {80, 100}, {99, 100}, {100, 100}, {150, 150}};
    for (const auto& d : drinks)
    {
        SCOPED_TRACE(d.before);
        TestLevel level;
        objstruct* well = PlaceOne(level, OBJ_WELL);
        EXPECT_EQ(well->hitpoints, static_cast<int16_t>(0x967F));
        PutPlayerOnTile(11, 10);
        gamestate.health = d.before;
        sounds.Clear();
        HoldUse();

        // Noticed only when one of its two 30-tic steps runs out.
        ASSERT_GT(well->tickcount, 1);
        int16_t left = well->tickcount;
        RunFrames(left - 1);
        EXPECT_EQ(gamestate.health, d.before);
        RunFrame();
        EXPECT_EQ(gamestate.health, d.after);
        EXPECT_STREQ(gamestate.message, "``Mmmmm... Fresh...''");
        EXPECT_TRUE(Heard(sounds, HEALTH1SND));
        EXPECT_EQ(well->state, &s_well3) << "used up, even when it gave nothing";
        EXPECT_EQ(well->objclass, cls_solid);

        gamestate.health = 10;
        RunFrames(100);
        EXPECT_EQ(gamestate.health, 10) << "one drink";

        // Still solid to bullets and never destroyed.
        DamageActor(well, 100);
        EXPECT_EQ(well->state, &s_well3);
        EXPECT_TRUE(well->flags & OBF_SHOOTABLE);
    }
}

TEST(People, TheBurntPoliceCarIsWarm)
{
    TestLevel level;
    objstruct* car = PlaceOne(level, OBJ_BRNCOPCAR, 7);
    PutPlayerOnTile(10, 11);
    gamestate.message[0] = 0;
    RunFrame();
    EXPECT_STREQ(gamestate.message, "");
    HoldUse();
    RunFrame();
    EXPECT_STREQ(gamestate.message, "``Mmmm... Feels nice and warm...''");

    // A shot near it changes nothing: only civilians panic.
    statestruct* state = car->state;
    RunFrame(1, true);
    EXPECT_EQ(car->state->think, state->think);
    EXPECT_EQ(car->objclass, cls_brncopcar);
}
