/*
 * Turns the value of `--ads` into an AdsProfile, or throws an AdsProfileError that says where the
 * fault lies. A built-in name takes the default plans and applies one small adjustment, or a seed,
 * to them. A JSON file is parsed whole, picks a built-in as its base and then writes its own
 * settings over it, so whatever it leaves out keeps the base's value. Reading goes by tables from
 * key to reader function, nested as the objects are, and each level adds its key to the path shown
 * in errors.
 */
#include "platform/sdk/ads_profile.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>
#include <set>

#include "platform/engine/excerpt.h"
#include "platform/engine/regular_file.h"
#include "platform/sdk/consent_sdk.h"

namespace sdk {

using nlohmann::json;

namespace {

constexpr const char* kFlakyPrefix = "flaky:";
// The fragment that marks the medium price tier in banner unit ids.
constexpr const char* kMediumTierUnit = "tier-medium";

// Banners are left out, so the profiles that loop over this list do not touch the banner plan.
constexpr AdFormat kFullScreenFormats[] = {AdFormat::interstitial, AdFormat::rewarded,
                                           AdFormat::rewarded_interstitial, AdFormat::app_open};

// Fields not named here keep AdPlan's defaults, such as a load of 1 second. `plan_for` looks a
// format up with at(), which throws when there is no entry, so a new format needs its plan here.
AdsProfile base_profile() {
  AdsProfile p;
  p.admob[AdFormat::interstitial] = {.show_seconds = 5, .closable_after = 2};
  p.admob[AdFormat::rewarded] = {.show_seconds = 10};
  p.admob[AdFormat::rewarded_interstitial] = {.show_seconds = 10};
  p.admob[AdFormat::app_open] = {.show_seconds = 4};
  p.admob[AdFormat::banner] = {.show_seconds = 60};  // a shown banner refreshes this often
  p.vexa.interstitial = {.show_seconds = 5, .closable_after = 2};
  p.vexa.rewarded = {.show_seconds = 10};
  return p;
}

using Adjust = std::function<void(AdsProfile&)>;

// Each adjustment runs on a fresh base profile, so it states only what differs from it; "fill"
// differs in nothing. The order of the rows is the order in which error messages list the names.
const std::vector<std::pair<std::string, Adjust>>& builtins() {
  static const std::vector<std::pair<std::string, Adjust>> table{
      {"fill", [](AdsProfile&) {}},
      {"slow",
       [](AdsProfile& p) {
         for (auto& [format, plan] : p.admob) plan.load_seconds = 8;
         p.vexa.interstitial.load_seconds = p.vexa.rewarded.load_seconds = 8;
       }},
      {"admob-nofill",
       [](AdsProfile& p) {
         for (AdFormat f : kFullScreenFormats) p.admob[f].fills = false;
         // A copy of the banner plan as it stands now: a file built on this profile that changes
         // "admob.banner" does not change this rule's plan.
         AdPlan medium_tier = p.admob[AdFormat::banner];
         medium_tier.fills = false;
         p.admob_units.push_back({kMediumTierUnit, medium_tier});
       }},
      {"admob-showfail",
       [](AdsProfile& p) {
         for (AdFormat f : kFullScreenFormats) p.admob[f].shows = false;
       }},
      {"banner-nofill", [](AdsProfile& p) { p.admob[AdFormat::banner].fills = false; }},
      {"vexa-nofill", [](AdsProfile& p) { p.vexa.interstitial.fills = p.vexa.rewarded.fills = false; }},
      {"vexa-showfail", [](AdsProfile& p) { p.vexa.interstitial.shows = p.vexa.rewarded.shows = false; }},
      {"vexa-skip", [](AdsProfile& p) { p.vexa.completion = VexaCompletion::skipped; }},
      {"offline", [](AdsProfile& p) { p.reachability = net::Reachability::not_reachable; }},
      {"consent", [](AdsProfile& p) { p.consent.required = true; }},
  };
  return table;
}

std::string known_names() {
  std::string text;
  for (const std::string& name : builtin_profile_names()) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// %g drops trailing zeros and keeps six significant digits, so 600 reads "600" and 0.1 reads
// "0.1"; even the longest result fits the 32 characters.
std::string number_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string range_text(SecondsRange range) {
  return "from " + number_text(range.lowest) + " to " + number_text(range.highest);
}

// A refused value in a few words: a number or a flag as written, else its kind
// (a list or an object may be deep and long, so it is never written out).
std::string described(const json& value) {
  if (value.is_number()) return number_text(value.get<double>());
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_null()) return "null";
  if (value.is_string()) return "a text";
  if (value.is_array()) return "a list";
  return "an object";
}

// The JSON reader would keep the last of two equal keys without a word; a file
// that says a thing twice is refused instead, as it may not mean what it seems.
json parsed_refusing_repeated_keys(const std::string& text, const std::string& where) {
  // One set of seen keys for each object still open, the innermost last. {"a":1,"b":{"a":2}}
  // passes because the two "a" fall into different sets, while {"a":1,"a":2} is refused.
  std::vector<std::set<std::string>> open_objects;
  const json::parser_callback_t refuse_repeats = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) open_objects.emplace_back();
    if (event == json::parse_event_t::object_end) open_objects.pop_back();
    if (event == json::parse_event_t::key && !open_objects.back().insert(parsed.get<std::string>()).second)
      throw AdsProfileError(where + ": the setting \"" + engine::excerpt(parsed.get<std::string>()) +
                            "\" is given twice in one object");
    // True keeps the parsed value; false would drop it from the result.
    return true;
  };
  // The AdsProfileError thrown by the callback is no json::exception, so it passes both handlers
  // unchanged. parse_error derives from json::exception and has to be caught first.
  try {
    return json::parse(text, refuse_repeats);
  } catch (const json::parse_error& e) {
    throw AdsProfileError(where + ": not JSON (" + engine::excerpt(e.what()) + ")");
  } catch (const json::exception& e) {
    // A number beyond a double's reach (1e999, a 400-digit integer) is well-formed JSON the reader refuses.
    throw AdsProfileError(where + ": holds a number too large to read (" + engine::excerpt(e.what()) + ")");
  }
}

