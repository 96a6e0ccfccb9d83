// The endings in a running game: the death of a final boss fills the
// screen with the border colour and the player's line (in the large
// lettering, or in the menu font on a coloured border), then places the view
// near the boss, facing it from a free spot, and the game is won when the
// death has run its course again; the final boss dies once more from the
// start for the camera; the gift's death ends the level without any camera.
#include <gtest/gtest.h>

#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "ca/ca.h"
#include "draw/draw.h"
#include "game/game.h"
#include "game/playscreen.h"
#include "main/params.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/boss_scene.h"
#include "support/play_dataset.h"
#include "support/play_scene.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

struct Endings : ::testing::Test
{
    TempDir dir;
    datakit::DataSet set = PlayDataSet();
    ~Endings() override
    {
        StopPlay();
        StopGame();
    }
    // The plan as level 22, the game started and the level set up.
    void Enter(const LevelPlan& plan, int level = 22)
    {
        AddLevel(set, level, plan, "Last");
        WritePlayDataSet(set, dir.path());
        StartGameIn(dir.path());
        FreshGame(skill_easy);
        gamestate.levelnum = static_cast<int16_t>(level);
        SetupGameLevel();
        StartPlay();
    }
    // Frames until `done` holds; false when it never does.
    template <typename F> static bool FramesUntil(F done, int limit, int* frames = nullptr)
    {
        for (int i = 0; i < limit; i++)
        {
            if (done())
            {
                if (frames)
                    *frames = i;
                return true;
            }
            PlayFrame();
        }
        return false;
    }
};

// A room with the player at (10, 30) facing east and the code at (14, 30).
LevelPlan Hall(uint16_t code)
{
    LevelPlan plan;
    plan.Object(10, 30) = OBJ_START_EAST;
    plan.Object(14, 30) = code;
    return plan;
}

// Any pixel of the display in the rows y0..y1 (all columns) that differs
// from `colour`.
bool AnyOtherThan(uint32_t colour, int y0, int y1)
{
    for (int y = y0; y <= y1; y++)
        for (int x = 0; x < static_cast<int>(screenWidth); x++)
            if (DisplayAt(x, y) != colour)
                return true;
    return false;
}

} // namespace

TEST_F(Endings, TheGorvathsDeathShowsTheLineThenTheCameraWatchesTheRestOfIt)
{
    Enter(Hall(OBJ_GORVATHB));
    objstruct* boss = FindClass(cls_gorvath);
    ASSERT_NE(boss, nullptr);
    player->x += 0x2000; // the killer's spot, not a tile centre
    const int32_t killerx = player->x;
    KillActor(boss);
    EXPECT_EQ(gamestate.killerx, killerx);

    int frames = 0;
    ASSERT_TRUE(FramesUntil([] { return player->state == &s_deathcam; }, 400, &frames));
    EXPECT_EQ(frames, 1 + 20 + 15 * 7 + 70 + 10) << "at the end of the death, the first time";
    EXPECT_TRUE(gamestate.victorymode);
    EXPECT_EQ(playstate, ps_playing);

    // The line on the border colour (black here), in the large lettering on
    // its eighth row of cells.
    const uint32_t black = DisplayAt(0, 0);
    EXPECT_FALSE(AnyOtherThan(black, 0, 7 * 8 * scaleFactor - 1));
    EXPECT_TRUE(AnyOtherThan(black, 7 * 8 * scaleFactor, 9 * 8 * scaleFactor - 1));

    // The view a tile and a quarter from the boss on the player's side,
    // facing it.
    EXPECT_EQ(player->angle, 0);
    EXPECT_EQ(player->x, boss->x - 0x14000);
    EXPECT_EQ(player->y, boss->y);
    EXPECT_EQ(player->tilex, (boss->x - 0x14000) >> 16);
    EXPECT_EQ(plux, (boss->x - 0x14000) >> 8);
    EXPECT_TRUE(fizzlein);
    EXPECT_EQ(boss->state, &s_gorvathdie10) << "its death goes on";

    // No harm reaches the player now, and 80 tics on the game is won.
    TakeDamage(99, nullptr);
    EXPECT_EQ(gamestate.health, 100);
    tics = 1;
    ASSERT_TRUE(FramesUntil([] { return playstate == ps_victorious; }, 200, &frames));
    EXPECT_LE(frames, 80);
    EXPECT_EQ(player->state, &s_deathcam);
    EXPECT_EQ(player->x, boss->x - 0x14000) << "the camera stays put";
}

