// Pictures for the download tests, encoded here with libpng and libjpeg: a w x h
// picture of one colour, as the bytes a server would send.
#pragma once

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace testing_support {

// Builds one-colour pictures in memory, so the download tests need no image files. The PNG path
// fills an opaque RGBA buffer and encodes it in a single call, while the JPEG path feeds the
// encoder one row at a time; both return the encoded bytes in a string.
inline std::string png_bytes(int width, int height, std::uint8_t red = 200, std::uint8_t green = 80,
                             std::uint8_t blue = 140) {
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {red, green, blue, 255});
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no output buffer this call only reports the size needed; the next one encodes.
  png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
  std::string out(size, '\0');
  png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
  out.resize(size);
  return out;
}

// A width x height JPEG whose row y is filled by `row_of`; `scans` sets a
// progressive scan script (none: a baseline file).
inline std::string encode_jpeg(int width, int height,
                               const std::function<void(int y, std::vector<unsigned char>& rgb)>& row_of,
                               const std::vector<jpeg_scan_info>& scans = {}) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  if (!scans.empty()) {
    info.scan_info = scans.data();
    info.num_scans = static_cast<int>(scans.size());
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  while (info.next_scanline < info.image_height) {
    row_of(static_cast<int>(info.next_scanline), row);
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  std::string out(reinterpret_cast<char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

inline std::string jpeg_bytes(int width, int height) {
  return encode_jpeg(width, height, [](int, std::vector<unsigned char>& rgb) { std::fill(rgb.begin(), rgb.end(), 120); });
}

}  // namespace testing_support
