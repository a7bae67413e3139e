#include "platform/sdk/sandbox_consent.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/sdk/sdk_world.h"

namespace {

using sdk::ConsentStatus;
using sdk_testing::SdkWorld;

// The consent flow the game runs at start: update, and while the form is
// required, load it and show it.
struct ConsentRun : SdkWorld {
  using SdkWorld::SdkWorld;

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
      if (e) return notes.push_back("load failed");
      notes.push_back(std::string("form loaded, ") + sdk::consent_status_name(sdks.consent().status()));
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
  second.run_for(3.5);
  EXPECT_EQ(second.notes, (std::vector<std::string>{"updated", "form loaded, obtained"}));
  EXPECT_EQ(second.sdks.consent().status(), ConsentStatus::obtained);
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
    run.run_for(5);
    EXPECT_EQ(run.notes, c.notes) << c.profile;
    EXPECT_EQ(run.sdks.consent().status(), c.status) << c.profile;
  }
}

}  // namespace
