// Configuration file: settings and high scores kept between runs.
#pragma once

void ReadConfig();
int WriteConfig();
