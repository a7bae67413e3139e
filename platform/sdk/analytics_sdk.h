// The analytics service: named events without parameters. Callable from any
// thread (the ad SDK's callback thread sends events too).
#pragma once

#include <string>

namespace sdk {

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void log_event(const std::string& name) = 0;
};

}  // namespace sdk
