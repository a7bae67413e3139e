// The world's ad networks, consent service and analytics (a frame service, so
// every part of the game reaches the same ones): the sandbox AdMob-like and
// Vexa-like networks and consent service of the run's ads profile, and the
// analytics log. The sandbox's delays run on the frame loop's real time, moved
// on at the ad clock's place of every frame (last in step 8). While a
// full-screen ad or the consent form is up the game is frozen behind it, as on
// a phone: the runner then stops stepping the world and moves the sandbox on
// with advance().
//
// Reach it on the frame thread only (world.service<sdk::AdSdks>()); what it
// hands out may then be kept and used from the ad network's callback thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/service.h"
#include "platform/sdk/admob_sdk.h"
#include "platform/sdk/ads_profile.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/consent_sdk.h"
#include "platform/sdk/frame_thread.h"
#include "platform/sdk/full_screen_stage.h"
#include "platform/sdk/sandbox_admob.h"
#include "platform/sdk/sandbox_parts.h"
#include "platform/sdk/vexa_sdk.h"

namespace engine {
class World;
}

namespace sdk {

class AdSdks : public engine::Service {
 public:
  // The "fill" profile, no data folder, lockstep delivery.
  explicit AdSdks(engine::World& world);
  ~AdSdks() override;

  // Starts over with new sandbox networks for `profile`; the consent answer and
  // the analytics log live in `data_folder` (none when empty). The old
  // networks' threads are stopped first.
  void configure(AdsProfile profile, std::string data_folder, Delivery delivery = Delivery::lockstep);

  AdmobSdk& admob();
  VexaSdk& vexa();
  ConsentSdk& consent();
  AnalyticsSdk& analytics();
  const FrameThread& frame_thread() const { return frame_thread_; }
  const AdsProfile& profile() const;

  // The phone's screen: what the front end draws and the player's actions on it.
  bool game_frozen() const;
  std::optional<ShownAdView> shown_ad() const;
  bool close_shown_ad();
  // The player's answer on the consent form: false when the form is not showing.
  bool answer_consent_form(bool consents);
  void click_shown_ad();
  // A window lets the player close ads; headless, each closes after its time.
  void set_player_closes_ads(bool player_closes);
  std::vector<BannerState> visible_banners() const;

  // Moves the sandbox on by `real_seconds`: delays, shown ads, deliveries.
  void advance(double real_seconds);
  static constexpr engine::Stage kStage = engine::Stage::ad_clock;
  void run() override;

 private:
  struct Sandbox;
  // Ends the networks' own threads, before anything their handlers reach (these
  // SDKs, the frame thread, the ad event log) goes; `sandbox_` stays as it was.
  void stop_sdk_threads();

  engine::World& world_;
  FrameThread frame_thread_;
  std::unique_ptr<Sandbox> sandbox_;
  double last_real_time_ = 0;
  bool player_closes_ = false;
};

}  // namespace sdk
