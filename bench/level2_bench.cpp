// Cost of a Level 2 frame while the glitter brush paints: the scene as the game
// builds it at 1920 x 1080, the decorating phase open on the glitter page, and the
// finger carrying the brush round and round over the pouch, laying textured glitter
// on its paint layer every frame. Only the frame's update work is measured; there
// is no drawing in a headless world. Target: a median under 2 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "content/scenes.h"
#include "game/GameManager.h"
#include "level2/LeftMenuLevel2.h"
#include "level2/Level2Records.h"
#include "platform/desktop/script_player.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/surface_system.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr double kDt = 1.0 / 60;
constexpr int kGlitterTile = 48;
// The finger's loop over the pouch: a radius in screen pixels, a turn in this many frames.
constexpr float kLoopRadius = 170;
constexpr int kFramesATurn = 40;

// The glitter tile as the front end would decode it: sparkles on a coloured ground.
std::shared_ptr<const ui::PixelBuffer> glitter_tile(const std::string&) {
  auto tile = std::make_shared<ui::PixelBuffer>(kGlitterTile, kGlitterTile);
  for (int i = 0; i < kGlitterTile * kGlitterTile; ++i) {
    const bool sparkle = (i * 7919) % 11 == 0;
    std::uint8_t* px = &tile->rgba[static_cast<std::size_t>(i) * 4];
    px[0] = 242;
    px[1] = sparkle ? 255 : 201;
    px[2] = sparkle ? 255 : 76;
    px[3] = 255;
  }
  return tile;
}

class GlitterScene {
 public:
  GlitterScene() {
    world_.screen().width = 1920;
    world_.screen().height = 1080;
    content::register_scenes(world_);
    world_.service<ui::PointerInput>();
    world_.service<surfaces::SurfaceSystem>().set_picture_loader(glitter_tile);
    world_.load_scene_now(0);
    world_.step(kDt);
    level2_records::game_state(world_).PouchNumber = 0;
    world_.load_scene(scene_names::kLevel2);
    run_for(3.3);  // the opening interstitial
    open_decorating();
    choose_glitter();
    take_the_brush();
  }
  void frame() {
    const float a = 6.2831853f * static_cast<float>(frame_++ % kFramesATurn) / kFramesATurn;
    world_.input().push({engine::FingerAction::move, middle_ + Vec2{std::cos(a), std::sin(a) * 0.6f} * kLoopRadius});
    world_.step(kDt);
  }
  std::size_t painted() const { return paint_->painted_pixels(); }

 private:
  void run_for(double seconds) {
    for (double t = 0; t < seconds; t += kDt) world_.step(kDt);
  }
  // The pouch as it is once cleaned and dried.
  void open_decorating() {
    LeftMenuLevel2& menu = *engine::instance_of<LeftMenuLevel2>(world_);
    GameObject& pouch = *menu.Cases.at(0);
    pouch.child(0).set_active(false);
    pouch.child(1).set_active(true);
    pouch.child(1).child(3).set_active(false);
    paint_ = pouch.child(1).child(0).get<surfaces::PaintSurface>();
    middle_ = pouch.get<ui::RectTransform>()->screen_rect().center();
    menu.CurrentButton = 3;
    menu.EnableButton();
    world_.step(kDt);
  }
  void choose_glitter() {
    LeftMenuLevel2& menu = *engine::instance_of<LeftMenuLevel2>(world_);
    menu.Buttons.at(4)->get<ui::Button>()->click();
    run_for(1.1);
    world_.find("Glitter0")->get<ui::Button>()->click();
    run_for(1.6);
  }
  void take_the_brush() {
    world_.input().push({engine::FingerAction::down, desktop::object_centre(*world_.find("GlitterBrush"))});
    world_.step(kDt);
    for (int i = 0; i < 20; ++i) frame();
  }

  engine::World world_;
  surfaces::PaintSurface* paint_ = nullptr;
  Vec2 middle_;
  int frame_ = 0;
};

void level2_glitter_frame(benchmark::State& state) {
  GlitterScene scene;
  for (auto _ : state) scene.frame();
  if (scene.painted() == 0) state.SkipWithError("the brush laid no glitter");
}
BENCHMARK(level2_glitter_frame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
