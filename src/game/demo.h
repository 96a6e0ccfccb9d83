// Demos: recording one level's play into a demo file, and playing a demo
// file back through the same control polling as live input - at the
// recorded pace in the game's screen, or as fast as the machine allows
// for a timing run - with a checksum of the world it ends in.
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

// While a demo is recorded or played, random starts, the player's
// movement and some actor choices follow the rules a demo was made with,
// so that it plays back from a known point to the same end; and the
// weapon keys are the four a demo's entries hold (the buttons of keys 1
// to 4).
inline bool DemoRules()
{
    return demorecord || demoplayback;
}

// Records a demo of one level, from the title loop (Tab with the debug
// option): asks for the level, plays it at the hardest difficulty and asks
// for the demo's number.
void RecordDemo();
// Allocates and prepares the buffer for map `mapnumber` and sets
// demorecord.
void StartDemoRecord(int mapnumber);
// Completes the header, asks for the demo's number and writes
// "DEMO<n>." + extension, noting in the game's standard output the frames
// and the checksum of the world the recording ended in (what --timedemo
// prints for the file); frees the buffer.
void FinishDemoRecord();

// What the header of a good demo says.
struct demoinfo
{
    int map;    // 0..59
    int length; // bytes, header included
    int frames;
};
// Checks the bytes of a demo file. A good demo has a whole header, a
// length within the file and no longer than a recording can be, at least
// one frame and only whole frames, and amounts of at most 100 a tic. False,
// with `reason` saying what is wrong, for anything else. Bytes after the
// length are not part of the demo (a shorter demo written over a longer
// file leaves the old tail).
bool CheckDemo(const uint8_t* data, size_t size, demoinfo* info, const char** reason);
// Reads a demo file into demobuffer, checked; a file that cannot be read,
// is not a good demo or names a map the data set does not have ends the
// program with a message naming the file and the fault.
demoinfo LoadDemo(const char* filename);
// Frees what LoadDemo read and leaves playback.
void FreeDemo();

// What a playback did: frames and tics played, the time it took (from the
// first frame to the last) and the checksum of the world it ended in.
struct demoresult
{
    int32_t frames;
    int32_t tics;
    double seconds;
    uint32_t checksum;
};
// Plays a demo file's level at the hardest difficulty until its frames
// run out, the level ends or a key is pressed. Timed: no fades, no
// waits, no music.
demoresult PlayDemo(const char* filename, bool timed);
// The line --timedemo prints: "<file>: <frames> frames, <tics> tics,
// <seconds> s, <fps> fps, checksum <8 hex digits>".
void FormatDemoResult(const char* filename, const demoresult& r, char* line, size_t size);

// A checksum of the world: 32-bit FNV-1a over, in this order and
// little-endian, the map number and playstate (16 bits each); the game
// state as saved games store it (313 bytes); the random index (8 bits) and
// the shot generator (32); for the player and then every actor in list
// order its slot in the pool, class, state (its index in the state
// table), x and y (32 bits), tile, angle, direction, hit points, tics left
// (16 bits each), flags without the seen-this-frame flag (32) and the
// distance to its next tile (32); for every static in list order its tile
// (8 bits each), sprite (16), flags (32) and, for a bonus, its kind (8);
// for every door its tile, action (8 bits each), position (16) and, while
// it stands open, its time open (16); the push wall's state and position
// (16 bits each) and, while one is moving, its tile (16 each) and direction
// (8); and the whole wall grid (4096 bytes, column by column). Screen positions and the like are left out:
// they belong to the view, not to the world.
uint32_t EndStateChecksum();
