#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ui {

// Plays a sequence of atlas pictures on the image of its object, one every TimePerFrame seconds of
// frame time, looping; at most one picture advances per frame. Each picture may resize the image to
// its own size.
class FrameAnim : public engine::Component {
  public:
    std::vector<std::string> Sprites;
    float TimePerFrame = 0.1f;
    bool NeedNativeSize = true;

    // From the first picture; the shown picture does not change at once.
    void Play();
    // The picture stays.
    void Stop() { IsPlaying = false; }
    bool isPlaying() const { return IsPlaying; }
    int index() const { return Index; }

    void Awake() override;
    void Update() override;

  private:
    void Show(int index);
    bool IsPlaying = false;
    float Elapsed = 0;
    int Index = 0;
};

}  // namespace ui
