#include "content/step_instruction.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "content/menu_kit.h"
#include "content/scene_kit.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace content::step_instruction {

namespace {
// Under the title ribbon, above the progress displays, clear of the left menu.
constexpr engine::Vec2 kLineAt{0, 350};
constexpr engine::Vec2 kBandSize{940, 92};  // room for two lines
constexpr float kFontSize = 36;
// The band is the title's purple, faint enough that the scene shows through it.
constexpr engine::Color kBand{0.33f, 0.2f, 0.45f, 0.55f};
constexpr const char* kHolderName = "StepInstructions";

// Watches every line's panel and shows the line of the panel shown last.
class StepInstructions : public engine::Component {
 public:
  void add(engine::GameObject& panel, engine::GameObject& line) { lines_.push_back({panel.ref(), line.ref(), 0}); }

  void on_frame() override {
    Line* newest = nullptr;
    for (Line& line : lines_) {
      const engine::GameObject* panel = line.panel.get();
      const bool shown = panel && panel->active_in_hierarchy();
      if (!shown) line.shown_since = 0;
      if (shown && line.shown_since == 0) line.shown_since = ++shows_;
      if (shown && (!newest || line.shown_since > newest->shown_since)) newest = &line;
    }
    for (Line& line : lines_)
      if (engine::GameObject* words = line.words.get(); words && words->active_self() != (&line == newest))
        words->set_active(&line == newest);
  }

 private:
  struct Line {
    engine::ObjectRef panel;
    engine::ObjectRef words;
    std::uint64_t shown_since;  // when its panel was last shown, in shows counted; 0 while hidden
  };
  std::vector<Line> lines_;
  std::uint64_t shows_ = 0;
};

engine::GameObject& canvas_of(engine::GameObject& panel) {
  for (engine::GameObject* o = &panel; o; o = o->parent())
    if (o->get<ui::Canvas>()) return *o;
  throw std::logic_error("the step panel " + panel.name() + " is not on a canvas");
}

// One holder a canvas, made with the first line, always active so it can watch.
StepInstructions& holder_on(engine::World& world, engine::GameObject& canvas) {
  for (engine::GameObject* child : canvas.children())
    if (child->name() == kHolderName) return child->require<StepInstructions>();
  return menu_kit::element(world, kHolderName, canvas, {0, 0}, {0, 0}).add<StepInstructions>();
}
}  // namespace

ui::Text& show_with(engine::World& world, engine::GameObject& panel, const std::string& words) {
  StepInstructions& holder = holder_on(world, canvas_of(panel));
  engine::GameObject& line = menu_kit::element(world, "Instruction", holder.object(), kLineAt, kBandSize);
  ui::Image& band = line.add<ui::Image>();
  band.color = kBand;
  band.raycast_target = false;
  ui::Text& text = scene_kit::words(world, "Words", line, {0, 0}, kBandSize, words, kFontSize);
  line.set_active(false);
  holder.add(panel, line);
  return text;
}

}  // namespace content::step_instruction
