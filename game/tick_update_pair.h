#pragma once
#include <any>
#include <functional>
#include <string>

namespace game {

// One tick-until-true callback of the scheduler: Tick(Param) every frame until it answers true,
// then CallBackWhenStop(Param) once.
struct TickUpdatePair {
    using StopWhenReturnTrueTick = std::function<bool(const std::any& param)>;
    using StopCallback = std::function<void(const std::any& param)>;
    std::string Key;
    StopWhenReturnTrueTick Tick;
    StopCallback CallBackWhenStop;
    std::any Param;
};

}  // namespace game
