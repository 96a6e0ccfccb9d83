// The state of demos that every layer reads: whether play is recorded or
// played back, the buffer the control polling takes each frame's entry from
// or appends it to, and the layout of a demo file. The recorder, the player
// and the end-state checksum belong to the game flow (game/demo_run.h).
//
// A demo file is little-endian: byte 0 the map number (0..59), bytes 1-2
// the length of the file in bytes with this header, byte 3 zero, then one
// entry of three bytes a frame (the buttons 0..7 as bits, then the turning
// and the walking amount per tic as signed bytes); every frame is four
// tics long.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int DEMO_BUFFER_BYTES = 8192; // the recording buffer
constexpr int DEMO_HEADER_BYTES = 4;
constexpr int DEMO_FRAME_BYTES = 3;
constexpr int DEMO_BUTTONS = 8; // logical buttons 0..7 are stored; the others replay as up
// Recording ends with the frame that brings the next free byte to within
// this many bytes of the buffer's end.
constexpr int DEMO_END_MARGIN = 8;
constexpr int DEMO_TICS = 4; // the length of every frame of a demo
// The longest file the recorder writes: the header and every frame up to
// the one that reaches the margin (2727 frames, 8185 bytes).
constexpr int DEMO_MAX_LENGTH = DEMO_HEADER_BYTES + (DEMO_BUFFER_BYTES - DEMO_END_MARGIN -
                                                     DEMO_HEADER_BYTES + DEMO_FRAME_BYTES - 1) /
                                                        DEMO_FRAME_BYTES * DEMO_FRAME_BYTES;

// True while input is recorded; the control polling then paces the game
// at four tics a frame and appends each frame's entry.
extern bool demorecord;
// True while a demo is played back; the control polling then takes each
// frame's buttons and amounts from the demo instead of the devices.
extern bool demoplayback;
// Played back without waiting between frames (--timedemo).
extern bool demotimed;
// The buffer: the recording (8192 bytes, allocated per recording) or the
// demo being played; the next entry; the end (the buffer's end while
// recording, the end of the demo's frames while playing).
extern uint8_t* demobuffer;
extern uint8_t* demoptr;
extern uint8_t* lastdemoptr;

// The game module's demo part, as the program was loaded: nothing recorded
// or played, the buffer freed.
void GameL_ResetDemos();

// While a demo is recorded or played, random starts, the player's
// movement and some actor choices follow the rules a demo was made with,
// so that it plays back from a known point to the same end; and the
// weapon keys are the four a demo's entries hold (the buttons of keys 1
// to 4).
inline bool DemoRules()
{
    return demorecord || demoplayback;
}
