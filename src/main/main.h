// Start-up, command line and shutdown: the options of one run, the choice of
// data set (which fixes the extension of every file name), the start-up
// sequence that brings the modules up in order, and Quit, the single exit.
#pragma once

#include <cstdint>

// Command-line settings of this run.
extern int32_t param_difficulty; // 0..3, used only with --tedlevel
extern int32_t param_tedlevel;   // -1 = not given
extern bool param_nowait;
extern bool fullscreen;
extern uint32_t screenWidth, screenHeight;
extern int32_t screenBits; // 0 = best depth
extern int32_t param_joystickindex;
extern int32_t param_joystickhat;
extern int32_t param_samplerate;
extern int32_t param_audiobuffer;
extern bool nosound;
extern bool param_ignorenumchunks;
extern bool param_debugmode;
extern int32_t param_mission;
extern bool param_goodtimes;

// Data set: the three-letter extension of every data and user file.
extern char extension[5];
extern char graphext[5];
extern int32_t numEpisodesMissing; // 0, 3 or 5
extern bool EpisodeSelect[6];

// File names, completed with the extension at start-up. A '?' in a stem is
// replaced by a digit (saved-game slot, demo number).
constexpr int FILENAME_MAX_LEN = 13;
extern char configname[FILENAME_MAX_LEN];
extern char SaveName[FILENAME_MAX_LEN];
extern char demoname[FILENAME_MAX_LEN];
extern char helpfilename[FILENAME_MAX_LEN];
extern char endfilename[FILENAME_MAX_LEN];

extern const char* const BRENMOOR_TITLE; // title of the exit message box

// Puts the shell back as the program was loaded: every command-line setting
// and data-set name, and the sign-on picture not yet converted. The exit
// hook (QuitHook) is the program's own seam and stays as it was set.
void Main_ResetState();

int SDL_main(int argc, char** argv);
// Returns normally when the options are good; on an error or --help it prints
// the messages and the help text and exits with code 1.
void CheckParameters(int argc, char** argv);
void CheckForEpisodes();
void InitGame();
void SignonScreen();
void FinishSignon(int chunk);
void IntroScreen();
void ShutdownKel();

// The only orderly way out; never returns. A null or empty message is a
// normal exit.
[[noreturn]] void Quit(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

void ShowError(const char* title, const char* text);
void OutOfMemory();

// Stops the program when an allocation failed, naming the source place.
#define CHECKMALLOCRESULT(x)                                                                       \
    do                                                                                             \
    {                                                                                              \
        if (!(x))                                                                                  \
            Quit("Out of memory at %s:%i", __FILE__, __LINE__);                                    \
    } while (0)

// Test seam: when set, Quit formats its message and hands it to this hook
// instead of shutting down. The hook must not return (a test throws from it,
// a fuzz target jumps back to its loop).
extern void (*QuitHook)(const char* message);
