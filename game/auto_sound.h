#pragma once
#include <string>

#include "engine/scene/component.h"

namespace game {

// Schedules its own playSound by name DelayTime seconds after its first frame; playSound has no
// effect and SoundName is read by nothing.
class AutoSound : public engine::Component {
  public:
    float DelayTime = 0;
    std::string SoundName;

    void Start() override { Invoke("playSound", DelayTime); }
    void playSound() {}
};

}  // namespace game
