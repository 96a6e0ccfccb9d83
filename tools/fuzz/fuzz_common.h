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

// The largest input a file target takes unless -max_len says otherwise:
// room for the largest data file of the default set, several times over.
constexpr size_t FUZZ_FILE_MAX_LEN = 16 << 20;

// For the LLVMFuzzerInitialize of a target with a scratch folder, before
// FuzzSetUp: makes the paths of the command line (corpus folders, inputs to
// replay, and the values of -artifact_prefix, -exact_artifact_path and
// -dict) absolute, as the target then works in its scratch folder. With a
// maxLen, adds -max_len=maxLen when no -max_len is given, so that an input
// as large as a real file is tried (left alone, libFuzzer takes at most the
// largest seed, and never more than 1 MiB).
void FuzzFileArguments(int* argc, char*** argv, size_t maxLen);

// Writes bytes to a file in the working folder.
void FuzzWriteFile(const char* name, const uint8_t* data, size_t size);

// Cuts an input into `parts` pieces: each but the last is preceded by a
// 16-bit little-endian length (cut short where the input ends); the last
// piece is the rest.
std::vector<std::vector<uint8_t>> FuzzSplit(const uint8_t* data, size_t size, int parts);

// Reads every byte of a block so that the address sanitizer checks its
// bounds; returns a value that depends on them.
unsigned FuzzTouch(const uint8_t* data, size_t size);
