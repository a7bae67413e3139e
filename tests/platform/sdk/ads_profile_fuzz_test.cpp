// Profile texts made by spoiling good ones: every value swapped for one out of
// its range, of the wrong kind, past a double's reach or nested deep; keys given
// twice; texts cut short; bytes overwritten at random (a fixed seed, so every run
// reads the same texts). Each is either read whole, with every delay and list
// inside its range, or refused with one AdsProfileError line: never another
// exception, never a crash.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/sdk/ads_profile.h"
#include "platform/sdk/sandbox_random.h"

namespace {

using nlohmann::json;
using sdk::AdFormat;
using sdk::AdPlan;
using sdk::AdsProfile;

// A profile file that sets every setting there is.
json full_profile() {
  const json plan = {{"load_seconds", 1.5}, {"fills", true}, {"shows", true}, {"show_seconds", 5},
                     {"closable_after", 2}};
  json banner = plan;
  banner["show_seconds"] = 30;
  return {{"base", "slow"},
          {"reachability", "carrier"},
          {"adapters", {{{"name", "x.First"}, {"ready", true}}, {{"name", "x.Second"}, {"ready", false}}}},
          {"init_seconds", 0.5},
          {"admob",
           {{"interstitial", plan}, {"rewarded", plan}, {"rewarded_interstitial", plan}, {"app_open", plan},
            {"banner", banner}}},
          {"admob_units", {{{"contains", "tier-medium"}, {"fills", false}, {"show_seconds", 20}}}},
          {"vexa",
           {{"initialises", true}, {"init_seconds", 0.5}, {"interstitial", plan}, {"rewarded", plan},
            {"completion", "skipped"}}},
          {"consent", {{"required", true}, {"update_seconds", 0.3}, {"answer_seconds", 2}, {"answer", "consent"}}},
          {"clicks", true},
          {"flaky_seed", 7}};
}

// What replaces a value, as JSON text (some of it beyond what a JSON value can hold).
const std::vector<std::string>& spoilt_values() {
  static const std::vector<std::string> values{
      "-1", "0", "0.05", "601", "1e308", "1e999", std::string(400, '9'), "18446744073709551616", "7.0", "\"NaN\"",
      "NaN", "true", "null", "[[[[[1]]]]]", "{\"show_seconds\": {\"show_seconds\": 1}}",
      "\"" + std::string(3000, 'w') + "\""};
  return values;
}

constexpr const char* kHole = "@hole@";

// `profile` as text with the value at `at` written as `raw`.
std::string with_raw_value(json profile, const json::json_pointer& at, const std::string& raw) {
  profile[at] = kHole;
  std::string text = profile.dump();
  return text.replace(text.find(std::string("\"") + kHole + "\""), std::char_traits<char>::length(kHole) + 2, raw);
}

// Every place in `value`: members of objects and entries of lists, deep down.
void collect_places(const json& value, const json::json_pointer& at, std::vector<json::json_pointer>& places) {
  if (value.is_object())
    for (const auto& [key, member] : value.items()) {
      places.push_back(at / key);
      collect_places(member, at / key, places);
    }
  if (value.is_array())
    for (std::size_t i = 0; i < value.size(); ++i) {
      places.push_back(at / i);
      collect_places(value[i], at / i, places);
    }
}

bool within(double value, sdk::SecondsRange range) { return value >= range.lowest && value <= range.highest; }

// What of `plan` lies outside its ranges, in words; empty when nothing does.
std::string plan_outside(const AdPlan& plan, sdk::SecondsRange show_range, const std::string& which) {
  std::string out;
  if (!within(plan.load_seconds, sdk::kDelayRange)) out += which + " load " + std::to_string(plan.load_seconds) + "; ";
  if (!within(plan.show_seconds, show_range)) out += which + " show " + std::to_string(plan.show_seconds) + "; ";
  if (!within(plan.closable_after, sdk::kDelayRange))
    out += which + " closable " + std::to_string(plan.closable_after) + "; ";
  return out;
}

std::string outside_ranges(const AdsProfile& p) {
  std::string out;
  const auto delay = [&out](double seconds, const char* which) {
    if (!within(seconds, sdk::kDelayRange)) out += std::string(which) + " " + std::to_string(seconds) + "; ";
  };
  delay(p.init_seconds, "init");
  delay(p.vexa.init_seconds, "vexa init");
  delay(p.consent.update_seconds, "consent update");
  delay(p.consent.answer_seconds, "consent answer");
  for (const auto& [format, plan] : p.admob)
    out += plan_outside(plan, format == AdFormat::banner ? sdk::kBannerRefreshRange : sdk::kFullScreenShowRange,
                        sdk::format_name(format));
  for (const sdk::UnitPlan& unit : p.admob_units) out += plan_outside(unit.plan, sdk::kBannerRefreshRange, "unit rule");
  out += plan_outside(p.vexa.interstitial, sdk::kFullScreenShowRange, "vexa interstitial");
  out += plan_outside(p.vexa.rewarded, sdk::kFullScreenShowRange, "vexa rewarded");
  if (p.adapters.size() > sdk::kMostListEntries) out += "adapters " + std::to_string(p.adapters.size()) + "; ";
  if (p.admob_units.size() > sdk::kMostListEntries) out += "unit rules " + std::to_string(p.admob_units.size()) + "; ";
  return out;
}

enum class Outcome { accepted, refused };

struct Reading {
  Outcome outcome = Outcome::refused;
  std::string fault;  // what went wrong; empty when the text was read within ranges or refused as it should be
};

Reading read_spoilt(const std::string& text) {
  Reading r;
  try {
    const AdsProfile p = sdk::profile_from_json(text, "spoilt.json");
    r.outcome = Outcome::accepted;
    if (const std::string outside = outside_ranges(p); !outside.empty())
      r.fault = "accepted outside its ranges: " + outside;
  } catch (const sdk::AdsProfileError& e) {
    const std::string line = e.what();
    if (line.rfind("--ads spoilt.json", 0) != 0 || line.find('\n') != std::string::npos || line.size() > 1000)
      r.fault = "not one error line of the profile: " + line;
  } catch (const std::exception& e) {
    r.fault = std::string("not an AdsProfileError: ") + e.what();
  }
  return r;
}

struct SpoiltText {
  const char* family;
  std::string text;
  bool refused_for_sure;  // false: read within its ranges, or refused
};

std::vector<json::json_pointer> places_of(const json& profile) {
  std::vector<json::json_pointer> places;
  collect_places(profile, json::json_pointer(), places);
  return places;
}

// Each value is spoilt in a text of its own section alone, which keeps the texts short.
void add_values_spoilt(std::vector<SpoiltText>& texts) {
  const json profile = full_profile();
  for (const json::json_pointer& place : places_of(profile)) {
    json::json_pointer section = place;
    while (!section.parent_pointer().empty()) section = section.parent_pointer();
    const json alone{{section.back(), profile[section]}};
    for (const std::string& value : spoilt_values())
      texts.push_back({"value spoilt", with_raw_value(alone, place, value), false});
  }
}

// Given twice, with its own value or another, any setting is refused.
void add_settings_given_twice(std::vector<SpoiltText>& texts) {
  const json profile = full_profile();
  for (const json::json_pointer& place : places_of(profile)) {
    if (!profile[place.parent_pointer()].is_object()) continue;
    const std::string key = json(place.back()).dump();
    const std::string own = profile[place].dump();
    for (const std::string& again : {own, std::string("0"), std::string("{}")})
      texts.push_back({"setting given twice", with_raw_value(profile, place, own + ", " + key + ": " + again), true});
  }
}

void add_texts_cut_short(std::vector<SpoiltText>& texts) {
  const std::string text = full_profile().dump();
  for (std::size_t length = 0; length < text.size(); length += 3)
    texts.push_back({"text cut short", text.substr(0, length), true});
}

void add_bytes_at_random(std::vector<SpoiltText>& texts) {
  const std::string good = full_profile().dump();
  sdk::SandboxRandom random(20240611);
  for (int round = 0; round < 300; ++round) {
    std::string text = good;
    const int changes = 1 + static_cast<int>(random.next() % 4);
    for (int i = 0; i < changes; ++i) text[random.next() % text.size()] = static_cast<char>(random.next() % 256);
    texts.push_back({"bytes overwritten", text, false});
  }
  for (int round = 0; round < 100; ++round) {
    std::string text(random.next() % 64, ' ');
    for (char& c : text) c = static_cast<char>(random.next() % 256);
    texts.push_back({"random bytes", text, false});
  }
}

// Far deeper than any profile: the reader neither recurses nor keeps the depth on the stack.
void add_nested_deep(std::vector<SpoiltText>& texts) {
  constexpr std::size_t kDepth = 20000;
  const std::string lists = std::string(kDepth, '[') + std::string(kDepth, ']');
  std::string objects;
  for (std::size_t i = 0; i < kDepth; ++i) objects += "{\"a\":";
  objects += "1" + std::string(kDepth, '}');
  for (const std::string& deep : {lists, objects, "{\"admob\": " + lists + "}", "{\"vexa\": " + objects + "}",
                                  "{\"admob\": " + std::string(kDepth, '[')})
    texts.push_back({"nested deep", deep, true});
}

TEST(AdsProfileFuzz, EverySpoiltTextIsReadWithinItsRangesOrRefusedWithOneLine) {
  // What the texts are spoilt from reads whole, as does every built-in profile as a base.
  EXPECT_EQ(read_spoilt(full_profile().dump()).fault, "");
  for (const std::string& name : sdk::builtin_profile_names()) {
    const json base{{"base", name == "flaky:SEED" ? "flaky:11" : name}};
    const Reading r = read_spoilt(base.dump());
    EXPECT_EQ(r.outcome, Outcome::accepted) << name << ": " << r.fault;
    EXPECT_EQ(r.fault, "") << name;
  }
  std::vector<SpoiltText> texts;
  add_values_spoilt(texts);
  add_settings_given_twice(texts);
  add_texts_cut_short(texts);
  add_bytes_at_random(texts);
  add_nested_deep(texts);
  int faults = 0;
  for (const SpoiltText& spoilt : texts) {
    const Reading r = read_spoilt(spoilt.text);
    const bool fault = !r.fault.empty() || (spoilt.refused_for_sure && r.outcome != Outcome::refused);
    EXPECT_FALSE(fault) << spoilt.family << ": " << (r.fault.empty() ? "accepted" : r.fault) << "\nfor the text "
                        << spoilt.text.substr(0, 300);
    // A handful of faults tells enough.
    if (fault) {
      ASSERT_LT(++faults, 5);
    }
  }
}

}  // namespace
