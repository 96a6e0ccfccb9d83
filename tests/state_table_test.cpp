// The one table of actor states: its order and size are part of the
// saved-game format, so they are pinned here, with spot checks of rows
// spread over the whole table and the offsets saved games store.
#include <gtest/gtest.h>

#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "state/state.h"

TEST(StateTable, OrderAndSizeAreFixed)
{
    // One more than the last pinned index, 786, so s_attack closes the table.
    EXPECT_EQ(NUMSTATES, 787);
    // The pins are spread out so that a failure shows where the table moved. A row added between
    // 120 and 145 leaves s_dogpath1 alone but shifts s_ofcstand and every later pin by one.
    struct Pin
    {
        const statestruct* state;
        int32_t index;
    } pins[] = {
        {&s_rocket, 0},     {&s_piss, 17},       {&s_grdstand, 18},   {&s_blinkychase1, 44},
        {&s_dogpath1, 120}, {&s_ofcstand, 145},  {&s_bloodspl1, 291}, {&s_copcarsplode1, 361},
        {&s_barrela, 421},  {&s_bossstand, 446}, {&s_needle5, 518},   {&s_mistystand, 541},
        {&s_nuke1, 616},    {&s_rescued, 698},   {&s_fire1, 719},     {&s_gorvathstand, 743},
        {&s_tovirun1, 775}, {&s_tovijump4, 784}, {&s_player, 785},    {&s_attack, 786},
    };
    for (const Pin& p : pins)
        EXPECT_EQ(StateIndex(p.state), p.index) << p.index;
}

TEST(StateTable, RowsHoldTheirFamiliesData)
{
    // Spread from start to end, so a row slipped anywhere shows up.
    EXPECT_EQ(s_rocket.rotation, 1);
    EXPECT_EQ(s_rocket.shape, 370);
    EXPECT_EQ(s_rocket.think, T_Projectile);
    EXPECT_EQ(s_rocket.action, A_Smoke);
    // A state may name itself as the next one and so repeat, while s_smoke4 below ends its chain
    // with a null pointer.
    EXPECT_EQ(s_rocket.nextstate, &s_rocket);
    EXPECT_EQ(s_smoke4.nextstate, nullptr);

    EXPECT_EQ(s_grdpath1.shape, 58);
    EXPECT_EQ(s_grdpath1.duration, 20);
    EXPECT_EQ(s_grdpath1.think, T_Path);
    EXPECT_EQ(s_grdpath1.nextstate, &s_grdpath1s);
    EXPECT_EQ(s_grdshoot2.shape, 97);
    EXPECT_EQ(s_grdshoot2.action, T_Shoot);
    EXPECT_EQ(s_grdshoot7.nextstate, &s_grdchase1);
    // Zero duration together with itself as next state marks the row on which this death sequence
    // comes to rest.
    EXPECT_EQ(s_grddie4.duration, 0);
    EXPECT_EQ(s_grddie4.nextstate, &s_grddie4);

    EXPECT_EQ(s_dudechase3.think, T_Chase);
    EXPECT_EQ(s_dudechase4.think, T_DogChase);
    EXPECT_EQ(s_dudechase4.shape, 686 + 32);
    EXPECT_EQ(s_dogjump2.action, T_Bite);
    EXPECT_EQ(s_bbdie4.shape, 656);

    EXPECT_EQ(s_well1.action, T_Civilian);
    EXPECT_EQ(s_taxiburn4.nextstate, &s_taxiburn1);
    EXPECT_EQ(s_bikeburn8.action, A_CarMorph);
    EXPECT_EQ(s_bikeburn8.nextstate, &s_bike5);
    EXPECT_EQ(s_barrelesplode1.action, A_Explode);

    EXPECT_EQ(s_cheshyredie1.think, A_DeathScream);
    EXPECT_EQ(s_cheshyredie15.think, A_EndLevel);
    EXPECT_EQ(s_cheshstand.action, T_Stand);
    EXPECT_EQ(s_queenshoot2.think, T_SchabbThrow);
    EXPECT_EQ(s_gorvathdie11.action, A_GameOver);
    // Points back one row, so the sequence ends in a loop of two states and not on a single one.
    EXPECT_EQ(s_gorvathdie11.nextstate, &s_gorvathdie10);
    EXPECT_EQ(s_gorvathshoot13.nextstate, &s_gorvathchase1);
    EXPECT_EQ(s_deadguy1.shape, 561);
    EXPECT_EQ(s_deadguy1.nextstate, &s_deadguy1);

    EXPECT_EQ(s_tovijump2.action, T_ToviYell);
    EXPECT_EQ(s_tovijump4.shape, 415);
    EXPECT_EQ(s_tovijump4.duration, 300);
    EXPECT_EQ(s_tovijump4.action, T_ToviDone);
    EXPECT_EQ(s_tovijump4.nextstate, &s_tovijump4);
    EXPECT_EQ(s_player.think, T_Player);
    EXPECT_EQ(s_player.nextstate, nullptr);
    EXPECT_EQ(s_attack.think, T_Attack);

    // Rows that only hold a place carry nothing.
    for (const statestruct* s : {&s_copcarsplode1, &s_arcadeglass, &s_fire4, &s_gorvathdeathcam})
    {
        EXPECT_EQ(s->shape, 0);
        EXPECT_EQ(s->think, nullptr);
        EXPECT_EQ(s->action, nullptr);
    }
}

