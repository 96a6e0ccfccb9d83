// Start-up, command line and shutdown. Owns the reading of the command
// line, the order in which the modules come up and go down, and what Quit
// does for the game on its way out (the shutdown hook it registers first
// thing). It must not reach into any module beyond its start-up and
// shutdown routines.
#include "main/main.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "audio/sd.h"
#include "ca/ca.h"
#include "draw/draw.h"
#include "in/in.h"
#include "main/config.h"
#include "main/demoloop.h"
#include "main/params.h"
#include "main/signon.h"
#include "main/quit.h"
#include "main/savegame.h"
#include "menu/menu.h"
#include "play/play.h"
#include "pm/pm.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"
#include "winmain/clock.h"
#include "winmain/platform.h"

namespace
{

// Decimal integer; text that is not a number reads as 0, and a number
// beyond 32 bits is held at the nearest limit.
int32_t ReadNumber(const char* text)
{
    errno = 0;
    char* end;
    long v = std::strtol(text, &end, 10);
    if (end == text)
        return 0;
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

void PrintHelp()
{
    std::printf("Brenmoor v1.6 r232\n"
                "A tile-grid action game in a ray-cast 3D view\n"
                "Engine, tools and default data set by the Brenmoor developers\n"
                "\n"
                "Usage: Brenmoor [options]\n"
                "Options:\n"
                " --help                 This help page\n"
                " --tedlevel <level>     Starts the game in the given level\n"
                " --baby                 Sets the difficulty to baby for tedlevel\n"
                " --easy                 Sets the difficulty to easy for tedlevel\n"
                " --normal               Sets the difficulty to normal for tedlevel\n"
                " --hard                 Sets the difficulty to hard for tedlevel\n"
                " --nowait               Skips intro screens\n"
                " --windowed             Starts the game in a window\n"
                " --nosound\t\t         Turns off sound\n"
                " --res <width> <height> Sets the screen resolution\n"
                "                        (must be multiple of 320x200 or 320x240)\n"
                " --resf <w> <h>         Sets any screen resolution >= 320x200\n"
                "                        (which may result in graphic errors)\n"
                " --bits <b>             Sets the screen color depth\n"
                "                        (use this when you have palette/fading problems\n"
                "                        allowed: 8, 16, 24, 32, default: \"best\" depth)\n"
                " --joystick <index>     Use the index-th joystick if available\n"
                "                        (-1 to disable joystick, default: 0)\n"
                " --joystickhat <index>  Enables movement with the given coolie hat\n"
                " --samplerate <rate>    Sets the sound sample rate (given in Hz, default: %i)\n"
                " --audiobuffer <size>   Sets the size of the audio buffer (-> sound latency)\n"
                "                        (given in bytes, default: 2048 / (44100 / samplerate))\n"
                " --ignorenumchunks      Ignores the number of chunks in VGAHEAD.*\n"
                "                        (may be useful for some broken mods)\n",
                DEFAULT_SAMPLERATE);
}

// The game's way out, the shutdown hook Quit runs. Kept: before the
// graphics dictionary is loaded even a normal quit exits with code 1, and
// the configuration is written only by a normal quit after it.
void ShutdownGame(const char* message)
{
    const bool normal = !message[0];
    const bool started = pictable != nullptr;
    if (started && normal)
        WriteConfig();
    ShutdownKel();
    if (!normal)
    {
        // A pause long enough to read the message before the window goes.
        std::printf("%s\n", message);
        std::fflush(stdout);
        PL_Delay(started ? 1600 : 800);
    }
    if (!started || !normal)
        std::exit(1);
    allowwindow = false;
    std::exit(0);
}

} // namespace

void CheckParameters(int argc, char** argv)
{
    bool hasError = false, showHelp = false;
    bool sampleRateGiven = false, audioBufferGiven = false;

    // An option with one argument takes the next one when it exists.
    auto takeOne = [&](int& i, const char* missing, int32_t& into)
    {
        if (i + 1 < argc)
        {
            into = ReadNumber(argv[++i]);
            return true;
        }
        std::printf("%s", missing);
        hasError = true;
        return false;
    };

    for (int i = 1; i < argc; i++)
    {
        const char* arg = argv[i];
        if (!std::strcmp(arg, "--goobers"))
            param_debugmode = true;
        else if (!std::strcmp(arg, "--baby"))
            param_difficulty = 0;
        else if (!std::strcmp(arg, "--easy"))
            param_difficulty = 1;
        else if (!std::strcmp(arg, "--normal"))
            param_difficulty = 2;
        else if (!std::strcmp(arg, "--hard"))
            param_difficulty = 3;
        else if (!std::strcmp(arg, "--nowait"))
            param_nowait = true;
        else if (!std::strcmp(arg, "--tedlevel"))
            takeOne(i, "The tedlevel option is missing the level argument!\n", param_tedlevel);
        else if (!std::strcmp(arg, "--windowed"))
            fullscreen = false;
        else if (!std::strcmp(arg, "--res") || !std::strcmp(arg, "--resf"))
        {
            bool anySize = arg[5] == 'f';
            if (i + 2 >= argc)
            {
                std::printf(anySize ? "The resf option needs the width and/or the height "
                                      "argument!\n"
                                    : "The res option needs the width and/or the height "
                                      "argument!\n");
                hasError = true;
                continue;
            }
            int32_t w = ReadNumber(argv[++i]);
            int32_t h = ReadNumber(argv[++i]);
            if (anySize)
            {
                if (w < 320)
                {
                    std::printf("Screen width must be at least 320!\n");
                    hasError = true;
                }
                if (h < 200)
                {
                    std::printf("Screen height must be at least 200!\n");
                    hasError = true;
                }
            }
            // A width of zero is a multiple of 320 too, but no screen; it
            // is refused with the same message.
            else if (w < 320 || w % 320 != 0 || (h != w / 320 * 200 && h != w / 320 * 240))
            {
                std::printf("Screen size must be a multiple of 320x200 or 320x240!\n");
                hasError = true;
            }
            screenWidth = static_cast<uint32_t>(w);
            screenHeight = static_cast<uint32_t>(h);
        }
        else if (!std::strcmp(arg, "--bits"))
        {
            if (takeOne(i, "The bits option is missing the color depth argument!\n", screenBits))
            {
                if (screenBits != 8 && screenBits != 16 && screenBits != 24 && screenBits != 32)
                {
                    std::printf("Screen color depth must be 8, 16, 24, or 32!\n");
                    hasError = true;
                }
            }
        }
        else if (!std::strcmp(arg, "--joystick"))
            takeOne(i, "The joystick option is missing the index argument!\n", param_joystickindex);
        else if (!std::strcmp(arg, "--joystickhat"))
            takeOne(i, "The joystickhat option is missing the index argument!\n",
                    param_joystickhat);
        else if (!std::strcmp(arg, "--samplerate"))
            sampleRateGiven |= takeOne(i, "The samplerate option is missing the rate argument!\n",
                                       param_samplerate);
        else if (!std::strcmp(arg, "--audiobuffer"))
            audioBufferGiven |= takeOne(i, "The audiobuffer option is missing the size argument!\n",
                                        param_audiobuffer);
        else if (!std::strcmp(arg, "--mission"))
            takeOne(i, "The mission option is missing the mission argument!\n", param_mission);
        else if (!std::strcmp(arg, "--goodtimes"))
            param_goodtimes = true;
        else if (!std::strcmp(arg, "--ignorenumchunks"))
            param_ignorenumchunks = true;
        else if (!std::strcmp(arg, "--help"))
            showHelp = true;
        else if (!std::strcmp(arg, "--nosound"))
            nosound = true;
        else
            hasError = true;
    }

    if (hasError || showHelp)
    {
        if (hasError)
            std::printf("\n");
        PrintHelp();
        std::fflush(stdout);
        std::exit(1);
    }
    if (sampleRateGiven && !audioBufferGiven)
        param_audiobuffer = DerivedAudioBuffer(param_samplerate);
}

void InitGame()
{
    PL_StartDevices(!nosound);

    int numJoysticks = IN_NumJoysticks();
    if (param_joystickindex && (param_joystickindex < -1 || param_joystickindex >= numJoysticks))
    {
        if (!numJoysticks)
            std::printf("No joysticks are available to SDL!\n");
        else
            std::printf("The joystick index must be between -1 and %i!\n", numJoysticks - 1);
        std::exit(1);
    }

    SignonScreen();

    VH_Startup();
    IN_Startup();
    PM_Startup();
    SD_Startup();
    CA_Startup();
    US_Startup();

    ReadConfig();
    SetupSaveGames();

    FinishSignon(STARTUP_PIC);
    IntroScreen();
    IN_UserInput(490);

    CA_CacheGrChunk(SMALLFONT_CHUNK);
    CA_CacheGrChunk(STATUSBAR_PIC);
    LoadLatchMem();
    BuildTables();
    SetupWalls();
    NewViewSize(viewsize);
    InitRedShifts();
}

void ShutdownKel()
{
    US_Shutdown();
    SD_Shutdown();
    PM_Shutdown();
    IN_Shutdown();
    VL_Shutdown();
    CA_Shutdown();
}

int console_main(int argc, char** argv)
{
    if (!PL_StartBase())
        return 1;
    std::exit(SDL_main(argc, argv));
}

int SDL_main(int argc, char** argv)
{
    RegisterShutdownHook(ShutdownGame);
    CheckParameters(argc, argv);
    CheckForEpisodes();
    InitGame();
    DemoLoop();
    Quit("Demo loop exited???");
}

void Main_ResetState()
{
    ResetParameters();
    MainL_ResetSignon();
    MainL_ResetSavedGames();
}
