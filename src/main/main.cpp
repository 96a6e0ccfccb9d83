// Start-up, command line and shutdown. Owns the options of one run, the
// choice of data set and the file names derived from it, the order in which
// the modules come up and go down, and Quit. It must not reach into any
// module beyond its start-up and shutdown routines.
#include "main/main.h"

#include <SDL.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "audio/sd.h"
#include "ca/ca.h"
#include "draw/draw.h"
#include "in/in.h"
#include "main/config.h"
#include "main/demoloop.h"
#include "menu/menu.h"
#include "play/play.h"
#include "pm/pm.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"
#include "winmain/platform.h"

int32_t param_difficulty;
int32_t param_tedlevel;
bool param_nowait;
bool fullscreen;
uint32_t screenWidth, screenHeight;
int32_t screenBits;
int32_t param_joystickindex;
int32_t param_joystickhat;
int32_t param_samplerate;
int32_t param_audiobuffer;
bool nosound;
bool param_ignorenumchunks;
bool param_debugmode;
int32_t param_mission;
bool param_goodtimes;

char extension[5];
char graphext[5];
int32_t numEpisodesMissing;
bool EpisodeSelect[6];

char configname[FILENAME_MAX_LEN];
char SaveName[FILENAME_MAX_LEN];
char demoname[FILENAME_MAX_LEN];
char helpfilename[FILENAME_MAX_LEN];
char endfilename[FILENAME_MAX_LEN];

const char* const BRENMOOR_TITLE = "Brenmoor";

void (*QuitHook)(const char* message);

namespace
{

constexpr int DEFAULT_SAMPLERATE = 44100;

// The audio buffer the sample rate implies: 2048 bytes at 44100 Hz, 4096 at
// 22050 Hz, 8192 at 11025 Hz (the help text writes it as a division, but
// these are the sizes the game has always used). Above 44100 Hz the ratio is
// 0, and at zero or below it means nothing; both keep the 44100 Hz size.
int32_t DerivedAudioBuffer(int32_t rate)
{
    if (rate <= 0 || rate > DEFAULT_SAMPLERATE)
        return 2048;
    return 2048 * (DEFAULT_SAMPLERATE / rate);
}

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

struct ParamsAtLoad
{
    ParamsAtLoad() { ResetParameters(); }
} paramsAtLoad;

void PrintHelp()
{
    std::printf(
        "Brenmoor v1.6 r232\n"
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

bool FileExists(const char* name)
{
    struct stat st;
    return stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

void CompleteName(char* name, const char* stem)
{
    std::snprintf(name, FILENAME_MAX_LEN, "%s%s", stem, extension);
}

} // namespace

void ResetParameters()
{
    param_difficulty = 1;
    param_tedlevel = -1;
    param_nowait = false;
    fullscreen = true;
    screenWidth = 640;
    screenHeight = 400;
    screenBits = 0;
    param_joystickindex = 0;
    param_joystickhat = -1;
    param_samplerate = DEFAULT_SAMPLERATE;
    param_audiobuffer = DerivedAudioBuffer(DEFAULT_SAMPLERATE);
    nosound = false;
    param_ignorenumchunks = false;
    param_debugmode = false;
    param_mission = 1;
    param_goodtimes = false;

    extension[0] = graphext[0] = 0;
    numEpisodesMissing = 0;
    std::memset(EpisodeSelect, 0, sizeof(EpisodeSelect));
    EpisodeSelect[0] = true;
    std::strcpy(configname, "config.");
    std::strcpy(SaveName, "savegam?.");
    std::strcpy(demoname, "DEMO?.");
    std::strcpy(helpfilename, "HELPART.");
    std::strcpy(endfilename, "ENDART1.");
}

void CheckParameters(int argc, char** argv)
{
    bool hasError = false, showHelp = false;
    bool sampleRateGiven = false, audioBufferGiven = false;

    // An option with one argument takes the next one when it exists.
    auto takeOne = [&](int& i, const char* missing, int32_t& into) {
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
            takeOne(i, "The joystick option is missing the index argument!\n",
                    param_joystickindex);
        else if (!std::strcmp(arg, "--joystickhat"))
            takeOne(i, "The joystickhat option is missing the index argument!\n",
                    param_joystickhat);
        else if (!std::strcmp(arg, "--samplerate"))
            sampleRateGiven |= takeOne(i, "The samplerate option is missing the rate argument!\n",
                                       param_samplerate);
        else if (!std::strcmp(arg, "--audiobuffer"))
            audioBufferGiven |= takeOne(
                i, "The audiobuffer option is missing the size argument!\n", param_audiobuffer);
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

void CheckForEpisodes()
{
    if (FileExists("vswap.kq6"))
    {
        std::strcpy(extension, "kq6");
        numEpisodesMissing = 0;
        for (int i = 1; i <= 5; i++)
            EpisodeSelect[i] = true;
    }
    else if (FileExists("vswap.kq3"))
    {
        std::strcpy(extension, "kq3");
        numEpisodesMissing = 3;
        EpisodeSelect[1] = EpisodeSelect[2] = true;
    }
    else if (FileExists("vswap.kq1"))
    {
        std::strcpy(extension, "kq1");
        numEpisodesMissing = 5;
    }
    else
        Quit("NO KESTRATH 3-D DATA FILES to be found!");

    std::strcpy(graphext, extension);
    CompleteName(configname, "config.");
    CompleteName(SaveName, "savegam?.");
    CompleteName(demoname, "DEMO?.");
    CompleteName(helpfilename, "HELPART.");
    CompleteName(endfilename, "ENDART1.");
}

void InitGame()
{
    // The Windows build selects its video driver and preloads DirectDraw
    // here; SDL picks the driver itself on other systems.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0)
    {
        std::printf("Unable to init SDL: %s\n", SDL_GetError());
        std::exit(1);
    }
    std::atexit(SDL_Quit);

    // Audio comes up on its own: a machine without a sound device still
    // plays, silently.
    if (!nosound && SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        std::printf("No sound: %s\n", SDL_GetError());

    int numJoysticks = SDL_NumJoysticks();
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

void Quit(const char* fmt, ...)
{
    char message[256];
    message[0] = 0;
    if (fmt)
    {
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(message, sizeof(message), fmt, ap);
        va_end(ap);
    }

    if (QuitHook)
    {
        QuitHook(message);
        std::abort(); // the hook must not return
    }

    if (!pictable)
    {
        ShutdownKel();
        if (message[0])
        {
            std::printf("%s\n", message);
            std::fflush(stdout);
            PL_Delay(800);
        }
        std::exit(1);
    }

    if (!message[0])
        WriteConfig();
    ShutdownKel();
    if (message[0])
    {
        std::printf("%s\n", message);
        std::fflush(stdout);
        PL_Delay(1600);
        std::exit(1);
    }
    allowwindow = false;
    std::exit(0);
}

void ShowError(const char* title, const char* text)
{
    std::fprintf(stderr, "%s: %s\n", title, text);
}

void OutOfMemory()
{
    ShowError("Fatal Error", "Out of memory - aborting");
}

int SDL_main(int argc, char** argv)
{
    CheckParameters(argc, argv);
    CheckForEpisodes();
    InitGame();
    DemoLoop();
    Quit("Demo loop exited???");
}
