// The default data set: our own graphics, levels, sounds, music and
// articles, written together into one folder ready to play.
#pragma once

#include <string>

namespace datakit
{

// Writes the whole default set into dir (created when missing): the page,
// map and graphics files with the given extension, the snddata folder and
// every article. False with a message on failure.
bool WriteDefaultDataSet(const std::string& dir, const std::string& extension,
                         std::string* error);

} // namespace datakit
