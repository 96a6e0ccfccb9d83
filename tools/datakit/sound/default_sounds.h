// Writes the sound folder of the default data set: the 91 effects and the
// 37 music pieces, all made by the kit itself.
#pragma once

#include <string>

namespace datakit
{

// Creates dir/snddata/ (and dir when missing) and writes every effect
// (.wav) and piece (.mid, .ogg) into it under the names the game opens.
// False with a message on failure.
bool WriteDefaultSounds(const std::string& dir, std::string* error);

} // namespace datakit
