// The side of the HTTP client that moves the bytes: it runs every transfer side
// by side and hands each result to the transfer's `finished` call, after a
// picture has been decoded. On the desktop that is one thread with libcurl and
// a decoding thread of its own (http_transfers.cpp); in the browser, the page's
// fetch and its picture decoding (http_transfers_web.cpp). Destroying it cancels
// what is still running and returns at once, without waiting for any server or
// decode.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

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
  PictureDecoder decoder;  // for a picture; empty: the platform's own decoding
  std::string user_agent;
  // Called off the frame: on a background thread, or from the page's event loop.
  std::function<void(TransferResult&&)> finished;
};

class HttpTransfers {
 public:
  HttpTransfers() = default;
  virtual ~HttpTransfers() = default;
  HttpTransfers(const HttpTransfers&) = delete;
  HttpTransfers& operator=(const HttpTransfers&) = delete;

  virtual void start(TransferRequest request) = 0;
};

struct TransfersOpening {
  std::unique_ptr<HttpTransfers> transfers;
  std::string error;  // why there are none
};

// This platform's transfers, made at the first request. The desktop's open
// libcurl from `curl_file` (empty: net::kCurlLibraryFile) and are none without
// it; the browser's need no library.
TransfersOpening open_transfers(const std::string& curl_file);

}  // namespace net
