// The consent flow at start: update, and while consent is required, load the
// form, show it and load it again; an error at any step is written once and
// ends the flow.
#include "ads/GDPR_Manager.h"

#include "ads/ConsentGate.h"
#include "platform/sdk/consent_answer_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/object.h"
#include "tests/platform/sdk/sdk_world.h"
#include "tests/support/case_name.h"

namespace {

using sdk::ConsentStatus;
using sdk::FormError;
using sdk_testing::SdkWorld;

// A consent service that answers at once and fails at the step it is told to.
struct ScriptedConsent : sdk::ConsentSdk, std::enable_shared_from_this<ScriptedConsent> {
  // Holds its service by reference, so the service must outlive each form it hands out; the test
  // fixture's shared pointer sees to that.
  struct Form : sdk::ConsentForm {
    explicit Form(ScriptedConsent& service) : service(service) {}
    void show(sdk::FormErrorHandler on_dismissed) override {
      service.calls.push_back("show");
      // A failed show returns before the status changes, so consent is still required when the
      // error reaches the manager.
      if (service.fail_at == "show") return on_dismissed(FormError{4, "cannot show"});
      // The status moves on before the dismissal is reported, because the handler runs inside this
      // call and goes on to load again, and that load is judged by the new status.
      service.current = service.after_answers.empty() ? ConsentStatus::obtained : service.after_answers.front();
      if (!service.after_answers.empty()) service.after_answers.erase(service.after_answers.begin());
      on_dismissed(std::nullopt);
    }
    ScriptedConsent& service;
  };

  // Every handler here is called before the method returns, so update, load, show and the next
  // load run nested in one call, with no time passing between them.
  void update_consent_info(const sdk::ConsentRequestParameters& parameters, sdk::FormErrorHandler on_updated) override {
    calls.push_back("update");
    asked_with = parameters;
    on_updated(fail_at == "update" ? std::optional(FormError{2, "cannot update"}) : std::nullopt);
  }
  bool is_form_available() const override { return available; }
  ConsentStatus status() const override { return current; }
  void load_form(sdk::FormLoadHandler on_loaded) override {
    calls.push_back("load");
    // A failed load hands over a null form together with the error; a successful one hands over a
    // form and no error.
    if (fail_at == "load") return on_loaded(nullptr, FormError{1, "cannot load"});
    on_loaded(std::make_shared<Form>(*this), std::nullopt);
  }
  bool privacy_options_required() const override { return available; }
  // Only the call is recorded: the status stays as it was, and no failure can be scripted for this
  // step.
  void show_privacy_options_form(sdk::FormErrorHandler on_dismissed) override {
    calls.push_back("privacy_options");
    on_dismissed(std::nullopt);
  }