// Reads a JSON object whose every key must be one of `readers`.
struct Fields {
  // Held by reference, so a Fields must not outlive the JSON value it reads; the callers use it as
  // a temporary within one statement.
  const json& object;
  std::string where;

  // Goes through the keys that the object has, not through the readers, so the reader of an absent
  // key never runs and its target stays as it was.
  void read(const std::map<std::string, std::function<void(const json&, const std::string&)>>& readers) const {
    if (!object.is_object()) throw AdsProfileError(where + " must be an object");
    for (const auto& [key, value] : object.items()) {
      auto reader = readers.find(key);
      if (reader == readers.end())
        throw AdsProfileError(where + ": unknown setting \"" + engine::excerpt(key) + "\"");
      // The path grows by one key a level, as in "--ads my.json.vexa.interstitial.fills".
      reader->second(value, where + "." + key);
    }
  }
};

double seconds(const json& value, const std::string& where, SecondsRange range) {
  // Both bounds are allowed: with kDelayRange 0 and 600 pass and 600.5 is refused. is_number comes
  // first because get<double> throws the library's own exception on a text or a list.
  const bool within = value.is_number() && value.get<double>() >= range.lowest && value.get<double>() <= range.highest;
  if (!within) throw AdsProfileError(where + " needs seconds " + range_text(range) + ", not " + described(value));
  return value.get<double>();
}

// `counted`: what the count takes in besides the file's own entries.
void check_entries(std::size_t entries, const std::string& where, const std::string& counted = "") {
  // Exactly 100 entries pass and 101 are refused. Callers check before they read any entry, so an
  // overlong list changes nothing in the profile.
  if (entries > kMostListEntries)
    throw AdsProfileError(where + " needs at most " + std::to_string(kMostListEntries) + " entries" + counted +
                          ", not " + std::to_string(entries));
}

