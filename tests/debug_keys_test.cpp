// The debug keys: each key's effect on play (border colour, god mode, no
// clipping, the frame counter, hurting, free items, keys, slow motion,
// extra waits, the level warp, ending the level, quitting), the texts of
// the reports (object counts, the player's position, the level
// statistics), the two maps from above and the screenshot's number and
// file. Keys are held as the play loop sees them; windows are answered by
// scripted keys on the fake clock.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "agent/agent.h"
#include "agent/pickups.h"
#include "debug/debugkeys.h"
#include "draw/draw.h"
#include "game/game.h"
#include "game/playscreen.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/codes_map.h"
#include "main/params.h"
#include "play/controls.h"
#include "play/play.h"
#include "support/fake_input.h"
#include "support/play_dataset.h"
#include "support/play_scene.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"
#include "winmain/clock.h"

namespace
{

// Every text printed, line by line, in order.
std::vector<std::string> printed;

void RecordingDraw(const char* s)
{
    // (A text that ends a line leaves an empty piece after it.)
    if (*s)
        printed.emplace_back(s);
    VWB_DrawPropString(s);
}

bool Printed(const std::string& text)
{
    for (const std::string& s : printed)
        if (s == text)
            return true;
    return false;
}

struct DebugKeysTest : ::testing::Test
{
    TempDir dir;
    DebugKeysTest()
    {
        datakit::DataSet set = PlayDataSet();
        LevelPlan plan;
        plan.Fill(1, 1, 62, 62, AREA_CODE0 + 1);
        plan.Object(10, 10) = OBJ_START_EAST;
        plan.Wall(30, 9) = 1;
        plan.Wall(30, 11) = 1;
        plan.Wall(30, 10) = DoorCode(0, true);                // one door
        plan.Object(20, 20) = SoldierCode(OBJ_GRD, false, 0); // two guards
        plan.Object(22, 20) = SoldierCode(OBJ_GRD, false, 0);
        plan.Object(14, 14) = OBJ_STATIC0 + 1; // three statics
        plan.Object(15, 14) = OBJ_STATIC0 + 2;
        plan.Object(16, 14) = OBJ_STATIC0 + 3;
        AddLevel(set, 0, plan, "Debug");
        WritePlayDataSet(set, dir.path());
        StartGameIn(dir.path());
        FakeInputStart();
        FakeClockRunsWhenIdle(true);
        FreshGame();
        SetupGameLevel();
        DrawPlayScreen();
        VL_FadeIn(0, 255, gamepal, 1);
        ingame = true;
        playstate = ps_playing;
        param_tedlevel = -1;
        godmode = 0;
        noclip = false;
        fpscounter = false;
        singlestep = extravbls = 0;
        US_SetPrintRoutines(VW_MeasurePropString, RecordingDraw);
        printed.clear();
    }
    ~DebugKeysTest() override
    {
        US_SetPrintRoutines(VW_MeasurePropString, VWB_DrawPropString);
        StopGame();
        FakeInputStop();
    }

    // Holds Tab and the key (and another, when given) as the play loop sees
    // them, answers the window with the keys given (a Space when none), and
    // runs the key.
    int Press(int key, std::initializer_list<int> answer = {}, int alsoheld = 0)
    {
        IN_ClearKeysDown();
        Keyboard[sc_Tab] = true;
        Keyboard[key] = true;
        if (alsoheld)
            Keyboard[alsoheld] = true;
        uint32_t at = FakeNow() + 200;
        if (answer.size() == 0)
            FakeKeyPress(at, sc_Space);
        for (int k : answer)
        {
            FakeKeyPress(at, k);
            at += 200;
        }
        printed.clear();
        const int result = DebugKeys();
        Keyboard[key] = false;
        Keyboard[alsoheld] = false;
        Keyboard[sc_Tab] = false;
        // Nothing left over for the next key.
        while (FakePendingEvents())
            IN_ProcessEvents();
        return result;
    }
};

} // namespace

