/*
 * Plays the sandboxed ad network through whole ad lives: load, show, events, close. A test builds
 * an SdkWorld from a profile, starts a load, advances the world past the load time, subscribes to
 * the ad's events and then shows it. Handlers run on the network's callback thread and write into
 * shared records, which the test reads from the frame thread between advances. The order of the
 * recorded names and the world's ad trace are what most checks compare.
 */
#include "platform/sdk/sandbox_admob.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "tests/platform/sdk/sdk_world.h"

namespace {

using sdk::AdFormat;
using sdk_testing::SdkWorld;

// What the callback thread heard, kept for the frame thread to look at.
struct Heard {
  // Guards names and on_frame_thread in add(), which handlers call from the callback thread while
  // the test may be calling all().
  std::mutex mutex;
  std::vector<std::string> names;
  bool on_frame_thread = false;
  // Taken when the object is constructed, so a Heard must be created on the thread that runs the
  // frames.
  std::thread::id frame_thread = std::this_thread::get_id();

  void add(const std::string& name) {
    std::lock_guard lock(mutex);
    names.push_back(name);
    // Sticky: one notification on the frame thread leaves it true for the rest of the test.
    on_frame_thread |= std::this_thread::get_id() == frame_thread;
  }
  // Returns a copy made under the lock, so the caller can go through it while more names arrive.
  std::vector<std::string> all() {
    std::lock_guard lock(mutex);
    return names;
  }
};

// Turns each event into a short text so that a test can compare a whole sequence at once. The
// handlers hold heard by reference, so it must outlive any event that can still fire. Events sent
// before this call are not recorded, which is why tests call it between loading and showing.
void listen(sdk::FullScreenEvents& events, Heard& heard) {
  events.paid.subscribe([&heard](const sdk::AdValue& v) { heard.add("paid " + v.currency_code); });
  events.impression_recorded.subscribe([&heard] { heard.add("impression"); });
  events.clicked.subscribe([&heard] { heard.add("clicked"); });
  events.full_screen_opened.subscribe([&heard] { heard.add("opened"); });
  events.full_screen_closed.subscribe([&heard] { heard.add("closed"); });
  events.full_screen_failed.subscribe([&heard](const sdk::AdError& e) { heard.add("failed " + e.message); });
}

// The outcome of one load. done separates "no answer yet" from a failure, since ad is null in both
// cases.
template <class Ad>
struct Loaded {
  std::shared_ptr<Ad> ad;
  std::optional<sdk::AdError> error;
  bool done = false;
};

// Builds a load handler that fills into and notes the result in heard. Both are held by reference
// and must still exist when the answer comes. The fields are written without a lock, so tests read
// them after run_for has returned.
template <class Ad>
sdk::LoadHandler<Ad> keep(Loaded<Ad>& into, Heard& heard) {
  return [&into, &heard](const sdk::LoadResult<Ad>& r) {
    into.ad = r.ad;
    into.error = r.error;
    into.done = true;
    heard.add(r.ad ? "loaded" : "load failed");
  };
}

TEST(SandboxAdmob, StartsWithTheProfilesAdapterMapOnItsCallbackThread) {
  sdk::AdsProfile profile = sdk::profile_named("fill");
  profile.adapters = {{"a.MobileAds", sdk::AdapterState::ready}, {"b.Other", sdk::AdapterState::not_ready}};
  SdkWorld w(profile);
  Heard heard;
  sdk::AdapterStatusMap seen;
  w.sdks.admob().initialise([&](const sdk::AdapterStatusMap& map) {
    seen = map;
    heard.add("initialised");
  });
  // The two steps bracket the delay: nothing after 0.4 seconds, the map after 0.6.
  w.run_for(0.4);
  EXPECT_TRUE(seen.empty());
  w.run_for(0.2);
  EXPECT_EQ(seen, profile.adapters);
  EXPECT_FALSE(heard.on_frame_thread);
}

TEST(SandboxAdmob, AnInterstitialLoadsInASecondShowsFreezesTheGameAndClosesAfterItsTime) {
  SdkWorld w(sdk::profile_named("fill"));
  Heard heard;
  Loaded<sdk::InterstitialAd> loaded;
  w.sdks.admob().load_interstitial("int-1", {}, keep(loaded, heard));
  // Brackets the one second load: not done at 0.95, done at 1.05.
  w.run_for(0.95);
  EXPECT_FALSE(loaded.done);
  w.run_for(0.1);
  ASSERT_TRUE(loaded.ad);
  EXPECT_TRUE(loaded.ad->can_show());
  listen(loaded.ad->events(), heard);
  loaded.ad->show();
  EXPECT_FALSE(loaded.ad->can_show());
  EXPECT_TRUE(w.sdks.game_frozen());
  const auto view = w.sdks.shown_ad();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->network, "admob");
  EXPECT_EQ(view->format, "interstitial");
  EXPECT_FALSE(view->may_close);  // not in its first two seconds
  // A refused close returns false and leaves the ad up, as the frozen game below confirms.
  EXPECT_FALSE(w.sdks.close_shown_ad());
  // The ad runs about five seconds: still frozen at 4.9, closed at 5.1.
  w.run_for(4.9);
  EXPECT_TRUE(w.sdks.game_frozen());
  EXPECT_TRUE(w.sdks.shown_ad()->may_close);
  w.run_for(0.2);
  EXPECT_FALSE(w.sdks.game_frozen());
  // "loaded" comes from keep(), the rest from listen(). The trace below also holds the requests,
  // "load" and "show", which no handler hears.
  EXPECT_EQ(heard.all(), (std::vector<std::string>{"loaded", "opened", "impression", "paid USD", "closed"}));
  EXPECT_FALSE(heard.on_frame_thread);
  EXPECT_EQ(w.ad_events(), (std::vector<std::string>{
                               "admob interstitial int-1 load", "admob interstitial int-1 loaded",
                               "admob interstitial int-1 show", "admob interstitial int-1 opened",
                               "admob interstitial int-1 impression", "admob interstitial int-1 paid",
                               "admob interstitial int-1 closed"}));
}

