#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace ui {

// A dotted path on a level's ground from the player toward a weapon pickup: dot cells and a head cell,
// revealed one more cell per step in a loop of n + 1 steps (1..n cells, then none). Belongs to the
// level, so each level starts with an empty path.
class ArrowTip : public engine::Component {
  public:
    static engine::Ref<ArrowTip> Instance;
    // Cells one path may make: far beyond any level's length at any sensible cell length.
    static constexpr int kMaxCells = 256;

    engine::Ref<engine::GameObject> Arrow;  // head cell template
    engine::Ref<engine::GameObject> Cube;   // dot cell template
    float CellLength = 2.0f;
    float TimePerItem = 0.3f;

    std::vector<engine::Ref<engine::GameObject>> mCells;
    int mShownCount = 0;
    float mTimer = 0;

    void Awake() override { Instance = this; }
    void OnDestroy() override;
    void Update() override;

    // Appends a path of cells every CellLength from `from` along the unit direction `dir`, the last one
    // (within one cell length of `length`) a head cell. Cells of earlier calls stay. A path that would
    // need more than kMaxCells cells gets the first kMaxCells, and one from a non-finite point none,
    // each with an error.
    void CreateArrow(const engine::vec3& from, const engine::vec3& dir, float length);
    void HideArrow();
};

}  // namespace ui
