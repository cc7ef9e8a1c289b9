/*
 * Creates screens from templates by name, keeps the open ones in open_ and destroys them on
 * closing. Open prepares the instance under the root canvas, gives it a depth above the others in
 * its layer, registers it and then calls OnOpen. Close runs OnClose, refreshes the highest
 * remaining screen of the same layer, destroys the object and removes the entry. Screens may call
 * back into the manager from these hooks, so entries are looked up again after each hook and
 * screens are held by Ref.
 */
#include "ui/screens/ui_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace ui {

using engine::Log;

namespace {
// The function-local static is created on first use, so Instance and SetInstance share one slot
// without depending on the order of static initialisation.
std::unique_ptr<UIManager>& Slot() {
    static std::unique_ptr<UIManager> slot;
    return slot;
}
constexpr const char* kAlreadyOpen = "UIManager: already open: ";
constexpr const char* kNotOpen = "UIManager: not open: ";
}  // namespace

UIManager& UIManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<UIManager>();
    return *slot;
}

// Destroys the old manager's root canvas before replacing the manager. Passing null empties the
// slot, and the next Instance call builds a new manager with its own root.
void UIManager::SetInstance(std::unique_ptr<UIManager> manager) {
    auto& slot = Slot();
    if (slot) slot->SetUIRoot(nullptr);
    slot = std::move(manager);
}

UIManager::UIManager() {
    std::string path = std::string(kScreenPrefix) + kRootName;
    const engine::Template* t = engine::Resources::Load(path);
    if (!t) {
        Log::Error("UIManager: no root canvas template '", path, "'");
        return;
    }
    if (engine::GameObject* go = engine::Instantiate(*t)) {
        go->SetName(kRootName);
        root_ = &go->transform();
        if (!go->GetComponent<engine::Canvas>())
            Log::Error("UIManager: the root template '", path, "' has no canvas");
    }
}

void UIManager::SetUIRoot(engine::Transform* root) {
    if (engine::Transform* old = root_.get()) engine::Destroy(&old->gameObject());
    root_ = root;
}

// Places the screen 10 above the highest in its layer: with nothing open, layer 1 gives 1000 + 10
// = 1010, and the next screen gets 1020. The screen must not be in open_ yet, or its own template
// depth would count too.
void UIManager::sortByLayer(UIBase& screen) const {
    int m = UIBase::BaseDepth(static_cast<int>(screen.Layer));
    for (const auto& [name, ref] : open_)
        if (UIBase* s = ref.get(); s && s->Layer == screen.Layer && s->Depth() > m) m = s->Depth();
    screen.SetDepth(m + 10);
}

// Finds the highest live screen in a layer, or null. A screen must lie above the layer's base
// depth to count, which the step of 10 in sortByLayer ensures. Close passes the closing screen as
// excluded because it is still registered at that point.
UIBase* UIManager::getCurTopUI(int layer, const UIBase* excluded) const {
    int m = UIBase::BaseDepth(layer);
    UIBase* top = nullptr;
    for (const auto& [name, ref] : open_) {
        UIBase* s = ref.get();
        if (!s || s == excluded || static_cast<int>(s->Layer) != layer) continue;
        if (s->Depth() > m) {
            m = s->Depth();
            top = s;
        }
    }
    return top;
}

