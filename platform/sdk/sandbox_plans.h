// What the sandbox networks look up for each load and show: the profile's plan,
// or, for a flaky profile, a plan drawn from its seed (a mix of delays and
// failures, the same for the same seed and the same order of requests).
// Callable from any thread.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/ads_profile.h"
#include "platform/sdk/sandbox_random.h"

namespace sdk {

class SandboxPlans {
 public:
  explicit SandboxPlans(AdsProfile profile);

  const AdsProfile& profile() const { return profile_; }
  AdPlan admob(AdFormat format, const std::string& unit);
  AdPlan vexa(bool rewarded);

 private:
  AdPlan drawn(AdPlan plan);

  const AdsProfile profile_;
  std::mutex mutex_;
  std::optional<SandboxRandom> random_;
};

}  // namespace sdk
