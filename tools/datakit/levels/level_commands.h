// The data kit's level subcommands:
//   validate DATADIR           checks every level of a data set
//   mapimage DATADIR OUTDIR    writes level00.png ... for review
// Both read the set through the kit's ReadDataSet, that is, through the
// game's own readers. They return the process exit code.
#pragma once

#include <string>
#include <vector>

namespace datakit::levels
{

int ValidateCommand(const std::vector<std::string>& args);
int MapImageCommand(const std::vector<std::string>& args);

} // namespace datakit::levels
