// brenmoor-bench: times the 3D view. Renders fixed viewpoints of the default
// levels - a long corridor, a big room full of sprites, standing against a
// wall - at several screen sizes and prints, per scene and size, the median
// time of a full 3D frame beside a bare clear of the same buffer, the
// presentation of that buffer on a 32-bit display surface and SDL's own
// blit of it there. Then, per size, a demo of recorded play timed as
// --timedemo times it: the whole game's cost per frame (controls, doors,
// actors, the frame and its presentation) beside the 3D view's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "act1/act1.h"
#include "ca/ca.h"
#include "draw/draw.h"
#include "draw/draw_local.h"
#include "draw/message.h"
#include "draw/view.h"
#include "floorceiling/floorceiling.h"
#include "game/demo_run.h"
#include "in/in.h"
#include "main/codes_graphics.h"
#include "play/play.h"
#include "vh/vh.h"
#include "vl/vl.h"
#include "view_session.h"

namespace
{

const char kUsage[] =
    "Usage: brenmoor-bench [--data DIR] [--reps N] [--threads N] [--viewsize 20|21]\n"
    "                      [--sizes WxH,WxH,...] [--passes] [--best] [--demo FILE|none]\n"
    "Times the 3D view of fixed viewpoints of the default levels. Without --data the\n"
    "default artwork and levels are made for the run. --threads 0 (the default) lets the\n"
    "renderer choose; 1 draws on one thread. --passes adds a line per scene and size\n"
    "with the median time of the frame's passes (walls with the flat floor and\n"
    "ceiling, textured floor and ceiling, sprites, the rest: messages and weapon).\n"
    "--best prints the fastest run of each figure instead of the median.\n"
    "--demo FILE times a recorded demo at each size as --timedemo does (default: the\n"
    "corpus demo tests/demos/level00-pushwall.kq6 of the source tree; --demo none skips it).\n";

struct Scene
{
    const char* name;
    int level;
    double x, y;
    int angle;
    int minsprites;     // statics are added to the room until this many are drawn
    int x0, y0, x1, y1; // the room the statics go in
};

const Scene kScenes[] = {
    {"corridor", 3, 1.5, 7.5, 0, 0, 0, 0, 0, 0},
    {"room", 1, 3.5, 11.5, 4, 32, 4, 6, 40, 15},
    {"wall", 1, 1.36, 9.5, 180, 0, 0, 0, 0, 0},
};

struct Size
{
    unsigned w, h;
};

// With --best the figures are the fastest of the runs rather than the
// median: on a machine shared with other work the fastest run is the
// steadier measure of a change.
bool best = false;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return best ? v[0] : v[v.size() / 2];
}

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

int SpritesDrawn()
{
    tics = 1;
    RenderThreeDView();
    return static_cast<int>(visptr - vislist);
}

// Fills the room with scenery on a lattice of free tiles until the view
// holds enough sprites.
void AddScenery(const Scene& s)
{
    static const int kinds[] = {1, 2, 4, 3};
    int k = 0;
    for (int y = s.y0; y <= s.y1 && SpritesDrawn() < s.minsprites; y += 2)
    {
        for (int x = s.x0 + (y / 2) % 2; x <= s.x1; x += 3)
        {
            if (tilemap[x][y] || actorat[x][y] || (x == player->tilex && y == player->tiley))
                continue;
            bool taken = false;
            for (statstruct* st = statobjlist; st < laststatobj; st++)
                taken |= st->tilex == x && st->tiley == y;
            if (taken)
                continue;
            SpawnStatic(x, y, kinds[k++ % 4]);
        }
    }
}

