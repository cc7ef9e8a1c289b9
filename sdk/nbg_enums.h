#pragma once
#include <optional>
#include <string>
#include <string_view>

// The enumerations that cross the SDK bridge. Where a value's name is sent to the native SDK, its
// letters are part of the interface.
namespace sdk {

enum class NBGRVPositionName {
    Robux = 0,
    end_skin = 1,
    get_coin = 2,
    failure_reborn = 3,
    RV_GetDoubleCoin = 4,
    RV_GetTips = 5,
    RV_Get_Tips = 6,
    RV_Get_Skip = 7,
    RV_Get_Revive = 8,
    RV_Get_SpecialLevel = 9,
    coin_multiple = 10,
    arm_up = 11,
};
enum class NBGIVAdPositionName {
    Game_Autoiv = 0,
    stage_end = 1,
    IV_Success = 2,
    IV_Fail = 3,
    IV_Retry = 4,
    IV_NextLevel = 5,
    IV_Back = 6,
};
enum class NBGNativePositionName { Native_Stage_Success = 0, Native_Stage_Fail = 1 };
enum class StageResult { StageSucc = 0, StageFail = 1, StageRetry = 2, StageBack = 3 };
enum class IVADType { IV1 = 0, IV2 = 1, IV3 = 2, IV4 = 3, IV5 = 4, IV6 = 5, IV7 = 6, iv8 = 7, MAX = 8 };
enum class AppChannel {
    None = 0,
    AppStore_GB = 1,
    AppStore_CN = 2,
    GooglePlay = 3,
    DY012 = 4,
    GW002 = 5,
    HY003 = 6,
    OP004 = 7,
    VO005 = 8,
    XM006 = 9,
    HW007 = 10,
    TX008 = 11,
    TP009 = 12,
    MM010 = 13,
    ZX011 = 14,
    KS012 = 15,
    PJ000 = 16,
    AndroidRoot = 10000,
};
enum class NBGBannerAlign { BannerCenterBottomAlign = 34, BannerCenterTopAlign = 10 };
enum class NBGParamKey { LevelList = 1, HasBlock = 2 };
enum class FunctionType {
    Function_wangz = 0,
    Function_bing = 1,
    Function_IA = 2,
    Function_IP = 3,
    Function_name = 4,
    Function_other1 = 5,
    Function_other2 = 6,
    Function_other3 = 7,
};
// Codes outside the named values pass through unchanged.
enum class CommonCallbackCode : int {
    FirebaseOnlineParamGet_Succ = 990001,
    FirebaseOnlineParamGet_Failed = 990002
};
enum class SegmentType {
    Purchase = 0,
    T0 = 1,
    T1 = 2,
    T2 = 3,
    Other1 = 4,
    Other2 = 5,
    Other3 = 6,
    Other4 = 7,
    Other5 = 8,
    Other6 = 9,
    Other7 = 10,
    Other8 = 11,
    Other9 = 12,
};
enum class TrackingEventType { GuildStart = 0, GuildEnd = 1, FirstOperateGame = 2, Max = 3 };
// The two interstitial show-failure codes.
enum class AdShowFailCodeType { AdIsNotReady = 58, AdIsReadyCannotShow = 59 };

// Value names, exactly as declared; an undeclared value gives its decimal number.
std::string NameOf(NBGRVPositionName v);
std::string NameOf(NBGIVAdPositionName v);
std::string NameOf(NBGNativePositionName v);
std::string NameOf(StageResult v);
std::string NameOf(AppChannel v);
std::string NameOf(NBGParamKey v);
std::string NameOf(FunctionType v);
std::string NameOf(TrackingEventType v);
std::string NameOf(CommonCallbackCode v);

// Exact-case parses; nothing when the text names no value.
std::optional<AppChannel> ParseAppChannel(std::string_view text);
// A value name, or a decimal number taken as that value.
std::optional<FunctionType> ParseFunctionType(std::string_view text);

}  // namespace sdk
