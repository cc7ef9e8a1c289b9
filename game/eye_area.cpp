#include "game/eye_area.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/gameplay_layers.h"
#include "game/gameplay_names.h"

namespace game {

namespace math = engine::math;
using engine::vec3;

uint64_t EyeArea::RaysCast = 0;

void EyeArea::Start() {
    filter_ = GetComponent<engine::MeshFilter>();
    renderer_ = GetComponent<engine::MeshRenderer>();
    if (Num < 2) {
        engine::Log::Error("EyeArea '", gameObject().name(), "': Num ", Num, " below 2; using 2");
        Num = 2;
    }
    localDirs_.resize(static_cast<size_t>(Num));
    rayTurns_.resize(static_cast<size_t>(Num));
    rayDirs_.resize(static_cast<size_t>(Num));
    rayLengths_.resize(static_cast<size_t>(Num));
    mVertices.assign(static_cast<size_t>(Num) + 1, vec3(0));
    for (int i = 0; i < Num; ++i) {
        rayTurns_[static_cast<size_t>(i)] = math::AngleAxis(rayAngle(i), math::Up());
        localDirs_[static_cast<size_t>(i)] = rayTurns_[static_cast<size_t>(i)] * math::Forward();
        mVertices[static_cast<size_t>(i) + 1] = localDirs_[static_cast<size_t>(i)] * Radius;
    }
    mTriangles.clear();
    for (int i = 1; i < Num; ++i) {
        // Wound so that the fan faces up (the mesh is drawn from one side only).
        mTriangles.push_back(0);
        mTriangles.push_back(static_cast<uint32_t>(i));
        mTriangles.push_back(static_cast<uint32_t>(i + 1));
    }
    mWorldScale = getScale();
    if (engine::MeshFilter* f = filter_.get()) {
        mMesh = f->mesh();
        if (mMesh) {
            mMesh->Clear();
            mMesh->SetVertices(mVertices);
            mMesh->SetTriangles(mTriangles);
            mMesh->RecalculateNormals();
        }
    } else {
        engine::Log::Error("EyeArea '", gameObject().name(), "': no MeshFilter");
    }
    OnLosePlayer();
}

void EyeArea::Update() {
    if (localDirs_.empty()) return;
    const vec3 origin = transform().position();
    const vec3 facing = transform().forward();
    const float scale = mWorldScale.x != 0 ? mWorldScale.x : 1.0f;
    // The facing turned about the world vertical by each ray's angle.
    for (size_t i = 0; i < rayDirs_.size(); ++i) rayDirs_[i] = rayTurns_[i] * facing;
    engine::Physics::RaycastFan(origin, rayDirs_, Radius, layers::FanMask(), rayLengths_);
    for (size_t i = 0; i < rayDirs_.size(); ++i) mVertices[i + 1] = localDirs_[i] * (rayLengths_[i] / scale);
    RaysCast += static_cast<uint64_t>(Num);
    if (mMesh) {
        mMesh->MutableVertices() = mVertices;
        mMesh->MarkChanged();
    }
}

void EyeArea::OnFindPlayer() {
    setColor(Red);
}
void EyeArea::OnLosePlayer() {
    setColor(Green);
}

engine::Color EyeArea::color() const {
    engine::MeshRenderer* r = renderer_.get();
    engine::Material* m = r ? r->material() : nullptr;
    return m ? m->GetColor(names::kColorProp) : engine::Color(0);
}

void EyeArea::setColor(const engine::Color& c) {
    engine::MeshRenderer* r = renderer_ ? renderer_.get() : GetComponent<engine::MeshRenderer>();
    if (engine::Material* m = r ? r->material() : nullptr) m->SetColor(names::kColorProp, c);
}

vec3 EyeArea::getScale() const {
    vec3 s(1);
    for (const engine::Transform* t = &transform(); t; t = t->parent()) s *= t->localScale();
    return s;
}

}  // namespace game