// Strict about the kind: 0, 1 and "true" in quotes are refused.
bool flag(const json& value, const std::string& where) {
  if (!value.is_boolean()) throw AdsProfileError(where + " needs true or false");
  return value.get<bool>();
}

// An empty text passes; a caller that cannot use one has to check for it.
std::string text(const json& value, const std::string& where) {
  if (!value.is_string()) throw AdsProfileError(where + " needs a text");
  return value.get<std::string>();
}

// `show_range`: how long a full-screen ad of the plan runs, or how often its banner refreshes.
void read_plan(const json& value, const std::string& where, AdPlan& plan, SecondsRange show_range,
               std::string* unit_contains = nullptr) {
  // The readers write straight into the caller's plan, which already holds the inherited values,
  // so {"fills": false} changes that one field and leaves the delays alone.
  std::map<std::string, std::function<void(const json&, const std::string&)>> readers{
      {"load_seconds", [&](const json& v, const std::string& w) { plan.load_seconds = seconds(v, w, kDelayRange); }},
      {"fills", [&](const json& v, const std::string& w) { plan.fills = flag(v, w); }},
      {"shows", [&](const json& v, const std::string& w) { plan.shows = flag(v, w); }},
      {"show_seconds", [&](const json& v, const std::string& w) { plan.show_seconds = seconds(v, w, show_range); }},
      {"closable_after",
       [&](const json& v, const std::string& w) { plan.closable_after = seconds(v, w, kDelayRange); }},
  };
  // "contains" is a known key only for unit rules; in the plan of a format it is refused as an
  // unknown setting.
  if (unit_contains)
    readers["contains"] = [unit_contains](const json& v, const std::string& w) { *unit_contains = text(v, w); };
  Fields{value, where}.read(readers);
}

VexaCompletion completion_named(const std::string& name, const std::string& where) {
  // Compares with the names that vexa_completion_name gives, so the accepted spellings follow that
  // function; a new enumerator must be added to this list to be accepted.
  for (VexaCompletion c : {VexaCompletion::skipped, VexaCompletion::completed, VexaCompletion::unknown})
    if (name == vexa_completion_name(c)) return c;
  throw AdsProfileError(where + " needs \"skipped\", \"completed\" or \"unknown\", not \"" + engine::excerpt(name) +
                        "\"");
}

bool consent_answer(const std::string& name, const std::string& where) {
  if (name == kConsentAnswer) return true;
  if (name == kRefusalAnswer) return false;
  throw AdsProfileError(where + " needs \"" + std::string(kConsentAnswer) + "\" or \"" + kRefusalAnswer + "\", not \"" +
                        engine::excerpt(name) + "\"");
}

