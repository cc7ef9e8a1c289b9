#pragma once
#include "engine/audio/audio_clip_ref.h"
#include "engine/scene/component.h"

namespace game {

// Carries a button's clip; no behaviour of its own.
class ButtonSound : public engine::Component {
  public:
    engine::AudioClipRef Sound;
};

}  // namespace game
