// Trading and reading with the use button, in a play data set: each
// vendor's offers and prices with too few and enough points, goods of no
// use refused, any other key or a mouse button turning an offer down, the
// doctor's treatment, a log disc read through the article viewer, and the
// order of the use button's checks when several apply to one press.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "act1/act1.h"
#include "agent/agent.h"
#include "draw/draw.h"
#include "game/game.h"
#include "game/playscreen.h"
#include "in/in.h"
#include "main/main.h"
#include "main/params.h"
#include "menu/menu.h"
#include "play/controls.h"
#include "support/actor_scene.h"
#include "support/fake_input.h"
#include "support/level_fixture.h"
#include "support/play_dataset.h"
#include "support/play_scene.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "vl/vl.h"
#include "winmain/clock.h"

namespace
{

constexpr int LOGDISC0 = OBJ_STATIC0 + 38; // the diary, whose article is "0"
constexpr int MOUSE = 0;                   // an answer given with the left mouse button

// A walled room of area 0 with the player at (10, 10) facing east and the
// four traders standing about; the level's own extras come from `extra`.
struct TradeTest : ::testing::Test
{
    TempDir dir;

    void Open(void (*extra)(LevelPlan&) = nullptr)
    {
        datakit::DataSet set = PlayDataSet();
        LevelPlan plan;
        plan.Object(10, 10) = OBJ_START_EAST;
        plan.Object(20, 20) = OBJ_GLASS;
        plan.Object(22, 20) = OBJ_SODA;
        plan.Object(24, 20) = OBJ_SODAB;
        plan.Object(26, 20) = OBJ_JUNKER;
        if (extra)
            extra(plan);
        AddLevel(set, 0, plan, "Trade");
        WritePlayDataSet(set, dir.path());
        StartGameIn(dir.path());
        FakeInputStart();
        FakeClockRunsWhenIdle(true);
        FreshGame();
        SetupGameLevel();
        DrawPlayScreen();
        VL_FadeIn(0, 255, gamepal, 1);
        tics = 1;
        playstate = ps_playing;
        centerx = 159;
        shootdelta = 32;
    }

    ~TradeTest() override
    {
        StopGame();
        FakeInputStop();
    }

    // The actor of this class stands in the middle of the view within
    // reach; every other actor is out of sight.
    static objstruct* Facing(actorclass cls)
    {
        objstruct* found = nullptr;
        for (objstruct* ob : ActorsAfterPlayer())
        {
            ob->flags &= ~OBF_VISIBLE;
            if (ob->objclass != cls || found)
                continue;
            found = ob;
            ob->flags |= OBF_VISIBLE;
            ob->screenx = 159;
            ob->viewdepth = 0x10000;
        }
        return found;
    }

    // One press of the use button, with `answer` (a key, or MOUSE) given
    // a little later should anything wait for one.
    static void Press(int answer, uint32_t holdMs = 20)
    {
        uint32_t t = FakeNow() + 40;
        if (answer == MOUSE)
        {
            FakeMouseDown(t, SDL_BUTTON_LEFT);
            FakeMouseUp(t + holdMs, SDL_BUTTON_LEFT);
        }
        else
        {
            FakeKeyDown(t, answer);
            FakeKeyUp(t + holdMs, answer);
        }
        gamestate.message[0] = 0;
        buttonstate[cb_use] = true;
        buttonheld[cb_use] = false;
        Cmd_Use();
    }
};

// Lets every scripted event arrive, and forgets the keys they left down.
void DrainInput()
{
    while (FakePendingEvents() > 0)
    {
        PL_Delay(5);
        IN_ProcessEvents();
    }
    IN_ClearKeysDown();
}

// The player's stock before and after an offer.
struct Stock
{
    int32_t score;
    int16_t health, ammo, shells, missile, nails;
};

void SetStock(const Stock& s)
{
    gamestate.score = s.score;
    gamestate.health = s.health;
    gamestate.ammo = s.ammo;
    gamestate.shells = s.shells;
    gamestate.missile = s.missile;
    gamestate.nails = s.nails;
}

void ExpectStock(const Stock& s)
{
    EXPECT_EQ(gamestate.score, s.score);
    EXPECT_EQ(gamestate.health, s.health);
    EXPECT_EQ(gamestate.ammo, s.ammo);
    EXPECT_EQ(gamestate.shells, s.shells);
    EXPECT_EQ(gamestate.missile, s.missile);
    EXPECT_EQ(gamestate.nails, s.nails);
}

struct Offer
{
    actorclass who;
    int answer;
    Stock before;
    const char* line;
    Stock after;
};

void RunOffers(const Offer* offers, size_t n)
{
    for (size_t i = 0; i < n; i++)
    {
        const Offer& o = offers[i];
        SCOPED_TRACE(testing::Message()
                     << "class " << o.who << " answer " << o.answer << " score " << o.before.score);
        SetStock(o.before);
        ASSERT_NE(TradeTest::Facing(o.who), nullptr);
        TradeTest::Press(o.answer);
        EXPECT_STREQ(gamestate.message, o.line);
        ExpectStock(o.after);
        EXPECT_TRUE(buttonheld[cb_use]) << "the press is taken";
    }
}

const char* const CANTAFFORD = "``Sorry, can't afford it...''";
const char* const OBLIGED = "``Much obliged.''";
const char* const FULL = "``I'm already fully loaded...''";
const char* const JUNKERTHANKS = "``Hehe... Thanks for the Koins!''";

} // namespace

