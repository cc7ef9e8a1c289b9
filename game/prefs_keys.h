#pragma once

// Stored-settings keys of the game and its screens. Every reader and writer of a key uses the constant
// here, so a key's text lives in exactly one place.
namespace game::prefs {

inline constexpr const char* kCurLevel = "CurLevel";
inline constexpr const char* kCurGold = "CurGold";
inline constexpr const char* kCurGem = "CurGem";
inline constexpr const char* kCurSkinProgress = "CurSkinProgress";
inline constexpr const char* kGetSkin = "GetSkin";
inline constexpr const char* kIPOn = "IPOn";
inline constexpr const char* kPlayCounts = "playCounts";
inline constexpr const char* kActiveVibar = "ActiveVibar";
inline constexpr const char* kSoundOn = "SoundOn";
inline constexpr const char* kMusicOn = "MusicOn";
inline constexpr const char* kFirst = "First";
inline constexpr const char* kDebugger = "Debugger";
inline constexpr const char* kSkinUnlock = "SkinUnlockData";
inline constexpr const char* kCurSkin = "CurSkin";
inline constexpr const char* kCurAgentLevel = "CurAgentLevel";
inline constexpr const char* kKnifeGuide = "KnifeGuideDone";
inline constexpr const char* kGunGuide = "GunGuideDone";
inline constexpr const char* kRifleGuide = "RifleGuideDone";

// The marker stored in GetSkin while no skin waits to be claimed. It holds a hyphen-minus, which the
// skin catalogue refuses in skin names, so it can never name a skin.
inline constexpr const char* kNoPendingSkin = "No-Pending-Skin";

}  // namespace game::prefs
