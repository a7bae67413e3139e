/*
 * Writes one "ad" event with four text fields through the frame thread, leaving delivery to it.
 */
#include "platform/sdk/ad_trace.h"

namespace sdk {

void trace_ad(const FrameThread& frame_thread, const std::string& network, const std::string& format,
              const std::string& unit, const std::string& event) {
  frame_thread.trace("ad", {{"network", network}, {"format", format}, {"unit", unit}, {"event", event}});
}

}  // namespace sdk
