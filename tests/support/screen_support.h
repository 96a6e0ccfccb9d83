// Helpers for drawing tests: a headless screen of a chosen size and depth,
// pixel reads from the screen buffer and the display, and small fonts and
// pictures built in the layouts of the graphics file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

// Opens the video mode on SDL's dummy driver (windowed) and sets up the
// fizzle fade for it.
void OpenTestScreen(unsigned width, unsigned height, int bits = 0);

// Palette index of a real pixel of the screen buffer.
uint8_t BufferAt(int x, int y);
// Raw pixel value of the display surface (any depth).
uint32_t DisplayAt(int x, int y);
// Fills the whole buffer with one colour.
void FillBuffer(uint8_t color);

// A font record laid out as the graphics file holds it: glyph rows of '#'
// (set) and '.' (clear), all `height` rows high; a glyph of no rows has
// width 0.
std::vector<uint8_t>
MakeFontRecord(int height, const std::map<unsigned char, std::vector<std::string>>& glyphs);

// Converts a row-by-row picture to the four-plane layout.
std::vector<uint8_t> ToPlanar(const std::vector<uint8_t>& rows, int width, int height);

// A block from malloc holding the bytes, as the graphics cache keeps its
// chunks.
uint8_t* MallocCopy(const std::vector<uint8_t>& bytes);
// Puts bytes in the cache as chunk `chunk`: borrowed (the test keeps them;
// ForgetTestChunks lets go), or as a copy the cache owns and frees when the
// chunk is released.
void UseChunk(int chunk, std::vector<uint8_t>& bytes);
void CacheCopy(int chunk, const std::vector<uint8_t>& bytes);

// Clears every cached chunk pointer and the picture table a test set up, so
// that nothing dangles into the next test of the same process.
void ForgetTestChunks();
// Runs ForgetTestChunks when it goes out of scope, however the test ends:
// the reset before the next test frees what the cache holds, and must not
// be handed memory a test lent it.
struct ForgetTestChunksAtExit
{
    ForgetTestChunksAtExit() = default;
    ForgetTestChunksAtExit(const ForgetTestChunksAtExit&) = delete;
    ForgetTestChunksAtExit& operator=(const ForgetTestChunksAtExit&) = delete;
    ~ForgetTestChunksAtExit() { ForgetTestChunks(); }
};
