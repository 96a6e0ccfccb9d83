// Pickups and inventory: what each item gives and when it is refused, the
// items that wait for the use button, the limits of health and ammunition,
// weapons coming into the hand, points and extra lives, keys, and the
// damage the player takes at each difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "agent/agent.h"
#include "agent/status.h"
#include "agent/pickups.h"
#include "audio/sd.h"
#include "play/controls.h"
#include "play/play.h"
#include "support/play_scene.h"
#include "support/sound_watch.h"

namespace
{

// Offers items to the player through GetBonus and checks what changes in gamestate, in the message
// and in globals such as bonuscount and playstate. Item builds a bare statstruct, Offer hands it
// over once and reports whether it went and what was said, and the tests compare that with
// expected values. The fixture starts a fresh game for each test, but within a test the state
// carries over from one offer to the next, so the order of calls matters. Points, lives, rounds
// and damage are also tested by calling GivePoints, GiveExtraMan, GiveAmmo and TakeDamage
// directly.
statstruct Item(kq_stat_t kind)
{
    statstruct st{};
    // The shape must not start at -1, because Offer reads -1 afterwards as the sign that the item
    // was taken.
    st.shape = 50;
    st.flags = OBF_BONUS;
    st.itemkind = static_cast<uint8_t>(kind);
    return st;
}

struct Taken
{
    bool taken;
    // Held as a copy, since the next Offer empties gamestate.message.
    std::string message;
};

// Offers the item to the player once, with or without the use button down.
Taken Offer(kq_stat_t kind, bool use = false)
{
    statstruct st = Item(kind);
    buttonstate[cb_use] = use;
    // Emptied first, so that an item that says nothing gives an empty string and not the words of
    // the previous offer.
    gamestate.message[0] = 0;
    // Set to zero so that a flash left from an earlier offer cannot pass for one caused by this
    // item.
    bonuscount = 0;
    GetBonus(&st);
    // Released again, so that a later offer without the button is not helped by this one.
    buttonstate[cb_use] = false;
    // An EXPECT and not an ASSERT, because GoogleTest allows ASSERT only in functions that return
    // void.
    EXPECT_EQ(bonuscount > 0, st.shape == -1) << "a flash exactly when taken";
    return {st.shape == -1, gamestate.message};
}

struct Pickups : ::testing::Test
{
    Pickups() { FreshGame(); }
};

} // namespace

// Health is set anew for each row, so the rows do not depend on each other. The rows show both the
// gain and the cut: alcohol adds 15, so 81 becomes 96, but 100 stops at 110 and not 115; armor
// adds 45, so 150 becomes 195, but 199 stops at 200.
TEST_F(Pickups, HealthItemsRaiseHealthUpToTheirOwnLimit)
{
    const struct
    {
        kq_stat_t kind;
        int before;
        bool use;
        bool taken;
        // Equal to before in the rows where the item is refused.
        int after;
    } cases[] = {
        {it_meat, 50, false, true, 75},       {it_meat, 51, false, true, 76},
        {it_meat, 80, false, true, 100},      {it_meat, 100, false, false, 100},
        {it_water, 80, true, true, 100},      {it_water, 99, true, true, 100},
        {it_water, 100, true, false, 100},    {it_drink, 95, false, true, 100},
        {it_alcohol, 81, false, true, 96},    {it_alcohol, 100, false, true, 110},
        {it_alcohol, 110, false, false, 110}, {it_armor, 199, true, true, 200},
        {it_armor, 150, true, true, 195},     {it_armor, 200, true, false, 200},
        {it_gasmask, 198, true, true, 200},   {it_gasmask, 200, true, false, 200},
        {it_medkit, 12, true, true, 200},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.before);
        gamestate.health = static_cast<int16_t>(c.before);
        Taken t = Offer(c.kind, c.use);
        EXPECT_EQ(t.taken, c.taken);
        EXPECT_EQ(gamestate.health, c.after);
    }
}

