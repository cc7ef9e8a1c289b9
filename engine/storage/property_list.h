#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/status.h"

namespace engine {

// The XML form of a property list, reduced to what configuration files hold: one top-level
// dictionary of text, integer, real and boolean values.
class PropertyList {
  public:
    using Value = std::variant<std::string, int64_t, double, bool>;
    struct Entry {
        std::string key;
        Value value;
    };

    // The entries of the top-level <dict> (inside <plist>, or the document's root) in document order;
    // a key given twice keeps its first place and takes its last value. Values of other kinds
    // (arrays, nested dictionaries, data, dates) and numbers that do not parse are skipped with a
    // warning naming the key. Malformed XML, a root that holds no dictionary, or a value without its
    // key is an error naming `source` and the line.
    static Result<std::vector<Entry>> ParseXml(std::string_view text, std::string_view source);
};

}  // namespace engine
