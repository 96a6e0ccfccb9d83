// The game in a real window: a private X server (Xvfb) is started for the
// test, the sign-on and start-up screens are drawn into an SDL window on it,
// and what the X server holds in the window is compared, pixel by pixel,
// with the screen buffer seen through the palette. Then the game's own
// binary is started on the same server in the default data set, and its
// window must show the same start-up screen with its indicators.
//
// Skipped when Xvfb is not installed (scripts/install-deps.sh installs it).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ca/ca.h"
#include "in/in.h"
#include "main/params.h"
#include "main/main.h"
#include "main/signon.h"
#include "pm/pm.h"
#include "support/default_dataset.h"
#include "support/test_support.h"
#include "support/xserver.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

using Clock = std::chrono::steady_clock;

// RGB triples, row by row.
using Image = std::vector<uint8_t>;

// What the X server shows in a rectangle of a window, as RGB.
bool Grab(Display* dpy, Window w, int x, int y, int width, int height, Image& out)
{
    XImage* img = XGetImage(dpy, w, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!img)
        return false;
    auto channel = [](unsigned long pixel, unsigned long mask)
    {
        int shift = 0;
        while (mask && !(mask & 1))
        {
            mask >>= 1;
            shift++;
        }
        unsigned long v = (pixel >> shift) & mask;
        return static_cast<uint8_t>(mask == 0xff ? v : v * 255 / (mask ? mask : 1));
    };
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    size_t i = 0;
    for (int py = 0; py < height; py++)
        for (int px = 0; px < width; px++)
        {
            unsigned long pixel = XGetPixel(img, px, py);
            out[i++] = channel(pixel, img->red_mask);
            out[i++] = channel(pixel, img->green_mask);
            out[i++] = channel(pixel, img->blue_mask);
        }
    XDestroyImage(img);
    return true;
}

// The screen buffer through the colours it is shown with.
Image BufferImage()
{
    Image out;
    const SDL_Palette* pal = screenBuffer->format->palette;
    for (int y = 0; y < screenBuffer->h; y++)
    {
        const uint8_t* row =
            static_cast<const uint8_t*>(screenBuffer->pixels) + y * screenBuffer->pitch;
        for (int x = 0; x < screenBuffer->w; x++)
        {
            const SDL_Color& c = pal->colors[row[x]];
            out.insert(out.end(), {c.r, c.g, c.b});
        }
    }
    return out;
}

// Where two images differ first, or "" when they are the same.
std::string FirstDifference(const Image& a, const Image& b, int width)
{
    if (a.size() != b.size())
        return "sizes differ";
    for (size_t i = 0; i < a.size(); i += 3)
        if (std::memcmp(&a[i], &b[i], 3) != 0)
        {
            size_t p = i / 3;
            return "first at (" + std::to_string(p % static_cast<size_t>(width)) + ", " +
                   std::to_string(p / static_cast<size_t>(width)) + ")";
        }
    return "";
}

// SDL's window in this process, on its own connection.
Window OwnWindow()
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1)
        return 0;
    return info.info.x11.window;
}

// The window's contents must match the buffer; the server may be a moment
// behind the last update.
void ExpectWindowShowsBuffer(Display* dpy, const char* what)
{
    Image expected = BufferImage();
    Window w = OwnWindow();
    ASSERT_NE(w, 0u);
    std::string diff = "nothing grabbed";
    for (int attempt = 0; attempt < 20 && !diff.empty(); attempt++)
    {
        XSync(dpy, False);
        Image shown;
        if (Grab(dpy, w, 0, 0, screenBuffer->w, screenBuffer->h, shown))
            diff = FirstDifference(shown, expected, screenBuffer->w);
        if (!diff.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(diff, "") << what;
}

// A top-level window of another client, found by its title.
Window FindWindow(Display* dpy, Window parent, const char* title)
{
    Window root, up, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, parent, &root, &up, &children, &n))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < n && !found; i++)
    {
        char* name = nullptr;
        if (XFetchName(dpy, children[i], &name) && name)
        {
            if (!std::strcmp(name, title))
                found = children[i];
            XFree(name);
        }
        if (!found)
            found = FindWindow(dpy, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

TEST(GameWindow, ShowsTheSignOnAndStartupScreensAsTheBufferHoldsThem)
{
    if (!OnPath("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
    XServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);

    // The default data set, for the start-up screen; a copy, as the game
    // writes into the folder it plays in.
    TempDir data, bin;
    CopySharedDefaultDataSet(data.path());

    Display* dpy = XOpenDisplay(server.display().c_str());
    ASSERT_NE(dpy, nullptr);

    // This process, as start-up does it, in a 640 x 400 window.
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    screenWidth = 640;
    screenHeight = 400;
    screenBits = 0;
    fullscreen = false;
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(data.path());
    CheckForEpisodes();
    SignonScreen();
    ExpectWindowShowsBuffer(dpy, "sign-on screen");

    VH_Startup();
    IN_Startup();
    PM_Startup();
    CA_Startup();
    US_Startup();
    FinishSignon(STARTUP_PIC);
    IntroScreen();
    ExpectWindowShowsBuffer(dpy, "start-up screen");
    Image startup = BufferImage();
    ShutdownKel();
    SDL_Quit();
    std::filesystem::current_path(before);

    // The game itself, in a window of the same size: while it waits on the
    // start-up screen, its window must show exactly that picture.
    std::string exe = bin.file("brenmoor");
    std::filesystem::copy_file(BRENMOOR_BINARY, exe);
    pid_t game = fork();
    if (game == 0)
    {
        if (chdir(data.path().c_str()) != 0)
            _exit(127);
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        execl(exe.c_str(), exe.c_str(), "--windowed", "--res", "640", "400", "--nosound",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(game, 0);
    std::string diff = "no window titled \"Kestrath 3D\"";
    auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < deadline && !diff.empty())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (waitpid(game, nullptr, WNOHANG) == game)
        {
            game = -1;
            diff = "the game ended before showing the start-up screen";
            break;
        }
        Window w = FindWindow(dpy, DefaultRootWindow(dpy), "Kestrath 3D");
        if (!w)
            continue;
        XWindowAttributes at;
        if (!XGetWindowAttributes(dpy, w, &at) || at.map_state != IsViewable)
            continue;
        int rx, ry;
        Window child;
        XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &rx, &ry, &child);
        Image shown;
        if (rx < 0 || ry < 0 || rx + 640 > 1024 || ry + 400 > 768 ||
            !Grab(dpy, DefaultRootWindow(dpy), rx, ry, 640, 400, shown))
            continue;
        diff = FirstDifference(shown, startup, 640);
    }
    if (game > 0)
    {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    EXPECT_EQ(diff, "") << "the game's window";
    XCloseDisplay(dpy);
}
