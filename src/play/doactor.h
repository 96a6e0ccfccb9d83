// Stepping one actor through its states for the current frame.
#pragma once

#include "main/records.h"

// Runs the actions of every state whose time ran out during this frame's
// tics, then the think of the state the actor ends in, once. An actor whose
// state becomes null is removed.
void DoActor(objstruct* ob);
