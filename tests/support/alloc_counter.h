// Counts calls to the C allocator (malloc, calloc, realloc - and so every
// C++ new and every allocation inside SDL) while a test asks it to. Not
// available in sanitizer builds, whose runtime owns the allocator.
#pragma once

// Whether counting works in this build.
bool AllocCountingAvailable();
// Starts counting from zero.
void AllocCountStart();
// Stops counting and returns the number of allocations since the start.
long AllocCountStop();
