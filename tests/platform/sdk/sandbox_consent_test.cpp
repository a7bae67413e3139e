/*
 * Drives the sandbox consent flow over a data folder and checks what the player is asked, what is
 * logged and what stays on disk. ConsentRun chains the update, load and show callbacks and notes
 * each step, so most tests compare one list of notes after letting the world run. What carries
 * over between runs is the answer in the data folder: tests build one ConsentRun after another on
 * the same folder, or plant something there first. Planting has to come before the ConsentRun is
 * built, because a kept answer is read, and complained about, before ask is called.
 */
#include "platform/sdk/sandbox_consent.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/sdk/consent_answer_file.h"
#include "tests/support/forked_child.h"
#include "tests/platform/sdk/sdk_world.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using sdk::ConsentStatus;
using sdk_testing::SdkWorld;
using testing_support::OddFile;

// The consent flow the game runs at start: update, and while the form is
// required, load it and show it.
struct ConsentRun : SdkWorld {
  using SdkWorld::SdkWorld;

  // Only starts the flow: a test has to call run_for afterwards to let the callbacks arrive. The
  // default geography is the one in which the "consent" profile requires a form; with not_eea the
  // same profile ends as not_required.
  void ask(sdk::DebugGeography geography = sdk::DebugGeography::eea) {
    sdk::ConsentRequestParameters parameters;
    parameters.debug.geography = geography;
    sdks.consent().update_consent_info(parameters, [this](const std::optional<sdk::FormError>& e) {
      notes.push_back(e ? "update failed " + e->message : "updated");
      // The flow ends here after an error or when no form is available, which is why the "fill"
      // and "offline" cases leave a single note.
      if (!e && sdks.consent().is_form_available()) load();
    });
  }
  // Calls itself once more after an answer, and the status ends the loop: the first pass finds
  // required and shows the form, the second finds obtained and only notes it. A player who is
  // asked and answers therefore leaves four notes: updated, form loaded required, answered, form
  // loaded obtained. With a kept answer the first pass already finds obtained, leaving two.
  void load() {
    sdks.consent().load_form([this](std::shared_ptr<sdk::ConsentForm> form, const std::optional<sdk::FormError>& e) {
      if (e) return notes.push_back("load failed");
      notes.push_back(std::string("form loaded, ") + sdk::consent_status_name(sdks.consent().status()));
      if (sdks.consent().status() == ConsentStatus::required)
        form->show([this](const std::optional<sdk::FormError>& shown) {
          notes.push_back(shown ? "show failed" : "answered");
          // A form that failed to show is not loaded again, otherwise a lasting failure would
          // repeat without end.
          if (!shown) load();
        });
    });
  }

  // One entry per callback, in the order they came. The callbacks write here through a captured
  // this, so a ConsentRun must stay in place while any are pending.
  std::vector<std::string> notes;
};

TEST(SandboxConsent, APlayerWhoAnsweredIsNotAskedAgainInTheNextRun) {
  // The folder outlives both runs, while the inner block ends the first run before the second one
  // opens the same folder.
  sdk_testing::ScratchFolder folder;
  {
    ConsentRun first(sdk::profile_named("consent"), folder.path());
    EXPECT_EQ(first.sdks.consent().status(), ConsentStatus::unknown);
    first.ask();
    // Long enough for the update and the load, too short for the headless answer: the form is
    // caught while it is showing and the game is frozen.
    first.run_for(1);
    EXPECT_TRUE(first.sdks.game_frozen());
    EXPECT_EQ(first.sdks.shown_ad()->format, "consent_form");
    first.run_for(2.5);
    EXPECT_EQ(first.notes, (std::vector<std::string>{"updated", "form loaded, required", "answered",
                                                     "form loaded, obtained"}));
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/" + sdk::SandboxConsent::kFileName));
  }
  ConsentRun second(sdk::profile_named("consent"), folder.path());
  second.ask();
  // As long as both steps of the first run together (1 + 2.5), so a form shown by mistake would
  // have had time to appear and be answered, and would add notes.
  second.run_for(3.5);
  EXPECT_EQ(second.notes, (std::vector<std::string>{"updated", "form loaded, obtained"}));
  EXPECT_EQ(second.sdks.consent().status(), ConsentStatus::obtained);
}

