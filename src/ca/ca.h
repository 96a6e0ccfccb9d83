// Data-file cache: the map file and the graphics file.
#pragma once

#include <cstdint>

struct pictabletype
{
    int16_t width, height;
};

// Picture sizes for pictures 3..158; null until CA_Startup has run.
extern pictabletype* pictable;

void CA_Startup();
void CA_Shutdown();
void CA_CacheGrChunk(int chunk);
