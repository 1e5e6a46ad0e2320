// The libFuzzer entry of one target: the build names the target's function
// in VANTOR_FUZZ_ENTRY (the target's file name).
#include "FuzzTargets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzTargets::VANTOR_FUZZ_ENTRY(data, size);
}