// Gives the answer as JSON text, quotes included, so a kept consent compares equal to
// "\"consent\"". Parsing without exceptions turns a missing or broken file into a discarded value,
// which is no object and so gives "none".
std::string kept_answer(const std::string& folder) {
  std::ifstream in(folder + "/" + sdk::SandboxConsent::kFileName);
  const nlohmann::json kept = nlohmann::json::parse(in, nullptr, false);
  return kept.is_object() && kept.contains("answer") ? kept["answer"].dump() : "none";
}

struct AnswerCase {
  const char* name;
  bool profile_consents;                 // the headless answer
  std::optional<bool> player_consents;   // set: the player presses a button instead
  const char* answered;
};

// Either answer is kept and spares the player the form in the next run.
TEST(SandboxConsent, TheAnswerGivenIsKeptWhicheverItIs) {
  // In the player cases the profile holds the opposite answer, so the expected text can only come
  // from the button and not from the headless answer.
  const std::vector<AnswerCase> cases{
      {"headless consent", true, std::nullopt, "consent"},
      {"headless refusal", false, std::nullopt, "do_not_consent"},
      {"player refuses", true, false, "do_not_consent"},
      {"player consents", false, true, "consent"},
  };
  for (const AnswerCase& c : cases) {
    sdk_testing::ScratchFolder folder;
    sdk::AdsProfile profile = sdk::profile_named("consent");
    profile.consent.consents = c.profile_consents;
    {
      ConsentRun first(profile, folder.path());
      // Turns the headless answer off in the player cases; the form then stays up until
      // answer_consent_form is called.
      first.sdks.set_player_closes_ads(c.player_consents.has_value());
      EXPECT_FALSE(first.sdks.answer_consent_form(true)) << c.name << ": no form is showing yet";
      first.ask();
      first.run_for(1);
      ASSERT_TRUE(first.sdks.game_frozen()) << c.name;
      if (c.player_consents) {
        EXPECT_TRUE(first.sdks.answer_consent_form(*c.player_consents)) << c.name;
      }
      first.run_for(2.5);
      EXPECT_FALSE(first.sdks.game_frozen()) << c.name;
      EXPECT_TRUE(first.saw(std::string("consent consent_form  answered:") + c.answered)) << c.name;
      // Obtained means that an answer was given, not which one: a refusal ends in the same status
      // as consent.
      EXPECT_EQ(first.sdks.consent().status(), ConsentStatus::obtained) << c.name;
    }
    EXPECT_EQ(kept_answer(folder.path()), std::string("\"") + c.answered + "\"") << c.name;
    ConsentRun second(profile, folder.path());
    // This run is headless again, so a form shown by mistake would be answered and lengthen the
    // notes instead of leaving the run stuck.
    second.ask();
    second.run_for(3.5);
    EXPECT_EQ(second.notes, (std::vector<std::string>{"updated", "form loaded, obtained"})) << c.name;
  }
}

// A kept answer that cannot be read is no answer: the player is asked again.
TEST(SandboxConsent, AnUnreadableKeptAnswerAsksAgain) {
  // In turn: an answer that is not text, a text that is no known answer, valid JSON that is not an
  // object, and text that is not JSON.
  for (const char* kept : {"{\"answer\": 5}", "{\"answer\": \"perhaps\"}", "[1]", "{not json"}) {
    sdk_testing::ScratchFolder folder;
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // run below reads it.
    std::ofstream(folder.path() + "/" + sdk::SandboxConsent::kFileName) << kept;
    ConsentRun run(sdk::profile_named("consent"), folder.path());
    run.sdks.set_player_closes_ads(true);  // nobody answers
    run.ask();
    run.run_for(1);
    EXPECT_EQ(run.notes, (std::vector<std::string>{"updated", "form loaded, required"})) << kept;
  }
}

struct StatusCase {
  const char* profile;
  sdk::DebugGeography geography;
  std::vector<std::string> notes;
  ConsentStatus status;
};

