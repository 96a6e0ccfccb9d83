// Placeholder for trading with the doctor and the vendors until it lands:
// the use press is taken, and nothing is offered or sold.
#include "agent/agent.h"

#include "play/controls.h"

void UseVendor(objstruct*)
{
    buttonheld[cb_use] = true;
}
