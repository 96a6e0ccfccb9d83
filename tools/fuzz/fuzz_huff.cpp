// Fuzz target: the graphics file's Huffman decoder. Input: a dictionary of
// 255 nodes (1020 bytes), a 16-bit output length, then the coded bytes.
#include <memory>

#include "ca/ca.h"
#include "fuzz_common.h"
#include "main/bytes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < HUFFDICT_BYTES + 2)
        return 0;
    huffnode dict[255];
    for (int i = 0; i < 255; i++)
        dict[i] = {ReadLE16(data + 4 * i), ReadLE16(data + 4 * i + 2)};
    const int32_t length = ReadLE16(data + HUFFDICT_BYTES);
    const size_t coded = size - HUFFDICT_BYTES - 2;
    std::unique_ptr<uint8_t[]> source(new uint8_t[coded]);
    std::copy(data + HUFFDICT_BYTES + 2, data + size, source.get());
    std::unique_ptr<uint8_t[]> dest(new uint8_t[static_cast<size_t>(length)]);
    try
    {
        CAL_HuffExpand(source.get(), dest.get(), length, dict, static_cast<int32_t>(coded));
    }
    catch (const FuzzQuit&)
    {
        // A zero length ends the game with a message.
    }
    return 0;
}
