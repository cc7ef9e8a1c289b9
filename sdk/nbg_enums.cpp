/*
 * Turns bridge enum values into their names and, for two of the enums, text back into values. Each
 * enum has one constant table of value and name pairs, which two templates scan from the top, so a
 * NameOf overload only picks the table. The two parsers read the same tables, so a name given out
 * by NameOf parses back to the value it came from. There is no changing state and no set-up order.
 */
#include "sdk/nbg_enums.h"

#include <charconv>
#include <utility>

namespace sdk {
namespace {

// The array size is deduced, so a new row needs no count changed. A declared value left without a
// row still compiles, and then comes out as digits instead of its name.
template <class E, size_t N>
std::string Lookup(const std::pair<E, const char*> (&table)[N], E v) {
    for (const auto& [value, name] : table)
        if (value == v) return name;
    // AppChannel 17 has no row, for example, so it gives "17".
    return std::to_string(static_cast<int>(v));
}

// Compares the whole text, letter case included, so "googleplay" does not find GooglePlay.
template <class E, size_t N>
std::optional<E> Parse(const std::pair<E, const char*> (&table)[N], std::string_view text) {
    for (const auto& [value, name] : table)
        if (text == name) return value;
    return std::nullopt;
}

using RV = NBGRVPositionName;
// RV_GetTips (5) and RV_Get_Tips (6) are separate values that differ by one underscore, so neither
// row can stand in for the other.
constexpr std::pair<RV, const char*> kRV[] = {
    {RV::Robux, "Robux"},
    {RV::end_skin, "end_skin"},
    {RV::get_coin, "get_coin"},
    {RV::failure_reborn, "failure_reborn"},
    {RV::RV_GetDoubleCoin, "RV_GetDoubleCoin"},
    {RV::RV_GetTips, "RV_GetTips"},
    {RV::RV_Get_Tips, "RV_Get_Tips"},
    {RV::RV_Get_Skip, "RV_Get_Skip"},
    {RV::RV_Get_Revive, "RV_Get_Revive"},
    {RV::RV_Get_SpecialLevel, "RV_Get_SpecialLevel"},
    {RV::coin_multiple, "coin_multiple"},
    {RV::arm_up, "arm_up"},
};
using IV = NBGIVAdPositionName;
constexpr std::pair<IV, const char*> kIV[] = {
    {IV::Game_Autoiv, "Game_Autoiv"}, {IV::stage_end, "stage_end"}, {IV::IV_Success, "IV_Success"},
    {IV::IV_Fail, "IV_Fail"},         {IV::IV_Retry, "IV_Retry"},   {IV::IV_NextLevel, "IV_NextLevel"},
    {IV::IV_Back, "IV_Back"},
};
constexpr std::pair<NBGNativePositionName, const char*> kNative[] = {
    {NBGNativePositionName::Native_Stage_Success, "Native_Stage_Success"},
    {NBGNativePositionName::Native_Stage_Fail, "Native_Stage_Fail"},
};
constexpr std::pair<StageResult, const char*> kStage[] = {
    {StageResult::StageSucc, "StageSucc"},
    {StageResult::StageFail, "StageFail"},
    {StageResult::StageRetry, "StageRetry"},
    {StageResult::StageBack, "StageBack"},
};
using AC = AppChannel;
// The values jump from 16 to 10000, so a row's position cannot replace the search by value.
constexpr std::pair<AC, const char*> kChannel[] = {
    {AC::None, "None"},
    {AC::AppStore_GB, "AppStore_GB"},
    {AC::AppStore_CN, "AppStore_CN"},
    {AC::GooglePlay, "GooglePlay"},
    {AC::DY012, "DY012"},
    {AC::GW002, "GW002"},
    {AC::HY003, "HY003"},
    {AC::OP004, "OP004"},
    {AC::VO005, "VO005"},
    {AC::XM006, "XM006"},
    {AC::HW007, "HW007"},
    {AC::TX008, "TX008"},
    {AC::TP009, "TP009"},
    {AC::MM010, "MM010"},
    {AC::ZX011, "ZX011"},
    {AC::KS012, "KS012"},
    {AC::PJ000, "PJ000"},
    {AC::AndroidRoot, "AndroidRoot"},
};
constexpr std::pair<NBGParamKey, const char*> kParam[] = {
    {NBGParamKey::LevelList, "LevelList"},
    {NBGParamKey::HasBlock, "HasBlock"},
};
using FT = FunctionType;
// Serves both directions: changing a spelling here also changes what ParseFunctionType accepts.
constexpr std::pair<FT, const char*> kFunction[] = {
    {FT::Function_wangz, "Function_wangz"},   {FT::Function_bing, "Function_bing"},
    {FT::Function_IA, "Function_IA"},         {FT::Function_IP, "Function_IP"},
    {FT::Function_name, "Function_name"},     {FT::Function_other1, "Function_other1"},
    {FT::Function_other2, "Function_other2"}, {FT::Function_other3, "Function_other3"},
};
constexpr std::pair<TrackingEventType, const char*> kTracking[] = {
    {TrackingEventType::GuildStart, "GuildStart"},
    {TrackingEventType::GuildEnd, "GuildEnd"},
    {TrackingEventType::FirstOperateGame, "FirstOperateGame"},
    {TrackingEventType::Max, "Max"},
};
constexpr std::pair<CommonCallbackCode, const char*> kCommon[] = {
    {CommonCallbackCode::FirebaseOnlineParamGet_Succ, "FirebaseOnlineParamGet_Succ"},
    {CommonCallbackCode::FirebaseOnlineParamGet_Failed, "FirebaseOnlineParamGet_Failed"},
};

}  // namespace

std::string NameOf(NBGRVPositionName v) {
    return Lookup(kRV, v);
}
std::string NameOf(NBGIVAdPositionName v) {
    return Lookup(kIV, v);
}
std::string NameOf(NBGNativePositionName v) {
    return Lookup(kNative, v);
}
std::string NameOf(StageResult v) {
    return Lookup(kStage, v);
}
std::string NameOf(AppChannel v) {
    return Lookup(kChannel, v);
}
std::string NameOf(NBGParamKey v) {
    return Lookup(kParam, v);
}
std::string NameOf(FunctionType v) {
    return Lookup(kFunction, v);
}
std::string NameOf(TrackingEventType v) {
    return Lookup(kTracking, v);
}
std::string NameOf(CommonCallbackCode v) {
    return Lookup(kCommon, v);
}

// Takes names only: "3" gives nothing, although GooglePlay has the value 3.
std::optional<AppChannel> ParseAppChannel(std::string_view text) {
    return Parse(kChannel, text);
}

std::optional<FunctionType> ParseFunctionType(std::string_view text) {
    if (auto named = Parse(kFunction, text)) return named;
    int n = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, n);
    // Requiring p to reach the end refuses "3x", from which from_chars would read 3. A number too
    // large for int is refused through ec, as are " 3" and "+3", because from_chars skips no
    // spaces and takes no plus sign.
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    // The number is not checked against the declared values: "42" becomes a FunctionType without a
    // name, which NameOf writes as "42" again.
    return static_cast<FunctionType>(n);
}

}  // namespace sdk