// Writes the settings of `root` over `p`, which must already hold the base profile. The JSON
// library keeps an object's keys sorted, so the readers run in alphabetical order, whatever the
// order in the file.
void read_profile(const json& root, const std::string& where, AdsProfile& p) {
  Fields{root, where}.read({
      {"base", [](const json&, const std::string&) {}},
      {"reachability",
       [&](const json& v, const std::string& w) {
         const std::string name = text(v, w);
         if (name == "device") {
           // An empty optional means that the device's own state counts, so "device" also undoes a
           // state set by the base, such as that of "offline".
           p.reachability.reset();
         } else if (auto r = net::reachability_from_name(name)) {
           p.reachability = *r;
         } else {
           throw AdsProfileError(w + " needs \"lan\", \"carrier\", \"none\" or \"device\", not \"" +
                                 engine::excerpt(name) + "\"");
         }
       }},
      {"adapters",
       [&](const json& v, const std::string& w) {
         if (!v.is_array()) throw AdsProfileError(w + " needs a list");
         check_entries(v.size(), w);
         // The file's list replaces the inherited adapters, unlike "admob_units", which adds to
         // the base's rules. An empty list leaves no adapters at all.
         p.adapters.clear();
         for (std::size_t i = 0; i < v.size(); ++i) {
           std::string name;
           // An entry without "ready" counts as ready.
           bool ready = true;
           const std::string item = w + "[" + std::to_string(i) + "]";
           Fields{v[i], item}.read({{"name", [&](const json& x, const std::string& y) { name = text(x, y); }},
                                    {"ready", [&](const json& x, const std::string& y) { ready = flag(x, y); }}});
           p.adapters.emplace_back(name, ready ? AdapterState::ready : AdapterState::not_ready);
         }
       }},
      {"init_seconds", [&](const json& v, const std::string& w) { p.init_seconds = seconds(v, w, kDelayRange); }},
      {"admob",
       [&](const json& v, const std::string& w) {
         // The keys here are format names, looked up by format_from_name, so this object is walked
         // by hand instead of through Fields.
         if (!v.is_object()) throw AdsProfileError(w + " must be an object");
         for (const auto& [key, plan] : v.items()) {
           const auto format = format_from_name(key);
           if (!format) throw AdsProfileError(w + ": unknown ad format \"" + engine::excerpt(key) + "\"");
           read_plan(plan, w + "." + key, p.admob[*format],
                     *format == AdFormat::banner ? kBannerRefreshRange : kFullScreenShowRange);
         }
       }},
      {"admob_units",
       [&](const json& v, const std::string& w) {
         if (!v.is_array()) throw AdsProfileError(w + " needs a list");
         // Inherited rules count too: "admob-nofill" brings one, so a file based on it may add 99.
         check_entries(p.admob_units.size() + v.size(), w, " with the base's");
         for (std::size_t i = 0; i < v.size(); ++i) {
           // A rule starts from the banner plan and changes only what it names. "admob" sorts
           // before "admob_units", so the file's own banner settings are already in that plan,
           // even when they are written further down.
           UnitPlan unit{"", p.admob[AdFormat::banner]};
           const std::string item = w + "[" + std::to_string(i) + "]";
           // A rule may well catch a banner unit, so it refreshes no faster than a banner may.
           read_plan(v[i], item, unit.plan, kBannerRefreshRange, &unit.unit_contains);
           // An empty text is found in every unit id, so such a rule would catch all units and
           // hide the rules and format plans after it.
           if (unit.unit_contains.empty()) throw AdsProfileError(item + " needs \"contains\"");
           // Added behind the base's rules, and the first match wins, so an inherited rule beats
           // one from the file that catches the same unit.
           p.admob_units.push_back(unit);
         }
       }},
      {"vexa",
       [&](const json& v, const std::string& w) {
         Fields{v, w}.read({
             {"initialises", [&](const json& x, const std::string& y) { p.vexa.initialises = flag(x, y); }},
             {"init_seconds",
              [&](const json& x, const std::string& y) { p.vexa.init_seconds = seconds(x, y, kDelayRange); }},
             {"interstitial",
              [&](const json& x, const std::string& y) { read_plan(x, y, p.vexa.interstitial, kFullScreenShowRange); }},
             {"rewarded",
              [&](const json& x, const std::string& y) { read_plan(x, y, p.vexa.rewarded, kFullScreenShowRange); }},
             {"completion",
              [&](const json& x, const std::string& y) { p.vexa.completion = completion_named(text(x, y), y); }},
         });
       }},
      {"consent",
       [&](const json& v, const std::string& w) {
         Fields{v, w}.read({
             {"required", [&](const json& x, const std::string& y) { p.consent.required = flag(x, y); }},
             {"update_seconds",
              [&](const json& x, const std::string& y) { p.consent.update_seconds = seconds(x, y, kDelayRange); }},
             {"answer_seconds",
              [&](const json& x, const std::string& y) { p.consent.answer_seconds = seconds(x, y, kDelayRange); }},
             {"answer", [&](const json& x, const std::string& y) { p.consent.consents = consent_answer(text(x, y), y); }},
         });
       }},
      {"clicks", [&](const json& v, const std::string& w) { p.clicks = flag(v, w); }},
      {"interstitial_pace_seconds",
       [&](const json& v, const std::string& w) {
         p.interstitial_pace_seconds = seconds(v, w, kInterstitialPaceRange);
       }},
      {"flaky_seed",
       [&](const json& v, const std::string& w) {
         // Only a whole number as written reads exactly: 7.0, 1e3 or a number past the top are refused.
         if (!v.is_number_unsigned())
           throw AdsProfileError(w + " needs a whole number from 0 to " +
                                 std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not " + described(v));
         // A seed can be set on top of any base, which keeps that base's adjustments; "flaky:7" as
         // a name has only the default plans beneath it.
         p.flaky_seed = v.get<std::uint64_t>();
       }},
  });
}

}  // namespace