TEST(SandboxConsent, WhetherThePlayerIsAskedComesFromTheProfile) {
  const std::vector<StatusCase> cases{
      {"fill", sdk::DebugGeography::eea, {"updated"}, ConsentStatus::not_required},
      {"consent", sdk::DebugGeography::not_eea, {"updated"}, ConsentStatus::not_required},
      {"consent", sdk::DebugGeography::eea, {"updated", "form loaded, required"}, ConsentStatus::required},
      {"offline", sdk::DebugGeography::eea, {"update failed Internet connection unavailable"}, ConsentStatus::unknown},
  };
  for (const StatusCase& c : cases) {
    ConsentRun run(sdk::profile_named(c.profile));
    run.sdks.set_player_closes_ads(true);  // nobody answers
    run.ask(c.geography);
    // Longer than the 3.5 in which a headless run is asked and answers, so a status still at
    // required shows that the form really waits for the player.
    run.run_for(5);
    EXPECT_EQ(run.notes, c.notes) << c.profile;
    EXPECT_EQ(run.sdks.consent().status(), c.status) << c.profile;
  }
}

// What a hostile or broken data folder may hold where a file of the consent
// form's goes: an odd thing, a regular file of some text, or a link to one.
struct Planted {
  // Selects which of the fields below counts: odd for a thing made by make_odd_file, text for the
  // contents of the file or of the link's target. The factory functions fill the unused kind with
  // fifo, which means nothing there.
  enum class What { odd, text, link_to_text } what;
  OddFile odd = OddFile::fifo;
  std::string text;

  static Planted odd_file(OddFile kind) { return {What::odd, kind, {}}; }
  static Planted file_of(std::string text) { return {What::text, OddFile::fifo, std::move(text)}; }
  static Planted link_to(std::string text) { return {What::link_to_text, OddFile::fifo, std::move(text)}; }

  static constexpr const char* kLinkedName = "elsewhere.json";

  // False where this user may not make it.
  bool plant(const testing_support::TempFolder& folder, const std::string& name) const {
    switch (what) {
      case What::odd: return testing_support::make_odd_file(odd, folder.file(name));
      case What::text: folder.write(name, text); return true;
      case What::link_to_text:
        folder.write(kLinkedName, text);
        // The target is a bare name, so the link resolves inside the scratch folder, next to the
        // link itself.
        return ::symlink(kLinkedName, folder.file(name).c_str()) == 0;
    }
    return false;
  }
};

struct KeptFileCase {
  const char* name;
  Planted planted;
  const char* reason;   // what the warning line says of it
  bool left_as_it_was;  // not a regular file: the answer is not kept over it
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const KeptFileCase& c, std::ostream* out) { *out << c.name; }

class SandboxConsentKeptFile : public ::testing::TestWithParam<KeptFileCase> {};

// A consent.json that holds no answer, whatever stands there, is one warning
// line and the player is asked again, without a hang or an abort; the answer
// is then kept over it only when it is a regular file (or a link to one, which
// is replaced whole and its file left alone).
TEST_P(SandboxConsentKeptFile, IsOneWarningAndThePlayerIsAskedAgain) {
  const KeptFileCase& c = GetParam();
  sdk_testing::ScratchFolder folder;
  const std::string path = folder.file(sdk::SandboxConsent::kFileName);
  if (!c.planted.plant(folder, sdk::SandboxConsent::kFileName)) GTEST_SKIP() << "cannot make " << c.name << " here";
  // symlink_status looks at the link itself, not at what it points to; status would report a
  // dangling link as not found.
  const fs::file_type planted = fs::symlink_status(path).type();
  ConsentRun run(sdk::profile_named("consent"), folder.path());
  // Checked before ask: the warning comes from building the run, and there must be exactly one.
  ASSERT_EQ(run.log.size(), 1u);
  EXPECT_EQ(run.log[0].level, engine::LogLevel::warning);
  EXPECT_NE(run.log[0].text.find(path), std::string::npos) << run.log[0].text;
  EXPECT_NE(run.log[0].text.find(c.reason), std::string::npos) << run.log[0].text;
  run.ask();
  run.run_for(1);
  EXPECT_EQ(run.notes, (std::vector<std::string>{"updated", "form loaded, required"}));
  run.run_for(2.5);
  EXPECT_TRUE(run.saw("consent consent_form  answered:consent"));
  if (c.left_as_it_was) {
    EXPECT_EQ(fs::symlink_status(path).type(), planted);
    // This error is about keeping the new answer and comes on top of the earlier warning about
    // reading the old one.
    EXPECT_EQ(run.count_log(engine::LogLevel::error), 1);
    EXPECT_TRUE(run.logged("Cannot keep the consent answer in " + path));
  } else {
    // Also holds for a planted link only if the link itself was replaced, since symlink_status
    // would still report a link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(kept_answer(folder.path()), "\"consent\"");
    EXPECT_EQ(run.count_log(engine::LogLevel::error), 0);
  }
  if (c.planted.what == Planted::What::link_to_text) {
    EXPECT_EQ(folder.read(Planted::kLinkedName), c.planted.text) << "the linked file was written through";
  }
}

