#pragma once
#include <optional>

namespace game {

// The device language, as the screens and the localisation group it.
//
// Read from LANGUAGE, LC_ALL, LC_MESSAGES and LANG (the first set one): "zh*" is Chinese (simplified
// and traditional alike), "ja*" Japanese, everything else other. Until engine/platform offers the
// device language this is where the game reads it; tests pin a value with Override.
class DeviceLanguage {
  public:
    enum class Kind { Chinese, Japanese, Other };

    static Kind Current();
    static bool IsChinese() { return Current() == Kind::Chinese; }
    static void Override(std::optional<Kind> kind);
};

}  // namespace game
