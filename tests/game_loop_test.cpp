// The game loop: a new game's state, the level sequence with its secret
// levels, the death sequence (the turn toward the killer, one life less and
// the equipment a level restarts with), and whole games from the level-test
// start played with scripted input: the exit switch to the next level and
// its banner, the secret exit, the level music, game over.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "agent/agent.h"
#include "agent/pickups.h"
#include "draw/draw.h"
#include "game/game.h"
#include "in/in.h"
#include "in/in_events.h"
#include "inter/inter.h"
#include "main/demoloop.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "play/controls.h"
#include "play/play.h"
#include "support/fake_input.h"
#include "support/play_dataset.h"
#include "support/play_scene.h"
#include "support/test_support.h"

namespace
{

constexpr uint16_t AREA1 = AREA_CODE0 + 1;

// The scripted source, with the clock moving on a millisecond whenever the
// game looks for input and finds none, so that a game runs on through its
// frames however fast they are. Getting a level going (the fades and the
// get-ready page) takes about a second and a half of the clock; scripts
// start well after that.
int (*scripted)(SDL_Event*);
int PollMovingTheClock(SDL_Event* event)
{
    int got = scripted(event);
    if (!got)
        PL_AdvanceClock(1);
    return got;
}

void StartScript()
{
    FakeInputStart();
    scripted = INL_PollEvent;
    INL_PollEvent = PollMovingTheClock;
}

// A game's script: keys held over spans of the clock and the window closed
// at the end, with Return pressed every quarter second throughout, which
// play ignores and which turns the pages between levels (the get-ready
// page, the count-up of a completed level and its wait).
struct Script
{
    struct Key
    {
        uint32_t at;
        int sym;
        bool down;
    };
    std::vector<Key> keys;

    void Press(uint32_t at, int sym, uint32_t hold)
    {
        keys.push_back({at, sym, true});
        keys.push_back({at + hold, sym, false});
    }
    void Down(uint32_t at, int sym) { keys.push_back({at, sym, true}); }
    void Up(uint32_t at, int sym) { keys.push_back({at, sym, false}); }
    // Adds everything to the scripted source in the order of time.
    void Run(uint32_t quitAt)
    {
        for (uint32_t t = 250; t < quitAt; t += 250)
            Press(t, sc_Return, 20);
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Key& a, const Key& b) { return a.at < b.at; });
        for (const Key& k : keys)
            (k.down ? FakeKeyDown : FakeKeyUp)(k.at, k.sym, KMOD_NONE);
        FakeQuitEvent(quitAt);
    }
};

// Plays from the level-test start until the game ends the program; true
// when it ended normally.
bool PlayTedLevel(int level, int difficulty)
{
    param_tedlevel = level;
    param_difficulty = difficulty;
    try
    {
        DemoLoop();
    }
    catch (const QuitCalled& q)
    {
        EXPECT_EQ(q.message, "");
        return true;
    }
    return false;
}

// A room of area 1 with the player in it facing east at (10, 10) and the
// exit switch in the wall ahead.
LevelPlan SwitchRoom(uint16_t floor = AREA1)
{
    LevelPlan plan;
    plan.Fill(1, 1, 62, 62, floor);
    plan.Object(10, 10) = OBJ_START_EAST;
    plan.Wall(11, 10) = EXITSWITCH_CODE;
    return plan;
}

struct GameLoop : ::testing::Test
{
    TempDir dir;
    datakit::DataSet set = PlayDataSet();
    ~GameLoop() override
    {
        StopGame();
        FakeInputStop();
    }
    void Start()
    {
        WritePlayDataSet(set, dir.path());
        StartGameIn(dir.path());
        StartScript();
    }
};

} // namespace

