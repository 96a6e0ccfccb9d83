// The threads that share the drawing of a frame. A frame's drawing passes
// (the posts, the sprites, the weapon) are split into parts, each writing
// only pixels of its own, so the picture is the same for any number of
// parts. The casting, the sprite collection and everything
// that touches the game's state stay on the calling thread; the workers only
// write pixels, never allocate, and never stop the program.
#include <condition_variable>
#include <mutex>
#include <thread>

#include <cstdlib>

#include "draw/draw.h"
#include "draw/draw_local.h"

int32_t drawthreads = 0;

namespace
{

constexpr int64_t SMALLVIEW =
    800 * 500; // views smaller than this are drawn on the calling thread alone

std::mutex poolmutex;
std::condition_variable wakeup;
std::condition_variable finished;
std::thread* workers[DRAW_MAXPARTS - 1];
int numworkers;
bool stopping;
bool atexitset;

void (*jobfn)(int, int);
int jobparts = 1;
unsigned jobgeneration;
int jobpending;

// A worker starts having seen the job of its birth: a thread added after
// earlier jobs would otherwise take the last of them for a new one, run it
// again beside the calling thread and count itself done for a job it had
// not started.
void WorkerLoop(int index, unsigned seen)
{
    for (;;)
    {
        void (*fn)(int, int);
        int n;
        {
            std::unique_lock<std::mutex> lock(poolmutex);
            wakeup.wait(lock, [&] { return stopping || jobgeneration != seen; });
            if (stopping)
                return;
            seen = jobgeneration;
            fn = jobfn;
            n = jobparts;
        }
        if (index + 1 < n)
            fn(index + 1, n);
        {
            std::lock_guard<std::mutex> lock(poolmutex);
            if (--jobpending == 0)
                finished.notify_one();
        }
    }
}

int ResolveParts()
{
    int n = drawthreads;
    if (n <= 0)
    {
        unsigned hw = std::thread::hardware_concurrency();
        n = hw ? static_cast<int>(hw) : 1;
    }
    if (n > DRAW_MAXPARTS)
        n = DRAW_MAXPARTS;
    if (n < 1)
        n = 1;
    return n;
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
    stopping = false;
    while (numworkers < n - 1)
    {
        workers[numworkers] = new std::thread(WorkerLoop, numworkers, jobgeneration);
        numworkers++;
    }
}

} // namespace

void DrawL_RunParallel(void (*fn)(int part, int parts))
{
    int parts = ResolveParts();
    // Waking the threads costs more than a small view takes to draw.
    if (static_cast<int64_t>(viewwidth) * viewheight < SMALLVIEW)
        parts = 1;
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
        jobpending = numworkers;
        jobgeneration++;
    }
    wakeup.notify_all();
    fn(0, parts);
    std::unique_lock<std::mutex> lock(poolmutex);
    finished.wait(lock, [] { return jobpending == 0; });
}

void DrawInParts(void (*fn)(int part, int parts))
{
    DrawL_RunParallel(fn);
}

void DrawL_StopThreads()
{
    {
        std::lock_guard<std::mutex> lock(poolmutex);
        stopping = true;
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
