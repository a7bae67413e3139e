#include <emscripten.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/http_transfers.h"
#include "platform/net/picture_decoding_web.h"

// The browser's transfers: each is a fetch of the page, with no credentials and
// an AbortController for its total time-out, whose body comes back into the
// module within its byte limit; a picture is then decoded by the browser. Every
// answer comes from the page's event loop, between frames. The browser sets the
// user agent and the connection's own time-outs itself.
namespace net {

namespace {

// Starts the fetch of transfer `id`. A redirect is followed to http or https
// only (the browser takes no other scheme there) and the browser caps the
// number of redirects itself. The body is read up to `max_bytes`, a body over
// it ends the transfer; the page answers through atelier_fetch_room and
// atelier_fetch_arrived, unless the transfer was cancelled first.
EM_JS(void, begin_fetch, (int id, const char* url, double max_bytes, double timeout_ms), {
  const fetches = Module.atelierFetches || (Module.atelierFetches = new Map());
  const controller = new AbortController();
  fetches.set(id, controller);
  let timedOut = false;
  const timer = setTimeout(() => { timedOut = true; controller.abort(); }, timeout_ms);
  const answer = (bytes, status, received, failed) => {
    clearTimeout(timer);
    if (fetches.get(id) !== controller) return;
    fetches.delete(id);
    const room = Module._atelier_fetch_room(id, bytes.length);
    if (bytes.length) HEAPU8.set(bytes, room);
    Module._atelier_fetch_arrived(id, status, received, failed);
  };
  const fail = (why, status, received) => answer(new TextEncoder().encode(why), status, received, 1);
  const overLimit = "the body is over the limit of " + max_bytes + " bytes";
  (async () => {
    let status = 0;
    let received = 0;
    try {
      const response = await fetch(UTF8ToString(url), {
        method: "GET", credentials: "omit", redirect: "follow", signal: controller.signal
      });
      status = response.status;
      if (Number(response.headers.get("Content-Length")) > max_bytes) {
        controller.abort();
        return fail(overLimit, status, 0);
      }
      const chunks = [];
      if (response.body) {
        const reader = response.body.getReader();
        for (;;) {
          const part = await reader.read();
          if (part.done) break;
          if (received + part.value.length > max_bytes) {
            controller.abort();
            return fail(overLimit, status, received);
          }
          chunks.push(part.value);
          received += part.value.length;
        }
      }
      const body = new Uint8Array(received);
      let at = 0;
      for (const chunk of chunks) { body.set(chunk, at); at += chunk.length; }
      answer(body, status, received, 0);
    } catch (error) {
      const why = timedOut ? "the transfer took longer than " + timeout_ms + " ms"
                           : "the transfer failed (" + (error && error.message ? error.message : String(error)) + ")";
      fail(why, status, received);
    }
  })();
});

// Ends the fetch of transfer `id`: nothing of it reaches the module any more.
EM_JS(void, cancel_fetch, (int id), {
  const fetches = Module.atelierFetches;
  if (!fetches || !fetches.has(id)) return;
  fetches.get(id).abort();
  fetches.delete(id);
});

class FetchTransfers;

// A transfer between its start and its answer: what the page's answers fill in.
struct InFlight {
  FetchTransfers* owner;
  TransferRequest request;
  TransferResult result;
  std::vector<std::uint8_t> room;  // what the page wrote last
};

// Every transfer in flight, by the id the page knows it by. The page's answers
// come as calls with that id, and one whose transfer is gone finds nothing.
std::map<int, InFlight>& in_flight() {
  static std::map<int, InFlight> transfers;
  return transfers;
}

class FetchTransfers : public HttpTransfers {
 public:
  ~FetchTransfers() override {
    std::erase_if(in_flight(), [this](auto& entry) {
      if (entry.second.owner != this) return false;
      cancel_fetch(entry.first);
      return true;
    });
  }

  void start(TransferRequest request) override {
    static int last_id = 0;
    const int id = ++last_id;
    const HttpLimits& limits = request.limits;
    const std::size_t max_bytes = request.picture ? limits.max_picture_bytes : limits.max_text_bytes;
    const std::string url = request.url;
    in_flight().emplace(id, InFlight{this, std::move(request), {}, {}});
    begin_fetch(id, url.c_str(), static_cast<double>(max_bytes), static_cast<double>(limits.total_timeout.count()));
  }
};

std::string text_of(const std::vector<std::uint8_t>& room) { return std::string(room.begin(), room.end()); }

void finish(int id) {
  const auto found = in_flight().find(id);
  InFlight done = std::move(found->second);
  in_flight().erase(found);
  done.request.finished(std::move(done.result));
}

// A 2xx body of a picture goes on to be decoded: by the test's decoder at
// once, or else by the browser (picture_decoding_web.h), which takes only what
// the desktop decodes, whatever else it could show. A transfer cancelled while
// its picture decodes finds nothing when the pixels come.
void decode(int id, InFlight& transfer) {
  const HttpLimits& limits = transfer.request.limits;
  const PictureLimits picture_limits{limits.max_picture_pixels, limits.max_picture_scans};
  if (transfer.request.decoder) {
    DecodedPicture decoded = transfer.request.decoder(text_of(transfer.room), picture_limits);
    transfer.result.error = std::move(decoded.error);
    transfer.result.picture = std::move(decoded.picture);
    return finish(id);
  }
  decode_picture_later(text_of(transfer.room), picture_limits, [id](DecodedPicture&& decoded) {
    const auto found = in_flight().find(id);
    if (found == in_flight().end()) return;
    found->second.result.error = std::move(decoded.error);
    found->second.result.picture = std::move(decoded.picture);
    finish(id);
  });
}

}  // namespace

TransfersOpening open_transfers(const std::string&) { return {std::make_unique<FetchTransfers>(), {}}; }

}  // namespace net

// The page's answers. Each finds its transfer by id, and does nothing for one
// that was cancelled meanwhile.
extern "C" {

// Room for `size` bytes of what the page hands over next; null once the transfer is gone.
EMSCRIPTEN_KEEPALIVE std::uint8_t* atelier_fetch_room(int id, int size) {
  const auto found = net::in_flight().find(id);
  if (found == net::in_flight().end()) return nullptr;
  std::vector<std::uint8_t>& room = found->second.room;
  room.assign(static_cast<std::size_t>(size), 0);
  return room.data();
}

// The fetch is over: the room holds the body, or with `failed` why there is none.
EMSCRIPTEN_KEEPALIVE void atelier_fetch_arrived(int id, int status, int received, int failed) {
  const auto found = net::in_flight().find(id);
  if (found == net::in_flight().end()) return;
  net::InFlight& transfer = found->second;
  net::TransferResult& result = transfer.result;
  result.status = status;
  result.bytes = static_cast<std::size_t>(received);
  if (failed) {
    result.error = net::text_of(transfer.room);
  } else if (status < 200 || status > 299) {
    // An error page is no content: its text must become no link, status or picture.
    result.error = "the server answered with status " + std::to_string(status);
  } else if (transfer.request.picture) {
    return net::decode(id, transfer);
  } else {
    result.body = net::text_of(transfer.room);
  }
  net::finish(id);
}

}  // extern "C"
