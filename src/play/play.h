// Play loop and palette shifts.
#pragma once

void InitRedShifts();
