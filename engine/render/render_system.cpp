#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {
RenderSystem* g_current = nullptr;
uint64_t g_nextSerial = 1;

// A sphere round a mesh's bounds under `model`, in world space.
void BoundingSphere(const Mesh::Bounds& b, const glm::mat4& model, vec3& centre, float& radius) {
    centre = vec3(model * glm::vec4((b.min + b.max) * 0.5f, 1.0f));
    const float scale =
        std::max({glm::length(vec3(model[0])), glm::length(vec3(model[1])), glm::length(vec3(model[2]))});
    radius = glm::length(b.max - b.min) * 0.5f * scale;
}

// Rounded primitives whose bounding sphere would be drawn less than this many pixels in radius are
// drawn with their coarse mesh: at that size the two differ by under half a pixel at the rim, and a
// software rasteriser pays for every triangle, however small.
constexpr float kCoarseBelowPixels = 16.0f;

// The six planes of a view's clip volume, each facing in and of unit normal; none for a projection
// that flattens the view.
class ViewVolume {
  public:
    explicit ViewVolume(const glm::mat4& viewProj) {
        const glm::mat4 rows = glm::transpose(viewProj);
        const glm::vec4 sides[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                    rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
        for (const glm::vec4& p : sides) {
            const float len = glm::length(vec3(p));
            if (!(len > 0) || !std::isfinite(len)) return;  // nothing is left out
        }
        for (int i = 0; i < 6; ++i) planes_[i] = sides[i] / glm::length(vec3(sides[i]));
        valid_ = true;
    }

    // The sphere lies wholly outside the volume.
    bool Excludes(const vec3& centre, float radius) const {
        if (!valid_ || !std::isfinite(radius) || !std::isfinite(centre.x + centre.y + centre.z)) return false;
        for (const glm::vec4& p : planes_)
            if (glm::dot(vec3(p), centre) + p.w < -radius) return true;
        return false;
    }

  private:
    glm::vec4 planes_[6]{};
    bool valid_ = false;
};
}  // namespace

RenderSystem::RenderSystem(Renderer& backend)
    : backend_(backend), serial_(g_nextSerial++), previous_(g_current) {
    g_current = this;
}

RenderSystem::~RenderSystem() {
    g_current = previous_;
}

RenderSystem* RenderSystem::Current() {
    return g_current;
}

int RenderSystem::AttachTo(Engine& engine) {
    return engine.AddStage(Engine::Stage::Draw, [this](float) { DrawScene(); });
}

void RenderSystem::CollectItems(const Camera& camera, std::vector<DrawItem>& opaque,
                                std::vector<DrawItem>& transparent) {
    opaque.clear();
    transparent.clear();
    const vec3 camPos = camera.transform().position();
    const uint32_t mask = camera.cullingMask;
    // Meshes out of the camera's view are left out: a software rasteriser pays for every vertex.
    const ViewVolume view(camera.projectionMatrix() * camera.viewMatrix());
    // A bounding sphere's radius in the target's pixels, from its depth along the view.
    const float viewPixels =
        static_cast<float>(camera.targetTexture ? camera.targetTexture->height() : Screen::viewport().height);
    const vec3 camForward = camera.transform().forward();
    const float perMetre = camera.orthographic
                               ? 0.5f * viewPixels / std::max(camera.orthographicSize, 1e-4f)
                               : 0.5f * viewPixels / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    auto pixelRadius = [&](const vec3& centre, float radius) {
        if (camera.orthographic) return radius * perMetre;
        const float depth = glm::dot(centre - camPos, camForward);
        return depth > radius ? radius * perMetre / depth : std::numeric_limits<float>::infinity();
    };
    for (MeshRenderer* r : MeshRenderer::All()) {
        const GameObject& go = r->gameObject();
        if (!go.activeInHierarchy() || !(mask & (1u << (go.layer() & 31)))) continue;
        const Mesh* mesh = r->DrawnMesh();
        if (!mesh || mesh->subMeshes().empty() || r->sharedMaterials.empty()) continue;
        glm::mat4 model = r->transform().localToWorld();
        vec3 centre;
        float radius;
        BoundingSphere(mesh->bounds(), model, centre, radius);
        if (view.Excludes(centre, radius)) continue;
        if (pixelRadius(centre, radius) < kCoarseBelowPixels)
            if (const Mesh* coarse = Primitives::CoarseOf(mesh).get()) mesh = coarse;
        float dist = glm::distance(vec3(model[3]), camPos);
        int subCount = static_cast<int>(mesh->subMeshes().size());
        for (int i = 0; i < static_cast<int>(r->sharedMaterials.size()); ++i) {
            const Material* m = r->sharedMaterials[i].get();
            if (!m) continue;
            DrawItem item{mesh, std::min(i, subCount - 1), m, model, m->EffectiveColor(), r->sortingOrder,
                          dist};
            (m->IsTransparent() ? transparent : opaque).push_back(item);
        }
    }
    const Transform& ct = camera.transform();
    vec3 right = ct.right(), up = ct.up();
    for (ParticleSystem* p : ParticleSystem::All()) {
        const GameObject& go = p->gameObject();
        if (!go.activeInHierarchy() || !(mask & (1u << (go.layer() & 31)))) continue;
        const Mesh* mesh = p->BuildMesh(right, up);
        if (!mesh) continue;
        const Material* m = p->drawMaterial();
        float dist = glm::distance(p->transform().position(), camPos);
        DrawItem item{mesh, 0, m, glm::mat4(1.0f), m->EffectiveColor(), p->sortingOrder, dist};
        (m->IsTransparent() ? transparent : opaque).push_back(item);
    }
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
}

