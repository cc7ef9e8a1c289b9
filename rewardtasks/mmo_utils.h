#pragma once

namespace engine {
struct Sprite;
}

namespace rewardtasks {

enum class MMOTaskType;

class MMOUtils {
  public:
    // Atlas sprites of the task icons, one per group of types.
    static constexpr const char* kIconDiamond = "gem";
    static constexpr const char* kIconLevel = "star";
    static constexpr const char* kIconAds = "play";
    static constexpr const char* kIconRank = "arrow_up";

    // The icon of a task type; none for Unknown, Final and values outside the enumeration.
    static const engine::Sprite* LoadTaskIcon(int pType);
    static const engine::Sprite* LoadTaskIcon(MMOTaskType pType);
};

}  // namespace rewardtasks
