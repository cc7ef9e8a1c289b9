/*
 * Builds a row of digit objects by cloning a template item once per decimal digit, then measures
 * the row and fits the root's width to it. The clones are remembered, so the next call can take
 * them away first. The template has to be off before the measuring, because the width sums every
 * active child of the root.
 */
#include "game/level_img_num.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"

namespace game {

using engine::Log;

void LevelImgNum::SetLevelNum(int num) {
    engine::RectTransform* root = NumRoot.get();
    engine::GameObject* item = NumItem.get();
    if (!root || !item) {
        Log::Error("LevelImgNum on ", name(), ": NumRoot or NumItem is not set or gone");
        return;
    }
    if (num < 0) {
        Log::Error("LevelImgNum on ", name(), ": ", num, " is no level number");
        return;
    }
    // Destruction waits for the frame's end: switching the old digits off takes them out of the row now.
    for (auto& ref : digits_)
        if (engine::GameObject* old = ref.get()) {
            old->SetActive(false);
            engine::Destroy(old);
        }
    digits_.clear();

    // Digits come off lowest first: 120 yields 0, 2, 1, and moving each clone to the front leaves
    // 1, 2, 0. The do-while makes a plain 0 still draw one digit.
    int rest = num;
    do {
        int d = rest % 10;
        rest /= 10;
        if (static_cast<size_t>(d) >= Nums.size()) {
            Log::Error("LevelImgNum on ", name(), ": no picture for digit ", d, " (", Nums.size(), " given)");
            // In a do-while this jumps to the loop's condition, so the remaining digits are still
            // drawn.
            continue;
        }
        engine::GameObject* digit = engine::Instantiate(*item, &root->transform(), false);
        if (!digit) continue;  // logged by Instantiate
        // NumItem is switched off at the end of a call, so its clones are switched on explicitly.
        digit->SetActive(true);
        const std::string& picture = Nums[static_cast<size_t>(d)];
        auto* image = digit->GetComponent<engine::Image>();
        auto* glyph = digit->GetComponentInChildren<engine::Text>(true);
        if (image && image->SetSprite(picture)) image->SetNativeSize();
        if (glyph) glyph->SetText(picture);
        if (!image && !glyph)
            Log::Error("LevelImgNum on ", name(), ": NumItem has neither an image nor a text");
        digit->transform().SetAsFirstSibling();
        digits_.emplace_back(digit);
    } while (rest > 0);
    item->SetActive(false);

    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    float spacing = 0;
    if (auto* row = root->gameObject().GetComponent<engine::HorizontalLayoutGroup>())
        spacing = row->spacing();
    float width = 0;
    int shown = 0;
    for (engine::Transform* child : root->children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto* r = dynamic_cast<engine::RectTransform*>(child)) width += r->rect().width;
        ++shown;
    }
    // Spacing counts only between digits: three digits 20 wide with spacing 5 give 60 + 2 * 5 =
    // 70.
    if (shown > 1) width += spacing * static_cast<float>(shown - 1);
    root->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    if (auto* own = dynamic_cast<engine::RectTransform*>(&transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
}

}  // namespace game
