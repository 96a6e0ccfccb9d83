// The 3D view's side of the threads that share a frame (vl/vl_threads.h):
// how many parts a drawing pass is split into for the current view. Each
// part writes only pixels of its own, so the picture is the same for any
// number of parts. The casting, the sprite collection and everything that
// touches the game's state stay on the calling thread.
#include "draw/draw.h"
#include "draw/draw_local.h"
#include "vl/vl_threads.h"

static_assert(DRAW_MAXPARTS == VL_MAXTHREADS, "a pass has one part for each thread");

namespace
{

constexpr int64_t SMALLVIEW =
    800 * 500; // views smaller than this are drawn on the calling thread alone

// The parts the current view is drawn in: one for each thread, each with
// its own scratch.
int PartsForView()
{
    // Waking the threads costs more than a small view takes to draw.
    if (static_cast<int64_t>(viewwidth) * viewheight < SMALLVIEW)
        return 1;
    return VL_ThreadCount();
}

} // namespace

void DrawL_RunParallel(void (*fn)(int part, int parts))
{
    VL_RunParts(fn, PartsForView());
}

void DrawL_WakeThreads()
{
    // They wake while the calling thread casts, and are ready for the
    // frame's first pass.
    const int parts = PartsForView();
    if (parts > 1)
        VL_WakeThreads(parts);
}

void DrawInParts(void (*fn)(int part, int parts))
{
    DrawL_RunParallel(fn);
}

void DrawL_StopThreads()
{
    VL_StopThreads();
}

void DrawL_ResetThreads()
{
    // The pool itself is the platform's (VL_ResetState); the view's part is
    // that no worker draws while the view's tables go.
    VL_StopThreads();
}