TEST_F(TradeTest, TheDoctorTreatsForFiveHundredPointsWithY)
{
    Open();
    const Offer offers[] = {
        // Money is looked at before health.
        {cls_glass,
         SDLK_y,
         {499, 50, 8, 0, 0, 0},
         "``Shit! Can't afford your meds...''",
         {499, 50, 8, 0, 0, 0}},
        {cls_glass,
         SDLK_y,
         {300, 100, 8, 0, 0, 0},
         "``Shit! Can't afford your meds...''",
         {300, 100, 8, 0, 0, 0}},
        {cls_glass,
         SDLK_y,
         {1000, 100, 8, 0, 0, 0},
         "``No thanks, I'm fine.''",
         {1000, 100, 8, 0, 0, 0}},
        {cls_glass,
         SDLK_y,
         {500, 70, 8, 0, 0, 0},
         "``Much better... Thanks, doc.''",
         {0, 100, 8, 0, 0, 0}},
        {cls_glass,
         SDLK_y,
         {600, 30, 8, 0, 0, 0},
         "``Much better... Thanks, doc.''",
         {100, 80, 8, 0, 0, 0}},
        {cls_glass,
         SDLK_n,
         {1000, 30, 8, 0, 0, 0},
         "``No thanks, I'll manage.''",
         {1000, 30, 8, 0, 0, 0}},
        {cls_glass,
         SDLK_a,
         {1000, 30, 8, 0, 0, 0},
         "``No thanks, I'll manage.''",
         {1000, 30, 8, 0, 0, 0}},
        {cls_glass,
         MOUSE,
         {1000, 30, 8, 0, 0, 0},
         "``No thanks, I'll manage.''",
         {1000, 30, 8, 0, 0, 0}},
    };
    RunOffers(offers, std::size(offers));
}