int RenderSystem::WarmUpStepCount() {
    return static_cast<int>(Shader::All().size()) + kUiWarmUpSteps;
}

void RenderSystem::WarmUp() {
    warmUpNext_ = -1;
    for (int step = 0; step < WarmUpStepCount(); ++step) {
        WarmUpStep(step);
        backend_.ReleaseBuildMemory();
    }
    warmedUp_ = true;
}

void RenderSystem::WarmUpOverFrames() {
    warmUpNext_ = 0;
    warmUpSkip_ = 1;  // the first frame draws only itself
}

void RenderSystem::WarmUpNextStep() {
    if (warmUpNext_ < 0) return;
    WarmUpStep(warmUpNext_++);
    if (warmUpNext_ >= WarmUpStepCount()) {
        warmUpNext_ = -1;
        warmedUp_ = true;
    }
}

// Step i < shader count: shader i on a box, untextured and textured, opaque and blended. The last steps:
// every stencil use of the UI, with and without clipping and colour writes, on linear textures as the
// UI makes them, 1 x 1 texel and 3 x 3. Each step is a throwaway frame of its own.
void RenderSystem::WarmUpStep(int step) {
    const int shaders = static_cast<int>(Shader::All().size());
    if (step < 0 || step >= WarmUpStepCount()) return;
    const uint8_t texel[4] = {255, 255, 255, 255};
    if (step < shaders && Shader::All()[static_cast<size_t>(step)].fullScreen) return;
    backend_.BeginFrame(Screen::drawableSize(), Screen::viewport(), Screen::logicalSize());
    if (step < shaders) {
        const Shader& shader = Shader::All()[static_cast<size_t>(step)];
        backend_.SetLight(Light::Current());
        std::shared_ptr<const Mesh> box = Primitives::Get(PrimitiveType::Box);
        const TextureId texture = backend_.CreateTexture(1, 1, texel, true);
        std::vector<std::shared_ptr<Material>> materials;
        std::vector<DrawItem> opaque, transparent;
        for (bool textured : {false, true}) {
            auto m = std::make_shared<Material>(&shader);
            if (textured) m->SetTexture(Material::kMainTex, texture);
            DrawItem item{box.get(), 0, m.get(), glm::mat4(1.0f), Color(1.0f), 0, 0};
            (m->IsTransparent() ? transparent : opaque).push_back(item);
            // An opaque shader is drawn blended too when its colour is see-through.
            if (!m->IsTransparent()) transparent.push_back(item);
            materials.push_back(std::move(m));
        }
        CameraView view;
        view.view = glm::lookAt(vec3(0, 0, -3), vec3(0), vec3(0, 1, 0));
        view.projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 10.0f);
        backend_.DrawCamera(view, opaque, transparent);
        backend_.EndFrame();
        backend_.DestroyTexture(texture);
        return;
    }
    const int side = step - shaders == 0 ? 1 : 3;
    const std::vector<uint8_t> texels(static_cast<size_t>(side * side) * 4, 255);
    const TextureId texture = backend_.CreateTexture(side, side, texels.data(), true);
    UiDrawList list;
    list.vertices = {{0, 0, 0, 0, 255, 255, 255, 255},
                     {8, 0, 1, 0, 255, 255, 255, 255},
                     {8, 8, 1, 1, 255, 255, 255, 255},
                     {0, 8, 0, 1, 255, 255, 255, 255}};
    list.indices = {0, 1, 2, 0, 2, 3};
    for (UiStencil stencil :
         {UiStencil::None, UiStencil::Write, UiStencil::Test, UiStencil::Clear, UiStencil::TestNotEqual})
        for (bool clip : {false, true})
            for (bool colorWrite : {true, false})
                list.commands.push_back({.texture = texture,
                                         .firstIndex = 0,
                                         .indexCount = 6,
                                         .clip = clip,
                                         .clipW = 8,
                                         .clipH = 8,
                                         .stencil = stencil,
                                         .stencilRef = 1,
                                         .colorWrite = colorWrite});
    backend_.SubmitUi(list);
    backend_.EndFrame();
    backend_.DestroyTexture(texture);
}

void RenderSystem::DrawScene() {
    const bool warming = warmUpNext_ >= 0;
    if (warming) {
        // One warm-up step ahead of the frame; the frame then begins afresh over it.
        if (warmUpSkip_ > 0) {
            --warmUpSkip_;
        } else {
            WarmUpNextStep();
        }
    }
    // Until the warm-up is done, frames build pipelines (what they draw first, or a warm-up step). What
    // the last frame and this step built with is given back, so that building never holds more than
    // one frame's worth; once more on the frame after the last step.
    const bool building = warming || !warmedUp_;
    if (building || releaseAfterWarmUp_) {
        backend_.ReleaseBuildMemory();
        releaseAfterWarmUp_ = building;
    }
    backend_.BeginFrame(Screen::drawableSize(), Screen::viewport(), Screen::logicalSize());
    backend_.SetLight(Light::Current());
    cameras_ = Camera::allCameras();
    std::erase_if(cameras_, [](const Camera* c) { return !c->isActiveAndEnabled(); });
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    for (const Camera* cam : cameras_) {
        CollectItems(*cam, opaque_, transparent_);
        CameraView view;
        view.view = cam->viewMatrix();
        view.projection = cam->projectionMatrix();
        view.position = cam->transform().position();
        view.clear = cam->clearFlags;
        view.background = cam->backgroundColor;
        view.target = cam->targetTexture ? cam->targetTexture->id() : 0;
        view.depthTexture = (cam->depthTextureMode & kDepthTexture) != 0;
        view.postMaterial = cam->postMaterial.get();
        backend_.DrawCamera(view, opaque_, transparent_);
    }
}

}  // namespace engine
