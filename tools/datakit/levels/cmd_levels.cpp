// The level subcommands as the data kit's main lists them.
#include "datakit/commands.h"
#include "level_commands.h"

namespace datakit
{

const Command kValidateCommand = {
    "validate", "checks every level of a data set",
    "Usage: brenmoor-datakit validate DATADIR|SRCDIR\n"
    "Checks every level of the data set in DATADIR: one player start, doors and\n"
    "areas, limits, the exit reachable with keys found before their doors, no\n"
    "door locked by a key the level lacks, secret exits, bosses. Prints each\n"
    "finding with its level, tile and rule; exits 1 when there is an error.\n"
    "\n"
    "SRCDIR is an unpacked data set (as \"brenmoor-datakit unpack\" writes it):\n"
    "its levels/levelNN.txt sources are built and checked as pack checks them,\n"
    "findings named by file and line, a legend line that gives a character of\n"
    "the shared legend another meaning included; nothing is written.\n"
    "\n"
    "Either way it also checks what the game reads to draw the set, as the game\n"
    "checks it before drawing: every wall, door, floor and ceiling page the\n"
    "levels use, every sprite, the fonts, the tiles and the pictures.\n",
    levels::ValidateCommand};

// The usage text is a row of adjacent literals that the compiler joins, so a line ends only where
// \n is written.
const Command kMapImageCommand = {
    "mapimage", "writes a top-down picture of every level",
    "Usage: brenmoor-datakit mapimage DATADIR OUTDIR\n"
    "Writes OUTDIR/level00.png ... for every level of the data set in DATADIR:\n"
    "walls by family, doors, keys, actors, items, start and exit.\n",
    levels::MapImageCommand};

} // namespace datakit
