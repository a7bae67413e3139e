/*
 * Simulates an ad network: a load takes its outcome from the plans, waits on the clock and then
 * reports, and a full-screen ad occupies the shared stage until that closes it. Outcomes pass
 * through SandboxAdmob::deliver, which traces the event and hands the handler to the callback
 * thread. The full-screen formats wrap an AdCore that can be shown once, while a banner runs its
 * own cycle of load, impression and refresh. Timers, ads and banners hold the network weakly, so
 * once it is gone they report nothing more.
 */
#include "platform/sdk/sandbox_admob.h"

#include <atomic>

#include "platform/sdk/ad_trace.h"

namespace sdk {

namespace {

// Load errors and show errors are numbered apart: 3 means no fill after a load but another ad on
// the stage after a show, so a code is clear only together with its event.
const AdError kNoFill{3, "No fill."};
const AdError kNoNetwork{2, "Network error."};
const AdError kCannotOpen{0, "The ad failed to open."};
const AdError kAlreadyUsed{1, "The ad has already been shown."};
const AdError kOtherShowing{3, "Another full-screen ad is showing."};
const RewardRecord kSandboxReward{10, "coins"};
constexpr const char* kCurrency = "USD";

// What one impression earns in the sandbox, by kind of ad.
std::int64_t paid_micros(AdFormat format) {
  // Amounts are in millionths of the currency: 12000 is 0.012 USD.
  switch (format) {
    case AdFormat::interstitial: return 12000;
    case AdFormat::rewarded: return 25000;
    case AdFormat::rewarded_interstitial: return 20000;
    case AdFormat::app_open: return 8000;
    case AdFormat::banner: return 700;
  }
  return 0;
}

// What a loaded full-screen ad of any format knows and does.
class AdCore : public std::enable_shared_from_this<AdCore> {
 public:
  AdCore(std::weak_ptr<SandboxAdmob> network, AdFormat format, std::string unit, AdPlan plan, ResponseInfo info)
      : network_(std::move(network)), format_(format), unit_(std::move(unit)), plan_(plan), info_(std::move(info)) {}

  FullScreenEvents events;
  const ResponseInfo& info() const { return info_; }
  bool can_show() const { return !used_ && !destroyed_; }
  // Only bars later shows: an ad already on the stage stays there and still reports its close.
  void destroy() {
    destroyed_ = true;
    if (auto network = network_.lock()) network->trace(format_, unit_, "destroy");
  }

  void show(RewardHandler on_reward) {
    auto network = network_.lock();
    if (!network) return;
    network->trace(format_, unit_, "show");
    // A destroyed ad is refused here too, with the same error as a used one.
    if (!can_show()) {
      fail(*network, kAlreadyUsed);
      return;
    }
    // Set before the attempt can fail, so a failed show uses the ad up as well: a handler that
    // calls show() again gets kAlreadyUsed.
    used_ = true;
    if (!plan_.shows) {
      fail(*network, kCannotOpen);
      return;
    }
    // The stage's callbacks own the core, which keeps the ad alive while it is showing even if the
    // game has dropped it; the network is held weakly and may end first.
    auto self = shared_from_this();
    std::weak_ptr<SandboxAdmob> weak = network_;
    FullScreenStage::Showing showing{kAdmobNetwork, format_name(format_), unit_, plan_.show_seconds,
                                     plan_.closable_after, network->parts().plans.profile().clicks, {}, {}};
    showing.on_clicked = [self, weak] {
      if (auto n = weak.lock()) n->deliver(self->format_, self->unit_, "clicked", [self] { self->events.clicked.notify(); });
    };
    showing.on_closed = [self, weak, on_reward](bool to_the_end) {
      auto n = weak.lock();
      if (!n) return;
      // The reward is delivered before the close, and only for a full run: a 30-second ad closed
      // at 10 seconds reports just "closed". The formats without a reward pass an empty handler
      // and skip this step.
      if (to_the_end && on_reward) n->deliver(self->format_, self->unit_, "reward", [on_reward] { on_reward(kSandboxReward); });
      n->deliver(self->format_, self->unit_, "closed", [self] { self->events.full_screen_closed.notify(); });
    };
    // The stage is taken before "opened" is reported, so handlers of the events below already find
    // it occupied. When it is refused, the callbacks built above are dropped without being run.
    if (!network->parts().stage.present(std::move(showing))) {
      fail(*network, kOtherShowing);
      return;
    }
    network->deliver(format_, unit_, "opened", [self] { self->events.full_screen_opened.notify(); });
    network->deliver(format_, unit_, "impression", [self] { self->events.impression_recorded.notify(); });
    network->deliver(format_, unit_, "paid",
                     [self] { self->events.paid.notify(AdValue{paid_micros(self->format_), kCurrency}); });
  }

