// Title sequence and demo loop: the program's outermost loop.
#pragma once

void DemoLoop();
