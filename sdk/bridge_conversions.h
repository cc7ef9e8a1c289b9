#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/nbg_enums.h"
#include "sdk/sdk_types.h"

// Conversions from the bridge's operations to the native SDK's arguments.
namespace sdk {

// The native advert's rectangle: top-left corner measured from the screen's top-left, and size.
struct NativeAdFrame {
    float x = 0, y = 0, width = 0, height = 0;
};
// Projects the top-left and bottom-right corners with `cam` (absent: world x and y are pixels).
NativeAdFrame NativeAdFrameOf(const NativeAdRect& rect, const NativeAdCamera* cam, float screenHeight);

// Longest vibration the bridge asks for.
inline constexpr int64_t kMaxShakeMillis = 10000;
// (type + 1) * intensity * 10 in float, truncated, plus type * type * 20. A negative type counts as 0;
// a non-finite or out-of-range length is clamped to 0..kMaxShakeMillis.
int64_t ShakeMillis(int shakeType, float intensity);

// Names of the keys in order, with the separator between them.
inline constexpr const char* kFunctionKeysStart = "";
inline constexpr const char* kFunctionKeysSeparator = ",";
std::string JoinFunctionKeys(const std::vector<FunctionType>& keys);

}  // namespace sdk
