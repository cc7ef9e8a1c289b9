/*
 * Opens and closes screens by switching their objects on and off, and tracks those with IsStack
 * set in mStack, topmost last. Open puts a screen on top and takes focus from the one before;
 * CloseUI takes a screen out and returns focus to the one below if the closed screen was on top.
 * OnOpen, OnClose and OnFocus are overridable and may destroy screens, so references are tested
 * again after such calls.
 */
#include "rewardtasks/mmo_ui_manager.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace rewardtasks {
namespace {

// Every tween on the screen's subtree: a movement started before a close or an opening must not end
// (and close the screen again) after it.
void KillTweens(engine::GameObject& screen) {
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    // With no tween running, the walk over the whole subtree is spared.
    if (tweens.count() == 0) return;
    for (engine::Component* c : screen.GetComponentsInChildren<engine::Component>(true)) tweens.Kill(c);
}

}  // namespace

void MMOUIManager::Open(MMOUIBase& screen) {
    engine::Ref<MMOUIBase> ref(&screen);
    // A slide-out still running would close the screen again when it ends.
    KillTweens(screen.gameObject());
    screen.gameObject().SetActive(true);
    if (MMOUIBase* alive = ref.get()) alive->OnOpen();
    if (!ref.alive() || !screen.IsStack) return;
    PruneStack();
    // Reopening moves a screen instead of listing it twice: with A, B, C stacked, opening A gives
    // B, C, A, and C loses focus.
    std::erase(mStack, ref);
    if (!mStack.empty())
        if (MMOUIBase* top = mStack.back().get()) top->OnFocus(false);
    if (ref.alive()) mStack.push_back(ref);
}

void MMOUIManager::CloseUI(MMOUIBase* pMMOUIBase) {
    if (!pMMOUIBase) {
        engine::Log::Error("MMOUIManager.CloseUI: no screen to close");
        return;
    }
    engine::Ref<MMOUIBase> ref(pMMOUIBase);
    pMMOUIBase->gameObject().SetActive(false);
    KillTweens(pMMOUIBase->gameObject());
    pMMOUIBase->OnClose();
    if (!ref.alive() || !pMMOUIBase->IsStack) return;
    PruneStack();
    auto it = std::find(mStack.begin(), mStack.end(), ref);
    if (it == mStack.end()) return;
    // Worked out before the erase, which invalidates the iterator. With A below B, closing A
    // changes no focus, while closing B gives it to A.
    const bool wasTop = it + 1 == mStack.end();
    mStack.erase(it);
    if (wasTop && !mStack.empty())
        if (MMOUIBase* top = mStack.back().get()) top->OnFocus(true);
}

void MMOUIManager::CloseAll() {
    // CloseUI edits mStack, so the loop walks a copy, from the top down. Screens with IsStack
    // unset are not in it and stay open.
    const std::vector<engine::Ref<MMOUIBase>> snapshot = mStack;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (MMOUIBase* screen = it->get()) CloseUI(screen);
}

// Counts stacked screens only; an open screen with IsStack unset does not cover.
bool MMOUIManager::IsUICovered() const {
    return std::any_of(mStack.begin(), mStack.end(), [](const auto& s) { return s.alive(); });
}

std::vector<MMOUIBase*> MMOUIManager::FocusStack() const {
    std::vector<MMOUIBase*> out;
    for (const auto& s : mStack)
        if (MMOUIBase* screen = s.get()) out.push_back(screen);
    return out;
}

engine::Canvas* MMOUIManager::UICanvas() {
    // Looked up on first use and again if the cached canvas has been destroyed.
    if (!mCanvas) mCanvas = GetComponent<engine::Canvas>();
    return mCanvas.get();
}

engine::Camera* MMOUIManager::UICamera() {
    if (!mCamera)
        if (engine::Canvas* canvas = UICanvas()) mCamera = canvas->GetComponent<engine::Camera>();
    return mCamera.get();
}

bool MMOUIManager::IsTouchUI() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    const std::vector<engine::GameObject*> hits = events->RaycastAll(events->lastPointerPosition());
    // Only the first hit counts, so a UI object listed behind an object of another layer gives
    // false.
    return !hits.empty() && hits.front()->layer() == engine::Layers::kUI;
}

std::vector<engine::GameObject*> MMOUIManager::GetChildGobList(const engine::Transform& parent) {
    std::vector<engine::GameObject*> list;
    list.reserve(parent.children().size());
    for (engine::Transform* child : parent.children()) list.push_back(&child->gameObject());
    return list;
}

void MMOUIManager::PruneStack() {
    std::erase_if(mStack, [](const auto& s) { return !s.alive(); });
}

}  // namespace rewardtasks
