// Fuzz target: the saved-game reader. Each input is the game data of a slot
// file, loaded into a game going on a small level; a file that loads is
// saved again and played for a few frames, so that whatever the reader lets
// through is used as play uses it. Input: the game data after the slot's
// name.
#include <cstdint>
#include <vector>

#include "fuzz_common.h"
#include "main/records.h"
#include "main/savegame.h"
#include "savegame_world.h"

namespace
{

bool damaged;
void NoteDamage()
{
    damaged = true;
}

std::vector<uint8_t> again(SAVEGAME_MAX_BYTES);

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp(true);
    if (!WriteSaveFuzzDataSet())
        return 1;
    try
    {
        StartSaveFuzzGame();
    }
    catch (const FuzzQuit&)
    {
        return 1;
    }
    TellDamagedSave = NoteDamage;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try
    {
        loadedgame = true;
        const bool loaded = LoadTheGame(data, size, 0, 0);
        loadedgame = false;
        if (loaded)
        {
            SaveTheGame(again.data(), 0, 0);
            PlaySaveFuzzFrames(3);
        }
    }
    catch (const FuzzQuit&)
    {
        loadedgame = false;
    }
    damaged = false;
    return 0;
}
