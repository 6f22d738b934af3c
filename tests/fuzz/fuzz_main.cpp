#include <cstdlib>

#include "engine/core/log.h"
#include "fuzz/targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A logged error is an exception that a guard has caught: as much a finding as a crash.
    ludo::Log::Listen([](ludo::Log::Level level, std::string_view) {
        if (level == ludo::Log::Level::Error) std::abort();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ludo::FUZZ_TARGET(input);
    return 0;
}
