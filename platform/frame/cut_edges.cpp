/*
 * Repairs the border of an RGBA picture in place, testing each edge pixel against the one a step
 * further in.
 */
#include "platform/frame/cut_edges.h"

#include <algorithm>
#include <cstddef>

namespace frame {

void close_cut_edges(std::uint8_t* rgba, int width, int height, int pitch) {
  // With fewer than two pixels a side there is no inner neighbour to read.
  if (width < 2 || height < 2) return;
  const auto at = [&](int x, int y) { return rgba + static_cast<std::ptrdiff_t>(y) * pitch + x * 4; };
  const auto close = [](std::uint8_t* edge, const std::uint8_t* inner) {
    if (edge[3] < 255 && inner[3] == 255) std::copy_n(inner, 4, edge);
  };
  for (int x = 0; x < width; ++x) {
    close(at(x, 0), at(x, 1));
    close(at(x, height - 1), at(x, height - 2));
  }
  // Columns come after rows, so a corner can take its colour from a neighbour the first loop has
  // just closed.
  for (int y = 0; y < height; ++y) {
    close(at(0, y), at(1, y));
    close(at(width - 1, y), at(width - 2, y));
  }
}

}  // namespace frame
