// A few hundred consent.json contents made, always the same way, from valid
// ones by what a crash, a disk or a curious player may do to them: cut short,
// bytes changed, NUL bytes and broken UTF-8 put in, nested deep, numbers too
// large for any machine, values of the wrong type, too long. The game reads
// each without throwing, with one warning for each it cannot take, and takes
// only the form's own two answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/excerpt.h"
#include "platform/net/reachability.h"
#include "platform/sdk/consent_answer_file.h"
#include "platform/sdk/sandbox_clock.h"
#include "platform/sdk/sandbox_consent.h"
#include "platform/sdk/sandbox_parts.h"
#include "platform/sdk/sandbox_plans.h"
#include "tests/platform/sdk/sdk_world.h"
#include "tests/support/harness.h"

namespace {

enum class Verdict {
  take,            // the answer must be taken
  refuse,          // no answer may be taken
  take_or_refuse,  // either, but an answer taken is the original's
};

struct Mutant {
  std::string text;
  Verdict verdict;
  std::optional<bool> consents;  // the original's answer
};

struct Original {
  std::string text;
  bool consents;
  std::string answer_member;  // the text of the "answer" member in it, key to value
};

const std::vector<Original>& originals() {
  static const std::vector<Original> all{
      {R"({"answer": "consent", "time": "2024-05-01T12:00:00.250Z"})", true, R"("answer": "consent")"},
      {"{\"time\":\"2024-05-01T12:00:00.250Z\",\"answer\":\"do_not_consent\"}\n", false, R"("answer":"do_not_consent")"},
      {"\n  {\n    \"answer\" : \"consent\"\n  }\n", true, R"("answer" : "consent")"},
  };
  return all;
}

// A fixed seed: every run tries the same contents.
class Dice {
 public:
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
  char byte() { return static_cast<char>(engine_() & 0xff); }