  // The step that fails: update, load or show. Left unset it matches none of them, and the whole
  // flow succeeds.
  std::string fail_at;
  bool available = true;
  ConsentStatus current = ConsentStatus::required;
  // Used up from the front, one for each form shown without an error.
  std::vector<ConsentStatus> after_answers;  // the status after each answer; then obtained
  sdk::ConsentRequestParameters asked_with;
  std::vector<std::string> calls;
};

// The world and the scripted service of one test. A test sets the service's fields before calling
// start(), since the flow is over when start() returns.
struct GdprTest : ::testing::Test {
  GDPR_Manager& start() {
    auto& manager = w.object("GDPR").add<GDPR_Manager>();
    // The service must be in place before the step, which is when the manager first asks it. As
    // the service answers at once, this single step carries the flow to its end.
    manager.consent_service = service;
    w.step();
    return manager;
  }
  SdkWorld w{sdk::profile_named("fill")};
  std::shared_ptr<ScriptedConsent> service = std::make_shared<ScriptedConsent>();
};

TEST_F(GdprTest, AsksAsAPlayerInTheEeaWhoIsNotUnderTheAgeOfConsent) {
  start();
  EXPECT_EQ(service->asked_with.debug.geography, sdk::DebugGeography::eea);
  EXPECT_TRUE(service->asked_with.debug.test_device_ids.empty());
  EXPECT_FALSE(service->asked_with.under_age_of_consent);
}

TEST_F(GdprTest, TheCycleEndsWhenALoadedFormFindsConsentNoLongerRequired) {
  start();
  // The second load finds the status obtained, so its form is not shown and the cycle stops there.
  EXPECT_EQ(service->calls, (std::vector<std::string>{"update", "load", "show", "load"}));
  EXPECT_EQ(w.count_log(engine::LogLevel::error), 0);
  EXPECT_TRUE(ConsentGate::of(w.world).is_open());
}

TEST_F(GdprTest, AsItIsMadeItHoldsTheAdsBackUntilConsentIsSettled) {
  // No step is made, so the gate must already be closed by adding the component, before any
  // consent request has gone out.
  w.object("GDPR").add<GDPR_Manager>().consent_service = service;
  EXPECT_FALSE(ConsentGate::of(w.world).is_open());
}

TEST_F(GdprTest, WhileConsentStaysRequiredTheFormIsShownAgain) {
  // The first two answers leave consent required and the third, with the list empty, gives
  // obtained: three shows, each followed by a load, after the first load.
  service->after_answers = {ConsentStatus::required, ConsentStatus::required};
  start();
  EXPECT_EQ(service->calls, (std::vector<std::string>{"update", "load", "show", "load", "show", "load", "show", "load"}));
}

struct StatusCase {
  const char* name;
  bool available;
  ConsentStatus status;
  std::vector<std::string> calls;
};

// Takes its parameter through the interface class, because GdprTest already derives from the test
// base class and TestWithParam would bring in a second one.
struct WithoutRequiredConsent : GdprTest, ::testing::WithParamInterface<StatusCase> {};

TEST_P(WithoutRequiredConsent, AFormMayBeLoadedButIsNeverShown) {
  service->available = GetParam().available;
  service->current = GetParam().status;
  start();
  EXPECT_EQ(service->calls, GetParam().calls);
  EXPECT_TRUE(ConsentGate::of(w.world).is_open()) << "no answer is needed";
}

// With no form available the flow ends after the update even though consent is required; in the
// other cases one form is loaded and then left unshown.
INSTANTIATE_TEST_SUITE_P(
    Statuses, WithoutRequiredConsent,
    ::testing::Values(StatusCase{"NoFormAvailable", false, ConsentStatus::required, {"update"}},
                      StatusCase{"NotRequired", true, ConsentStatus::not_required, {"update", "load"}},
                      StatusCase{"Obtained", true, ConsentStatus::obtained, {"update", "load"}},
                      StatusCase{"Unknown", true, ConsentStatus::unknown, {"update", "load"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
  const char* step;
  const char* line;
  std::vector<std::string> calls;
};

struct AnErrorAtAStep : GdprTest, ::testing::WithParamInterface<ErrorCase> {};

TEST_P(AnErrorAtAStep, IsWrittenOnceAndStopsTheFlow) {
  service->fail_at = GetParam().step;
  start();
  // A further second of frames would bring out a retry or a repeated error line.
  w.run_for(1);
  EXPECT_EQ(service->calls, GetParam().calls);
  // Asserted, because the search below is dereferenced and needs an error line to find.
  ASSERT_EQ(w.count_log(engine::LogLevel::error), 1);
  const auto error = std::find_if(w.log.begin(), w.log.end(),
                                  [](const auto& l) { return l.level == engine::LogLevel::error; });
  EXPECT_EQ(error->text, GetParam().line);
  EXPECT_TRUE(ConsentGate::of(w.world).is_open()) << "the flow has ended";
}

// Each line ends with the error's code and message, so FormError{2, "cannot update"} reads "2:
// cannot update". The calls stop at the step that failed.
INSTANTIATE_TEST_SUITE_P(
    Steps, AnErrorAtAStep,
    ::testing::Values(ErrorCase{"update", "Consent information update failed: 2: cannot update", {"update"}},
                      ErrorCase{"load", "Consent form load failed: 1: cannot load", {"update", "load"}},
                      ErrorCase{"show", "Consent form show failed: 4: cannot show", {"update", "load", "show"}}),
    [](const auto& info) { return std::string(info.param.step); });

// The sandbox service of the "consent" profile: the form is up on the phone's
// screen, the game frozen behind it, until the headless player answers it.
TEST(GdprWithTheSandbox, ShowsTheFormOnceAndEndsWhenItIsAnswered) {
  SdkWorld w(sdk::profile_named("consent"));
  w.object("GDPR").add<GDPR_Manager>();
  w.run_for(0.7);  // update and load, 0.3 s each
  ASSERT_TRUE(w.sdks.game_frozen());
  EXPECT_EQ(w.sdks.shown_ad()->network, sdk::kConsentService);
  // The form came up at about 0.6 s, so the answer falls near 2.6 s and the second load ends near
  // 2.9 s, inside the 3.2 s run by now.
  w.run_for(2.5);  // answered after 2 s, then loaded again
  EXPECT_FALSE(w.sdks.game_frozen());
  EXPECT_EQ(w.sdks.consent().status(), ConsentStatus::obtained);
  const std::vector<std::string> events = w.ad_events();
  // An event line gives network, format, unit and event; the consent form has no unit, which
  // leaves two spaces in a row.
  const auto seen = [&](const std::string& e) { return std::count(events.begin(), events.end(), "consent consent_form  " + e); };
  EXPECT_EQ(seen("update"), 1);
  EXPECT_EQ(seen("show_form"), 1);
  EXPECT_EQ(seen("answered:consent"), 1);
  EXPECT_EQ(seen("load_form"), 2);
  EXPECT_EQ(w.count_log(engine::LogLevel::error), 0);
}

TEST(GdprWithTheSandbox, OfflineTheUpdateErrorIsWrittenAndNothingMoreIsAsked) {
  sdk::AdsProfile profile = sdk::profile_named("consent");
  profile.reachability = net::Reachability::not_reachable;
  SdkWorld w(profile);
  w.object("GDPR").add<GDPR_Manager>();
  w.run_for(2);
  EXPECT_EQ(w.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(w.logged("Consent information update failed: 2: Internet connection unavailable"));
  EXPECT_FALSE(w.saw("consent consent_form  load_form"));
}

TEST(GdprWithTheSandbox, AnAnswerThatFindsTheManagerGoneIsSkippedWithAWarning) {
  SdkWorld w(sdk::profile_named("consent"));
  w.object("GDPR").add<GDPR_Manager>();
  // One step sends the update, whose answer takes 0.3 s, so the manager is destroyed while that
  // answer is still on its way.
  w.step();
  w.world.destroy(*w.world.find("GDPR"));
  w.run_for(1);
  EXPECT_TRUE(w.logged("Consent answer skipped: its manager is gone"));
  EXPECT_FALSE(w.saw("consent consent_form  load_form"));
}

// "Privacy choices": the form comes up again on the player's word, and the new
// answer replaces the kept one; where the form is never asked it is not offered.
struct PrivacyCase {
  const char* name;
  const char* profile;
  bool offered;
};

class PrivacyChoices : public ::testing::TestWithParam<PrivacyCase> {};

TEST_P(PrivacyChoices, OpenTheFormAgainWhereItIsAskedAndKeepTheNewAnswer) {
  // Declared before the world, so that the folder is still there while the world that writes to it
  // is torn down.
  sdk_testing::ScratchFolder folder;
  SdkWorld w(sdk::profile_named(GetParam().profile), folder.path());
  auto& manager = w.object("GDPR").add<GDPR_Manager>();
  // Update, load, answer and second load take about 2.9 s in the "consent" profile.
  w.run_for(3);  // asked, answered with consent, loaded again
  ASSERT_FALSE(w.sdks.game_frozen());
  EXPECT_EQ(manager.PrivacyChoicesOffered(), GetParam().offered);
  if (!GetParam().offered) return;
  manager.ShowPrivacyChoices();
  w.step();
  ASSERT_TRUE(w.sdks.game_frozen());
  EXPECT_EQ(w.sdks.shown_ad()->network, sdk::kConsentService);
  // Answered here by the test, with a refusal, instead of waiting for the headless player, who
  // would consent.
  EXPECT_TRUE(w.sdks.answer_consent_form(false));
  w.step(2);
  EXPECT_FALSE(w.sdks.game_frozen());
  EXPECT_TRUE(w.saw("consent consent_form  answered:do_not_consent"));
  const sdk::KeptConsentAnswer kept = sdk::read_consent_answer(folder.path() + "/consent.json");
  ASSERT_TRUE(kept.consents.has_value());
  // The first answer was consent, so a refusal in the file shows that the new answer has replaced
  // it.
  EXPECT_FALSE(*kept.consents);
  EXPECT_EQ(w.count_log(engine::LogLevel::error), 0);
  EXPECT_TRUE(ConsentGate::of(w.world).is_open()) << "the ads go on, with the new answer";
}

INSTANTIATE_TEST_SUITE_P(Profiles, PrivacyChoices,
                         ::testing::Values(PrivacyCase{"WhereConsentIsAsked", "consent", true},
                                           PrivacyCase{"WhereItIsNever", "fill", false}),
                         testing_support::CaseName{});

}  // namespace
