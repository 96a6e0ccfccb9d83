// Shared pieces of the fuzz targets: Quit turned into an exception the
// target catches (the module's shutdown then frees what was left), a scratch
// folder for targets that feed the game's readers real files, and a way to
// cut one input into several files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FuzzQuit
{
};

// Installs the Quit seam, and for file targets makes a scratch folder,
// enters it and sets the data-set extension to kq6. The folder is removed
// at exit.
void FuzzSetUp(bool withScratchFolder);

// Writes bytes to a file in the working folder.
void FuzzWriteFile(const char* name, const uint8_t* data, size_t size);

// Cuts an input into `parts` pieces: each but the last is preceded by a
// 16-bit little-endian length (cut short where the input ends); the last
// piece is the rest.
std::vector<std::vector<uint8_t>> FuzzSplit(const uint8_t* data, size_t size, int parts);

// Reads every byte of a block so that the address sanitizer checks its
// bounds; returns a value that depends on them.
unsigned FuzzTouch(const uint8_t* data, size_t size);