// Rules look at the unit id alone, not at `format`, so one can catch a full-screen unit as well.
// The result refers into this profile and holds only while its plans and rules stay in place.
const AdPlan& AdsProfile::plan_for(AdFormat format, const std::string& unit) const {
  for (const UnitPlan& rule : admob_units)
    if (unit.find(rule.unit_contains) != std::string::npos) return rule.plan;
  return admob.at(format);
}

const std::vector<std::string>& builtin_profile_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, adjust] : builtins()) out.push_back(name);
    // Not a row of the table, since it stands for any seed; `builtin_profile` handles the prefix
    // itself.
    out.push_back(std::string(kFlakyPrefix) + "SEED");
    return out;
  }();
  return names;
}

namespace {

// `where` names what gave the name: the option itself, or a profile file's "base".
AdsProfile builtin_profile(const std::string& name, const std::string& where) {
  AdsProfile p = base_profile();
  p.name = name;
  if (name.rfind(kFlakyPrefix, 0) == 0) {
    const std::string digits = name.substr(std::char_traits<char>::length(kFlakyPrefix));
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    // from_chars takes no sign or space and stops at the first character that is no digit, so
    // "flaky:7x" parses 7 and is refused because `end` falls short. A seed beyond 64 bits comes
    // back as an error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
      throw AdsProfileError(where + ": flaky needs a whole number seed, as in flaky:7, not '" + engine::excerpt(name) +
                            "'");
    p.flaky_seed = seed;
    return p;
  }
  for (const auto& [known, adjust] : builtins())
    if (known == name) {
      adjust(p);
      return p;
    }
  throw AdsProfileError(where + ": no profile named '" + engine::excerpt(name) + "' (profiles: " + known_names() +
                        ", or a .json file)");
}

}  // namespace

AdsProfile profile_named(const std::string& name) { return builtin_profile(name, "--ads"); }

AdsProfile profile_from_json(const std::string& text, const std::string& source) {
  const std::string where = "--ads " + engine::excerpt(source);
  const json root = parsed_refusing_repeated_keys(text, where);
  std::string base = "fill";
  // A root that is no object skips this step and is refused by `read_profile`. The base is looked
  // up among the built-in names only, so one file cannot build on another.
  if (root.is_object() && root.contains("base")) base = sdk::text(root.at("base"), where + ".base");
  AdsProfile p = builtin_profile(base, where + ".base");
  read_profile(root, where, p);
  // Replaces the base's name, which `builtin_profile` has set.
  p.name = source;
  return p;
}

// The match is exact and minds the case: "ads.JSON" is taken for a built-in name.
bool names_a_profile_file(const std::string& value) {
  const std::string suffix = ".json";
  return value.size() >= suffix.size() && value.compare(value.size() - suffix.size(), suffix.size(), suffix) == 0;
}

AdsProfile read_ads_profile(const std::string& value) {
  if (!names_a_profile_file(value)) return profile_named(value);
  const engine::FileText file = engine::read_regular_file(value, kMostProfileBytes);
  if (!file.error.empty())
    throw AdsProfileError("--ads: cannot read " + engine::excerpt(value) + " (" + file.error + ")");
  return profile_from_json(file.text, value);
}

}  // namespace sdk
