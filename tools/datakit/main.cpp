// brenmoor-datakit: makes, takes apart and puts together the game's data
// sets. This file only dispatches to the subcommands listed in
// commands.inc and answers --help; the work is in the subcommands' files.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "datakit/commands.h"
#include "datakit/terminal.h"

namespace
{

// Including the list with the macro defined as an address-of expression fills the table, so a
// command added to commands.inc reaches both the help text and the lookup in main, in the list's
// order.
const datakit::Command* const kCommands[] = {
#define DATAKIT_COMMAND(object) &datakit::object,
#include "datakit/commands.inc"
#undef DATAKIT_COMMAND
};

// Applied to the first argument, where a bare "help" counts too; after a command's name main tests
// just the dashed forms and passes "help" on as an ordinary argument.
bool IsHelp(const std::string& a)
{
    return a == "--help" || a == "-h" || a == "help";
}

void PrintToolHelp(FILE* to)
{
    std::fprintf(to, "Usage: brenmoor-datakit <command> [arguments]\n"
                     "Makes, takes apart and puts together Brenmoor data sets.\n\n"
                     "Commands:\n");
    for (const auto* c : kCommands)
        std::fprintf(to, "  %-10s %s\n", c->name, c->summary);
    std::fprintf(to, "\nRun \"brenmoor-datakit <command> --help\" for a command's arguments.\n");
}

} // namespace

int main(int argc, char** argv)
{
    // Messages name files, levels and lines of the input; no byte of it
    // reaches the terminal as a control code.
    datakit::MakeOutputPrintable();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
    {
        PrintToolHelp(stderr);
        return 2;
    }
    if (IsHelp(args[0]))
    {
        PrintToolHelp(stdout);
        return 0;
    }
    for (const auto* c : kCommands)
    {
        if (args[0] != c->name)
            continue;
        std::vector<std::string> rest(args.begin() + 1, args.end());
        for (const auto& a : rest)
        {
            if (a == "--help" || a == "-h")
            {
                std::fputs(c->usage, stdout);
                return 0;
            }
        }
        try
        {
            return c->run(rest);
        }
        catch (const std::exception& e)
        {
            std::fprintf(stderr, "brenmoor-datakit %s: %s\n", c->name, e.what());
            return 1;
        }
    }
    std::fprintf(stderr, "brenmoor-datakit: unknown command \"%s\"\n\n", args[0].c_str());
    PrintToolHelp(stderr);
    return 2;
}
