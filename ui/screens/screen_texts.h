#pragma once

// Fixed texts of the screens around a level: advert position texts for the impression reports, the
// skin reveal's mode markers, captions and the icon folders of the two content variants.
namespace ui::texts {

// Position texts reported through LogRewardAdBtnShow. The upgrade's is also its event name.
inline constexpr const char* kPendingSkinPos = "main_get_skin";
inline constexpr const char* kUpgradePos = "arm_up";
inline constexpr const char* kUpgradeEventKey = "agent_level";
inline constexpr const char* kShopCoinPos = "get_coin";
inline constexpr const char* kRevealClaimPos = "end_skin";
inline constexpr const char* kRevivePos = "failure_reborn";
inline constexpr const char* kWinClaimPos = "coin_multiple";
// The native advert's place on the win screen.
inline constexpr const char* kWinNativePos = "stage_success_native";

// SkinGetUI's mode marker: the shop's purchase, or the win screen's offer (any other text offers).
inline constexpr const char* kBoughtMarker = "bought";
inline constexpr const char* kOfferMarker = "offer";

// Level captions of the result screens.
inline constexpr const char* kLevelPrefixChinese = "关卡 ";
inline constexpr const char* kLevelPrefixOther = "Level ";
// The fail screen's countdown; {} stands for the seconds left.
inline constexpr const char* kCountdownChinese = "{}秒后自动复活";
inline constexpr const char* kCountdownOther = "Reviving in {}s";
// The upgrade button while the coins fall short.
inline constexpr const char* kAdvertCaptionChinese = "免费升级";
inline constexpr const char* kAdvertCaptionOther = "Free";
// The character-level caption: prefix, level, separator, highest level.
inline constexpr const char* kAgentLevelPrefix = "Lv.";
inline constexpr const char* kAgentLevelSeparator = "/";
inline constexpr const char* kAgentLevelMax = "MAX";

// Skin icons: folder of the content variant followed by the skin list's icon field.
inline constexpr const char* kIconFolderIP = "skinicons/a/";
inline constexpr const char* kIconFolderOther = "skinicons/b/";
// The skin list's icon field; the cell child that shows the icon has the same name.
inline constexpr const char* kIconField = "icon";

inline constexpr const char* kWinLogSuffix = " level won";
inline constexpr const char* kBoughtLog = "SkinGetUI: bought skin revealed";

}  // namespace ui::texts
