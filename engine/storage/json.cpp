/*
 * Turns JSON text or a whole file into a Json value, and scalar values back into plain text.
 */
#include "engine/storage/json.h"
#include "engine/core/json_parse.h"

#include <fstream>
#include <sstream>

namespace engine {

Result<Json> ParseJson(std::string_view text, std::string_view source) {
    Json parsed;
    std::string error;
    if (!ParseJsonBounded(text, parsed, error)) return Status::Error(std::string(source) + ": " + error);
    return parsed;
}

Result<Json> ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Status::Error(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Status::Error(file.string() + ": read failed");
    return ParseJson(text.str(), file.string());
}

std::string JsonText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // A number goes through its JSON form, so the integer 3 gives "3" while the floating-point 3.0
    // gives "3.0".
    if (value.is_number() || value.is_boolean()) return value.dump();
    return {};
}

}  // namespace engine
