// Demo recording: whether the current play is being recorded.
#pragma once

// While set, random starts and a few other choices follow the recorded
// rules so that a demo plays back from a known point.
extern bool demorecord;
