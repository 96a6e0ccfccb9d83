// Placeholder for damage and death until that part of the module lands: the
// death cries are silent and the end-level action does nothing.
#include "state/state.h"

void A_DeathScream(objstruct*) {}
void A_EndLevel(objstruct*) {}