TEST(SandboxAdmob, AShownAdCannotBeShownAgain) {
  SdkWorld w(sdk::profile_named("fill"));
  Heard heard;
  Loaded<sdk::AppOpenAd> loaded;
  w.sdks.admob().load_app_open("open-1", {}, keep(loaded, heard));
  w.run_for(1.1);
  ASSERT_TRUE(loaded.ad);
  listen(loaded.ad->events(), heard);
  loaded.ad->show();
  loaded.ad->show();
  w.step();
  // Index 0 is "loaded", so the first show did open. The second show adds a failure as the last
  // entry without undoing the first.
  EXPECT_EQ(heard.all()[1], "opened");
  EXPECT_EQ(heard.all().back(), "failed The ad has already been shown.");
}

// One load request under a named profile and the single result it must give.
struct LoadCase {
  const char* profile;
  AdFormat format;
  const char* unit;
  const char* outcome;  // "loaded" or the error message
};

TEST(SandboxAdmob, EachProfileFillsOrFailsEachKindOfAd) {
  const std::vector<LoadCase> cases{
      {"fill", AdFormat::rewarded, "rv", "loaded"},
      {"fill", AdFormat::banner, "b1/tier-medium", "loaded"},
      {"admob-nofill", AdFormat::interstitial, "int", "No fill."},
      {"admob-nofill", AdFormat::rewarded, "rv", "No fill."},
      {"admob-nofill", AdFormat::rewarded_interstitial, "ri", "No fill."},
      {"admob-nofill", AdFormat::app_open, "ao", "No fill."},
      {"admob-nofill", AdFormat::banner, "b1/tier-medium", "No fill."},
      {"admob-nofill", AdFormat::banner, "b1/tier-low", "loaded"},
      {"banner-nofill", AdFormat::banner, "b1/tier-medium", "No fill."},
      {"banner-nofill", AdFormat::banner, "b1/tier-low", "No fill."},
      {"admob-showfail", AdFormat::interstitial, "int", "loaded"},
      {"offline", AdFormat::interstitial, "int", "Network error."},
      {"offline", AdFormat::banner, "b1/tier-low", "Network error."},
  };
  for (const LoadCase& c : cases) {
    // A fresh world for each case keeps profiles and pending loads from mixing.
    SdkWorld w(sdk::profile_named(c.profile));
    std::atomic<int> results{0};
    std::string outcome;  // written on the callback thread while the frame thread waits
    // Declared outside the switch so that the banner is still alive when its answer arrives during
    // run_for.
    std::shared_ptr<sdk::BannerView> banner;
    // Brings both reporting styles to one form: full screen ads answer through a load handler,
    // banners through separate loaded and load_failed events.
    auto note = [&](const std::optional<sdk::AdError>& error) {
      outcome = error ? error->message : "loaded";
      ++results;
    };
    auto& admob = w.sdks.admob();
    switch (c.format) {
      case AdFormat::interstitial:
        admob.load_interstitial(c.unit, {}, [&](const sdk::LoadResult<sdk::InterstitialAd>& r) { note(r.error); });
        break;
      case AdFormat::rewarded:
        admob.load_rewarded(c.unit, {}, [&](const sdk::LoadResult<sdk::RewardedAd>& r) { note(r.error); });
        break;
      case AdFormat::rewarded_interstitial:
        admob.load_rewarded_interstitial(c.unit, {},
                                         [&](const sdk::LoadResult<sdk::RewardedInterstitialAd>& r) { note(r.error); });
        break;
      case AdFormat::app_open:
        admob.load_app_open(c.unit, {}, [&](const sdk::LoadResult<sdk::AppOpenAd>& r) { note(r.error); });
        break;
      case AdFormat::banner:
        banner = admob.create_banner(c.unit, sdk::BannerSize::standard, sdk::BannerAnchor::bottom);
        // Both events are subscribed before load(), so neither answer can be missed.
        banner->events().loaded.subscribe([&] { note(std::nullopt); });
        banner->events().load_failed.subscribe([&](const sdk::AdError& e) { note(e); });
        banner->load({});
        break;
    }
    w.run_for(1.1);
    // Exactly one answer is required: 0 would mean a lost result, 2 a load reported twice.
    EXPECT_EQ(results, 1) << c.profile << " " << c.unit;
    EXPECT_EQ(outcome, c.outcome) << c.profile << " " << c.unit;
  }
}

