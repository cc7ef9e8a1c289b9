/*
 * Turns joystick presses into play. Start hooks the stick's press and release, and a press made
 * while the main screen is open runs the level's start: arrows, closing that screen, camera,
 * weapon bar, then the player's StartMove. Update places the edge arrows and feeds the stick to
 * the player, and LateUpdate draws the stick. Weapon toggles report to the player through
 * onWeaponToggleSelected, and setWeapons rebuilds them from the level's counts. The guard count
 * lives in EnemyNum, while the hostage count is kept in its counter's text; either objective ends
 * in openBarrier.
 */
#include "ui/screens/game_ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/input/floating_joystick.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/agent_manager.h"
#include "game/cam_anim.h"
#include "game/door_switch_group.h"
#include "game/game_manager.h"
#include "game/hostage.h"
#include "game/level_controller.h"
#include "game/level_img_num.h"
#include "game/player_controller.h"
#include "game/player_data.h"
#include "rewardtasks/mmo_module.h"
#include "sdk/nbg_sdk_manager.h"
#include "ui/screens/main_ui.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/toggle_listener.h"

namespace ui {

using engine::GameObject;
using engine::Log;
using engine::vec2;
using game::LevelController;
using game::PlayerController;
using game::WeaponType;

engine::Ref<GameUI> GameUI::Instance;

namespace {

// The text is half of a child's name: Kill plus the Target suffix finds the panel KillTarget, so
// these words must match the screen template.
const char* KindName(LevelController::LevelType t) {
    switch (t) {
        case LevelController::LevelType::Hostage:
            return "Hostage";
        case LevelController::LevelType::Kill:
            return "Kill";
        case LevelController::LevelType::Key:
            return "Key";
        default:
            return "Normal";
    }
}

void SetChildActive(engine::Transform& parent, const char* path, bool on) {
    if (engine::Transform* t = parent.Find(path))
        t->gameObject().SetActive(on);
    else
        Log::Error("GameUI: '", parent.gameObject().name(), "' has no child '", path, "'");
}

// Logs the calling method's name when there is no level and returns null, so callers still have to
// test the result.
LevelController* RunningLevel(const char* caller) {
    LevelController* lc = LevelController::Instance.get();
    if (!lc) Log::Error("GameUI.", caller, ": no level is loaded");
    return lc;
}

PlayerController* Player(const char* caller) {
    PlayerController* p = PlayerController::Instance.get();
    if (!p) Log::Error("GameUI.", caller, ": no player");
    return p;
}

// A RectTransform gives its size in canvas units, the units the arrows are placed in; any other
// transform falls back to screen pixels.
vec2 ScreenSize(const engine::Transform& t) {
    if (auto* rect = dynamic_cast<const engine::RectTransform*>(&t)) return rect->rect().size();
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace

// The test keeps a screen that is destroyed late from clearing the Instance a newer one has set in
// Awake.
void GameUI::OnDestroy() {
    if (Instance == this) Instance.reset();
}

void GameUI::Start() {
    engine::FloatingJoystick* joystick = Handler.get();
    if (!joystick) {
        Log::Error("GameUI: no joystick (Handler) is set; the player cannot move");
        return;
    }
    // The callbacks hold a Ref instead of a bare this, and test it on each call, because the
    // joystick may call after this screen is gone.
    engine::Ref<GameUI> self(this);
    joystick->OnPointerDown = [self] {
        if (GameUI* ui = self.get()) ui->onMaskBeginDrag();
    };
    joystick->OnPointerUp = [self] {
        if (GameUI* ui = self.get()) ui->onMaskEndDrag();
    };
}

void GameUI::Update() {
    // Runs before the joystick and player checks, so the arrows keep following their targets even
    // when movement cannot be fed.
    checkArrow();
    engine::FloatingJoystick* joystick = Handler.get();
    PlayerController* player = PlayerController::Instance.get();
    if (!joystick || !player) {
        // The flag limits the warning to one per gap instead of one per frame; it is cleared below
        // once both objects are there again.
        if (!mMissingPlayerLogged) Log::Warning("GameUI: no joystick or no player; movement is not fed");
        mMissingPlayerLogged = true;
        return;
    }
    mMissingPlayerLogged = false;
    player->SetMoving({joystick->Horizontal(), joystick->Vertical()});
}

void GameUI::LateUpdate() {
    engine::FloatingJoystick* joystick = Handler.get();
    engine::RectTransform* base = JoystickBase.get();
    if (!joystick || !base) return;
    // A zero radius counts as not shown, as the base would have no size to draw.
    const bool shown = joystick->pressed() && joystick->radius > 0;
    // SetActive is called only on a change, since this runs every frame.
    if (base->gameObject().activeSelf() != shown) base->gameObject().SetActive(shown);
    if (!shown) return;
    // A radius is half a side: a stick radius of 60 gives a base 120 wide and 120 high.
    base->SetSizeDelta(vec2(2.0f * joystick->radius));
    base->SetAnchoredPosition(joystick->center());
    if (engine::RectTransform* knob = JoystickKnob.get()) {
        knob->SetSizeDelta(vec2(2.0f * joystick->knobRadius));
        // The knob's parent is the base: its position is the drag offset from the press point.
        knob->SetAnchoredPosition(joystick->Direction() * joystick->radius);
    }
}

void GameUI::OnOpen(const ScreenArgs& param) {
    UIBase::OnOpen(param);
    game::GameManager* gm = game::GameManager::Instance.get();
    if (GameObject* btn = MMOBtn.get()) {
        if (auto* button = btn->GetComponent<engine::Button>())
            button->onClick.AddListener([] {
                // Gems and level are read when the button is clicked, not when the screen opens,
                // so the module gets the current values.
                game::PlayerData& data = game::PlayerData::Instance();
                if (rewardtasks::MMOModule* m = rewardtasks::MMOModule::Instance())
                    m->Enter(data.CurGem(), data.CurLevel());
            });
        else
            Log::Error("GameUI: MMOBtn has no button");
        // Without a GameManager the button is hidden, the same as for a user who is not marked for
        // it.
        btn->SetActive(gm && gm->IsMMOUser);
    }
    if (game::LevelImgNum* level = Level.get())
        level->SetLevelNum(game::PlayerData::Instance().CurLevel());
    else
        Log::Error("GameUI: no level number row (Level) is set");
    OnRefresh();
    // A Normal level has no objective panel. For the others the name is built from the kind, such
    // as HostageTarget on a hostage level.
    if (LevelController* lc = RunningLevel("OnOpen"); lc && lc->type != LevelController::LevelType::Normal)
        SetChildActive(transform(), (std::string(KindName(lc->type)) + kObjectivePanelSuffix).c_str(), true);
}

// Missing text fields are skipped without a log. MainUI also calls this after a gold purchase, so
// that both screens show the same balance.
void GameUI::OnRefresh() {
    UIBase::OnRefresh();
    game::PlayerData& data = game::PlayerData::Instance();
    if (engine::Text* t = MoneyTxt.get()) t->SetText(std::to_string(data.CurGold()));
    if (engine::Text* t = GemTxt.get()) t->SetText(std::to_string(data.CurGem()));
}

// Runs on every press, but the start block depends on the main screen being open. CloseMain closes
// that screen, so later presses go straight to showing the objective counter and StartMove.
void GameUI::onMaskBeginDrag() {
    LevelController* lc = RunningLevel("onMaskBeginDrag");
    if (lc && lc->type == LevelController::LevelType::Kill && enemyUI) enemyUI->SetActive(true);
    if (lc && lc->type == LevelController::LevelType::Hostage && hostagesUI) hostagesUI->SetActive(true);

    UIManager& screens = UIManager::Instance();
    if (screens.IsUIOpened(kMainUI)) {
        if (lc)
            for (const engine::Ref<game::DoorSwitchGroup>& s : lc->DoorSwitchs)
                if (game::DoorSwitchGroup* sw = s.get()) AddArrow(sw->transform());
        // Hostages are looked up in the scene and not through the level, so they get arrows even
        // when no level is found. AddArrow ignores a target that already has one.
        for (game::Hostage* h : engine::FindObjectsOfType<game::Hostage>()) AddArrow(h->transform());
        if (auto* mainUI = dynamic_cast<MainUI*>(screens.GetUI(kMainUI)))
            mainUI->CloseMain();
        else
            Log::Error("GameUI: the open main screen is not a MainUI");
        // Only the start-of-level move resumes the camera's follow, after a win as on the first level.
        if (game::CamAnim* cam = game::CamAnim::Instance.get())
            cam->Play();
        else
            Log::Error("GameUI: the scene has no CamAnim; the camera does not move to the player");
        if (GameObject* root = WeaponRoot.get()) root->SetActive(true);
        // The level row (number and caption) shows with the weapon bar: until then the main screen's
        // own title stands in its place.
        if (game::LevelImgNum* level = Level.get())
            if (engine::Transform* row = level->transform().parent()) row->gameObject().SetActive(true);
        // Comes before StartMove below, so the first stocked weapon is already chosen when the
        // player begins to move.
        setWeapons();
        if (sdk::NBGSDKManager* sdkManager = sdk::NBGSDKManager::Instance())
            sdkManager->LevelStart(game::PlayerData::Instance().CurLevel());
    }
    if (PlayerController* p = Player("onMaskBeginDrag")) p->StartMove();
}

void GameUI::onMaskEndDrag() {
    if (PlayerController* p = Player("onMaskEndDrag")) p->EndMove();
}

// Adds at most one arrow per target. The arrow becomes a child of this screen, and the list ties
// it to the target for checkArrow to place.
void GameUI::AddArrow(engine::Transform& from) {
    if (ArrowOf(from)) return;
    // The target's own component picks the template: anything without a Hostage gets the switch
    // arrow.
    GameObject* temp =
        from.gameObject().GetComponent<game::Hostage>() ? HostageArrowTemp.get() : SwitchArrowTemp.get();
    if (!temp) {
        Log::Error("GameUI: no arrow template for '", from.gameObject().name(), "'");
        return;
    }
    GameObject* arrow = engine::Instantiate(*temp, &transform(), false);
    if (!arrow) return;
    // Starts hidden, so it does not show at the template's position before checkArrow has decided
    // whether the target is off screen.
    arrow->SetActive(false);
    arrows.emplace_back(&from, arrow);
}

// Does nothing for a target with no arrow. The arrow object is destroyed before the entry is
// erased, because the entry holds the list's reference to it.
void GameUI::RemoveArrow(engine::Transform& from) {
    auto it = std::find_if(arrows.begin(), arrows.end(), [&](const auto& e) { return e.first == &from; });
    if (it == arrows.end()) return;
    if (GameObject* arrow = it->second.get()) engine::Destroy(arrow);
    arrows.erase(it);
}

GameObject* GameUI::ArrowOf(const engine::Transform& target) const {
    for (const auto& [t, arrow] : arrows)
        if (t == &target) return arrow.get();
    return nullptr;
}

// Maps each target to screen units from the bottom-left corner, hides its arrow if the target is
// in view, and otherwise pulls the point toward the centre until the whole arrow fits. Example: on
// a 1080 by 1920 screen with a 100 by 100 arrow, viewport (1.5, 1) is (1620, 1920), or (1080, 960)
// from the centre. The side limit is 540 - 50 = 490, so it becomes about (490, 436), and the arrow
// lands near (1030, 1396).
void GameUI::checkArrow() {
    if (arrows.empty()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const vec2 size = ScreenSize(transform());
    const float W = size.x, H = size.y;
    const float w = W / 2, h = H / 2;
    for (const auto& [target, arrowRef] : arrows) {
        engine::Transform* t = target.get();
        GameObject* arrow = arrowRef.get();
        // Either object may be gone while its entry is still in the list.
        if (!t || !arrow) continue;
        const engine::vec3 v = cam->WorldToViewportPoint(t->position());
        const float x = W * v.x, y = H * v.y;
        // With a height of 1920 the view ends at 1720. A target at 1800 therefore gets an arrow,
        // and as it is within the arrow's limits no pull applies: the arrow sits at the target's
        // own place.
        if (y >= 0 && y <= H - kTopBand && x >= 0 && x <= W) {
            arrow->SetActive(false);
            continue;
        }
        arrow->SetActive(true);
        auto* rect = dynamic_cast<engine::RectTransform*>(&arrow->transform());
        const vec2 s = rect ? rect->rect().size() : vec2(0);
        // Measured from the centre because the pulls below scale the point along its line through
        // the centre.
        vec2 p(x - w, y - h);
        // Each pull keeps the direction from the centre; p.x or p.y is away from 0 when it divides.
        if (p.x > w - s.x / 2 && p.x != 0) {
            p.y = p.y / p.x * (w - s.x / 2);
            p.x = w - s.x / 2;
        }
        if (p.x < -w + s.x / 2 && p.x != 0) {
            p.y = p.y / p.x * (-w + s.x / 2);
            p.x = -w + s.x / 2;
        }
        // The top and bottom pulls follow the side pulls. They scale x by a factor below one, so x
        // stays within the side limit already applied.
        if (p.y > h - s.y / 2 && p.y != 0) {
            p.x = p.x / p.y * (h - s.y / 2);
            p.y = h - s.y / 2;
        }
        if (p.y < -h + s.y / 2 && p.y != 0) {
            p.x = p.x / p.y * (-h + s.y / 2);
            p.y = -h + s.y / 2;
        }
        // Adding the half sizes turns the offset from the centre back into one from the
        // bottom-left corner, as x and y were.
        if (rect)
            rect->SetAnchoredPosition({w + p.x, h + p.y});
        else
            arrow->transform().SetLocalPosition({w + p.x, h + p.y, 0});
        // A target exactly at the centre has no direction, and normalizing a zero vector would
        // give no usable angle.
        if (engine::Transform* pointer = arrow->transform().Find(kArrowPointerChild);
            pointer && glm::length(p) > 0) {
            const vec2 u = glm::normalize(p);
            // Zero degrees is straight up, so the pointer art must point up when unrotated. A
            // target to the right, (1, 0), gives -90, a clockwise quarter turn; one to the left
            // gives 90.
            const float degrees = glm::degrees(std::atan2(-u.x, u.y));
            pointer->SetRotation(engine::math::AngleAxis(degrees, {0, 0, 1}));
        }
    }
}

// Null means either a weapon without a toggle, such as Empty, or a toggle field that is not set;
// callers must handle both.
engine::Toggle* GameUI::ToggleOf(WeaponType weapon) const {
    switch (weapon) {
        case WeaponType::Knife:
            return KnifeToggle.get();
        case WeaponType::Gun:
            return GunToggle.get();
        case WeaponType::Rifle:
            return RifleToggle.get();
        default:
            return nullptr;
    }
}

// Rebuilds the bar in three passes: bind each toggle to its stock, switch all of them off, then
// switch on the first one with stock. Callbacks are renewed before any toggle is flipped. The off
// pass is kept apart from the on pass because an off toggle leads to CancelWeapon, which could
// undo a choice just made.
void GameUI::setWeapons() {
    LevelController* lc = RunningLevel("setWeapons");
    if (!lc) return;
    const game::AgentManager& agents = game::AgentManager::Instance();
    struct Entry {
        WeaponType weapon;
        bool unlocked;
        int count;
    };
    // The order is also the order of preference: with no knives, 2 guns and 1 rifle, the gun is
    // selected.
    const Entry entries[] = {{WeaponType::Knife, agents.IsKnifeUnlocked(), lc->KnifeNum},
                             {WeaponType::Gun, agents.IsGunUnlocked(), lc->GunNum},
                             {WeaponType::Rifle, agents.IsRifleUnlocked(), lc->RifleNum}};
    engine::Ref<GameUI> self(this);
    for (const Entry& e : entries) {
        engine::Toggle* toggle = ToggleOf(e.weapon);
        if (!toggle) {
            Log::Error("GameUI.setWeapons: no toggle for weapon ", static_cast<int>(e.weapon));
            continue;
        }
        engine::Transform& node = toggle->transform();
        if (!e.unlocked) {
            node.gameObject().SetActive(false);
            continue;
        }
        node.gameObject().SetActive(true);
        SetChildActive(node, kSelectedChild, false);
        const bool stocked = e.count > 0;
        SetChildActive(node, kAmmoBadgeChild, stocked);
        if (!stocked) {
            // An unlocked weapon with no stock stays visible without its badge, and loses its
            // callback so that tapping it does not reach the player.
            ToggleListener::SetToggleCallBack(&node, nullptr);
            continue;
        }
        if (engine::Transform* num = node.Find(kAmmoNumChild))
            if (auto* text = num->gameObject().GetComponent<engine::Text>())
                text->SetText(std::to_string(e.count));
        ToggleListener::SetToggleCallBack(
            &node,
            [self](engine::Transform* trans, const std::any& param, bool v) {
                // The pointer form of any_cast gives null on a type mismatch instead of throwing,
                // so the parameter must be stored as exactly a WeaponType.
                const WeaponType* weapon = std::any_cast<WeaponType>(&param);
                if (GameUI* ui = self.get(); ui && weapon) ui->onWeaponToggleSelected(trans, *weapon, v);
            },
            e.weapon);
    }
    for (const Entry& e : entries)
        if (engine::Toggle* toggle = ToggleOf(e.weapon)) toggle->SetIsOn(false);
    // Stops at the first stocked weapon; when nothing is in stock every toggle stays off.
    for (const Entry& e : entries)
        if (e.count > 0) {
            if (engine::Toggle* toggle = ToggleOf(e.weapon)) toggle->SetIsOn(true);
            break;
        }
}

// Switching on hands the weapon to the player and switching off cancels it. The selected mark
// follows the toggle even when there is no player.
void GameUI::onWeaponToggleSelected(engine::Transform* trans, WeaponType weapon, bool v) {
    if (PlayerController* p = Player("onWeaponToggleSelected")) {
        if (v)
            p->SetCurWeapon(weapon);
        else
            p->CancelWeapon();
    }
    if (trans) SetChildActive(*trans, kSelectedChild, v);
}

void GameUI::OnGetWeapon(WeaponType weaponType) {
    // Must come first: it resets the selection to the first stocked weapon, and the line below
    // then selects the weapon just received. Empty leaves the first choice in place.
    setWeapons();
    if (weaponType == WeaponType::Empty) return;
    if (engine::Toggle* toggle = ToggleOf(weaponType)) toggle->SetIsOn(true);
}

// Reads the level's counts afresh, so they must be lowered before this call. The selection also
// goes back to the first stocked weapon, in the order knife, gun, rifle.
void GameUI::OnWeaponUsed(WeaponType) {
    setWeapons();
}

// Reads a count back from the text on screen. A missing counter or text gives 0 without a log.
int GameUI::counterValue(GameObject* counter) const {
    engine::Text* text = counter ? counter->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!text) return 0;
    const std::string& s = text->text();
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be a number. "3" gives 3, while "3/5" stops at the slash, and it, an
    // empty text or a value too large for an int is logged and read as 0.
    if (ec != std::errc() || end != s.data() + s.size()) {
        Log::Error("GameUI: the counter '", counter->name(), "' shows '", engine::ShownValue::Of(s),
                   "', not a whole number; 0 is used");
        return 0;
    }
    return value;
}

void GameUI::setCounter(GameObject* counter, int value) {
    engine::Text* text = counter ? counter->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!text) {
        Log::Error("GameUI: a counter or its text is missing; ", value, " is not shown");
        return;
    }
    text->SetText(std::to_string(value));
}

// Opening means switching the gate object off. The callers test for an exact count, so this runs
// at the moment the goal is reached and not on each event after it.
void GameUI::openBarrier() {
    if (GameObject* gate = engine::FindGameObject(kObjectiveBarrier)) {
        gate->SetActive(false);
        Log::Debug("GameUI: the objective is met; the barrier opens");
    } else {
        Log::Error("GameUI: the level has no switched-on '", kObjectiveBarrier, "' to open");
    }
}

// Sets the starting count and shows it. The test for zero is in KillEnemy, so a level that starts
// with no guards does not open its barrier here.
void GameUI::SetEnemyNum(int count) {
    EnemyNum = count;
    setCounter(enemyUI.get(), count);
}

// EnemyNum is the real count and the text only displays it. With 2 guards the calls give 1, then
// 0, and the second opens the barrier.
void GameUI::KillEnemy() {
    EnemyNum -= 1;
    setCounter(enemyUI.get(), EnemyNum);
    if (EnemyNum == 0) openBarrier();
}

void GameUI::RescueHostage(const std::string& hostageCode) {
    // Each code is stored once, so a repeated code cannot bring the barrier closer. It opens when
    // the third different code arrives.
    if (std::find(hostageList.begin(), hostageList.end(), hostageCode) == hostageList.end()) {
        hostageList.push_back(hostageCode);
        if (hostageList.size() == 3) openBarrier();
    }
    setCounter(hostagesUI.get(), counterValue(hostagesUI.get()) + 1);
}

// Lowers the shown count, so "2" becomes "1"; the codes in hostageList are not touched.
void GameUI::HostageDead() {
    setCounter(hostagesUI.get(), counterValue(hostagesUI.get()) - 1);
}

// Passes a drag on only when it is long enough and turns clearly away from the last direction
// sent. The length test drops jitter and also keeps normalize away from a zero vector.
void GameUI::onMaskDrag(const engine::PointerEventData& e) {
    if (glm::length(e.delta) <= 5.0f) return;
    const vec2 u = glm::normalize(e.delta);
    // A dot product of 0.9 is about 26 degrees. After (1, 0), a drag toward (0.8, 0.6) scores 0.8
    // and is sent, while (0.96, 0.28) is dropped. The stored direction starts at zero, so the
    // first long drag passes.
    if (glm::dot(u, mLastDragDir) >= 0.9f) return;
    if (PlayerController* p = Player("onMaskDrag")) p->SetMoving(u);
    mLastDragDir = u;
}

}  // namespace ui
