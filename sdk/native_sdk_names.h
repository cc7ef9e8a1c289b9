/*
 * Holds the texts by which C++ code finds Java classes, interfaces and methods at run time. The
 * C++ compiler cannot check them: a wrong letter still builds and fails only when the name is
 * looked up. Single names serve the calls, as in NativeSdkHost::WarmUp, while the two arrays at
 * the end gather the method and listener names for code that walks them all. A new name therefore
 * has to be added in two places, its constant and its array.
 */
#pragma once

// The names shared with the native SDK's Java side: its class, factory, methods and listener
// interfaces. A test checks each of them against the installed jar.
namespace sdk::native_names {

// Package-qualified with dots; WarmUp hands it to JavaClass::Find in this form.
inline constexpr const char* kSdkClass = "shadowstep.nativesdk.NativeSdk";
// A method name although it stands among the classes; kAllMethods lists it first.
inline constexpr const char* kFactory = "getInstance";
// A class, so neither array holds it: a walk over kAllMethods and kAllListeners does not reach it
// or kSdkClass.
inline constexpr const char* kJsonClass = "shadowstep.nativesdk.JsonObject";

// Listener interfaces. Banner and interstitial adverts share one.
inline constexpr const char* kInitListener = "shadowstep.nativesdk.InitListener";
inline constexpr const char* kAdListener = "shadowstep.nativesdk.AdListener";
inline constexpr const char* kRewardListener = "shadowstep.nativesdk.RewardAdListener";
// WarmUp creates proxies for this interface and the three above it, but not for the three that
// follow.
inline constexpr const char* kCommonListener = "shadowstep.nativesdk.CommonListener";
inline constexpr const char* kUserSourceListener = "shadowstep.nativesdk.UserSourceListener";
inline constexpr const char* kUserSourceCampaignListener = "shadowstep.nativesdk.UserSourceCampaignListener";
inline constexpr const char* kFunctionSwitchListener = "shadowstep.nativesdk.FunctionSwitchListener";

// Methods of the SDK object.
inline constexpr const char* kInit = "init";
inline constexpr const char* kApplicationFocus = "applicationFocus";
// One name for both LevelStart overloads of INBGSDK: the text says nothing of whether the level is
// a number or a string, so the argument has to.
inline constexpr const char* kLevelStart = "levelStart";
inline constexpr const char* kLevelEnd = "levelEnd";
inline constexpr const char* kIsInterstitialReady = "isInterstitialAdReady";
inline constexpr const char* kShowReward = "showRewardAd";
// One getter for each value type, string, int and bool, like the three GetConfig operations of
// INBGSDK.
inline constexpr const char* kConfigString = "getConfigString";
inline constexpr const char* kConfigInt = "getConfigInt";
inline constexpr const char* kConfigBool = "getConfigBool";
// The Java name starts with "set", which the constant leaves out; other setters, such as
// kSetLogEnable, keep it.
inline constexpr const char* kBridgeVersion = "setBridgeSDKVersion";
inline constexpr const char* kShowSdkToast = "setShowSDKToast";
// Separate from kTrackingEvent, whose text is "logTrackingEvent".
inline constexpr const char* kEvent = "onEvent";
inline constexpr const char* kToast = "toast";
// Spelled "regist", as in INBGSDK; Java matches method names exactly, so "register" would be
// another method.
inline constexpr const char* kRegistNotification = "registNotification";
inline constexpr const char* kRemoveNotification = "removeNotification";
inline constexpr const char* kShowInterstitial = "showInterstitialAd";
// Easily confused with kOpenWebUrl: "openUrlBrowser" and "openWebUrl" are two different methods.
inline constexpr const char* kOpenUrlBrowser = "openUrlBrowser";
inline constexpr const char* kSetLogEnable = "setLogEnable";
// Video and reward adverts are separate families here, each with its own show, ready, load and
// callback names. Mixing them, say kIsRewardReady before kShowVideo, would ask about one kind and
// show the other.
inline constexpr const char* kShowVideo = "showVideoAd";
inline constexpr const char* kShareTxt = "shareTxt";
inline constexpr const char* kIsRewardReady = "isRewardAdReady";
inline constexpr const char* kOpenPolicyPop = "openPolicyPop";
inline constexpr const char* kOpenWebUrl = "openWebUrl";
inline constexpr const char* kSetInterstitialCallback = "setInterstitialAdCallback";
inline constexpr const char* kRemovePictureCross = "removePictureCross";
// The text has "SDK" in the middle, "setSDKCommonCallback", which the constant's name does not
// show.
inline constexpr const char* kSetCommonCallback = "setSDKCommonCallback";
inline constexpr const char* kShowPictureCross = "showPictureCross";
inline constexpr const char* kIsVideoReady = "isVideoAdReady";
inline constexpr const char* kSetVideoCallback = "setVideoAdCallback";
inline constexpr const char* kSetBannerCallback = "setBannerAdCallback";
inline constexpr const char* kHideBanner = "hideBannerAd";
// The word order differs from the other readiness checks: "isReadyNativeAd" against
// "isBannerAdReady". The texts follow no single pattern, so copy them and do not derive one from
// another.
inline constexpr const char* kIsNativeReady = "isReadyNativeAd";
inline constexpr const char* kOpenUserTerm = "openUserTermURL";
// The only method name for user-source callbacks, against two listener interfaces above; the name
// alone does not tell which listener is being passed.
inline constexpr const char* kSetUserSourceCallback = "setUserSourceCallback";
inline constexpr const char* kOpenPrivacy = "openPrivacyURL";
inline constexpr const char* kRemoveAllNotifications = "removeAllNotifications";
// The three load names end in "AD", while the show names end in "Ad". Java names are
// case-sensitive, so "loadVideoAd" would not match.
inline constexpr const char* kLoadVideo = "loadVideoAD";
inline constexpr const char* kLoadInterstitial = "loadInterstitialAD";
// INBGSDK declares Shake but no operation to cancel it, so this name has no counterpart there.
inline constexpr const char* kCancelShake = "cancelShake";
inline constexpr const char* kOpenMoreGame = "openMoreGame";
inline constexpr const char* kReview = "review";
inline constexpr const char* kTrackingEvent = "logTrackingEvent";
inline constexpr const char* kShowNative = "showNativeAd";
inline constexpr const char* kLoadReward = "loadRewardAD";
inline constexpr const char* kShowMoreGameIcon = "showMoreGameIcon";
inline constexpr const char* kShake = "shake";
inline constexpr const char* kSetFunctionSwitchCallback = "setFunctionSwitchCallback";
inline constexpr const char* kRemoveMoreGameIcon = "removeMoreGameIcon";
inline constexpr const char* kChannel = "getChannel";
inline constexpr const char* kIsBannerReady = "isBannerAdReady";
// Native adverts are removed while banners are hidden: the verbs differ, and "hideNativeAd" is not
// among these names.
inline constexpr const char* kRemoveNative = "removeNativeAd";
inline constexpr const char* kShowBanner = "showBannerAd";
inline constexpr const char* kSetRewardCallback = "setRewardAdCallback";
inline constexpr const char* kPushMsg = "pushMsg";

// Lists kFactory and then every method constant in the order of declaration, which makes a gap
// easy to spot. Nothing ties the array to the constants: a name left out still compiles, and a
// walk over the array silently skips it. The size comes from the initialiser, so adding an entry
// needs no other change.
inline constexpr const char* kAllMethods[] = {kFactory,
                                              kInit,
                                              kApplicationFocus,
                                              kLevelStart,
                                              kLevelEnd,
                                              kIsInterstitialReady,
                                              kShowReward,
                                              kConfigString,
                                              kConfigInt,
                                              kConfigBool,
                                              kBridgeVersion,
                                              kShowSdkToast,
                                              kEvent,
                                              kToast,
                                              kRegistNotification,
                                              kRemoveNotification,
                                              kShowInterstitial,
                                              kOpenUrlBrowser,
                                              kSetLogEnable,
                                              kShowVideo,
                                              kShareTxt,
                                              kIsRewardReady,
                                              kOpenPolicyPop,
                                              kOpenWebUrl,
                                              kSetInterstitialCallback,
                                              kRemovePictureCross,
                                              kSetCommonCallback,
                                              kShowPictureCross,
                                              kIsVideoReady,
                                              kSetVideoCallback,
                                              kSetBannerCallback,
                                              kHideBanner,
                                              kIsNativeReady,
                                              kOpenUserTerm,
                                              kSetUserSourceCallback,
                                              kOpenPrivacy,
                                              kRemoveAllNotifications,
                                              kLoadVideo,
                                              kLoadInterstitial,
                                              kCancelShake,
                                              kOpenMoreGame,
                                              kReview,
                                              kTrackingEvent,
                                              kShowNative,
                                              kLoadReward,
                                              kShowMoreGameIcon,
                                              kShake,
                                              kSetFunctionSwitchCallback,
                                              kRemoveMoreGameIcon,
                                              kChannel,
                                              kIsBannerReady,
                                              kRemoveNative,
                                              kShowBanner,
                                              kSetRewardCallback,
                                              kPushMsg};

// All seven listener interfaces, again in the order of declaration and kept by hand. It is wider
// than the list in WarmUp, which names four of them, so adding an interface here does not warm it
// up.
inline constexpr const char* kAllListeners[] = {kInitListener,          kAdListener,
                                                kRewardListener,        kCommonListener,
                                                kUserSourceListener,    kUserSourceCampaignListener,
                                                kFunctionSwitchListener};

}  // namespace sdk::native_names
