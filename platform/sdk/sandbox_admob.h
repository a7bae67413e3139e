// The sandbox AdMob-like network: starts with the profile's adapter status map,
// loads with the profile's delay and outcome, and delivers load results and
// every per-ad notification on its own callback thread. A shown full-screen ad
// goes on the stage: opened, impression recorded and paid when it shows,
// clicked when the player clicks it, the reward when a rewarded ad ran to its
// end, closed when it is closed; an ad that cannot open reports failed.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdk/admob_sdk.h"
#include "platform/sdk/callback_thread.h"
#include "platform/sdk/sandbox_parts.h"

namespace sdk {

struct BannerState {
  std::string unit;
  BannerSize size;
  BannerAnchor anchor;
  bool has_ad;
};

class SandboxAdmob : public AdmobSdk, public std::enable_shared_from_this<SandboxAdmob> {
 public:
  explicit SandboxAdmob(SandboxParts parts);

  void initialise(std::function<void(const AdapterStatusMap&)> on_complete) override;
  void load_interstitial(const std::string& unit, const AdRequest& request,
                         LoadHandler<InterstitialAd> on_loaded) override;
  void load_rewarded(const std::string& unit, const AdRequest& request, LoadHandler<RewardedAd> on_loaded) override;
  void load_rewarded_interstitial(const std::string& unit, const AdRequest& request,
                                  LoadHandler<RewardedInterstitialAd> on_loaded) override;
  void load_app_open(const std::string& unit, const AdRequest& request, LoadHandler<AppOpenAd> on_loaded) override;
  std::shared_ptr<BannerView> create_banner(const std::string& unit, BannerSize size, BannerAnchor anchor) override;
  void run_in_next_frame(std::function<void()> action) override;

  // The banners shown now, for the front end to draw.
  std::vector<BannerState> visible_banners() const;
  // Waits until the callback thread has delivered all it was given.
  void settle() { callbacks_.wait_idle(); }
  // Ends the callback thread: nothing more is delivered, and once this returns
  // no handler runs any more, so what the handlers reach may go.
  void stop_delivering() { callbacks_.stop(); }

  // For the ads and banners of this network.
  SandboxParts& parts() { return parts_; }
  void trace(AdFormat format, const std::string& unit, const std::string& event) const;
  // Traces `event` and hands `notify` to the callback thread.
  void deliver(AdFormat format, const std::string& unit, const std::string& event, std::function<void()> notify);
  std::string next_response_id();

 private:
  template <class Ad, class Made>
  void load(AdFormat format, const std::string& unit, LoadHandler<Ad> on_loaded);

  SandboxParts parts_;
  mutable std::mutex mutex_;
  std::vector<std::weak_ptr<BannerView>> banners_;
  int responses_ = 0;
  CallbackThread callbacks_;  // last, so that it stops first even when nobody stopped it before
};

}  // namespace sdk
