// Data-file cache: the map header and map file (levels, three planes each)
// and the Huffman-coded graphics file (picture table, fonts, pictures,
// tiles, full screens), plus whole-file load and store.
#pragma once

#include <cstdint>

#include "main/codes_graphics.h" // NUMCHUNKS, NUMPICS and the chunk layout

constexpr int NUMMAPS = 60;
constexpr int MAPPLANES = 3;
constexpr int BUFFERSIZE = 4096; // scratch buffer for small compressed blocks

constexpr int MAPHEADER_BYTES = 2 + 4 * NUMMAPS; // RLEWtag and the level offsets
constexpr int LEVELHEADER_BYTES = 38;
constexpr int MAPPLANE_BYTES = 64 * 64 * 2;
constexpr int HUFFDICT_BYTES = 255 * 4;
constexpr int PICTABLE_BYTES = NUMPICS * 4;
constexpr int TILE8_BYTES = NUMTILE8 * 64;
constexpr int SCREEN_BYTES = 320 * 200;

struct pictabletype
{
    int16_t width, height;
};

// Font record as the graphics file holds it, little-endian: int16 height,
// int16 location[256] (offset of each glyph from the record's start),
// int8 width[256]. A glyph is height rows of width bytes; non-zero is set.
constexpr int FONT_LOCATIONS = 2;
constexpr int FONT_WIDTHS = 2 + 2 * 256;
constexpr int FONT_HEADER_SIZE = FONT_WIDTHS + 256;

struct huffnode
{
    uint16_t bit0, bit1; // zerochild, onechild: < 256 a byte, else node value - 256
};

// Level header: where the three compressed planes lie.
struct maptype
{
    int32_t planestart[MAPPLANES];
    uint16_t planelength[MAPPLANES];
    uint16_t width, height;
    char name[16];
};

extern uint16_t RLEWtag;
extern maptype* mapheaderseg[NUMMAPS];
// mapsegs (the three expanded planes) and mapon are game records.

extern uint8_t* grsegs[NUMCHUNKS];
// Expanded size in bytes of each cached chunk (0 while it is not cached), so
// that a reader of a chunk can stay inside it.
extern int32_t grsegsize[NUMCHUNKS];
extern huffnode grhuffman[255];
extern int32_t grstarts[NUMCHUNKS + 1];
extern pictabletype* pictable; // null until CA_Startup has run
extern int32_t chunkexplen, chunkcomplen;

void CA_Startup();
// Closes the files and frees every block the module holds; safe to call when
// the module never started or stopped half-way through a malformed file.
void CA_Shutdown();
// Shuts the module down and puts every table, name and buffer back as the
// program was loaded.
void CA_ResetState();

void CAL_SetupMapFile();
// Expands the three planes of a level into mapsegs; a level that is absent
// or malformed ends the game with a message.
void CA_CacheMap(int mapnum);

// The decoders take the size of their source in bytes and never read or
// write outside source and destination. Each returns null when the output
// came out whole, else a short description of what was wrong with the data.
const char* CAL_DorrickExpand(const uint8_t* source, uint16_t* dest, int32_t length,
                              int32_t sourcelength);
const char* CA_RLEWexpand(const uint16_t* source, uint16_t* dest, int32_t length, uint16_t rlewtag,
                          int32_t sourcelength);
// A zero length or null destination ends the game ("length or dest is
// null!").
const char* CAL_HuffExpand(const uint8_t* source, uint8_t* dest, int32_t length,
                           const huffnode* hufftable, int32_t sourcelength);

uint16_t READWORD(const uint8_t*& ptr);
// Stops with "Can't open NAME!", or "NAME is not a file!" when something
// other than a regular file stands there.
[[noreturn]] void CA_CannotOpen(const char* name);

void CAL_SetupGrFile();
int32_t GRFILEPOS(int chunk);
int32_t CAL_GetGrChunkLength(int chunk);
void CA_CacheGrChunk(int chunk);
void CAL_ExpandGrChunk(int chunk, const uint8_t* source, int32_t sourcelength);
void CA_UnCacheGrChunk(int chunk); // frees grsegs[chunk] and sets it to null
// Reads and decodes full-screen chunk `chunk` into dest, a caller's block of
// 64000 bytes, in the four-plane order of full screens. Bytes past the
// chunk's stored length are cleared. Returns false, leaving dest untouched,
// when the chunk is absent; a malformed chunk ends the game with a message.
bool CAL_ExpandScreen(int chunk, uint8_t* dest64000);

// What the screens may read of a cached chunk, checked before they read it.
// The screens stop the game on a chunk that fails these checks, and the data
// kit refuses a set whose screens would use one, so both keep to the same
// rules.

// Bytes a four-plane picture of width x height reads: one past the highest
// index any of its pixels uses (0 for an empty or negative size).
int64_t CA_PlanarExtent(int width, int height);
// A picture of width x height, as the picture table gives it, lies within
// the `size` bytes of its chunk.
bool CA_PictureFits(int width, int height, int32_t size);
// Character c of a font record of `size` bytes (at least FONT_HEADER_SIZE)
// lies inside the record; a character of no width always does.
bool CA_GlyphFits(const uint8_t* font, int32_t size, unsigned char c);

// Reads a whole file into a new block (freed by the caller with free()),
// with one zero byte after the file's bytes so text always has an end;
// `length`, when given, receives the number of bytes read. False, with *ptr
// null, when the file cannot be opened, is not a regular file or is empty.
bool CA_LoadFile(const char* filename, void** ptr, int32_t* length = nullptr);
// Writes a block into a file, creating it when missing; an existing file is
// not truncated first. False when the file cannot be opened or nothing was
// written.
bool CA_WriteFile(const char* filename, const void* ptr, int32_t length);
