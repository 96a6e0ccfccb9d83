// The pool of threads that share the pixel work of a frame. A job is one
// word: its number, its count of parts and the next part to take. The
// calling thread publishes the word and wakes the sleepers, then every
// thread takes the next part by moving the word on, until none is left; a
// thread that wakes late finds fewer parts, or none, and sleeps again. So
// no thread waits for a slow one to start, and the work of a part never
// depends on which thread took it. Sleeping is a wait on the word itself
// (a futex on Linux): a thread with nothing to do uses no processor time.
// Only while a frame is drawn do the threads watch for its next pass on
// the processor, for at most a millisecond; when the frame is presented
// they sleep until the next. The workers only run the parts they are
// given; they never allocate and never stop the program.
#include "vl/vl_threads.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

constexpr int32_t DRAWTHREADS_AT_LOAD = 0; // as many as the machine has cores
int32_t drawthreads = DRAWTHREADS_AT_LOAD;

namespace
{

// The job word: number << 16 | parts << 8 | next part.
constexpr uint32_t PARTBITS = 8, PARTMASK = 0xFF, NUMBERSHIFT = 16;

uint32_t Number(uint32_t word)
{
    return word >> NUMBERSHIFT;
}
int PartsOf(uint32_t word)
{
    return static_cast<int>((word >> PARTBITS) & PARTMASK);
}
int NextOf(uint32_t word)
{
    return static_cast<int>(word & PARTMASK);
}

std::atomic<uint32_t> jobword{0};
// The function of the job in the word: written before the word (release),
// read after a part was taken from it (acquire), so a part always runs the
// function of its own job.
std::atomic<void (*)(int, int)> jobfn{nullptr};
// Parts of the current job not yet finished.
std::atomic<int> remaining{0};
std::atomic<bool> stopping{false};
// A frame's passes are under way (VL_WakeThreads .. VL_RestThreads).
std::atomic<bool> watching{false};

std::mutex poolmutex; // starting and stopping threads
std::thread* workers[VL_MAXTHREADS - 1];
int numworkers;
bool atexitset;

// The calling thread waits for the last parts of a job this long on the
// processor before it sleeps: they are under way, and end sooner than a
// sleeping thread can be woken.
constexpr auto FINISHWATCH = std::chrono::microseconds(500);

// The longest a thread watches for the next pass of a frame: longer than
// the calling thread's work between two passes (casting, collecting the
// sprites), far shorter than the time between frames.
constexpr auto WATCHLIMIT = std::chrono::microseconds(1000);

inline void Pause()
{
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// While a frame's passes are under way, a thread between two of them
// watches for the next on the processor rather than sleep: a sleeping
// thread takes the system a tenth of a millisecond or more to wake, several
// times a frame. True when a job after `seen` came; false when the frame
// ended or the watch ran out (the frame has gone on without passes), and
// the thread is to sleep.
bool WatchForJob(uint32_t seen)
{
    const auto until = std::chrono::steady_clock::now() + WATCHLIMIT;
    while (watching.load(std::memory_order_relaxed))
    {
        for (int i = 0; i < 64; i++)
        {
            if (Number(jobword.load(std::memory_order_relaxed)) != seen)
                return true;
            Pause();
        }
        if (std::chrono::steady_clock::now() >= until)
            break;
    }
    return false;
}

// Takes and runs the parts of job `number` until none is left.
void RunParts(uint32_t number)
{
    uint32_t word = jobword.load(std::memory_order_acquire);
    for (;;)
    {
        if (Number(word) != number || NextOf(word) >= PartsOf(word))
            return;
        if (!jobword.compare_exchange_weak(word, word + 1, std::memory_order_acq_rel,
                                           std::memory_order_acquire))
            continue;
        jobfn.load(std::memory_order_relaxed)(NextOf(word), PartsOf(word));
        if (remaining.fetch_sub(1, std::memory_order_acq_rel) == 1)
            remaining.notify_one();
        word = jobword.load(std::memory_order_acquire);
    }
}

// A worker starts having seen the job of its birth, so it never takes a
// part of a job given before it was there (there is none left to take, but
// it need not look).
void WorkerLoop(uint32_t seen)
{
    for (;;)
    {
        uint32_t word = jobword.load(std::memory_order_acquire);
        if (Number(word) == seen)
        {
            if (!WatchForJob(seen))
            {
                jobword.wait(word, std::memory_order_acquire);
                // Woken: the next sleeper is woken by this thread in turn,
                // so the calling thread pays for one wake, not for all.
                jobword.notify_one();
            }
            continue;
        }
        if (stopping.load(std::memory_order_acquire))
            return;
        seen = Number(word);
        RunParts(seen);
    }
}

void WaitForParts()
{
    const auto until = std::chrono::steady_clock::now() + FINISHWATCH;
    for (;;)
    {
        for (int i = 0; i < 64; i++)
        {
            if (remaining.load(std::memory_order_acquire) == 0)
                return;
            Pause();
        }
        if (std::chrono::steady_clock::now() >= until)
            break;
    }
    for (int left; (left = remaining.load(std::memory_order_acquire)) != 0;)
        remaining.wait(left, std::memory_order_acquire);
}

// A new job word: the next number, the parts, none taken.
uint32_t NextJob(uint32_t word, int parts)
{
    return ((Number(word) + 1) << NUMBERSHIFT) | (static_cast<uint32_t>(parts) << PARTBITS);
}

} // namespace

int VL_ThreadCount()
{
    // The machine's count is asked once: the system reads it from a file
    // each time, and every job needs it.
    static const int machine = []
    {
        const unsigned hw = std::thread::hardware_concurrency();
        return hw ? static_cast<int>(hw) : 1;
    }();
    int n = drawthreads <= 0 ? machine : drawthreads;
    return n > VL_MAXTHREADS ? VL_MAXTHREADS : n;
}

void VL_StartThreads(int threads)
{
    if (threads > VL_MAXTHREADS)
        threads = VL_MAXTHREADS;
    if (threads - 1 <= numworkers)
        return;
    std::lock_guard<std::mutex> lock(poolmutex);
    if (!atexitset)
    {
        std::atexit(VL_StopThreads);
        atexitset = true;
    }
    stopping.store(false, std::memory_order_release);
    while (numworkers < threads - 1)
    {
        workers[numworkers] =
            new std::thread(WorkerLoop, Number(jobword.load(std::memory_order_acquire)));
        numworkers++;
    }
}

void VL_RunParts(void (*fn)(int part, int parts), int parts)
{
    if (parts > VL_MAXPARTS)
        parts = VL_MAXPARTS;
    const int threads = VL_ThreadCount();
    if (parts <= 1 || threads <= 1)
    {
        for (int part = 0; part < parts; part++)
            fn(part, parts);
        return;
    }
    VL_StartThreads(threads);
    jobfn.store(fn, std::memory_order_relaxed);
    remaining.store(parts, std::memory_order_relaxed);
    const uint32_t word = NextJob(jobword.load(std::memory_order_relaxed), parts);
    jobword.store(word, std::memory_order_release);
    jobword.notify_one();
    RunParts(Number(word));
    WaitForParts();
}

void VL_WakeThreads(int threads)
{
    watching.store(true, std::memory_order_relaxed);
    const bool started = threads - 1 > numworkers;
    VL_StartThreads(threads);
    if (started || !numworkers)
        return;
    // A job of no parts wakes the sleepers, to watch for the passes.
    jobword.store(NextJob(jobword.load(std::memory_order_relaxed), 0), std::memory_order_release);
    jobword.notify_one();
}

void VL_RestThreads()
{
    watching.store(false, std::memory_order_relaxed);
}

void VL_StopThreads()
{
    std::lock_guard<std::mutex> lock(poolmutex);
    if (!numworkers)
        return;
    stopping.store(true, std::memory_order_release);
    // A job of no parts, to wake every worker to the stop.
    jobword.store(NextJob(jobword.load(std::memory_order_relaxed), 0), std::memory_order_release);
    jobword.notify_all();
    for (int i = 0; i < numworkers; i++)
    {
        workers[i]->join();
        delete workers[i];
        workers[i] = nullptr;
    }
    numworkers = 0;
    stopping.store(false, std::memory_order_release);
}

void VLL_ResetThreads()
{
    VL_StopThreads();
    drawthreads = DRAWTHREADS_AT_LOAD;
    jobword.store(0, std::memory_order_relaxed);
    jobfn.store(nullptr, std::memory_order_relaxed);
    remaining.store(0, std::memory_order_relaxed);
    stopping.store(false, std::memory_order_relaxed);
    watching.store(false, std::memory_order_relaxed);
    // atexitset stays: the stop at exit is registered once for the process.
}