TEST_F(DebugKeysTest, BorderColourEntriesGiveTheBordersShadesAndRedrawIt)
{
    const struct
    {
        std::initializer_list<int> typed;
        int bordercol; // -1: unchanged
        int result;
    } cases[] = {
        {{sc_0, sc_Return}, 127, 0},
        {{sc_2, sc_9, sc_Return}, 243, 0},
        {{sc_3, sc_0, sc_Return}, 19, 0},
        {{sc_5, sc_6, sc_Return}, 123, 0},
        {{sc_5, sc_7, sc_Return}, 127, 0},
        {{sc_9, sc_9, sc_Return}, 127, 0},
        {{sc_1, sc_Escape}, -1, 1},
        {{sc_A, sc_Return}, -1, 1}, // not a number
        {{sc_Return}, -1, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        bordercol = 5;
        EXPECT_EQ(Press(sc_B, c.typed), c.result);
        EXPECT_TRUE(Printed(" Border color (0-56): "));
        EXPECT_EQ(bordercol, c.bordercol < 0 ? 5 : c.bordercol);
    }
}

TEST_F(DebugKeysTest, GodModeCyclesThroughItsThreeSettings)
{
    const char* says[] = {"God mode ON", "God (no flash)", "God mode OFF"};
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(Press(sc_G), 1);
        EXPECT_TRUE(Printed(says[i])) << i;
        EXPECT_EQ(godmode, (i + 1) % 3);
    }
}

TEST_F(DebugKeysTest, NoClippingAndTheFrameCounterToggle)
{
    Press(sc_N);
    EXPECT_TRUE(noclip);
    EXPECT_TRUE(Printed("No clipping ON"));
    Press(sc_N);
    EXPECT_FALSE(noclip);
    EXPECT_TRUE(Printed("No clipping OFF"));

    // The counter's window says what the key is about to do.
    uint32_t before = FakeNow();
    Press(sc_D);
    EXPECT_TRUE(fpscounter);
    EXPECT_TRUE(Printed("Morvid's FPS Counter ON"));
    EXPECT_GE(FakeNow(), before + 200) << "waited for a key";
    Press(sc_D);
    EXPECT_FALSE(fpscounter);
    EXPECT_TRUE(Printed("Morvid's FPS Counter OFF"));
}

TEST_F(DebugKeysTest, HurtTakesSixteenPointsWithNoAttacker)
{
    gamestate.health = 100;
    LastAttacker = player;
    EXPECT_EQ(Press(sc_H), 0);
    EXPECT_EQ(gamestate.health, 84);
    EXPECT_EQ(LastAttacker, nullptr);
    EXPECT_EQ(damagecount, 16);
    godmode = 1;
    Press(sc_H);
    EXPECT_EQ(gamestate.health, 84) << "god mode takes no damage";
}

TEST_F(DebugKeysTest, FreeItemsGivePointsHealthTheNextWeaponAndAmmunition)
{
    const struct
    {
        weaponkind top, after;
        int16_t ammo, ammoafter;
    } cases[] = {
        {wpn_omega, wpn_dualomega, 10, 60},
        {wpn_ak47, wpn_nailgun, 60, 99},
        {wpn_nailgun, wpn_nailgun, 99, 99}, // the best is not given
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.top);
        gamestate.topweapon = gamestate.weapon = gamestate.pickedweapon = c.top;
        gamestate.score = 1000;
        gamestate.health = 50;
        const int32_t lives = gamestate.lives;
        EXPECT_EQ(Press(sc_I), 1);
        EXPECT_TRUE(Printed("Free items!"));
        EXPECT_EQ(gamestate.score, 101000);
        EXPECT_EQ(gamestate.health, 149);
        EXPECT_EQ(gamestate.topweapon, c.after);
        EXPECT_GE(gamestate.lives, lives);
        // A new gun brings its own rounds before the fifty.
        if (c.top == c.after)
            EXPECT_EQ(gamestate.ammo, c.ammoafter);
        else
            EXPECT_LE(gamestate.ammo, 99);
        gamestate.ammo = c.ammo;
    }
}