 private:
  std::mt19937 engine_{20240501};
};

bool is_json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void add_cut_short(std::vector<Mutant>& out) {
  for (const Original& o : originals())
    for (std::size_t length = 0; length <= o.text.rfind('}'); ++length)
      out.push_back({o.text.substr(0, length), Verdict::refuse, o.consents});
}

// A byte changed inside the answer member spoils it (but for one blank for
// another); elsewhere it may leave the file readable, with its own answer.
void add_changed_bytes(std::vector<Mutant>& out, Dice& dice) {
  for (int i = 0; i < 120; ++i) {
    const Original& o = originals()[dice.below(originals().size())];
    const std::size_t at = dice.below(o.text.size());
    std::string text = o.text;
    do text[at] = dice.byte();
    while (text[at] == o.text[at]);
    const std::size_t member = o.text.find(o.answer_member);
    const bool in_member = at >= member && at < member + o.answer_member.size();
    const bool blank_for_blank = is_json_space(o.text[at]) && is_json_space(text[at]);
    out.push_back({text, in_member && !blank_for_blank ? Verdict::refuse : Verdict::take_or_refuse, o.consents});
  }
}

void add_nul_bytes(std::vector<Mutant>& out, Dice& dice) {
  for (int i = 0; i < 30; ++i) {
    const Original& o = originals()[dice.below(originals().size())];
    std::string text = o.text;
    text.insert(dice.below(text.size() + 1), 1, '\0');
    out.push_back({text, Verdict::refuse, o.consents});
  }
  // After the whole answer, where a reader that stops at a NUL would not look.
  for (const Original& o : originals()) out.push_back({o.text + '\0' + "garbage", Verdict::refuse, o.consents});
}

// Broken UTF-8 inside the strings of a valid answer.
void add_broken_utf8(std::vector<Mutant>& out, Dice& dice) {
  const std::vector<std::string> broken{"\xff", "\xfe", "\x80", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
  for (int i = 0; i < 35; ++i) {
    const Original& o = originals()[dice.below(originals().size())];
    std::vector<std::size_t> inside_strings;
    bool in_string = false;
    for (std::size_t at = 0; at < o.text.size(); ++at) {
      if (o.text[at] == '"') in_string = !in_string;
      else if (in_string) inside_strings.push_back(at);
    }
    std::string text = o.text;
    text.insert(inside_strings[dice.below(inside_strings.size())], broken[dice.below(broken.size())]);
    out.push_back({text, Verdict::refuse, o.consents});
  }
}

std::string repeated(const std::string& part, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += part;
  return out;
}

void add_deep_nesting(std::vector<Mutant>& out) {
  for (std::size_t depth : {1u, 2u, 10u, 100u, 1000u}) {
    out.push_back({R"({"answer": )" + repeated("[", depth) + repeated("]", depth) + "}", Verdict::refuse, true});
    out.push_back({repeated("[", depth) + R"({"answer": "consent"})" + repeated("]", depth), Verdict::refuse, true});
    // An answer inside the answer: one level deeper than the form's own.
    out.push_back(
        {repeated(R"({"answer": )", depth + 1) + R"("consent")" + repeated("}", depth + 1), Verdict::refuse, true});
    out.push_back({repeated("[", depth), Verdict::refuse, true});
    out.push_back({R"({"answer": "consent", "time": )" + repeated("{\"a\":", depth) + "1" + repeated("}", depth) + "}",
                   Verdict::take_or_refuse, true});
  }
  // As deep as the length bound lets a file go.
  const std::size_t deepest = sdk::kMaxConsentFileBytes / 2 - 16;
  out.push_back({repeated("[", deepest) + R"({"answer": "consent"})" + repeated("]", deepest), Verdict::refuse, true});
}

void add_huge_numbers(std::vector<Mutant>& out) {
  const std::string digits = "9" + std::string(399, '7');
  for (const std::string& number :
       {std::string("1e999"), std::string("-1e999"), std::string("1e-999"), digits, "-" + digits, digits + ".5",
        "0." + digits + "e99999999999999999999"}) {
    out.push_back({R"({"answer": )" + number + "}", Verdict::refuse, true});
    out.push_back({R"({"answer": "consent", "time": )" + number + "}", Verdict::take_or_refuse, true});
  }
}

void add_wrong_types(std::vector<Mutant>& out) {
  for (const char* answer : {"true", "false", "null", "0", "-1", "1.5", "[]", "{}", R"(["consent"])",
                             R"({"answer": "consent"})", R"("CONSENT")", R"("consent ")", R"(" consent")",
                             R"("Consent")", R"("do-not-consent")", R"("")", R"("consent\u0000")"})
    out.push_back({std::string(R"({"answer": )") + answer + "}", Verdict::refuse, true});
  for (const char* whole : {R"("consent")", "consent", "5", "null", "[]", "true", "", "{}", R"({"Answer": "consent"})",
                            R"([{"answer": "consent"}])"})
    out.push_back({whole, Verdict::refuse, true});
}

void add_random_bytes(std::vector<Mutant>& out, Dice& dice) {
  for (int i = 0; i < 50; ++i) {
    std::string text(1 + dice.below(100), ' ');
    for (char& c : text) c = dice.byte();
    out.push_back({text, Verdict::refuse, true});
  }
}

// Other spellings of the same answers.
void add_valid_ones(std::vector<Mutant>& out) {
  for (const Original& o : originals()) out.push_back({o.text, Verdict::take, o.consents});
  out.push_back({R"({"answer": "\u0063onsent"})", Verdict::take, true});
  out.push_back({R"({"extra": [1, {"x": null}], "answer": "do_not_consent"})", Verdict::take, false});
  out.push_back({"\t\r\n{\"answer\"\t:\r\"consent\"}\r\n", Verdict::take, true});
}

std::vector<Mutant> mutants() {
  Dice dice;
  std::vector<Mutant> out;
  add_valid_ones(out);
  add_cut_short(out);
  add_changed_bytes(out, dice);
  add_nul_bytes(out, dice);
  add_broken_utf8(out, dice);
  add_deep_nesting(out);
  add_huge_numbers(out);
  add_wrong_types(out);
  add_random_bytes(out, dice);
  return out;
}

void expect_verdict(const Mutant& m, const sdk::KeptConsentAnswer& kept) {
  switch (m.verdict) {
    case Verdict::take: EXPECT_EQ(kept.consents, m.consents) << kept.trouble; break;
    case Verdict::refuse: EXPECT_EQ(kept.consents, std::nullopt); break;
    case Verdict::take_or_refuse:
      if (kept.consents) {
        EXPECT_EQ(kept.consents, m.consents) << "an answer it never held";
      }
      break;
  }
  EXPECT_EQ(kept.trouble.empty(), kept.consents.has_value()) << kept.trouble;
}

// The sandbox consent service on its own, without the ad networks and their
// callback thread, so that hundreds of them are made in a moment.
struct ConsentAlone {
  ConsentAlone() { h.world.service<net::NetworkReachability>().set(net::Reachability::local_area_network); }

  // Whether the player is asked, once the consent information is updated, with
  // what is kept in `folder`.
  sdk::ConsentStatus status_after_update(const std::string& folder) {
    auto consent = std::make_shared<sdk::SandboxConsent>(parts, folder);
    sdk::ConsentRequestParameters in_the_eea;
    in_the_eea.debug.geography = sdk::DebugGeography::eea;
    consent->update_consent_info(in_the_eea, [](const std::optional<sdk::FormError>&) {});
    clock.advance(plans.profile().consent.update_seconds);
    return consent->status();
  }

  testing_support::Harness h;
  sdk::FrameThread frame_thread{h.world};
  sdk::SandboxClock clock;
  sdk::FullScreenStage stage;
  sdk::SandboxPlans plans{sdk::profile_named("consent")};
  sdk::SandboxParts parts{frame_thread, clock, stage, h.world.service<net::NetworkReachability>(), plans,
                          sdk::Delivery::lockstep};
};

// Every content through the file and the game, and the length bound at its
// edge: nothing throws, the player who kept a good answer is not asked again,
// and each file the game cannot take is one warning.
TEST(ConsentAnswerFuzz, TheGameTakesOnlyGoodAnswersFromTheFileAndWarnsOnceForABadOne) {
  const std::string answer = R"({"answer": "consent"})";
  std::vector<Mutant> tried = mutants();
  tried.push_back({answer + std::string(sdk::kMaxConsentFileBytes - answer.size(), ' '), Verdict::take, true});
  tried.push_back({answer + std::string(sdk::kMaxConsentFileBytes - answer.size() + 1, ' '), Verdict::refuse, true});
  sdk_testing::ScratchFolder folder;
  const std::string path = folder.file(sdk::SandboxConsent::kFileName);
  ConsentAlone game;
  for (const Mutant& m : tried) {
    SCOPED_TRACE(engine::excerpt(m.text));
    // A new file each time: one rewritten in place is flushed at every close.
    std::filesystem::remove(path);
    folder.write(sdk::SandboxConsent::kFileName, m.text);
    const sdk::KeptConsentAnswer kept = sdk::read_consent_answer(path);
    expect_verdict(m, kept);
    game.h.log.clear();
    const sdk::ConsentStatus status = game.status_after_update(folder.path());
    EXPECT_EQ(status, kept.consents ? sdk::ConsentStatus::obtained : sdk::ConsentStatus::required);
    EXPECT_EQ(game.h.count_log(engine::LogLevel::warning), kept.consents ? 0 : 1);
    EXPECT_EQ(game.h.log.size(), kept.consents ? 0u : 1u);
  }
}

}  // namespace
