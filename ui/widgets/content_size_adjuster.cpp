/*
 * Compares the node's size each frame with the one taken at switch-on and, while they differ,
 * refits the node and then lays out its parent's group at once.
 */
#include "ui/widgets/content_size_adjuster.h"

#include "engine/scene/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace ui {

namespace {

// Inputs are calculated before positions are set because the Set calls work from them.
void Relayout(engine::LayoutGroup& group) {
    group.CalculateLayoutInputHorizontal();
    group.CalculateLayoutInputVertical();
    group.SetLayoutHorizontal();
    group.SetLayoutVertical();
}

}  // namespace

void ContentSizeAdjuster::OnEnable() {
    if (auto* r = dynamic_cast<engine::RectTransform*>(&transform())) size_ = r->size();
}

void ContentSizeAdjuster::Update() {
    auto* r = dynamic_cast<engine::RectTransform*>(&transform());
    if (!r) return;
    engine::vec2 d = r->size() - size_;
    // Squared lengths avoid a root: a change of 3 by 4 gives 25.
    if (glm::dot(d, d) < kSameSizeSquared) return;
    // The node's own fitter goes first so that the parent arranges it at its fitted size.
    if (auto* fitter = GetComponent<engine::ContentSizeFitter>()) {
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    if (auto* h = parent->GetComponent<engine::HorizontalLayoutGroup>()) Relayout(*h);
    if (auto* v = parent->GetComponent<engine::VerticalLayoutGroup>()) Relayout(*v);
}

}  // namespace ui
