// The data kit's compressors, the inverses of the game's decoders: word
// run-length coding and back-reference coding of map planes, and Huffman
// coding of graphics chunks with a dictionary built from the data.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "datakit/dataset.h"

namespace datakit
{

// Word run-length coding keyed by tag: runs of more than three equal words,
// and every word equal to the tag, become tag, count, value.
std::vector<uint16_t> RLEWCompress(const uint16_t* words, size_t count, uint16_t tag);

// Back-reference coding of a word stream: a near reference (count, tag
// 0xA7, distance byte) for matches up to 255 words back, a far reference
// (count, tag 0xA8, word position) for the rest, and words whose high byte
// is one of the tags written as the tag with count 0 and the low byte.
Bytes DorrickCompress(const std::vector<uint16_t>& words);

// A Huffman dictionary of 255 nodes with its root at node 254, and the code
// of every byte it holds (bits from the root, each 0 or 1; empty for bytes
// that never occurred).
struct Huffman
{
    std::array<uint16_t, 255> bit0{};
    std::array<uint16_t, 255> bit1{};
    std::array<std::vector<uint8_t>, 256> codes;
};

// Builds the dictionary from byte counts; bytes with count 0 get no code.
Huffman BuildHuffman(const std::array<uint64_t, 256>& counts);
// The 1020 bytes of the dictionary file.
Bytes HuffmanDictionaryBytes(const Huffman& h);
// Codes data, bits going into each byte least significant first. Throws
// std::invalid_argument for a byte the dictionary has no code for.
Bytes HuffmanEncode(const Huffman& h, const uint8_t* data, size_t size);

} // namespace datakit
