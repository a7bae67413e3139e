#include "platform/net/http_transfers.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/excerpt.h"
#include "platform/net/curl_library.h"

namespace net {

namespace {

// How long the thread sleeps in libcurl when nothing happens; new requests and
// the end wake it at once.
constexpr int kIdlePollMs = 1000;
constexpr const char* kAllowedSchemes = "http,https";
// Loopback servers (a local promotion folder, tests) are reached directly, never through a proxy.
constexpr const char* kDirectHosts = "localhost,127.0.0.1,::1";

CURLM* as_multi(void* multi) { return static_cast<CURLM*>(multi); }

// The transfers' thread with libcurl, which decodes no picture itself.
class CurlTransfers : public HttpTransfers {
 public:
  explicit CurlTransfers(const CurlLibrary& curl);
  ~CurlTransfers() override;

  void start(TransferRequest request) override;

 private:
  struct Running;
  void run();
  void add_waiting();
  void collect_finished();
  void finish(TransferRequest& request, TransferResult&& result);

  const CurlLibrary& curl_;
  // The libcurl multi handle: the background thread drives it; other threads only wake it.
  void* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<TransferRequest> waiting_;  // guarded by mutex_
  bool stopping_ = false;                 // guarded by mutex_
  std::vector<std::unique_ptr<Running>> running_;
  PictureDecoding decoding_;
  std::thread thread_;
};

struct CurlTransfers::Running {
  const CurlLibrary& curl;
  TransferRequest request;
  CURL* easy = nullptr;
  std::string body;
  bool over_limit = false;
  char error[CURL_ERROR_SIZE] = {};

  std::size_t max_bytes() const {
    return request.picture ? request.limits.max_picture_bytes : request.limits.max_text_bytes;
  }

  // Returning fewer bytes than were offered makes libcurl abort. With a limit of 1000 and 900
  // bytes held, a chunk of 100 is kept and a chunk of 101 ends the transfer.
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& running = *static_cast<Running*>(self);
    const std::size_t bytes = size * count;
    if (running.body.size() + bytes > running.max_bytes()) {
      running.over_limit = true;
      return 0;  // libcurl ends the transfer with a write error
    }
    running.body.append(data, bytes);
    return bytes;
  }

  void configure() {
    const HttpLimits& limits = request.limits;
    curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes);
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, limits.max_redirects);
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect_timeout.count()));
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total_timeout.count()));
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_bytes()));
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_NOPROXY, kDirectHosts);
    curl.easy_setopt(easy, CURLOPT_USERAGENT, request.user_agent.c_str());
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Running::receive);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
  }

  // The body, for a picture still undecoded, when a 2xx response arrived whole.
  TransferResult result(CURLcode code) {
    TransferResult out;
    out.bytes = body.size();
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &out.status);
    if (over_limit || code == CURLE_FILESIZE_EXCEEDED) {
      out.error = "the body is over the limit of " + std::to_string(max_bytes()) + " bytes";
    } else if (code != CURLE_OK) {
      out.error = error[0] ? error : curl.easy_strerror(code);
    } else if (out.status < 200 || out.status > 299) {
      // An error page is no content: its text must become no link, status or picture.
      out.error = "the server answered with status " + std::to_string(out.status);
    } else {
      out.body = std::move(body);
    }
    return out;
  }
};

CurlTransfers::CurlTransfers(const CurlLibrary& curl) : curl_(curl) {
  multi_ = curl_.multi_init();
  thread_ = std::thread([this] { run(); });
}

// The thread never decodes, so joining it waits for no picture; the decoding
// is abandoned after it, when the members go.
CurlTransfers::~CurlTransfers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  curl_.multi_wakeup(as_multi(multi_));
  thread_.join();
  curl_.multi_cleanup(as_multi(multi_));
}

void CurlTransfers::start(TransferRequest request) {
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(request));
  }
  curl_.multi_wakeup(as_multi(multi_));
}

void CurlTransfers::run() {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
    }
    add_waiting();
    int still_running = 0;
    curl_.multi_perform(as_multi(multi_), &still_running);
    collect_finished();
    curl_.multi_poll(as_multi(multi_), nullptr, 0, kIdlePollMs, nullptr);
  }
  // Cancelled: what is still running ends here, unanswered.
  for (auto& running : running_) {
    curl_.multi_remove_handle(as_multi(multi_), running->easy);
    curl_.easy_cleanup(running->easy);
  }
  running_.clear();
}

void CurlTransfers::add_waiting() {
  std::vector<TransferRequest> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(waiting_);
  }
  for (TransferRequest& request : batch) {
    auto running = std::make_unique<Running>(curl_, std::move(request));
    running->easy = curl_.easy_init();
    running->configure();
    curl_.multi_add_handle(as_multi(multi_), running->easy);
    running_.push_back(std::move(running));
  }
}

void CurlTransfers::collect_finished() {
  int left = 0;
  while (CURLMsg* message = curl_.multi_info_read(as_multi(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto it = std::find_if(running_.begin(), running_.end(),
                                 [&](const auto& r) { return r->easy == message->easy_handle; });
    if (it == running_.end()) continue;
    std::unique_ptr<Running> done = std::move(*it);
    running_.erase(it);
    TransferResult result = done->result(message->data.result);
    curl_.multi_remove_handle(as_multi(multi_), done->easy);
    curl_.easy_cleanup(done->easy);
    finish(done->request, std::move(result));
  }
}

// A picture's body goes on to the decoding thread, which finishes the transfer;
// this thread goes back to the other transfers at once.
void CurlTransfers::finish(TransferRequest& request, TransferResult&& result) {
  if (!request.picture || !result.error.empty()) {
    request.finished(std::move(result));
    return;
  }
  const PictureLimits limits{request.limits.max_picture_pixels, request.limits.max_picture_scans};
  std::string bytes = std::move(result.body);
  result.body.clear();
  PictureDecoder decoder = request.decoder ? std::move(request.decoder) : PictureDecoder(decode_picture);
  decoding_.decode(std::move(bytes), limits, std::move(decoder),
                   [finished = std::move(request.finished), result = std::move(result)](DecodedPicture&& decoded) mutable {
                     result.error = std::move(decoded.error);
                     result.picture = std::move(decoded.picture);
                     finished(std::move(result));
                   });
}

}  // namespace

TransfersOpening open_transfers(const std::string& curl_file) {
  const CurlLoading& curl = load_curl(curl_file.empty() ? kCurlLibraryFile : curl_file);
  if (!curl.library) return {nullptr, "libcurl cannot be loaded (" + engine::excerpt(curl.error) + ")"};
  return {std::make_unique<CurlTransfers>(*curl.library), {}};
}

}  // namespace net
