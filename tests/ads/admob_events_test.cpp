/*
 * Checks the two lookups, EventName and AnalyticsName, against a literal table. Each row ties a
 * number to both expected strings, so renumbering an enumerator or altering a string fails here
 * even though the code still compiles. One test compares the table's length with kAdmobEventCount
 * and then walks its rows; the other probes numbers outside the range the rows cover. The lookups
 * are called directly, with no world or ad service set up, and the tests share only the constant
 * table.
 */
#include "ads/AdmobEvents.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One expected event, identified by its plain number so that the table does not depend on the
// enumerators it checks. From 2 to 85 the rows run in threes, high, medium, low. From 86 to 94
// they go tier by tier instead: 86 displayed, 87 closed and 88 reward are all high, and 89 starts
// medium. A tier therefore cannot be worked out from the number by one rule for the whole list.
struct EventRow {
  int value;
  // Compared character for character, spelling included: value 4 expects
  // "LoadIntersitiatial_Low_Ecpm", so respelling it on one side alone breaks the match.
  const char* name;
  // Null in the reward rows, 74 to 76, 88, 91 and 94, which still have an event name. The wording
  // differs between ad formats and has to match exactly: row 14 expects "NoInventery", row 35
  // "NoInventory".
  const char* analytics;  // null: the event is never logged
};

