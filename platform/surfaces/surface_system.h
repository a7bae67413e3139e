// The frame service behind every surface, run at the surfaces place of step 8
// (after the tweens, before the ad sandbox's clock): scratch surfaces erase
// under the finger, painters paint, and then progress reporters report what
// this frame changed, so a handler always sees the frame's final share.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/handles.h"
#include "platform/engine/service.h"
#include "platform/engine/world.h"
#include "platform/ui/sprite.h"

namespace surfaces {

class ScratchSurface;
class ScratchProgress;
class PaintSurface;
class ScreenHitPainter;

class SurfaceSystem : public engine::Service {
 public:
  // Turns an art file into pixels; installed by the front end that can decode art.
  using PictureLoader = std::function<std::shared_ptr<const ui::PixelBuffer>(const std::string& asset)>;

  explicit SurfaceSystem(engine::World& world) : world_(world) {}
  static constexpr engine::Stage kStage = engine::Stage::surfaces;
  void run() override;

  // Components join when they are enabled and drop out once they are no longer live.
  void join(ScratchSurface& surface);
  void join(ScratchProgress& progress);
  void join(PaintSurface& surface);
  void join(ScreenHitPainter& painter);

  // The live paint surfaces, for finding the one under the finger.
  std::vector<PaintSurface*> live_paint_surfaces();

  void set_picture_loader(PictureLoader loader);
  // The pixels of a texture: its own run-time pixels, or its art file through the
  // loader (decoded once). Nothing when neither is to be had.
  std::shared_ptr<const ui::PixelBuffer> pixels_of(const ui::Texture& texture);

 private:
  // Handles to the members of one kind; used only where the kinds are complete.
  template <class T>
  class Members {
   public:
    void add(T& member) {
      for (const engine::Ref<T>& ref : refs_)
        if (ref.get() == &member) return;
      refs_.push_back(member.template self<T>());
    }
    std::vector<T*> live() {
      prune();
      std::vector<T*> out;
      for (const engine::Ref<T>& ref : refs_) out.push_back(ref.get());
      return out;
    }
    // Calls `step` on each live member; one that an earlier step deactivated is skipped.
    template <class F>
    void each(F&& step) {
      prune();
      const std::vector<engine::Ref<T>> snapshot = refs_;
      for (const engine::Ref<T>& ref : snapshot)
        if (T* member = ref.get(); member && member->is_live()) step(*member);
    }

   private:
    void prune() {
      std::erase_if(refs_, [](const engine::Ref<T>& ref) { return !ref || !ref->is_live(); });
    }
    std::vector<engine::Ref<T>> refs_;
  };

  engine::World& world_;
  Members<ScratchSurface> scratch_surfaces_;
  Members<ScratchProgress> reporters_;
  Members<PaintSurface> paint_surfaces_;
  Members<ScreenHitPainter> painters_;
  PictureLoader loader_;
  std::map<std::string, std::shared_ptr<const ui::PixelBuffer>> decoded_;
};

}  // namespace surfaces