TEST(StateTable, SavedGameOffsets)
{
    int32_t offset = -1;
    // Actor offsets count from s_grdstand, row 18, in steps of 17: the offset is (index - 18) *
    // 17. Rows before it come out negative, so s_rocket at row 0 gives -306.
    ASSERT_TRUE(ActorStateToOffset(&s_grdstand, &offset));
    EXPECT_EQ(offset, 0);
    ASSERT_TRUE(ActorStateToOffset(&s_grdpath1, &offset));
    EXPECT_EQ(offset, 17);
    ASSERT_TRUE(ActorStateToOffset(&s_rocket, &offset));
    EXPECT_EQ(offset, -18 * 17);
    ASSERT_TRUE(ActorStateToOffset(&s_tovijump4, &offset));
    EXPECT_EQ(offset, (784 - 18) * 17);
    // Player offsets use the same step but count from s_player, row 785.
    ASSERT_TRUE(PlayerStateToOffset(&s_player, &offset));
    EXPECT_EQ(offset, 0);
    ASSERT_TRUE(PlayerStateToOffset(&s_attack, &offset));
    EXPECT_EQ(offset, 17);
    // The same row is 0 on the player's scale and 767 * 17 = 13039 on the actors' scale, so an
    // offset must be read back by the function that matches its writer.
    ASSERT_TRUE(ActorStateToOffset(&s_player, &offset));
    EXPECT_EQ(offset, (785 - 18) * 17);

    // A state outside the table is refused whatever it holds, because what counts is its address.
    statestruct elsewhere{};
    EXPECT_FALSE(ActorStateToOffset(&elsewhere, &offset));
    EXPECT_FALSE(ActorStateToOffset(nullptr, &offset));

    statestruct* state = nullptr;
    ASSERT_TRUE(ActorStateFromOffset(0, &state));
    EXPECT_EQ(state, &s_grdstand);
    ASSERT_TRUE(ActorStateFromOffset(-18 * 17, &state));
    EXPECT_EQ(state, &s_rocket);
    ASSERT_TRUE(ActorStateFromOffset((786 - 18) * 17, &state));
    EXPECT_EQ(state, &s_attack);
    ASSERT_TRUE(PlayerStateFromOffset(17, &state));
    EXPECT_EQ(state, &s_attack);

    // Offsets come from files: anything not landing on a row is refused.
    state = nullptr;
    // 1, 16 and -1 fall between rows. -19 * 17 would be row -1 and (787 - 18) * 17 row 787, one
    // off either end. The last value is the largest multiple of 17 that fits, so it passes a
    // divisibility test and must fail on range.
    for (int32_t bad :
         {1, 16, -1, -19 * 17, (787 - 18) * 17, 0x7FFFFFFF, -0x7FFFFFFF - 1, 0x7FFFFFFF / 17 * 17})
        EXPECT_FALSE(ActorStateFromOffset(bad, &state)) << bad;
    // On the player's scale 34 would be row 787 and -786 * 17 row -1, while 5 is no multiple of
    // 17.
    for (int32_t bad : {34, -786 * 17, 5})
        EXPECT_FALSE(PlayerStateFromOffset(bad, &state)) << bad;
    // A refusal leaves the caller's pointer as it was.
    EXPECT_EQ(state, nullptr);
    // The player's scale reaches the whole table, not just its own two rows: 785 - 785 is row 0.
    ASSERT_TRUE(PlayerStateFromOffset(-785 * 17, &state));
    EXPECT_EQ(state, &s_rocket);
}