// The passes of a frame as the frame refresh runs them, timed one by one;
// the last is the rest of the frame: messages, banner, status line and
// weapon.
void TimePasses(const Scene& s, unsigned w, unsigned h, int reps)
{
    std::vector<double> walls, floors, sprites, rest;
    for (int r = 0; r < reps; r++)
    {
        std::memset(spotvis, 0, sizeof(spotvis));
        spotvis[player->tilex][player->tiley] = 1;
        uint8_t* pixels = VL_LockSurface(screenBuffer);
        vbufPitch = bufferPitch;
        vbuf = pixels + static_cast<size_t>(viewscreeny) * bufferPitch + viewscreenx;
        CalcViewVariables();
        tics = 1;
        DrawL_WakeThreads(); // as the frame refresh does before it casts
        auto t0 = std::chrono::steady_clock::now();
        DrawL_ClearAndWallRefresh();
        auto t1 = std::chrono::steady_clock::now();
        DrawFloorAndCeiling(vbuf, vbufPitch, min_wallheight);
        auto t2 = std::chrono::steady_clock::now();
        DrawScaleds();
        auto t3 = std::chrono::steady_clock::now();
        DrawMessageLayers();
        DrawHltMessage();
        DrawPlayerWeapon();
        auto t4 = std::chrono::steady_clock::now();
        VL_UnlockSurface(screenBuffer);
        vbuf = nullptr;
        walls.push_back(Ms(t0, t1));
        floors.push_back(Ms(t1, t2));
        sprites.push_back(Ms(t2, t3));
        rest.push_back(Ms(t3, t4));
        // Between frames, what the whole-frame loop does between them: the
        // presentation and the clear leave the caches as a game's frame
        // finds them.
        VH_UpdateScreen();
        VL_RestThreads();
        std::memset(VL_LockSurface(screenBuffer), r & 0xFF, static_cast<size_t>(bufferPitch) * h);
        VL_UnlockSurface(screenBuffer);
    }
    std::printf("# passes scene=%s size=%ux%u walls_ms=%.3f floor_ms=%.3f sprites_ms=%.3f "
                "rest_ms=%.3f\n",
                s.name, w, h, Median(walls), Median(floors), Median(sprites), Median(rest));
}

// The demo played as --timedemo plays it, whole frames of the game with no
// waits, `reps` times over; the median run's time per frame.
void TimeDemo(const std::string& demo, unsigned w, unsigned h, int reps)
{
    std::vector<double> perframe;
    demoresult r{};
    for (int i = 0; i < std::max(1, reps / 10); i++)
    {
        r = PlayDemo(demo.c_str(), true);
        perframe.push_back(r.frames ? r.seconds * 1000 / r.frames : 0);
    }
    const double ms = Median(perframe);
    const size_t slash = demo.rfind('/');
    std::printf("timedemo=%s size=%ux%u frames=%d game_ms=%.3f fps=%.0f checksum=%08X\n",
                demo.c_str() + (slash == std::string::npos ? 0 : slash + 1), w, h, r.frames, ms,
                ms > 0 ? 1000 / ms : 0.0, r.checksum);
}

// The game's presentation of the buffer, and SDL's own blit of it onto the
// same display surface, for comparison.
double Present()
{
    auto t0 = std::chrono::steady_clock::now();
    VH_UpdateScreen();
    return Ms(t0, std::chrono::steady_clock::now());
}

double SdlBlit()
{
    auto t0 = std::chrono::steady_clock::now();
    VL_ScreenToScreen(screenBuffer, screen);
    VL_UpdateSurface(screen);
    return Ms(t0, std::chrono::steady_clock::now());
}

} // namespace

