#pragma once

namespace sdk {

// Event name and key of the rewarded-button report.
class NBGStringEvent {
  public:
    static constexpr const char* ad_button_show = "ad_button_show";
    static constexpr const char* ad_position = "ad_position";
};

}  // namespace sdk
