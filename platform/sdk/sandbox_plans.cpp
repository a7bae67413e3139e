#include "platform/sdk/sandbox_plans.h"

namespace sdk {

namespace {
// A flaky network: loads take from a fifth of a second to four seconds, one in
// four finds no ad and one shown ad in six fails to open.
constexpr double kFlakyFastest = 0.2;
constexpr double kFlakySlowest = 4.0;
constexpr double kFlakyFill = 0.75;
constexpr double kFlakyShow = 5.0 / 6.0;
}  // namespace

SandboxPlans::SandboxPlans(AdsProfile profile) : profile_(std::move(profile)) {
  if (profile_.flaky_seed) random_.emplace(*profile_.flaky_seed);
}

AdPlan SandboxPlans::admob(AdFormat format, const std::string& unit) { return drawn(profile_.plan_for(format, unit)); }

AdPlan SandboxPlans::vexa(bool rewarded) { return drawn(rewarded ? profile_.vexa.rewarded : profile_.vexa.interstitial); }

AdPlan SandboxPlans::drawn(AdPlan plan) {
  if (!random_) return plan;
  std::lock_guard lock(mutex_);
  plan.load_seconds = random_->between(kFlakyFastest, kFlakySlowest);
  plan.fills = random_->chance(kFlakyFill);
  plan.shows = random_->chance(kFlakyShow);
  return plan;
}

}  // namespace sdk