// Leading blanks are valid JSON, so a reader without the limit would find a good answer here. The
// text is 21 bytes longer than the limit, with the whole answer past it, so the case passes only
// if the length itself is noticed.
const std::string kAnswerAtTheEnd = std::string(sdk::kMaxConsentFileBytes, ' ') + R"({"answer": "consent"})";

// The two NUL cases give their length (21 characters of JSON plus the NUL is 22, plus "garbage" is
// 29), because a string built from the bare literal would stop at the NUL; the second would then
// be a perfectly good answer. 1e999 is well-formed JSON but too large for a double, hence a reason
// other than "not JSON".
INSTANTIATE_TEST_SUITE_P(
    Cases, SandboxConsentKeptFile,
    ::testing::Values(KeptFileCase{"fifo", Planted::odd_file(OddFile::fifo), "a FIFO", true},
                      KeptFileCase{"device", Planted::odd_file(OddFile::device), "a device", true},
                      KeptFileCase{"socket", Planted::odd_file(OddFile::socket), "a socket", true},
                      KeptFileCase{"folder", Planted::odd_file(OddFile::folder), "a folder", true},
                      KeptFileCase{"dangling link", Planted::odd_file(OddFile::dangling_link), "No such file", true},
                      KeptFileCase{"too long", Planted::file_of(kAnswerAtTheEnd), "longer than 65536 bytes", false},
                      KeptFileCase{"not json", Planted::file_of("{not json"), "not JSON", false},
                      KeptFileCase{"nul in the answer", Planted::file_of(std::string("{\"answer\": \"consent\0\"}", 22)),
                                   "a NUL byte", false},
                      KeptFileCase{"nul after the answer",
                                   Planted::file_of(std::string("{\"answer\": \"consent\"}\0garbage", 29)), "a NUL byte",
                                   false},
                      KeptFileCase{"huge number", Planted::file_of(R"({"answer": 1e999})"), "number overflow", false},
                      KeptFileCase{"answer of a wrong type", Planted::file_of(R"({"answer": ["consent"]})"),
                                   "no \"answer\" text", false},
                      KeptFileCase{"unknown answer", Planted::file_of(R"({"answer": "perhaps"})"),
                                   "\"perhaps\" is not an answer of the form", false},
                      KeptFileCase{"link to a broken file", Planted::link_to("{not json"), "not JSON", false}),
    testing_support::CaseName{});

struct TemporaryCase {
  const char* name;
  Planted planted;  // at consent.json.new
  const char* reason;
};

void PrintTo(const TemporaryCase& c, std::ostream* out) { *out << c.name; }

class SandboxConsentTemporary : public ::testing::TestWithParam<TemporaryCase> {};

