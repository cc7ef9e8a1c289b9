/*
 * Draws the launcher's buttons only while the component is enabled: OnEnable registers it as a
 * drawer and keeps the handle that OnDisable needs to take it off again.
 */
#include "sdk/entry.h"

#include "engine/scene/engine.h"
#include "engine/ui/immediate_gui.h"

namespace sdk {

void Entry::OnEnable() {
    drawer_ = engine::ImmediateGui::AddDrawer(*this);
}

void Entry::OnDisable() {
    engine::ImmediateGui::RemoveDrawer(drawer_);
    // Back to the value the field has before the first OnEnable.
    drawer_ = 0;
}

void Entry::OnGUI() {
    using engine::ImmediateGui;
    if (ImmediateGui::Button({150, 100, 500, 100}, kDemoLabel))
        engine::Engine::Current().LoadScene(kDemoLabel);
    if (ImmediateGui::Button({150, 300, 500, 100}, kGameLabel))
        engine::Engine::Current().LoadScene(kGameScene);
    if (ImmediateGui::Button({150, 500, 500, 100}, kEntryLabel))
        engine::Engine::Current().LoadScene(kEntryScene);
}

}  // namespace sdk
