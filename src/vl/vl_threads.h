// The threads that share the pixel work of a frame: the 3D view's drawing
// passes and the presentation of the screen buffer. A job is split into
// parts that each write only pixels of their own; the calling thread and
// the pool's threads take the parts one by one until none is left, so the
// result is the same whichever thread runs which part. Threads with nothing
// to do sleep and cost no processor time; only between the passes of a
// frame do they watch for the next.
#pragma once

#include <cstdint>

// The most threads that share a job, the calling thread among them.
constexpr int VL_MAXTHREADS = 8;
// The most parts a job can be split into.
constexpr int VL_MAXPARTS = 255;

// Threads that share the pixel work (the picture is the same for any
// number). 0 chooses from the machine, at most VL_MAXTHREADS; 1 works on
// the calling thread alone. Read when a job starts.
extern int32_t drawthreads;

// The threads a job is shared by now: drawthreads, or the machine's cores,
// at most VL_MAXTHREADS.
int VL_ThreadCount();

// Runs fn(part, parts) once for every part 0 .. parts - 1 and returns when
// all have finished; the calling thread takes parts as well. No two threads
// run the same part, and parts may run in any order and on any thread, so
// fn must write only what its part owns, and must neither allocate nor
// stop the program. parts is at most VL_MAXPARTS; a job of one part runs on
// the calling thread alone.
void VL_RunParts(void (*fn)(int part, int parts), int parts);

// Starts the pool's threads for jobs shared by `threads` threads, so that
// the first job does not wait for them; nothing when they run already.
void VL_StartThreads(int threads);
// A frame's passes begin: the pool's threads wake (started if need be) and
// watch for the passes, ready when the first comes, until VL_RestThreads.
void VL_WakeThreads(int threads);
// The frame is done: the threads sleep at once, until the next job.
void VL_RestThreads();
// Stops the pool's threads (at exit; tests too). The next job starts them
// again.
void VL_StopThreads();
// The pool's part of VL_ResetState: the threads stopped, the job word and
// drawthreads as at load.
void VLL_ResetThreads();