TEST(SandboxAdmob, AnAdThatCannotOpenReportsFailedAndLeavesTheGameRunning) {
  SdkWorld w(sdk::profile_named("admob-showfail"));
  Heard heard;
  Loaded<sdk::RewardedAd> loaded;
  w.sdks.admob().load_rewarded("rv", {}, keep(loaded, heard));
  w.run_for(1.1);
  ASSERT_TRUE(loaded.ad);
  listen(loaded.ad->events(), heard);
  bool rewarded = false;
  loaded.ad->show([&](const sdk::RewardRecord&) { rewarded = true; });
  EXPECT_FALSE(w.sdks.game_frozen());
  // Longer than the 10.1 seconds in which the reward test below sees a rewarded ad finish, so a
  // late open, close or reward would show up in the list.
  w.run_for(11);
  EXPECT_EQ(heard.all(), (std::vector<std::string>{"loaded", "failed The ad failed to open."}));
  EXPECT_FALSE(rewarded);
}

// One way of ending a rewarded ad and whether it earns the reward.
struct RewardCase {
  double close_at;  // seconds after the show; 0: let it run its time
  bool rewarded;
};

TEST(SandboxAdmob, ARewardedAdPaysOnlyWhenWatchedToItsEnd) {
  for (const RewardCase c : {RewardCase{0, true}, RewardCase{3, false}}) {
    SdkWorld w(sdk::profile_named("fill"));
    // Set before the show: with close_at 0 the ad runs its time, with 3 the test closes it itself.
    w.sdks.set_player_closes_ads(c.close_at > 0);
    Heard heard;
    Loaded<sdk::RewardedAd> loaded;
    w.sdks.admob().load_rewarded("rv", {}, keep(loaded, heard));
    w.run_for(1.1);
    ASSERT_TRUE(loaded.ad);
    listen(loaded.ad->events(), heard);
    loaded.ad->show([&heard](const sdk::RewardRecord& r) { heard.add("reward " + r.type); });
    if (c.close_at > 0) {
      w.run_for(c.close_at);
      EXPECT_TRUE(w.sdks.close_shown_ad());
    }
    // Covers a full run when nobody closed the ad. After an early close it gives a wrongly sent
    // reward time to arrive.
    w.run_for(10.1);
    const auto names = heard.all();
    EXPECT_EQ(std::count(names.begin(), names.end(), "reward coins"), c.rewarded ? 1 : 0) << c.close_at;
    // "closed" being last also means that the reward, when there is one, comes before it.
    EXPECT_EQ(names.back(), "closed");
  }
}

TEST(SandboxAdmob, AClickingPlayerClicksAShownAdOnce) {
  sdk::AdsProfile profile = sdk::profile_named("fill");
  profile.clicks = true;
  SdkWorld w(profile);
  Heard heard;
  Loaded<sdk::InterstitialAd> loaded;
  w.sdks.admob().load_interstitial("int", {}, keep(loaded, heard));
  w.run_for(1.1);
  listen(loaded.ad->events(), heard);
  loaded.ad->show();
  // Six seconds outlast the interstitial's five, so the count covers its whole time on screen.
  w.run_for(6);
  const auto names = heard.all();
  EXPECT_EQ(std::count(names.begin(), names.end(), "clicked"), 1);
}

