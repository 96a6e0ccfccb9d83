// The threads that share the drawing of a frame. A frame's drawing passes
// (the posts, the sprites, the weapon) are split into parts by rows of the
// view; each part writes only its own rows, so the picture is the same for
// any number of parts. The casting, the sprite collection and everything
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

constexpr int MAXPARTS = 4;

std::mutex poolmutex;
std::condition_variable wakeup;
std::condition_variable finished;
std::thread* workers[MAXPARTS - 1];
int numworkers;
bool stopping;
bool atexitset;

void (*jobfn)(int, int);
int jobparts = 1;
unsigned jobgeneration;
int jobpending;

int parts = 1;

void WorkerLoop(int index)
{
    unsigned seen = 0;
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
    if (n > MAXPARTS)
        n = MAXPARTS;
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
        workers[numworkers] = new std::thread(WorkerLoop, numworkers);
        numworkers++;
    }
}

} // namespace

int DrawL_Parts()
{
    return parts;
}

void DrawL_PartRows(int part, int nparts, int* r0, int* r1)
{
    // Whole groups of 16 rows per part; the last part takes the rest.
    int groups = viewheight / 16;
    int first = groups * part / nparts * 16;
    int last = part + 1 == nparts ? viewheight : groups * (part + 1) / nparts * 16;
    *r0 = first;
    *r1 = last;
}

void DrawL_RunParallel(void (*fn)(int part, int parts))
{
    parts = ResolveParts();
    if (viewheight < 16 * parts)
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
