/*
 * Attaches a full-screen material and the depth texture to the camera while enabled, and takes
 * both away when disabled. The camera is looked up once in Awake; without one, both hooks do
 * nothing.
 */
#include "game/camera_effect.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "game/gameplay_names.h"

namespace game {

void CameraEffect::Awake() {
    mCamera = GetComponent<engine::Camera>();
    if (!mCamera) engine::Log::Error("CameraEffect '", gameObject().name(), "': no Camera");
}

void CameraEffect::OnEnable() {
    engine::Camera* cam = mCamera.get();
    if (!cam) return;
    // Created once and kept while disabled; the colour is written on every enable, so a changed
    // BGColor shows from the next one.
    if (!postEffectMat) postEffectMat = engine::Material::Create(names::kEffectShader);
    if (postEffectMat) postEffectMat->SetColor(names::kEffectBgColorProp, BGColor);
    cam->postMaterial = postEffectMat;
    cam->depthTextureMode |= engine::kDepthTexture;
}

void CameraEffect::OnDisable() {
    engine::Camera* cam = mCamera.get();
    if (!cam) return;
    cam->depthTextureMode &= ~engine::kDepthTexture;
    cam->postMaterial.reset();
}

}  // namespace game
