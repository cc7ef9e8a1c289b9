#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/status.h"

namespace engine {

// Writes RGBA8 rows (top row first) as a PNG file.
Status WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine
