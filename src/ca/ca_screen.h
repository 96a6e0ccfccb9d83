// Full-screen pictures straight onto the screen surface: the one reader of
// the graphics file that draws, and so the one that needs the video module.
#pragma once

// Expands a full-screen picture chunk straight onto the screen surface (on
// top of CAL_ExpandScreen).
void CA_CacheScreen(int chunk);
