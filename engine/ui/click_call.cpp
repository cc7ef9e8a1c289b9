/*
 * Hooks a button's click to a method looked up by name at each click.
 */
#include "engine/ui/click_call.h"

#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/scene/game_object.h"
#include "engine/scene/method_registry.h"
#include "engine/ui/button.h"

namespace engine {

void ClickCall::Awake() {
    auto* button = GetComponent<Button>();
    if (!button) {
        Log::Error("ClickCall on '", gameObject().name(), "': no button on the object");
        return;
    }
    // The listener holds a Ref and tests it on every click, so a click that comes after this
    // component is gone does nothing.
    Ref<ClickCall> self(this);
    button->onClick.AddListener([self] {
        if (ClickCall* c = self.get()) c->Call();
    });
}

void ClickCall::Call() {
    GameObject* go = target.get();
    if (!go) {
        Log::Error("ClickCall on '", gameObject().name(), "': its target is not set or gone");
        return;
    }
    // Zero calls means no component took the name, which is logged.
    if (MethodRegistry::CallOnObject(*go, method) == 0)
        Log::Error("ClickCall on '", gameObject().name(), "': '", go->name(), "' has no method '",
                   ShownValue::Of(method), "'");
}

}  // namespace engine
