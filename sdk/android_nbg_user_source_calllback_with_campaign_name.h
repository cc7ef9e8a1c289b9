#pragma once
#include <string>

#include "sdk/android_java_proxy.h"

namespace sdk {

// The user source with its campaign, delivered at once on the native caller's thread.
class AndroidNBGUserSourceCalllbackWithCampaignName : public AndroidJavaProxy {
  public:
    AndroidNBGUserSourceCalllbackWithCampaignName();
    engine::Status onResult(bool isOrganic, const std::string& userSource, const std::string& campaignName);
    engine::Result<engine::JavaValue> Invoke(std::string_view method, const engine::JavaArgs& args) override;
};

}  // namespace sdk
