// JPEG files for the decoding tests, encoded here with libjpeg: a striped
// picture (so that every scan carries data), as a baseline file, as a
// progressive file of a chosen number of scans, and damaged ways of both.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/test_pictures.h"

namespace testing_support {

constexpr int kMostProgressiveScans = 1 + 3 * 63;  // the DC scan, then one scan per AC coefficient and colour

namespace detail {

inline std::string encode_striped_jpeg(int width, int height, const std::vector<jpeg_scan_info>& scans) {
  const auto stripes = [width](int y, std::vector<unsigned char>& rgb) {
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c)
        rgb[static_cast<std::size_t>(x) * 3 + c] = static_cast<unsigned char>((x * (7 + c) + y * 13) % 256);
  };
  return encode_jpeg(width, height, stripes, scans);
}

// Where the n-th start-of-scan marker (0xFF 0xDA) begins; npos when there are fewer.
// Inside the scans' data every 0xFF is followed by 0x00, so the pair is always a marker.
inline std::size_t start_of_scan(const std::string& jpeg, int n) {
  int seen = 0;
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
    if (static_cast<unsigned char>(jpeg[i]) == 0xff && static_cast<unsigned char>(jpeg[i + 1]) == 0xda)
      if (++seen == n) return i;
  return std::string::npos;
}

}  // namespace detail

inline std::string striped_jpeg(int width, int height) { return detail::encode_striped_jpeg(width, height, {}); }

// A progressive JPEG of `scans` scans (1 to kMostProgressiveScans): the DC
// coefficients of all three colours first, then one AC coefficient of one colour
// a scan. Coefficients left out are zero, which the format allows.
inline std::string progressive_jpeg(int width, int height, int scans) {
  std::vector<jpeg_scan_info> script;
  script.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
  for (int component = 0; component < 3; ++component)
    for (int coefficient = 1; coefficient <= 63; ++coefficient)
      if (static_cast<int>(script.size()) < scans) script.push_back({1, {component, 0, 0, 0}, coefficient, coefficient, 0, 0});
  return detail::encode_striped_jpeg(width, height, script);
}

// Bytes that belong nowhere, between the tables and the first scan: libjpeg
// warns of corrupt data and decodes on.
inline std::string jpeg_with_stray_bytes(const std::string& jpeg) {
  const std::size_t scan = detail::start_of_scan(jpeg, 1);
  return jpeg.substr(0, scan) + std::string("\x12\x34\x56", 3) + jpeg.substr(scan);
}

// Cut in the middle of the data of scan `scan` (counted from 1): libjpeg warns
// "Premature end of JPEG file" and makes up the rest of the picture.
inline std::string jpeg_cut_in_scan(const std::string& jpeg, int scan) {
  const std::size_t start = detail::start_of_scan(jpeg, scan);
  const std::size_t next = detail::start_of_scan(jpeg, scan + 1);
  const std::size_t end = next == std::string::npos ? jpeg.size() : next;
  return jpeg.substr(0, start + (end - start) / 2);
}

}  // namespace testing_support
