#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// Reader of the SDK configuration file: UTF-8 text of key=value lines.
class NBGProperties {
  public:
    // Keys with their values, each key once, ordered by the last line that gave it.
    using Table = std::vector<std::pair<std::string, std::string>>;

    NBGProperties() = default;

    // The file's table, or nothing when it cannot be read. Lines end at line feeds; keys and values
    // are trimmed of white space (a carriage return included). The key ends at the first "=", the
    // value keeps the rest; a line without "=" is a key with the blank text. Blank lines are skipped,
    // "#" starts no comment, keys compare exactly, and the last line with a key wins.
    static std::optional<Table> Load(const std::string& file);
    // The same over text already read.
    static Table Parse(std::string_view text);
};

}  // namespace sdk
