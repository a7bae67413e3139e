/*
 * Checks how an ads profile is built from a built-in name, a JSON file or a JSON text, and how bad
 * input is refused. Accepted input gives an AdsProfile whose fields the tests read back; refused
 * input must throw AdsProfileError with a one-line message starting with "--ads". Much of the work
 * is in tables: a row holds the input and what to expect, and a parameterized test runs it. Texts
 * go straight to profile_from_json through small helpers that build the JSON and turn a refusal
 * into a string, while cases that need a real path go through read_ads_profile.
 */
#include "platform/sdk/ads_profile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

#include "tests/platform/sdk/sdk_world.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace {

using sdk::AdFormat;
using sdk::AdPlan;
using sdk::AdsProfile;

// One row per built-in profile: the name as it is listed, and a predicate that is true of the
// profile the name gives.
struct NamedCase {
  const char* name;
  std::function<bool(const AdsProfile&)> holds;
};

// The rows stand in the same order as sdk::builtin_profile_names(), since the test compares the
// two lists index by index. A new built-in profile needs its row at the same place.
const std::vector<NamedCase>& named_cases() {
  static const std::vector<NamedCase> cases{
      {"fill", [](const AdsProfile& p) { return p.admob.at(AdFormat::interstitial).fills && !p.flaky_seed; }},
      {"slow", [](const AdsProfile& p) { return p.admob.at(AdFormat::rewarded).load_seconds > 5; }},
      {"admob-nofill",
       [](const AdsProfile& p) {
         // The plan of a format can differ by unit: here the interstitial and the medium banner
         // tier get no ad while the low tier still does. plan_for takes the unit's id into
         // account, which a look into p.admob alone would not show.
         return !p.admob.at(AdFormat::interstitial).fills && !p.plan_for(AdFormat::banner, "b1/tier-medium").fills &&
                p.plan_for(AdFormat::banner, "b1/tier-low").fills;
       }},
      {"admob-showfail",
       [](const AdsProfile& p) { return p.admob.at(AdFormat::rewarded).fills && !p.admob.at(AdFormat::rewarded).shows; }},
      {"banner-nofill",
       [](const AdsProfile& p) {
         // Differs from admob-nofill in the low tier, which gets no ad here either.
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
  // Fatal on purpose: the loop indexes the built-in names up to the size of the table, so a
  // shorter list would be read past its end.
  ASSERT_EQ(sdk::builtin_profile_names().size(), named_cases().size());
  for (std::size_t i = 0; i < named_cases().size(); ++i) {
    const NamedCase& c = named_cases()[i];
    EXPECT_EQ(sdk::builtin_profile_names()[i], c.name);
    // The listed name is a pattern with SEED in place of a number. Read as it stands it would be
    // refused like "flaky:x1", so the test puts in 42, the seed the row's predicate looks for.
    const std::string name = std::string(c.name) == "flaky:SEED" ? "flaky:42" : c.name;
    const AdsProfile p = sdk::read_ads_profile(name);
    EXPECT_TRUE(c.holds(p)) << name;
    // A plan for each of the five formats must be there whatever the profile is about, because
    // lookups with admob.at() throw on a missing one.
    EXPECT_EQ(p.admob.size(), 5u) << name;
  }
}

// The file overrides some settings of admob-nofill and leaves others alone, so the checks below
// cover both sides: what the file names has the new value, and what it leaves out still has the
// base's.
TEST(AdsProfile, AJsonFileStartsFromItsBaseAndChangesWhatItNames) {
  sdk_testing::ScratchFolder folder;
  const std::string file = folder.path() + "/slow-vexa.json";
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before it is read below.
  std::ofstream(file) << R"({"base": "admob-nofill", "reachability": "carrier",
    "adapters": [{"name": "x.ExampleClass", "ready": false}],
    "admob": {"interstitial": {"fills": true, "load_seconds": 2.5}},
    "admob_units": [{"contains": "special", "shows": false}],
    "vexa": {"rewarded": {"show_seconds": 3}, "completion": "unknown"},
    "consent": {"required": true, "answer_seconds": 1, "answer": "do_not_consent"}, "clicks": true, "flaky_seed": 9})";
  const AdsProfile p = sdk::read_ads_profile(file);
  EXPECT_EQ(p.name, file);
  EXPECT_EQ(p.reachability, net::Reachability::carrier_data);
  // Fatal, because the next line takes element 0.
  ASSERT_EQ(p.adapters.size(), 1u);
  EXPECT_EQ(p.adapters[0], (std::pair<std::string, sdk::AdapterState>{"x.ExampleClass", sdk::AdapterState::not_ready}));
  // The base turns interstitial fills off, so true here can come only from the file.
  EXPECT_TRUE(p.admob.at(AdFormat::interstitial).fills);
  EXPECT_DOUBLE_EQ(p.admob.at(AdFormat::interstitial).load_seconds, 2.5);
  EXPECT_FALSE(p.admob.at(AdFormat::rewarded).fills);  // from the base
  // The file has its own admob_units list, yet the base's rule for the medium tier still works:
  // the file's rules are added to the base's and do not replace them. The id differs from the one
  // used for the built-in names, as a rule matches on a part of it.
  EXPECT_FALSE(p.plan_for(AdFormat::banner, "a/tier-medium").fills);
  EXPECT_FALSE(p.plan_for(AdFormat::banner, "a/special").shows);
  EXPECT_DOUBLE_EQ(p.vexa.rewarded.show_seconds, 3);
  EXPECT_EQ(p.vexa.completion, sdk::VexaCompletion::unknown);
  EXPECT_TRUE(p.consent.required);
  EXPECT_DOUBLE_EQ(p.consent.answer_seconds, 1);
  EXPECT_FALSE(p.consent.consents);
  // The base-level counterpart: the built-in consent profile does consent, so the false above is
  // the effect of "do_not_consent" and not a value that each profile has.
  EXPECT_TRUE(sdk::profile_named("consent").consent.consents);
  EXPECT_TRUE(p.clicks);
  EXPECT_EQ(p.flaky_seed, 9u);
}

TEST(AdsProfile, DeviceReachabilityIsLeftToTheProbe) {
  // "device" is an accepted word that stores no value: the optional stays empty, unlike "carrier",
  // which sets one.
  EXPECT_FALSE(sdk::profile_from_json(R"({"reachability": "device"})", "x").reachability.has_value());
}

struct BadCase {
  const char* value;       // an --ads value, or JSON text when `json` is set
  bool json;
  const char* says;        // part of the one error line
};

TEST(AdsProfile, ABadNameOrFileIsOneErrorLine) {
  // The rows with json false go to read_ads_profile as they are and cover names and paths; the
  // others are written to a file first and cover its contents.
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
      // The row's index in the name gives each text a file of its own.
      value = folder.path() + "/bad" + std::to_string(i) + ".json";
      std::ofstream(value) << c.value;
    }
    try {
      // A call that returns is recorded as a non-fatal failure, so the remaining rows still run.
      // An exception of another type is not caught here and fails the whole test.
      sdk::read_ads_profile(value);
      ADD_FAILURE() << "accepted " << c.value;
    } catch (const sdk::AdsProfileError& e) {
      const std::string line = e.what();
      EXPECT_NE(line.find(c.says), std::string::npos) << line;
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
      // rfind from position 0 can match only at the very start, so this is a test for a prefix.
      EXPECT_EQ(line.rfind("--ads", 0), 0u) << line;
    }
  }
}

