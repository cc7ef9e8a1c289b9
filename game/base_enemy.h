#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

class EyeArea;
class Hostage;

// The guard: a per-frame state machine shared by every guard kind. It sees the player and the
// followers, hears alarms and footsteps, chases, strikes and dies. The kinds supply the quiet
// behaviour through toIdle, idle and patroll.
class BaseEnemy : public engine::Component {
  public:
    enum class State {
        Wait = 0,
        Idle,
        Patroll,
        Attack,
        OnSpyCamCatch,
        TurnToSpyCam,
        RunToSpyCam,
        OnStepNear,
        Dead
    };

    // Living guards in the order they came to life.
    static std::vector<engine::Ref<BaseEnemy>> AllEnemys;
    // A copy of AllEnemys, for walks whose calls may change the list.
    static std::vector<engine::Ref<BaseEnemy>> Snapshot() { return AllEnemys; }

    State CurState = State::Wait;
    float Angle = 60.0f;                // full width of the sight cone, degrees (0..360)
    float Radius = 8.0f;                // reach of sight, metres (> 0)
    float Speed = 2.5f;                 // walking speed of its agent, metres per second
    float GunFireWakeDistance = 15.0f;  // a shot within this many metres alarms it
    float BreakWakeDistance = 7.0f;     // a breaking object within this many metres alarms it
    float StepNearDistance = 7.0f;      // the player's steps within this many metres are heard
    int mCurHp = 0;
    engine::Ref<Hostage> target;  // the follower chased; null means the player

    // Alarms and damage.
    void OnCamCatchPlayer(const engine::vec3& position);
    void OnGunShoot(const engine::vec3& position);
    void OnStepNear(const engine::vec3& position);
    void OnObjBreak(const engine::vec3& position);
    void OnAttackByPlayer(int attack);

    // Animation events of the strike.
    void PlayerAttackedByKnife();
    void OnKnifeKillOver();

    int GetAttack() const { return mAttack; }
    void StartDoAI() { toIdle(); }
    void reverseTimeScale() {}  // game time is never rescaled

    // Delayed calls by name.
    void toTurnToSpyCam();
    void toRunToSpyCam();
    void onEnemyDead();

    // Engine hooks (the per-frame step, the coming to life and destruction).
    void Update() override;
    void Start() override {}
    void OnDestroy() override;

    engine::NavMeshAgent* agent() const;
    int action() const;

  protected:
    virtual void onCamCatchPlayer() {}
    virtual void waiting() {}
    virtual void toIdle() {}
    virtual void patroll() {}
    virtual void attack();
    virtual void idle() {}

    // The guard core's coming to life, run from each kind's Awake.
    void comingToLife();

    void checkingPlayer();
    void checkingHostage();
    void turnToSpyCam();
    void runToSpyCam();
    void stepNear();
    void playAttack();
    void addDeadForce();

    // Helpers shared with the kinds.
    void setAction(int value);
    void setAnimSpeed(float speed);
    void setDestination(const engine::vec3& p);
    void stop();
    engine::vec3 facing() const;
    void setFacing(const engine::vec3& f);
    // F + (goal - F) x min(1, dt x k): the facing blend, clamped so that long frames never overshoot.
    void blendFacing(const engine::vec3& goal, float k);
    float arrivalSlack() const;  // stopping distance + 2 x radius of the agent
    EyeArea* eyes() const;

    engine::vec3 mAlarmPos{0};
    float mAttackCooldown = 0;
    int mAttack = 3;
    int mMaxHp = 3;
    float mFirstStepTime = 0;
    float mLastStepTime = 0;
    float mRunStartTime = 0;

  private:
    enum class Seen { OutOfRange, Yes, Alarmed, No };
    // The cone test and sight ray for one point; raises the near alarm when not seen.
    Seen look(const engine::vec3& p);
    void chaseStart(Hostage* follower);
    void loseTarget();
    bool inCone(const engine::vec3& d) const;
    void unlist();

    engine::Ref<engine::NavMeshAgent> mAgent;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<EyeArea> eyes_;
};

}  // namespace game
