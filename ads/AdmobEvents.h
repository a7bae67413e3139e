// The ad events of the network manager, values 0 to 94 in this order, each with
// the name it is sent under to analytics (none for the six reward values, which
// are never sent). The list is written once, here, and makes both the
// enumeration and its tables.
#pragma once

#include <cstdint>

// Each row is one event, and its position is its value: the first interstitial load is 2,
// SmallBanner_Load_HighEcpm is 23, the last row 94. A row added in the middle raises the value of
// each row after it by one, so code that keeps a number rather than an enumerator would then mean
// another event; a row added at the end moves nothing. Both columns are text that callers receive:
// the first becomes the string EventName returns, the second goes to analytics as spelled, so a
// changed spelling is a different event there.
#define ATELIER_ADMOB_EVENTS(X) \
  X(Initializing, "AdmobInitializing") \
  X(Initialized, "AdmobInitialized") \
  X(LoadInterstitial_High_Ecpm, "Admob_iAd_LoadRequest_H_Ecpm") \
  X(LoadInterstitial_Medium_Ecpm, "Admob_iAd_LoadRequest_M_Ecpm") \
  X(LoadIntersitiatial_Low_Ecpm, "Admob_iAd_LoadRequest_L_Ecpm") \
  X(ShowInterstitial_High_Ecpm, "Admob_iAd_ShowCall_H_Ecpm") \
  X(ShowInterstitial_Medium_Ecpm, "Admob_iAd_ShowCall_M_Ecpm") \
  X(ShowIntersititial_Low_Ecpm, "Admob_iAd_ShowCall_L_Ecpm") \
  X(Interstitial_WillDisplay_High_Ecpm, "Admob_iAd_WillDisplay_H_Ecpm") \
  X(Interstitial_WillDisplay_Medium_Ecpm, "Admob_iAd_WillDisplay_M_Ecpm") \
  X(Interstitial_WillDisplay_Low_Ecpm, "Admob_iAd_WillDisplay_L_Ecpm") \
  X(Interstitial_Displayed_High_Ecpm, "Admob_iAd_Displayed_H_Ecpm") \
  X(Interstilial_Displayed_Medium_Ecpm, "Admob_iAd_Displayed_M_Ecpm") \
  X(Interstital_Displayed_Low_Ecpm, "Admob_iAd_Displayed_L_Ecpm") \
  X(Interstitial_NoInventory_High_Ecpm, "Admob_iAd_NoInventery_H_Ecpm") \
  X(Interstilial_NoInventory_Medium_Ecpm, "Admob_iAd_NoInventery_M_Ecpm") \
  X(Interstitial_NoInventory_Low_Ecpm, "Admob_iAd_NoInventery_L_Ecpm") \
  X(Interstitial_Closed_High_Ecpm, "Admob_iAd_Closed_H_Ecpm") \
  X(Interstitial_Closed_Medium_Ecpm, "Admob_iAd_Closed_M_Ecpm") \
  X(Interstitial_Closed_Low_Ecpm, "Admob_iAd_Closed_L_Ecpm") \
  X(Interstitial_Loaded_High_Ecpm, "Admob_iAd_Loaded_H_Ecpm") \
  X(Interstitial_Loaded_Medium_Ecpm, "Admob_iAd_Loaded_M_Ecpm") \
  X(Interstitial_Loaded_Low_Ecpm, "Admob_iAd_Loaded_L_Ecpm") \
  X(SmallBanner_Load_HighEcpm, "Admob_AB_LoadRequest_H_Ecpm") \
  X(SmallBanner_Load_MediumEcpm, "Admob_AB_LoadRequest_M_Ecpm") \
  X(SmallBanner_Load_LowEcpm, "Admob_AB_LoadRequest_L_Ecpm") \
  X(SmallBanner_Show_HighEcpm, "Admob_AB_ShowCall_H_Ecpm") \
  X(SmallBanner_Show_MediumEcpm, "Admob_AB_ShowCall_M_Ecpm") \
  X(SmallBanner_Show_LowEcpm, "Admob_AB_ShowCall_L_Ecpm") \
  X(SmallBanner_Loaded_HighEcpm, "Admob_AB_Loaded_H_Ecpm") \
  X(SmallBannner_Loaded_MediumEcpm, "Admob_AB_Loaded_M_Ecpm") \
  X(SmallBanner_Loaded_LowEcpm, "Admob_AB_Loaded_L_Ecpm") \
  X(SmallBanner_Displayed_HighEcpm, "Admob_AB_Displayed_H_Ecpm") \
  X(SmallBanner_Displayed_MediumEcpm, "Admob_AB_Displayed_M_Ecpm") \
  X(SmallBanner_Displayed_LowEcpm, "Admob_AB_Displayed_L_Ecpm") \
  X(SmallBanner_NoInventory_HighEcpm, "Admob_AB_NoInventory_H_Ecpm") \
  X(SmallBanner_NoInventory_MediumEcpm, "Admob_AB_NoInventory_M_Ecpm") \
  X(SmallBanner_NoInventory_LowEcpm, "Admob_AB_NoInventory_L_Ecpm") \
  X(MediumBanner_Load_HighEcpm, "Admob_MB_LoadRequest_H_Ecpm") \
  X(MediumBanner_Load_MediumEcpm, "Admob_MB_LoadRequest_M_Ecpm") \
  X(MediumBanner_Load_LowEcpm, "Admob_MB_LoadRequest_L_Ecpm") \
  X(MediumBanner_Show_HighEcpm, "Admob_MB_ShowCall_H_Ecpm") \
  X(MediumBanner_Show_MediumEcpm, "Admob_MB_ShowCall_M_Ecpm") \
  X(MediumBanner_Show_LowEcpm, "Admob_MB_ShowCall_L_Ecpm") \
  X(MediumBanner_Loaded_HighEcpm, "Admob_MB_Loaded_H_Ecpm") \
  X(MediumBanner_Loaded_MediumEcpm, "Admob_MB_Loaded_M_Ecpm") \
  X(MediumBanner_Loaded_LowEcpm, "Admob_MB_Loaded_L_Ecpm") \
  X(MediumBanner_Displayed_HighEcpm, "Admob_MB_Displayed_H_Ecpm") \
  X(MediumBanner_Displayed_MediumEcpm, "Admob_MB_Displayed_M_Ecpm") \
  X(MediumBanner_Displayed_LowEcpm, "Admob_MB_Displayed_L_Ecpm") \
  X(MediumBanner_NoInventory_HighEcpm, "Admob_MB_NoInventory_H_Ecpm") \
  X(MediumBanner_NoInventory_MediumEcpm, "Admob_MB_NoInventory_M_Ecpm") \
  X(MediumBanner_NoInventory_LowEcpm, "Admob_MB_NoInventory_L_Ecpm") \
  X(LoadRewardedVideo_High_Ecpm, "Admob_rAd_LoadRequest_H_Ecpm") \
  X(LoadRewardedVideo_Medium_Ecpm, "Admob_rAd_LoadRequest_M_Ecpm") \
  X(LoadRewardedVideo_Low_Ecpm, "Admob_rAd_LoadRequest_L_Ecpm") \
  X(ShowRewardedVideo_High_Ecpm, "Admob_rAd_ShowCall_H_Ecpm") \
  X(ShowRewardedVideo_Medium_Ecpm, "Admob_rAd_ShowCall_M_Ecpm") \
  X(ShowRewardedVideo_Low_Ecpm, "Admob_rAd_ShowCall_L_Ecpm") \
  X(RewardedVideo_WillDisplay_High_Ecpm, "Admob_rAd_WillDisplay_H_Ecpm") \
  X(RewardedVideo_WillDisplay_Medium_Ecpm, "Admob_rAd_WillDisplay_M_Ecpm") \
  X(RewardedVideo_WillDisplay_Low_Ecpm, "Admob_rAd_WillDisplay_L_Ecpm") \
  X(RewardedVideo_Displayed_High_Ecpm, "Admob_rAd_Displayed_H_Ecpm") \
  X(RewardedVideo_Displayed_Medium_Ecpm, "Admob_rAd_Displayed_M_Ecpm") \
  X(RewardedVideo_Displayed_Low_Ecpm, "Admob_rAd_Displayed_L_Ecpm") \
  X(RewardedVideo_NoInventory_High_Ecpm, "Admob_rAd_NoInventery_H_Ecpm") \
  X(RewardedVideo_NoInventory_Medium_Ecpm, "Admob_rAd_NoInventery_M_Ecpm") \
  X(RewardedVideo_NoInventory_Low_Ecpm, "Admob_rAd_NoInventery_L_Ecpm") \
  X(RewardedVideo_Closed_High_Ecpm, "Admob_rAd_Closed_H_Ecpm") \
  X(RewardedVideo_Closed_Medium_Ecpm, "Admob_rAd_Closed_M_Ecpm") \
  X(RewardedVideo_Closed_Low_Ecpm, "Admob_rAd_Closed_L_Ecpm") \
  X(RewardedVideo_Loaded_High_Ecpm, "Admob_rAd_Loaded_H_Ecpm") \
  X(RewardedVideo_Loaded_Medium_Ecpm, "Admob_rAd_Loaded_M_Ecpm") \
  X(RewardedVideo_Loaded_Low_Ecpm, "Admob_rAd_Loaded_L_Ecpm") \
  X(RewardedAdReward_H_ECPM, nullptr) \
  X(RewardedAdReward_M_ECPM, nullptr) \
  X(RewardedAdReward_L_ECPM, nullptr) \
  X(LoadRewardedInterstitialAd_H_ECPM, "Admob_riAd_LoadRequest_H_Ecpm") \
  X(LoadRewardedInterstitialAd_M_ECPM, "Admob_riAd_LoadRequest_M_Ecpm") \
  X(LoadRewardedInterstitialAd_L_ECPM, "Admob_riAd_LoadRequest_L_Ecpm") \
  X(ShowRewardedInterstitialAd_H_ECPM, "Admob_riAd_ShowCall_H_Ecpm") \
  X(ShowRewardedInterstitialAd_M_ECPM, "Admob_riAd_ShowCall_M_Ecpm") \
  X(ShowRewardedInterstitialAd_L_ECPM, "Admob_riAd_ShowCall_L_Ecpm") \
  X(RewardedInterstitialNoInventory_H_ECPM, "Admob_riAd_NoInventery_H_Ecpm") \
  X(RewardedInterstitialNoInventory_M_ECPM, "Admob_riAd_NoInventery_M_Ecpm") \
  X(RewardedInterstitialNoInventory_L_ECPM, "Admob_riAd_NoInventery_L_Ecpm") \
  X(RewardedInterstitialAdDisplayed_H_ECPM, "Admob_riAd_Displayed_H_Ecpm") \
  X(RewardedInterstitialAdClosed_H_ECPM, "Admob_riAd_Closed_H_Ecpm") \
  X(RewardedInterstitialAdReward_H_ECPM, nullptr) \
  X(RewardedInterstitialAdDisplayed_M_ECPM, "Admob_riAd_Displayed_M_Ecpm") \
  X(RewardedInterstitialAdClosed_M_ECPM, "Admob_riAd_Closed_M_Ecpm") \
  X(RewardedInterstitialAdReward_M_ECPM, nullptr) \
  X(RewardedInterstitialAdDisplayed_L_ECPM, "Admob_riAd_Displayed_L_Ecpm") \
  X(RewardedInterstitialAdClosed_L_ECPM, "Admob_riAd_Closed_L_Ecpm") \
  X(RewardedInterstitialAdReward_L_ECPM, nullptr)

