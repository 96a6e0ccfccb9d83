// Platform layer: the few things the game needs from the operating system
// beyond SDL - the executable's folder, the redirected standard streams and
// the exit message box - and the start of the video system itself. The
// clock the platform installs is reached through winmain/clock.h.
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

// Prints one line of results (a timing run's) where the player sees it:
// into the game's standard output, and also on the standard output the
// program was started with when the game's own goes to stdout.txt.
void PL_PrintResultLine(const char* line);

// Brings the video system's base up, installs its clock and registers the
// exit handlers (the video system goes down, then the redirected text is
// shown). False, with the reason on standard error, when it cannot start.
bool PL_StartBase();
// Brings up video and joystick - on failure prints why and exits with code
// 1 - and, when `sound`, the sound device: a machine without one still
// plays, silently, after a line saying why.
void PL_StartDevices(bool sound);

// Puts the platform's shell back as the program was loaded: the video
// system wholly shut down, no redirected files named, the exit text allowed
// to show. The standard streams are left where they are.
void Win_ResetState();
// The redirected streams' part of it (winmain.cpp): forgets the text kept
// of what they wrote.
void WinL_ResetStreamCopies();
