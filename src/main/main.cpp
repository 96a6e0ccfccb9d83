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

// A whole decimal number, read in full: an optional minus sign and digits,
// nothing before or after them, within 32 bits. Text that is not one is
// refused (it used to read as 0, or as its leading digits).
bool ReadNumber(const char* text, int32_t* value)
{
    if (!(*text == '-' || (*text >= '0' && *text <= '9')))
        return false;
    errno = 0;
    char* end;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end || errno == ERANGE || v > INT32_MAX || v < INT32_MIN)
        return false;
    *value = static_cast<int32_t>(v);
    return true;
}

bool IsPowerOfTwo(int32_t v)
{
    return v > 0 && (v & (v - 1)) == 0;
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
    std::printf(
        " --playdemo <file>      Plays a recorded demo at its own pace (a key ends it)\n"
        " --timedemo <file>      Plays a recorded demo as fast as possible and prints\n"
        "                        frames, tics, seconds, fps and its end state's checksum\n");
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

    // An option with one argument takes the next one when it exists. The
    // argument must be a whole number within [lo, hi] (and pass `valid`,
    // when given); otherwise the option's message is printed and `into`
    // keeps its value.
    auto takeOne = [&](int& i, const char* missing, int32_t& into, int32_t lo, int32_t hi,
                       const char* invalid, bool (*valid)(int32_t) = nullptr)
    {
        if (i + 1 >= argc)
        {
            std::printf("%s", missing);
            hasError = true;
            return false;
        }
        int32_t v;
        if (!ReadNumber(argv[++i], &v) || v < lo || v > hi || (valid && !valid(v)))
        {
            std::printf(invalid, lo, hi);
            hasError = true;
            return false;
        }
        into = v;
        return true;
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
            takeOne(i, "The tedlevel option is missing the level argument!\n", param_tedlevel, 0,
                    MAX_TEDLEVEL, "The level must be between %i and %i!\n");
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
            // Text that is not a number is no size: it gets the message of
            // a size that is too small.
            int32_t w = 0, h = 0;
            bool wread = ReadNumber(argv[++i], &w);
            bool hread = ReadNumber(argv[++i], &h);
            if (!wread)
                w = 0;
            if (!hread)
                h = 0;
            bool sizeError = false;
            if (anySize)
            {
                if (w < MIN_SCREENWIDTH)
                {
                    std::printf("Screen width must be at least 320!\n");
                    sizeError = true;
                }
                if (h < MIN_SCREENHEIGHT)
                {
                    std::printf("Screen height must be at least 200!\n");
                    sizeError = true;
                }
            }
            // A width of zero is a multiple of 320 too, but no screen; it
            // is refused with the same message.
            else if (w < MIN_SCREENWIDTH || w % 320 != 0 ||
                     (h != w / 320 * 200 && h != w / 320 * 240))
            {
                std::printf("Screen size must be a multiple of 320x200 or 320x240!\n");
                sizeError = true;
            }
            // The video layer holds no larger screen (its rows are counted
            // in 16 bits); a larger one used to corrupt its memory.
            if (w > MAX_SCREENSIZE)
            {
                std::printf("Screen width must be at most %i!\n", MAX_SCREENSIZE);
                sizeError = true;
            }
            if (h > MAX_SCREENSIZE)
            {
                std::printf("Screen height must be at most %i!\n", MAX_SCREENSIZE);
                sizeError = true;
            }
            hasError |= sizeError;
            if (!sizeError)
            {
                screenWidth = static_cast<uint32_t>(w);
                screenHeight = static_cast<uint32_t>(h);
            }
        }
        else if (!std::strcmp(arg, "--bits"))
            takeOne(i, "The bits option is missing the color depth argument!\n", screenBits, 8, 32,
                    "Screen color depth must be 8, 16, 24, or 32!\n",
                    [](int32_t b) { return b == 8 || b == 16 || b == 24 || b == 32; });
        else if (!std::strcmp(arg, "--joystick"))
            takeOne(i, "The joystick option is missing the index argument!\n", param_joystickindex,
                    -1, INT32_MAX, "The joystick index must be a whole number of at least %i!\n");
        else if (!std::strcmp(arg, "--joystickhat"))
            takeOne(i, "The joystickhat option is missing the index argument!\n", param_joystickhat,
                    -1, INT32_MAX,
                    "The joystickhat index must be a whole number of at least %i!\n");
        else if (!std::strcmp(arg, "--samplerate"))
            sampleRateGiven |= takeOne(i, "The samplerate option is missing the rate argument!\n",
                                       param_samplerate, MIN_SAMPLERATE, MAX_SAMPLERATE,
                                       "The sample rate must be between %i and %i Hz!\n");
        else if (!std::strcmp(arg, "--audiobuffer"))
            audioBufferGiven |= takeOne(
                i, "The audiobuffer option is missing the size argument!\n", param_audiobuffer,
                MIN_AUDIOBUFFER, MAX_AUDIOBUFFER,
                "The audio buffer size must be a power of two from %i to %i!\n", IsPowerOfTwo);
        else if (!std::strcmp(arg, "--mission"))
            takeOne(i, "The mission option is missing the mission argument!\n", param_mission,
                    INT32_MIN, INT32_MAX, "The mission must be a whole number!\n");
        else if (!std::strcmp(arg, "--goodtimes"))
            param_goodtimes = true;
        else if (!std::strcmp(arg, "--ignorenumchunks"))
            param_ignorenumchunks = true;
        else if (!std::strcmp(arg, "--playdemo") || !std::strcmp(arg, "--timedemo"))
        {
            bool timed = arg[2] == 't';
            if (i + 1 >= argc)
            {
                std::printf(timed ? "The timedemo option is missing the file argument!\n"
                                  : "The playdemo option is missing the file argument!\n");
                hasError = true;
                continue;
            }
            // A name cut short would open another file.
            const char* file = argv[++i];
            if (std::strlen(file) >= sizeof(param_demofile))
            {
                std::printf("The demo file name is too long!\n");
                hasError = true;
                continue;
            }
            std::strcpy(param_demofile, file);
            param_timedemo = timed;
        }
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
    // A timing run waits for nothing.
    if (!param_timedemo)
        IN_UserInput(490);

    CA_CacheGrChunk(SMALLFONT_CHUNK);
    CA_CacheGrChunk(STATUSBAR_PIC);
    LoadLatchMem();
    BuildTables();
    SetupWalls();
    NewViewSize(viewsize);
    InitRedShifts();
}

// Not an exact mirror of start-up, since CA goes down last. Quit can get here from
// CheckForEpisodes, before InitGame has run, so each of these routines must tolerate a module that
// was never started.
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
