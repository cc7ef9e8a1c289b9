/*
 * Keeps one global bridge pointer, which it does not own, and a flag that limits the warning to
 * one per installation.
 */
#include "game/ui_bridge.h"

#include "engine/core/log.h"

namespace game {

namespace {
UiBridge* gBridge = nullptr;
bool gMissReported = false;
}  // namespace

UiBridge* UiBridge::Get() {
    if (!gBridge && !gMissReported) {
        gMissReported = true;
        engine::Log::Warning(
            "UiBridge: no screen bridge is installed; the game's calls to the screens are skipped");
    }
    return gBridge;
}
void UiBridge::Install(UiBridge* bridge) {
    gBridge = bridge;
    // Rearms the warning, so installing null reports the next miss again.
    gMissReported = false;
}

}  // namespace game
