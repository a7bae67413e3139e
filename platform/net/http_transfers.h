// The background side of the HTTP client: one thread that runs every transfer
// side by side with libcurl, decodes pictures, and hands each result to the
// transfer's `finished` call on that thread. Destroying it cancels what is still
// running and returns at once, without waiting for any server.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/http.h"

namespace net {

struct TransferResult {
  std::string error;  // empty: a response arrived (and, for a picture, decoded)
  long status = 0;
  std::string body;   // the text, for a text request
  Picture picture;
  std::size_t bytes = 0;  // body bytes received
};

struct TransferRequest {
  std::string url;
  bool picture = false;
  HttpLimits limits;
  std::string user_agent;
  std::function<void(TransferResult&&)> finished;  // called on the background thread
};

class HttpTransfers {
 public:
  HttpTransfers();
  ~HttpTransfers();
  HttpTransfers(const HttpTransfers&) = delete;
  HttpTransfers& operator=(const HttpTransfers&) = delete;

  void start(TransferRequest request);

 private:
  struct Running;
  void run();
  void add_waiting();
  void collect_finished();

  // The libcurl multi handle: the background thread drives it; other threads only wake it.
  void* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<TransferRequest> waiting_;  // guarded by mutex_
  bool stopping_ = false;                 // guarded by mutex_
  std::vector<std::unique_ptr<Running>> running_;
  std::thread thread_;
};

}  // namespace net
