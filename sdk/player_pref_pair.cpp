/*
 * Turns whichever value type a pair holds into text by visiting the variant.
 */
#include "sdk/player_pref_pair.h"

#include <charconv>

namespace sdk {

std::string PlayerPrefPair::ValueText() const {
    struct Visitor {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const {
            char buffer[32];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // float: 0.1f gives "0.1", where to_string would give "0.100000".
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
            return ec == std::errc() ? std::string(buffer, end) : std::string();
        }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
    };
    return std::visit(Visitor{}, Value);
}

}  // namespace sdk
