// The load and save screens driven by scripted keys: empty slots that hold
// nothing to load, naming a slot with the line editor (and escaping it,
// which leaves the slot as it was), the overwrite question, loading a slot
// back, a refused file told in a message with the game kept, and the quick
// save and load of F8 and F9 on the slot chosen last.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "in/in.h"
#include "main/params.h"
#include "main/records.h"
#include "main/savegame.h"
#include "menu/menu.h"
#include "play/play.h"
#include "support/fake_input.h"
#include "support/menu_scene.h"
#include "support/play_scene.h"
#include "support/test_support.h"

namespace
{

using Bytes = std::vector<uint8_t>;

std::string SlotFile(int slot)
{
    std::string name = SaveName;
    name[7] = static_cast<char>('0' + slot);
    return name;
}

Bytes FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A game going on the scene's level, with nothing saved yet.
struct LoadSave : MenuScene
{
    LoadSave()
    {
        FreshGame();
        SetupGameLevel();
        ingame = true;
        playstate = ps_playing;
        SetupSaveGames();
    }
    // Keys one after another, `gap` milliseconds apart, from now; the
    // time of the last.
    static uint32_t Keys(std::initializer_list<int> syms, uint32_t gap = 400)
    {
        uint32_t t = FakeNow();
        for (int sym : syms)
            FakeKeyPress(t += gap, sym, 30);
        return t;
    }
    // Every key was taken: at most the last one's release is left.
    static void AllKeysTaken(uint32_t last)
    {
        EXPECT_GE(FakeNow(), last);
        EXPECT_LE(FakePendingEvents(), 1);
    }
};

} // namespace

TEST_F(LoadSave, EmptySlotsHoldNothingToLoad)
{
    for (int slot = 0; slot < NUM_SAVESLOTS; slot++)
        EXPECT_EQ(SaveGamesAvail[slot], 0);
    gamestate.score = 77;
    const uint32_t last = Keys({sc_Return, sc_DownArrow, sc_Return, sc_Escape});
    EXPECT_EQ(CP_LoadGame(0), 0);
    EXPECT_FALSE(loadedgame);
    EXPECT_FALSE(StartGame);
    EXPECT_EQ(gamestate.score, 77);
    AllKeysTaken(last); // the menu ran until Escape
}

TEST_F(LoadSave, ASlotIsNamedWhenSavedAndEscapingTheNameLeavesItEmpty)
{
    // Slot 5: the name editor escaped, then the menu left.
    LSItems.cursor = 5;
    Keys({sc_Return, sc_A, sc_Escape, sc_Escape});
    EXPECT_EQ(CP_SaveGame(0), 0);
    EXPECT_EQ(SaveGamesAvail[5], 0);
    EXPECT_FALSE(FileExists(SlotFile(5)));

    // Slot 2: named "ab" and written.
    LSItems.cursor = 2;
    gamestate.score = 1234;
    Keys({sc_Return, sc_A, sc_B, sc_Return});
    EXPECT_EQ(CP_SaveGame(0), 1);
    EXPECT_EQ(SaveGamesAvail[2], 1);
    EXPECT_STREQ(SaveGameNames[2], "ab");
    const Bytes file = FileBytes(SlotFile(2));
    ASSERT_GT(file.size(), SAVEHEADER_BYTES + SAVEGAME_FIXED_BYTES);
    EXPECT_STREQ(reinterpret_cast<const char*>(file.data()), "ab");
    EXPECT_FALSE(FileExists(SlotFile(2) + ".tmp"));

    // Found again at the next start-up.
    SaveGamesAvail[2] = 0;
    SaveGameNames[2][0] = 0;
    SetupSaveGames();
    EXPECT_EQ(SaveGamesAvail[2], 1);
    EXPECT_STREQ(SaveGameNames[2], "ab");
}

TEST_F(LoadSave, SavingOverASlotAsksFirst)
{
    LSItems.cursor = 2;
    Keys({sc_Return, sc_O, sc_Return});
    ASSERT_EQ(CP_SaveGame(0), 1);
    const Bytes old = FileBytes(SlotFile(2));

    // No: back to the list on the same slot, the file kept.
    gamestate.score = 999;
    Keys({sc_Return, sc_N, sc_Escape});
    EXPECT_EQ(CP_SaveGame(0), 0);
    EXPECT_EQ(LSItems.cursor, 2);
    EXPECT_EQ(FileBytes(SlotFile(2)), old);

    // Yes: the editor starts from the slot's name.
    Keys({sc_Return, sc_Y, sc_K, sc_Return});
    EXPECT_EQ(CP_SaveGame(0), 1);
    EXPECT_STREQ(SaveGameNames[2], "ok");
    EXPECT_NE(FileBytes(SlotFile(2)), old);
}

