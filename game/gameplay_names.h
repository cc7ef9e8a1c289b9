#pragma once

// Texts that templates, materials and code must agree on. Each is used everywhere under this name.
namespace game::names {

// The integer animator parameter through which every actor chooses its pose.
inline constexpr const char* kActionParam = "action";
// Body, range-circle and view-fan tint.
inline constexpr const char* kColorProp = "_Color";
// The colour a wall or crawl zone gives the camouflage materials.
inline constexpr const char* kCamoColorProp = "_CamouflageColor";
// The float a camouflage fader moves between 0 and 1 (ColorChangeAnim's default BarParam).
inline constexpr const char* kCamoAmountProp = "_CamoAmount";
// The fade value and tint of a hiding spot's materials.
inline constexpr const char* kHideFadeProp = "_Fade";
inline constexpr const char* kHideTintProp = "_Tint";
// Background colour of the camera's full-screen pass and the shader it is made from.
inline constexpr const char* kEffectBgColorProp = "_BGColor";
inline constexpr const char* kEffectShader = "FullScreen/Background";

// Sound clips (synthesised at build time by tools/gen_sounds under the same names).
inline constexpr const char* kWalkLoopSound = "walk_loop";
inline constexpr const char* kGunWalkLoopSound = "gun_walk_loop";
inline constexpr const char* kGuardDeathSound = "guard_death";

// Resource paths.
inline constexpr const char* kKnifeHandPath = "Weapons/Hand_Knife";
inline constexpr const char* kGunHandPath = "Weapons/Hand_Gun";
inline constexpr const char* kRifleHandPath = "Weapons/Hand_Rifle";
inline constexpr const char* kBulletPath = "Effects/Bullet";
inline constexpr const char* kMuzzleFlashPath = "Effects/MuzzleFlash";
inline constexpr const char* kCaptureEffectPath = "Effects/CaptureEffect";
inline constexpr const char* kReviveShieldPath = "Effects/ReviveShield";
// Guard models: folder of the content variant + number 1..4.
inline constexpr const char* kGuardModelFolderA = "Guards/ModelsA/Guard";
inline constexpr const char* kGuardModelFolderB = "Guards/ModelsB/Guard";

// Child names.
inline constexpr const char* kMuzzleChild = "Muzzle";
// The guard's child switched off at death (its ground marker and sight props).
inline constexpr const char* kGuardDeathHideChild = "AliveMarks";

// The carried-key marker for "no key"; never a key or lock code.
inline constexpr const char* kNoKey = "#NoKey";

// Screen names.
inline constexpr const char* kGameUI = "GameUI";
inline constexpr const char* kFinishUI = "FinishUI";
inline constexpr const char* kFailUI = "FailUI";

}  // namespace game::names
