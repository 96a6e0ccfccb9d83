// View sizes: the two views the game offers, and the height of the status
// bar the smaller one leaves room for. The configuration file and the
// view-size menu keep viewsize at one of the two.
//
// Header only, like every codes header: nothing but standard headers and
// the other codes headers, so the engine, the data kit and the tests all
// include it.
#pragma once

constexpr int STATUSBAR_VIEW = 20;  // the smallest: the view above the status bar
constexpr int FULLSCREEN_VIEW = 21; // the largest: the whole screen, no status bar
constexpr int STATUSLINES = 40;     // virtual lines of the status bar