void UIManager::Open(const std::string& uiName, const ScreenArgs& param) {
    if (IsUIOpened(uiName)) {
        Log::Debug(kAlreadyOpen, uiName);
        return;
    }
    std::string path = kScreenPrefix + uiName;
    const engine::Template* t = engine::Resources::Load(path);
    if (!t) return;
    engine::GameObject* go = engine::Instantiate(*t);
    if (!go) return;
    UIBase* screen = go->GetComponent<UIBase>();
    if (!screen) {
        Log::Error("UIManager: the template '", path, "' has no screen component; the instance is destroyed");
        engine::Destroy(go);
        return;
    }
    go->transform().SetParent(root_.get(), false);
    // Anchors at 0 and 1 with no offset and no extra size stretch the screen over the whole root,
    // whatever layout the template was saved with.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&go->transform())) {
        rect->SetAnchors(engine::vec2(0), engine::vec2(1));
        rect->SetAnchoredPosition(engine::vec2(0));
        rect->SetSizeDelta(engine::vec2(0));
    } else {
        Log::Error("UIManager: the screen template '", path,
                   "' has no RectTransform; it cannot cover the root");
        go->transform().SetLocalPosition(engine::vec3(0));
    }
    go->transform().SetLocalScale(engine::vec3(1));
    go->SetName(uiName);
    // Init comes first so that the canvas sorts by its own order instead of its parent's when
    // sortByLayer sets the depth.
    screen->Init();
    sortByLayer(*screen);
    // Registered before OnOpen, because a screen may close itself there, as SkinGetUI does for a
    // bought skin.
    open_[uiName] = screen;
    screen->OnOpen(param);
}

void UIManager::Close(const std::string& uiName, const ScreenArgs& param) {
    auto it = open_.find(uiName);
    if (it == open_.end()) {
        Log::Debug(kNotOpen, uiName);
        return;
    }
    engine::Ref<UIBase> closing = it->second;
    // OnClose and OnRefresh may open and close screens: no iterator is held across them.
    if (UIBase* s = closing.get()) s->OnClose(param);
    if (UIBase* s = closing.get())
        if (UIBase* top = getCurTopUI(static_cast<int>(s->Layer), s)) top->OnRefresh();
    if (UIBase* s = closing.get()) engine::Destroy(&s->gameObject());
    // A hook may have closed this screen and opened another under the same name, so the entry is
    // removed only if it still refers to the screen closed here.
    if (auto again = open_.find(uiName); again != open_.end() && again->second == closing) open_.erase(again);
}

UIBase* UIManager::GetUI(const std::string& uiName) const {
    auto it = open_.find(uiName);
    return it == open_.end() ? nullptr : it->second.get();
}

// Tests for an entry in the table, not for a live object; GetUI can still return null for a name
// that counts as open.
bool UIManager::IsUIOpened(const std::string& uiName) const {
    return open_.count(uiName) > 0;
}

void UIManager::Refresh(const std::string& uiName) {
    if (UIBase* s = GetUI(uiName)) s->OnRefresh();
}

engine::Transform* UIManager::GetUITrans(const std::string& uiName) const {
    UIBase* s = GetUI(uiName);
    return s ? &s->transform() : nullptr;
}

float UIManager::GetScaleFactor() const {
    engine::Transform* root = root_.get();
    engine::Canvas* canvas = root ? root->gameObject().GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) {
        Log::Error("UIManager.GetScaleFactor: the root has no canvas; 1 is assumed");
        return 1.0f;
    }
    return canvas->scaleFactor();
}

// Works from a copy of the names, since OnClose may change open_ during the loop. Unlike Close, it
// refreshes no other screen. A screen that an OnClose opens under a name not in the copy stays
// open.
void UIManager::CloseAll() {
    std::vector<std::string> names;
    for (const auto& [name, ref] : open_) names.push_back(name);
    for (const std::string& name : names) {
        auto it = open_.find(name);
        if (it == open_.end()) continue;
        engine::Ref<UIBase> s = it->second;
        if (UIBase* screen = s.get()) screen->OnClose({});
        if (UIBase* screen = s.get()) engine::Destroy(&screen->gameObject());
        if (auto again = open_.find(name); again != open_.end() && again->second == s) open_.erase(again);
    }
}

UIBase* UIManager::GetTopUI(int layer) const {
    return getCurTopUI(layer, nullptr);
}

// True when the open names and the given names are the same set, in any order. Equal sizes make
// the one-way search enough. A name given twice makes the result false: {A, A} against an open A
// differs in size, and against A and B it lacks B.
bool UIManager::IsOnlyShow(const std::vector<std::string>& uiNames) const {
    if (open_.size() != uiNames.size()) return false;
    for (const auto& [name, ref] : open_)
        if (std::find(uiNames.begin(), uiNames.end(), name) == uiNames.end()) return false;
    return true;
}

}  // namespace ui
