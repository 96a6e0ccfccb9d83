// The options of one run and the data set's names: the command-line
// settings with their defaults, the extension of the data set found in the
// working folder and the file names completed with it. Part of the core, so
// that every module and the tools read them; the parsing of the command line
// (CheckParameters) belongs to the start-up.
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
// --playdemo FILE or --timedemo FILE: the demo to play instead of the
// title loop (empty: none), and whether it is a timing run.
constexpr int DEMOFILE_MAX_LEN = 4096;
extern char param_demofile[DEMOFILE_MAX_LEN];
extern bool param_timedemo;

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

constexpr int32_t DEFAULT_SAMPLERATE = 44100;
// The audio buffer a sample rate implies: 2048 bytes at 44100 Hz, 4096 at
// 22050 Hz, 8192 at 11025 Hz (and 8192 at 8000 Hz: always a power of two).
int32_t DerivedAudioBuffer(int32_t rate);

// The ranges of the numeric options. The mixer device runs at 8000 to
// 192000 Hz with a buffer of a power of two of 128 to 32768 sample frames
// (the device counts them in 16 bits). A screen is at most 16383 pixels
// each way: a row of the 32-bit display must fit the video layer's 16-bit
// pitch. Levels are the map file's 60 slots.
constexpr int32_t MIN_SAMPLERATE = 8000;
constexpr int32_t MAX_SAMPLERATE = 192000;
constexpr int32_t MIN_AUDIOBUFFER = 128;
constexpr int32_t MAX_AUDIOBUFFER = 32768;
constexpr int32_t MIN_SCREENWIDTH = 320;
constexpr int32_t MIN_SCREENHEIGHT = 200;
constexpr int32_t MAX_SCREENSIZE = 16383;
constexpr int32_t MAX_TEDLEVEL = 59;

// Restores every command-line setting and data-set name to its value at
// program load (for tests that parse several command lines in one process).
void ResetParameters();

// Picks the data set by the first page file found in the working folder
// (vswap.kq6, .kq3, .kq1) and completes the file names with its extension;
// stops through Quit when there is none.
void CheckForEpisodes();