TEST_F(TradeTest, TheSuppliesVendorSellsHealthUpToEachItemsLimit)
{
    Open();
    const Offer offers[] = {
        // (A) gas mask, 100 points, +5 up to 200
        {cls_soda, SDLK_a, {99, 50, 8, 0, 0, 0}, CANTAFFORD, {99, 50, 8, 0, 0, 0}},
        {cls_soda,
         SDLK_a,
         {100, 200, 8, 0, 0, 0},
         "``I've got enough protection...''",
         {100, 200, 8, 0, 0, 0}},
        {cls_soda, SDLK_a, {150, 100, 8, 0, 0, 0}, OBLIGED, {50, 105, 8, 0, 0, 0}},
        {cls_soda, SDLK_a, {100, 198, 8, 0, 0, 0}, OBLIGED, {0, 200, 8, 0, 0, 0}},
        // (B) alcohol, 200 points, +10 up to 105
        {cls_soda, SDLK_b, {199, 95, 8, 0, 0, 0}, CANTAFFORD, {199, 95, 8, 0, 0, 0}},
        {cls_soda, SDLK_b, {200, 95, 8, 0, 0, 0}, OBLIGED, {0, 105, 8, 0, 0, 0}},
        {cls_soda, SDLK_b, {500, 104, 8, 0, 0, 0}, OBLIGED, {300, 105, 8, 0, 0, 0}},
        {cls_soda,
         SDLK_b,
         {500, 105, 8, 0, 0, 0},
         "``Not in the mood...''",
         {500, 105, 8, 0, 0, 0}},
        // (C) meat, 300 points, +25 up to 100
        {cls_soda, SDLK_c, {299, 50, 8, 0, 0, 0}, CANTAFFORD, {299, 50, 8, 0, 0, 0}},
        {cls_soda, SDLK_c, {300, 80, 8, 0, 0, 0}, OBLIGED, {0, 100, 8, 0, 0, 0}},
        {cls_soda, SDLK_c, {300, 50, 8, 0, 0, 0}, OBLIGED, {0, 75, 8, 0, 0, 0}},
        {cls_soda, SDLK_c, {900, 100, 8, 0, 0, 0}, "``Not hungry''", {900, 100, 8, 0, 0, 0}},
        // anything else
        {cls_soda,
         SDLK_y,
         {900, 50, 8, 0, 0, 0},
         "``No, nothing. Thanks anyway.''",
         {900, 50, 8, 0, 0, 0}},
        {cls_soda,
         MOUSE,
         {900, 50, 8, 0, 0, 0},
         "``No, nothing. Thanks anyway.''",
         {900, 50, 8, 0, 0, 0}},
    };
    RunOffers(offers, std::size(offers));
}

TEST_F(TradeTest, TheAmmunitionVendorSellsRoundsUntilTheBeltIsFull)
{
    Open();
    const Offer offers[] = {
        // (A) 7.62mm, 200 points, 10 rounds
        {cls_sodab, SDLK_a, {199, 100, 8, 0, 0, 0}, CANTAFFORD, {199, 100, 8, 0, 0, 0}},
        {cls_sodab, SDLK_a, {900, 100, 8, 0, 250, 0}, FULL, {900, 100, 8, 0, 250, 0}},
        {cls_sodab, SDLK_a, {200, 100, 8, 0, 245, 0}, OBLIGED, {0, 100, 8, 0, 250, 0}},
        {cls_sodab, SDLK_a, {200, 100, 8, 0, 0, 0}, OBLIGED, {0, 100, 8, 0, 10, 0}},
        // (B) shells, 400 points, 6 shells
        {cls_sodab, SDLK_b, {399, 100, 8, 0, 0, 0}, CANTAFFORD, {399, 100, 8, 0, 0, 0}},
        {cls_sodab, SDLK_b, {900, 100, 8, 32, 0, 0}, FULL, {900, 100, 8, 32, 0, 0}},
        {cls_sodab, SDLK_b, {400, 100, 8, 10, 0, 0}, OBLIGED, {0, 100, 8, 16, 0, 0}},
        // (C) .50 cal, 300 points, 15 rounds
        {cls_sodab, SDLK_c, {299, 100, 0, 0, 0, 0}, CANTAFFORD, {299, 100, 0, 0, 0, 0}},
        {cls_sodab, SDLK_c, {900, 100, 120, 0, 0, 0}, FULL, {900, 100, 120, 0, 0, 0}},
        {cls_sodab, SDLK_c, {300, 100, 110, 0, 0, 0}, OBLIGED, {0, 100, 120, 0, 0, 0}},
        {cls_sodab,
         SDLK_x,
         {900, 100, 8, 0, 0, 0},
         "``No, nothing. Thanks anyway.''",
         {900, 100, 8, 0, 0, 0}},
    };
    RunOffers(offers, std::size(offers));
}

TEST_F(TradeTest, BoughtRoundsPutTheChosenGunBackInTheHand)
{
    Open();
    gamestate.pickedweapon = wpn_omega;
    gamestate.weapon = wpn_knife; // the knife came out for lack of rounds
    const Offer offer = {cls_sodab, SDLK_c, {300, 100, 0, 0, 0, 0}, OBLIGED, {0, 100, 15, 0, 0, 0}};
    RunOffers(&offer, 1);
    EXPECT_EQ(gamestate.weapon, wpn_omega);
}

