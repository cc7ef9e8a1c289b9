/*
 * Quotes arbitrary bytes as printable text; the limit counts input bytes before escaping, so 80
 * bytes can grow to 320 characters plus the ellipsis.
 */
#include "engine/core/shown_value.h"

#include <cstdio>

namespace engine {

std::string ShownValue::Of(std::string_view value, size_t maxBytes) {
    std::string out;
    const std::string_view kept = value.substr(0, maxBytes);
    out.reserve(kept.size() + 3);
    for (const char ch : kept) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7f) {
            out += ch;
        } else {
            // Room for four characters, such as \x0a, and the terminator.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    if (value.size() > maxBytes) out += "\u2026";
    return out;
}

}  // namespace engine
