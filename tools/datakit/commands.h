// The subcommands of brenmoor-datakit. Each lives in its own file as one
// Command object named in commands.inc; the tool's main lists them from
// there, so adding a subcommand is one line in commands.inc.
#pragma once

#include <string>
#include <vector>

namespace datakit
{

struct Command
{
    const char* name;
    const char* summary; // one line for the tool's own --help
    const char* usage;   // the subcommand's --help text
    // Runs with the arguments after the subcommand's name (never --help,
    // which the tool answers itself); returns the exit code.
    int (*run)(const std::vector<std::string>& args);
};

#define DATAKIT_COMMAND(object) extern const Command object;
#include "datakit/commands.inc"
#undef DATAKIT_COMMAND

} // namespace datakit
