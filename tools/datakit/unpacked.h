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

// Writes the set under outdir (made when missing, and never a symbolic link)
// all together or not at all: the manifest and the maps, pages and chunks
// folders are written into a staging folder inside outdir and then replace
// those of an earlier unpack whole, so no file of an entry absent now stays
// for a later pack to pick up. Anything else in outdir (the levels folder of
// "sources", say) is left alone. A failure leaves outdir as it was.
bool WriteUnpacked(const DataSet& set, const std::string& outdir, std::string* error);

// Reads an unpacked set back; false with a one-line message when the
// manifest or a file is missing or malformed, or when a numbered file lies
// outside the set (a page past the manifest's count, a chunk past 172, the
// planes of a level the manifest does not list), which pack would otherwise
// leave out without a word.
bool ReadUnpacked(const std::string& srcdir, DataSet* set, std::string* error);

// Reads a whole file; false with a message (with the system's reason) when
// it is not a file or cannot be read.
bool ReadWhole(const std::filesystem::path& path, Bytes* bytes, std::string* error);

} // namespace datakit
