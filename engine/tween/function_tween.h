#pragma once
#include <functional>

#include "engine/tween/tween.h"

namespace engine {

// A tween of one value read and written through functions: the start value is read when the tween
// starts, and each step writes curve(start, eased progress).
template <class V>
class FunctionTween : public Tween {
  public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;
    using Curve = std::function<V(const V& start, float t)>;
    FunctionTween(float duration, Getter get, Setter set, Curve curve)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), curve_(std::move(curve)) {}

  protected:
    void OnStart() override { start_ = get_(); }
    void Apply(float t) override { set_(curve_(start_, t)); }

  private:
    Getter get_;
    Setter set_;
    Curve curve_;
    V start_{};
};

}  // namespace engine
