// Command lines a hostile or careless hand may type, made from good ones the
// same way every run: each is either refused (OptionsError) or gives options
// whose every value is in its range. Nothing else is thrown, and no option is
// left that would make a run last for ever or send a login to a server.
#include "app/options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "app/players/builtin_players.h"
#include "platform/engine/excerpt.h"

namespace {

std::string shown(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& arg : args) line += (line.empty() ? "" : " ") + engine::excerpt(arg);
  return line;
}

bool is_time_of_a_run(double seconds) {
  return std::isfinite(seconds) && seconds >= 0 && seconds <= app::kMaxRunSeconds;
}

// Told apart from the parser's own reading: an http(s) address with a host, a
// port (if any) a server can listen on, no login, and nothing that is, or is
// escaped as, a control character or a space.
bool is_promotion_server(const std::string& url) {
  static const std::regex address(R"(^[hH][tT][tT][pP][sS]?://(\[[^\]/?#@]*\]|[^:/?#@\[\]]+)(:([0-9]+))?([/?#].*)?$)");
  static const std::regex escaped_control("%([01][0-9a-fA-F]|7[fF])");
  std::smatch parts;
  if (!std::regex_match(url, parts, address) || std::regex_search(url, escaped_control)) return false;
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  if (parts[3].matched && (parts[3].length() > 5 || std::stoi(parts[3]) < 1 || std::stoi(parts[3]) > 65535))
    return false;
  return parts[1].str() != "[]";
}

void expect_in_range(const app::Options& o, const std::vector<std::string>& args) {
  const double step = o.run.fixed_dt.value_or(app::kMinFixedStep);
  EXPECT_TRUE(std::isfinite(step) && step >= app::kMinFixedStep) << step << ": " << shown(args);
  const double quit_after = o.run.quit_after.value_or(0);
  EXPECT_TRUE(is_time_of_a_run(quit_after)) << quit_after << ": " << shown(args);
  for (const desktop::TimedScreenshot& shot : o.run.screenshots) {
    EXPECT_TRUE(is_time_of_a_run(shot.at)) << shot.at << ": " << shown(args);
    EXPECT_FALSE(shot.file.empty()) << shown(args);
  }
  EXPECT_TRUE(o.run.width >= 1 && o.run.width <= app::kMaxScreenSide) << shown(args);
  EXPECT_TRUE(o.run.height >= 1 && o.run.height <= app::kMaxScreenSide) << shown(args);
  EXPECT_TRUE(o.promo_base.empty() || is_promotion_server(o.promo_base)) << shown(args);
}

struct Tally {
  int accepted = 0;
  int refused = 0;
};

void parse_checked(const std::vector<std::string>& args, Tally& tally) {
  try {
    expect_in_range(app::parse_options(args, players::builtin_players()), args);
    ++tally.accepted;
  } catch (const app::OptionsError&) {
    ++tally.refused;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "threw '" << e.what() << "' for " << shown(args);
  }
}

const std::vector<std::string> kNumbers = {
    "1e308", "-1e308", "1e39", "nan", "inf", "-inf", "-1", "-0", "0", "0x10", "1e-9", "0.0001", "86400", "86400.01",
    "86401", "1e5", " 1", "1 ", "+1", "1,5", "99999999999999999999", "\xd9\xa3", "\xff", "5"};
const std::vector<std::string> kScreenshots = {"1e308:f.png", "1e39:f.png", "0:", ":f.png", "5:f.png", "nan:f.png",
                                               "inf:f.png", "86400:f.png", "86400.5:f.png", "-0:f.png", "-1:f.png",
                                               "1:a:b.png", "0x1:f.png"};
const std::vector<std::string> kSizes = {"0x0",   "8193x1", "1x1",  "-1x5",  "x",        "99999999999x1",
                                         "640x",  "640X360", "640x360x2", " 640x360", "8192x8192", "640x-0"};
