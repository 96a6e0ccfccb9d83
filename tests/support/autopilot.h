// A player for making demos: keys decided frame by frame from the world,
// sent through the input seam while the demo recorder records them. It
// follows a plan of steps - walk to a tile by the shortest way (opening
// the doors on it), use a tile next to it (a push wall, the exit switch),
// take what waits for the use key, wait, fire once (to wake a room and
// fight it from its door), pick up the ammunition lying near, fetch a key,
// throw the exit switch - and on the way stops to shoot at soldiers it has
// a clear line to, takes the weapon it is best off with, and turns aside
// for health or ammunition when it runs low. What it presses is recorded
// like any player's keys; the demos it makes are the recorder's own files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AutopilotStep
{
    enum Kind
    {
        Go,     // walk to the centre of tile (x, y)
        Use,    // face the tile (x, y) next to the player and press use
        Take,   // press use where the player stands (items that wait for it)
        Wait,   // stand still for `frames` frames
        Pick,   // press the number key `frames` (1 to 4): a weapon
        Key,    // walk to the key `frames` (1 or 2) where it lies, if it is there
        Exit,   // walk up to the exit switch and throw it
        Fire,   // fire once where the player faces: the noise wakes the room
        Gather, // pick up the clips and dropped guns within `frames` tiles
    } kind;
    int x = 0, y = 0;
    int frames = 0;
};

AutopilotStep GoTo(int x, int y);
AutopilotStep UseTile(int x, int y);
AutopilotStep TakeHere();
AutopilotStep WaitFrames(int frames);
AutopilotStep PickWeapon(int key);
AutopilotStep FetchKey(int key);
AutopilotStep ThrowExitSwitch();
AutopilotStep FireOnce();
AutopilotStep GatherAmmo(int reach);

// Starts flying the plan from the next frame of play (the fake input must
// be running). `fight`: shoot at soldiers on the way.
void AutopilotStart(const std::vector<AutopilotStep>& plan, bool fight = true);
// Called at the start of every frame of play, before the controls are
// polled: decides this frame's keys and schedules them for now.
void AutopilotFrame();
// The steps done so far, and whether the plan is finished.
size_t AutopilotStepsDone();
bool AutopilotFinished();
// A line about where the player is, for writing plans.
std::string AutopilotTrace();
