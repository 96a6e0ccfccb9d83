// Fuzz target: the map planes' back-reference decoder. Input: a 16-bit
// output length in bytes, then the compressed bytes.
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
    if (size < 2)
        return 0;
    const int32_t length = data[0] | (data[1] << 8);
    // Exactly as many words as asked for, so any write past them is caught.
    std::unique_ptr<uint16_t[]> dest(new uint16_t[static_cast<size_t>(length / 2)]);
    std::unique_ptr<uint8_t[]> source(new uint8_t[size - 2]);
    std::copy(data + 2, data + size, source.get());
    CAL_DorrickExpand(source.get(), dest.get(), length, static_cast<int32_t>(size - 2));
    return 0;
}
