// Placeholder for the configuration file until its module lands: no file is
// read or written, and the built-in settings that depend on the machine are
// applied (the mouse and the joystick are used when present).
#include "in/in.h"
#include "main/config.h"
#include "play/controls.h"

void ReadConfig()
{
    mouseenabled = MousePresent;
    joystickenabled = IN_JoyPresent();
}

int WriteConfig()
{
    return 0;
}
