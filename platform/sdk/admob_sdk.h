// The AdMob-like ad network as the game's ad manager uses it: start-up with an
// adapter status map, full-screen ads (interstitial, rewarded, rewarded
// interstitial, app open), banner views, and the "next frame update" facility.
//
// Threads: load results, the start-up result and every per-ad notification are
// delivered on the network's own callback thread. Handlers there must touch
// nothing of the world (no handles, no registry, no trace): they write through
// thread-safe parts (FrameThread, the analytics SDK) and hand everything else to
// run_in_next_frame. The SDK's own calls may be made from either thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/notification.h"

namespace sdk {

enum class AdapterState { not_ready, ready };
// Adapter class name to its state, in the network's own order.
using AdapterStatusMap = std::vector<std::pair<std::string, AdapterState>>;

// An ad request; the game asks with an empty one (no extras, no keywords).
struct AdRequest {};

struct AdError {
  int code = 0;
  std::string message;
  std::string text() const;  // "Code: 3, Message: No fill."
};

struct ResponseInfo {
  std::string response_id;
  std::string adapter;
  std::string text() const;
};

// What an impression earned: micro units of the currency.
struct AdValue {
  std::int64_t value_micros = 0;
  std::string currency_code;
};

// What a watched rewarded ad pays, as the network reports it.
struct RewardRecord {
  double amount = 0;
  std::string type;
};

struct FullScreenEvents {
  Notification<AdValue> paid;
  Notification<> impression_recorded;
  Notification<> clicked;
  Notification<> full_screen_opened;
  Notification<> full_screen_closed;
  Notification<AdError> full_screen_failed;
};

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual FullScreenEvents& events() = 0;
  virtual ResponseInfo response_info() const = 0;
  // Loaded, not shown yet and not destroyed.
  virtual bool can_show() const = 0;
};

class InterstitialAd : public FullScreenAd {
 public:
  virtual void show() = 0;
  virtual void destroy() = 0;
};

using RewardHandler = std::function<void(const RewardRecord&)>;

class RewardedAd : public FullScreenAd {
 public:
  // `on_reward` runs on the callback thread when the ad was watched to its end.
  virtual void show(RewardHandler on_reward) = 0;
};

class RewardedInterstitialAd : public FullScreenAd {
 public:
  virtual void show(RewardHandler on_reward) = 0;
};

class AppOpenAd : public FullScreenAd {
 public:
  virtual void show() = 0;
};

// A load ends with the ad or with an error (a network that breaks its word may
// send neither).
template <class Ad>
struct LoadResult {
  std::shared_ptr<Ad> ad;
  std::optional<AdError> error;
};
template <class Ad>
using LoadHandler = std::function<void(const LoadResult<Ad>&)>;

enum class BannerAnchor { top, bottom, top_left, top_right, bottom_left, bottom_right, center };
const char* anchor_name(BannerAnchor anchor);

// The standard banner (320 x 50) and the medium rectangle (300 x 250), in
// density-independent pixels.
enum class BannerSize { standard, medium_rectangle };
struct BannerPixels {
  int width = 0;
  int height = 0;
};
BannerPixels banner_pixels(BannerSize size);

struct BannerEvents {
  Notification<> loaded;
  Notification<AdError> load_failed;
  Notification<AdValue> paid;
  Notification<> impression_recorded;
  Notification<> clicked;
  Notification<> full_screen_opened;
  Notification<> full_screen_closed;
};

// A banner made for one unit, size and anchor. New views are hidden until shown;
// a view reports loaded or failed after each load and each refresh.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual BannerEvents& events() = 0;
  virtual ResponseInfo response_info() const = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void destroy() = 0;
  virtual void set_position(BannerAnchor anchor) = 0;
  virtual BannerAnchor anchor() const = 0;
  virtual BannerSize size() const = 0;
  virtual bool visible() const = 0;
  virtual bool has_ad() const = 0;
};

class AdmobSdk {
 public:
  virtual ~AdmobSdk() = default;

  // `on_complete` receives every adapter's state once the network has started.
  virtual void initialise(std::function<void(const AdapterStatusMap&)> on_complete) = 0;

  virtual void load_interstitial(const std::string& unit, const AdRequest& request,
                                 LoadHandler<InterstitialAd> on_loaded) = 0;
  virtual void load_rewarded(const std::string& unit, const AdRequest& request, LoadHandler<RewardedAd> on_loaded) = 0;
  virtual void load_rewarded_interstitial(const std::string& unit, const AdRequest& request,
                                          LoadHandler<RewardedInterstitialAd> on_loaded) = 0;
  virtual void load_app_open(const std::string& unit, const AdRequest& request, LoadHandler<AppOpenAd> on_loaded) = 0;
  virtual std::shared_ptr<BannerView> create_banner(const std::string& unit, BannerSize size, BannerAnchor anchor) = 0;

  // Runs `action` on the frame thread in the next frame update, after the other
  // actions asked for before it.
  virtual void run_in_next_frame(std::function<void()> action) = 0;
};

}  // namespace sdk
