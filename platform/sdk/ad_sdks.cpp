/*
 * Forwards ad, consent and analytics calls to one replaceable bundle of sandbox objects built
 * around a shared clock, stage and set of plans. The constructor already builds a bundle through
 * configure(), so the accessors dereference it unchecked. Time enters through advance(), called by
 * run() with the elapsed real time or directly from outside. References from the accessors belong
 * to the current bundle, so fetch them again after configure().
 */
#include "platform/sdk/ad_sdks.h"

#include "platform/engine/world.h"
#include "platform/sdk/event_log_file.h"
#include "platform/sdk/sandbox_consent.h"
#include "platform/sdk/sandbox_vexa.h"

namespace sdk {

struct AdSdks::Sandbox {
  Sandbox(const FrameThread& frame_thread, const net::NetworkReachability& reachability, AdsProfile profile,
          const std::string& data_folder, Delivery delivery)
      : plans(std::move(profile)),
        parts{frame_thread, clock, stage, reachability, plans, delivery},
        analytics(frame_thread, data_folder),
        consent(std::make_shared<SandboxConsent>(parts, data_folder)),
        vexa(std::make_shared<SandboxVexa>(parts)),
        admob(std::make_shared<SandboxAdmob>(parts)) {}

  // Members initialise in this order: plans, clock and stage must precede parts, which is built
  // from them, and parts must precede the services that take it.
  SandboxPlans plans;
  SandboxClock clock;
  FullScreenStage stage;
  SandboxParts parts;
  EventLogFile analytics;
  std::shared_ptr<SandboxConsent> consent;
  std::shared_ptr<SandboxVexa> vexa;
  std::shared_ptr<SandboxAdmob> admob;
};

AdSdks::AdSdks(engine::World& world) : world_(world), frame_thread_(world) {
  configure(profile_named("fill"), "");
}

// The handlers on AdMob's callback thread reach these SDKs through the world's
// ad event log, and the frame thread through what they keep: the thread stops
// while all of that still stands.
AdSdks::~AdSdks() { stop_sdk_threads(); }

void AdSdks::stop_sdk_threads() {
  // Null during the constructor's own configure() call, when no bundle exists yet.
  if (sandbox_) sandbox_->admob->stop_delivering();
}

void AdSdks::configure(AdsProfile profile, std::string data_folder, Delivery delivery) {
  auto& reachability = world_.service<net::NetworkReachability>();
  // Read here because the profile is moved from further down; without a set value the device is
  // probed.
  reachability.set(profile.reachability.value_or(net::probe_device_reachability()));
  stop_sdk_threads();
  sandbox_.reset();
  sandbox_ = std::make_unique<Sandbox>(frame_thread_, reachability, std::move(profile), data_folder, delivery);
  // A new bundle has a new stage, so the remembered choice is applied again.
  sandbox_->stage.set_player_closes(player_closes_);
  last_real_time_ = world_.time().real_time;
}

AdmobSdk& AdSdks::admob() { return *sandbox_->admob; }
VexaSdk& AdSdks::vexa() { return *sandbox_->vexa; }
ConsentSdk& AdSdks::consent() { return *sandbox_->consent; }
AnalyticsSdk& AdSdks::analytics() { return sandbox_->analytics; }
const AdsProfile& AdSdks::profile() const { return sandbox_->plans.profile(); }

bool AdSdks::game_frozen() const { return sandbox_->stage.showing(); }
std::optional<ShownAdView> AdSdks::shown_ad() const { return sandbox_->stage.view(); }
bool AdSdks::close_shown_ad() { return sandbox_->stage.close(); }
bool AdSdks::answer_consent_form(bool consents) { return sandbox_->consent->answer_form(consents); }
void AdSdks::click_shown_ad() { sandbox_->stage.click(); }

void AdSdks::set_player_closes_ads(bool player_closes) {
  player_closes_ = player_closes;
  sandbox_->stage.set_player_closes(player_closes);
}

std::vector<BannerState> AdSdks::visible_banners() const { return sandbox_->admob->visible_banners(); }

void AdSdks::advance(double real_seconds) {
  sandbox_->clock.advance(real_seconds);
  sandbox_->stage.advance(real_seconds);
}

void AdSdks::run() {
  const double now = world_.time().real_time;
  // Passes on only the time since the previous run or configure(): from 10.0 to 10.5 advances the
  // sandbox by 0.5.
  advance(now - last_real_time_);
  last_real_time_ = now;
}

}  // namespace sdk
