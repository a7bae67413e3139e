// A downloaded picture: PNG or JPEG bytes decoded into RGBA pixels, row by row
// from the top. The limits keep a small file from asking for a huge image or for
// seconds of decoding, and a picture that arrived cut off or damaged is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace net {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool empty() const { return rgba.empty(); }
};

struct DecodedPicture {
  Picture picture;
  std::string error;  // empty when decoded; otherwise one line, the libraries' message included
};

struct PictureLimits {
  std::size_t max_pixels = 1024 * 1024;
  // A progressive JPEG is decoded scan by scan, each scan over the whole picture:
  // a file of thousands of tiny scans would keep the decoder busy for seconds.
  int max_scans = 100;
};

// Decodes PNG or JPEG (told apart by their first bytes).
DecodedPicture decode_picture(std::string_view bytes, const PictureLimits& limits);

}  // namespace net
