#pragma once

// The screen names: each is the screen's key among the open screens, the last part of its
// template's path and the name of its object.
namespace game::screens {

inline constexpr const char* kGameUI = "GameUI";
inline constexpr const char* kMainUI = "MainUI";
inline constexpr const char* kSettingUI = "SettingUI";
inline constexpr const char* kSkinUI = "SkinUI";
inline constexpr const char* kSkinGetUI = "SkinGetUI";
inline constexpr const char* kFailUI = "FailUI";
inline constexpr const char* kFinishUI = "FinishUI";

}  // namespace game::screens
