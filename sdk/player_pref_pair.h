#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace sdk {

// One key and its value as the configuration readers return them: text from a properties file;
// text, integer, single-precision real or boolean from a property list.
struct PlayerPrefPair {
    using ValueType = std::variant<std::string, int64_t, float, bool>;

    std::string Key;
    ValueType Value;

    // The value as text: a text as it is, a number in its shortest decimal form, "true" or "false".
    std::string ValueText() const;
};

}  // namespace sdk
