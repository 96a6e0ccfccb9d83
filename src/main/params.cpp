// The options of one run and the data set's names. Owns the command-line
// globals, their values at program load, and the choice of data set that
// fixes the extension of every file name. It reads no option itself: the
// start-up's CheckParameters does.
#include "main/params.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <sys/stat.h>

#include "main/quit.h"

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
char param_demofile[DEMOFILE_MAX_LEN];
bool param_timedemo;

char extension[5];
char graphext[5];
int32_t numEpisodesMissing;
bool EpisodeSelect[6];

char configname[FILENAME_MAX_LEN];
char SaveName[FILENAME_MAX_LEN];
char demoname[FILENAME_MAX_LEN];
char helpfilename[FILENAME_MAX_LEN];
char endfilename[FILENAME_MAX_LEN];

namespace
{

struct ParamsAtLoad
{
    ParamsAtLoad() { ResetParameters(); }
} paramsAtLoad;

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

// The help text writes the size as a division, but these are the sizes the
// game has always used. Above 44100 Hz the ratio is 0, and at zero or below
// it means nothing; both keep the 44100 Hz size. The ratio is taken down to
// a power of two, as the device wants its buffer (at 8000 Hz the plain
// product would be 10240).
int32_t DerivedAudioBuffer(int32_t rate)
{
    if (rate <= 0 || rate > DEFAULT_SAMPLERATE)
        return 2048;
    int32_t ratio = DEFAULT_SAMPLERATE / rate;
    int32_t scale = 1;
    while (scale * 2 <= ratio)
        scale *= 2;
    return 2048 * scale;
}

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
    param_demofile[0] = 0;
    param_timedemo = false;

    // Whole arrays cleared, not only the strings, so nothing of the last
    // data set's names is left behind their ends.
    std::memset(extension, 0, sizeof(extension));
    std::memset(graphext, 0, sizeof(graphext));
    numEpisodesMissing = 0;
    std::memset(EpisodeSelect, 0, sizeof(EpisodeSelect));
    EpisodeSelect[0] = true;
    for (char* name : {configname, SaveName, demoname, helpfilename, endfilename})
        std::memset(name, 0, FILENAME_MAX_LEN);
    std::strcpy(configname, "config.");
    std::strcpy(SaveName, "savegam?.");
    std::strcpy(demoname, "DEMO?.");
    std::strcpy(helpfilename, "HELPART.");
    std::strcpy(endfilename, "ENDART1.");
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
