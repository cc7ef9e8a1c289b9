#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/status.h"

namespace engine {

// Objects keep their fields in the order they were read or added.
using Json = nlohmann::ordered_json;

// Parses without exceptions. A failure names `source` (a file or record key) in its message.
Result<Json> ParseJson(std::string_view text, std::string_view source);
// Reads and parses a whole file; a missing or unreadable file is an error naming it.
Result<Json> ReadJsonFile(const std::filesystem::path& file);

// The text of a scalar, so that a number and a string read alike (`3` and `"3"` both give "3"):
// a string's content, a number's literal, "true" or "false"; "" for null, arrays and objects.
std::string JsonText(const Json& value);

}  // namespace engine
