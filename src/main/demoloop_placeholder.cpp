// Placeholder for the title loop until the game can be played: with nothing
// to show yet, the program ends normally after start-up.
#include "main/demoloop.h"

#include "main/main.h"

void DemoLoop()
{
    Quit(nullptr);
}
