/*
 * Turns the command line into an Options value and writes the help text that goes with it.
 * parse_options walks the arguments once and looks each up in two tables: one of plain flags, one
 * of options that take a value, whose handlers check or convert the text where needed and write
 * straight into the Options. What neither table knows is kept as a player option and judged only
 * after the walk, when the chosen player is settled. The first bad argument ends the parse with an
 * OptionsError, so a caller gets a complete Options or none.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "app/players/finger_plan.h"
#include "app/script_file.h"
#include "platform/engine/decimal_chars.h"
#include "platform/engine/excerpt.h"
#include "platform/net/url_opener.h"

namespace app {

namespace {
// The whole text must be one finite number: "2.5" passes, while "2.5s" stops the parse before its
// end and is refused. The isfinite test is needed because an infinity is neither negative nor zero
// and would pass the other tests.
double seconds_value(const std::string& option, const std::string& text, bool allow_zero) {
  double value = 0;
  const auto [end, error] = engine::decimal_from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
      (!allow_zero && value == 0))
    throw OptionsError(option + " needs a number of seconds" + (allow_zero ? "" : " above 0") + ", not '" +
                       engine::excerpt(text) + "'");
  return value;
}

// %g drops trailing zeros, so the limits read as 0.0001 and 86400 where std::to_string would give
// 0.000100 and 86400.000000. It keeps six significant digits; a limit with more would be shown
// rounded.
std::string number_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A frame step so small that a run's game time would hardly move is refused.
double fixed_step_value(const std::string& text) {
  const double value = seconds_value("--fixed-dt", text, false);
  if (value < kMinFixedStep)
    throw OptionsError("--fixed-dt needs at least " + number_text(kMinFixedStep) + " s, not '" +
                       engine::excerpt(text) + "'");
  return value;
}

// One side of --size, in pixels.
int side_value(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for int sets error, and text after the digits leaves end short, so
  // "99999999999" and "720p" are both refused whatever value holds.
  if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > kMaxScreenSide)
    throw OptionsError("--size needs a size like 1280x720, each side from 1 to " + std::to_string(kMaxScreenSide) +
                       " pixels, not '" + engine::excerpt(text) + "'");
  return value;
}

// Splits at the first x: "1280x720" gives 1280 and 720. With "1280x720x2" the second part is
// "720x2", which side_value refuses for the text left over; an empty side fails there as well.
void size_value(const std::string& text, desktop::RunSettings& run) {
  const auto x = text.find('x');
  if (x == std::string::npos) throw OptionsError("--size needs WIDTHxHEIGHT, not '" + engine::excerpt(text) + "'");
  run.width = side_value(text.substr(0, x));
  run.height = side_value(text.substr(x + 1));
}

// A game time the run is to reach (to stop, to take a picture): one beyond a day would never come.
double run_time_value(const std::string& option, const std::string& text) {
  const double value = seconds_value(option, text, true);
  if (value > kMaxRunSeconds)
    throw OptionsError(option + " needs a number of seconds from 0 to " + number_text(kMaxRunSeconds) + ", not '" +
                       engine::excerpt(text) + "'");
  return value;
}

desktop::TimedScreenshot screenshot_value(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos || colon + 1 >= text.size())
    throw OptionsError("--screenshot-at needs SECONDS:FILE, not '" + engine::excerpt(text) + "'");
  return {run_time_value("--screenshot-at", text.substr(0, colon)), text.substr(colon + 1)};
}

// The host and port of an address: what comes after "//" up to the path, query or fragment.
std::string_view authority_of(std::string_view url) {
  // Adding 2 steps over the slashes, which is right only if find met them, so promotion_base_value
  // calls this only once net::is_openable_url has accepted the address. In "//host:8080/x" start
  // is 2 and end is 11, which leaves "host:8080".
  const std::size_t start = url.find("//") + 2;
  const std::size_t end = url.find_first_of("/?#", start);
  return url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// Empty digits are an error to from_chars, so a bare colon after the host gives no valid port.
// "80a" fails on the leftover letter, 0 and 65536 on the range.
bool is_port(std::string_view digits) {
  int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  return error == std::errc() && end == digits.data() + digits.size() && port >= 1 && port <= kMaxPort;
}

// Why a host and port ("host:port", "[v6 address]:port") cannot be the promotion server's; empty when they can.
std::string authority_fault(std::string_view authority) {
  // A login in the address would be sent to the server in the clear with every request.
  if (authority.find('@') != std::string_view::npos) return "needs an address without a user name or password";
  const std::string no_host = "needs an address with a host name";
  std::string_view host = authority;
  // Unset means that no colon was given, which is fine; set but empty means a colon with nothing
  // after it, which is_port refuses.
  std::optional<std::string_view> port;
  // An IPv6 address has colons of its own, so with brackets the port is looked for only behind the
  // closing one: "[::1]:80" splits into host "[::1]" and port "80".
  if (host.starts_with('[')) {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return no_host;
    const std::string_view after = host.substr(close + 1);
    host = host.substr(0, close + 1);
    if (!after.empty() && after.front() != ':') return no_host;
    if (!after.empty()) port = after.substr(1);
  } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
    port = host.substr(colon + 1);
    host = host.substr(0, colon);
  }
  if (host.empty() || host == "[]") return no_host;
  if (port && !is_port(*port)) return "needs a port from 1 to " + std::to_string(kMaxPort);
  return {};
}

// A percent escape that stands for a control character (%00 above all, which ends the text where C reads it).
bool has_escaped_control(std::string_view url) {
  // The bound keeps both characters after the percent sign inside the text, as they are read
  // through raw pointers below. The search resumes just one character later, so in "%%00" the
  // second percent sign is still tried.
  for (std::size_t at = url.find('%'); at != std::string_view::npos && at + 2 < url.size();
       at = url.find('%', at + 1)) {
    unsigned byte = 0;
    // Both characters must be hex digits for end to get past the second. "%1f" gives 31 and counts
    // as a control character, "%20" gives 32 and does not, and "%0g" is passed over.
    const auto [end, error] = std::from_chars(url.data() + at + 1, url.data() + at + 3, byte, 16);
    if (error == std::errc() && end == url.data() + at + 3 && (byte < 0x20 || byte == 0x7f)) return true;
  }
  return false;
}

std::string promotion_base_value(const std::string& url) {
  std::string fault;
  if (!net::is_openable_url(url))
    fault = "needs an http or https address";
  else if (has_escaped_control(url))
    fault = "needs an address without an escaped control character (such as %00)";
  else
    fault = authority_fault(authority_of(url));
  if (!fault.empty()) throw OptionsError("--promo-base " + fault + ", not '" + engine::excerpt(url) + "'");
  return url;
}

sdk::AdsProfile ads_value(const std::string& text) {
  try {
    return sdk::read_ads_profile(text);
  } catch (const sdk::AdsProfileError& e) {
    // The profile's own words quote what it refused, maybe at length.
    throw OptionsError(engine::excerpt(e.what()));
  }
}

// An empty value ('') is as good as none.
const std::string& non_empty(const std::string& option, const std::string& value) {
  if (value.empty()) throw OptionsError(engine::excerpt(option) + " needs a value, not an empty one");
  return value;
}

using Flag = std::function<void(Options&)>;
using Valued = std::function<void(Options&, const std::string&)>;

// Built on the first call and shared from then on. Returning a reference matters: parse_options
// compares an iterator from one call with end() from another, which is valid only within the same
// map.
const std::map<std::string, Flag>& flags() {
  static const std::map<std::string, Flag> table{
      {"--headless", [](Options& o) { o.run.headless = true; }},
      {"--fast", [](Options& o) { o.run.fast = true; }},
      {"--dump-scene", [](Options& o) { o.run.dump_scene = true; }},
      {"--help", [](Options& o) { o.help = true; }},
  };
  return table;
}

// Each handler gets a value that non_empty has passed. An option given twice overwrites its
// earlier value, except --screenshot-at, which adds another picture to the list.
const std::map<std::string, Valued>& valued() {
  static const std::map<std::string, Valued> table{
      {"--fixed-dt", [](Options& o, const std::string& v) { o.run.fixed_dt = fixed_step_value(v); }},
      {"--trace", [](Options& o, const std::string& v) { o.trace_file = v; }},
      {"--script", [](Options& o, const std::string& v) { o.script_file = v; }},
      {"--autoplay", [](Options& o, const std::string& v) { o.autoplay = v; }},
      {"--screenshot-at", [](Options& o, const std::string& v) { o.run.screenshots.push_back(screenshot_value(v)); }},
      {"--quit-after", [](Options& o, const std::string& v) { o.run.quit_after = run_time_value("--quit-after", v); }},
      {"--data-dir", [](Options& o, const std::string& v) { o.data_dir = v; }},
      {"--ads", [](Options& o, const std::string& v) { o.ads_profile = ads_value(v); }},
      {"--size", [](Options& o, const std::string& v) { size_value(v, o.run); }},
      {"--scene", [](Options& o, const std::string& v) { o.scene = v; }},
      {"--promo-base", [](Options& o, const std::string& v) { o.promo_base = promotion_base_value(v); }},
  };
  return table;
}

// Options the app does not know belong to the built-in player, which must take them.
void check_player_options(const Options& o, const desktop::AutoplayRegistry& players) {
  if (o.autoplay.empty()) {
    if (!o.player_options.empty())
      throw OptionsError("unknown option --" + engine::excerpt(o.player_options.begin()->first));
    return;
  }
  const desktop::AutoplayEntry* entry = players.find(o.autoplay);
  if (!entry)
    throw OptionsError("--autoplay: no built-in player named '" + engine::excerpt(o.autoplay) + "' (see --help)");
  for (const auto& [name, value] : o.player_options) {
    bool taken = false;
    for (const std::string& accepted : entry->options) taken = taken || accepted == name;
    if (!taken)
      throw OptionsError("unknown option --" + engine::excerpt(name) + " (player '" + o.autoplay +
                         "' does not take it)");
  }
}
}  // namespace

// --help does not cut the walk short: the arguments after it are checked too, and a bad one still
// throws. Player options may stand before or after --autoplay, because they are checked only once
// the loop is over.
Options parse_options(const std::vector<std::string>& args, const desktop::AutoplayRegistry& players) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (auto f = flags().find(arg); f != flags().end()) {
      f->second(o);
      continue;
    }
    // A value never starts with "--": that is the next option, and this one was left without a value.
    const bool has_value = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
    if (auto v = valued().find(arg); v != valued().end()) {
      if (!has_value) throw OptionsError(arg + " needs a value");
      v->second(o, non_empty(arg, args[++i]));
      continue;
    }
    if (arg.rfind("--", 0) != 0 || arg.size() == 2)
      throw OptionsError("unexpected argument '" + engine::excerpt(arg) + "'");
    // Player options take a value without exception, so an unknown name without one cannot be a
    // player's and is refused at once.
    if (!has_value) throw OptionsError("unknown option " + engine::excerpt(arg));
    // Kept without the dashes, the way a player's entry lists its options: "--presses 5" is stored
    // as "presses" with "5".
    o.player_options[arg.substr(2)] = non_empty(arg, args[++i]);
  }
  check_player_options(o, players);
  return o;
}

// A variable that is set but empty counts as unset; otherwise "/pouch-atelier" at the root of the
// file system would be chosen.
std::string default_data_dir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/pouch-atelier";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/pouch-atelier";
  return "pouch-atelier-data";
}

// The limits in the text come from named constants, several of them the ones the checks above use,
// so a changed limit shows up in the help too.
std::string usage(const desktop::AutoplayRegistry& players) {
  std::string text =
      "Usage: atelier [options]\n"
      "Opens Pouch Atelier in a window (1280x720, resizable; F11 fullscreen, Esc goes back and quits from the\n"
      "main menu). Without a display it runs headless and says so.\n"
      "\n"
      "  --headless             run without a window (software rendering, no sound)\n"
      "  --fixed-dt S           every frame advances S game seconds (at least ";
  text += number_text(kMinFixedStep);
  text +=
      ")\n"
      "  --fast                 frames back to back (with a fixed step of 1/60 s unless --fixed-dt)\n"
      "  --trace FILE           write every observable event as JSON Lines\n"
      "  --script FILE          play input from a JSON Lines script (a regular file, at most ";
  text += std::to_string(kMaxScriptBytes / 1024);
  text +=
      " KiB)\n"
      "  --autoplay NAME        let a built-in player play; options it takes follow (--design D ...)\n"
      "  --screenshot-at T:FILE render the frame at game time T to a PNG (repeatable); while an ad\n"
      "                         freezes the game, its seconds count towards T\n"
      "  --dump-scene           print the hierarchy as JSON Lines when the run ends\n"
      "  --quit-after S         stop after S seconds of game time\n"
      "                         (T and S from 0 to ";
  text += number_text(kMaxRunSeconds);
  text +=
      ")\n"
      "  --data-dir DIR         where preferences live (default $XDG_DATA_HOME/pouch-atelier,\n"
      "                         else ~/.local/share/pouch-atelier)\n"
      "  --ads PROFILE          how the sandbox ad networks behave: a profile name (default fill) or a .json file\n"
      "  --size WxH             window or headless screen size in pixels (each side at most ";
  text += std::to_string(kMaxScreenSide);
  text +=
      ")\n"
      "  --scene NAME           open this scene of the build list first (e.g. Gallery)\n"
      "  --promo-base URL       where the promoted games' pictures and links are served\n"
      "  --help                 this text\n"
      "\n"
      "A headless run ends at --quit-after, at a script's quit, or once its script, player and screenshots\n"
      "are done; with none of these it ends after its first frame.\n"
      "Exit codes: 0 done, 1 a screenshot, a dump or the trace could not be written (or a screenshot's time had\n"
      "not come when the run ended) or a built-in player did not finish (it waited ";
  // The cast drops any fraction of a second, as gave_up_line does, so both texts name the same
  // patience.
  text += std::to_string(static_cast<int>(players::FingerPlan::kPatience));
  text +=
      " s in vain, or\n"
      "--quit-after came first), 2 bad arguments or a bad script line, 3 a script's wait_for timed out.\n";
  if (!players.entries().empty()) {
    text += "\nBuilt-in players:\n";
    for (const desktop::AutoplayEntry& e : players.entries()) {
      text += "  " + e.name + "  " + e.summary;
      for (const std::string& option : e.options) text += " [--" + option + " V]";
      text += "\n";
    }
  }
  return text;
}

}  // namespace app
