// Template and level text, as the resources parse a file.
#include <cstdint>
#include <string>

#include "engine/scene/template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)engine::Template::Parse("levels/Level1", "levels/Level1.json", text);
    return 0;
}