 private:
  void fail(SandboxAdmob& network, const AdError& error) {
    // The closure owns the core, since the handlers may run after the caller has let go of the ad.
    auto self = shared_from_this();
    network.deliver(format_, unit_, "show_failed", [self, error] { self->events.full_screen_failed.notify(error); });
  }

  std::weak_ptr<SandboxAdmob> network_;
  AdFormat format_;
  std::string unit_;
  AdPlan plan_;
  ResponseInfo info_;
  // Atomic, because a handler on the callback thread may ask can_show() while another thread shows
  // or destroys the ad.
  std::atomic<bool> used_{false};
  std::atomic<bool> destroyed_{false};
};

// The four full-screen formats share one core; they differ in how they show.
template <class Interface>
class SandboxAd : public Interface {
 public:
  explicit SandboxAd(std::shared_ptr<AdCore> core) : core_(std::move(core)) {}
  FullScreenEvents& events() override { return core_->events; }
  ResponseInfo response_info() const override { return core_->info(); }
  bool can_show() const override { return core_->can_show(); }

 protected:
  std::shared_ptr<AdCore> core_;
};

class SandboxInterstitial : public SandboxAd<InterstitialAd> {
 public:
  using SandboxAd::SandboxAd;
  // The empty handler is what tells the core that there is no reward to give, even after a full
  // run.
  void show() override { core_->show({}); }
  void destroy() override { core_->destroy(); }
};

class SandboxRewarded : public SandboxAd<RewardedAd> {
 public:
  using SandboxAd::SandboxAd;
  void show(RewardHandler on_reward) override { core_->show(std::move(on_reward)); }
};

class SandboxRewardedInterstitial : public SandboxAd<RewardedInterstitialAd> {
 public:
  using SandboxAd::SandboxAd;
  void show(RewardHandler on_reward) override { core_->show(std::move(on_reward)); }
};

class SandboxAppOpen : public SandboxAd<AppOpenAd> {
 public:
  using SandboxAd::SandboxAd;
  void show() override { core_->show({}); }
};

// A banner view: loads like the others, reports an impression (and what it
// earned) once per ad while it is visible, and refreshes while it is shown.
class SandboxBanner : public BannerView, public std::enable_shared_from_this<SandboxBanner> {
 public:
  // Has to be owned by a shared_ptr: the timers and deliveries take weak_from_this() and
  // shared_from_this().
  SandboxBanner(std::weak_ptr<SandboxAdmob> network, std::string unit, BannerSize size, BannerAnchor anchor)
      : network_(std::move(network)), unit_(std::move(unit)), size_(size), anchor_(anchor) {}

  BannerEvents& events() override { return events_; }
  ResponseInfo response_info() const override {
    std::lock_guard lock(mutex_);
    return info_;
  }
  BannerAnchor anchor() const override {
    std::lock_guard lock(mutex_);
    return anchor_;
  }
  BannerSize size() const override { return size_; }
  bool visible() const override {
    std::lock_guard lock(mutex_);
    return visible_ && !destroyed_;
  }
  bool has_ad() const override {
    std::lock_guard lock(mutex_);
    return has_ad_;
  }
  const std::string& unit() const { return unit_; }

