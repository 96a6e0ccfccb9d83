// Placeholder for the play loop until it lands.
#include "play/play.h"

void InitRedShifts() {}