TEST_F(Pickups, RefusalsAndWhatIsSaid)
{
    gamestate.health = 100;
    EXPECT_EQ(Offer(it_meat).message, "``Ugh, I feel bloated...''");
    EXPECT_EQ(Offer(it_water, true).message, "``My throat's plenty wet already...''");
    gamestate.health = 50;
    EXPECT_EQ(Offer(it_meat).message, "``Mmmm... Tender meat...''");

    gamestate.bolts = 12;
    Taken t = Offer(it_bolts);
    EXPECT_FALSE(t.taken);
    EXPECT_EQ(t.message, "`'Got nowhere to put these bolts!''");
    // One below the maximum is enough for the item to be taken. It holds three bolts, but 11
    // becomes 12 and the other two are lost.
    gamestate.bolts = 11;
    t = Offer(it_bolts);
    EXPECT_TRUE(t.taken);
    EXPECT_EQ(t.message, "`'Maximum penetration...''");
    EXPECT_EQ(gamestate.bolts, 12);

    // Both kinds of clip fill the same counter, so at 120 both are refused with the same words.
    gamestate.ammo = 120;
    EXPECT_EQ(Offer(it_pistolclip).message, "`'Already got enough pistol clips!''");
    EXPECT_EQ(Offer(it_pistolclipused).message, "`'Already got enough pistol clips!''");
    // A full clip adds 12 rounds; 115 + 12 would be 127 and is cut to 120.
    gamestate.ammo = 115;
    EXPECT_TRUE(Offer(it_pistolclip).taken);
    EXPECT_EQ(gamestate.ammo, 120);
}

