/*
 * Plays the Vexa ad network on the sandbox clock and the shared stage. Initialising opens the way
 * for loads, a filled load stores its plan under the placement, and a show takes that plan out
 * again and puts the ad on the stage. Outcomes reach the listeners through one helper that traces
 * the event and posts the call to the frame thread. The mutex guards the initialised flag and the
 * loaded plans, and timers and stage callbacks hold the network weakly, so they do nothing once it
 * is gone.
 */
#include "platform/sdk/sandbox_vexa.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/sdk/ad_trace.h"

namespace sdk {

// Ignores case and matches anywhere in the name: "Main_Rewarded_1" counts as rewarded, "level_end"
// as interstitial. The result picks both the plan and the traced format.
bool is_rewarded_placement(const std::string& placement) {
  std::string lower = placement;
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("rewarded") != std::string::npos;
}

namespace {
const char* placement_format(const std::string& placement) {
  return format_name(is_rewarded_placement(placement) ? AdFormat::rewarded : AdFormat::interstitial);
}
}  // namespace

SandboxVexa::SandboxVexa(SandboxParts parts) : parts_(parts) {}

bool SandboxVexa::initialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

void SandboxVexa::trace(const std::string& placement, const std::string& event) const {
  trace_ad(parts_.frame_thread, kVexaNetwork, placement.empty() ? "" : placement_format(placement), placement, event);
}

// The event is traced at once, even when no listener was given, while the listener is called later
// on the frame thread.
template <class Listener, class Call>
void SandboxVexa::notify(const ListenerRef<Listener>& listener, const std::string& placement, const std::string& event,
                         Call call) {
  trace(placement, event);
  if (!listener.given()) return;
  const FrameThread& frame_thread = parts_.frame_thread;
  // The listener is looked up again when the action runs, as it may have gone since the post. The
  // action captures the frame thread and not this network, so it does not need the network to be
  // alive.
  frame_thread.post([&frame_thread, listener, event, call] {
    if (Listener* l = listener.get()) {
      call(*l);
      return;
    }
    frame_thread.log(engine::LogLevel::warning, "Vexa " + event + " skipped: its listener is gone");
  });
}

void SandboxVexa::initialise(const std::string& game_id, bool test_mode, ListenerRef<VexaInitListener> listener) {
  trace("", test_mode ? "initialise_test_mode" : "initialise");
  const VexaPlan& plan = parts_.plans.profile().vexa;
  const bool starts = plan.initialises && parts_.reachability.reachable();
  std::weak_ptr<SandboxVexa> self = weak_from_this();
  parts_.clock.after(plan.init_seconds, [self, listener, starts, game_id] {
    auto vexa = self.lock();
    if (!vexa) return;
    // Tested before reachability, so an empty id reports invalid_argument even when offline.
    if (game_id.empty())
      return vexa->notify(listener, "", "initialize_failed", [](VexaInitListener& l) {
        l.on_vexa_initialize_failed(VexaInitError::invalid_argument, "The game id is empty");
      });
    if (!starts)
      return vexa->notify(listener, "", "initialize_failed", [](VexaInitListener& l) {
        l.on_vexa_initialize_failed(VexaInitError::internal_error, "The ad service could not be reached");
      });
    {
      // The flag is set before the listener hears of it, so a load made from on_vexa_initialized
      // passes the check. The lock ends before notify.
      std::lock_guard lock(vexa->mutex_);
      vexa->initialized_ = true;
    }
    vexa->notify(listener, "", "initialized", [](VexaInitListener& l) { l.on_vexa_initialized(); });
  });
}

void SandboxVexa::load(const std::string& placement, ListenerRef<VexaLoadListener> listener) {
  trace(placement, "load");
  const bool online = parts_.reachability.reachable();
  // Drawn before the checks below, so under a flaky profile a load that fails for being offline or
  // uninitialised still uses up its draws. Moving this would change the sequence a given seed
  // produces.
  const AdPlan plan = parts_.plans.vexa(is_rewarded_placement(placement));
  std::weak_ptr<SandboxVexa> self = weak_from_this();
  auto fail = [self, listener, placement](VexaLoadError error, std::string message) {
    if (auto vexa = self.lock())
      vexa->notify(listener, placement, "load_failed", [placement, error, message](VexaLoadListener& l) {
        l.on_vexa_load_failed(placement, error, message);
      });
  };
  if (!initialized()) {
    // Even this failure goes through the clock, so the listener is not called from within load.
    parts_.clock.after(0, [fail] { fail(VexaLoadError::initialize_failed, "Vexa is not initialised"); });
    return;
  }
  if (!online) {
    parts_.clock.after(kOfflineFailSeconds, [fail] { fail(VexaLoadError::timeout, "No connection"); });
    return;
  }
  parts_.clock.after(plan.load_seconds, [self, listener, placement, plan, fail] {
    auto vexa = self.lock();
    if (!vexa) return;
    if (!plan.fills) {
      fail(VexaLoadError::no_fill, "No fill for this placement");
      return;
    }
    {
      std::lock_guard lock(vexa->mutex_);
      // A second load of the same placement replaces the stored plan, so two loads still allow one
      // show.
      vexa->loaded_[placement] = plan;
    }
    vexa->notify(listener, placement, "loaded", [placement](VexaLoadListener& l) { l.on_vexa_loaded(placement); });
  });
}

void SandboxVexa::show_failed(const ListenerRef<VexaShowListener>& listener, const std::string& placement,
                              VexaShowError error, const std::string& message) {
  notify(listener, placement, "show_failed",
         [placement, error, message](VexaShowListener& l) { l.on_vexa_show_failed(placement, error, message); });
}

void SandboxVexa::show(const std::string& placement, ListenerRef<VexaShowListener> listener) {
  trace(placement, "show");
  if (!initialized()) {
    show_failed(listener, placement, VexaShowError::not_initialized, "Vexa is not initialised");
    return;
  }
  std::optional<AdPlan> loaded;
  {
    // The plan is removed as it is read, so each load serves one show attempt. Load once and show
    // twice, and the second show reports not_ready. An attempt that fails further down, on the
    // plan or on a busy stage, has used up the ad as well.
    std::lock_guard lock(mutex_);
    if (auto it = loaded_.find(placement); it != loaded_.end()) {
      loaded = it->second;
      loaded_.erase(it);
    }
  }
  if (!loaded) {
    show_failed(listener, placement, VexaShowError::not_ready, "The placement is not ready");
    return;
  }
  const AdPlan plan = *loaded;
  if (!plan.shows) {
    show_failed(listener, placement, VexaShowError::video_player_error, "The video could not play");
    return;
  }
  std::weak_ptr<SandboxVexa> self = weak_from_this();
  const auto forced = parts_.plans.profile().vexa.completion;
  FullScreenStage::Showing showing{kVexaNetwork, placement_format(placement), placement, plan.show_seconds,
                                   plan.closable_after, parts_.plans.profile().clicks, {}, {}};
  showing.on_clicked = [self, listener, placement] {
    if (auto vexa = self.lock())
      vexa->notify(listener, placement, "clicked", [placement](VexaShowListener& l) { l.on_vexa_show_clicked(placement); });
  };
  showing.on_closed = [self, listener, placement, forced](bool to_the_end) {
    auto vexa = self.lock();
    if (!vexa) return;
    // A completion set in the profile overrides how the ad really ended: closed early it is
    // skipped, but completed if the profile forces that.
    const VexaCompletion completion = forced.value_or(to_the_end ? VexaCompletion::completed : VexaCompletion::skipped);
    vexa->notify(listener, placement, std::string("completed:") + vexa_completion_name(completion),
                 [placement, completion](VexaShowListener& l) { l.on_vexa_show_completed(placement, completion); });
  };
  // Started is reported only after the stage has accepted the ad, so a refused show gives
  // show_failed alone.
  if (!parts_.stage.present(std::move(showing))) {
    show_failed(listener, placement, VexaShowError::already_showing, "Another ad is showing");
    return;
  }
  notify(listener, placement, "started", [placement](VexaShowListener& l) { l.on_vexa_show_started(placement); });
}

}  // namespace sdk
