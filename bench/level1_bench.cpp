// Cost of a Level 1 frame while the cutter runs along the dotted line: the scene
// as the game builds it, the fabric on the mat, and the finger carrying the blade
// from dot to dot, one dot a frame (every dot, the mat, the start mark and the
// tools take part in the contacts; the blade and the cutter enter and leave).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/scenes.h"
#include "game/GameManager.h"
#include "level1/LeftMenuButtons.h"
#include "platform/desktop/script_player.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_input.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr double kDt = 1.0 / 60;
// The blade cuts 99 dots; a scene is used for fewer, then built afresh.
constexpr std::size_t kDotsPerScene = 90;
// The cutter is held this far above its middle; canvas units are pixels on the 1920 x 1080 screen.
constexpr float kHandleAbove = 80;

class CuttingScene {
 public:
  CuttingScene() {
    content::register_scenes(world_);
    world_.load_scene_now(0);
    world_.step(kDt);
    engine::instance_of<GameManager>(world_)->PouchNumber = 0;
    engine::instance_of<GameManager>(world_)->LevelNumber = 0;
    world_.load_scene(scene_names::kLevel1);
    run_for(3.3);  // the opening interstitial
    open_cutting_step();
    take_the_cutter();
  }
  // One frame with the blade carried onto the next dot.
  void frame() {
    world_.input().push({engine::FingerAction::move, path_.at(next_++)});
    world_.step(kDt);
  }
  bool used_up() const { return next_ >= path_.size(); }
  // Dots the blade has turned into cut marks.
  std::size_t cut_dots() {
    std::size_t cut = 0;
    const GameObject& area = *engine::instance_of<LeftMenuButtons>(world_)->Fabric;
    for (std::size_t part = 1; part <= 2; ++part)
      for (const GameObject* dot : area.child(part).children()) cut += dot->local_scale().y > 1;
    return cut;
  }

 private:
  void run_for(double seconds) {
    for (double t = 0; t < seconds; t += kDt) world_.step(kDt);
  }
  void open_cutting_step() {
    LeftMenuButtons& menu = *engine::instance_of<LeftMenuButtons>(world_);
    menu.CurrentButton = 4;
    menu.EnableButton();
    world_.step(kDt);
    menu.Buttons.at(4)->get<ui::Button>()->click();
    world_.step(kDt);
    // The fabric laid on the mat brings the cutter a second later.
    menu.Tools.at(4)->child(0).set_local_position({0, 0, 0});
    run_for(1.8);
  }
  void take_the_cutter() {
    GameObject& cutter = engine::instance_of<LeftMenuButtons>(world_)->Tools.at(4)->child(1);
    GameObject& area = *engine::instance_of<LeftMenuButtons>(world_)->Fabric;
    const Vec2 grip = desktop::object_centre(cutter) - Vec2{0, kHandleAbove};
    const Vec2 offset = grip - world_.screen().world_to_screen(cutter.child(0).world_position().xy());
    world_.input().push({engine::FingerAction::down, grip});
    world_.step(kDt);
    const Vec2 start = desktop::object_centre(*area.child(1).find_child("StartPoint")) + offset;
    for (int i = 1; i <= 20; ++i) {
      world_.input().push({engine::FingerAction::move, grip + (start - grip) * (static_cast<float>(i) / 20)});
      world_.step(kDt);
    }
    for (std::size_t part = 1; part <= 2 && path_.size() < kDotsPerScene; ++part)
      for (GameObject* dot : area.child(part).children())
        if (dot->name() == "Dot" && path_.size() < kDotsPerScene)
          path_.push_back(desktop::object_centre(*dot) + offset);
  }

  engine::World world_;
  std::vector<Vec2> path_;
  std::size_t next_ = 0;
};

void level1_cutting_frame(benchmark::State& state) {
  auto scene = std::make_unique<CuttingScene>();
  for (auto _ : state) {
    if (scene->used_up()) {
      state.PauseTiming();
      if (scene->cut_dots() == 0) state.SkipWithError("the blade cut no dot");
      scene = std::make_unique<CuttingScene>();
      state.ResumeTiming();
    }
    scene->frame();
  }
}
BENCHMARK(level1_cutting_frame);

}  // namespace