const std::vector<std::string> kAddresses = {
    "http://h:99999",        "http://h:0",          "http://h:abc",        "http://h:65535/cp",  "http://h:65536",
    "http://h:-1",           "http://h:",           "http://h:1:2",        "http://u:p@h",       "http://u@h/",
    "http://h/%00",          "http://h/cp%0a",      "http://h/%7F",        "http://h/%0",        "http://h/%zz",
    "http://h/a b",          "http://h/\x01",       "https://[::1]:8080",  "https://[::1]",      "http://[::1",
    "http://[]:80",          "http://:80",          "ftp://h",             "HTTPS://Promo.Example", "http://h/@me",
    "http://h?x=%00",        "http://h#%1f",        "https://h:00080/x",   "http://h:+80"};
const std::vector<std::string> kTexts = {"", "-", "--", "\x01", "a\nb", std::string(5000, 'w'), "flaky:", "flaky:-1",
                                         "flaky:99999999999999999999999", "missing.json", "nofill", "Gallery"};

TEST(OptionsFuzz, HostileValuesAreRefusedOrInRange) {
  const std::vector<std::pair<std::string, const std::vector<std::string>*>> slots = {
      {"--fixed-dt", &kNumbers},   {"--quit-after", &kNumbers}, {"--screenshot-at", &kScreenshots},
      {"--screenshot-at", &kNumbers}, {"--size", &kSizes},       {"--promo-base", &kAddresses},
      {"--promo-base", &kTexts},   {"--trace", &kTexts},        {"--ads", &kTexts},
      {"--scene", &kTexts},        {"--presses", &kNumbers}};
  Tally tally;
  for (const auto& [option, values] : slots)
    for (const std::string& value : *values) {
      parse_checked({"--headless", option, value}, tally);
      parse_checked({"--autoplay", "gallery-tour", option, value, "--fast"}, tally);
    }
  // The table holds values of both kinds; a change that refused or took everything would be no check at all.
  EXPECT_GT(tally.accepted, 0);
  EXPECT_GT(tally.refused, 0);
}

// A byte put in, a value cut short, doubled or swapped for a hostile one, an option dropped or repeated.
std::vector<std::string> mutated(std::vector<std::string> args, std::mt19937& random) {
  const auto at = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size)(random); };
  const auto any_of = [&](const std::vector<std::string>& values) { return values[at(values.size() - 1)]; };
  std::string& arg = args[at(args.size() - 1)];
  switch (std::uniform_int_distribution<int>(0, 7)(random)) {
    case 0: {
      const char byte = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
      arg.insert(at(arg.size()), 1, byte);
      break;
    }
    case 1: arg.resize(at(arg.size())); break;
    case 2: arg += arg.substr(at(arg.size())); break;
    case 3: args.erase(args.begin() + static_cast<std::ptrdiff_t>(at(args.size() - 1))); break;
    case 4: args.push_back(args[at(args.size() - 1)]); break;
    case 5: {
      const std::string number = any_of(kNumbers);
      arg.insert(at(arg.size()), number);
      break;
    }
    case 6: arg = any_of(kNumbers); break;
    case 7: arg = any_of(at(1) ? kAddresses : kScreenshots); break;
  }
  return args;
}

TEST(OptionsFuzz, MutatedCommandLinesAreRefusedOrInRange) {
  const std::vector<std::vector<std::string>> good = {
      {"--headless", "--fixed-dt", "0.02", "--fast", "--quit-after", "5"},
      {"--screenshot-at", "1.5:shot.png", "--size", "640x360", "--screenshot-at", "86400:late.png"},
      {"--promo-base", "https://promo.example:8443/games", "--scene", "Gallery"},
      {"--autoplay", "gallery-tour", "--presses", "2", "--trace", "t.jsonl"},
      {"--script", "s.jsonl", "--data-dir", "d", "--ads", "slow", "--dump-scene"},
  };
  std::mt19937 random(20240502);
  Tally tally;
  for (const auto& args : good) {
    parse_checked(args, tally);
    ASSERT_EQ(tally.refused, 0) << "a good command line: " << shown(args);
  }
  for (int round = 0; round < 300; ++round) parse_checked(mutated(good[round % good.size()], random), tally);
  EXPECT_GT(tally.refused, 0);
}

}  // namespace