TEST_F(LoadSave, ALoadedSlotStartsTheSavedGame)
{
    gamestate.score = 4321;
    LSItems.cursor = 1;
    Keys({sc_Return, sc_S, sc_Return});
    ASSERT_EQ(CP_SaveGame(0), 1);

    gamestate.score = 5;
    StartGame = false;
    MainMenu[mi_readthis].state = is_disabled;
    Keys({sc_Return});
    EXPECT_EQ(CP_LoadGame(0), 1);
    EXPECT_TRUE(loadedgame) << "the game loop takes the loaded level up";
    EXPECT_TRUE(StartGame);
    EXPECT_EQ(MainMenu[mi_readthis].state, is_normal);
    EXPECT_EQ(gamestate.score, 4321);
    loadedgame = false;
}

TEST_F(LoadSave, ARefusedFileIsToldAndTheGameKept)
{
    LSItems.cursor = 0;
    Keys({sc_Return, sc_X, sc_Return});
    ASSERT_EQ(CP_SaveGame(0), 1);
    Bytes file = FileBytes(SlotFile(0));
    file.resize(file.size() / 2);
    {
        std::ofstream out(SlotFile(0), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
    }
    gamestate.score = 61;
    // The slot chosen, the message acknowledged, the menu left.
    const uint32_t last = Keys({sc_Return, sc_Space, sc_Escape}, 500);
    EXPECT_EQ(CP_LoadGame(0), 0);
    EXPECT_FALSE(loadedgame);
    EXPECT_FALSE(StartGame);
    EXPECT_EQ(gamestate.score, 61);
    EXPECT_NE(std::string(SavedGameError()).find("ends early"), std::string::npos);
    AllKeysTaken(last);

    // Quick load tells it too, and play goes on with the game as it was.
    Keys({sc_Space});
    EXPECT_EQ(CP_LoadGame(1), 0);
    EXPECT_EQ(gamestate.score, 61);
}

TEST_F(LoadSave, QuickSaveAndLoadUseTheSlotChosenLast)
{
    // F8 with no slot chosen opens the save screen; the slot named there
    // is the one F8 and F9 use from then on.
    LSItems.cursor = 3;
    gamestate.score = 100;
    Keys({sc_Return, sc_Q, sc_Return});
    EXPECT_TRUE(CP_CheckQuick(sc_F8));
    EXPECT_TRUE(pickquick);
    ASSERT_EQ(SaveGamesAvail[3], 1);

    // F8 again: straight into slot 3, no menu, no key.
    const Bytes first = FileBytes(SlotFile(3));
    gamestate.score = 200;
    EXPECT_TRUE(CP_CheckQuick(sc_F8));
    EXPECT_NE(FileBytes(SlotFile(3)), first);
    EXPECT_STREQ(SaveGameNames[3], "q");

    // F9: asked by the slot's name, then loaded where play stands.
    gamestate.score = 300;
    Keys({sc_Y});
    EXPECT_TRUE(CP_CheckQuick(sc_F9));
    EXPECT_EQ(gamestate.score, 200);
    EXPECT_FALSE(loadedgame);
}

TEST_F(LoadSave, AQuickLoadOfAnEmptySlotOpensTheLoadScreen)
{
    LSItems.cursor = 4;
    const uint32_t last = Keys({sc_Escape}, 600);
    EXPECT_EQ(CP_LoadGame(1), 0);
    AllKeysTaken(last); // the screen waited for Escape
}

TEST_F(LoadSave, NoSaveWhileTheGameEnds)
{
    playstate = ps_died;
    LSItems.cursor = 6;
    const uint32_t last = Keys({sc_Space}, 500); // the message that nothing can be recorded
    EXPECT_EQ(CP_SaveGame(0), 0);
    AllKeysTaken(last);
    EXPECT_EQ(SaveGamesAvail[6], 0);
    EXPECT_FALSE(FileExists(SlotFile(6)));
}
