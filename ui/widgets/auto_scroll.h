#pragma once
#include <any>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/time/coroutine.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui/widgets/item_pool.h"

namespace ui {

// A vertical ticker: the items rest StayTimePerUnit seconds, then the content moves up one item height
// in TransTime seconds, the top item is recycled into the pool, `Change` runs and the content jumps
// back to its start. Items are scaled by their distance from the band's middle. Once playing it runs
// for good.
class AutoScroll : public engine::Component {
  public:
    enum class State { Stay = 0, Transfer = 1 };
    using CallBack = ItemPool::CallBack;

    engine::Ref<engine::VerticalLayoutGroup> Content;
    float StayTimePerUnit = 2;
    float TransTime = 0.5f;
    float ScaleFactor = 500;
    std::function<void(AutoScroll*)> Change;

    void Awake() override;
    void Update() override;

    // Starts the ticker, or restarts the rest, while resting; ignored during a move.
    void Play();
    void AddChildWithOutResizeContent(engine::Transform* itemExample, CallBack callBack, std::any param);
    // Content height = the items' heights and the spacing between them; the items are scaled at the
    // end of the frame.
    void ResizeContent();
    void ClearChilds();

    State state() const { return state_; }
    bool playing() const { return playing_; }
    float timer() const { return timer_; }
    const ItemPool& items() const { return items_; }

  private:
    engine::RectTransform* ContentRect() const;
    void ApplyScale();
    engine::Coroutine ScaleAtEndOfFrame();
    ItemPool items_;
    bool playing_ = false;
    float timer_ = 0;
    State state_ = State::Stay;
    engine::vec2 startPos_{0};
    bool warnedTime_ = false;
    bool warnedScale_ = false;
};

}  // namespace ui
