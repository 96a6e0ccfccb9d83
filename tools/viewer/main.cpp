// brenmoor-view: draws one frame of a level's 3D view, as the game would,
// and saves the screen buffer as a bitmap; optionally shows it in a window.
// For looking at levels, textures and sprites without playing.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "ca/ca.h" // NUMMAPS
#include "draw/draw.h"
#include "game/demo.h"
#include "winmain/clock.h"
#include "vh/vh.h"
#include "vl/vl.h"
#include "view_session.h"

namespace
{

// The ranges and defaults in this text are repeated in main's initial values and checks, so a
// change to one needs the same change in the other.
const char kUsage[] =
    "Usage: brenmoor-view [options]\n"
    "Draws one frame of a level's 3D view and saves the screen buffer.\n"
    "\n"
    "  --data DIR           the data set (default: the default artwork and levels,\n"
    "                       made for the run)\n"
    "  --level N            map slot 0..59 of episode 0 (default 0)\n"
    "  --pos X Y ANGLE      player position in tiles and facing in degrees\n"
    "                       (0 east, 90 north; default: the level's start)\n"
    "  --size WxH           screen size in pixels (default 640x400)\n"
    "  --viewsize 20|21     view above the status bar, or the whole screen (default 21)\n"
    "  --difficulty 0..3    which actors are placed (default 3, all)\n"
    "  --weapon N|none      weapon in hand, 0..7 (default 1)\n"
    "  --compass            draw the compass\n"
    "  --doors POS          every door slid open by POS, 0 (closed) .. 65535 (open)\n"
    "  --frames N           frames drawn before the saved one (default 1)\n"
    "  --threads N          drawing threads, 0 = automatic (default 0)\n"
    "  --out FILE           save the buffer as a 256-colour bitmap\n"
    "  --show SECONDS       also show the frame in a window for that long\n";

// Accepts a decimal number only if it fills the whole string: "12" passes, "12x" and "" fail. On
// failure *out keeps its old value, so a default survives.
bool ParseInt(const char* s, int* out)
{
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!*s || *end)
        return false;
    *out = static_cast<int>(v);
    return true;
}

// A null problem means the user asked for help: the text goes to standard output and the exit code
// is 0. Otherwise the message and the text go to standard error and the code is 2.
int Usage(const char* problem)
{
    if (problem)
        std::fprintf(stderr, "brenmoor-view: %s\n\n", problem);
    std::fputs(kUsage, problem ? stderr : stdout);
    return problem ? 2 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string data, out;
    int level = 0, difficulty = 3, weapon = 1, frames = 1, threads = 0, size = FULLSCREEN_VIEW;
    unsigned width = 640, height = 400;
    bool havepos = false, showcompass = false;
    int doors = -1;
    double px = 0, py = 0;
    int pangle = 0;
    double show = 0;

    for (int i = 1; i < argc; i++)
    {
        const char* a = argv[i];
        auto need = [&](int n) { return i + n < argc; };
        if (!std::strcmp(a, "--help"))
            return Usage(nullptr);
        else if (!std::strcmp(a, "--data") && need(1))
            data = argv[++i];
        else if (!std::strcmp(a, "--out") && need(1))
            out = argv[++i];
        else if (!std::strcmp(a, "--level") && need(1))
        {
            if (!ParseInt(argv[++i], &level) || level < 0 || level >= NUMMAPS)
                return Usage("--level needs a map slot 0..59");
        }
        else if (!std::strcmp(a, "--difficulty") && need(1))
        {
            if (!ParseInt(argv[++i], &difficulty) || difficulty < 0 || difficulty > 3)
                return Usage("--difficulty needs 0..3");
        }
        else if (!std::strcmp(a, "--weapon") && need(1))
        {
            ++i;
            if (!std::strcmp(argv[i], "none"))
                weapon = -1;
            else if (!ParseInt(argv[i], &weapon) || weapon < 0 || weapon > 7)
                return Usage("--weapon needs 0..7 or none");
        }
        else if (!std::strcmp(a, "--frames") && need(1))
        {
            if (!ParseInt(argv[++i], &frames) || frames < 1)
                return Usage("--frames needs a positive number");
        }
        else if (!std::strcmp(a, "--threads") && need(1))
        {
            if (!ParseInt(argv[++i], &threads) || threads < 0)
                return Usage("--threads needs a number");
        }
        else if (!std::strcmp(a, "--viewsize") && need(1))
        {
            if (!ParseInt(argv[++i], &size) || (size != STATUSBAR_VIEW && size != FULLSCREEN_VIEW))
                return Usage("--viewsize needs 20 or 21");
        }
        else if (!std::strcmp(a, "--size") && need(1))
        {
            if (std::sscanf(argv[++i], "%ux%u", &width, &height) != 2 || width < 320 ||
                height < 200 || width > 8192 || height > 8192)
                return Usage("--size needs WxH, at least 320x200");
        }
        else if (!std::strcmp(a, "--pos") && need(3))
        {
            px = std::atof(argv[++i]);
            py = std::atof(argv[++i]);
            if (!ParseInt(argv[++i], &pangle))
                return Usage("--pos needs X Y ANGLE");
            havepos = true;
        }
        else if (!std::strcmp(a, "--doors") && need(1))
        {
            if (!ParseInt(argv[++i], &doors) || doors < 0 || doors > 65535)
                return Usage("--doors needs 0..65535");
        }
        else if (!std::strcmp(a, "--compass"))
            showcompass = true;
        else if (!std::strcmp(a, "--show") && need(1))
            show = std::atof(argv[++i]);
        else
            return Usage((std::string("unknown or incomplete option ") + a).c_str());
    }

    viewkit::InstallToolQuit();
    // Without --show nothing needs a window.
    if (show <= 0)
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The data set becomes the working folder; the picture goes where the
    // caller meant.
    std::string outpath = out.empty() ? out : std::filesystem::absolute(out).string();

    viewkit::OpenData(data);
    viewkit::OpenScreen(width, height, 0, size);
    viewkit::StartLevel(level, difficulty, weapon);
    if (havepos)
        viewkit::PlacePlayer(px, py, pangle);
    compass = showcompass;
    if (doors >= 0)
        for (int d = 0; d < doornum; d++)
            doorposition[d] = static_cast<uint16_t>(doors);
    drawthreads = threads;

    std::printf("level %d, player at %.3f %.3f facing %d, view %dx%d of %ux%u\n", level,
                player->x / 65536.0, player->y / 65536.0, player->angle, viewwidth, viewheight,
                width, height);

    for (int f = 0; f < frames; f++)
    {
        tics = 1;
        RenderThreeDView();
    }
    int seen = 0;
    for (objstruct* ob = player->next; ob; ob = ob->next)
        seen += (ob->flags & OBF_VISIBLE) != 0;
    std::printf("%d sprite records drawn, %d actors in view\n", static_cast<int>(visptr - vislist),
                seen);

    if (!outpath.empty())
    {
        if (!VL_SaveBufferBMP(outpath.c_str()))
        {
            std::fprintf(stderr, "brenmoor-view: cannot write %s\n", outpath.c_str());
            return 1;
        }
        std::printf("saved %s\n", outpath.c_str());
    }
    if (show > 0)
    {
        uint32_t until = PL_GetTicks() + static_cast<uint32_t>(show * 1000);
        while (PL_GetTicks() < until)
        {
            VH_UpdateScreen();
            PL_Delay(50);
        }
    }
    return 0;
}
