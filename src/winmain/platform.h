// Platform layer: the few things the game needs from the operating system
// beyond SDL - the executable's folder, the redirected standard streams and
// the exit message box - plus the millisecond clock, kept behind a seam so
// tests can drive time.
#pragma once

#include <cstddef>
#include <cstdint>

extern char stdoutPath[260];
extern char stderrPath[260];
extern bool allowwindow; // whether the exit step may show stdout.txt

// Splits line in place into arguments and returns their count; with a null
// argv it only counts. Double quotes group an argument and are dropped.
int ParseCommandLine(char* line, char** argv);

// The folder holding the running executable, without a trailing slash.
// Empty when it cannot be found.
const char* PL_ExecutableDir();

// Reopens standard output and error on stdout.txt and stderr.txt beside the
// executable. A stream whose file cannot be created is left as it was.
void PL_RedirectOutput();
// The same into another folder (the installed game's: its working directory,
// the player's own game folder, since the folder it is installed in is not
// the player's to write). An empty dir leaves both streams as they were.
void PL_RedirectOutputInto(const char* dir);
// The working directory, without a trailing slash; empty when unknown.
const char* PL_WorkingDir();

// At exit: shows the redirected text to the user and deletes empty files.
void cleanup_output();

// Shows a message to the player. There is no message box here: title and
// text go to the standard error the program was started with.
void PL_MessageBox(const char* title, const char* text);

// Entry after redirection: brings SDL's base up, registers the exit
// handlers and runs SDL_main.
int console_main(int argc, char** argv);

// Millisecond clock and delay (SDL's, unless a test switched to the fake).
uint32_t PL_GetTicks();
void PL_Delay(uint32_t ms);
// The tic clock: milliseconds * 70 / 1000 in unsigned 32-bit arithmetic.
inline uint32_t GetTimeCount()
{
    return PL_GetTicks() * 7 / 100;
}

// Test seam: a fake clock that only moves when told to, or when the game
// waits (a delay advances it by the delay).
void PL_UseFakeClock(bool on);
void PL_AdvanceClock(uint32_t ms);
