#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Value types shared by the SDK bridge's layers.
namespace sdk {

using Action = std::function<void()>;
// The bridge's blank text: what an unset configuration field holds, the value of a configuration line
// without "=", and what a configuration lookup answers for a missing key.
inline constexpr const char* kBlankText = "";
using Dictionary = std::map<std::string, std::string>;

// A user-interface element's rectangle as the native advert needs it: its four world corners in the
// order bottom-left, top-left, top-right, bottom-right.
struct NativeAdRect {
    std::array<glm::vec3, 4> worldCorners{};
};

// The camera that projects a NativeAdRect: world point to screen pixels, origin bottom-left.
struct NativeAdCamera {
    std::function<glm::vec2(const glm::vec3&)> worldToScreenPoint;
};

}  // namespace sdk
