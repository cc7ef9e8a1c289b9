/*
 * Lays out a path as a row of cells cloned from two templates and reveals them one after another
 * in a loop. CreateArrow makes the clones under this object, inactive and in path order, and
 * resets the counters; Update advances mShownCount on a timer and activates that many cells from
 * the start of mCells.
 */
#include "ui/hud/arrow_tip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"

namespace ui {

using engine::GameObject;
using engine::vec3;

engine::Ref<ArrowTip> ArrowTip::Instance;

void ArrowTip::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying another ArrowTip leaves it in
    // place.
    if (Instance == this) Instance.reset();
}

void ArrowTip::CreateArrow(const vec3& from, const vec3& dir, float length) {
    GameObject* cube = Cube.get();
    GameObject* arrow = Arrow.get();
    if (!cube || !arrow) {
        engine::Log::Error("ArrowTip on ", name(), ": the Arrow and Cube cells must be set");
        return;
    }
    // A cell length of 0 or less would never reach the end of the path.
    if (!(CellLength > 0)) {
        // A NaN CellLength ends up here too, because the negated comparison is true for it.
        engine::Log::Error("ArrowTip on ", name(), ": CellLength ", CellLength, " must be above 0");
        return;
    }
    if (!std::isfinite(length) || !std::isfinite(from.x) || !std::isfinite(from.y) ||
        !std::isfinite(from.z)) {
        engine::Log::Error("ArrowTip on ", name(), ": a path from (", from.x, ", ", from.y, ", ", from.z,
                           ") of length ", length, " cannot be drawn");
        return;
    }
    // The cells the path needs, counted once as an integer: a float loop stops advancing past 2^24
    // cells, and a far point would make cells without bound.
    const double needed = length > 0 ? std::ceil(static_cast<double>(length) / CellLength) : 0;
    // The limit is applied before the cast, as converting a double outside the range of int is
    // undefined. A length of 2.5 with CellLength 1 needs 3 cells, placed at 0, 1 and 2 times dir;
    // a length of 0 or less needs none.
    int count = static_cast<int>(std::min(needed, static_cast<double>(kMaxCells)));
    if (needed > kMaxCells)
        engine::Log::Error("ArrowTip on ", name(), ": a path of ", length, " needs ", needed,
                           " cells; the first ", kMaxCells, " are drawn");
    cube->SetActive(true);
    arrow->SetActive(true);
    // A zero direction gives nothing to face, so the cells then keep the rotation they were cloned
    // with.
    const bool faces = glm::length(dir) > 1e-6f;
    for (int i = 0; i < count; ++i) {
        const float s = static_cast<float>(i) * CellLength;
        // The last cell is the arrow head, so a path of one cell is the head alone.
        GameObject& temp = i + 1 < count ? *cube : *arrow;
        GameObject* cell = engine::Instantiate(temp, &transform(), false);
        if (!cell) continue;
        cell->transform().SetPosition(from + dir * s + vec3(0, 0.5f, 0));
        if (faces) cell->transform().SetForward(dir);
        cell->SetActive(false);
        mCells.emplace_back(cell);
    }
    cube->SetActive(false);
    arrow->SetActive(false);
    mShownCount = 0;
    mTimer = 0;
}

void ArrowTip::HideArrow() {
    gameObject().SetActive(false);
}

void ArrowTip::Update() {
    mTimer += engine::Time::deltaTime();
    if (mTimer < TimePerItem) return;
    const int n = static_cast<int>(mCells.size());
    // With 3 cells the count runs 0, 1, 2, 3 and back to 0, so each round has one step with
    // nothing shown.
    mShownCount = mShownCount >= n ? 0 : mShownCount + 1;
    for (int i = 0; i < n; ++i)
        if (GameObject* cell = mCells[static_cast<size_t>(i)].get()) cell->SetActive(i < mShownCount);
    // Subtracting keeps the time left over for the next step, where a reset to 0 would slow the
    // animation down.
    mTimer -= TimePerItem;
}

}  // namespace ui
