// Fuzz target: the article layout engine. Input: the article's bytes. The
// pages are counted and their pictures loaded, then every page is laid out
// onto a 640 x 400 screen buffer (SDL's dummy video driver), and the layout
// pages back and lays the first pages out again. A small picture table
// stands in for the graphics file: the frame, pictures of several sizes,
// one whose table entry does not fit its data and one of negative width;
// every other chunk is absent. Timed pictures wait on a clock that a key
// pressed at every look at the input cuts short at once.
#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "ca/ca.h"
#include "fuzz_common.h"
#include "in/in.h"
#include "in/in_events.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "text/text.h"
#include "vh/vh.h"
#include "vl/vl.h"

namespace
{

std::vector<pictabletype> sizes(NUMPICS, pictabletype{0, 0});

void Picture(int chunk, int16_t w, int16_t h, size_t bytes)
{
    sizes[static_cast<size_t>(chunk - STARTPICS)] = {w, h};
    grsegs[chunk] = static_cast<uint8_t*>(std::calloc(bytes ? bytes : 1, 1));
    grsegsize[chunk] = static_cast<int32_t>(bytes);
    for (size_t i = 0; i < bytes; i++)
        grsegs[chunk][i] = static_cast<uint8_t>(i * 7);
}

// A font whose characters 33..126 are small blocks of varying width.
void Font()
{
    std::vector<uint8_t> f(FONT_HEADER_SIZE, 0);
    f[0] = 8;
    for (int c = 33; c < 127; c++)
    {
        int w = 3 + c % 5;
        size_t at = f.size();
        f[FONT_LOCATIONS + 2 * c] = static_cast<uint8_t>(at);
        f[FONT_LOCATIONS + 2 * c + 1] = static_cast<uint8_t>(at >> 8);
        f[FONT_WIDTHS + c] = static_cast<uint8_t>(w);
        for (int i = 0; i < 8 * w; i++)
            f.push_back(static_cast<uint8_t>(i % 3 != 0));
    }
    grsegs[STARTFONT] = static_cast<uint8_t*>(std::malloc(f.size()));
    std::copy(f.begin(), f.end(), grsegs[STARTFONT]);
    grsegsize[STARTFONT] = static_cast<int32_t>(f.size());
}

// Every look at the input finds a key going down.
int KeyEveryTime(SDL_Event* event)
{
    *event = SDL_Event{};
    event->type = SDL_KEYDOWN;
    event->key.keysym.sym = SDLK_SPACE;
    return 1;
}
int pendingKey;
int OneKeyAtATime(SDL_Event* event)
{
    pendingKey = !pendingKey;
    return pendingKey ? KeyEveryTime(event) : 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp(false);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0)
        std::abort();
    screenWidth = 640;
    screenHeight = 400;
    fullscreen = false;
    VL_SetVGAPlaneMode();
    VH_Startup();
    PL_UseFakeClock(true);
    INL_PollEvent = OneKeyAtATime;

    for (int c = 0; c <= NUMCHUNKS; c++)
        grstarts[c] = -1;
    pictable = sizes.data();
    Font();
    Picture(ARTFRAME_TOP_PIC, 320, 8, 320 * 8);
    Picture(ARTFRAME_LEFT_PIC, 8, 192, 8 * 192);
    Picture(ARTFRAME_RIGHT_PIC, 8, 192, 8 * 192);
    Picture(ARTFRAME_BOTTOM_PIC, 304, 24, 304 * 24);
    Picture(10, 16, 16, 16 * 16);
    Picture(11, 100, 40, 100 * 40);
    Picture(12, 320, 200, 320 * 200);
    Picture(13, 64, 64, 16);  // its table entry does not fit its data
    Picture(14, -8, 8, 64);   // a negative width
    Picture(15, 6, 3, 6 * 3); // not a multiple of 4 wide
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 40000)
        return 0;
    // Exactly the input's bytes, so that a read past them is seen.
    std::vector<char> article(data, data + size);
    fontcolor = 0;
    try
    {
        SetArticle(article.data(), static_cast<int32_t>(article.size()));
        CacheLayoutGraphics();
        for (int page = 0; page < numpages && page < 64; page++)
            PageLayout(true);
        BackPage();
        BackPage();
        PageLayout(false);
    }
    catch (const FuzzQuit&)
    {
    }
    SetArticle(nullptr, 0);
    return 0;
}
