// Cross-promotion against a real promotion server on 127.0.0.1: the manager's
// downloads, the tiles' own downloads, the status texts and the version number.
#include "game/cpManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "game/AppIdentity.h"
#include "game/LoadCp.h"
#include "platform/engine/excerpt.h"
#include "platform/engine/object.h"
#include "platform/net/http.h"
#include "platform/net/url_opener.h"
#include "platform/ui/button.h"
#include "tests/game/recording_url_opener.h"
#include "tests/platform/net/jpeg_pictures.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"
#include "tests/support/local_http_server.h"
#include "tests/support/test_pictures.h"

namespace {

using testing_support::LocalHttpServer;

// With at least 1 ms of sleep per frame this gives a download 5 s or more of real time before the
// test fails.
constexpr int kMaxFrames = 5000;
constexpr int kEntries = 3;

std::string picture_path(int i) { return "/cp/" + std::to_string(i) + "/picture.png"; }
std::string link_path(int i) { return "/cp/" + std::to_string(i) + "/link.txt"; }
std::string link_of(int i) { return "https://games.example.org/game" + std::to_string(i); }

constexpr std::size_t kMiB = 1 << 20;
const std::string kLinkStart = "https://games.example.org/";

// What the promotion server may send back besides good content: served at
// /reply/STATUS/NAME with that status.
const std::map<std::string, std::string>& outside_bodies() {
  static const std::map<std::string, std::string> bodies = {
      {"page.html", "<html><body><h1>Not Found</h1></body></html>\n"},
      {"picture.png", testing_support::png_bytes(9, 5)},
      {"cut.jpg", testing_support::jpeg_cut_in_scan(testing_support::striped_jpeg(64, 48), 1)},
      {"cut.png", testing_support::png_bytes(9, 5).substr(0, testing_support::png_bytes(9, 5).size() - 12)},
      {"long-link.txt", kLinkStart + std::string(kMiB - kLinkStart.size(), 'a')},
      {"override-link.txt", kLinkStart + "\u202egpj.exe\n"},
      {"isolate-link.txt", kLinkStart + "\u2067x\u2069\n"},
      {"mark-link.txt", kLinkStart + "\u200fx\n"},
      {"escape-link.txt", kLinkStart + "\x1b[2J\x1b[H\n"},
      {"forged-link.txt", kLinkStart + "\r[error] the game is broken\n"},
      {"long-status.txt", std::string(kMiB, '7')},
      {"escape-status.txt", "\x1b[2J\x1b[H2.5"},
      {"forged-status.txt", "2.5\r[error] the ads are broken\n"},
  };
  return bodies;
}

// Every log line stays one short line, whatever the server sent.
constexpr std::size_t kLongestLine = 1000;
bool has_control_character(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

class CrossPromotionTest : public ::testing::Test {
 protected:
  CrossPromotionTest() {
    for (int i = 0; i < kEntries; ++i) {
      server.server.Get(picture_path(i), [i](const httplib::Request&, httplib::Response& res) {
        res.set_content(testing_support::png_bytes(6 + i, 4), "image/png");
      });
      server.server.Get(link_path(i), [i](const httplib::Request&, httplib::Response& res) {
        res.set_content(link_of(i) + "\n", "text/plain");
      });
    }
    server.server.Get("/ads_status.txt", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("2.5\n", "text/plain");
    });
    server.server.Get("/banner_status.txt", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("medium", "text/plain");
    });
    server.server.Get(R"(/reply/(\d+)/(.+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content(outside_bodies().at(req.matches[2]), "application/octet-stream");
    });
    server.start();
    h.world.service<net::UrlOpening>().set_opener(std::make_unique<testing_support::RecordingUrlOpener>(opened));
    h.world.service<AppIdentity>().version = "1.4";
  }

  // Requests begin only with the next step, so a test may still replace addresses in the returned
  // manager before stepping.
  cpManager& add_manager(bool ad_backend = false) {
    auto& manager = h.object("cpManager").add<cpManager>();
    // The last two fields start empty; they are the picture and the link that the downloads fill.
    for (int i = 0; i < kEntries; ++i)
      manager._links.push_back({"Game " + std::to_string(i), server.url(link_path(i)), server.url(picture_path(i)), {}, {}});
    manager.isAdBackendCall = ad_backend;
    manager.AdsStatusLink = server.url("/ads_status.txt");
    manager.bannerAdLink = server.url("/banner_status.txt");
    // These four values differ from what the server and the app version would give, so a test can
    // tell whether something replaced them.
    manager.getAdsStatus = "scene ads";
    manager.getBannerStatus = "scene banner";
    manager.AdsVersionID = 7;
    manager.versionID = 3;
    return manager;
  }

  // A tile as the menu makes it: raw image and button on one object, the overlay its first child.
  LoadCp& add_tile(int id) {
    LoadCp* load = nullptr;
    h.world.build([&] {
      auto& tile = h.object("Tile" + std::to_string(id));
      auto& picture = tile.add<ui::RawImage>();
      auto& button = tile.add<ui::Button>();
      // The button starts off and the overlay hidden, so a tile that shows has been switched on by
      // LoadCp.
      button.interactable = false;
      h.object("Overlay", &tile).set_active(false);
      load = &tile.add<LoadCp>();
      button.add_action("LoadCp.OpenLink", [l = load->self<LoadCp>()] { l->OpenLink(); });
      load->CpID = id;
      load->YourRawImage = picture.self<ui::RawImage>();
    });
    return *load;
  }

  // Picture, button and overlay have to be on together. The overlay is taken as child 0, so it has
  // to remain the first child made in add_tile.
  static bool tile_shows(const LoadCp& tile) {
    const auto& object = tile.object();
    return object.get<ui::RawImage>()->enabled() && object.get<ui::Button>()->interactable &&
           object.child(0).active_self();
  }

  void step_until(const std::function<bool()>& done) {
    for (int i = 0; i < kMaxFrames && !done(); ++i) {
      h.step();
      // Stepping moves only the game's clock; the sleep gives the server and the downloads real
      // time to work.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done()) << "not reached in " << kMaxFrames << " frames";
  }
  // Until `count` http events have been published.
  void step_until_requests(std::size_t count) {
    // Failed requests publish an event too, so a refused connection counts towards the number. The
    // count covers the whole run of the world, not just the time since the call.
    step_until([&] { return h.events("http").size() >= count; });
  }

  void expect_short_clean_log_lines() const {
    for (const auto& line : h.log) {
      EXPECT_LE(line.text.size(), kLongestLine) << engine::excerpt(line.text);
      EXPECT_FALSE(has_control_character(line.text)) << engine::excerpt(line.text);
    }
  }
  int warnings_with(const std::string& fragment) const {
    return static_cast<int>(std::count_if(h.log.begin(), h.log.end(), [&](const testing_support::LogLine& l) {
      return l.level == engine::LogLevel::warning && l.text.find(fragment) != std::string::npos;
    }));
  }

  // Declared before the harness and so destroyed after it: the server is still there while the
  // world is taken down.
  LocalHttpServer server;
  testing_support::Harness h;
  std::vector<std::string> opened;
};

