// Setting up one level's 3D view for the tools.
#include "view_session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>

#include "ca/ca.h"
#include "datakit/dataset.h"
#include "default_graphics.h"
#include "default_levels.h"
#include "draw/draw.h"
#include "game/game.h"
#include "main/quit.h"
#include "main/params.h"
#include "pm/pm.h"
#include "shade/shade.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace viewkit
{
namespace
{

// Stays empty unless OpenData makes its own folder, so a data folder named by the caller is never
// deleted at exit.
std::string tempdir;

void RemoveTempData()
{
    if (tempdir.empty())
        return;
    // The working folder is normally inside tempdir, so step out before deleting it. The
    // error_code overloads report failures through ec, which is ignored here, instead of throwing
    // during exit.
    std::error_code ec;
    std::filesystem::current_path("/", ec);
    std::filesystem::remove_all(tempdir, ec);
}

// The default artwork and levels (no sounds or articles: nothing here
// plays or reads them).
bool WriteDefaultPicturesAndLevels(const std::string& dir, std::string* error)
{
    datakit::DataSet set;
    set.extension = "kq6";
    datakit::AddDefaultGraphics(set);
    if (!datakit::AddDefaultLevels(set, error))
        return false;
    return datakit::WriteDataSet(set, dir, error);
}

// Exits with status 1 when there is a message and 0 for a null or empty one. std::exit still runs
// the atexit handlers, so the temporary folder is removed on this path too.
void ToolQuit(const char* message)
{
    if (message && message[0])
        std::fprintf(stderr, "%s\n", message);
    std::exit(message && message[0] ? 1 : 0);
}

} // namespace

void InstallToolQuit()
{
    QuitHook = ToolQuit;
}

void OpenData(const std::string& dir)
{
    std::string folder = dir;
    if (folder.empty())
    {
        // mkdtemp overwrites the X's in place, so this must be a writable array.
        char templ[] = "/tmp/brenmoor-view-XXXXXX";
        if (!mkdtemp(templ))
            Quit("Cannot make a temporary folder for the default data set");
        // Recorded before anything is written, so a half-written set is also cleaned up.
        tempdir = folder = templ;
        std::atexit(RemoveTempData);
        std::string error;
        if (!WriteDefaultPicturesAndLevels(folder, &error))
            Quit("Cannot write the default data set: %s", error.c_str());
    }
    std::error_code ec;
    // The startup calls below take no path, so this has to come first. A relative dir in a later
    // call would resolve against this folder.
    std::filesystem::current_path(folder, ec);
    if (ec)
        Quit("Cannot open the data folder %s", folder.c_str());
    CheckForEpisodes();
    PM_Startup();
    CA_Startup();
    CA_CacheGrChunk(STARTFONT);
    CA_CacheGrChunk(STARTFONT + 1);
}

void OpenScreen(unsigned width, unsigned height, int bits, int size)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0)
            Quit("Unable to init SDL: %s", SDL_GetError());
        std::atexit(SDL_Quit);
    }
    screenWidth = width;
    screenHeight = height;
    screenBits = bits;
    fullscreen = false;
    VL_SetVGAPlaneMode();
    VH_Startup();
    BuildTables();
    SetupWalls();
    NewViewSize(size);
}

void StartLevel(int level, int difficulty, int weapon)
{
    // Starts from a zeroed state so nothing carries over from a level run earlier.
    gamestate = gamestruct{};
    gamestate.difficulty = static_cast<int16_t>(difficulty);
    gamestate.levelnum = static_cast<int16_t>(level);
    gamestate.episode = 0;
    gamestate.health = 100;
    gamestate.lives = 3;
    gamestate.weapon = static_cast<weaponkind>(weapon);
    // With weapon -1 the hand stays empty, but the picked weapon falls back to the knife.
    gamestate.pickedweapon = weapon >= 0 ? static_cast<weaponkind>(weapon) : wpn_knife;
    SetupGameLevel();
    InitLevelShadeTable();
    NewViewSize(viewsize); // the aiming zone follows the weapon in hand
}

void PlacePlayer(double x, double y, int angle)
{
    // Positions are 16.16 fixed point: x = 2.5 becomes 163840, and shifting right by 16 gives tile
    // 2.
    player->x = static_cast<int32_t>(x * 65536);
    player->y = static_cast<int32_t>(y * 65536);
    player->tilex = static_cast<uint16_t>(player->x >> 16);
    player->tiley = static_cast<uint16_t>(player->y >> 16);
    // Wraps any angle into 0 to 359. The added 360 handles negative remainders: -90 gives 270, and
    // 450 gives 90.
    player->angle = static_cast<int16_t>(((angle % 360) + 360) % 360);
}

} // namespace viewkit