// The one error line of a refused profile text.
std::string refusal_of(const std::string& text) {
  // Only the profile's own error type counts as a refusal; anything else thrown passes through and
  // fails the calling test.
  try {
    sdk::profile_from_json(text, "p.json");
  } catch (const sdk::AdsProfileError& e) {
    return e.what();
  }
  // Holds none of the parts the callers look for, so a text taken by mistake fails their checks
  // and the word shows in the failure message.
  return "accepted";
}

// A row for a JSON text that must be refused. The text is a std::string and not a pointer because
// some rows join it at run time from kFourHundredDigits.
struct RefusedText {
  const char* name;
  std::string text;
  const char* says;
};

// Has no state of its own; it ties the row type to the test, and the three suites below run the
// same test over their own rows.
class RefusedTextTest : public ::testing::TestWithParam<RefusedText> {};

TEST_P(RefusedTextTest, IsOneErrorLineOfTheProfile) {
  const std::string line = refusal_of(GetParam().text);
  // The name given to refusal_of's profile must follow "--ads", so that the reader of the message
  // knows which profile is meant.
  EXPECT_EQ(line.rfind("--ads p.json", 0), 0u) << line;
  EXPECT_NE(line.find(GetParam().says), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

// An integer of about 1e400, past the largest double (about 1.8e308), written without an exponent.
const std::string kFourHundredDigits(400, '9');

// The size of numbers is judged before the settings are. "speed" alone is refused as an unknown
// setting, but with 1e400 under it the number is what gets reported, and -1e999 is reported as too
// large and not as out of range.
INSTANTIATE_TEST_SUITE_P(
    NumbersPastADouble, RefusedTextTest,
    ::testing::Values(RefusedText{"Exponent", R"({"init_seconds": 1e999})", "holds a number too large"},
                      RefusedText{"NegativeExponent", R"({"admob": {"banner": {"load_seconds": -1e999}}})",
                                  "holds a number too large"},
                      RefusedText{"FourHundredDigitSeed", "{\"flaky_seed\": " + kFourHundredDigits + "}",
                                  "holds a number too large"},
                      RefusedText{"FourHundredDigitsInAList", "{\"adapters\": [" + kFourHundredDigits + "]}",
                                  "holds a number too large"},
                      RefusedText{"UnderAnUnknownKey", R"({"speed": [1, 2, 1e400]})", "holds a number too large"}),
    testing_support::CaseName{});

INSTANTIATE_TEST_SUITE_P(
    KeysGivenTwice, RefusedTextTest,
    ::testing::Values(RefusedText{"AtTheTop", R"({"clicks": true, "clicks": false})",
                                  "the setting \"clicks\" is given twice in one object"},
                      RefusedText{"TheBase", R"({"base": "offline", "reachability": "lan", "base": "fill"})",
                                  "\"base\" is given twice"},
                      RefusedText{"AFormat", R"({"admob": {"banner": {"fills": false}, "banner": {}}})",
                                  "\"banner\" is given twice"},
                      RefusedText{"InAPlan", R"({"vexa": {"rewarded": {"show_seconds": 3, "show_seconds": 30}}})",
                                  "\"show_seconds\" is given twice"},
                      RefusedText{"InAListEntry", R"({"adapters": [{"name": "a"}, {"name": "b", "name": "c"}]})",
                                  "\"name\" is given twice"},
                      RefusedText{"SpelledWithAnEscape", R"({"clicks": true, "cl\u0069cks": false})",
                                  "\"clicks\" is given twice"}),
    testing_support::CaseName{});

// 1e308 still fits a double, so it gets past the check for numbers too large and must be stopped
// by the range of the setting. The last seed is 2 to the power 64, one more than the largest
// 64-bit unsigned value. A fraction such as 7.5 is refused, not rounded.
INSTANTIATE_TEST_SUITE_P(
    ValuesOutOfReach, RefusedTextTest,
    ::testing::Values(RefusedText{"ABannerThatRefreshesAtOnce", R"({"admob": {"banner": {"show_seconds": 0}}})",
                                  "admob.banner.show_seconds needs seconds from 1 to 600, not 0"},
                      RefusedText{"AnAdOfAges", R"({"admob": {"app_open": {"show_seconds": 1e308}}})",
                                  "admob.app_open.show_seconds needs seconds from 0.1 to 600, not 1e+308"},
                      RefusedText{"AStartUpOfAges", R"({"vexa": {"init_seconds": 1e308}})",
                                  "vexa.init_seconds needs seconds from 0 to 600, not 1e+308"},
                      RefusedText{"AFormOfAges", R"({"consent": {"answer_seconds": 1e308}})",
                                  "consent.answer_seconds needs seconds from 0 to 600"},
                      RefusedText{"ACloseOfAges", R"({"admob": {"rewarded": {"closable_after": 1e308}}})",
                                  "admob.rewarded.closable_after needs seconds from 0 to 600"},
                      RefusedText{"SecondsAsText", R"({"init_seconds": "5"})",
                                  "init_seconds needs seconds from 0 to 600, not a text"},
                      RefusedText{"SecondsAsAList", R"({"init_seconds": [[[5]]]})", "not a list"},
                      RefusedText{"ASeedOfAFraction", R"({"flaky_seed": 7.5})",
                                  "flaky_seed needs a whole number from 0 to 18446744073709551615, not 7.5"},
                      RefusedText{"ASeedPastTheTop", R"({"flaky_seed": 18446744073709551616})",
                                  "flaky_seed needs a whole number from 0 to 18446744073709551615"}),
    testing_support::CaseName{});

// Each duration of a profile file, the text that sets it ('@' for the value) and where it lands.
struct RangeCase {
  const char* name;
  const char* text;
  // Both bounds belong to the allowed range.
  double lowest;
  double highest;
  // Fetches the one field that the text sets, so the test also proves that the value lands in the
  // right place.
  std::function<double(const AdsProfile&)> read;
};

std::string with_value(const char* text, double value) {
  std::string out = text;
  // The text must hold an '@': without one, find gives npos and replace throws. The JSON library
  // writes a double so that it reads back as the same value, 0.1 as 0.1 and 1e308 as 1e+308, which
  // keeps the bounds exact.
  return out.replace(out.find('@'), 1, nlohmann::json(value).dump());
}

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

// Both ends are taken as written; a little past either end, and a number of ages, are refused.
TEST_P(RangeTest, HoldsItsEndsAndNothingPastThem) {
  const RangeCase& c = GetParam();
  // The two ends and the middle, for example 0.1, 600 and 300.05.
  for (const double inside : {c.lowest, c.highest, (c.lowest + c.highest) / 2})
    EXPECT_DOUBLE_EQ(c.read(sdk::profile_from_json(with_value(c.text, inside), "p.json")), inside) << inside;
  // Half of a positive bound lies below it (1 gives 0.5, 0.1 gives 0.05). Half of 0 would be 0
  // again and still allowed, so a small negative number is used there.
  const double below = c.lowest > 0 ? c.lowest / 2 : -0.001;
  for (const double outside : {below, c.highest + 0.5, 1e308, -1e308}) {
    const std::string line = refusal_of(with_value(c.text, outside));
    // The huge values of either sign must also get the range message, and not the one for numbers
    // too large.
    EXPECT_NE(line.find("needs seconds from"), std::string::npos) << outside << ": " << line;
  }
}

// The reference points into the profile, which must outlive it. The rows below copy a double out
// at once, while the temporary profile of the test still exists.
const AdPlan& admob_plan(const AdsProfile& p, AdFormat format) { return p.admob.at(format); }

// The lower bound depends on the setting: 1 for the show_seconds of a banner and of a unit rule,
// 0.1 for that of the full-screen formats here, and 0 for the other durations. Only the
// interstitial pace may go up to 3600. The unit rule is read at index 0, as its text names no base
// that would bring rules of its own.
INSTANTIATE_TEST_SUITE_P(
    Durations, RangeTest,
    ::testing::Values(
        RangeCase{"InitSeconds", R"({"init_seconds": @})", 0, 600, [](const AdsProfile& p) { return p.init_seconds; }},
        RangeCase{"LoadSeconds", R"({"admob": {"rewarded": {"load_seconds": @}}})", 0, 600,
                  [](const AdsProfile& p) { return admob_plan(p, AdFormat::rewarded).load_seconds; }},
        RangeCase{"InterstitialShowSeconds", R"({"admob": {"interstitial": {"show_seconds": @}}})", 0.1, 600,
                  [](const AdsProfile& p) { return admob_plan(p, AdFormat::interstitial).show_seconds; }},
        RangeCase{"AppOpenShowSeconds", R"({"admob": {"app_open": {"show_seconds": @}}})", 0.1, 600,
                  [](const AdsProfile& p) { return admob_plan(p, AdFormat::app_open).show_seconds; }},
        RangeCase{"RewardedInterstitialShowSeconds", R"({"admob": {"rewarded_interstitial": {"show_seconds": @}}})",
                  0.1, 600,
                  [](const AdsProfile& p) { return admob_plan(p, AdFormat::rewarded_interstitial).show_seconds; }},
        RangeCase{"ClosableAfter", R"({"admob": {"interstitial": {"closable_after": @}}})", 0, 600,
                  [](const AdsProfile& p) { return admob_plan(p, AdFormat::interstitial).closable_after; }},
        RangeCase{"BannerRefresh", R"({"admob": {"banner": {"show_seconds": @}}})", 1, 600,
                  [](const AdsProfile& p) { return admob_plan(p, AdFormat::banner).show_seconds; }},
        RangeCase{"BannerLoad", R"({"admob": {"banner": {"load_seconds": @}}})", 0, 600,
                  [](const AdsProfile& p) { return admob_plan(p, AdFormat::banner).load_seconds; }},
        RangeCase{"UnitRuleRefresh", R"({"admob_units": [{"contains": "tier", "show_seconds": @}]})", 1, 600,
                  [](const AdsProfile& p) { return p.admob_units.at(0).plan.show_seconds; }},
        RangeCase{"VexaInitSeconds", R"({"vexa": {"init_seconds": @}})", 0, 600,
                  [](const AdsProfile& p) { return p.vexa.init_seconds; }},
        RangeCase{"VexaRewardedShowSeconds", R"({"vexa": {"rewarded": {"show_seconds": @}}})", 0.1, 600,
                  [](const AdsProfile& p) { return p.vexa.rewarded.show_seconds; }},
        RangeCase{"VexaInterstitialLoadSeconds", R"({"vexa": {"interstitial": {"load_seconds": @}}})", 0, 600,
                  [](const AdsProfile& p) { return p.vexa.interstitial.load_seconds; }},
        RangeCase{"VexaInterstitialClosableAfter", R"({"vexa": {"interstitial": {"closable_after": @}}})", 0, 600,
                  [](const AdsProfile& p) { return p.vexa.interstitial.closable_after; }},
        RangeCase{"ConsentUpdateSeconds", R"({"consent": {"update_seconds": @}})", 0, 600,
                  [](const AdsProfile& p) { return p.consent.update_seconds; }},
        RangeCase{"ConsentAnswerSeconds", R"({"consent": {"answer_seconds": @}})", 0, 600,
                  [](const AdsProfile& p) { return p.consent.answer_seconds; }},
        RangeCase{"InterstitialPace", R"({"interstitial_pace_seconds": @})", 0, 3600,
                  [](const AdsProfile& p) { return p.interstitial_pace_seconds; }}),
    testing_support::CaseName{});

// A list of `entries` entries for `key`, each `entry`.
std::string list_text(const char* base, const char* key, const char* entry, std::size_t entries) {
  std::string text = std::string("{\"base\": \"") + base + "\", \"" + key + "\": [";
  // The separator goes before each entry but the first, since JSON allows no trailing comma. Two
  // entries E for "adapters" on "fill" give {"base": "fill", "adapters": [E, E]}.
  for (std::size_t i = 0; i < entries; ++i) text += (i ? ", " : "") + std::string(entry);
  return text + "]}";
}

struct ListCase {
  const char* name;
  const char* base;
  const char* key;
  const char* entry;
  // The number of entries the file itself may list: together they make exactly 100, which the row
  // with a base that has a rule of its own reaches with 99.
  std::size_t most;  // with the base's own entries
  std::function<std::size_t(const AdsProfile&)> count;
};

class ListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListTest, HoldsAHundredEntriesAtMost) {
  const ListCase& c = GetParam();
  // Compares the whole list in the finished profile with 100, whatever share of it came from the
  // base.
  EXPECT_EQ(c.count(sdk::profile_from_json(list_text(c.base, c.key, c.entry, c.most), "p.json")), 100u);
  // One entry more must be refused. For the row with 99 that is a file of 100 entries, which would
  // pass if the base's rule were not counted.
  const std::string line = refusal_of(list_text(c.base, c.key, c.entry, c.most + 1));
  EXPECT_NE(line.find(std::string(c.key) + " needs at most 100 entries"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListTest,
    ::testing::Values(ListCase{"Adapters", "fill", "adapters", R"({"name": "x.Adapter"})", 100,
                               [](const AdsProfile& p) { return p.adapters.size(); }},
                      ListCase{"UnitRules", "fill", "admob_units", R"({"contains": "tier"})", 100,
                               [](const AdsProfile& p) { return p.admob_units.size(); }},
                      ListCase{"UnitRulesBesideTheBases", "admob-nofill", "admob_units", R"({"contains": "tier"})", 99,
                               [](const AdsProfile& p) { return p.admob_units.size(); }}),
    testing_support::CaseName{});

// A row for a path that exists in some odd form, or leads nowhere. make is a plain function
// pointer, so the lambdas in the rows must capture nothing.
struct FileCase {
  const char* name;
  // Puts the file at the path; false when this user cannot.
  bool (*make)(const std::string& path);
  // The whole reason as it stands between the parentheses of the message, not just a part of it.
  const char* says;
};

class ProfileFileTest : public ::testing::TestWithParam<FileCase> {};

// None of these is read: each is refused at once with the reason, without waiting on it.
TEST_P(ProfileFileTest, IsRefusedWithTheReason) {
  testing_support::TempFolder folder;
  const std::string path = folder.file("odd.json");
  // What the system or the user's rights do not allow is skipped and not counted as a failure.
  // GTEST_SKIP also leaves the test, so nothing below runs without the file.
  if (!GetParam().make(path)) GTEST_SKIP() << "cannot make it here";
  try {
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here, so a reader that treated it as a plain file would hang this test.
    sdk::read_ads_profile(path);
    ADD_FAILURE() << "accepted";
  } catch (const sdk::AdsProfileError& e) {
    // The message is compared in full, so a change of its wording or punctuation has to be made
    // here as well.
    EXPECT_EQ(std::string(e.what()), "--ads: cannot read " + path + " (" + GetParam().says + ")");
  }
}

bool make_odd(testing_support::OddFile kind, const std::string& path) { return testing_support::make_odd_file(kind, path); }

// Valid JSON, padded to a byte more than a profile may have.
bool make_long_profile(const std::string& path) {
  // A good profile by itself, so only the length can be the reason for refusing it.
  std::string text = R"({"clicks": true})";
  // Blanks after the value are allowed in JSON, so the padding keeps the text valid. One byte past
  // the limit is the shortest length that must be refused.
  text.resize(sdk::kMostProfileBytes + 1, ' ');
  std::ofstream(path, std::ios::binary) << text;
  return true;
}

// The dangling link is the one row whose reason comes from the failed open itself, with the
// system's text for a missing file; the odd kinds before it are named by what they are. The last
// row spells the limit out as 1048576, so changing kMostProfileBytes means changing that text too.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileFileTest,
    ::testing::Values(
        FileCase{"Fifo", [](const std::string& p) { return make_odd(testing_support::OddFile::fifo, p); },
                 "is a FIFO, not a regular file"},
        FileCase{"Device", [](const std::string& p) { return make_odd(testing_support::OddFile::device, p); },
                 "is a device, not a regular file"},
        FileCase{"Socket", [](const std::string& p) { return make_odd(testing_support::OddFile::socket, p); },
                 "is a socket, not a regular file"},
        FileCase{"Folder", [](const std::string& p) { return make_odd(testing_support::OddFile::folder, p); },
                 "is a folder, not a regular file"},
        FileCase{"DanglingLink",
                 [](const std::string& p) { return make_odd(testing_support::OddFile::dangling_link, p); },
                 "open: No such file or directory"},
        FileCase{"LongerThanAMebibyte", make_long_profile, "is longer than 1048576 bytes"}),
    testing_support::CaseName{});

}  // namespace
