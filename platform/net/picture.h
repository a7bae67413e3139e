// A downloaded picture: PNG or JPEG bytes decoded into RGBA pixels, row by row
// from the top, with a limit on the number of pixels so that a small file cannot
// ask for a huge image.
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
  std::string error;  // empty when decoded
};

// Decodes PNG or JPEG (told apart by their first bytes).
DecodedPicture decode_picture(std::string_view bytes, std::size_t max_pixels);

}  // namespace net