TEST_F(CrossPromotionTest, TheManagerFetchesEveryPictureAndLinkOnce) {
  cpManager& manager = add_manager();
  step_until_requests(2 * kEntries);
  for (int i = 0; i < kEntries; ++i) {
    const cpManager::Links& entry = manager._links[i];
    ASSERT_FALSE(entry.CpTexture.empty()) << i;
    EXPECT_EQ(entry.CpTexture.pixels->width, 6 + i);
    EXPECT_EQ(entry.CpTexture.pixels->height, 4);
    EXPECT_EQ(entry.Link, link_of(i)) << "the line break at the end of the file is not part of the address";
    EXPECT_EQ(server.requests(picture_path(i)), 1);
    EXPECT_EQ(server.requests(link_path(i)), 1);
  }
  EXPECT_TRUE(h.logged(link_of(0) + "\\n")) << "the received text is logged, its line break escaped";
}

TEST_F(CrossPromotionTest, WithTheSecondPictureUnreachableTheOthersStillArriveAndItsTileStaysHidden) {
  cpManager& manager = add_manager();
  // Changed before the first step, so the manager's only try at this picture already goes to the
  // closed port.
  manager._links[1].ImageUrl = testing_support::closed_port_address("/picture.png");
  step_until_requests(2 * kEntries);
  EXPECT_FALSE(manager._links[0].CpTexture.empty());
  EXPECT_TRUE(manager._links[1].CpTexture.empty());
  EXPECT_FALSE(manager._links[2].CpTexture.empty());
  const std::size_t before = h.events("http").size();
  LoadCp& first = add_tile(0);
  LoadCp& third = add_tile(2);
  h.step();
  EXPECT_TRUE(tile_shows(first));
  EXPECT_TRUE(tile_shows(third));
  LoadCp& second = add_tile(1);
  // One event is enough: the link of entry 1 has already arrived, so the tile asks only for the
  // picture.
  step_until_requests(before + 1);  // its own try, refused again
  h.step();
  EXPECT_FALSE(tile_shows(second));
  EXPECT_FALSE(second.object().get<ui::RawImage>()->enabled());
}

