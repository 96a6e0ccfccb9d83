// The program's entry: redirect the standard streams beside the executable,
// then hand over to the game. The shell has already split the arguments.
#include "main/main.h"
#include "winmain/platform.h"

int main(int argc, char** argv)
{
    PL_RedirectOutput();
    return console_main(argc, argv);
}
