// How the sandbox ad networks behave in a run (`--ads PROFILE`): a built-in
// profile by name, or a JSON file of the same settings. Every delay is in real
// seconds of the frame loop, so a run with a fixed step behaves the same each time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/reachability.h"
#include "platform/sdk/ad_format.h"
#include "platform/sdk/admob_sdk.h"
#include "platform/sdk/vexa_sdk.h"

namespace sdk {

// How the ads of one kind behave.
struct AdPlan {
  double load_seconds = 1.0;    // from the load request to its result
  bool fills = true;            // false: the load ends with "no fill"
  bool shows = true;            // false: the show fails to open
  double show_seconds = 5.0;    // how long a shown full-screen ad runs
  double closable_after = 0.0;  // seconds before the player may close it
};

// A plan for the AdMob units whose id contains `unit_contains` (first match wins
// over the plan of the format): how banner tiers are told apart.
struct UnitPlan {
  std::string unit_contains;
  AdPlan plan;
};

struct VexaPlan {
  bool initialises = true;
  double init_seconds = 0.5;
  AdPlan interstitial;
  AdPlan rewarded;
  // Unset: completed when watched to the end, skipped when closed before.
  std::optional<VexaCompletion> completion;
};

struct ConsentPlan {
  bool required = false;         // the player must answer the form (until answered once)
  double update_seconds = 0.3;   // consent information update and form load
  double answer_seconds = 2.0;   // a headless player answers the form after this
  bool consents = true;          // and answers "Consent" (else "Do not consent")
};

struct AdsProfile {
  std::string name = "fill";
  // Unset: what the device has (a probe of its network interfaces).
  std::optional<net::Reachability> reachability = net::Reachability::local_area_network;
  AdapterStatusMap adapters{{"sandbox.ads.MobileAds", AdapterState::ready}};
  double init_seconds = 0.5;
  std::map<AdFormat, AdPlan> admob;  // every format has a plan
  std::vector<UnitPlan> admob_units;
  VexaPlan vexa;
  ConsentPlan consent;
  bool clicks = false;                  // a headless player clicks every shown ad once
  // Game seconds from one interstitial to the next the game may show; 0 lets
  // every request the game makes through (see ads/InterstitialPace.h).
  double interstitial_pace_seconds = 60;
  std::optional<std::uint64_t> flaky_seed;  // set: every load and show draws its delay and outcome

  // The plan for a unit of `format`, unit rules first.
  const AdPlan& plan_for(AdFormat format, const std::string& unit) const;
};

// What a profile file may set. A delay of no time at all re-arms a banner's
// refresh within the frame that ran it, and a delay of ages holds the game
// behind an ad for good, so every duration and list has its bounds.
struct SecondsRange {
  double lowest;
  double highest;
};
inline constexpr SecondsRange kDelayRange{0, 600};  // loads, start-ups, consent, closable_after
inline constexpr SecondsRange kFullScreenShowRange{0.1, 600};
inline constexpr SecondsRange kBannerRefreshRange{1, 600};  // a banner's show_seconds, and a unit rule's
inline constexpr SecondsRange kInterstitialPaceRange{0, 3600};
inline constexpr std::size_t kMostListEntries = 100;        // adapters; unit rules, the base's with the file's
inline constexpr std::size_t kMostProfileBytes = 1 << 20;

class AdsProfileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The names `profile_named` knows, "flaky:SEED" written as such.
const std::vector<std::string>& builtin_profile_names();
// A built-in profile; throws AdsProfileError for an unknown name.
AdsProfile profile_named(const std::string& name);
// A profile from JSON text; `source` names it in errors. Every fault of the text
// (not JSON, a key twice in one object, a value of the wrong kind or out of its
// range) is an AdsProfileError.
AdsProfile profile_from_json(const std::string& text, const std::string& source);
// Whether an `--ads` value names a file (it ends in ".json") rather than a built-in profile.
bool names_a_profile_file(const std::string& value);
// `--ads` value: a file when it ends in ".json" (a regular file of at most
// kMostProfileBytes), else a built-in name.
AdsProfile read_ads_profile(const std::string& value);

}  // namespace sdk