// The ad events as the analytics vocabulary lists them.
const EventRow kEvents[] = {
    {0, "Initializing", "AdmobInitializing"},
    {1, "Initialized", "AdmobInitialized"},
    {2, "LoadInterstitial_High_Ecpm", "Admob_iAd_LoadRequest_H_Ecpm"},
    {3, "LoadInterstitial_Medium_Ecpm", "Admob_iAd_LoadRequest_M_Ecpm"},
    {4, "LoadIntersitiatial_Low_Ecpm", "Admob_iAd_LoadRequest_L_Ecpm"},
    {5, "ShowInterstitial_High_Ecpm", "Admob_iAd_ShowCall_H_Ecpm"},
    {6, "ShowInterstitial_Medium_Ecpm", "Admob_iAd_ShowCall_M_Ecpm"},
    {7, "ShowIntersititial_Low_Ecpm", "Admob_iAd_ShowCall_L_Ecpm"},
    {8, "Interstitial_WillDisplay_High_Ecpm", "Admob_iAd_WillDisplay_H_Ecpm"},
    {9, "Interstitial_WillDisplay_Medium_Ecpm", "Admob_iAd_WillDisplay_M_Ecpm"},
    {10, "Interstitial_WillDisplay_Low_Ecpm", "Admob_iAd_WillDisplay_L_Ecpm"},
    {11, "Interstitial_Displayed_High_Ecpm", "Admob_iAd_Displayed_H_Ecpm"},
    {12, "Interstilial_Displayed_Medium_Ecpm", "Admob_iAd_Displayed_M_Ecpm"},
    {13, "Interstital_Displayed_Low_Ecpm", "Admob_iAd_Displayed_L_Ecpm"},
    {14, "Interstitial_NoInventory_High_Ecpm", "Admob_iAd_NoInventery_H_Ecpm"},
    {15, "Interstilial_NoInventory_Medium_Ecpm", "Admob_iAd_NoInventery_M_Ecpm"},
    {16, "Interstitial_NoInventory_Low_Ecpm", "Admob_iAd_NoInventery_L_Ecpm"},
    {17, "Interstitial_Closed_High_Ecpm", "Admob_iAd_Closed_H_Ecpm"},
    {18, "Interstitial_Closed_Medium_Ecpm", "Admob_iAd_Closed_M_Ecpm"},
    {19, "Interstitial_Closed_Low_Ecpm", "Admob_iAd_Closed_L_Ecpm"},
    {20, "Interstitial_Loaded_High_Ecpm", "Admob_iAd_Loaded_H_Ecpm"},
    {21, "Interstitial_Loaded_Medium_Ecpm", "Admob_iAd_Loaded_M_Ecpm"},
    {22, "Interstitial_Loaded_Low_Ecpm", "Admob_iAd_Loaded_L_Ecpm"},
    {23, "SmallBanner_Load_HighEcpm", "Admob_AB_LoadRequest_H_Ecpm"},
    {24, "SmallBanner_Load_MediumEcpm", "Admob_AB_LoadRequest_M_Ecpm"},
    {25, "SmallBanner_Load_LowEcpm", "Admob_AB_LoadRequest_L_Ecpm"},
    {26, "SmallBanner_Show_HighEcpm", "Admob_AB_ShowCall_H_Ecpm"},
    {27, "SmallBanner_Show_MediumEcpm", "Admob_AB_ShowCall_M_Ecpm"},
    {28, "SmallBanner_Show_LowEcpm", "Admob_AB_ShowCall_L_Ecpm"},
    {29, "SmallBanner_Loaded_HighEcpm", "Admob_AB_Loaded_H_Ecpm"},
    {30, "SmallBannner_Loaded_MediumEcpm", "Admob_AB_Loaded_M_Ecpm"},
    {31, "SmallBanner_Loaded_LowEcpm", "Admob_AB_Loaded_L_Ecpm"},
    {32, "SmallBanner_Displayed_HighEcpm", "Admob_AB_Displayed_H_Ecpm"},
    {33, "SmallBanner_Displayed_MediumEcpm", "Admob_AB_Displayed_M_Ecpm"},
    {34, "SmallBanner_Displayed_LowEcpm", "Admob_AB_Displayed_L_Ecpm"},
    {35, "SmallBanner_NoInventory_HighEcpm", "Admob_AB_NoInventory_H_Ecpm"},
    {36, "SmallBanner_NoInventory_MediumEcpm", "Admob_AB_NoInventory_M_Ecpm"},
    {37, "SmallBanner_NoInventory_LowEcpm", "Admob_AB_NoInventory_L_Ecpm"},
    {38, "MediumBanner_Load_HighEcpm", "Admob_MB_LoadRequest_H_Ecpm"},
    {39, "MediumBanner_Load_MediumEcpm", "Admob_MB_LoadRequest_M_Ecpm"},
    {40, "MediumBanner_Load_LowEcpm", "Admob_MB_LoadRequest_L_Ecpm"},
    {41, "MediumBanner_Show_HighEcpm", "Admob_MB_ShowCall_H_Ecpm"},
    {42, "MediumBanner_Show_MediumEcpm", "Admob_MB_ShowCall_M_Ecpm"},
    {43, "MediumBanner_Show_LowEcpm", "Admob_MB_ShowCall_L_Ecpm"},
    {44, "MediumBanner_Loaded_HighEcpm", "Admob_MB_Loaded_H_Ecpm"},
    {45, "MediumBanner_Loaded_MediumEcpm", "Admob_MB_Loaded_M_Ecpm"},
    {46, "MediumBanner_Loaded_LowEcpm", "Admob_MB_Loaded_L_Ecpm"},
    {47, "MediumBanner_Displayed_HighEcpm", "Admob_MB_Displayed_H_Ecpm"},
    {48, "MediumBanner_Displayed_MediumEcpm", "Admob_MB_Displayed_M_Ecpm"},
    {49, "MediumBanner_Displayed_LowEcpm", "Admob_MB_Displayed_L_Ecpm"},
    {50, "MediumBanner_NoInventory_HighEcpm", "Admob_MB_NoInventory_H_Ecpm"},
    {51, "MediumBanner_NoInventory_MediumEcpm", "Admob_MB_NoInventory_M_Ecpm"},
    {52, "MediumBanner_NoInventory_LowEcpm", "Admob_MB_NoInventory_L_Ecpm"},
    {53, "LoadRewardedVideo_High_Ecpm", "Admob_rAd_LoadRequest_H_Ecpm"},
    {54, "LoadRewardedVideo_Medium_Ecpm", "Admob_rAd_LoadRequest_M_Ecpm"},
    {55, "LoadRewardedVideo_Low_Ecpm", "Admob_rAd_LoadRequest_L_Ecpm"},
    {56, "ShowRewardedVideo_High_Ecpm", "Admob_rAd_ShowCall_H_Ecpm"},
    {57, "ShowRewardedVideo_Medium_Ecpm", "Admob_rAd_ShowCall_M_Ecpm"},
    {58, "ShowRewardedVideo_Low_Ecpm", "Admob_rAd_ShowCall_L_Ecpm"},
    {59, "RewardedVideo_WillDisplay_High_Ecpm", "Admob_rAd_WillDisplay_H_Ecpm"},
    {60, "RewardedVideo_WillDisplay_Medium_Ecpm", "Admob_rAd_WillDisplay_M_Ecpm"},
    {61, "RewardedVideo_WillDisplay_Low_Ecpm", "Admob_rAd_WillDisplay_L_Ecpm"},
    {62, "RewardedVideo_Displayed_High_Ecpm", "Admob_rAd_Displayed_H_Ecpm"},
    {63, "RewardedVideo_Displayed_Medium_Ecpm", "Admob_rAd_Displayed_M_Ecpm"},
    {64, "RewardedVideo_Displayed_Low_Ecpm", "Admob_rAd_Displayed_L_Ecpm"},
    {65, "RewardedVideo_NoInventory_High_Ecpm", "Admob_rAd_NoInventery_H_Ecpm"},
    {66, "RewardedVideo_NoInventory_Medium_Ecpm", "Admob_rAd_NoInventery_M_Ecpm"},
    {67, "RewardedVideo_NoInventory_Low_Ecpm", "Admob_rAd_NoInventery_L_Ecpm"},
    {68, "RewardedVideo_Closed_High_Ecpm", "Admob_rAd_Closed_H_Ecpm"},
    {69, "RewardedVideo_Closed_Medium_Ecpm", "Admob_rAd_Closed_M_Ecpm"},
    {70, "RewardedVideo_Closed_Low_Ecpm", "Admob_rAd_Closed_L_Ecpm"},
    {71, "RewardedVideo_Loaded_High_Ecpm", "Admob_rAd_Loaded_H_Ecpm"},
    {72, "RewardedVideo_Loaded_Medium_Ecpm", "Admob_rAd_Loaded_M_Ecpm"},
    {73, "RewardedVideo_Loaded_Low_Ecpm", "Admob_rAd_Loaded_L_Ecpm"},
    {74, "RewardedAdReward_H_ECPM", nullptr},
    {75, "RewardedAdReward_M_ECPM", nullptr},
    {76, "RewardedAdReward_L_ECPM", nullptr},
    {77, "LoadRewardedInterstitialAd_H_ECPM", "Admob_riAd_LoadRequest_H_Ecpm"},
    {78, "LoadRewardedInterstitialAd_M_ECPM", "Admob_riAd_LoadRequest_M_Ecpm"},
    {79, "LoadRewardedInterstitialAd_L_ECPM", "Admob_riAd_LoadRequest_L_Ecpm"},
    {80, "ShowRewardedInterstitialAd_H_ECPM", "Admob_riAd_ShowCall_H_Ecpm"},
    {81, "ShowRewardedInterstitialAd_M_ECPM", "Admob_riAd_ShowCall_M_Ecpm"},
    {82, "ShowRewardedInterstitialAd_L_ECPM", "Admob_riAd_ShowCall_L_Ecpm"},
    {83, "RewardedInterstitialNoInventory_H_ECPM", "Admob_riAd_NoInventery_H_Ecpm"},
    {84, "RewardedInterstitialNoInventory_M_ECPM", "Admob_riAd_NoInventery_M_Ecpm"},
    {85, "RewardedInterstitialNoInventory_L_ECPM", "Admob_riAd_NoInventery_L_Ecpm"},
    {86, "RewardedInterstitialAdDisplayed_H_ECPM", "Admob_riAd_Displayed_H_Ecpm"},
    {87, "RewardedInterstitialAdClosed_H_ECPM", "Admob_riAd_Closed_H_Ecpm"},
    {88, "RewardedInterstitialAdReward_H_ECPM", nullptr},
    {89, "RewardedInterstitialAdDisplayed_M_ECPM", "Admob_riAd_Displayed_M_Ecpm"},
    {90, "RewardedInterstitialAdClosed_M_ECPM", "Admob_riAd_Closed_M_Ecpm"},
    {91, "RewardedInterstitialAdReward_M_ECPM", nullptr},
    {92, "RewardedInterstitialAdDisplayed_L_ECPM", "Admob_riAd_Displayed_L_Ecpm"},
    {93, "RewardedInterstitialAdClosed_L_ECPM", "Admob_riAd_Closed_L_Ecpm"},
    {94, "RewardedInterstitialAdReward_L_ECPM", nullptr},
};