TEST(GameFlow, TheLevelSequenceAndItsSecretLevels)
{
    const struct
    {
        int from;
        bool secret;
        int to;
    } cases[] = {
        {0, false, 1}, {5, false, 6},  {22, false, 23}, {23, false, 7}, {24, false, 20},
        {6, true, 23}, {19, true, 24}, {3, true, 3},    {23, true, 23}, {0, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextLevel(c.from, c.secret), c.to) << c.from << (c.secret ? " secret" : "");
}

TEST(GameFlow, ANewGameStartsFromNothingButTheKnife)
{
    const int lives[4] = {9, 3, 3, 0};
    for (int d = 0; d < 4; d++)
    {
        gamestate.score = 777;
        gamestate.hasak47 = -1;
        gamestate.keys = 3;
        gamestate.levelnum = 12;
        startgame = false;
        NewGame(d, 2);
        EXPECT_EQ(gamestate.difficulty, d);
        EXPECT_EQ(gamestate.episode, 2);
        EXPECT_EQ(gamestate.lives, lives[d]);
        EXPECT_EQ(gamestate.health, 100);
        EXPECT_EQ(gamestate.nextextralife, 100000);
        EXPECT_EQ(gamestate.weapon, wpn_knife);
        EXPECT_EQ(gamestate.topweapon, wpn_knife);
        EXPECT_EQ(gamestate.pickedweapon, wpn_knife);
        EXPECT_EQ(gamestate.score, 0);
        EXPECT_EQ(gamestate.hasak47, 0);
        EXPECT_EQ(gamestate.keys, 0);
        EXPECT_EQ(gamestate.levelnum, 0);
        EXPECT_TRUE(startgame);
    }
    EXPECT_EQ(LevelSong(), 30) << "episode 2, level 0: map 20";
    gamestate.episode = 0;
    gamestate.levelnum = 24;
    EXPECT_EQ(LevelSong(), 0);
    gamestate.levelnum = 9;
    gamestate.episode = 5;
    EXPECT_EQ(LevelSong(), 0) << "a map past the table";
}

TEST_F(GameLoop, DyingTurnsTowardTheKillerAndRestartsWithTheLevelsEquipment)
{
    AddLevel(set, 0, SwitchRoom(), "Zero");
    AddLevel(set, 5, SwitchRoom(), "Five");
    Start();
    for (int level : {0, 5})
    {
        SCOPED_TRACE(level);
        FreshGame(1);
        gamestate.levelnum = static_cast<int16_t>(level);
        SetupGameLevel();
        GiveWeapon(wpn_nukegun);
        GiveWeapon(wpn_omega);
        GiveKey(0);
        gamestate.ammo = 40;
        gamestate.shells = 20;
        pwallstate = 1;
        gamestate.attackstep = 2;

        // The killer stands due south: the turn goes the short way round,
        // from east down to 270.
        objstruct killer{};
        killer.x = player->x;
        killer.y = player->y + 0x30000;
        killerobj = &killer;
        player->angle = 0;
        Died();
        EXPECT_EQ(player->angle, 270);
        EXPECT_EQ(gamestate.lives, 2);
        EXPECT_EQ(gamestate.health, 100);
        EXPECT_EQ(gamestate.keys, 0);
        EXPECT_EQ(pwallstate, 0);
        EXPECT_EQ(gamestate.attackstep, 0);
        EXPECT_EQ(gamestate.hasnukegun, 0);
        EXPECT_EQ(gamestate.hasomega, 0);
        EXPECT_EQ(gamestate.nuclear, 0);
        if (level == 0)
        {
            EXPECT_EQ(gamestate.weapon, wpn_knife);
            EXPECT_EQ(gamestate.topweapon, wpn_knife);
            EXPECT_EQ(gamestate.haspw87, 0);
            EXPECT_EQ(gamestate.ammo, 0);
            EXPECT_EQ(gamestate.shells, 0);
        }
        else
        {
            EXPECT_EQ(gamestate.weapon, wpn_pw87);
            EXPECT_EQ(gamestate.pickedweapon, wpn_pw87);
            EXPECT_TRUE(gamestate.haspw87);
            EXPECT_EQ(gamestate.shells, 8);
            EXPECT_EQ(gamestate.ammo, 6);
        }
    }

    // No killer: the view turns right round. The last life lost ends the
    // game with nothing restored.
    killerobj = nullptr;
    player->angle = 30;
    gamestate.lives = 0;
    gamestate.shells = 3;
    Died();
    EXPECT_EQ(player->angle, 210);
    EXPECT_EQ(gamestate.lives, -1);
    EXPECT_EQ(gamestate.shells, 3);
    EXPECT_EQ(gamestate.weapon, wpn_none);
}

TEST_F(GameLoop, TheLevelTestStartPlaysTheChosenMapAtTheChosenDifficulty)
{
    AddLevel(set, 23, SwitchRoom(), "TwentyThree");
    Start();
    Script().Run(3000);
    EXPECT_TRUE(PlayTedLevel(23, 3));
    // The number is the map: level 23 of the one campaign run, not level 3
    // of a third episode.
    EXPECT_EQ(gamestate.episode, 0);
    EXPECT_EQ(gamestate.levelnum, 23);
    EXPECT_EQ(gamestate.difficulty, 3);
    EXPECT_EQ(mapon, 23);
    EXPECT_EQ(lastmusicchunk, 10);
    EXPECT_TRUE(ingame);
    EXPECT_FALSE(startgame);
    EXPECT_GT(gamestate.leveltics, 20);
    EXPECT_STREQ(gamestate.bannertitle, "Forgotten Terrors") << "the title of level 23";
}

TEST_F(GameLoop, TheExitSwitchLeadsToTheNextLevelAndItsBanner)
{
    AddLevel(set, 0, SwitchRoom(), "First");
    LevelPlan second;
    second.Fill(1, 1, 62, 62, AREA1);
    second.Object(30, 30) = OBJ_START_SOUTH; // facing south
    AddLevel(set, 1, second, "Second");
    Start();
    Script script;
    script.Press(2500, sc_Space, 200);
    script.Run(8000);
    EXPECT_TRUE(PlayTedLevel(0, 1));
    EXPECT_EQ(gamestate.levelnum, 1);
    EXPECT_EQ(player->tilex, 30);
    EXPECT_EQ(player->angle, 270);
    EXPECT_STREQ(gamestate.banner, "NOW ENTERING");
    EXPECT_STREQ(gamestate.bannertitle, "Raven Wood District");
    EXPECT_EQ(lastmusicchunk, 11);
    EXPECT_EQ(playstate, ps_playing);
}

TEST_F(GameLoop, TheSecretExitOfLevelSixLeadsToLevel23AndBackTo7)
{
    AddLevel(set, 6, SwitchRoom(AREA_CODE0), "Six"); // thrown from area 0: the secret exit
    AddLevel(set, 23, SwitchRoom(), "TwentyThree");
    AddLevel(set, 7, SwitchRoom(), "Seven");
    Start();
    Script script;
    script.Press(2500, sc_Space, 200);
    script.Press(7500, sc_Space, 200);
    script.Run(12000);
    EXPECT_TRUE(PlayTedLevel(6, 1));
    EXPECT_EQ(gamestate.levelnum, 7);
    EXPECT_STREQ(gamestate.bannertitle, "Nuclear Refinery");
}

TEST_F(GameLoop, TheExitTriggerOfTheLastLevelWinsTheGameAfterTheVictoryRun)
{
    // The player faces north two tiles below the trigger, with the room
    // for the run north of it.
    LevelPlan plan;
    plan.Fill(1, 1, 62, 62, AREA1);
    plan.Object(30, 40) = OBJ_START_NORTH;
    plan.Object(30, 38) = OBJ_EXITTILE;
    AddLevel(set, 22, plan, "Last");
    Start();
    const std::string ending = "^P\n^C0Fthe end\n^E";
    WriteFileBytes(dir.file("ENDART1.kq6"),
                   std::vector<unsigned char>(ending.begin(), ending.end()));
    Script script;
    script.Press(2500, sc_UpArrow, 1500);
    script.Down(20100, sc_Escape); // leaves the closing text, between two Returns
    script.Run(60000);
    EXPECT_TRUE(PlayTedLevel(22, 1));
    EXPECT_EQ(playstate, ps_victorious) << "the game was won, not left";
    EXPECT_TRUE(gamestate.victorymode);
    EXPECT_EQ(player->angle, 270) << "the view turned round for the run";
    EXPECT_FALSE(ingame);
    EXPECT_GT(FakePendingEvents(), 0) << "over before the script ran out";
}

TEST_F(GameLoop, LosingTheLastLifeEndsTheGame)
{
    // At the hardest difficulty there are no lives to spare; soldiers on
    // every side open fire at once.
    LevelPlan plan = SwitchRoom();
    plan.Object(10, 8) = SoldierCode(OBJ_GRD, false, 3);  // a guard to the north, looking south
    plan.Object(10, 12) = SoldierCode(OBJ_GRD, false, 1); // to the south, looking north
    plan.Object(8, 10) = SoldierCode(OBJ_GRD, false, 0);  // to the west, looking east
    plan.Object(8, 12) = SoldierCode(OBJ_SS, false, 0);   // an SS to the south-west, looking east
    AddLevel(set, 0, plan, "Ambush");
    Start();
    Script().Run(600000);
    EXPECT_TRUE(PlayTedLevel(0, 3));
    EXPECT_EQ(gamestate.lives, -1) << "the game ended by death, not by the window closing";
    EXPECT_EQ(gamestate.health, 0);
    EXPECT_FALSE(ingame);
}

TEST_F(GameLoop, WalkingOverItemsTakesThemAndTheUseButtonTakesTheRest)
{
    // A pistol that waits for the use button, a clip and a treasure in a
    // row, the exit switch beyond them.
    LevelPlan plan = SwitchRoom();
    plan.Wall(11, 10) = AREA1;
    plan.Wall(12, 10) = EXITSWITCH_CODE;
    plan.Object(3, 10) = OBJ_START_EAST;
    plan.Object(10, 10) = 0;
    plan.Object(5, 10) = OBJ_STATIC0 + 9;  // Omega 50
    plan.Object(7, 10) = OBJ_STATIC0 + 26; // pistol clip
    plan.Object(9, 10) = OBJ_STATIC0 + 31; // treasure, 1000 points
    AddLevel(set, 0, plan, "Items");
    AddLevel(set, 1, SwitchRoom(), "Next");
    Start();
    Script script;
    script.Down(2500, sc_UpArrow);
    script.Down(2500, sc_Space);
    script.Up(3700, sc_Space);
    script.Up(4200, sc_UpArrow);
    script.Press(4300, sc_Space, 150);
    script.Run(9000);
    EXPECT_TRUE(PlayTedLevel(0, 1));
    EXPECT_TRUE(gamestate.hasomega);
    EXPECT_EQ(gamestate.ammo, 5 + 12);
    EXPECT_EQ(gamestate.weapon, wpn_omega);
    EXPECT_EQ(gamestate.levelnum, 1) << "and on through the exit switch";
    // The treasure, and the level's bonus: every treasure taken, and the
    // seconds left under the par of 2:30.
    const levelratio& done = LevelRatios[0];
    EXPECT_EQ(done.treasure, 100);
    EXPECT_EQ(done.kill, 0);
    EXPECT_GT(done.time, 0);
    EXPECT_EQ(gamestate.score, 1000 + (150 - done.time) * 500 + 10000);
}
