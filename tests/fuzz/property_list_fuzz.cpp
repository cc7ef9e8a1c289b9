// The SDK's property-list (XML) configuration.
#include <cstdint>
#include <string_view>

#include "engine/storage/property_list.h"

// The bytes go in as a view with no terminator, so the parser must stop at the size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)engine::PropertyList::ParseXml(std::string_view(reinterpret_cast<const char*>(data), size),
                                         "NBGConfig.plist");
    return 0;
}
