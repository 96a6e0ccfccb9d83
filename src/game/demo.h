// Demo recording: whether the current play is being recorded, and where the
// control polling stores each frame's entry.
#pragma once

#include <cstdint>

// While set, random starts and a few other choices follow the recorded
// rules so that a demo plays back from a known point.
extern bool demorecord;
// The next free byte of the recording buffer, and its end; the control
// polling appends three bytes a frame and ends the level when the buffer
// is nearly full.
extern uint8_t* demoptr;
extern uint8_t* lastdemoptr;

// Records a demo of one level, from the title loop (Tab with the debug
// option).
void RecordDemo();
