// The status bar's pictures for drawing tests: every latched picture
// (91..158) a solid block of its own number as colour - digits, blank and
// key slots 8 x 16, faces 24 x 32, weapons 48 x 24, the rest 8 x 8 - and
// the bar's background (picture 86, 320 x 40, colour 86, its inner area
// colour 87) in the cache, on a headless screen of the given size.
#pragma once

void LatchStatusPictures(unsigned width = 640, unsigned height = 400);
// The picture drawn at a status-bar cell (x in 8-pixel columns, y in lines
// of the bar): the colour of the cell's top left pixel.
int StatusPicAt(int x, int y);