TEST_F(DebugKeysTest, NumberPromptsSetTheirValueOnlyInRange)
{
    struct Case
    {
        int key;
        std::initializer_list<int> typed;
        const char* prompt;
        int32_t* value;
        int32_t expected; // the value afterwards, from 77
    };
    const Case cases[] = {
        {sc_S, {sc_1, sc_4, sc_Return}, " Slow Motion steps (default 14): ", &singlestep, 14},
        {sc_S, {sc_5, sc_0, sc_Return}, " Slow Motion steps (default 14): ", &singlestep, 50},
        {sc_S, {sc_5, sc_1, sc_Return}, " Slow Motion steps (default 14): ", &singlestep, 77},
        {sc_S, {sc_1, sc_Escape}, " Slow Motion steps (default 14): ", &singlestep, 77},
        {sc_V, {sc_8, sc_Return}, "  Add how many extra VBLs(0-8): ", &extravbls, 8},
        {sc_V, {sc_0, sc_Return}, "  Add how many extra VBLs(0-8): ", &extravbls, 0},
        {sc_V, {sc_9, sc_Return}, "  Add how many extra VBLs(0-8): ", &extravbls, 77},
        // One character only: the second is refused.
        {sc_V, {sc_1, sc_2, sc_Return}, "  Add how many extra VBLs(0-8): ", &extravbls, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        *c.value = 77;
        EXPECT_EQ(Press(c.key, c.typed), 1);
        EXPECT_TRUE(Printed(c.prompt));
        EXPECT_EQ(*c.value, c.expected);
    }
    singlestep = extravbls = 0;
}

TEST_F(DebugKeysTest, KeysAndTheLevelWarp)
{
    gamestate.keys = 0;
    Press(sc_K, {sc_3, sc_Return});
    EXPECT_TRUE(Printed("  Give Key (1-4): "));
    EXPECT_EQ(gamestate.keys, 1 << 2);
    Press(sc_K, {sc_5, sc_Return});
    Press(sc_K, {sc_0, sc_Return});
    EXPECT_EQ(gamestate.keys, 1 << 2) << "only keys 1 to 4";

    for (int typed : {sc_0, sc_Escape})
    {
        Press(sc_W, {sc_1, typed, sc_Return});
        EXPECT_EQ(playstate, typed == sc_0 ? ps_warped : ps_playing);
        EXPECT_EQ(gamestate.levelnum, typed == sc_0 ? 9 : 0);
        playstate = ps_playing;
        gamestate.levelnum = 0;
    }
    Press(sc_W, {sc_1, sc_1, sc_Return});
    EXPECT_EQ(playstate, ps_playing) << "levels 1 to 10 only";
    Press(sc_W, {sc_3, sc_Return});
    EXPECT_TRUE(Printed("  Warp to which level(1-10): "));
    EXPECT_EQ(playstate, ps_warped);
    EXPECT_EQ(gamestate.levelnum, 2);
}

TEST_F(DebugKeysTest, EndingTheLevelOrTheLevelTestAndQuitting)
{
    EXPECT_EQ(Press(sc_E), 1);
    EXPECT_EQ(playstate, ps_completed);
    EXPECT_TRUE(printed.empty()) << "no window";

    // E goes on to F when both are held.
    playstate = ps_playing;
    Press(sc_E, {}, sc_F);
    EXPECT_EQ(playstate, ps_completed);
    EXPECT_FALSE(printed.empty()) << "the position report";

    param_tedlevel = 0;
    Keyboard[sc_Tab] = Keyboard[sc_E] = true;
    EXPECT_QUIT(DebugKeys(), "");
    Keyboard[sc_E] = false;
    param_tedlevel = -1;
    Keyboard[sc_Q] = true;
    EXPECT_QUIT(DebugKeys(), "");
}

TEST_F(DebugKeysTest, TheFirstKeyHeldWinsAndOtherKeysDoNothing)
{
    Press(sc_B, {sc_Escape}, sc_G); // held with B: only B acts
    EXPECT_EQ(godmode, 0);

    EXPECT_EQ(Press(sc_X), 1);
    EXPECT_TRUE(Printed("Extra stuff!"));
    EXPECT_EQ(Press(sc_T), 1);
    EXPECT_TRUE(printed.empty()) << "the shape test shows nothing";
    EXPECT_EQ(Press(sc_Z), 0);
    EXPECT_TRUE(printed.empty());
}

TEST_F(DebugKeysTest, TheObjectCountsAndThePositionReport)
{
    // Two guards, one of them awake; three statics, one taken.
    int n = 0;
    for (objstruct* ob = player->next; ob; ob = ob->next)
        ob->activity = n++ == 0 ? act_always : act_inarea;
    ASSERT_EQ(n, 2);
    ASSERT_EQ(laststatobj - statobjlist, 3);
    statobjlist[1].shape = -1;
    Press(sc_C);
    char pointer[32];
    std::snprintf(pointer, sizeof pointer, "laststatobj=%.8X",
                  static_cast<uint32_t>(reinterpret_cast<uintptr_t>(laststatobj)));
    const std::vector<std::string> counts = {"Total statics :3", pointer,
                                             "In use statics:2", "Doors         :1",
                                             "Total actors  :2", "Active actors :1"};
    EXPECT_EQ(printed, counts);

    // The player half-way into tile (10, 10), its object-plane code the
    // start; the tile's spotvis byte as there is no actor on it.
    player->x = 10 * 65536 + 0x8000;
    player->y = 10 * 65536 + 0x4000;
    player->angle = 45;
    player->area = 1;
    spotvis[10][10] = 1;
    Press(sc_F);
    const std::vector<std::string> report = {"x:688128 (32768)", "y:671744 (16384)",
                                             "A:45 X:10 Y:10", "1:0 2:00000000",
                                             "f 1:1 2:" + std::to_string(OBJ_START_EAST) + " 3:1"};
    EXPECT_EQ(printed, report);

    // On a guard's tile the third value is the guard's flags.
    objstruct* guard = player->next;
    player->tilex = guard->tilex;
    player->tiley = guard->tiley;
    player->x = guard->x;
    player->y = guard->y;
    guard->flags = 0x41;
    Press(sc_F);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back(),
              "f 1:1 2:" + std::to_string(SoldierCode(OBJ_GRD, false, 0)) + " 3:65");
}

