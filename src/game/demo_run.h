// Demos in the game flow: recording one level's play into a demo file
// (from the title loop), playing a demo file back through the same control
// polling as live input - at the recorded pace in the game's screen, or as
// fast as the machine allows for a timing run - and the checksum of the
// world a demo ends in.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/demo.h"

// Records a demo of one level, from the title loop (Tab with the debug
// option): asks for the level, plays it at the hardest difficulty and asks
// for the demo's number.
void RecordDemo();
// Allocates and prepares the buffer for map `mapnumber` and sets
// demorecord.
void StartDemoRecord(int mapnumber);
// Called at the end of every recorded frame, before the keys of play:
// notes the checksum of the world as a playback would leave it were this
// frame the demo's last (its last frame ends the level as completed,
// unless the frame ended it otherwise). A recording that the menu or a
// key ends after its last frame - a new game, a loaded game - must not
// note the world those replaced.
void NoteRecordedFrame();
// Completes the header, asks for the demo's number and writes
// "DEMO<n>." + extension, noting in the game's standard output the frames
// and the checksum of the world its last frame left (what --timedemo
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
// (8); and the whole wall grid (4096 bytes, column by column). Screen positions and the like are
// left out: they belong to the view, not to the world.
uint32_t EndStateChecksum();
