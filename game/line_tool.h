#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace game {

// Turns the children of a node into an evenly sampled polyline and evaluates points along it. Each
// owner node keeps one polyline per kind. The owner is held weakly: a destroyed owner's polylines are
// dropped at the next sampling.
class LineTool {
  public:
    enum class PointsType { Move = 0, Reverse = 1 };

    static LineTool& Instance();
    // Back to the state at process start (the world's teardown).
    static void ResetInstance();

    int mSamplesPerSegment = 5;
    std::unordered_map<engine::Ref<engine::Transform>,
                       std::unordered_map<PointsType, std::vector<engine::vec3>>>
        mPoints;
    std::unordered_map<engine::Ref<engine::Transform>, std::unordered_map<PointsType, float>> mLengths;

    // Samples the children of `root` (world positions) as the polyline of `from`. A root with fewer
    // than two children is rejected with an error and changes nothing.
    void SetMovePoints(engine::Transform* from, engine::Transform* root);
    void SetReversePoints(engine::Transform* from, engine::Transform* root);

    // The point at fraction t of the polyline's length. An unknown or empty polyline gives `from`'s
    // position. The last sample lies short of the last child, so when the walk runs out of samples the
    // answer is the first sample below t = 0.5, the last above it, and the zero point at exactly 0.5.
    engine::vec3 Line(engine::Transform* from, PointsType type, float t) const;
    // The point at t (clamped to 0..1) of the Bezier curve whose control points are the samples.
    engine::vec3 Bezier(engine::Transform* from, PointsType type, float t) const;

  private:
    void setPoints(engine::Transform* from, engine::Transform* root, PointsType type);
    const std::vector<engine::vec3>* points(engine::Transform* from, PointsType type) const;
};

}  // namespace game
