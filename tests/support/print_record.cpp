// Print routines that record instead of drawing.
#include "support/print_record.h"

#include <cstring>

#include "vh/vh.h"

std::vector<Drawn> drawn;

void MeasureFixed(const char* s, uint16_t* w, uint16_t* h)
{
    *w = static_cast<uint16_t>(3 * std::strlen(s));
    *h = 4;
}

void RecordDraw(const char* s)
{
    drawn.push_back({s, px, py});
    px += static_cast<int32_t>(3 * std::strlen(s));
}