  void load(const AdRequest&) override { start_load("load"); }

  void show() override {
    auto network = network_.lock();
    if (!network) return;
    network->trace(AdFormat::banner, unit_, "show");
    std::unique_lock lock(mutex_);
    if (destroyed_) return;
    visible_ = true;
    // An ad that loaded while the banner was hidden has its impression counted now. Hiding and
    // showing it again counts nothing more until another load succeeds.
    record_impression(lock, *network);
  }
  void hide() override { set_visible(false, "hide"); }
  void destroy() override {
    // set_visible takes and releases the mutex itself, so it has to come before the lock below;
    // the mutex is not recursive. Timers still pending find destroyed_ set and stop.
    set_visible(false, "destroy");
    std::lock_guard lock(mutex_);
    destroyed_ = true;
  }
  void set_position(BannerAnchor anchor) override {
    if (auto network = network_.lock()) network->trace(AdFormat::banner, unit_, std::string("move:") + anchor_name(anchor));
    std::lock_guard lock(mutex_);
    anchor_ = anchor;
  }

 private:
  void set_visible(bool visible, const char* event) {
    if (auto network = network_.lock()) network->trace(AdFormat::banner, unit_, event);
    std::lock_guard lock(mutex_);
    visible_ = visible;
  }

  void start_load(const char* event) {
    auto network = network_.lock();
    if (!network) return;
    network->trace(AdFormat::banner, unit_, event);
    // Reachability and plan are settled when the load is asked for, so a connection that changes
    // during the wait does not alter the outcome.
    const bool online = network->parts().reachability.reachable();
    const AdPlan plan = network->parts().plans.admob(AdFormat::banner, unit_);
    std::weak_ptr<SandboxBanner> self = weak_from_this();
    // The timer does not keep the banner alive: one that the game has dropped simply ends its
    // cycle here.
    network->parts().clock.after(online ? plan.load_seconds : kOfflineFailSeconds, [self, online, plan] {
      if (auto banner = self.lock()) banner->finish_load(online, plan);
    });
  }

  void finish_load(bool online, const AdPlan& plan) {
    auto network = network_.lock();
    if (!network) return;
    std::unique_lock lock(mutex_);
    if (destroyed_) return;
    auto self = shared_from_this();
    if (!online || !plan.fills) {
      // Released before delivering, because in lockstep the handler runs before deliver returns
      // and would block if it asked this banner for anything. A failure leaves an earlier ad in
      // place and starts no refresh timer.
      lock.unlock();
      const AdError error = online ? kNoFill : kNoNetwork;
      network->deliver(AdFormat::banner, unit_, "load_failed", [self, error] { self->events_.load_failed.notify(error); });
      return;
    }
    // Set before "loaded" goes out, so a handler that asks has_ad() or response_info() sees the
    // new ad.
    has_ad_ = true;
    impression_due_ = true;
    info_ = {network->next_response_id(), "sandbox"};
    lock.unlock();
    network->deliver(AdFormat::banner, unit_, "loaded", [self] { self->events_.loaded.notify(); });
    lock.lock();
    // The "loaded" handler may have called show() and recorded the impression already, or
    // destroyed the banner; in both cases this call does nothing.
    record_impression(lock, *network);
    lock.unlock();
    std::weak_ptr<SandboxBanner> weak = self;
    network->parts().clock.after(plan.show_seconds, [weak] {
      if (auto banner = weak.lock()) banner->refresh();
    });
  }

  // A banner refreshes only while it is shown; a hidden one waits for its next turn.
  void refresh() {
    auto network = network_.lock();
    if (!network) return;
    std::unique_lock lock(mutex_);
    if (destroyed_) return;
    const bool shown = visible_;
    lock.unlock();
    if (shown) {
      start_load("refresh");
      return;
    }
    // With show_seconds at 30, a banner found hidden at 30 seconds is looked at again at 60;
    // showing it at 35 does not bring the refresh forward.
    const AdPlan plan = network->parts().plans.profile().plan_for(AdFormat::banner, unit_);
    std::weak_ptr<SandboxBanner> weak = weak_from_this();
    network->parts().clock.after(plan.show_seconds, [weak] {
      if (auto banner = weak.lock()) banner->refresh();
    });
  }

