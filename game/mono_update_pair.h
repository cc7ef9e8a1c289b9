#pragma once
#include <any>
#include <functional>

namespace game {

// One per-frame update of the scheduler: Call(Param1, Param2, frame time).
struct MonoUpdatePair {
    using MonoUpdateCall =
        std::function<void(const std::any& param1, const std::any& param2, float deltaTime)>;
    MonoUpdateCall Call;
    std::any Param1;
    std::any Param2;
};

}  // namespace game
