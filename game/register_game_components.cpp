/*
 * Binds the strings that templates use to C++ component types, members and methods. Each Register
 * call ties a type to its name, and the chained Field and Method calls attach member pointers to
 * that type. The function keeps no state of its own and writes only to the registry it is given.
 * The strings are the contract with template data: renaming a member breaks the build here, while
 * a changed string compiles and leaves templates using the old one unmatched.
 */
#include "game/register_game_components.h"

#include "engine/audio/audio_clip_ref.h"
#include "engine/scene/component_registry.h"
#include "game/auto_new_render_texture.h"
#include "game/auto_sound.h"
#include "game/button_sound.h"
#include "game/dont_destroy.h"
#include "game/effect_delay.h"
#include "game/fps_show.h"
#include "game/game_manager.h"
#include "game/lang_image.h"
#include "game/lang_object.h"
#include "game/lang_text.h"
#include "game/level_controller.h"
#include "game/level_img_num.h"
#include "game/render_sorting.h"
#include "game/scheduler_driver.h"
#include "game/shader_pack.h"
#include "game/shader_revert.h"
#include "game/shader_set.h"
#include "game/skin_look.h"
#include "game/sorting_order.h"
#include "game/test_frame.h"
#include "game/test_obj.h"
#include "game/texture_pack.h"
#include "game/virtual_camera.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& r) {
    r.Register<GameManager>("GameManager")
        .Field("CurMaxLevel", &GameManager::CurMaxLevel)
        .Field("IsMMOUser", &GameManager::IsMMOUser);
    // The three counters can be given starting values by the level's template;
    // ScenePropItem::OnTrigger adds picked-up ammunition to these same members.
    r.Register<LevelController>("LevelController")
        .Field("SkinPoint", &LevelController::SkinPoint)
        .Field("KnifeNum", &LevelController::KnifeNum)
        .Field("GunNum", &LevelController::GunNum)
        .Field("RifleNum", &LevelController::RifleNum)
        // In templates "type" names the component itself, so the level's kind is "LevelType".
        .Field("LevelType", &LevelController::type);
    // No Field or Method is chained here, so a template can name the type but has no registered
    // member to set.
    r.Register<DontDestroy>("DontDestroy");
    r.Register<SchedulerDriver>("SchedulerDriver");
    // playSound is registered as a Method so that it can be reached by its name as a string, as
    // Play and setFps are below.
    r.Register<AutoSound>("AutoSound")
        .Field("DelayTime", &AutoSound::DelayTime)
        .Field("SoundName", &AutoSound::SoundName)
        .Method("playSound", &AutoSound::playSound);
    r.Register<ButtonSound>("ButtonSound").Field("Sound", &ButtonSound::Sound);
    r.Register<LangObject>("LangObject").Field("mLangObjects", &LangObject::mLangObjects);
    r.Register<LangText>("LangText").Field("Key", &LangText::Key);
    r.Register<LangImage>("LangImage").Field("mSpriteLang", &LangImage::mSpriteLang);
    r.Register<TestObj>("TestObj");
    r.Register<ShaderPack>("ShaderPack").Field("ShaderList", &ShaderPack::ShaderList);
    r.Register<TexturePack>("TexturePack").Field("SpList", &TexturePack::SpList);
    r.Register<ShaderRevert>("ShaderRevert");
    r.Register<SortingOrder>("SortingOrder");
    r.Register<ShaderSet>("ShaderSet").Field("ShaderPath", &ShaderSet::ShaderPath);
    r.Register<EffectDelay>("EffectDelay")
        .Field("ParticleRoot", &EffectDelay::ParticleRoot)
        .Field("DelayTime", &EffectDelay::DelayTime)
        .Field("WithChild", &EffectDelay::WithChild)
        .Method("Play", &EffectDelay::Play);
    // Depth is the offset that RenderSorting::SetDepth adds to the order it is passed, so each
    // template can carry its own.
    r.Register<RenderSorting>("RenderSorting").Field("Depth", &RenderSorting::Depth);
    r.Register<AutoNewRenderTexture>("AutoNewRenderTexture")
        .Field("Cam", &AutoNewRenderTexture::Cam)
        .Field("RImg", &AutoNewRenderTexture::RImg);
    r.Register<FPSShow>("FPSShow").Method("setFps", &FPSShow::setFps);
    r.Register<TestFrame>("TestFrame");
    r.Register<LevelImgNum>("LevelImgNum")
        .Field("Nums", &LevelImgNum::Nums)
        .Field("NumRoot", &LevelImgNum::NumRoot)
        .Field("NumItem", &LevelImgNum::NumItem);
    r.Register<SkinLook>("SkinLook")
        .Field("Skin", &SkinLook::Skin)
        .Field("BodyColor", &SkinLook::BodyColor)
        .Field("TrimColor", &SkinLook::TrimColor);
    // The gameplay types register in RegisterGameplayComponents.
    r.Register<VirtualCamera>("VirtualCamera").Field("Follow", &VirtualCamera::Follow);
}

}  // namespace game