// The H, M and L rows come in threes from value 2 up to 85, so there (value - 2) % 3 gives the
// level as 0, 1 or 2: 21 gives 1, medium. From 86 on, the rewarded interstitial rows are grouped
// by level instead: 86, 87 and 88 are displayed, closed and reward for H, then 89 to 91 for M and
// 92 to 94 for L. Pick a level by enumerator, not by arithmetic. The fixed underlying type lets an
// int32 outside the list be cast to this enum, which is why the lookups check the range.
enum class AdmobEvents : std::int32_t {
// Keeps the first column and drops the second. With no explicit values the compiler numbers the
// rows from 0 in list order, the same order in which kEvents is filled, and that is what lets a
// value serve as a table index.
#define ATELIER_ADMOB_EVENT_VALUE(name, analytics) name,
  // Expands to Initializing, Initialized, and so on; C++ allows the comma left after the last
  // enumerator.
  ATELIER_ADMOB_EVENTS(ATELIER_ADMOB_EVENT_VALUE)
#undef ATELIER_ADMOB_EVENT_VALUE
};

// Turns each row into +1 and ignores both columns, so the sum below is the number of rows.
#define ATELIER_ADMOB_EVENT_ONE(name, analytics) +1
// Expands to 0 +1 +1 and so on, 95 for this list, one more than the largest value. It follows the
// list by itself when a row is added, and it both sizes kEvents and bounds the check in names_of,
// so the table and the check can't drift apart. The leading 0 keeps the expression valid even for
// an empty list, and inline gives the constant one definition across the source files that include
// it.
inline constexpr std::int32_t kAdmobEventCount = 0 ATELIER_ADMOB_EVENTS(ATELIER_ADMOB_EVENT_ONE);
#undef ATELIER_ADMOB_EVENT_ONE

// The analytics event name of `event`; null when it has none or is out of range.
const char* AnalyticsName(AdmobEvents event);
// The enumerator's own name ("Interstitial_Loaded_High_Ecpm"); null out of range.
const char* EventName(AdmobEvents event);
