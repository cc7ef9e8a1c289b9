/*
 * Samples the path through a root's children into points stored per owner and kind, and evaluates
 * positions along them. Setting a path stores the samples together with the length of the full
 * child path; Line needs both, while Bezier uses the samples alone. The samples are copied world
 * positions, so moving the children later has no effect until the path is set again.
 */
#include "game/line_tool.h"

#include <cmath>

#include "engine/core/log.h"

namespace game {

using engine::vec3;

LineTool& LineTool::Instance() {
    static LineTool instance;
    return instance;
}

void LineTool::ResetInstance() {
    // Assigns over the one static object, so references obtained from Instance() stay valid and
    // see the fresh state.
    Instance() = LineTool();
}

void LineTool::SetMovePoints(engine::Transform* from, engine::Transform* root) {
    setPoints(from, root, PointsType::Move);
}

void LineTool::SetReversePoints(engine::Transform* from, engine::Transform* root) {
    setPoints(from, root, PointsType::Reverse);
}

void LineTool::setPoints(engine::Transform* from, engine::Transform* root, PointsType type) {
    if (!from || !root) {
        engine::Log::Error("LineTool: no owner or no root node given; nothing sampled");
        return;
    }
    const int n = root->childCount();
    if (n < 2) {
        engine::Log::Error("LineTool: root '", root->name(), "' has ", n,
                           " children; a path needs at least two; nothing sampled");
        return;
    }
    if (mSamplesPerSegment < 1) {
        engine::Log::Error("LineTool: ", mSamplesPerSegment, " samples per segment; nothing sampled");
        return;
    }
    // Both maps are pruned and filled together: Line reads the length with at(), which throws if a
    // stored path has no length.
    std::erase_if(mPoints, [](const auto& e) { return !e.first; });
    std::erase_if(mLengths, [](const auto& e) { return !e.first; });

    std::vector<vec3> samples(static_cast<size_t>(mSamplesPerSegment) * (n - 1));
    float length = 0;
    vec3 a = root->GetChild(0)->position();
    for (int k = 0; k + 1 < n; ++k) {
        const vec3 b = root->GetChild(k + 1)->position();
        // The index stops short of the segment's end, which enters only as the start of the next
        // segment: children at 0 and 10 with 5 samples give 0, 2, 4, 6, 8.
        for (int i = 0; i < mSamplesPerSegment; ++i)
            samples[static_cast<size_t>(k) * mSamplesPerSegment + i] =
                a + (b - a) * (static_cast<float>(i) / static_cast<float>(mSamplesPerSegment));
        length += engine::math::Distance(a, b);
        a = b;
    }
    engine::Ref<engine::Transform> key(from);
    mPoints[key][type] = std::move(samples);
    mLengths[key][type] = length;
}

// A non-null result has at least one sample, so callers may use front() and back() unchecked. It
// points into the map; do not keep it across a new sampling or a reset.
const std::vector<vec3>* LineTool::points(engine::Transform* from, PointsType type) const {
    if (!from) return nullptr;
    auto it = mPoints.find(engine::Ref<engine::Transform>(from));
    if (it == mPoints.end()) return nullptr;
    auto k = it->second.find(type);
    if (k == it->second.end() || k->second.empty()) return nullptr;
    return &k->second;
}

vec3 LineTool::Line(engine::Transform* from, PointsType type, float t) const {
    const std::vector<vec3>* p = points(from, type);
    if (!p) {
        engine::Log::Error("LineTool.Line: no sampled path for this node");
        return from ? from->position() : vec3(0);
    }
    const std::vector<vec3>& P = *p;
    if (t <= 0) return P.front();
    if (t >= 1) return P.back();
    const float L = mLengths.at(engine::Ref<engine::Transform>(from)).at(type);
    // With samples 0, 2, 4, 6, 8 and length 10, t = 0.3 asks for 3: the first step covers 2, and
    // half of the second gives 3.
    const float goal = L * t;
    float sum = 0;
    for (size_t j = 0; j + 1 < P.size(); ++j) {
        const float d = engine::math::Distance(P[j], P[j + 1]);
        if (d <= 0) continue;  // coinciding samples add nothing and cannot be divided by
        if (goal <= sum + d) return P[j] + (P[j + 1] - P[j]) * ((goal - sum) / d);
        sum += d;
    }
    if (t < 0.5f) return P.front();
    if (t > 0.5f) return P.back();
    return vec3(0);
}

vec3 LineTool::Bezier(engine::Transform* from, PointsType type, float t) const {
    const std::vector<vec3>* p = points(from, type);
    if (!p) {
        engine::Log::Error("LineTool.Bezier: no sampled path for this node");
        return from ? from->position() : vec3(0);
    }
    if (p->size() < 2) return p->front();
    t = engine::math::Clamp01(t);
    // De Casteljau's scheme on a copy, since it overwrites its points: 0, 10, 20 at t = 0.5 become
    // 5, 15 and then 10. The work grows with the square of the sample count.
    std::vector<vec3> q = *p;
    for (size_t m = q.size(); m > 1; --m)
        for (size_t j = 0; j + 1 < m; ++j) q[j] = (1 - t) * q[j] + t * q[j + 1];
    return q.front();
}

}  // namespace game
