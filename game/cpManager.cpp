/*
 * Each download routine sends a request, waits for its reply and hands it to a take function,
 * which passes it through arrived() before any field changes. The picture and link routines walk
 * the same entries side by side, so an entry can have its link before its picture or the other way
 * round. The two status routines start only when isAdBackendCall is set. Failed replies and
 * refused links end in report_failure(), whose set of addresses is shared by all the routines.
 */
#include "game/cpManager.h"

#include <memory>
#include <utility>

#include "game/AppIdentity.h"
#include "platform/engine/checked.h"
#include "platform/engine/excerpt.h"
#include "platform/engine/instance.h"
#include "platform/engine/plain_decimal.h"
#include "platform/engine/world.h"
#include "platform/net/http.h"
#include "platform/net/url_opener.h"

namespace {

bool is_line_break_or_space(char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; }

// A link file usually ends with a line break; the address is the text without it.
std::string without_surrounding_space(std::string text) {
  while (!text.empty() && is_line_break_or_space(text.back())) text.pop_back();
  std::size_t first = 0;
  while (first < text.size() && is_line_break_or_space(text[first])) ++first;
  // " a b\r\n" first loses its tail and becomes " a b"; then `first` stops at 1 and "a b" is
  // returned. Text made only of spaces is emptied by the first loop, so this returns an empty
  // string.
  return text.substr(first);
}

}  // namespace

void cpManager::on_created() { engine::keep_first_instance(*this); }

void cpManager::on_started() {
  start_routine(DownloadPictures(), "DownloadPictures");
  start_routine(DownloadLinks(), "DownloadLinks");
  if (!isAdBackendCall) return;
  start_routine(DownloadAdsStatus(), "DownloadAdsStatus");
  start_routine(DownloadBannerStatus(), "DownloadBannerStatus");
  // Text that does not read as a plain decimal leaves versionID as it was.
  if (const auto version = engine::read_plain_decimal(world().service<AppIdentity>().version)) versionID = *version;
}

cpManager::Links& cpManager::entry(int id) { return engine::content_at(_links, id, "cpManager._links"); }

bool cpManager::take_picture(Links& entry, net::HttpReply& reply) {
  if (!arrived("Promotion picture", entry.ImageUrl, reply)) return false;
  // The pixel bytes are moved out of the reply, not copied, so the reply's picture must not be
  // used after this call.
  auto pixels = std::make_shared<ui::PixelBuffer>();
  pixels->width = reply.picture.width;
  pixels->height = reply.picture.height;
  pixels->rgba = std::move(reply.picture.rgba);
  entry.CpTexture = ui::Texture{{}, std::move(pixels)};
  return true;
}

// The link is checked here as the opener would check it, so that a bad text
// never replaces a good link the entry already has.
bool cpManager::take_link(Links& entry, const net::HttpReply& reply) {
  if (!arrived("Promotion link", entry.TextUrl, reply)) return false;
  std::string link = without_surrounding_space(reply.text);
  if (const auto refusal = net::why_not_openable(link)) {
    report_failure("Promotion link", entry.TextUrl, std::string(*refusal) + ": " + engine::excerpt(link));
    return false;
  }
  // The excerpt is taken from the reply as it came, not from the trimmed link.
  world().log().info(engine::excerpt(reply.text));
  entry.Link = std::move(link);
  return true;
}

bool cpManager::take_status(const char* what, const std::string& address, const net::HttpReply& reply) {
  if (!arrived(what, address, reply)) return false;
  world().log().info(engine::excerpt(reply.text));
  return true;
}

bool cpManager::arrived(const char* what, const std::string& address, const net::HttpReply& reply) {
  if (reply.failed()) report_failure(what, address, engine::excerpt(reply.error));
  return !reply.failed();
}

void cpManager::report_failure(const char* what, const std::string& address, const std::string& why) {
  // insert() reports false in `second` when the address is already in the set. The address alone
  // is the key, so a later failure there stays silent even if its reason or its kind of download
  // differs.
  if (!reported_addresses_.insert(address).second) return;
  world().log().warning(std::string(what) + " from " + engine::excerpt(address) + " not taken: " + why);
}

// Entries are walked by position: nothing adds or removes entries while the game runs.
engine::Routine cpManager::DownloadPictures() {
  for (std::size_t i = 0; i < _links.size(); ++i) {
    auto reply = world().service<net::Http>().get_picture(_links[i].ImageUrl);
    co_await net::arrived(reply);
    // The result is not needed: a failure has already been reported, and the walk goes on to the
    // next entry.
    take_picture(_links[i], *reply);
  }
}

engine::Routine cpManager::DownloadLinks() {
  for (std::size_t i = 0; i < _links.size(); ++i) {
    auto reply = world().service<net::Http>().get_text(_links[i].TextUrl);
    co_await net::arrived(reply);
    take_link(_links[i], *reply);
  }
}

// A status that cannot be fetched leaves the scene's value in place.
engine::Routine cpManager::DownloadAdsStatus() {
  auto reply = world().service<net::Http>().get_text(AdsStatusLink);
  co_await net::arrived(reply);
  if (!take_status("Ads status", AdsStatusLink, *reply)) co_return;
  // The text and the number are taken separately: a reply that is not a plain decimal still
  // replaces getAdsStatus, while AdsVersionID keeps its value.
  getAdsStatus = reply->text;
  if (const auto version = engine::read_plain_decimal(getAdsStatus)) AdsVersionID = *version;
}

engine::Routine cpManager::DownloadBannerStatus() {
  auto reply = world().service<net::Http>().get_text(bannerAdLink);
  co_await net::arrived(reply);
  if (!take_status("Banner status", bannerAdLink, *reply)) co_return;
  getBannerStatus = reply->text;
}
