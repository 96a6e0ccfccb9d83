// Placeholder for demo recording until it lands: nothing is ever recorded.
#include "game/demo.h"

bool demorecord = false;
uint8_t* demoptr = nullptr;
uint8_t* lastdemoptr = nullptr;

void RecordDemo() {}