TEST_F(DebugKeysTest, LevelStatisticsShowTenLevelsAWindow)
{
    ResetLevelRatios();
    LevelRatios[0] = {100, 50, 25, 65}; // 1:05
    LevelRatios[9] = {10, 0, 100, 600}; // 10:00
    LevelRatios[10] = {1, 2, 3, 9};     // 0:09
    gamestate.levelnum = 3;
    Press(sc_L);
    ASSERT_EQ(printed.size(), 10u) << "levels 1 to 10 only";
    EXPECT_EQ(printed[0], "1 1:05 100% 50% 25%");
    EXPECT_EQ(printed[1], "2 0:00 0% 0% 0%");
    EXPECT_EQ(printed[9], "10 10:00 10% 0% 100%");

    gamestate.levelnum = 10;
    Press(sc_L, {sc_Space, sc_Space});
    ASSERT_EQ(printed.size(), 20u) << "a second window for levels 11 to 20";
    EXPECT_EQ(printed[10], "11 0:09 1% 2% 3%");
}

TEST_F(DebugKeysTest, TheTwoMapsFromAbove)
{
    // One tile of each kind along row 40; the player at (10, 10).
    for (int x = 30; x < 40; x++)
    {
        tilemap[x][40] = 0;
        actorat[x][40] = nullptr;
        spotvis[x][40] = 0;
    }
    objstruct* guard = player->next;
    objstruct* other = guard->next;
    actorat[30][40] = ActorMarker(5); // a wall
    actorat[31][40] = ActorMarker(BLOCKSTATIC);
    actorat[32][40] = ActorMarker(128 | 3); // a door
    actorat[33][40] = ActorMarker(7);       // the push wall's tile
    mapsegs[1][40 * 64 + 33] = OBJ_PUSHWALL;
    actorat[34][40] = guard;
    guard->flags |= OBF_SHOOTABLE;
    actorat[35][40] = other; // not shootable, seen
    other->flags &= ~OBF_SHOOTABLE;
    spotvis[35][40] = 1;
    spotvis[36][40] = 1; // empty and seen; 37 empty and unseen
    Press(sc_O);

    // Each tile is two virtual pixels square: four real ones here.
    auto left = [](int tx, int ty)
    { return BufferAt(2 * (32 + 2 * tx) + 3, 2 * (16 + 2 * ty) + 3); };
    auto right = [](int tx, int ty) { return BufferAt(2 * (160 + 2 * tx), 2 * (16 + 2 * ty)); };
    EXPECT_EQ(left(30, 40), 154);
    EXPECT_EQ(left(31, 40), 158);
    EXPECT_EQ(left(32, 40), 146);
    EXPECT_EQ(left(33, 40), 171);
    EXPECT_EQ(left(34, 40), 72);
    EXPECT_EQ(left(35, 40), 111);
    EXPECT_EQ(left(36, 40), 111);
    EXPECT_EQ(left(37, 40), 0);
    EXPECT_EQ(left(10, 10), 15) << "the player";
    EXPECT_EQ(right(30, 40), 5);
    EXPECT_EQ(right(32, 40), 131);
    EXPECT_EQ(right(34, 40), reinterpret_cast<uintptr_t>(guard) & 0xFF);
    EXPECT_EQ(right(37, 40), 0);
}

