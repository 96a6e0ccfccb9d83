// The level titles, one per level of the default campaign in map order.
#include "game/leveltitles.h"

const char* const leveltitles[NUMLEVELTITLES] = {
    "Awakening",
    "Raven Wood District",
    "Mysterious Activity",
    "Raven Wood Labs",
    "SixShooter District",
    "Subterranian Tunnels",
    "Gatekeeper District",
    "Nuclear Refinery",
    "Plutonic Revelations",
    "Nightmarescape",
    "The Town of Old",
    "Osric's Science",
    "Depths of Machina",
    "Machina's High Class",
    "Blood Dawn",
    "City of Ghosts",
    "Slaughterhome",
    "Rat's Way In",
    "Imperium District",
    "The Mermaid's Fantasy",
    "Oceanix District",
    "The Final Stronghold",
    "Decaying Order",
    "Forgotten Terrors", // secret level
    "Free Rock City",    // secret level
};