TEST(SandboxAdmob, ABannerIsHiddenUntilShownCountsOneImpressionAndMoves) {
  SdkWorld w(sdk::profile_named("fill"));
  Heard heard;
  auto banner = w.sdks.admob().create_banner("mb/tier-medium", sdk::BannerSize::medium_rectangle,
                                             sdk::BannerAnchor::bottom_left);
  banner->events().loaded.subscribe([&] { heard.add("loaded"); });
  banner->events().impression_recorded.subscribe([&] { heard.add("impression"); });
  banner->load({});
  w.run_for(1.1);
  EXPECT_TRUE(banner->has_ad());
  // Having an ad is not enough to be visible; show() has not been called yet.
  EXPECT_TRUE(w.sdks.visible_banners().empty());
  banner->show();
  banner->set_position(sdk::BannerAnchor::center);
  // Hiding and showing the same loaded ad again must not count a second impression; the list below
  // allows just one.
  banner->hide();
  banner->show();
  w.step();
  const auto shown = w.sdks.visible_banners();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].anchor, sdk::BannerAnchor::center);
  EXPECT_EQ(shown[0].size, sdk::BannerSize::medium_rectangle);
  EXPECT_EQ(heard.all(), (std::vector<std::string>{"loaded", "impression"}));
  EXPECT_TRUE(w.saw("admob banner mb/tier-medium move:center"));
}

TEST(SandboxAdmob, AShownBannerRefreshesAndReportsLoadedAgain) {
  SdkWorld w(sdk::profile_named("fill"));
  std::atomic<int> loads{0};
  auto banner = w.sdks.admob().create_banner("b1", sdk::BannerSize::standard, sdk::BannerAnchor::top);
  banner->events().loaded.subscribe([&] { ++loads; });
  banner->load({});
  // Shown while the load is still pending, so the ad arrives in a banner that is already set to be
  // visible.
  banner->show();
  w.run_for(1.1);
  EXPECT_EQ(loads, 1);
  // At 62.1 seconds in all, one refresh has reported loaded and a second has not.
  w.run_for(61);
  EXPECT_EQ(loads, 2);
}

TEST(SandboxAdmob, WorkForTheNextFrameRunsThereOnTheFrameThread) {
  SdkWorld w(sdk::profile_named("fill"));
  std::vector<std::uint64_t> frames;
  auto& admob = w.sdks.admob();
  admob.initialise([&](const sdk::AdapterStatusMap&) {
    admob.run_in_next_frame([&] { frames.push_back(w.world.time().frame); });
  });
  // Stops on the very frame in which the initialise handler runs. The deferred work is queued but
  // has not run, so frames is still empty and the next step must run it as frame delivered + 1.
  w.run_for(0.5);
  const std::uint64_t delivered = w.world.time().frame;
  EXPECT_TRUE(frames.empty());
  w.step();
  EXPECT_EQ(frames, std::vector<std::uint64_t>{delivered + 1});
}

// Starts twelve loads under one seed and returns the ad trace, so two runs can be compared event
// by event.
std::vector<std::string> flaky_run(std::uint64_t seed) {
  SdkWorld w(sdk::profile_named("flaky:" + std::to_string(seed)));
  for (int i = 0; i < 12; ++i)
    w.sdks.admob().load_interstitial("int-" + std::to_string(i), {}, [](const sdk::LoadResult<sdk::InterstitialAd>&) {});
  // Has to be long enough for all twelve loads to be answered, since the caller expects failures
  // and successes to add up to 12.
  w.run_for(5);
  return w.ad_events();
}

TEST(SandboxAdmob, AFlakyProfileMixesDelaysAndFailuresTheSameWayForTheSameSeed) {
  const auto first = flaky_run(7);
  EXPECT_EQ(first, flaky_run(7));
  EXPECT_NE(first, flaky_run(8));
  // The request lines end in " load" and match neither suffix, so just the answers are counted.
  const auto failed = std::count_if(first.begin(), first.end(), [](const std::string& e) { return e.ends_with("load_failed"); });
  const auto loaded = std::count_if(first.begin(), first.end(), [](const std::string& e) { return e.ends_with(" loaded"); });
  EXPECT_EQ(failed + loaded, 12);
  EXPECT_GT(loaded, 0);
}

}  // namespace
