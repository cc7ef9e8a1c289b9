#pragma once

// Resource paths and fixed object names the game shares between its parts.
namespace game::paths {

// Level templates: kLevelPrefix + template number ("levels/Level3").
inline constexpr const char* kLevelPrefix = "levels/Level";
// Player templates: kPlayerPrefix + skin folder + kPlayerInfix + skin name.
inline constexpr const char* kPlayerPrefix = "players/";
inline constexpr const char* kSkinFolderIP = "SkinsA";     // content variant 1
inline constexpr const char* kSkinFolderOther = "SkinsB";  // any other content variant
inline constexpr const char* kPlayerInfix = "/Player_";
// Direct child of a level root that marks where the designer placed the player; hidden at spawn.
inline constexpr const char* kPlayerMarker = "PlayerMarker";
// The follow-camera rig and its child that carries the virtual camera.
inline constexpr const char* kFollowRig = "FollowRig";
inline constexpr const char* kFollowRigCamera = "VirtualCamera";

inline constexpr const char* kSkinList = "config/SkinList";
inline constexpr const char* kAgentConfig = "config/AgentConfig";
inline constexpr const char* kAudioFolder = "sounds/";

inline constexpr const char* kDefaultSkin = "DefaultSkin";

}  // namespace game::paths
