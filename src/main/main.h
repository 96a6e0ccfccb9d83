// Start-up and shutdown: the program's entry after the streams are
// redirected, the command line read into the options of the run
// (main/params.h), the start-up sequence that brings the modules up in
// order, and the way they go down when the program ends through Quit
// (main/quit.h).
#pragma once

// Brings the video system's base up and runs SDL_main; ends the process.
int console_main(int argc, char** argv);

// Puts the shell back as the program was loaded: every command-line setting
// and data-set name (ResetParameters) and the sign-on picture not yet
// converted. The exit hook (QuitHook) is the program's own seam and stays
// as it was set.
void Main_ResetState();

int SDL_main(int argc, char** argv);
// Returns normally when the options are good; on an error or --help it prints
// the messages and the help text and exits with code 1.
void CheckParameters(int argc, char** argv);
void InitGame();
void SignonScreen();
void FinishSignon(int chunk);
void IntroScreen();
void ShutdownKel();
