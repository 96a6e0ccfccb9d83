// What the data kit prints on the terminal. Its messages carry bytes of its
// input - file and level names, manifest lines, level sources - and a
// control byte among them would be taken by the terminal as a command.
#pragma once

#include <string>
#include <string_view>

namespace datakit
{

// The text as it may go to a terminal: line feeds, tabs and printable
// characters (valid UTF-8 included) as they are, every other byte (control
// bytes, C1 controls, broken UTF-8) as \xNN.
std::string Printable(std::string_view text);

// Puts the tool's standard output and standard error through Printable,
// for the rest of the run.
void MakeOutputPrintable();

} // namespace datakit
