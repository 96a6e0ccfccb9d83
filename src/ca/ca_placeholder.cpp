// Placeholder for the data-file cache until its module lands.
#include "ca/ca.h"

pictabletype* pictable = nullptr;
uint8_t* grsegs[NUMCHUNKS];

void CA_Startup() {}
void CA_Shutdown() {}
void CA_CacheGrChunk(int) {}
