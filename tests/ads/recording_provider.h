// A provider for tests: records every request by name and keeps the reward
// callbacks it was given, so a test can pay a reward when it likes. It has no
// ad ready, and the questions asking so are not requests: they go unrecorded.
#pragma once

#include <string>
#include <vector>

#include "ads/Handler.h"

namespace testing_support {

class RecordingProvider : public Handler {
 public:
  std::vector<std::string> calls;
  // Both rewarded formats share this list, in request order. pay_last_reward takes its back, so a
  // rewarded ad must have been requested before that is called.
  std::vector<RewardUserDelegate> rewards;
  std::vector<ScreenAnchor> anchors;

  // Pays the last reward given to the provider.
  void pay_last_reward() const { rewards.back()(); }
  // Matches whole names: ShowInterstitialAd does not count ShowRewardedInterstitialAd.
  int count(const std::string& name) const {
    int n = 0;
    for (const std::string& c : calls) n += c == name;
    return n;
  }

  bool IsInterstitialAdReady() override { return false; }
  void ShowInterstitialAd() override { note("ShowInterstitialAd"); }
  void LoadInterstitialAd() override { note("LoadInterstitialAd"); }
  bool IsSmallFirstBannerReady() override { return false; }
  void Load_SmallBanner1() override { note("Load_SmallBanner1"); }
  void Show_SmallBanner1() override { note("Show_SmallBanner1"); }
  void Hide_SmallBanner1Event() override { note("Hide_SmallBanner1Event"); }
  bool IsSecondBannerReady() override { return false; }
  void Load_SmallBanner2() override { note("Load_SmallBanner2"); }
  void Show_SmallBanner2() override { note("Show_SmallBanner2"); }
  void Hide_SmallBanner2Event() override { note("Hide_SmallBanner2Event"); }
  bool IsMediumBannerReady() override { return false; }
  void LoadMediumBanner() override { note("LoadMediumBanner"); }
  void ShowMediumBanner(ScreenAnchor pos) override {
    anchors.push_back(pos);
    note("ShowMediumBanner");
  }
  void HideMediumBannerEvent() override { note("HideMediumBannerEvent"); }
  bool IsRewardedAdReady() override { return false; }
  void LoadRewardedVideo() override { note("LoadRewardedVideo"); }
  void ShowRewardedVideo(RewardUserDelegate reward) override {
    rewards.push_back(std::move(reward));
    note("ShowRewardedVideo");
  }
  void LoadRewardedInterstitial() override { note("LoadRewardedInterstitial"); }
  void ShowRewardedInterstitialAd(RewardUserDelegate reward) override {
    rewards.push_back(std::move(reward));
    note("ShowRewardedInterstitialAd");
  }
  bool IsRewardedInterstitialAdReady() override { return false; }

 private:
  void note(const char* name) { calls.emplace_back(name); }
};

}  // namespace testing_support
