#pragma once
#include <functional>

#include "sdk/loom.h"

// Texts and the queueing step shared by the listener proxies.
namespace sdk {

// The banner and interstitial proxies write the same lines for these events.
inline constexpr const char* kAdLoaded = "native SDK: advert loaded";
inline constexpr const char* kAdShown = "native SDK: advert shown";
inline constexpr const char* kAdClicked = "native SDK: advert clicked";
inline constexpr const char* kAdClosed = "native SDK: advert closed";
inline constexpr const char* kAdSkipped = "native SDK: advert skipped";
// Both user-source proxies start their line with this text.
inline constexpr const char* kUserSourceLine = "native SDK: user source, ";

// Queues `step` for the main thread; the step reads its slot when it runs, not now.
inline void QueueStep(std::function<void()> step) {
    Loom::QueueOnMainThread([step = std::move(step)](const std::any&) { step(); },
                            std::string("native listener"));
}

}  // namespace sdk
