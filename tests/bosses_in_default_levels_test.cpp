// Every boss and creature family on the default campaign's levels: a player
// who steps up to it is fought (shot at, thrown at, struck or bitten by what
// it bears), it can be killed, and its death does what its level needs:
// nothing more on most levels, the end of the level where its death is the
// way out, and on the last level the death camera and the end of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "act1/act1.h"
#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "agent/pickups.h"
#include "game/game.h"
#include "main/codes_map.h"
#include "main/records.h"
#include "state/state.h"
#include "support/boss_scene.h"
#include "support/default_campaign.h"
#include "support/play_scene.h"

namespace
{

void PlacePlayer(int tx, int ty)
{
    player->x = tx * TILEGLOBAL + HALFTILE;
    player->y = ty * TILEGLOBAL + HALFTILE;
    Thrust(0, 0);
    plux = static_cast<uint16_t>(player->x >> 8);
    pluy = static_cast<uint16_t>(player->y >> 8);
    ConnectAreas();
}

// A floor tile `near`..`far` tiles from the actor, free of anything, from
// which the player and the actor see each other; the player is put there.
bool StepUpTo(const objstruct* ob, int nearest, int farthest)
{
    for (int r = nearest; r <= farthest; r++)
        for (int dy = -r; dy <= r; dy++)
            for (int dx = -r; dx <= r; dx++)
            {
                if (std::max(std::abs(dx), std::abs(dy)) != r)
                    continue;
                int x = ob->tilex + dx, y = ob->tiley + dy;
                if (x <= 0 || y <= 0 || x >= 63 || y >= 63 || tilemap[x][y] || actorat[x][y])
                    continue;
                if (mapsegs[1][y * MAP_TILES + x] == OBJ_EXITTILE)
                    continue;
                PlacePlayer(x, y);
                if (CheckLine(const_cast<objstruct*>(ob)))
                    return true;
            }
    return false;
}

bool IsThrown(actorclass cls)
{
    return cls == cls_needle || cls == cls_giftrocket || cls == cls_fire;
}

} // namespace

TEST_F(DefaultLevels, EveryBossFightsDiesAndEndsWhatItsDeathEnds)
{
    struct Case
    {
        int level;
        actorclass cls;    // as placed
        actorclass fights; // what turns on the player (the car's creature)
        int ends;          // playstate its death brings
    } cases[] = {
        {3, cls_blob, cls_blob, ps_completed},
        {2, cls_fakecar, cls_fake, ps_playing},
        {5, cls_parasite, cls_parasite, ps_playing},
        {6, cls_boss, cls_boss, ps_playing},
        {7, cls_mecha, cls_mecha, ps_playing},
        {9, cls_cheshyre, cls_cheshyre, ps_completed},
        {11, cls_schabb, cls_schabb, ps_playing},
        {13, cls_gretel, cls_gretel, ps_playing},
        {17, cls_misty, cls_misty, ps_completed},
        {18, cls_gift, cls_gift, ps_completed},
        {19, cls_queen, cls_queen, ps_playing},
        {21, cls_boss, cls_boss, ps_playing},
        {22, cls_gorvath, cls_gorvath, ps_victorious},
        {22, cls_mask, cls_mask, ps_victorious},
        {24, cls_fat, cls_fat, ps_completed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.level) + " class " + std::to_string(c.cls));
        Enter(c.level);
        godmode = 1; // the player takes the blows without dying of them
        objstruct* boss = FindClass(c.cls);
        ASSERT_NE(boss, nullptr) << "not on its level";
        const bool car = c.cls == cls_fakecar;
        ASSERT_TRUE(StepUpTo(boss, car ? 1 : 2, 6)) << "no room to meet it";
        if (!car)
            FirstSighting(boss);

        // It fights: the player is hurt by it, by what it throws or by
        // what it bears.
        objstruct* fighter = car ? nullptr : boss;
        bool fought = false;
        for (int frame = 0; frame < 1400 && !fought; frame++)
        {
            LastAttacker = nullptr;
            PlayFrame();
            if (!fighter)
                fighter = FindClass(c.fights);
            const objstruct* a = LastAttacker;
            if (a && (a == fighter || IsThrown(a->objclass) ||
                      (c.cls == cls_misty && a->objclass == cls_parasite)))
                fought = true;
        }
        EXPECT_TRUE(fought);
        ASSERT_NE(fighter, nullptr);
        ASSERT_EQ(playstate, ps_playing);

        // Killed, its death runs its course.
        const int kills = gamestate.killsmade;
        fighter->flags |= OBF_ATTACKMODE;
        DamageActor(fighter, static_cast<unsigned>(fighter->hitpoints));
        EXPECT_FALSE(fighter->flags & OBF_SHOOTABLE) << "dead";
        EXPECT_EQ(gamestate.killsmade, kills + 1);
        if (c.cls == cls_mask)
        {
            // The mask rises as the final, which has to be killed as well.
            for (int frame = 0; frame < 100 && !FindClass(cls_final); frame++)
                PlayFrame();
            objstruct* final = FindClass(cls_final);
            ASSERT_NE(final, nullptr);
            DamageActor(final, static_cast<unsigned>(final->hitpoints));
        }
        for (int frame = 0; frame < 1500 && playstate == ps_playing; frame++)
            PlayFrame();
        EXPECT_EQ(playstate, c.ends);
        if (c.ends == ps_victorious)
        {
            EXPECT_EQ(player->state, &s_deathcam) << "watched from the death camera";
        }
        godmode = 0;
    }
}

TEST_F(DefaultLevels, TheLastLevelIsAlsoWonByTheRoadHome)
{
    Enter(22);
    int tx = -1, ty = -1;
    for (int y = 0; y < MAP_TILES; y++)
        for (int x = 0; x < MAP_TILES; x++)
            if (mapsegs[1][y * MAP_TILES + x] == OBJ_EXITTILE)
            {
                tx = x;
                ty = y;
            }
    ASSERT_GE(tx, 0) << "no end-of-game trigger on the last level";

    // Arriving on the trigger: the heroine runs her six tiles up the road,
    // leaps, and the game is won.
    PlacePlayer(tx, ty);
    ASSERT_TRUE(gamestate.victorymode);
    objstruct* runner = FindClass(cls_victoryrunner);
    ASSERT_NE(runner, nullptr);
    int frames = 0;
    while (playstate == ps_playing && frames < 1000)
    {
        PlayFrame();
        frames++;
    }
    EXPECT_EQ(playstate, ps_victorious);
    EXPECT_EQ(runner->state, &s_tovijump4) << "she ran and leapt";
    EXPECT_EQ(runner->tiley, ty - 5) << "six tile centres up the road";
    EXPECT_EQ(player->angle, 270);
}