TEST_F(Pickups, AmmunitionIsCutAtEachMaximum)
{
    const struct
    {
        kq_stat_t kind;
        // Points into the global gamestate, so one loop can set and check a different counter for
        // each row.
        int16_t* field;
        int before, after;
    } cases[] = {
        {it_pistolclip, &gamestate.ammo, 100, 112},  {it_pistolclipused, &gamestate.ammo, 0, 6},
        {it_shells, &gamestate.shells, 30, 32},      {it_shells, &gamestate.shells, 31, 32},
        {it_akrounds, &gamestate.missile, 245, 250}, {it_nailbelt, &gamestate.nails, 190, 200},
        {it_cells, &gamestate.nuclear, 495, 500},    {it_bolts, &gamestate.bolts, 0, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        *c.field = static_cast<int16_t>(c.before);
        EXPECT_TRUE(Offer(c.kind).taken);
        EXPECT_EQ(*c.field, c.after);
    }
    // Exactly at the maximum nothing would be gained, so the item stays where it is. Bolts are
    // tested for this in RefusalsAndWhatIsSaid.
    gamestate.shells = 32;
    EXPECT_FALSE(Offer(it_shells).taken);
    gamestate.missile = 250;
    EXPECT_FALSE(Offer(it_akrounds).taken);
    gamestate.nails = 200;
    EXPECT_FALSE(Offer(it_nailbelt).taken);
    gamestate.nuclear = 500;
    EXPECT_FALSE(Offer(it_cells).taken);
}

TEST_F(Pickups, WeaponsWaitForTheUseButton)
{
    // Offered repeatedly to show that the prompt comes back on each frame of contact, since Offer
    // empties the message every time.
    for (int frame = 0; frame < 3; frame++)
    {
        Taken t = Offer(it_ak47);
        EXPECT_FALSE(t.taken);
        EXPECT_EQ(t.message, "Press USE/OPEN to pickup the AK-47.");
    }
    Taken t = Offer(it_ak47, true);
    EXPECT_TRUE(t.taken);
    EXPECT_EQ(t.message, "``From the past with piercing power...''");
    EXPECT_TRUE(gamestate.hasak47);
    EXPECT_EQ(gamestate.missile, 10);
    EXPECT_EQ(gamestate.weapon, wpn_ak47) << "better than anything owned";
    EXPECT_EQ(facetimes, 38) << "the weapon grin";

    // A second AK-47 counts as ammunition only: 6 rounds on top of the 10 that came with the first
    // make 16.
    t = Offer(it_ak47, true);
    EXPECT_EQ(t.message, "``Clip still has some bullets...''");
    EXPECT_EQ(gamestate.missile, 16);

    // A weapon below the best one owned stays out of the hand.
    t = Offer(it_cryobow, true);
    EXPECT_EQ(t.message, "``Silent but dangerous...''");
    EXPECT_TRUE(gamestate.hascryobow);
    EXPECT_EQ(gamestate.bolts, 3);
    EXPECT_EQ(gamestate.weapon, wpn_ak47);
    // The mark of the best weapon owned is not lowered by a lesser weapon picked up later.
    EXPECT_EQ(gamestate.topweapon, wpn_ak47);
}

TEST_F(Pickups, OneOmegaThenTwoThenRounds)
{
    Taken t = Offer(it_omega, true);
    EXPECT_EQ(t.message, "``I'll take that...''");
    EXPECT_EQ(gamestate.weapon, wpn_omega);
    EXPECT_EQ(gamestate.ammo, 5);
    // Depends on the offer before: only a player who already has one omega gets the pair. Each of
    // the three offers adds 5 rounds.
    t = Offer(it_omega, true);
    EXPECT_EQ(t.message, "``Every girl should prefer two...''");
    EXPECT_EQ(gamestate.weapon, wpn_dualomega);
    EXPECT_EQ(gamestate.ammo, 10);
    t = Offer(it_omega, true);
    EXPECT_EQ(t.message, "``Still has some rounds...''");
    EXPECT_EQ(gamestate.ammo, 15);
    EXPECT_EQ(gamestate.weapon, wpn_dualomega);
}

TEST_F(Pickups, PistolRoundsBringTheChosenGunBack)
{
    // Set by hand and not through a pickup, which would also bring rounds and put the gun in the
    // hand.
    gamestate.hasomega = -1;
    gamestate.pickedweapon = wpn_omega;
    gamestate.weapon = wpn_knife; // the knife came out when the rounds ran out
    gamestate.ammo = 0;
    GiveAmmo(6);
    EXPECT_EQ(gamestate.weapon, wpn_omega);

    // Not while an attack is under way.
    gamestate.weapon = wpn_knife;
    gamestate.ammo = 0;
    // Weapon and rounds are put back as in the first half, so the attack step alone accounts for
    // the different outcome.
    gamestate.attackstep = 2;
    GiveAmmo(6);
    EXPECT_EQ(gamestate.weapon, wpn_knife);
}

TEST_F(Pickups, TreasurePointsAndExtraLives)
{
    // 2000 short of 100000, so the 5000 points cross that mark: one life is added and the next
    // mark moves to 200000.
    gamestate.score = 98000;
    gamestate.lives = 3;
    Taken t = Offer(it_treasure5000);
    EXPECT_TRUE(t.taken);
    EXPECT_EQ(t.message, "``Has about a gallon of gas inside...''");
    EXPECT_EQ(gamestate.score, 103000);
    EXPECT_EQ(gamestate.nextextralife, 200000);
    EXPECT_EQ(gamestate.lives, 4);
    EXPECT_EQ(gamestate.treasurestaken, 1);

    // A big sum crosses several marks at once.
    GivePoints(250000);
    // 103000 + 250000 = 353000 passes 200000 and 300000, which gives two lives and leaves 400000
    // as the next mark.
    EXPECT_EQ(gamestate.nextextralife, 400000);
    EXPECT_EQ(gamestate.lives, 6);

    // Purchases take points without taking lives.
    GivePoints(-500);
    EXPECT_EQ(gamestate.lives, 6);
    EXPECT_EQ(gamestate.nextextralife, 400000);
}

TEST_F(Pickups, TheLastMarkThatFitsStillGivesALifeAndTheScoreGoesOnWithoutMore)
{
    // The mark after INT32_MAX - EXTRAPOINTS would not fit: that one is the
    // last to give a life, and the mark then stays where it is.
    constexpr int32_t lastmark = INT32_MAX - EXTRAPOINTS;
    gamestate.lives = 3;
    gamestate.score = lastmark - 1;
    gamestate.nextextralife = lastmark;
    GivePoints(1);
    EXPECT_EQ(gamestate.lives, 4);
    EXPECT_EQ(gamestate.nextextralife, INT32_MAX);
    GivePoints(EXTRAPOINTS);
    EXPECT_EQ(gamestate.score, INT32_MAX);
    EXPECT_EQ(gamestate.lives, 4) << "no mark beyond the last";
    EXPECT_EQ(gamestate.nextextralife, INT32_MAX);

    // A mark one past the last one that fits is never reached.
    gamestate.lives = 3;
    gamestate.score = lastmark;
    gamestate.nextextralife = lastmark + 1;
    GivePoints(1);
    EXPECT_EQ(gamestate.lives, 3);
    EXPECT_EQ(gamestate.nextextralife, lastmark + 1);
}

// The limits are 9, 6, 3 and 0 lives for difficulties 0 to 3. Each row starts either one below its
// limit or at it, except the last, where no life can be gained.
TEST_F(Pickups, ExtraLivesStopAtEachDifficultysLimit)
{
    const struct
    {
        int difficulty, before, after;
    } cases[] = {{0, 8, 9}, {0, 9, 9}, {1, 5, 6}, {1, 6, 6}, {2, 2, 3}, {2, 3, 3}, {3, 0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.before);
        gamestate.difficulty = static_cast<int16_t>(c.difficulty);
        gamestate.lives = static_cast<int16_t>(c.before);
        GiveExtraMan();
        EXPECT_EQ(gamestate.lives, c.after);
    }

    // The medkit at the hardest difficulty heals but gives no life.
    gamestate.difficulty = skill_hard;
    gamestate.lives = 0;
    gamestate.health = 40;
    Offer(it_medkit, true);
    // The healing proves that the medkit was really taken, so the unchanged lives do not come from
    // a refusal.
    EXPECT_EQ(gamestate.health, 200);
    EXPECT_EQ(gamestate.lives, 0);
}

TEST_F(Pickups, KeysExitsDeathSpotsAndTraps)
{
    Taken t = Offer(it_key2);
    EXPECT_EQ(t.message, "Got a key.");
    EXPECT_EQ(gamestate.keys, 2);
    Offer(it_key4);
    // Each key sets its own bit, 2 for it_key2 and 8 for it_key4, so a new key must leave the
    // earlier ones in place.
    EXPECT_EQ(gamestate.keys, 2 | 8);

    playstate = ps_playing;
    EXPECT_TRUE(Offer(it_exit).taken);
    EXPECT_EQ(playstate, ps_completed);
    // Put back to playing, so that the next change can only come from the item offered next.
    playstate = ps_playing;
    EXPECT_TRUE(Offer(it_death).taken);
    EXPECT_EQ(playstate, ps_died);

    playstate = ps_playing;
    gamestate.health = 100;
    EXPECT_TRUE(Offer(it_trap).taken) << "it hurts once and goes";
    EXPECT_EQ(gamestate.health, 85);
    // A trap has no actor behind it, so nobody is named as the attacker.
    EXPECT_EQ(LastAttacker, nullptr);

    // Scenery flagged by mistake simply goes.
    EXPECT_TRUE(Offer(it_dressing).taken);
}

TEST_F(Pickups, DamageByDifficultyGodModeAndDeath)
{
    gamestate.difficulty = skill_baby;
    gamestate.health = 100;
    TakeDamage(10, nullptr);
    // At this difficulty 10 points cost only 2, a quarter rounded down, and the flash is given the
    // reduced amount too.
    EXPECT_EQ(gamestate.health, 98);
    EXPECT_EQ(damagecount, 2);

    gamestate.difficulty = skill_medium;
    godmode = 1;
    damagecount = 0;
    TakeDamage(30, nullptr);
    EXPECT_EQ(gamestate.health, 98);
    EXPECT_EQ(damagecount, 30) << "god mode still flashes";
    godmode = 2;
    // Cleared because the 30 from the first god mode would otherwise still be there.
    damagecount = 0;
    TakeDamage(30, nullptr);
    EXPECT_EQ(damagecount, 0);
    // Switched off so that the killing blow below takes effect.
    godmode = 0;

    objstruct killer{};
    playstate = ps_playing;
    TakeDamage(500, &killer);
    // Health stops at 0 and does not go down to 98 - 500 = -402.
    EXPECT_EQ(gamestate.health, 0);
    EXPECT_EQ(playstate, ps_died);
    EXPECT_EQ(killerobj, &killer);
    EXPECT_EQ(LastAttacker, &killer);

    // No damage at all during the victory run.
    gamestate.health = 50;
    // The killing blow left health at 0, so it was first raised to 50, where a loss would show.
    gamestate.victorymode = 1;
    TakeDamage(20, nullptr);
    EXPECT_EQ(gamestate.health, 50);
}

TEST_F(Pickups, ThePlayerCriesOutByTheHealthLeft)
{
    SoundWatch sounds;
    const struct
    {
        int after;
        std::vector<soundnames> cries;
    } cases[] = {
        {95, {TAKEDAMAGESND}},        {70, {BONUS2SND}}, {55, {BONUS4SND, BONUS2SND}},
        {30, {BONUS3SND, BONUS4SND}}, {10, {BONUS3SND}}, {0, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.after);
        gamestate.health = 100;
        playstate = ps_playing;
        sounds.Clear();
        // The damage is whatever brings 100 down to the wanted health, so the row for 95 takes 5
        // points. The row for 0 is a death, which makes no cry here.
        TakeDamage(100 - c.after, nullptr);
        auto heard = sounds.Sounds();
        // Both lists are sorted because only which sounds are heard matters, and how often, not
        // their order.
        std::sort(heard.begin(), heard.end());
        auto expect = c.cries;
        std::sort(expect.begin(), expect.end());
        EXPECT_EQ(heard, expect);
    }
}
