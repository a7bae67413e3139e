/*
 * Turns a press count into a fixed list of scripted input steps and plays it frame by frame.
 * `make` checks the option and builds the player; the first `before_frame` plans the steps, and
 * every frame then passes through them.
 */
#include "app/gallery_tour.h"

#include <charconv>
#include <stdexcept>

#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace app {

namespace {
constexpr int kMaxPresses = 100;
constexpr double kStrokeSeconds = 0.8;
constexpr double kPause = 0.3;

desktop::ScriptStep step(desktop::ScriptOp op, desktop::ScriptTarget target = {}, double seconds = 0) {
  return desktop::ScriptStep{op, 0, std::move(target), seconds, {}};
}

// A stroke along the middle of an element, from a little inside its left edge to its right edge.
void stroke_across(engine::World& world, const char* name, std::vector<desktop::ScriptStep>& out) {
  // An element that is missing or has no RectTransform adds no steps, so the tour goes on without
  // that stroke.
  const engine::GameObject* object = world.find(name);
  const auto* rect = object ? object->get<ui::RectTransform>() : nullptr;
  if (!rect) return;
  const ui::Rect r = rect->screen_rect();
  const float y = r.center().y;
  // An element spanning x 100 to 300 gets an inset of 20, so the stroke runs from 120 to 280.
  const float inset = r.size().x * 0.1f;
  out.push_back(step(desktop::ScriptOp::down, {{}, engine::Vec2{r.min.x + inset, y}}));
  out.push_back(step(desktop::ScriptOp::next_frame));
  out.push_back(step(desktop::ScriptOp::move, {{}, engine::Vec2{r.max.x - inset, y}}, kStrokeSeconds));
  out.push_back(step(desktop::ScriptOp::up));
  out.push_back(step(desktop::ScriptOp::wait, {}, kPause));
}
}  // namespace

std::unique_ptr<desktop::AutoPlayer> GalleryTour::make(const desktop::PlayerOptions& options) {
  int presses = kDefaultPresses;
  if (auto it = options.find("presses"); it != options.end()) {
    const std::string& text = it->second;
    // `from_chars` stops at the first character that is not part of the number, so "12x" parses as
    // 12 and is rejected only by the end check. "0" parses fully and fails the range check.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), presses);
    if (error != std::errc() || end != text.data() + text.size() || presses < 1 || presses > kMaxPresses)
      throw std::invalid_argument("--presses needs a whole number from 1 to 100, not '" + text + "'");
  }
  return std::make_unique<GalleryTour>(presses);
}

desktop::AutoplayEntry GalleryTour::entry() {
  return {"gallery-tour", "presses the gallery's button, scratches the foil and paints the canvas", {"presses"},
          &GalleryTour::make};
}

// Each press takes five steps, so two presses give ten, followed by up to five for each stroke.
// Buttons are targeted by name, while strokes use screen positions read now, so the layout must be
// final when this runs.
std::vector<desktop::ScriptStep> GalleryTour::plan(engine::World& world) const {
  std::vector<desktop::ScriptStep> out;
  for (int i = 0; i < presses_; ++i) {
    out.push_back(step(desktop::ScriptOp::wait_for, {"PressButton", std::nullopt}));
    out.push_back(step(desktop::ScriptOp::down, {"PressButton", std::nullopt}));
    // Keeps press and release in separate frames.
    out.push_back(step(desktop::ScriptOp::next_frame));
    out.push_back(step(desktop::ScriptOp::up));
    out.push_back(step(desktop::ScriptOp::wait, {}, kPause));
  }
  stroke_across(world, "Foil", out);
  stroke_across(world, "PaintPatch", out);
  return out;
}

void GalleryTour::before_frame(engine::World& world) {
  // Planned on the first frame, once the scene is built and laid out on the screen.
  if (!steps_) steps_.emplace(plan(world), nullptr);
  steps_->before_frame(world);
}

}  // namespace app
