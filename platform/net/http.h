// Downloads for the game: an HTTP GET of a text or of a picture, run off the
// frame (a background thread on the desktop, the page's fetch in the browser)
// and finished on the frame thread (step 2 of a frame), where
// the reply is filled in and an "http" trace event is published. A routine waits
// for `reply->done`; a routine that is gone leaves its reply to nobody.
//
// Only http and https, for redirects too; certificates are checked; every
// transfer has a connect time-out, a total time-out and a size limit; only a 2xx
// response is content; and a picture must decode (PNG or JPEG, whole and
// undamaged) within its pixel and scan limits, or the request fails.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/routine.h"
#include "platform/net/picture.h"
#include "platform/net/picture_decoding.h"

namespace engine {
class World;
}

namespace net {

struct HttpLimits {
  std::chrono::milliseconds connect_timeout{5000};
  std::chrono::milliseconds total_timeout{20000};
  std::size_t max_text_bytes = 1 << 20;
  std::size_t max_picture_bytes = 512 << 10;
  std::size_t max_picture_pixels = PictureLimits{}.max_pixels;
  int max_picture_scans = PictureLimits{}.max_scans;
  long max_redirects = 5;
};

struct HttpReply {
  bool done = false;
  // Why no content arrived (connection, time-out, refused address, a status
  // outside 2xx, body over the limit, picture that cannot be decoded); empty
  // when a 2xx response brought it.
  std::string error;
  long status = 0;   // the server's answer, also when it is no content; 0 without one
  std::string text;  // the body of a text request, only from a 2xx response
  Picture picture;   // the decoded body of a picture request

  bool failed() const { return !error.empty(); }
};

// A routine's wait for its reply: `co_await net::arrived(reply);`
inline engine::detail::WaitAwaiter arrived(const std::shared_ptr<HttpReply>& reply) {
  return engine::wait_until([reply] { return reply->done; });
}

class HttpTransfers;

// The world's HTTP client (a frame service, made on first use). Its transfers
// start with the first request; the service's end cancels every
// transfer still running, so a game that quits never waits for a slow server.
class Http {
 public:
  explicit Http(engine::World& world);
  ~Http();

  // The reply is filled in on the frame thread, on a later frame than this call.
  std::shared_ptr<HttpReply> get_text(const std::string& url);
  std::shared_ptr<HttpReply> get_picture(const std::string& url);

  // Applies to requests made after the call.
  void set_limits(const HttpLimits& limits) { limits_ = limits; }
  const HttpLimits& limits() const { return limits_; }
  // Sent with every request, e.g. "PouchAtelier/1.0".
  void set_user_agent(std::string agent) { user_agent_ = std::move(agent); }
  // Applies to requests made after the call; tests put in one that they hold up.
  // Without one, pictures are decoded by the platform (libpng and libjpeg on the
  // desktop, the browser in a page).
  void set_picture_decoder(PictureDecoder decoder) { decoder_ = std::move(decoder); }
  // The libcurl file the desktop opens at the first transfer (by default
  // net::kCurlLibraryFile); tests name one that is not there. Without the
  // library every request fails, and the first says why in an error line.
  // The browser fetches without it.
  void set_curl_library_file(std::string file) { curl_file_ = std::move(file); }

 private:
  enum class Kind { text, picture };
  std::shared_ptr<HttpReply> get(const std::string& url, Kind kind);
  void finish(const std::weak_ptr<HttpReply>& waiting, const std::string& url, HttpReply&& reply, std::size_t bytes);
  void fail_on_next_frame(const std::weak_ptr<HttpReply>& waiting, const std::string& url, std::string why);
  // The transfers, started at the first request; null (and said once) when
  // they cannot be had.
  HttpTransfers* transfers();

  engine::World& world_;
  HttpLimits limits_;
  std::string user_agent_ = "PouchAtelier";
  PictureDecoder decoder_;  // empty: the platform's own
  std::string curl_file_;   // empty: the usual one
  std::string no_transfers_;  // why the transfers cannot be had, once that is known
  std::unique_ptr<HttpTransfers> transfers_;
};

}  // namespace net
