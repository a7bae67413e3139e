/*
 * Drives the sandbox consent step the way a game start would and checks what the player meets,
 * what the data folder keeps and what a later run makes of it. A ConsentRun asks for an update,
 * loads the form if one is available and shows it while the status is required, and its callbacks
 * append to notes, which the tests compare as a whole script. Callbacks arrive while the world is
 * stepped, so a test asks first, then calls run_for, then reads the notes. Two runs over one
 * scratch folder stand for two launches.
 */
#include "platform/sdk/sandbox_consent.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/platform/sdk/sdk_world.h"

namespace {

using sdk::ConsentStatus;
using sdk_testing::SdkWorld;

// The consent flow the game runs at start: update, and while the form is
// required, load it and show it.
struct ConsentRun : SdkWorld {
  using SdkWorld::SdkWorld;

  // The callbacks here and in load() capture this, so the run has to stay in place until stepping
  // has delivered them.
  void ask(sdk::DebugGeography geography = sdk::DebugGeography::eea) {
    sdk::ConsentRequestParameters parameters;
    parameters.debug.geography = geography;
    sdks.consent().update_consent_info(parameters, [this](const std::optional<sdk::FormError>& e) {
      notes.push_back(e ? "update failed " + e->message : "updated");
      if (!e && sdks.consent().is_form_available()) load();
    });
  }
  void load() {
    sdks.consent().load_form([this](std::shared_ptr<sdk::ConsentForm> form, const std::optional<sdk::FormError>& e) {
      // push_back returns void, so this return records the failure and leaves in one go; the form
      // is not touched after an error.
      if (e) return notes.push_back("load failed");
      notes.push_back(std::string("form loaded, ") + sdk::consent_status_name(sdks.consent().status()));
      // An answer leads back into load(), which notes the new status. By then it is obtained, so
      // this test fails and the chain of load, show, load ends.
      if (sdks.consent().status() == ConsentStatus::required)
        form->show([this](const std::optional<sdk::FormError>& shown) {
          notes.push_back(shown ? "show failed" : "answered");
          if (!shown) load();
        });
    });
  }

  std::vector<std::string> notes;
};

TEST(SandboxConsent, APlayerWhoAnsweredIsNotAskedAgainInTheNextRun) {
  sdk_testing::ScratchFolder folder;
  {
    // The inner scope destroys the first world before the second is built, so the file in the
    // folder is all that carries over.
    ConsentRun first(sdk::profile_named("consent"), folder.path());
    EXPECT_EQ(first.sdks.consent().status(), ConsentStatus::unknown);
    first.ask();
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
  // As long as both waits of the first run together (1 + 2.5 s), so a missing "answered" cannot be
  // put down to too little time.
  second.run_for(3.5);
  EXPECT_EQ(second.notes, (std::vector<std::string>{"updated", "form loaded, obtained"}));
  EXPECT_EQ(second.sdks.consent().status(), ConsentStatus::obtained);
}

std::string kept_answer(const std::string& folder) {
  std::ifstream in(folder + "/" + sdk::SandboxConsent::kFileName);
  // With exceptions off, a parse error gives a discarded value, which is not an object and so
  // reads as "none". The key is checked before the lookup because operator[] on a const json needs
  // it to exist.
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
  // In the two player cases the profile holds the opposite answer, so the answer found at the end
  // shows whose choice was used.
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
      // Hands the form to the player when the case has a player answer; otherwise the profile's
      // answer is given as time passes.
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
      // Two spaces, because the unit between format and event is empty in the joined text.
      EXPECT_TRUE(first.saw(std::string("consent consent_form  answered:") + c.answered)) << c.name;
      EXPECT_EQ(first.sdks.consent().status(), ConsentStatus::obtained) << c.name;
    }
    // kept_answer dumps the value as JSON, so a string comes back in its quotes.
    EXPECT_EQ(kept_answer(folder.path()), std::string("\"") + c.answered + "\"") << c.name;
    ConsentRun second(profile, folder.path());
    second.ask();
    second.run_for(3.5);
    // Obtained means that an answer exists, not that it was yes: a refusal ends in the same notes.
    EXPECT_EQ(second.notes, (std::vector<std::string>{"updated", "form loaded, obtained"})) << c.name;
  }
}

// A kept answer that cannot be read is no answer: the player is asked again.
TEST(SandboxConsent, AnUnreadableKeptAnswerAsksAgain) {
  // In turn: an answer of the wrong type, a word that is no known answer, valid JSON that is not
  // an object, and text that is not JSON.
  for (const char* kept : {"{\"answer\": 5}", "{\"answer\": \"perhaps\"}", "[1]", "{not json"}) {
    sdk_testing::ScratchFolder folder;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // run is set up.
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
  // Without a form to load the notes stop at "updated". A failed update leaves the status at
  // unknown, which differs from not_required.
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
    run.run_for(5);
    EXPECT_EQ(run.notes, c.notes) << c.profile;
    EXPECT_EQ(run.sdks.consent().status(), c.status) << c.profile;
  }
}

}  // namespace