TEST(StateTable, TheBossCreatureProjectileAndEndingStatesKeepTheirSavedOffsets)
{
    // Byte offsets from s_grdstand as saved games store them, worked out
    // from the layout of the table: the first and last state of each
    // family, the projectiles and effects, and the places held.
    struct Pin
    {
        const statestruct* state;
        int32_t offset;
    } pins[] = {
        {&s_rocket, -306},
        {&s_smoke1, -289},
        {&s_boom1, -221},
        {&s_puff1, -170},
        {&s_cheshstand, 952},
        {&s_cheshyredie15, 1411},
        {&s_car, 5661},
        {&s_carglass, 5763},
        {&s_taxiburn1, 6188},
        {&s_bossstand, 7276},
        {&s_bossshoot8, 7582},
        {&s_gretelstand, 7599},
        {&s_gretelshoot8, 7973},
        {&s_schabbstand, 7990},
        {&s_schabbdeathcam, 8109},
        {&s_schabbshoot9, 8415},
        {&s_needle1, 8432},
        {&s_needle5, 8500},
        {&s_queenstand, 8517},
        {&s_queenshoot7, 8874},
        {&s_mistystand, 8891},
        {&s_mistybirth6, 9316},
        {&s_maskstand, 9333},
        {&s_maskshoot11, 9690},
        {&s_finalchase1, 9707},
        {&s_finaldeathcam, 9809},
        {&s_finalshoot11, 10149},
        {&s_nuke1, 10166},
        {&s_nuke2, 10183},
        {&s_blobstand, 10200},
        {&s_blobshoot4, 10574},
        {&s_giftstand, 10591},
        {&s_giftdeathcam, 10710},
        {&s_giftshoot2, 10846},
        {&s_fatstand, 10863},
        {&s_fatdeathcam, 10982},
        {&s_fatshoot6, 11186},
        {&s_parastand, 11203},
        {&s_paradie6, 11390},
        {&s_fakestand, 11577},
        {&s_fakeshoot8, 11900},
        {&s_fire1, 11917},
        {&s_mechastand, 11985},
        {&s_mechashoot9, 12308},
        {&s_gorvathstand, 12325},
        {&s_gorvathdeathcam, 12444},
        {&s_gorvathshoot13, 12852},
        {&s_tovirun1, 12869},
        {&s_tovijump4, 13022},
    };
    for (const Pin& p : pins)
    {
        int32_t offset = 0;
        ASSERT_TRUE(ActorStateToOffset(p.state, &offset)) << p.offset;
        EXPECT_EQ(offset, p.offset);
        statestruct* back = nullptr;
        ASSERT_TRUE(ActorStateFromOffset(p.offset, &back));
        EXPECT_EQ(back, p.state) << p.offset;
    }
    // The player's state while the death camera watches lies outside the
    // table: no actor's offset can name it.
    int32_t offset = 0;
    EXPECT_FALSE(ActorStateToOffset(&s_deathcam, &offset));
}