// The answer is written to consent.json.new first: something odd there is
// refused with one error line, never followed, written through or waited on.
TEST_P(SandboxConsentTemporary, IsRefusedAndLeftAsItWas) {
  const TemporaryCase& c = GetParam();
  sdk_testing::ScratchFolder folder;
  const std::string temporary = std::string(sdk::SandboxConsent::kFileName) + ".new";
  if (!c.planted.plant(folder, temporary)) GTEST_SKIP() << "cannot make " << c.name << " here";
  const fs::file_type planted = fs::symlink_status(folder.file(temporary)).type();
  ConsentRun run(sdk::profile_named("consent"), folder.path());
  run.ask();
  run.run_for(3.5);
  EXPECT_TRUE(run.saw("consent consent_form  answered:consent"));
  // The error is the only line: a consent.json that is simply absent, as on a first run, earns no
  // warning.
  ASSERT_EQ(run.log.size(), 1u);
  EXPECT_EQ(run.log[0].level, engine::LogLevel::error);
  EXPECT_NE(run.log[0].text.find("Cannot keep the consent answer in " + folder.file(sdk::SandboxConsent::kFileName)),
            std::string::npos)
      << run.log[0].text;
  EXPECT_NE(run.log[0].text.find(c.reason), std::string::npos) << run.log[0].text;
  EXPECT_EQ(fs::symlink_status(folder.file(temporary)).type(), planted);
  // Asks about the name itself, so even a dangling link left at consent.json would fail the test.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file(sdk::SandboxConsent::kFileName))));
  if (c.planted.what == Planted::What::link_to_text) {
    EXPECT_EQ(folder.read(Planted::kLinkedName), c.planted.text) << "the linked file was written through";
  }
}

// A dangling link is refused here as "a link", whereas at consent.json it is "No such file":
// reading follows a link to its target, writing the temporary file refuses any link.
INSTANTIATE_TEST_SUITE_P(
    Cases, SandboxConsentTemporary,
    ::testing::Values(TemporaryCase{"fifo", Planted::odd_file(OddFile::fifo), "a FIFO"},
                      TemporaryCase{"device", Planted::odd_file(OddFile::device), "a device"},
                      TemporaryCase{"socket", Planted::odd_file(OddFile::socket), "a socket"},
                      TemporaryCase{"folder", Planted::odd_file(OddFile::folder), "a folder"},
                      TemporaryCase{"dangling link", Planted::odd_file(OddFile::dangling_link), "a link"},
                      TemporaryCase{"link to a file", Planted::link_to("the player's own file"), "a link"}),
    testing_support::CaseName{});

// A full disk (a file size limit in a child process) while the answer is
// written leaves no consent.json at all, rather than half of one, and says so.
TEST(SandboxConsent, AnAnswerThatCannotBeWrittenWholeIsNotKeptAtAll) {
  sdk_testing::ScratchFolder folder;
  // The limit holds for a whole process, so it is set in a child to spare the test runner. The
  // child's log is out of reach from here and comes back as text, one line per entry.
  const auto said = testing_support::answer_of_child([&] {
    ConsentRun run(sdk::profile_named("consent"), folder.path());
    run.ask();
    run.run_for(1);
    // Set while the form is showing, so it strikes the write of the answer; ten bytes cannot hold
    // even {"answer":"consent"}, which takes 20. Where no limit can be set, the returned text has
    // no line break and the count below fails with that text as its message.
    if (!testing_support::limit_file_size(10)) return std::string("no file size limit");
    run.run_for(2.5);
    testing_support::limit_file_size(std::nullopt);
    std::string lines;
    for (const auto& line : run.log) lines += line.text + "\n";
    return lines;
  });
  ASSERT_TRUE(said.has_value()) << "the child died";
  EXPECT_EQ(std::count(said->begin(), said->end(), '\n'), 1) << *said;
  EXPECT_NE(said->find("Cannot keep the consent answer in " + folder.file(sdk::SandboxConsent::kFileName)),
            std::string::npos)
      << *said;
  EXPECT_NE(said->find("File too large"), std::string::npos) << *said;
  EXPECT_FALSE(fs::exists(folder.file(sdk::SandboxConsent::kFileName)));
  // The partly written temporary file has to be gone too, not just kept from becoming
  // consent.json.
  EXPECT_FALSE(fs::exists(folder.file(std::string(sdk::SandboxConsent::kFileName) + ".new")));
}

}  // namespace
