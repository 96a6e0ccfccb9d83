// The program's entry: redirect the standard streams beside the executable,
// then hand over to the game. The shell has already split the arguments.
//
// The installed game (built with BRENMOOR_INSTALLED) writes stdout.txt and
// stderr.txt into its working directory instead, where the launcher has put
// it: the player's own game folder, which also gets the configuration and
// the saved games. Nothing is ever written beside an installed executable.
#include "main/main.h"
#include "winmain/platform.h"

int main(int argc, char** argv)
{
#ifdef BRENMOOR_INSTALLED
    PL_RedirectOutputInto(PL_WorkingDir());
#else
    PL_RedirectOutput();
#endif
    return console_main(argc, argv);
}
