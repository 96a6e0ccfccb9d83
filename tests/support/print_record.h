// Print routines for tests that look at what was printed rather than at
// pixels: every character 3 pixels wide and 4 high, and each string drawn
// recorded with the pen position it was drawn at. Install them with
// US_SetPrintRoutines(MeasureFixed, RecordDraw).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Drawn
{
    std::string text;
    int x, y;
};
// Every string drawn since the test last cleared it.
extern std::vector<Drawn> drawn;

void MeasureFixed(const char* s, uint16_t* w, uint16_t* h);
void RecordDraw(const char* s);
