#pragma once
#include "engine/scene/component.h"

namespace sdk {

// A launcher for the SDK demo: whenever the immediate-mode interface is drawn, three buttons, each
// loading a scene by name.
class Entry : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Entry";
    static constexpr const char* kDemoLabel = "NemboSDKDemo";  // also the scene it loads
    static constexpr const char* kGameLabel = "Play the game";
    static constexpr const char* kGameScene = "Main";
    static constexpr const char* kEntryLabel = "Back to the entry";
    static constexpr const char* kEntryScene = "Entry";

    void OnEnable() override;
    void OnDisable() override;
    void OnGUI();

  private:
    int drawer_ = 0;
};

}  // namespace sdk
