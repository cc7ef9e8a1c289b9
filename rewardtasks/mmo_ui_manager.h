#pragma once
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "rewardtasks/mmo_ui_base.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace rewardtasks {

// The module's own screen manager, on the object of the module's template that carries its canvas.
// Every module screen lies beneath it and is found by its class. Screens whose IsStack is set form
// the focus stack (bottom first) and hear when they lose and regain its top.
//
// A class without a screen under the manager is logged and its calls do nothing: each class the
// module opens must be in the template once.
class MMOUIManager : public engine::Component {
  public:
    static constexpr const char* kClassName = "MMOUIManager";

    // The first screen of class T among the descendants (switched-off ones included), searched once.
    template <class T>
    T* GetUI() {
        auto it = mScreens.find(typeid(T));
        if (it == mScreens.end())
            it = mScreens
                     .emplace(typeid(T), engine::Ref<MMOUIBase>(gameObject().GetComponentInChildren<T>(true)))
                     .first;
        return static_cast<T*>(it->second.get());
    }

    // Switches the screen on, runs its OnOpen, and puts a stacked screen on top.
    template <class T>
    T* OpenUI() {
        T* screen = GetUI<T>();
        if (!screen) {
            engine::Log::Error("MMOUIManager.OpenUI: no screen ", T::kClassName, " under ",
                               gameObject().name());
            return nullptr;
        }
        Open(*screen);
        return screen;
    }

    // Switches the screen off, runs its OnClose and its tweens stop; a stacked screen leaves the
    // stack, and the new top hears OnFocus(true) when the closed screen was the top.
    void CloseUI(MMOUIBase* pMMOUIBase);
    template <class T>
    T* CloseUI() {
        T* screen = GetUI<T>();
        if (!screen) {
            engine::Log::Error("MMOUIManager.CloseUI: no screen ", T::kClassName, " under ",
                               gameObject().name());
            return nullptr;
        }
        CloseUI(screen);
        return screen;
    }
    // Closes the stacked screens from the top down. A screen that opens again while the others close
    // stays open.
    void CloseAll();

    bool IsUICovered() const;
    // The open stacked screens, bottom first.
    std::vector<MMOUIBase*> FocusStack() const;
    engine::Canvas* UICanvas();
    // The camera on the canvas's object; the module's canvas draws in logical pixels with none.
    engine::Camera* UICamera();

    // True when a UI event system exists and the first graphic under the current pointer position
    // lies on the UI layer.
    static bool IsTouchUI();

    template <class T>
    static std::vector<T*> GetChildList(const engine::Transform& parent) {
        std::vector<T*> list;
        list.reserve(parent.children().size());
        for (engine::Transform* child : parent.children())
            list.push_back(child->gameObject().GetComponent<T>());
        return list;
    }
    static std::vector<engine::GameObject*> GetChildGobList(const engine::Transform& parent);

  private:
    void Open(MMOUIBase& screen);
    void PruneStack();

    engine::Ref<engine::Canvas> mCanvas;
    engine::Ref<engine::Camera> mCamera;
    std::unordered_map<std::type_index, engine::Ref<MMOUIBase>> mScreens;
    std::vector<engine::Ref<MMOUIBase>> mStack;
};

}  // namespace rewardtasks
