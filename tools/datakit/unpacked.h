// The unpacked form of a data set, for modders: a readable manifest and one
// plain file per level plane, page and graphics chunk, which a text editor,
// a hex editor or a script can change before the set is packed again.
//
//   manifest.txt           extension, RLEW tag, page count and kinds, levels
//   maps/<L>.plane<P>.bin  the 8192 bytes of plane P of level L, codes
//                          little-endian in the order y*64+x
//   pages/<I>.bin          the stored bytes of page I
//   chunks/<C>.bin         the expanded bytes of graphics chunk C
//
// Absent levels, pages and chunks have no file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "datakit/dataset.h"

namespace datakit
{

constexpr const char* kManifestName = "manifest.txt";

// Writes the set under outdir (made when missing). Only ever writes names it
// builds from numbers, in real folders under outdir (never through a
// symbolic link), and removes the numbered files of absent entries left by
// an earlier unpack so a later pack cannot pick them up.
bool WriteUnpacked(const DataSet& set, const std::string& outdir, std::string* error);

// Reads an unpacked set back; false with a one-line message when the
// manifest or a file is missing or malformed.
bool ReadUnpacked(const std::string& srcdir, DataSet* set, std::string* error);

// Reads a whole file; false with a message when it is not a file or cannot
// be read.
bool ReadWhole(const std::filesystem::path& path, Bytes* bytes, std::string* error);

} // namespace datakit
