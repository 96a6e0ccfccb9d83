// Fuzz target: the configuration file, read by the game's own routine, the
// settings it gives used where play and the custom-controls screen use
// them (held keys by binding, joystick buttons by binding, key names), and
// written back. Input: the configuration file.
#include <cstring>

#include "fuzz_common.h"
#include "in/in.h"
#include "main/config.h"
#include "main/params.h"
#include "main/records.h"
#include "play/controls.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFileArguments(argc, argv, 0);
    FuzzSetUp(true);
    std::strcpy(configname, "config.kq6");
    MousePresent = true;
    JoyNumButtons = NUMBUTTONJOY;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzWriteFile("config.kq6", data, size);
    static volatile unsigned sink;
    try
    {
        ReadConfig();
        std::memset(Keyboard, 1, sizeof Keyboard);
        tics = 1;
        PollKeyboardButtons();
        PollKeyboardMove();
        JoystickButtons(-1);
        for (int32_t code : buttonscan)
            sink = sink + static_cast<unsigned>(std::strlen(IN_GetScanName(code)));
        for (int32_t code : dirscan)
            sink = sink + static_cast<unsigned>(std::strlen(IN_GetScanName(code)));
        WriteConfig();
    }
    catch (const FuzzQuit&)
    {
    }
    return 0;
}
