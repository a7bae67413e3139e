// The app-open ad: one AdMob app-open ad loaded at start-up, once the player's
// consent is settled (ads/ConsentGate.h), and kept for 4 hours,
// shown when the splash screen asks. Registered in
// `engine::instance_of<AppOpenRequest>(world)` (the first one wins, later copies
// destroy their object) and kept across scene changes.
//
// The network reports loads and the ad's notifications on its callback thread;
// there the manager only hands each report to the frame thread, which changes
// the fields, writes the lines and asks for the next ad.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "ads/AppOpenRequest.h"
#include "platform/sdk/admob_sdk.h"

class appOpenManager : public AppOpenRequest {
 public:
  using UtcClock = std::function<std::chrono::system_clock::time_point()>;
  // The network's published test unit for app-open ads, used when `TestAds` is set.
  static constexpr const char* kTestUnit = "ca-app-pub-3940256099942544/9257395921";
  // An ad is shown only while it is younger than this.
  static constexpr std::chrono::hours kAvailableFor{4};

  bool TestAds = false;
  std::string Admob_App_Open;
  // Where the availability window reads the time: the UTC clock of the system,
  // or a test's own.
  UtcClock utc_now = std::chrono::system_clock::now;

  void on_started() override;

  void LoadAd();
  void ShowAdIfAvailable() override;
  // Button action.
  void showAppOpen();

 private:
  void OnAdLoaded(std::shared_ptr<sdk::AppOpenAd> loaded);
  void OnLoadFailed(const sdk::AdError& error);
  void OnImpression();
  void OnClosed();
  void OnShowFailed();
  bool IsAdAvailable() const;
  void RegisterEventHandlers(const std::shared_ptr<sdk::AppOpenAd>& shown);

  std::shared_ptr<sdk::AppOpenAd> ad;
  bool isShowingAd = false;
  std::chrono::system_clock::time_point loadTime;
  int failedLoads = 0;  // in a row; the wait before the next try doubles with each
};
