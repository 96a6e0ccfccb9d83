// The data kit's model of a data set: everything the game's three data files
// hold (page file, graphics file with header and dictionary, map header and
// map file), in memory, with the encoders that turn pictures, sprites, walls,
// fonts and tiles into the bytes the game reads. Writing goes through here;
// reading goes through the game's own readers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main/codes_graphics.h" // NUMCHUNKS

namespace datakit
{

using Bytes = std::vector<uint8_t>;

constexpr int kNumMaps = 60;
constexpr int kPlaneWords = 64 * 64;

struct Level
{
    std::string name; // up to 16 bytes (15 leave room for an end mark), kept in the level header
    std::array<std::vector<uint16_t>, 3> planes; // 4096 codes each, [y * 64 + x]
};

struct DataSet
{
    std::string extension = "kq6"; // kq6, kq3 or kq1

    // Page file: stored bytes of every page; an empty page is absent.
    // Pages [0, spriteStart) are walls, [spriteStart, soundStart) sprites,
    // [soundStart, size - 1) sound pages, the last the sound-information page.
    std::vector<Bytes> pages;
    int spriteStart = 0;
    int soundStart = 0;

    // Graphics file: the expanded bytes of each chunk (for chunk 0 the 624
    // bytes of the picture table; for chunk 159 the 4608 tile bytes; for the
    // others the bytes after the leading length). nullopt = absent chunk.
    std::vector<std::optional<Bytes>> chunks = std::vector<std::optional<Bytes>>(NUMCHUNKS);

    // Map file.
    uint16_t rlewTag = 0xABCD;
    std::array<std::optional<Level>, kNumMaps> levels;
};

// Number of offsets in the graphics header for an extension: 174, 171 or 169.
int HeaderOffsetsFor(const std::string& extension);

// Looks at the six files of a set in the folder where they were staged,
// before they move into place; false, with *error, keeps them out.
using StagedSetCheck = std::function<bool(const std::string& folder, std::string* error)>;

// Writes vswap, maphead, gamemaps, vgadict, vgahead and vgagraph (each with
// the set's extension) into dir, creating dir when missing: all six are
// written into a staging folder inside dir, looked at by `check` when one is
// given, and then moved into place together, so that a failure leaves dir
// as it was. False with a message when the set is one the game's readers
// would refuse (chunk 0 missing or not 624 bytes, chunk 159 not 4608 bytes,
// an empty chunk, a chunk beyond the extension's header, a plane not of 4096
// codes, ...), when the check refuses it, or when a file cannot be written.
bool WriteDataSet(const DataSet& set, const std::string& dir, std::string* error,
                  const StagedSetCheck& check = {});

// Reads a data set from dir with the game's own readers, finding it as the
// game does (vswap.kq6, then .kq3, then .kq1). False with a one-line message
// when the set is missing or malformed (the game's own message, after the
// folder's name); never crashes.
bool ReadDataSet(const std::string& dir, DataSet* set, std::string* error);

// --- Encoders -------------------------------------------------------------
// Each throws std::invalid_argument when its input cannot be encoded.

// A 128x128 wall texture given row by row ([y * 128 + x]) becomes the
// column-by-column page the renderer reads.
Bytes EncodeWall(const uint8_t* rowmajor);

// A 128x128 sprite given row by row; texels equal to `transparent` are left
// out. Produces the column-run sprite page (a fully transparent sprite keeps
// one empty column).
Bytes EncodeSprite(const uint8_t* rowmajor, uint8_t transparent);

// A w x h picture (w a multiple of 4) given row by row becomes the
// four-plane layout of picture chunks and full screens.
Bytes EncodePicture(int width, int height, const uint8_t* rowmajor);

// The picture table chunk (chunk 0) from the sizes of pictures 3..158 (fewer
// sizes leave the rest 0x0).
struct PicSize
{
    int16_t width, height;
};
Bytes EncodePicTable(const std::vector<PicSize>& sizes);

// A font record: all glyphs share one height; a glyph is height rows of
// width bytes, row by row, nonzero = set pixel. Characters with width 0 are
// missing from the font.
struct Glyph
{
    int width = 0;
    std::vector<uint8_t> pixels; // height * width
};
Bytes EncodeFont(int height, const std::array<Glyph, 256>& glyphs);

// The tile chunk (chunk 159): 72 tiles of 8x8, each given row by row (fewer
// tiles leave the rest blank).
Bytes EncodeTiles(const std::vector<std::array<uint8_t, 64>>& tiles);

// A map plane of 4096 codes as the map file stores it: the expanded length
// word, then the back-reference coding of the run-length coding (keyed by
// tag) of the plane.
Bytes EncodeMapPlane(const std::vector<uint16_t>& plane, uint16_t tag);

} // namespace datakit