TEST_F(TradeTest, TheJunkerSellsArmourAndWeaponsWithTheirRounds)
{
    Open();
    const Offer armour[] = {
        {cls_junker, SDLK_a, {499, 100, 8, 0, 0, 0}, CANTAFFORD, {499, 100, 8, 0, 0, 0}},
        {cls_junker,
         SDLK_a,
         {900, 200, 8, 0, 0, 0},
         "``I've got enough protection...''",
         {900, 200, 8, 0, 0, 0}},
        {cls_junker, SDLK_a, {500, 100, 8, 0, 0, 0}, JUNKERTHANKS, {0, 145, 8, 0, 0, 0}},
        {cls_junker, SDLK_a, {600, 190, 8, 0, 0, 0}, JUNKERTHANKS, {100, 200, 8, 0, 0, 0}},
        {cls_junker,
         MOUSE,
         {600, 100, 8, 0, 0, 0},
         "``Keep your wares, junker...''",
         {600, 100, 8, 0, 0, 0}},
    };
    RunOffers(armour, std::size(armour));

    // The AK-47: refused only when owned with a full belt.
    const Offer rifle[] = {
        {cls_junker, SDLK_b, {1999, 100, 8, 0, 0, 0}, CANTAFFORD, {1999, 100, 8, 0, 0, 0}},
        {cls_junker, SDLK_b, {2000, 100, 8, 0, 250, 0}, JUNKERTHANKS, {0, 100, 8, 0, 250, 0}},
    };
    RunOffers(rifle, std::size(rifle));
    EXPECT_TRUE(gamestate.hasak47);
    EXPECT_EQ(gamestate.weapon, wpn_ak47) << "better than anything owned";
    const Offer again = {cls_junker,
                         SDLK_b,
                         {5000, 100, 8, 0, 250, 0},
                         "``Already fully loaded...''",
                         {5000, 100, 8, 0, 250, 0}};
    RunOffers(&again, 1);
    const Offer refill = {
        cls_junker, SDLK_b, {5000, 100, 8, 0, 3, 0}, JUNKERTHANKS, {3000, 100, 8, 0, 250, 0}};
    RunOffers(&refill, 1);

    // The Nailgun comes with its own 10 nails and 40 more.
    const Offer nailgun[] = {
        {cls_junker, SDLK_c, {1499, 100, 8, 0, 0, 0}, CANTAFFORD, {1499, 100, 8, 0, 0, 0}},
        {cls_junker, SDLK_c, {1500, 100, 8, 0, 0, 0}, JUNKERTHANKS, {0, 100, 8, 0, 0, 50}},
    };
    RunOffers(nailgun, std::size(nailgun));
    EXPECT_TRUE(gamestate.hasnailgun);
    EXPECT_EQ(gamestate.weapon, wpn_nailgun);
    const Offer full = {cls_junker,
                        SDLK_c,
                        {5000, 100, 8, 0, 0, 200},
                        "``Already fully loaded...''",
                        {5000, 100, 8, 0, 0, 200}};
    RunOffers(&full, 1);
}

TEST_F(TradeTest, AnOfferShowsItsBoxOverThePlayViewAndWaitsForTheAnswer)
{
    Open();
    ASSERT_NE(Facing(cls_soda), nullptr);
    FillBuffer(0);
    gamestate.score = 1000;
    gamestate.health = 50;
    uint32_t before = FakeNow();
    Press(SDLK_c);
    EXPECT_GE(FakeNow() - before, 40u) << "nothing sold before the key";
    int filled = 0;
    for (int y = 0; y < 320; y++)
        for (int x = 0; x < 640; x++)
            filled += BufferAt(x, y) == MENU_TEXT;
    EXPECT_GT(filled, 20000) << "the box over the view";
    EXPECT_EQ(BufferAt(2, 2), 0) << "only the box is drawn";
    EXPECT_EQ(BufferAt(320, 398), 0);
    EXPECT_EQ(gamestate.score, 700);

    // A held button acts no more: the next offer needs a new press.
    gamestate.message[0] = 0;
    buttonstate[cb_use] = true;
    Cmd_Use();
    EXPECT_STREQ(gamestate.message, "");
    EXPECT_EQ(gamestate.score, 700);
}

