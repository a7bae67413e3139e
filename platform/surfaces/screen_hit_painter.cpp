#include "platform/surfaces/screen_hit_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/draw_order.h"
#include "platform/engine/object.h"
#include "platform/surfaces/ink.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/surface_system.h"

namespace surfaces {
namespace {

// The path is looked at every few screen pixels to find where the surface under
// the finger changes; the brush's own radius covers the last pixels of a stretch.
constexpr float kSampleSpacing = 2;
constexpr int kMaxSamples = 512;

PaintSurface* topmost_at(const std::vector<PaintSurface*>& surfaces, engine::DrawOrder& order,
                        engine::Vec2 screen) {
  PaintSurface* top = nullptr;
  for (PaintSurface* surface : surfaces)
    if (surface->under_screen_point(screen) && (!top || order.drawn_above(surface->object(), top->object())))
      top = surface;
  return top;
}

}  // namespace

void ScreenHitPainter::on_enabled() { world().service<SurfaceSystem>().join(*this); }

const PaintDecal* ScreenHitPainter::used_decal() const {
  if (decal) return decal.get();
  return object().get<PaintDecal>();
}

void ScreenHitPainter::advance(SurfaceSystem& system) {
  const auto path = trail_.follow(world().input(), world().time().frame);
  if (!path) return;
  const PaintDecal* d = used_decal();
  if (!d) return;
  const std::vector<PaintSurface*> surfaces = system.live_paint_surfaces();
  if (!surfaces.empty()) paint_path(surfaces, *path, *d, system);
}

// Splits the path into stretches over one surface each. A stretch runs one sample
// into the next surface's, so the seam between two surfaces gets paint from both.
void ScreenHitPainter::paint_path(const std::vector<PaintSurface*>& surfaces, const ScreenSegment& path,
                                  const PaintDecal& d, SurfaceSystem& system) const {
  const Ink ink(d.color, system.pixels_of(d.texture));
  const engine::Vec2 delta = path.to - path.from;
  const int pieces = std::clamp(static_cast<int>(std::ceil(delta.length() / kSampleSpacing)), 1, kMaxSamples);
  const auto sample = [&](int i) { return path.from + delta * (static_cast<float>(i) / static_cast<float>(pieces)); };
  engine::DrawOrder& order = world().service<engine::DrawOrder>();
  order.refresh();
  PaintSurface* target = topmost_at(surfaces, order, path.from);
  engine::Vec2 stretch_start = path.from;
  for (int i = 1; i <= pieces; ++i) {
    PaintSurface* here = topmost_at(surfaces, order, sample(i));
    if (here == target) continue;
    if (target) target->paint_stroke(stretch_start, sample(i), d.radius, ink);
    target = here;
    stretch_start = sample(i - 1);
  }
  if (target) target->paint_stroke(stretch_start, path.to, d.radius, ink);
}

}  // namespace surfaces