  // Entered and left with the lock held, but released in between for the deliveries, so callers
  // must not rely on state they read before the call.
  void record_impression(std::unique_lock<std::mutex>& lock, SandboxAdmob& network) {
    if (!visible_ || !has_ad_ || !impression_due_) return;
    // Cleared while still locked: a show() made by a handler or another thread during the
    // deliveries cannot count the same ad twice.
    impression_due_ = false;
    auto self = shared_from_this();
    lock.unlock();
    network.deliver(AdFormat::banner, unit_, "impression", [self] { self->events_.impression_recorded.notify(); });
    network.deliver(AdFormat::banner, unit_, "paid",
                    [self] { self->events_.paid.notify(AdValue{paid_micros(AdFormat::banner), kCurrency}); });
    lock.lock();
  }

  std::weak_ptr<SandboxAdmob> network_;
  const std::string unit_;
  const BannerSize size_;
  BannerEvents events_;
  // Guards the fields below it. The unit and size are const and are read without it, and the
  // events are used outside it.
  mutable std::mutex mutex_;
  BannerAnchor anchor_;
  ResponseInfo info_;
  bool visible_ = false;
  bool has_ad_ = false;
  bool impression_due_ = false;
  bool destroyed_ = false;
};

}  // namespace

// The network has to be owned by a shared_ptr: otherwise weak_from_this() is empty, and its timers
// would find no network and do nothing.
SandboxAdmob::SandboxAdmob(SandboxParts parts) : parts_(parts) {}

void SandboxAdmob::trace(AdFormat format, const std::string& unit, const std::string& event) const {
  trace_ad(parts_.frame_thread, kAdmobNetwork, format_name(format), unit, event);
}

void SandboxAdmob::deliver(AdFormat format, const std::string& unit, const std::string& event,
                           std::function<void()> notify) {
  // Traced before the handler is posted, so the event is asked for ahead of whatever the handler
  // itself traces.
  trace(format, unit, event);
  callbacks_.post(std::move(notify));
  // In lockstep the queue is drained before this returns, so callers must hold no lock that a
  // handler could need. On the page, a call from inside a delivery returns at once, and the new
  // handler runs after that delivery.
  if (parts_.delivery == Delivery::lockstep) callbacks_.wait_idle();
}

std::string SandboxAdmob::next_response_id() {
  // Keeps two loads from drawing the same number. A banner calls this with its own mutex held, so
  // the order is banner first, network second.
  std::lock_guard lock(mutex_);
  return "sandbox-response-" + std::to_string(++responses_);
}

void SandboxAdmob::initialise(std::function<void(const AdapterStatusMap&)> on_complete) {
  trace_ad(parts_.frame_thread, kAdmobNetwork, "", "", "initialise");
  std::weak_ptr<SandboxAdmob> self = weak_from_this();
  parts_.clock.after(parts_.plans.profile().init_seconds, [self, on_complete = std::move(on_complete)] {
    auto network = self.lock();
    if (!network) return;
    // Copied into the delivery, so the handler does not depend on the profile when it runs.
    const AdapterStatusMap adapters = network->parts_.plans.profile().adapters;
    trace_ad(network->parts_.frame_thread, kAdmobNetwork, "", "", "initialised");
    network->callbacks_.post([on_complete, adapters] { on_complete(adapters); });
    if (network->parts_.delivery == Delivery::lockstep) network->callbacks_.wait_idle();
  });
}

// Ad is the interface the game receives and Made the sandbox class behind it. The result carries
// either an ad or an error, with the other left empty.
template <class Ad, class Made>
void SandboxAdmob::load(AdFormat format, const std::string& unit, LoadHandler<Ad> on_loaded) {
  trace(format, unit, "load");
  const bool online = parts_.reachability.reachable();
  const AdPlan plan = parts_.plans.admob(format, unit);
  std::weak_ptr<SandboxAdmob> self = weak_from_this();
  parts_.clock.after(online ? plan.load_seconds : kOfflineFailSeconds, [self, format, unit, plan, online, on_loaded] {
    // If the network has ended during the wait, the load is dropped and its handler is not called.
    auto network = self.lock();
    if (!network) return;
    if (!online || !plan.fills) {
      const AdError error = online ? kNoFill : kNoNetwork;
      network->deliver(format, unit, "load_failed", [on_loaded, error] { on_loaded(LoadResult<Ad>{nullptr, error}); });
      return;
    }
    auto core = std::make_shared<AdCore>(self, format, unit, plan, ResponseInfo{network->next_response_id(), "sandbox"});
    std::shared_ptr<Ad> ad = std::make_shared<Made>(std::move(core));
    // Until the handler keeps the ad, this closure is what holds it; an ad that nobody keeps goes
    // with it.
    network->deliver(format, unit, "loaded", [on_loaded, ad] { on_loaded(LoadResult<Ad>{ad, std::nullopt}); });
  });
}

void SandboxAdmob::load_interstitial(const std::string& unit, const AdRequest&, LoadHandler<InterstitialAd> on_loaded) {
  load<InterstitialAd, SandboxInterstitial>(AdFormat::interstitial, unit, std::move(on_loaded));
}

void SandboxAdmob::load_rewarded(const std::string& unit, const AdRequest&, LoadHandler<RewardedAd> on_loaded) {
  load<RewardedAd, SandboxRewarded>(AdFormat::rewarded, unit, std::move(on_loaded));
}

void SandboxAdmob::load_rewarded_interstitial(const std::string& unit, const AdRequest&,
                                              LoadHandler<RewardedInterstitialAd> on_loaded) {
  load<RewardedInterstitialAd, SandboxRewardedInterstitial>(AdFormat::rewarded_interstitial, unit, std::move(on_loaded));
}

void SandboxAdmob::load_app_open(const std::string& unit, const AdRequest&, LoadHandler<AppOpenAd> on_loaded) {
  load<AppOpenAd, SandboxAppOpen>(AdFormat::app_open, unit, std::move(on_loaded));
}

std::shared_ptr<BannerView> SandboxAdmob::create_banner(const std::string& unit, BannerSize size, BannerAnchor anchor) {
  trace(AdFormat::banner, unit, "create");
  auto banner = std::make_shared<SandboxBanner>(weak_from_this(), unit, size, anchor);
  std::lock_guard lock(mutex_);
  // The list holds banners weakly, as the game owns them; clearing out the expired ones at each
  // creation keeps it from growing with banners long gone.
  std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) { return b.expired(); });
  banners_.push_back(banner);
  return banner;
}

void SandboxAdmob::run_in_next_frame(std::function<void()> action) {
  trace_ad(parts_.frame_thread, kAdmobNetwork, "", "", "run_in_next_frame");
  // Uses post rather than run_here, so the action waits for the next frame even when asked for on
  // the frame thread.
  parts_.frame_thread.post(std::move(action));
}

std::vector<BannerState> SandboxAdmob::visible_banners() const {
  // Banners are collected under the network's lock but questioned after it is released:
  // finish_load holds a banner's lock while taking the network's, and the opposite order here
  // could deadlock.
  std::vector<std::shared_ptr<BannerView>> live;
  {
    std::lock_guard lock(mutex_);
    for (const auto& weak : banners_)
      if (auto banner = weak.lock()) live.push_back(banner);
  }
  std::vector<BannerState> out;
  // The cast holds because create_banner puts only SandboxBanner objects in the list.
  for (const auto& banner : live)
    if (banner->visible())
      out.push_back({static_cast<SandboxBanner&>(*banner).unit(), banner->size(), banner->anchor(), banner->has_ad()});
  return out;
}

}  // namespace sdk
