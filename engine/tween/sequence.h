#pragma once
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// Tweens on one timeline: appended one after another, inserted at a time, with intervals between.
// Each part keeps its own delay, easing, loops and actions; a part whose target is gone is skipped.
// Killing the sequence by target matches its own target and its parts' targets.
class Sequence : public Tween {
  public:
    Sequence() : Tween(0) {}
    // The part leaves the tween manager and belongs to the sequence from now on.
    Sequence& Append(Tween& part);
    Sequence& Insert(float at, Tween& part);
    Sequence& AppendInterval(float seconds);
    bool HasTarget(const Object* target) const override;

  protected:
    void Apply(float t) override;
    void OnRewind() override;

  private:
    struct Part {
        std::unique_ptr<Tween> tween;
        float at = 0;
        bool done = false;
    };
    std::vector<Part> parts_;
    float end_ = 0;  // where the next Append goes
};

}  // namespace engine
