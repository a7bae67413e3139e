// Decoding downloaded pictures off the transfer thread, one after the other, so
// that a slow picture holds up no other download. Its end abandons the decode in
// progress instead of waiting for it: libjpeg and libpng cannot be stopped
// midway, and a game that quits must not wait for them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/picture.h"

namespace net {

// What turns the bytes into pixels: decode_picture, unless a test puts its own in.
using PictureDecoder = std::function<DecodedPicture(std::string_view bytes, const PictureLimits& limits)>;

class PictureDecoding {
 public:
  using Done = std::function<void(DecodedPicture&&)>;

  PictureDecoding();
  // Returns at once: what waits is dropped, and the result of a decode in
  // progress is thrown away when it ends; no `done` is called after this.
  ~PictureDecoding();
  PictureDecoding(const PictureDecoding&) = delete;
  PictureDecoding& operator=(const PictureDecoding&) = delete;

  // `done` is called on the decoding thread.
  void decode(std::string bytes, const PictureLimits& limits, PictureDecoder decoder, Done done);

 private:
  struct Job;
  struct Shared;
  // The thread holds its own share, so that it may outlive this object.
  static void work(std::shared_ptr<Shared> shared);

  std::shared_ptr<Shared> shared_;
};

}  // namespace net
