// The sign-on screens of start-up: the built-in picture shown as soon as the
// display opens, then the start-up screen from the graphics file with its
// indicators while the modules come up. They draw through the video and
// pictures modules and must not load anything but the one full screen.
#include "main/signon.h"

#include <cstring>

#include "ca/ca.h"
#include "ca/ca_screen.h"
#include "in/in.h"
#include "main/main.h"
#include "vh/vh.h"
#include "vl/vl.h"

uint8_t signon[SIGNON_SIZE];

namespace
{

// Converted once: a second conversion would scramble it.
bool converted;

} // namespace

void SignonScreen()
{
    VL_SetVGAPlaneMode();

    if (!converted)
    {
        BuildSignonPicture(signon);
        VL_MungePic(signon, 320, 200);
        converted = true;
    }
    VL_MemToScreen(signon, 320, 200, 0, 0);
    VH_UpdateScreen();
}

void MainL_ResetSignon()
{
    std::memset(signon, 0, sizeof(signon));
    converted = false;
}

void FinishSignon(int chunk)
{
    CA_CacheScreen(chunk);
    VH_UpdateScreen();
}

void IntroScreen()
{
    // Three columns of ten bars, rising from dark to light green.
    for (int i = 0; i < 10; i++)
    {
        VWB_Bar(49, 163 - 8 * i, 6, 5, 108 - i);
        VWB_Bar(89, 163 - 8 * i, 6, 5, 108 - i);
        VWB_Bar(129, 163 - 8 * i, 6, 5, 108 - i);
    }

    // The devices found: mouse, joystick, and two that are always there.
    if (MousePresent)
        VWB_Bar(164, 82, 12, 2, 14);
    if (IN_JoyPresent())
        VWB_Bar(164, 105, 12, 2, 14);
    VWB_Bar(164, 128, 12, 2, 14);
    VWB_Bar(164, 151, 12, 2, 14);

    VH_UpdateScreen();
}
