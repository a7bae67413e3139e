/*
 * Keeps handles to the joined components in one list per kind and, on each run, steps scratch
 * surfaces, painters and reporters in turn. A painter is handed the system itself, through which
 * it can reach the live paint surfaces and a texture's pixels. Decoded pictures are kept by asset
 * name until another loader is set.
 */
#include "platform/surfaces/surface_system.h"

#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/scratch_progress.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/surfaces/screen_hit_painter.h"

namespace surfaces {

void SurfaceSystem::join(ScratchSurface& surface) { scratch_surfaces_.add(surface); }
void SurfaceSystem::join(ScratchProgress& progress) { reporters_.add(progress); }
void SurfaceSystem::join(PaintSurface& surface) { paint_surfaces_.add(surface); }
void SurfaceSystem::join(ScreenHitPainter& painter) { painters_.add(painter); }

std::vector<PaintSurface*> SurfaceSystem::live_paint_surfaces() { return paint_surfaces_.live(); }

// Each pass walks a snapshot of its list: a component that joins during its own kind's pass waits
// for the next run, while a painter that joins during the scratch pass still steps in this one.
void SurfaceSystem::run() {
  scratch_surfaces_.each([&](ScratchSurface& s) { world_.guarded(&s, "scratch", [&] { s.advance(); }); });
  painters_.each([&](ScreenHitPainter& p) { world_.guarded(&p, "paint", [&] { p.advance(*this); }); });
  reporters_.each([&](ScratchProgress& r) { world_.guarded(&r, "scratch progress", [&] { r.report(); }); });
}

void SurfaceSystem::set_picture_loader(PictureLoader loader) {
  loader_ = std::move(loader);
  // Drops remembered misses too, so art asked for before a loader was set gets another try.
  decoded_.clear();
}

std::shared_ptr<const ui::PixelBuffer> SurfaceSystem::pixels_of(const ui::Texture& texture) {
  // Run-time pixels win over the asset and bypass the cache.
  if (texture.pixels) return texture.pixels;
  if (texture.asset.empty()) return nullptr;
  const auto known = decoded_.find(texture.asset);
  if (known != decoded_.end()) return known->second;
  std::shared_ptr<const ui::PixelBuffer> pixels = loader_ ? loader_(texture.asset) : nullptr;
  // Remembered even when missing, so a picture that cannot be had is asked for and
  // reported once, and the brush paints plain colour meanwhile.
  if (!pixels) world_.log().warning("paint texture " + texture.asset + " has no pixels; painting plain colour");
  decoded_.emplace(texture.asset, pixels);
  return pixels;
}

}  // namespace surfaces
