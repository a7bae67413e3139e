// Consent before ads: where the player must answer the consent form, neither
// network hears of the game (no start-up, no load of app-open, banner or
// rewarded ads) before the answer; the requests made before it wait and are
// made once it comes, none lost.
#include "ads/ConsentGate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/GDPR_Manager.h"
#include "tests/ads/admob_world.h"
#include "tests/support/case_name.h"

namespace {

using sdk_testing::SdkWorld;

// The records of a run as the splash scene makes them, in one build.
struct ConsentRun : SdkWorld {
  explicit ConsentRun(const sdk::AdsProfile& profile) : SdkWorld(profile) {
    world.build([&] {
      auto& manager = object("AdsProvider").add<AdmobAdsManager>();
      manager.AndroidAdmob_ID = admob_testing::test_ids("prod");
      object("AppOpenManager").add<appOpenManager>().Admob_App_Open = "prod/app-open";
      object("GDPR").add<GDPR_Manager>();
    });
  }

  // Where in the ad events `event` first comes, or -1.
  int first(const std::string& event) const {
    const std::vector<std::string> all = ad_events();
    const auto at = std::find(all.begin(), all.end(), event);
    return at == all.end() ? -1 : static_cast<int>(at - all.begin());
  }
  // Where the first event of either ad network comes, or -1.
  int first_ad_network_event() const {
    const std::vector<std::string> all = ad_events();
    const auto at = std::find_if(all.begin(), all.end(),
                                 [](const std::string& e) { return e.rfind("admob ", 0) == 0 || e.rfind("vexa ", 0) == 0; });
    return at == all.end() ? -1 : static_cast<int>(at - all.begin());
  }
};

struct SettleCase {
  const char* name;
  const char* profile;
  bool consents;
  const char* settled_by;  // the consent event after which the networks may hear of the game
};

class ConsentFirst : public ::testing::TestWithParam<SettleCase> {};

TEST_P(ConsentFirst, NoAdIsAskedForBeforeConsentIsSettledAndNoneIsLost) {
  sdk::AdsProfile profile = sdk::profile_named(GetParam().profile);
  profile.consent.consents = GetParam().consents;
  ConsentRun run(profile);
  run.run_for(3);  // updated, loaded, shown and answered after 2 s
  const int settled = run.first(std::string("consent consent_form  ") + GetParam().settled_by);
  ASSERT_GE(settled, 0);
  EXPECT_GT(run.first_ad_network_event(), settled);
  run.run_for(3);
  for (const char* load : {"admob app_open prod/app-open load", "admob banner prod/b1/tier-medium load",
                           "admob banner prod/b2/tier-medium load", "admob banner prod/mb/tier-medium load",
                           "admob rewarded prod/rv load", "admob rewarded_interstitial prod/ri load"})
    EXPECT_GT(run.first(load), settled) << load;
  EXPECT_TRUE(run.logged("Consent settled: the ads that waited for it are asked for now"));
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ConsentFirst,
    ::testing::Values(SettleCase{"AnsweredWithConsent", "consent", true, "answered:consent"},
                      SettleCase{"AnsweredWithoutConsent", "consent", false, "answered:do_not_consent"},
                      SettleCase{"NotRequired", "fill", true, "updated:not_required"}),
    testing_support::CaseName{});

TEST(ConsentFirst, WhileTheFormWaitsForItsAnswerNothingIsAsked) {
  sdk::AdsProfile profile = sdk::profile_named("consent");
  profile.consent.answer_seconds = 30;
  ConsentRun run(profile);
  run.run_for(10);
  EXPECT_TRUE(run.sdks.game_frozen());
  EXPECT_EQ(run.first_ad_network_event(), -1);
  EXPECT_FALSE(ConsentGate::of(run.world).is_open());
}

// Requests that waited are made in the order they were asked, on the
// behaviours still there.
struct Asker : engine::Component {
  std::vector<std::string>* asked = nullptr;
  std::string name;
  void ask() { asked->push_back(name); }
};

TEST(ConsentGate, RequestsWaitInOrderAndOnesWhoseAskerIsGoneAreSkippedWithAWarning) {
  testing_support::Harness h;
  std::vector<std::string> asked;
  ConsentGate& gate = ConsentGate::of(h.world);
  auto make = [&](const std::string& name) -> Asker& {
    Asker& asker = h.object(name).add<Asker>();
    asker.asked = &asked;
    asker.name = name;
    return asker;
  };
  Asker& first = make("first");
  Asker& gone = make("gone");
  Asker& last = make("last");
  gate.close();
  gate.when_open(last, &Asker::ask, "ask");
  gate.when_open(gone, &Asker::ask, "ask");
  gate.when_open(first, &Asker::ask, "ask");
  h.world.destroy(gone.object());
  h.step();
  EXPECT_TRUE(asked.empty());
  gate.open(h.world);
  EXPECT_EQ(asked, (std::vector<std::string>{"last", "first"}));
  EXPECT_TRUE(h.logged("ask skipped: its ad manager is gone"));
  gate.when_open(first, &Asker::ask, "ask");
  EXPECT_EQ(asked.size(), 3u) << "once open, a request is made at once";
}

}  // namespace
