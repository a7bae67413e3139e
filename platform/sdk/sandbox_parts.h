// What the sandbox networks of one run share: the frame thread, the clock their
// delays run on, the phone's screen for full-screen ads, the network
// reachability and the plans of the ads profile.
#pragma once

#include "platform/net/reachability.h"
#include "platform/sdk/frame_thread.h"
#include "platform/sdk/full_screen_stage.h"
#include "platform/sdk/sandbox_clock.h"
#include "platform/sdk/sandbox_plans.h"

namespace sdk {

// How the AdMob-like network's callback thread keeps time with the frames.
enum class Delivery {
  // The frame thread waits while each notification is delivered: a run with a
  // fixed step gives the same trace every time.
  lockstep,
  // As on a phone: the callback thread delivers while the frames go on.
  free_running,
};

struct SandboxParts {
  const FrameThread& frame_thread;
  SandboxClock& clock;
  FullScreenStage& stage;
  const net::NetworkReachability& reachability;
  SandboxPlans& plans;
  Delivery delivery;
};

// The delay of a request that finds no network, before it reports so.
inline constexpr double kOfflineFailSeconds = 0.1;

}  // namespace sdk
