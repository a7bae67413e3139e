/*
 * Checks how an ads profile is obtained: from a built-in name, from a JSON file or from JSON text.
 * The built-in names are tested against a table of predicates that has to stay in the same order
 * as the library's own list. File cases write a scratch file first and then hand its path to the
 * same reader that takes names, so name and path share one entry point. Bad input has to surface
 * as one exception type carrying a single line of text.
 */
#include "platform/sdk/ads_profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "tests/platform/sdk/sdk_world.h"

namespace {

using sdk::AdFormat;
using sdk::AdsProfile;

// Pairs a built-in profile name with a predicate over the resulting profile. A predicate checks
// just the settings that set its profile apart, so other settings can change without touching this
// table.
struct NamedCase {
  const char* name;
  std::function<bool(const AdsProfile&)> holds;
};

// The table is a function-local static, built on the first call, so the references the test takes
// into it stay valid. Entries are matched to sdk::builtin_profile_names() by index: a new built-in
// profile needs its entry here at the same position.
const std::vector<NamedCase>& named_cases() {
  static const std::vector<NamedCase> cases{
      {"fill", [](const AdsProfile& p) { return p.admob.at(AdFormat::interstitial).fills && !p.flaky_seed; }},
      {"slow", [](const AdsProfile& p) { return p.admob.at(AdFormat::rewarded).load_seconds > 5; }},
      {"admob-nofill",
       [](const AdsProfile& p) {
         // The interstitial check reads the plan of the whole format, while plan_for also takes
         // the unit id. That is how one banner format can refuse "b1/tier-medium" and still fill
         // "b1/tier-low".
         return !p.admob.at(AdFormat::interstitial).fills && !p.plan_for(AdFormat::banner, "b1/tier-medium").fills &&
                p.plan_for(AdFormat::banner, "b1/tier-low").fills;
       }},
      {"admob-showfail",
       [](const AdsProfile& p) { return p.admob.at(AdFormat::rewarded).fills && !p.admob.at(AdFormat::rewarded).shows; }},
      {"banner-nofill",
       [](const AdsProfile& p) {
         // Differs from admob-nofill in the low tier, which is refused here as well.
         return !p.plan_for(AdFormat::banner, "b1/tier-medium").fills && !p.plan_for(AdFormat::banner, "b1/tier-low").fills;
       }},
      {"vexa-nofill", [](const AdsProfile& p) { return !p.vexa.interstitial.fills && !p.vexa.rewarded.fills; }},
      {"vexa-showfail", [](const AdsProfile& p) { return !p.vexa.rewarded.shows; }},
      {"vexa-skip", [](const AdsProfile& p) { return p.vexa.completion == sdk::VexaCompletion::skipped; }},
      {"offline", [](const AdsProfile& p) { return p.reachability == net::Reachability::not_reachable; }},
      {"consent", [](const AdsProfile& p) { return p.consent.required; }},
      {"flaky:SEED", [](const AdsProfile& p) { return p.flaky_seed == 42u; }},
  };
  return cases;
}

TEST(AdsProfile, EveryBuiltInNameMeansWhatItSays) {
  // This has to be an ASSERT: the loop indexes both lists with the same i, and a shorter list of
  // names would be read past its end.
  ASSERT_EQ(sdk::builtin_profile_names().size(), named_cases().size());
  for (std::size_t i = 0; i < named_cases().size(); ++i) {
    const NamedCase& c = named_cases()[i];
    EXPECT_EQ(sdk::builtin_profile_names()[i], c.name);
    // "flaky:SEED" is listed as a pattern and is not itself loadable, so a real seed takes its
    // place. With "flaky:42" the predicate expects flaky_seed to be 42.
    const std::string name = std::string(c.name) == "flaky:SEED" ? "flaky:42" : c.name;
    const AdsProfile p = sdk::read_ads_profile(name);
    EXPECT_TRUE(c.holds(p)) << name;
    // The map must have an entry for all five formats, since the predicates read it with at(),
    // which throws on a missing key.
    EXPECT_EQ(p.admob.size(), 5u) << name;
  }
}

TEST(AdsProfile, AJsonFileStartsFromItsBaseAndChangesWhatItNames) {
  sdk_testing::ScratchFolder folder;
  const std::string file = folder.path() + "/slow-vexa.json";
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before read_ads_profile opens it.
  std::ofstream(file) << R"({"base": "admob-nofill", "reachability": "carrier",
    "adapters": [{"name": "x.ExampleClass", "ready": false}],
    "admob": {"interstitial": {"fills": true, "load_seconds": 2.5}},
    "admob_units": [{"contains": "special", "shows": false}],
    "vexa": {"rewarded": {"show_seconds": 3}, "completion": "unknown"},
    "consent": {"required": true, "answer_seconds": 1, "answer": "do_not_consent"}, "clicks": true, "flaky_seed": 9})";
  const AdsProfile p = sdk::read_ads_profile(file);
  // The profile is named after the path it was read from, not after its base "admob-nofill".
  EXPECT_EQ(p.name, file);
  EXPECT_EQ(p.reachability, net::Reachability::carrier_data);
  ASSERT_EQ(p.adapters.size(), 1u);
  EXPECT_EQ(p.adapters[0], (std::pair<std::string, sdk::AdapterState>{"x.ExampleClass", sdk::AdapterState::not_ready}));
  // The base refuses interstitials, so true here can only come from the file's own override.
  EXPECT_TRUE(p.admob.at(AdFormat::interstitial).fills);
  EXPECT_DOUBLE_EQ(p.admob.at(AdFormat::interstitial).load_seconds, 2.5);
  EXPECT_FALSE(p.admob.at(AdFormat::rewarded).fills);  // from the base
  // "a/tier-medium" does not contain "special", so the base's refusal still applies: adding
  // admob_units leaves the base's unit rules in force.
  EXPECT_FALSE(p.plan_for(AdFormat::banner, "a/tier-medium").fills);
  EXPECT_FALSE(p.plan_for(AdFormat::banner, "a/special").shows);
  EXPECT_DOUBLE_EQ(p.vexa.rewarded.show_seconds, 3);
  EXPECT_EQ(p.vexa.completion, sdk::VexaCompletion::unknown);
  EXPECT_TRUE(p.consent.required);
  EXPECT_DOUBLE_EQ(p.consent.answer_seconds, 1);
  EXPECT_FALSE(p.consent.consents);
  // A control for the line above: the built-in consent profile does consent, so the false came
  // from "do_not_consent" in the file.
  EXPECT_TRUE(sdk::profile_named("consent").consent.consents);
  EXPECT_TRUE(p.clicks);
  EXPECT_EQ(p.flaky_seed, 9u);
}

