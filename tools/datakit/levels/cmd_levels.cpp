// The level subcommands as the data kit's main lists them.
#include "datakit/commands.h"
#include "level_commands.h"

namespace datakit
{

// Ties two subcommand names to the functions that run them: each Command holds the name, a
// one-line summary, the usage text and the handler from the levels namespace.
const Command kValidateCommand = {
    "validate", "checks every level of a data set",
    "Usage: brenmoor-datakit validate DATADIR\n"
    "Checks every level of the data set in DATADIR: one player start, doors and\n"
    "areas, limits, the exit reachable with keys found before their doors,\n"
    "secret exits, bosses. Prints each finding with its level, tile and rule;\n"
    "exits 1 when there is an error.\n",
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
