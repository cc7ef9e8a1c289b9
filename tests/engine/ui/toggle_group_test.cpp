/*
 * Puts three toggles in one group and records their change events as text, so that both the final
 * states and the order of the events can be compared. The tests clear the log after preparing a
 * state, which leaves only the events of the step under test.
 */
#include <string>
#include <vector>

#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class ToggleGroupTest : public UiFixture {
  protected:
    void SetUp() override {
        // The base fixture has to run first, since root() and Node() depend on what it builds.
        UiFixture::SetUp();
        group = root().gameObject().AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            RectTransform& r = Node("T" + std::to_string(i), &root());
            Toggle* t = r.gameObject().AddComponent<Toggle>();
            t->SetGroup(group);
            t->onValueChanged.AddListener(
                [this, i](bool v) { log.push_back(std::to_string(i) + (v ? " on" : " off")); });
            toggles.push_back(t);
        }
    }
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, SwitchingSendsTheOldOffBeforeTheNewOn) {
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"0 on"}));
    log.clear();
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"0 off", "2 on"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
}

TEST_F(ToggleGroupTest, AllOffOnlyWhenTheGroupAllowsIt) {
    toggles[1]->SetIsOn(true);
    log.clear();
    toggles[1]->SetIsOn(false);
    EXPECT_TRUE(toggles[1]->isOn()) << "without switch-off the last one stays on";
    // The refused switch-off is silent too: no "off" followed by "on" reaches the listeners.
    EXPECT_TRUE(log.empty());
    group->allowSwitchOff = true;
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"1 off"}));
    // Setting the same value reports nothing.
    log.clear();
    toggles[1]->SetIsOn(false);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
