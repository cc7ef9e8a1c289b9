#include "engine/ui/immediate_gui.h"

#include <algorithm>

#include "engine/input/pointer_router.h"
#include "engine/scene/engine.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
ImmediateGui* gCurrent = nullptr;
int gNextDrawerId = 1;

struct DrawerEntry {
    int id;
    Ref<Component> owner;
    void (*draw)(Component&);
};
std::vector<DrawerEntry>& Drawers() {
    static std::vector<DrawerEntry> drawers;
    return drawers;
}

const Color kFace{0.22f, 0.22f, 0.24f, 0.92f};
const Color kFacePressed{0.36f, 0.36f, 0.40f, 0.96f};
const Color kLabel{1, 1, 1, 1};

// Pointer and hit-test rectangles share the top-left convention; edges belong to the button.
bool Holds(const UiRect& r, vec2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}
}  // namespace

std::unique_ptr<ImmediateGui> ImmediateGui::Install(Engine& engine, Options options) {
    return std::unique_ptr<ImmediateGui>(new ImmediateGui(engine, std::move(options)));
}

ImmediateGui::ImmediateGui(Engine& engine, Options options) : engine_(engine), options_(std::move(options)) {
    previous_ = gCurrent;
    gCurrent = this;
    drawStage_ = engine_.AddStage(Engine::Stage::Draw, [this](float) {
        const UiDrawList& list = RunPass();
        if (options_.submit && !list.commands.empty()) options_.submit(list);
    });
    if (PointerRouter* router = PointerRouter::Current())
        pointerConsumer_ =
            router->AddConsumer(kPointerPriority, [this](const PointerEvent& e) { return HandlePointer(e); });
}

ImmediateGui::~ImmediateGui() {
    engine_.RemoveStage(drawStage_);
    if (PointerRouter* router = PointerRouter::Current(); router && pointerConsumer_)
        router->RemoveConsumer(pointerConsumer_);
    if (gCurrent == this) gCurrent = previous_;
}

ImmediateGui* ImmediateGui::Current() {
    return gCurrent;
}

int ImmediateGui::Add(Ref<Component> owner, void (*draw)(Component&)) {
    const int id = gNextDrawerId++;
    Drawers().push_back({id, owner, draw});
    return id;
}

void ImmediateGui::RemoveDrawer(int id) {
    std::erase_if(Drawers(), [id](const DrawerEntry& d) { return d.id == id; });
}

bool ImmediateGui::Button(const UiRect& rect, std::string_view label) {
    ImmediateGui* gui = gCurrent;
    return gui && gui->inPass_ && gui->DrawButton(rect, label);
}

const UiDrawList& ImmediateGui::RunPass() {
    mesh_.Clear();
    drawList_.Clear();
    drawn_.clear();
    std::erase_if(Drawers(), [](const DrawerEntry& d) { return !d.owner.alive(); });
    // Drawers may add or remove drawers: walk a snapshot, and skip any that went meanwhile.
    const std::vector<DrawerEntry> snapshot = Drawers();
    inPass_ = true;
    for (const DrawerEntry& d : snapshot) {
        Component* c = d.owner.get();
        const bool listed = std::any_of(Drawers().begin(), Drawers().end(),
                                        [&](const DrawerEntry& e) { return e.id == d.id; });
        if (c && listed && c->isActiveAndEnabled()) d.draw(*c);
    }
    inPass_ = false;
    // A click no button of this pass claimed belongs to a button that is gone.
    clicks_.clear();
    lastDrawn_ = drawn_;
    return drawList_;
}

bool ImmediateGui::DrawButton(const UiRect& rect, std::string_view label) {
    drawn_.push_back(rect);
    const UiRect r = FromTop(rect);
    const bool pressed = pressPointer_ >= 0 && pressRect_ == rect;
    mesh_.Quad(r.min(), r.max(), {0, 0}, {1, 1}, pressed ? kFacePressed : kFace);
    Emit(0);
    const FontLibrary::Rendered text = FontLibrary::Instance().Render("Default", kLabelSize, label, 0, 0.5f);
    if (text.texture && text.width > 0 && text.height > 0) {
        const vec2 size{static_cast<float>(text.width), static_cast<float>(text.height)};
        const vec2 min = glm::floor(r.center() - size * 0.5f);
        mesh_.Quad(min, min + size, {0, 0}, {1, 1}, kLabel);
        Emit(text.texture);
    }
    auto it = std::find(clicks_.begin(), clicks_.end(), rect);
    if (it == clicks_.end()) return false;
    clicks_.erase(it);
    return true;
}

bool ImmediateGui::HandlePointer(const PointerEvent& e) {
    const vec2 p{e.position.x, UiSystem::LogicalSize().y - e.position.y};
    switch (e.type) {
        case PointerEvent::Type::Down: {
            if (pressPointer_ >= 0) return false;
            // The button drawn last lies on top.
            auto hit = std::find_if(lastDrawn_.rbegin(), lastDrawn_.rend(),
                                    [&](const UiRect& r) { return Holds(r, p); });
            if (hit == lastDrawn_.rend()) return false;
            pressPointer_ = e.pointerId;
            pressRect_ = *hit;
            return true;
        }
        case PointerEvent::Type::Drag:
            return e.pointerId == pressPointer_;
        case PointerEvent::Type::Up:
            if (e.pointerId != pressPointer_) return false;
            if (Holds(pressRect_, p)) clicks_.push_back(pressRect_);
            pressPointer_ = -1;
            return true;
    }
    return false;
}

UiRect ImmediateGui::FromTop(const UiRect& r) const {
    return {r.x, UiSystem::LogicalSize().y - r.y - r.height, r.width, r.height};
}

// Closes the vertices added since the last command into one command of `texture`, merged with the
// previous command when that one draws the same texture.
void ImmediateGui::Emit(TextureId texture) {
    const uint32_t base = static_cast<uint32_t>(drawList_.vertices.size());
    drawList_.vertices.insert(drawList_.vertices.end(), mesh_.vertices.begin(), mesh_.vertices.end());
    const uint32_t first = static_cast<uint32_t>(drawList_.indices.size());
    for (uint32_t i : mesh_.indices) drawList_.indices.push_back(base + i);
    const uint32_t count = static_cast<uint32_t>(mesh_.indices.size());
    mesh_.Clear();
    if (count == 0) return;
    if (!drawList_.commands.empty() && drawList_.commands.back().texture == texture) {
        drawList_.commands.back().indexCount += count;
        return;
    }
    UiDrawCmd cmd;
    cmd.texture = texture;
    cmd.firstIndex = first;
    cmd.indexCount = count;
    drawList_.commands.push_back(cmd);
}

}  // namespace engine
