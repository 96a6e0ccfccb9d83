// Fuzz target: the map planes' run-length decoder. Input: the tag word, a
// 16-bit output length in bytes, then the source words.
#include <memory>

#include "ca/ca.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const uint16_t tag = static_cast<uint16_t>(data[0] | (data[1] << 8));
    const int32_t length = data[2] | (data[3] << 8);
    const size_t words = (size - 4) / 2;
    std::unique_ptr<uint16_t[]> source(new uint16_t[words]);
    for (size_t i = 0; i < words; i++)
        source[i] = static_cast<uint16_t>(data[4 + 2 * i] | (data[5 + 2 * i] << 8));
    std::unique_ptr<uint16_t[]> dest(new uint16_t[static_cast<size_t>(length / 2)]);
    CA_RLEWexpand(source.get(), dest.get(), length, tag, static_cast<int32_t>(words * 2));
    return 0;
}
