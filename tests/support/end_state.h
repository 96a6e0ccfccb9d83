// The end state of a stretch of play as text, for comparing with a
// committed expectation: one record a line, a name and then its fields as
// name=value, e.g.
//
//     player x=0x00038000 y=0x00038000 angle=270 tilex=3 tiley=3 health=100 ...
//     actor.0012 class=4 state=17 x=0x000C8000 ... hitpoints=25 flags=0x00000021
//
// Records: the game (map, difficulty, play state, level time, lives, score),
// the kill, secret and treasure counts, the random table's index and the
// shot generator, the player, the ammunition and keys, the weapons, the
// push wall, digests of the wall grid, of the last frame drawn and of its
// palette, every door (by number), every actor (by its slot in the actor
// pool) and every static (by its slot). Fixed-point positions and flags
// are written in hexadecimal, everything else in decimal.
#pragma once

#include <string>

std::string EndStateText();
