#include "game/register_game_components.h"

#include "engine/audio/audio_clip_ref.h"
#include "engine/scene/component_registry.h"
#include "game/auto_sound.h"
#include "game/button_sound.h"
#include "game/dont_destroy.h"
#include "game/door_switch_group.h"
#include "game/game_manager.h"
#include "game/lang_object.h"
#include "game/level_controller.h"
#include "game/scene_prop_item.h"
#include "game/scheduler_driver.h"
#include "game/skin_look.h"
#include "game/test_obj.h"
#include "game/virtual_camera.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& r) {
    r.Register<GameManager>("GameManager")
        .Field("CurMaxLevel", &GameManager::CurMaxLevel)
        .Field("IsMMOUser", &GameManager::IsMMOUser);
    r.Register<LevelController>("LevelController")
        .Field("SkinPoint", &LevelController::SkinPoint)
        .Field("KnifeNum", &LevelController::KnifeNum)
        .Field("GunNum", &LevelController::GunNum)
        .Field("RifleNum", &LevelController::RifleNum)
        // In templates "type" names the component itself, so the level's kind is "LevelType".
        .Field("LevelType", &LevelController::type);
    r.Register<DontDestroy>("DontDestroy");
    r.Register<SchedulerDriver>("SchedulerDriver");
    r.Register<AutoSound>("AutoSound")
        .Field("DelayTime", &AutoSound::DelayTime)
        .Field("SoundName", &AutoSound::SoundName)
        .Method("playSound", &AutoSound::playSound);
    r.Register<ButtonSound>("ButtonSound").Field("Sound", &ButtonSound::Sound);
    r.Register<LangObject>("LangObject").Field("mLangObjects", &LangObject::mLangObjects);
    r.Register<TestObj>("TestObj");
    r.Register<SkinLook>("SkinLook")
        .Field("Skin", &SkinLook::Skin)
        .Field("BodyColor", &SkinLook::BodyColor)
        .Field("TrimColor", &SkinLook::TrimColor);
    // The gameplay types register in RegisterGameplayComponents.
    r.Register<VirtualCamera>("VirtualCamera").Field("Follow", &VirtualCamera::Follow);
    r.Register<ScenePropItem>("ScenePropItem");
    r.Register<DoorSwitchGroup>("DoorSwitchGroup");
}

}  // namespace game