TEST_F(Endings, OnAColouredBorderTheLineIsInTheMenuFont)
{
    Enter(Hall(OBJ_GORVATHB));
    objstruct* boss = FindClass(cls_gorvath);
    ASSERT_EQ(grsegs[MENUFONT_CHUNK], nullptr);
    bordercol = 127;
    const int font = fontnumber;
    KillActor(boss);
    A_GameOver(boss);
    const uint32_t border = DisplayAt(0, 0);
    EXPECT_FALSE(AnyOtherThan(border, 0, 45 * scaleFactor - 1));
    EXPECT_TRUE(AnyOtherThan(border, 45 * scaleFactor, 60 * scaleFactor));
    EXPECT_EQ(grsegs[MENUFONT_CHUNK], nullptr) << "the font it loaded is let go";
    EXPECT_EQ(fontnumber, font);
    bordercol = 0;
}

TEST_F(Endings, TheFinalDiesAgainFromTheStartForTheCamera)
{
    Enter(Hall(OBJ_MASK));
    objstruct* mask = FindClass(cls_mask);
    ASSERT_NE(mask, nullptr);
    FirstSighting(mask); // shot at, it fights before it dies
    KillActor(mask);
    ASSERT_TRUE(FramesUntil([] { return FindClass(cls_final) != nullptr; }, 100));
    objstruct* final = FindClass(cls_final);
    EXPECT_TRUE(final->flags & OBF_ATTACKMODE);
    KillActor(final);

    int frames = 0;
    ASSERT_TRUE(FramesUntil([] { return player->state == &s_deathcam; }, 400, &frames));
    EXPECT_EQ(frames, 10 * 7 + 100 + 20);
    EXPECT_EQ(final->state, &s_finaldie1) << "played again from the start";
    EXPECT_EQ(playstate, ps_playing);
    tics = 1;
    ASSERT_TRUE(FramesUntil([] { return playstate == ps_victorious; }, 400, &frames));
    EXPECT_EQ(final->state, &s_finaldie9);
}

TEST_F(Endings, TheCameraBacksOffInSixteenthsOfATileUntilItsBoxIsClear)
{
    // A corridor along row 30, with a pillar at (19, 30) between the
    // player and the boss.
    LevelPlan plan;
    plan.Fill(1, 1, 62, 62, 1);
    plan.Fill(5, 30, 40, 30, AREA_CODE0);
    plan.Wall(19, 30) = 1;
    plan.Object(17, 30) = OBJ_START_EAST;
    plan.Object(20, 30) = OBJ_GORVATHB;
    Enter(plan);
    objstruct* boss = FindClass(cls_gorvath);
    KillActor(boss);
    A_GameOver(boss);
    // The box clears the pillar once the view stands 1 7/8 tiles off.
    EXPECT_EQ(player->x, TileCentre(20) - 0x1E000);
    EXPECT_EQ(player->y, TileCentre(30));
    EXPECT_TRUE(CheckPosition(player));
    player->x += 0x1000;
    EXPECT_FALSE(CheckPosition(player)) << "a sixteenth nearer touches the pillar";
}

TEST_F(Endings, WithNoClearSpotOnTheMapTheCameraStaysWhereThePlayerStood)
{
    // The boss one tile east of the player at the corridor's closed end.
    LevelPlan plan;
    plan.Fill(1, 1, 62, 62, 1);
    plan.Fill(2, 30, 40, 30, AREA_CODE0);
    plan.Object(2, 30) = OBJ_START_EAST;
    plan.Object(3, 30) = OBJ_GORVATHB;
    Enter(plan);
    objstruct* boss = FindClass(cls_gorvath);
    KillActor(boss);
    A_GameOver(boss);
    EXPECT_EQ(player->x, TileCentre(2));
    EXPECT_EQ(player->y, TileCentre(30));
    EXPECT_EQ(player->angle, 0);
    EXPECT_EQ(player->state, &s_deathcam);
}

TEST_F(Endings, TheGiftsDeathEndsTheLevelWithoutACamera)
{
    Enter(Hall(OBJ_GIFT), 18);
    objstruct* gift = FindClass(cls_gift);
    ASSERT_NE(gift, nullptr);
    const int32_t x = player->x;
    KillActor(gift);
    int frames = 0;
    ASSERT_TRUE(FramesUntil([] { return playstate != ps_playing; }, 400, &frames));
    EXPECT_EQ(playstate, ps_completed);
    EXPECT_EQ(frames, 1 + 20 + 10 * 3 + 20);
    EXPECT_EQ(player->state, &s_player);
    EXPECT_EQ(player->x, x);
    EXPECT_FALSE(gamestate.victorymode);
}