TEST_F(TradeTest, AKeyTappedAndLetGoAtOnceStillAnswers)
{
    // The key goes down and up between two looks at the keyboard: it is no
    // longer held when the wait ends, but it is the key that ended it.
    Open();
    ASSERT_NE(Facing(cls_glass), nullptr);
    gamestate.score = 800;
    gamestate.health = 60;
    Press(SDLK_y, 0);
    EXPECT_STREQ(gamestate.message, "``Much better... Thanks, doc.''");
    EXPECT_EQ(gamestate.score, 300);

    ASSERT_NE(Facing(cls_soda), nullptr);
    Press(SDLK_b, 0);
    EXPECT_STREQ(gamestate.message, OBLIGED);
    EXPECT_EQ(gamestate.score, 100);
    EXPECT_EQ(gamestate.health, 105);
}

TEST_F(TradeTest, ALogDiscIsReadBeforeTheDoorItLiesIn)
{
    Open(
        [](LevelPlan& p)
        {
            p.Fill(11, 1, 11, 62, 1);
            p.Wall(11, 10) = DoorCode(0, true); // a door ahead, with the disc lying in it
            p.Object(11, 10) = LOGDISC0;
            p.Fill(12, 1, 62, 62, AREA(1));
        });
    const std::string article = "^P\n^C0Fthe log\n^E";
    WriteFileBytes(dir.file(std::string("NPC010.") + extension),
                   std::vector<unsigned char>(article.begin(), article.end()));
    ASSERT_NE(Facing(cls_glass), nullptr) << "the doctor in view too";
    FakeKeyDown(FakeNow() + 200, SDLK_ESCAPE);
    gamestate.message[0] = 0;
    buttonstate[cb_use] = true;
    buttonheld[cb_use] = false;
    Cmd_Use();
    EXPECT_EQ(FakePendingEvents(), 0) << "the article is shown until Escape";
    EXPECT_TRUE(screenfaded) << "the next frame fades the play view in";
    EXPECT_STREQ(gamestate.message, "") << "the disc took the press: no offer";
    EXPECT_EQ(doorobjlist[0].action, door_closed);
    EXPECT_TRUE(buttonheld[cb_use]);
}

TEST_F(TradeTest, ThePushWallAndTheExitSwitchComeBeforeThePeople)
{
    Open(
        [](LevelPlan& p)
        {
            p.Fill(1, 1, 62, 62, AREA(1)); // no secret-exit floor
            p.Wall(11, 10) = 5;
            p.Object(11, 10) = OBJ_PUSHWALL;
            p.Wall(9, 10) = EXITSWITCH_CODE;    // the exit switch behind the player
            p.Wall(10, 9) = DoorCode(0, false); // a door to the north
            p.Fill(9, 9, 9, 9, 1);
            p.Fill(11, 9, 11, 9, 1);
        });
    ASSERT_NE(Facing(cls_glass), nullptr);

    // The push wall takes a held button too, and stops the walk: the
    // doctor in view offers nothing.
    gamestate.message[0] = 0;
    buttonstate[cb_use] = true;
    buttonheld[cb_use] = true;
    Cmd_Use();
    EXPECT_EQ(pwallstate, 1);
    EXPECT_STREQ(gamestate.message, "A secret is found...");

    // The exit switch before the person.
    player->angle = 180;
    Press(SDLK_n);
    EXPECT_EQ(playstate, ps_completed);
    EXPECT_STREQ(gamestate.message, "");
    EXPECT_EQ(FakePendingEvents(), 2) << "no offer waited for the key";
    DrainInput();

    // The person before the door.
    playstate = ps_playing;
    player->angle = 90;
    Press(SDLK_n);
    EXPECT_STREQ(gamestate.message, "``No thanks, I'll manage.''");
    EXPECT_EQ(doorobjlist[0].action, door_closed);

    // With nobody in view the next press opens the door.
    Facing(cls_none);
    buttonheld[cb_use] = false;
    Cmd_Use();
    EXPECT_EQ(doorobjlist[0].action, door_opening);
}