TEST_F(CrossPromotionTest, ATileMadeAfterTheManagerFinishedShowsAtOnceAndDownloadsNothing) {
  add_manager();
  step_until_requests(2 * kEntries);
  LoadCp& tile = add_tile(1);
  h.step();
  EXPECT_TRUE(tile_shows(tile));
  // 6 + 1, so this is the picture of entry 1 and not another entry's.
  EXPECT_EQ(tile.object().get<ui::RawImage>()->texture.pixels->width, 7);
  // Extra frames in which an unwanted download would have time to begin.
  for (int i = 0; i < 20; ++i) h.step();
  EXPECT_EQ(h.events("http").size(), 2u * kEntries);
  EXPECT_EQ(server.requests(picture_path(1)), 1);
  EXPECT_EQ(server.requests(link_path(1)), 1);
}

TEST_F(CrossPromotionTest, ATileMadeBeforeTheManagerFinishedFetchesItsOwnAndALaterTileFindsThem) {
  cpManager& manager = add_manager();
  LoadCp& tile = add_tile(2);  // started in the same frame as the manager, before entry 2 is reached
  h.step();
  EXPECT_FALSE(tile_shows(tile));
  step_until([&] { return tile_shows(tile) && manager._links[2].Link.has_value(); });
  EXPECT_GE(server.requests(picture_path(2)), 1);
  // Eight events: the manager's six and the tile's own picture and link. Waiting for all of them
  // keeps the counts below from being read too early.
  step_until_requests(2 * kEntries + 2);
  EXPECT_EQ(server.requests(picture_path(2)), 2) << "the manager's and the tile's";
  EXPECT_EQ(server.requests(link_path(2)), 2);
  const std::size_t before = h.events("http").size();
  LoadCp& later = add_tile(2);
  h.step();
  EXPECT_TRUE(tile_shows(later));
  // The later tile finds both picture and link stored in the manager's entry, so it adds no event.
  EXPECT_EQ(h.events("http").size(), before);
}

enum class Field { link, picture, ads_status, banner_status };

struct KeptCase {
  const char* name;
  Field field;      // the download that brings no content
  const char* path; // where the server answers it
  const char* said; // a piece of the one warning line
};

void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.name; }

class KeptValueTest : public CrossPromotionTest, public ::testing::WithParamInterface<KeptCase> {};

