#include "game/ui_bridge.h"

namespace game {

namespace {
UiBridge* gBridge = nullptr;
}

UiBridge* UiBridge::Get() {
    return gBridge;
}
void UiBridge::Install(UiBridge* bridge) {
    gBridge = bridge;
}

}  // namespace game
