/*
 * Turns a number into a row of cloned digit items: the old clones go, new ones are made from the
 * last digit to the first, and the root is then laid out, measured and set to the width of the
 * row. NumItem serves only as the pattern and is switched off again once the clones exist.
 */
#include "ui/widgets/level_img_num.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"

namespace ui {

using engine::Log;

void LevelImgNum::SetLevelNum(int num) {
    engine::Transform* root = NumRoot.get();
    engine::GameObject* item = NumItem.get();
    if (!root || !item) {
        Log::Error("LevelImgNum on ", name(), ": NumRoot or NumItem is not set");
        return;
    }
    if (Nums.size() < 10) {
        Log::Error("LevelImgNum on ", name(), ": ", Nums.size(), " digit pictures, 10 needed");
        return;
    }
    if (num < 0) num = -num;
    // Earlier digits go at once, so the row below is measured without them.
    for (auto& d : digits_)
        if (engine::GameObject* g = d.get()) {
            g->SetActive(false);
            engine::Destroy(g);
        }
    digits_.clear();
    // A clone takes over the active state of its pattern, so the pattern has to be on while it is
    // copied.
    item->SetActive(true);
    // The body runs before the test so that 0 still draws one digit.
    do {
        const std::string& picture = Nums[static_cast<size_t>(num % 10)];
        engine::GameObject* clone = engine::Instantiate(*item, root);
        if (!clone) break;
        if (auto* img = clone->GetComponent<engine::Image>()) {
            engine::SpriteAtlas::Instance().Build();
            // A picture the atlas lacks leaves the cloned image with the sprite and size it came
            // with.
            if (engine::SpriteAtlas::Instance().Find(picture)) {
                img->SetSprite(picture);
                img->SetNativeSize();
            }
        }
        if (auto* txt = clone->GetComponentInChildren<engine::Text>()) txt->SetText(picture);
        // Digits arrive lowest first, so each one goes in front of those before it: 305 grows as
        // 5, 05, 305.
        clone->transform().SetSiblingIndex(0);
        digits_.emplace_back(clone);
        num /= 10;
    } while (num > 0);
    item->SetActive(false);

    auto* rootRect = dynamic_cast<engine::RectTransform*>(root);
    if (!rootRect) return;
    // The layout has to run before the sizes are read, since it may change them.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rootRect);
    float spacing = 0;
    if (auto* row = root->gameObject().GetComponent<engine::HorizontalOrVerticalLayoutGroup>())
        spacing = row->spacing();
    float width = 0;
    int shown = 0;
    for (auto& d : digits_)
        if (engine::GameObject* g = d.get())
            if (auto* r = dynamic_cast<engine::RectTransform*>(&g->transform())) {
                width += r->size().x;
                ++shown;
            }
    // Three digits 20 wide with a spacing of 2 make 60 + 2 * 2 = 64.
    if (shown > 1) width += spacing * static_cast<float>(shown - 1);
    rootRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    // The root has just changed its width, so the layout of this component's own node is brought
    // up to date as well.
    if (auto* own = dynamic_cast<engine::RectTransform*>(&transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
}

}  // namespace ui