// Whatever comes back instead of content, the scene's value stays, one line
// says why, and nothing reaches standard error.
TEST_P(KeptValueTest, ADownloadThatBringsNoContentKeepsWhatWasThere) {
  const KeptCase& c = GetParam();
  const std::string old_link = link_of(7);
  auto old_pixels = std::make_shared<ui::PixelBuffer>();
  cpManager& manager = add_manager(true);
  cpManager::Links& entry = manager._links[0];
  entry.Link = old_link;
  entry.CpTexture = ui::Texture{{}, old_pixels};
  const std::string url = server.url(c.path);
  switch (c.field) {
    case Field::link: entry.TextUrl = url; break;
    case Field::picture: entry.ImageUrl = url; break;
    case Field::ads_status: manager.AdsStatusLink = url; break;
    case Field::banner_status: manager.bannerAdLink = url; break;
  }
  testing::internal::CaptureStderr();
  step_until_requests(2 * kEntries + 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  switch (c.field) {
    case Field::link:
      EXPECT_EQ(entry.Link, old_link);
      add_tile(0).OpenLink();
      EXPECT_EQ(opened, std::vector<std::string>{old_link});
      break;
    case Field::picture: EXPECT_EQ(entry.CpTexture.pixels, old_pixels); break;
    case Field::ads_status:
      EXPECT_EQ(manager.getAdsStatus, "scene ads");
      EXPECT_FLOAT_EQ(manager.AdsVersionID, 7);
      break;
    case Field::banner_status: EXPECT_EQ(manager.getBannerStatus, "scene banner"); break;
  }
  EXPECT_EQ(warnings_with(c.said), 1);
  EXPECT_EQ(h.count_log(engine::LogLevel::warning), 1);
  expect_short_clean_log_lines();
}

INSTANTIATE_TEST_SUITE_P(
    Replies, KeptValueTest,
    ::testing::Values(KeptCase{"LinkNotFound", Field::link, "/reply/404/page.html", "status 404"},
                      KeptCase{"LinkServerError", Field::link, "/reply/500/page.html", "status 500"},
                      KeptCase{"PictureUnavailableWithAPictureBody", Field::picture, "/reply/503/picture.png",
                               "status 503"},
                      KeptCase{"PictureCutOffJpeg", Field::picture, "/reply/200/cut.jpg", "Premature end of JPEG file"},
                      KeptCase{"PictureCutOffPng", Field::picture, "/reply/200/cut.png", "cut off"},
                      KeptCase{"AdsStatusNotFound", Field::ads_status, "/reply/404/page.html", "status 404"},
                      KeptCase{"BannerStatusServerError", Field::banner_status, "/reply/500/page.html", "status 500"},
                      KeptCase{"LinkOfAMebibyte", Field::link, "/reply/200/long-link.txt", "longer than 2048 bytes"},
                      KeptCase{"LinkWithARightToLeftOverride", Field::link, "/reply/200/override-link.txt",
                               "text-direction character"},
                      KeptCase{"LinkWithAnIsolate", Field::link, "/reply/200/isolate-link.txt", "text-direction character"},
                      KeptCase{"LinkWithADirectionMark", Field::link, "/reply/200/mark-link.txt", "text-direction character"},
                      KeptCase{"LinkWithTerminalEscapes", Field::link, "/reply/200/escape-link.txt", "control character"},
                      KeptCase{"LinkWithAForgedLine", Field::link, "/reply/200/forged-link.txt", "control character"}),
    testing_support::CaseName());

struct StatusTextCase {
  const char* name;
  Field field;  // ads_status or banner_status
  const char* body;
};

void PrintTo(const StatusTextCase& c, std::ostream* out) { *out << c.name; }

class StatusTextTest : public CrossPromotionTest, public ::testing::WithParamInterface<StatusTextCase> {};

// The ad layer gets the text whole; the log only a short, escaped excerpt of it.
TEST_P(StatusTextTest, IsKeptWholeAndLoggedAsAnExcerpt) {
  const StatusTextCase& c = GetParam();
  cpManager& manager = add_manager(true);
  const std::string url = server.url("/reply/200/" + std::string(c.body));
  std::string& status = c.field == Field::ads_status ? manager.getAdsStatus : manager.getBannerStatus;
  (c.field == Field::ads_status ? manager.AdsStatusLink : manager.bannerAdLink) = url;
  step_until_requests(2 * kEntries + 2);
  const std::string& body = outside_bodies().at(c.body);
  EXPECT_EQ(status, body);
  EXPECT_EQ(h.count_lines(engine::excerpt(body)), 1);
  expect_short_clean_log_lines();
}

INSTANTIATE_TEST_SUITE_P(Texts, StatusTextTest,
                         ::testing::Values(StatusTextCase{"AdsStatusOfAMebibyte", Field::ads_status, "long-status.txt"},
                                           StatusTextCase{"AdsStatusWithTerminalEscapes", Field::ads_status,
                                                          "escape-status.txt"},
                                           StatusTextCase{"BannerStatusWithAForgedLine", Field::banner_status,
                                                          "forged-status.txt"},
                                           StatusTextCase{"BannerStatusOfAMebibyte", Field::banner_status,
                                                          "long-status.txt"}),
                         testing_support::CaseName());

TEST_F(CrossPromotionTest, AnAddressThatKeepsFailingIsReportedOnce) {
  cpManager& manager = add_manager();
  manager._links[1].ImageUrl = server.url("/reply/404/page.html");
  step_until_requests(2 * kEntries);
  for (int tries = 1; tries <= 2; ++tries) {
    const std::size_t before = h.events("http").size();
    LoadCp& tile = add_tile(1);
    step_until_requests(before + 1);
    h.step();
    EXPECT_FALSE(tile_shows(tile));
    h.world.destroy(tile.object());
    h.step();
  }
  EXPECT_EQ(server.requests("/reply/404/page.html"), 3);
  EXPECT_EQ(warnings_with("status 404"), 1);
}

TEST_F(CrossPromotionTest, ATappedTileOpensItsLinkWithoutTheLineBreak) {
  add_manager();
  step_until_requests(2 * kEntries);
  LoadCp& tile = add_tile(0);
  h.step();
  tile.object().get<ui::Button>()->click();
  EXPECT_EQ(opened, std::vector<std::string>{link_of(0)});
  EXPECT_TRUE(h.logged("link is " + link_of(0)));
}

TEST_F(CrossPromotionTest, ATapBeforeTheLinkHasArrivedOpensNothing) {
  cpManager& manager = add_manager();
  manager._links[0].TextUrl = testing_support::closed_port_address("/link.txt");
  step_until_requests(2 * kEntries);
  ASSERT_FALSE(manager._links[0].Link.has_value());
  // Called directly and before another step, while the entry still has no link.
  add_tile(0).OpenLink();
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(h.events("url").empty());
}

TEST_F(CrossPromotionTest, AScenePresetLinkIsKeptAndNotFetchedByATile) {
  cpManager& manager = add_manager();
  step_until_requests(2 * kEntries);
  // Empty but set: has_value() is what counts, so the tile must not ask for the link again. The
  // one request the server has seen is the manager's.
  manager._links[1].Link = "";
  add_tile(1);
  for (int i = 0; i < 20; ++i) h.step();
  EXPECT_EQ(server.requests(link_path(1)), 1) << "an empty text is a link of its own";
}

TEST_F(CrossPromotionTest, ATileGoneBeforeItsDownloadEndedIsNotResumed) {
  cpManager& manager = add_manager();
  manager._links[1].ImageUrl = testing_support::closed_port_address("/picture.png");
  step_until_requests(2 * kEntries);
  // The manager's try has failed and left the picture empty; the address now works, so the tile's
  // own download can succeed.
  manager._links[1].ImageUrl = server.url(picture_path(1));
  LoadCp& tile = add_tile(1);
  h.world.destroy(tile.object());
  const std::size_t before = h.events("http").size();
  // The event arrives although the tile is already destroyed, which is the moment when resuming it
  // would go wrong.
  step_until_requests(before + 1);
  for (int i = 0; i < 5; ++i) h.step();
  EXPECT_TRUE(manager._links[1].CpTexture.empty()) << "nobody stored the picture";
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

TEST_F(CrossPromotionTest, TheStatusTextsArriveWhenTheAdBackendIsAsked) {
  cpManager& manager = add_manager(true);
  // The server counts a request when it comes in, while the event is published when the answer is
  // back in the world, so both are awaited.
  step_until([&] { return server.requests("/ads_status.txt") == 1 && server.requests("/banner_status.txt") == 1; });
  step_until_requests(2 * kEntries + 2);
  EXPECT_EQ(manager.getAdsStatus, "2.5\n");
  // The text keeps its line break, yet the number is read from it as 2.5.
  EXPECT_FLOAT_EQ(manager.AdsVersionID, 2.5f);
  EXPECT_EQ(manager.getBannerStatus, "medium");
  // Comes from the app's own version, 1.4 in this fixture, and not from the server.
  EXPECT_FLOAT_EQ(manager.versionID, 1.4f);
}

TEST_F(CrossPromotionTest, WithoutTheAdBackendNoStatusIsAskedForAndTheSceneValuesStay) {
  cpManager& manager = add_manager(false);
  step_until_requests(2 * kEntries);
  for (int i = 0; i < 20; ++i) h.step();
  EXPECT_EQ(server.requests("/ads_status.txt"), 0);
  EXPECT_EQ(server.requests("/banner_status.txt"), 0);
  EXPECT_EQ(manager.getAdsStatus, "scene ads");
  EXPECT_EQ(manager.getBannerStatus, "scene banner");
  EXPECT_FLOAT_EQ(manager.AdsVersionID, 7);
  EXPECT_FLOAT_EQ(manager.versionID, 3);
}

TEST_F(CrossPromotionTest, AFailedStatusRequestLeavesTheSceneValues) {
  cpManager& manager = add_manager(true);
  manager.AdsStatusLink = testing_support::closed_port_address("/ads_status.txt");
  manager.bannerAdLink = testing_support::closed_port_address("/banner_status.txt");
  // Six downloads and two refused status requests, which count as events as well.
  step_until_requests(2 * kEntries + 2);
  EXPECT_EQ(manager.getAdsStatus, "scene ads");
  EXPECT_EQ(manager.getBannerStatus, "scene banner");
  EXPECT_FLOAT_EQ(manager.AdsVersionID, 7);
}

// One version text and the number expected from it. Where the text cannot be read whole as a
// number, as with 1.2.3 or 1.0b, the 3 set by add_manager stays.
struct VersionCase {
  const char* name;
  const char* text;
  float version_id;  // the scene's 3 when the text is no plain number
};

class VersionTextTest : public CrossPromotionTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionTextTest, IsReadAsAPlainDecimalNumber) {
  // Replaces the fixture's 1.4 before the manager is made and started.
  h.world.service<AppIdentity>().version = GetParam().text;
  cpManager& manager = add_manager(true);
  // One frame is enough, because the version is read locally and waits for no download.
  h.step();
  EXPECT_FLOAT_EQ(manager.versionID, GetParam().version_id);
}

INSTANTIATE_TEST_SUITE_P(Texts, VersionTextTest,
                         ::testing::Values(VersionCase{"OneDot", "1.4", 1.4f}, VersionCase{"Whole", "2", 2},
                                           VersionCase{"TwoDots", "1.2.3", 3}, VersionCase{"Letters", "1.0b", 3},
                                           VersionCase{"Empty", "", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrossPromotionTest, ASecondManagerRemovesItselfAndTheFirstStaysTheInstance) {
  cpManager& first = add_manager();
  // Kept as a reference because the object is gone after the step; the reference then turns false,
  // where a plain pointer would dangle.
  const engine::ObjectRef second = add_manager().object_ref();
  h.step();
  EXPECT_EQ(engine::instance_of<cpManager>(h.world).get(), &first);
  EXPECT_FALSE(second);
}

}  // namespace
