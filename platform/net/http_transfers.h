// The background side of the HTTP client: one thread that runs every transfer
// side by side with libcurl and hands each result to the transfer's `finished`
// call, after a picture has been decoded on a thread of its own. Destroying it
// cancels what is still running and returns at once, without waiting for any
// server or decode.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/curl_library.h"
#include "platform/net/http.h"
#include "platform/net/picture_decoding.h"

namespace net {

struct TransferResult {
  std::string error;  // empty: a 2xx response arrived (and, for a picture, decoded)
  long status = 0;
  std::string body;   // the text, for a text request
  Picture picture;
  std::size_t bytes = 0;  // body bytes received
};

struct TransferRequest {
  std::string url;
  bool picture = false;
  HttpLimits limits;
  PictureDecoder decoder;  // for a picture
  std::string user_agent;
  std::function<void(TransferResult&&)> finished;  // called on a background thread
};

class HttpTransfers {
 public:
  explicit HttpTransfers(const CurlLibrary& curl);
  ~HttpTransfers();
  HttpTransfers(const HttpTransfers&) = delete;
  HttpTransfers& operator=(const HttpTransfers&) = delete;

  void start(TransferRequest request);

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

}  // namespace net