TEST(AdsProfile, DeviceReachabilityIsLeftToTheProbe) {
  // "device" is a valid word that leaves the optional empty, unlike "wifi" below, which is an
  // error.
  EXPECT_FALSE(sdk::profile_from_json(R"({"reachability": "device"})", "x").reachability.has_value());
}

// One rejected input and the text its error must contain. The fragment is matched anywhere in the
// message, so it can name the offending key without fixing the full wording.
struct BadCase {
  const char* value;       // an --ads value, or JSON text when `json` is set
  bool json;
  const char* says;        // part of the one error line
};

TEST(AdsProfile, ABadNameOrFileIsOneErrorLine) {
  const std::vector<BadCase> cases{
      {"nofill", false, "no profile named 'nofill'"},
      {"flaky:", false, "flaky needs a whole number seed"},
      {"flaky:x1", false, "flaky needs a whole number seed"},
      {"/no/such/profile.json", false, "cannot read /no/such/profile.json"},
      {"{not json", true, "not JSON"},
      {R"({"speed": 2})", true, "unknown setting \"speed\""},
      {R"({"base": "nope"})", true, "no profile named 'nope'"},
      {R"({"admob": {"video": {}}})", true, "unknown ad format \"video\""},
      {R"({"admob": {"banner": {"fills": "no"}}})", true, "admob.banner.fills needs true or false"},
      {R"({"vexa": {"rewarded": {"load_seconds": -1}}})", true, "vexa.rewarded.load_seconds needs seconds"},
      {R"({"vexa": {"completion": "half"}})", true, "vexa.completion needs"},
      {R"({"reachability": "wifi"})", true, "reachability needs"},
      {R"({"consent": {"answer": "maybe"}})", true, "consent.answer needs \"consent\" or \"do_not_consent\""},
      {R"({"admob_units": [{"fills": false}]})", true, "admob_units[0] needs \"contains\""},
      {R"({"flaky_seed": -3})", true, "flaky_seed needs a whole number"},
      {R"([1, 2])", true, "must be an object"},
  };
  sdk_testing::ScratchFolder folder;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const BadCase& c = cases[i];
    std::string value = c.value;
    if (c.json) {
      // The index gives each JSON case its own file, so no case can read text left by an earlier
      // one.
      value = folder.path() + "/bad" + std::to_string(i) + ".json";
      std::ofstream(value) << c.value;
    }
    try {
      sdk::read_ads_profile(value);
      // Reached only if nothing was thrown. ADD_FAILURE records the failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.value;
    } catch (const sdk::AdsProfileError& e) {
      const std::string line = e.what();
      EXPECT_NE(line.find(c.says), std::string::npos) << line;
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
      // rfind with position 0 can match only at the start, which makes this a "begins with" test.
      EXPECT_EQ(line.rfind("--ads", 0), 0u) << line;
    }
  }
}

}  // namespace
