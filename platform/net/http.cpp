/*
 * Hands out an empty reply at once and fills it later through a task posted to the world's main
 * thread. A refused address, missing transfers and a finished transfer all end in finish(), which
 * publishes the trace event and then completes the reply. The caller holds the only lasting strong
 * reference to the reply; everything in between carries a weak one.
 */
#include "platform/net/http.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/engine/world.h"
#include "platform/net/http_transfers.h"
#include "platform/net/url_opener.h"

namespace net {

Http::Http(engine::World& world) : world_(world) {}

// The transfers end first, so nothing is posted to the world after this.
Http::~Http() = default;

std::shared_ptr<HttpReply> Http::get_text(const std::string& url) { return get(url, Kind::text); }

std::shared_ptr<HttpReply> Http::get_picture(const std::string& url) { return get(url, Kind::picture); }

std::shared_ptr<HttpReply> Http::get(const std::string& url, Kind kind) {
  auto reply = std::make_shared<HttpReply>();
  std::weak_ptr<HttpReply> waiting = reply;
  // Checked before transfers(), so a refused address never causes libcurl to be opened.
  if (const std::optional<std::string_view> refusal = why_not_openable(url)) {
    fail_on_next_frame(waiting, url, std::string(*refusal));
    return reply;
  }
  HttpTransfers* const running = transfers();
  if (!running) {
    fail_on_next_frame(waiting, url, no_transfers_);
    return reply;
  }
  TransferRequest request;
  request.url = url;
  request.picture = kind == Kind::picture;
  request.limits = limits_;
  request.decoder = decoder_;
  request.user_agent = user_agent_;
  // Runs off the frame thread, so it only posts; the reply and the trace are touched inside the
  // posted task.
  request.finished = [this, waiting, url](TransferResult&& result) {
    world_.main_thread().post([this, waiting, url, result = std::move(result)]() mutable {
      HttpReply reply;
      reply.error = std::move(result.error);
      reply.status = result.status;
      reply.text = std::move(result.body);
      reply.picture = std::move(result.picture);
      finish(waiting, url, std::move(reply), result.bytes);
    });
  };
  running->start(std::move(request));
  return reply;
}

HttpTransfers* Http::transfers() {
  // The opening is tried once: a failure leaves its text in no_transfers_, and later requests get
  // null without a second attempt or log line.
  if (transfers_ || !no_transfers_.empty()) return transfers_.get();
  TransfersOpening opening = open_transfers(curl_file_);
  transfers_ = std::move(opening.transfers);
  if (!transfers_) {
    no_transfers_ = std::move(opening.error);
    world_.log().error("Downloads are off: " + no_transfers_);
  }
  return transfers_.get();
}

// Like every reply, one that never left is filled in on a later frame.
void Http::fail_on_next_frame(const std::weak_ptr<HttpReply>& waiting, const std::string& url, std::string why) {
  world_.main_thread().post([this, waiting, url, why = std::move(why)] {
    HttpReply failed;
    failed.error = why;
    finish(waiting, url, std::move(failed), 0);
  });
}

void Http::finish(const std::weak_ptr<HttpReply>& waiting, const std::string& url, HttpReply&& reply,
                  std::size_t bytes) {
  // Published before the weak pointer is tried, so abandoned requests are traced too, and before
  // the move below empties reply.error. A 404 with a 300-byte page shows status 404 and bytes 300,
  // though the reply gets no text.
  world_.trace().publish("http", {{"url", url},
                                  {"status", std::int64_t{reply.status}},
                                  {"bytes", static_cast<std::int64_t>(bytes)},
                                  {"error", reply.error}});
  std::shared_ptr<HttpReply> target = waiting.lock();
  if (!target) return;  // whoever asked is gone
  *target = std::move(reply);
  // Set after the move, which overwrites the whole target with a reply whose done is still false.
  target->done = true;
}

}  // namespace net
