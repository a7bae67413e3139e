/*
 * Keeps a coverage mask in a texture's alpha and clears it along the finger's path. advance()
 * takes a segment from trail_, and erase_stroke() maps it to grid rows, zeroes their alpha and
 * adds newly erased shape pixels to the count. countable_ shares its indices with the mask, so a
 * new size or shape must go through count_shape().
 */
#include "platform/surfaces/scratch_surface.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/object.h"
#include "platform/surfaces/rect_grid.h"
#include "platform/surfaces/surface_system.h"

namespace surfaces {
namespace {
constexpr std::uint8_t kCovered = 255;
}

ScratchSurface::ScratchSurface() : mask_(kDefaultResolution, kDefaultResolution) { cover_all(); }

void ScratchSurface::set_resolution(int width, int height) {
  // The resize leaves alpha at 0, which reads as erased, so cover_all() has to follow; it also
  // rebuilds countable_ at the new size.
  mask_.resize(width, height);
  cover_all();
}

void ScratchSurface::set_shape(Shape shape) {
  shape_ = std::move(shape);
  // The mask is left alone: pixels already erased inside the new shape count at once.
  count_shape();
}

void ScratchSurface::cover_all() {
  std::fill(mask_.pixels().rgba.begin(), mask_.pixels().rgba.end(), kCovered);
  mask_.changed();
  count_shape();
}

void ScratchSurface::count_shape() {
  countable_ = shape_.rasterize(width(), height());
  countable_total_ = 0;
  erased_total_ = 0;
  const std::vector<std::uint8_t>& rgba = mask_.pixels().rgba;
  for (std::size_t i = 0; i < countable_.size(); ++i) {
    if (!countable_[i]) continue;
    ++countable_total_;
    if (rgba[i * 4 + 3] == 0) ++erased_total_;
  }
}

void ScratchSurface::erase_stroke(engine::Vec2 from_screen, engine::Vec2 to_screen) {
  const auto grid = RectGrid::of(object(), width(), height());
  if (!grid) return;
  std::vector<std::uint8_t>& rgba = mask_.pixels().rgba;
  const int w = width();
  bool flipped = false;
  for_each_stroke_span(grid->stroke(from_screen, to_screen, brush_radius), w, height(),
                       [&](int row, int first, int last) {
                         // index() checks both ends of the span, so the pixels between them need
                         // no check.
                         for (std::size_t i = index(first, row), end = index(last, row); i <= end; ++i) {
                           std::uint8_t& alpha = rgba[i * 4 + 3];
                           // Skipping erased pixels keeps them from being counted twice, and a
                           // stroke over bare ground causes no new upload.
                           if (alpha == 0) continue;
                           alpha = 0;
                           flipped = true;
                           // countable_ holds 0 or 1, so a pixel outside the shape is erased but
                           // adds nothing.
                           erased_total_ += countable_[i];
                         }
                       });
  if (flipped) mask_.changed();
}

bool ScratchSurface::covered(int x, int y) const { return mask_.pixels().rgba[index(x, y) * 4 + 3] != 0; }

bool ScratchSurface::counts(int x, int y) const { return countable_[index(x, y)] != 0; }

float ScratchSurface::erased_fraction() const {
  if (countable_total_ == 0) return 0;
  return static_cast<float>(static_cast<double>(erased_total_) / static_cast<double>(countable_total_));
}

std::size_t ScratchSurface::index(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height())
    throw std::out_of_range("scratch mask pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") outside " + std::to_string(width()) + "x" + std::to_string(height()));
  return static_cast<std::size_t>(y) * width() + x;
}

void ScratchSurface::on_enabled() { world().service<SurfaceSystem>().join(*this); }

void ScratchSurface::advance() {
  // Called with the finger up as well, since that call drops the last point.
  if (const auto segment = trail_.follow(world().input(), world().time().frame))
    erase_stroke(segment->from, segment->to);
}

}  // namespace surfaces