int main(int argc, char** argv)
{
    std::string data;
    int reps = 31, threads = 0, viewsizearg = FULLSCREEN_VIEW;
    bool passes = false;
    std::string demo = BRENMOOR_SOURCE_DIR "/tests/demos/level00-pushwall.kq6";
    std::vector<Size> sizes = {{640, 400}, {1920, 1200}, {3840, 2400}};
    for (int i = 1; i < argc; i++)
    {
        const char* a = argv[i];
        if (!std::strcmp(a, "--help"))
        {
            std::fputs(kUsage, stdout);
            return 0;
        }
        else if (!std::strcmp(a, "--passes"))
            passes = true;
        else if (!std::strcmp(a, "--best"))
            best = true;
        else if (!std::strcmp(a, "--data") && i + 1 < argc)
            data = argv[++i];
        else if (!std::strcmp(a, "--demo") && i + 1 < argc)
        {
            demo = argv[++i];
            if (demo == "none")
                demo.clear();
        }
        else if (!std::strcmp(a, "--reps") && i + 1 < argc)
            reps = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(a, "--threads") && i + 1 < argc)
            threads = std::max(0, std::atoi(argv[++i]));
        else if (!std::strcmp(a, "--viewsize") && i + 1 < argc)
            viewsizearg = std::atoi(argv[++i]) == STATUSBAR_VIEW ? STATUSBAR_VIEW : FULLSCREEN_VIEW;
        else if (!std::strcmp(a, "--sizes") && i + 1 < argc)
        {
            sizes.clear();
            std::string list = argv[++i];
            size_t pos = 0;
            while (pos < list.size())
            {
                size_t comma = list.find(',', pos);
                std::string item =
                    list.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
                Size s{};
                if (std::sscanf(item.c_str(), "%ux%u", &s.w, &s.h) != 2 || s.w < 320 || s.h < 200)
                {
                    std::fprintf(stderr, "brenmoor-bench: bad size %s\n", item.c_str());
                    return 2;
                }
                sizes.push_back(s);
                pos = comma == std::string::npos ? list.size() : comma + 1;
            }
        }
        else
        {
            std::fprintf(stderr, "brenmoor-bench: unknown option %s\n\n%s", a, kUsage);
            return 2;
        }
    }

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    viewkit::InstallToolQuit();
    // A relative demo file is found where it was named, before the data
    // folder becomes the working folder.
    if (!demo.empty())
        demo = std::filesystem::absolute(demo).string();
    viewkit::OpenData(data);
    drawthreads = threads;

    std::printf(
        "# brenmoor-bench: %s data, view size %d, %d reps, drawthreads %d (machine has %u)\n",
        data.empty() ? "default" : data.c_str(), viewsizearg, reps, threads,
        std::thread::hardware_concurrency());
    for (const Size& size : sizes)
    {
        viewkit::OpenScreen(size.w, size.h, 32, viewsizearg);
        for (const Scene& s : kScenes)
        {
            viewkit::StartLevel(s.level, 3, 1);
            viewkit::PlacePlayer(s.x, s.y, s.angle);
            if (s.minsprites)
                AddScenery(s);
            int drawn = SpritesDrawn();
            SpritesDrawn();

            uint8_t* pixels = VL_LockSurface(screenBuffer);
            const size_t bytes = static_cast<size_t>(bufferPitch) * size.h;
            std::vector<double> frame, clear, present, sdlblit;
            for (int r = 0; r < reps; r++)
            {
                auto t0 = std::chrono::steady_clock::now();
                tics = 1;
                RenderThreeDView();
                auto t1 = std::chrono::steady_clock::now();
                // The game's present and SDL's blit of the same frame, taking
                // turns at going first so that neither always finds the
                // buffer fresh from the drawing.
                double ours, theirs;
                if (r & 1)
                {
                    theirs = SdlBlit();
                    ours = Present();
                }
                else
                {
                    ours = Present();
                    theirs = SdlBlit();
                }
                VL_RestThreads(); // as the frame refresh does once it presented
                auto t2 = std::chrono::steady_clock::now();
                std::memset(pixels, r & 0xFF, bytes);
                auto t3 = std::chrono::steady_clock::now();
                frame.push_back(Ms(t0, t1));
                present.push_back(ours);
                sdlblit.push_back(theirs);
                clear.push_back(Ms(t2, t3));
            }
            VL_UnlockSurface(screenBuffer);
            double f = Median(frame), c = Median(clear), p = Median(present), b = Median(sdlblit);
            std::printf("scene=%s size=%ux%u frame_ms=%.3f clear_ms=%.3f present_ms=%.3f "
                        "sdl_blit_ms=%.3f ratio=%.2f\n",
                        s.name, size.w, size.h, f, c, p, b, c > 0 ? f / c : 0.0);
            if (passes)
                TimePasses(s, size.w, size.h, reps);
            std::fprintf(stderr, "#   %s at %ux%u: %d sprites drawn\n", s.name, size.w, size.h,
                         drawn);
            std::fflush(stdout);
        }
        if (!demo.empty())
        {
            // The play screen and the game's input, as the game has them.
            IN_Startup();
            CA_CacheGrChunk(STATUSBAR_PIC);
            LoadLatchMem();
            InitRedShifts();
            TimeDemo(demo, size.w, size.h, reps);
            IN_Shutdown();
            std::fflush(stdout);
        }
    }
    return 0;
}
