// Placeholder for the demo recording run until it lands: nothing is ever
// recorded. The recorder's state is in demo_state.cpp; the run belongs to
// the game flow.
#include "game/demo.h"

void RecordDemo() {}
