#pragma once

namespace rewardtasks {

// The module's analytics vocabulary: the value that MMOModule::LogEvent sends for each occasion.
struct MMOEvent {
    static constexpr const char* Enter = "Robux_Enter";
    static constexpr const char* NameSubmit = "Name_Submit";
    // A GetDiamond record found finished after a diamond change.
    static constexpr const char* DiamondGoal = "100K";
    // Redeems of a finished task, by its type.
    static constexpr const char* GetDiamondRedeem = "100K_Redeem";
    static constexpr const char* PassLevelRedeem = "300Levels_Redeem";
    static constexpr const char* DailyLevelRedeem = "30Levels_Redeem";
    static constexpr const char* DailyAdsRedeem = "30Ads_Redeem";
    static constexpr const char* WatchAdsRedeem = "Robot_Redeem";
    static constexpr const char* RiseRankRedeem = "Queue_Redeem";
    // The next task of a redeemed chain is its closing row.
    static constexpr const char* FinalRedeem = "Redeem_Success";
};

}  // namespace rewardtasks
