// A world with captured log and trace and the sandbox ad SDKs of one profile,
// stepped with the fixed time step; a scratch data folder that goes with it.
#pragma once

#include <string>
#include <vector>

#include "platform/sdk/ad_sdks.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace sdk_testing {

// A scratch data folder of the test's own.
using ScratchFolder = testing_support::TempFolder;

struct SdkWorld : testing_support::Harness {
  explicit SdkWorld(const sdk::AdsProfile& profile, const std::string& folder = "",
                    sdk::Delivery delivery = sdk::Delivery::lockstep)
      : sdks(world.service<sdk::AdSdks>()) {
    sdks.configure(profile, folder, delivery);
  }

  // The "ad" trace events as "network format unit event".
  std::vector<std::string> ad_events() const {
    std::vector<std::string> out;
    for (const auto& e : events("ad"))
      out.push_back(e.text("network") + " " + e.text("format") + " " + e.text("unit") + " " + e.text("event"));
    return out;
  }
  bool saw(const std::string& ad_event) const {
    for (const std::string& e : ad_events())
      if (e == ad_event) return true;
    return false;
  }

  sdk::AdSdks& sdks;
};

}  // namespace sdk_testing
