// The command line of the `atelier` executable: what each option means is in
// usage(); a bad option or value is an OptionsError (exit code 2).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/autoplay.h"
#include "platform/desktop/runner.h"
#include "platform/sdk/ads_profile.h"

namespace app {

inline constexpr int kExitBadArguments = 2;
// The smallest --fixed-dt: below it a run's game time would hardly move.
inline constexpr double kMinFixedStep = 0.0001;
// The largest side of --size, in pixels.
inline constexpr int kMaxScreenSide = 8192;
// The latest game time of --quit-after and --screenshot-at: a day, far past any
// run a person or a test would wait for.
inline constexpr double kMaxRunSeconds = 86400;
// The highest port an address of --promo-base may name (the lowest is 1).
inline constexpr int kMaxPort = 65535;

struct Options {
  desktop::RunSettings run;
  std::string trace_file;
  std::string script_file;
  std::string autoplay;
  desktop::PlayerOptions player_options;
  std::string data_dir;  // empty: the default data folder
  sdk::AdsProfile ads_profile = sdk::profile_named("fill");
  std::string scene;  // the scene to open first; empty: build position 0
  std::string promo_base;  // the promotion server's base address; empty: the content's
  bool help = false;
};

class OptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Options parse_options(const std::vector<std::string>& args, const desktop::AutoplayRegistry& players);
std::string usage(const desktop::AutoplayRegistry& players);
// $XDG_DATA_HOME/pouch-atelier, else ~/.local/share/pouch-atelier, else ./pouch-atelier-data.
std::string default_data_dir();

}  // namespace app