TEST(AdmobEvents, EveryValueHasItsNameAndAnalyticsName) {
  // The loop below visits only the rows present, so an event added to the count but not to the
  // table would go unnoticed without this check. The rows run from 0 to 94, which makes 95. Equal
  // lengths do not show which numbers are covered, so each row must keep a number of its own.
  ASSERT_EQ(std::size(kEvents), static_cast<std::size_t>(kAdmobEventCount));
  for (const EventRow& row : kEvents) {
    // The number comes from the row and not from its position, so reordering rows changes nothing,
    // while a name that moves to another number fails.
    const auto event = static_cast<AdmobEvents>(row.value);
    // Ends the test at the first number without a name, and the streamed value tells which one it
    // was.
    ASSERT_NE(EventName(event), nullptr) << row.value;
    EXPECT_STREQ(EventName(event), row.name) << row.value;
    // An event that is not logged must give a null pointer, not an empty string, so the two cases
    // need different checks. Row 74 takes the second branch; row 73 takes the first and expects
    // "Admob_rAd_Loaded_L_Ecpm".
    if (row.analytics)
      EXPECT_STREQ(AnalyticsName(event), row.analytics) << row.name;
    else
      EXPECT_EQ(AnalyticsName(event), nullptr) << row.name;
  }
}

// A null analytics name alone does not mark a number as unknown, since 74 gives one too. Only
// EventName tells them apart: it has a name for 74 and null for 95, which is why both lookups are
// checked here.
TEST(AdmobEvents, ValuesOutsideTheListHaveNoNames) {
  // One step below the first event, one step past the last (94), and far beyond the end. The 95 is
  // tied to the present length: an event appended with that number needs its own row above and a
  // new limit here.
  for (int value : {-1, 95, 1000}) {
    EXPECT_EQ(AnalyticsName(static_cast<AdmobEvents>(value)), nullptr);
    EXPECT_EQ(EventName(static_cast<AdmobEvents>(value)), nullptr);
  }
}

}  // namespace
