// The "ad" trace event of every sandbox SDK call and notification, from any thread.
#pragma once

#include <string>

#include "platform/sdk/frame_thread.h"

namespace sdk {

void trace_ad(const FrameThread& frame_thread, const std::string& network, const std::string& format,
              const std::string& unit, const std::string& event);

}  // namespace sdk
