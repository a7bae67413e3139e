/*
 * Decides from two game-time stamps whether an interstitial may show. level_started and
 * interstitial_shown write the stamps into one record in the world's registry, and refusal only
 * reads them, so asking changes nothing. Nothing is refused on account of a stamp that was never
 * set.
 */
#include "ads/InterstitialPace.h"

#include <cmath>

#include "platform/engine/world.h"
#include "platform/sdk/ad_sdks.h"

namespace interstitial_pace {

namespace {

// A level opens on its work; the first ad waits for this share of the pace.
constexpr double kQuietStartShare = 1.0 / 3.0;

struct PaceRecord {
  std::optional<double> last_shown_at;
  std::optional<double> level_started_at;
  int level_scene = -1;  // the build position of the level whose start that was
};

PaceRecord& record(engine::World& world) { return world.registry().get<PaceRecord>(); }

// Rounds down, so 59.9 s reads as "59 s" and a refused request never claims the full pace has
// passed.
std::string whole_seconds(double seconds) { return std::to_string(static_cast<long long>(std::floor(seconds))) + " s"; }

}  // namespace

void level_started(engine::World& world) {
  PaceRecord& pace = record(world);
  pace.level_started_at = world.time().game_time;
  pace.level_scene = world.scene_index();
}

void interstitial_shown(engine::World& world) { record(world).last_shown_at = world.time().game_time; }

double pace_seconds(engine::World& world) {
  const sdk::AdSdks* networks = world.find_service<sdk::AdSdks>();
  return networks ? networks->profile().interstitial_pace_seconds : 0;
}

std::optional<std::string> refusal(engine::World& world) {
  const double pace = pace_seconds(world);
  if (pace <= 0) return std::nullopt;
  const PaceRecord& kept = record(world);
  const double now = world.time().game_time;
  // The comparison is strict: with a pace of 60, a request 34 s after the last ad is refused and
  // one at exactly 60 s passes. This check comes first, so its reason is given when both apply.
  if (kept.last_shown_at && now - *kept.last_shown_at < pace)
    return "paced: " + whole_seconds(now - *kept.last_shown_at) + " since the last interstitial, one in " +
           whole_seconds(pace) + " at most";
  const double quiet_start = pace * kQuietStartShare;
  // The scene must match as well, so a level's start stops counting once another scene is current.
  // A pace of 60 gives 60 / 3 = 20 s.
  if (kept.level_started_at && kept.level_scene == world.scene_index() && now - *kept.level_started_at < quiet_start)
    return "quiet start: the level began " + whole_seconds(now - *kept.level_started_at) + " ago, none in its first " +
           whole_seconds(quiet_start);
  return std::nullopt;
}

}  // namespace interstitial_pace