TEST_F(DebugKeysTest, ScreenshotsTakeTheFirstFreeNumber)
{
    char name[13];
    ScreenshotName(7, name);
    EXPECT_STREQ(name, "WSHOT007.BMP");
    ScreenshotName(999, name);
    EXPECT_STREQ(name, "WSHOT999.BMP");

    for (int i = 0; i < 5; i++)
    {
        ScreenshotName(i, name);
        std::ofstream(name) << "taken";
    }
    FillBuffer(9);
    Press(sc_P);
    EXPECT_TRUE(Printed("Screenshot taken"));
    EXPECT_FALSE(std::filesystem::exists("WSHOT006.BMP"));
    std::ifstream shot("WSHOT005.BMP", std::ios::binary);
    ASSERT_TRUE(shot) << "saved as number 005";
    std::vector<char> bytes((std::istreambuf_iterator<char>(shot)), {});
    // A bitmap of the whole 640 x 400 buffer with its 256 colours.
    ASSERT_GE(bytes.size(), 54u + 1024u + 640u * 400u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(bytes[28], 8) << "bits per pixel";
    EXPECT_EQ(static_cast<uint8_t>(bytes.back()), 9) << "the buffer's pixels";
    std::ifstream first("WSHOT000.BMP");
    std::string kept;
    first >> kept;
    EXPECT_EQ(kept, "taken") << "earlier shots are left alone";
}

TEST_F(DebugKeysTest, AScreenshotThatCannotBeWrittenIsNotAnnouncedAsTaken)
{
    // A free name that leads nowhere: it cannot be opened, nor written.
    std::filesystem::create_symlink("no/such/folder/shot", "WSHOT000.BMP");
    Press(sc_P);
    EXPECT_FALSE(Printed("Screenshot taken"));
    EXPECT_FALSE(std::filesystem::exists("WSHOT001.BMP"));
}

TEST_F(DebugKeysTest, ThePlayLoopRunsTheKeysOnlyOnceUnlocked)
{
    DebugOk = 0;
    Keyboard[sc_Tab] = Keyboard[sc_G] = true;
    CheckKeys();
    EXPECT_EQ(godmode, 0);
    DebugOk = 1;
    FakeKeyPress(FakeNow() + 100, sc_Space);
    CheckKeys();
    EXPECT_EQ(godmode, 1);
    EXPECT_EQ(lasttimecount, static_cast<int32_t>(GetTimeCount())) << "the window is not played";
    DebugOk = 0;
}
