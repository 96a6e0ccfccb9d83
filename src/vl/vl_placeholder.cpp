// Placeholder for the video module until it lands.
#include "vl/vl.h"

void VL_Shutdown() {}
