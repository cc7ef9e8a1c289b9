#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/weapon_type.h"

namespace engine {
class Animator;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class AttackArea;
class BaseEnemy;
class ColorChangeObj;
class ColorChangeObjCrawl;
class HidingObj;
class Hostage;

// The assassin the player steers: a state machine stepped on every physics step. It turns joystick
// input into the body's velocity, picks its pose, hides, blends into walls, crawls, fights on its own,
// and ends the level by winning or being caught.
class PlayerController : public engine::Component {
  public:
    enum class State { Wait = 0, Idle, Moving, Attacking, Hiding, ColorChanged, Crawl, Dead, Win };
    using WeaponState = WeaponType;

    // The player alive now (weak).
    static engine::Ref<PlayerController> Instance;
    static PlayerController* Get() { return Instance.get(); }

    // --- template values and state ---
    engine::vec3 Forward{0, 0, -1};
    engine::vec3 Right{-1, 0, 0};
    float HideTouchDistance = 0.8f;
    float MaxSpeed = 12.0f;
    State CurState = State::Wait;
    WeaponState CurWeaponState = WeaponState::Empty;
    engine::Ref<engine::Transform> WeaponPoint;
    engine::Ref<engine::Transform> KeyPoint;
    engine::Ref<AttackArea> AttackCircle;
    engine::Color OringinColor{1};
    float ControllFactor = 10.0f;
    float cooldown = 0;

    engine::vec2 mMoveInput{0};
    bool mPressing = false;
    engine::Ref<BaseEnemy> mTarget;
    engine::Ref<ColorChangeObj> mCurWall;
    int mAttack = 0;
    int mMaxHp = 0;
    int mHp = 0;
    engine::Ref<BaseEnemy> mLastStruck;
    std::deque<engine::vec3> trail;  // newest first; never trimmed during a level
    std::vector<engine::Ref<Hostage>> hostages;
    engine::vec3 mLastTrailPos{0};
    std::string key;
    std::vector<engine::Ref<HidingObj>> mCovers;

    PlayerController();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // --- input (the in-level screen) ---
    void StartMove();
    void SetMoving(engine::vec2 screenDelta);
    void EndMove();

    // --- queries ---
    bool IsHiding() const;
    // True for a short time after a revive: guards and cameras do not detect the player (nor its
    // followers), so that a paid revive is not lost to the guard that stands where the capture was.
    bool InReviveGrace() const;
    // Hidden or in the revive grace: what the guards' and cameras' detection checks ask.
    bool IsUndetectable() const { return IsHiding() || InReviveGrace(); }
    static constexpr float kReviveGraceSeconds = 3.0f;
    bool IsActiveAndMoving() const;

    // --- cover, camouflage and crawl (level objects) ---
    void Hide(HidingObj& ho);
    void LeaveHide(HidingObj& ho);
    void ToChangeColor(ColorChangeObj& cco);
    void LeaveChangeColor();
    void ToCrawl(ColorChangeObjCrawl& ccoc);
    void LeaveCrawl();
    void toMove();
    void toIdle();

    // --- animation events ---
    void Step();
    void KnifeKill();
    void EnemyAttackedByKnife();
    void GunShoot();
    void RifleShoot();
    void OnAttackOver();
    void OnBulletHit() {}

    // --- weapons ---
    void SetCurWeapon(WeaponType propType);
    void CancelWeapon();
    void OnGetWeapon(WeaponType weaponType);
    void startAttack();

    // --- endings ---
    void ToWin();
    void OnCaughtByEnemy();
    void OnAttackByEnemy(int attack);
    void ToAlive();

    int action() const;  // current action parameter, -1 without an animator

  private:
    // Each body mesh's own colour: a skin colours its body, head and arms differently.
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, engine::Color>> ownColours_;
    void idle();
    void moving();
    void attacking();
    void hiding();
    void colorChanged();
    void crawl();
    void recordTrail();
    engine::vec3 velocityUpdate();
    void faceAlong(const engine::vec3& dir);
    void attackCheck();
    void shoot(WeaponType weapon);
    // Ends a strike with `used`, whose ammunition is now `counter`. The weapon is dropped only while it
    // is still the one in hand: the in-level screen may already have switched to another one.
    void endStrike(int counter, WeaponType used);
    void loadWeapon();
    void setRangeCircleForWeapon();
    void setAction(int value);
    void setBodyLayer(bool hidden);
    void recolourCamo(const engine::Color& c);
    void fadeCamo(bool up);
    void stopCamo();
    void stopLoopSounds();
    void lightHaptic();
    engine::Coroutine openFailAfterCapture();
    int standingAction() const;
    // The body's meshes: every renderer under the player but the hand model, the keys, the range
    // circle and the revive shield (they hide and show apart from the body).
    std::vector<engine::MeshRenderer*> bodyMeshes(bool includeInactive) const;
    // The colour a body mesh had when the player came to life; `OringinColor` for a mesh added later.
    engine::Color ownColour(const engine::MeshRenderer& r) const;
    // Gives every body mesh (switched-off ones included) its own colour and switches it on or off.
    void paintOwnColours(bool active);
    float weaponRadius() const;

    void updateReviveShield();

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::Animator> animator_;
    float reviveGraceUntil_ = -1.0f;  // game time
    engine::Ref<engine::GameObject> reviveShield_;
};

}  // namespace game
