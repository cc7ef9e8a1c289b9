/*
 * Stateless calculations for native calls: an advert's screen frame, a vibration length and a
 * joined key list.
 */
#include "sdk/bridge_conversions.h"

#include <algorithm>
#include <cmath>

namespace sdk {

NativeAdFrame NativeAdFrameOf(const NativeAdRect& rect, const NativeAdCamera* cam, float screenHeight) {
    auto screen = [cam](const glm::vec3& p) {
        if (cam && cam->worldToScreenPoint) return cam->worldToScreenPoint(p);
        return glm::vec2(p.x, p.y);
    };
    const glm::vec2 topLeft = screen(rect.worldCorners[1]);
    const glm::vec2 bottomRight = screen(rect.worldCorners[3]);
    // Screen y grows upwards here and the frame's downwards, hence the flip: height 1920 and
    // corner y 1800 give 120.
    return {topLeft.x, screenHeight - topLeft.y, std::abs(bottomRight.x - topLeft.x),
            std::abs(bottomRight.y - topLeft.y)};
}

int64_t ShakeMillis(int shakeType, float intensity) {
    const int64_t type = std::clamp<int64_t>(shakeType, 0, 1000);
    // Type 2 with intensity 1.5 gives 3 * 1.5 * 10 = 45, then 2 * 2 * 20 = 80 is added: 125.
    const float scaled = static_cast<float>(type + 1) * intensity * 10.0f;
    int64_t length = 0;
    // NaN and oversized values are caught before the integer cast, which is undefined for them.
    if (std::isnan(scaled)) {
        length = 0;
    } else if (scaled >= static_cast<float>(kMaxShakeMillis)) {
        length = kMaxShakeMillis;
    } else if (scaled > 0) {
        length = static_cast<int64_t>(static_cast<int32_t>(scaled));
    }
    return std::clamp<int64_t>(length + type * type * 20, 0, kMaxShakeMillis);
}

std::string JoinFunctionKeys(const std::vector<FunctionType>& keys) {
    std::string out = kFunctionKeysStart;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i) out += kFunctionKeysSeparator;
        out += NameOf(keys[i]);
    }
    return out;
}

}  // namespace sdk
