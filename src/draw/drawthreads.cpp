// The threads that share the drawing of a frame. A frame's drawing passes
// (the posts, the sprites, the weapon) are split into parts, each writing
// only pixels of its own, so the picture is the same for any number of
// parts. The casting, the sprite collection and everything
// that touches the game's state stay on the calling thread; the workers only
// write pixels, never allocate, and never stop the program.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "draw/draw.h"
#include "draw/draw_local.h"

constexpr int32_t DRAWTHREADS_AT_LOAD = 0; // as many as the machine has cores
int32_t drawthreads = DRAWTHREADS_AT_LOAD;

namespace
{

constexpr int64_t SMALLVIEW =
    800 * 500; // views smaller than this are drawn on the calling thread alone

// A thread waiting for work first watches for it this long before it
// sleeps. Waking a sleeping thread takes the system a tenth of a millisecond
// or more, several times a frame; the passes of a frame come closer together
// than this, the frames themselves (with the presentation between) further
// apart.
constexpr auto SPINTIME = std::chrono::microseconds(1500);

std::mutex poolmutex;
std::condition_variable wakeup;
std::condition_variable finished;
std::thread* workers[DRAW_MAXPARTS - 1];
int numworkers;
bool atexitset;
unsigned nudges; // moved on (under the lock) to wake sleeping workers without a job

// The job: written by the calling thread before it moves jobgeneration on
// (release), read by the workers after they see the move (acquire).
void (*jobfn)(int, int);
int jobparts = 1;
std::atomic<unsigned> jobgeneration{0};
std::atomic<int> jobpending{0};
std::atomic<bool> stopflag{false};

inline void Pause()
{
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Watches until ready() holds or SPINTIME has passed; true if it holds.
template <typename Ready> bool SpinFor(Ready ready)
{
    const auto until = std::chrono::steady_clock::now() + SPINTIME;
    for (;;)
    {
        for (int i = 0; i < 64; i++)
        {
            if (ready())
                return true;
            Pause();
        }
        if (std::chrono::steady_clock::now() >= until)
            return ready();
    }
}

// A worker starts having seen the job of its birth: a thread added after
// earlier jobs would otherwise take the last of them for a new one, run it
// again beside the calling thread and count itself done for a job it had
// not started.
void WorkerLoop(int index, unsigned seen)
{
    for (;;)
    {
        auto moved = [&]
        {
            return stopflag.load(std::memory_order_acquire) ||
                   jobgeneration.load(std::memory_order_acquire) != seen;
        };
        while (!SpinFor(moved))
        {
            // Asleep until a job, or a nudge that starts the watch again.
            std::unique_lock<std::mutex> lock(poolmutex);
            const unsigned nudged = nudges;
            wakeup.wait(lock, [&] { return moved() || nudges != nudged; });
        }
        if (stopflag.load(std::memory_order_acquire))
            return;
        seen = jobgeneration.load(std::memory_order_acquire);
        void (*fn)(int, int) = jobfn;
        const int n = jobparts;
        if (index + 1 < n)
            fn(index + 1, n);
        if (jobpending.fetch_sub(1, std::memory_order_acq_rel) == 1)
        {
            // Under the lock, so that a calling thread about to sleep on
            // the count cannot miss it reaching 0.
            std::lock_guard<std::mutex> lock(poolmutex);
            finished.notify_one();
        }
    }
}

int ResolveParts()
{
    // The machine's count is asked once: the system reads it from a file
    // each time, and every pass of every frame needs it.
    static const int machine = []
    {
        const unsigned hw = std::thread::hardware_concurrency();
        return hw ? static_cast<int>(hw) : 1;
    }();
    int n = drawthreads <= 0 ? machine : drawthreads;
    if (n > DRAW_MAXPARTS)
        n = DRAW_MAXPARTS;
    return n;
}

// The parts the current view is drawn in.
int PartsForView()
{
    // Waking the threads costs more than a small view takes to draw.
    if (static_cast<int64_t>(viewwidth) * viewheight < SMALLVIEW)
        return 1;
    return ResolveParts();
}

// Starts workers until there are enough for n parts. Only when the number
// of threads grows, never in a steady run of frames.
void EnsureWorkers(int n)
{
    if (n - 1 <= numworkers)
        return;
    if (!atexitset)
    {
        std::atexit(DrawL_StopThreads);
        atexitset = true;
    }
    std::lock_guard<std::mutex> lock(poolmutex);
    stopflag.store(false, std::memory_order_release);
    while (numworkers < n - 1)
    {
        workers[numworkers] =
            new std::thread(WorkerLoop, numworkers, jobgeneration.load(std::memory_order_relaxed));
        numworkers++;
    }
}

} // namespace

void DrawL_RunParallel(void (*fn)(int part, int parts))
{
    const int parts = PartsForView();
    if (parts == 1)
    {
        fn(0, 1);
        return;
    }
    EnsureWorkers(parts);
    {
        std::lock_guard<std::mutex> lock(poolmutex);
        jobfn = fn;
        jobparts = parts;
        jobpending.store(numworkers, std::memory_order_relaxed);
        jobgeneration.fetch_add(1, std::memory_order_release);
    }
    wakeup.notify_all();
    fn(0, parts);
    auto done = [] { return jobpending.load(std::memory_order_acquire) == 0; };
    if (!SpinFor(done))
    {
        std::unique_lock<std::mutex> lock(poolmutex);
        finished.wait(lock, done);
    }
}

void DrawL_WakeThreads()
{
    // The workers wake (or keep watching) while the calling thread casts,
    // and are awake for the frame's first pass.
    const int parts = PartsForView();
    if (parts == 1)
        return;
    EnsureWorkers(parts);
    {
        std::lock_guard<std::mutex> lock(poolmutex);
        nudges++;
    }
    wakeup.notify_all();
}

void DrawInParts(void (*fn)(int part, int parts))
{
    DrawL_RunParallel(fn);
}

void DrawL_StopThreads()
{
    {
        std::lock_guard<std::mutex> lock(poolmutex);
        stopflag.store(true, std::memory_order_release);
    }
    wakeup.notify_all();
    for (int i = 0; i < numworkers; i++)
    {
        workers[i]->join();
        delete workers[i];
        workers[i] = nullptr;
    }
    numworkers = 0;
}

void DrawL_ResetThreads()
{
    DrawL_StopThreads();
    drawthreads = DRAWTHREADS_AT_LOAD;
    jobfn = nullptr;
    jobparts = 1;
    jobgeneration.store(0, std::memory_order_relaxed);
    jobpending.store(0, std::memory_order_relaxed);
    stopflag.store(false, std::memory_order_relaxed);
    nudges = 0;
    // atexitset stays: the stop at exit is registered once for the process.
}
