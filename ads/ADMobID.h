// One set of ad identifiers: the Vexa game and placements, the AdMob
// application and every AdMob unit the manager loads. The scene supplies the
// values; the manager picks the production or the test set at creation.
#pragma once

#include <string>

struct ADMobID {
  std::string VexaId;
  std::string Vexa_Interstitial_ID;
  std::string Vexa_RewardedVideo;
  std::string AdmobAPPID;  // read by the platform's own configuration, not by the game
  std::string Intersitial;
  std::string SmallBanner_1_Medium_Ecpm;
  std::string Small_banners_1_Low_Ecpm;
  std::string SmallBanner_2_Medium_Ecpm;
  std::string Small_banners_2_Low_Ecpm;
  std::string MediumBanner_Medium_Ecpm;
  std::string MediumBanner_Low_Ecpm;
  std::string RewardedVideo;
  std::string RewardedInt;
};
