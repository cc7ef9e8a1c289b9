// The SDK's properties file.
#include <cstdint>
#include <string_view>

#include "sdk/nbg_properties.h"

// The parsed result is discarded; only a crash inside Parse fails the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)sdk::NBGProperties::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
