// The data kit's one way of writing a file. Every file the kit makes (data
// sets, unpacked sets, level sources, sounds, music, articles, pictures)
// goes through here, so that a write that fails half-way never leaves half
// a file under the name and always says why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace datakit
{

// Writes `size` bytes as the whole of the file at `path`: into a new
// temporary file beside it, every write and the close checked, then renamed
// over the name in one step. On failure the temporary file is removed, the
// name keeps what it held, and *error (when given) names the file and the
// system's reason. A symbolic link at the name is refused: the kit never
// writes through one, nor replaces one.
bool WriteFileAtomic(const std::filesystem::path& path, const void* data, size_t size,
                     std::string* error);

inline bool WriteFileAtomic(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                            std::string* error)
{
    return WriteFileAtomic(path, bytes.data(), bytes.size(), error);
}

inline bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text,
                            std::string* error)
{
    return WriteFileAtomic(path, text.data(), text.size(), error);
}

} // namespace datakit
