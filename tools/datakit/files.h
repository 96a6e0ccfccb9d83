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

// A set of files or folders that go into a folder all together or not at
// all: they are written into a new staging folder inside it (so that a
// rename moves them), and Commit moves them in, each replacing what stood
// under its name. Until Commit nothing in the folder changes; an object that
// goes without a Commit removes the staging folder with everything in it,
// and the folder too when Make made it.
class StagingFolder
{
public:
    StagingFolder() = default;
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    ~StagingFolder();

    // Makes `folder` when it is missing and a new staging folder inside it.
    // False, with *error naming the folder and the system's reason, when
    // either cannot be made, or when `folder` is a symbolic link and
    // `refuseLink` is set.
    bool Make(const std::filesystem::path& folder, bool refuseLink, std::string* error);

    // Where to write the staged entries.
    const std::filesystem::path& path() const { return staging_; }

    // Moves the staged entries of these names (files or folders) into the
    // folder. A symbolic link under one of the names is refused before
    // anything moves. Should a move fail, those already made are undone;
    // false with a message naming the entry and the system's reason.
    bool Commit(const std::vector<std::string>& names, std::string* error);

private:
    std::filesystem::path folder_, staging_;
    bool madeFolder_ = false;
};

} // namespace datakit
