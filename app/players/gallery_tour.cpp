/*
 * Plans a whole visit up front and then lets it play frame by frame. The constructor queues the
 * button presses, the two strokes and a last step that marks the tour finished; before_frame only
 * runs the plan. Positions are read from the scene when a step begins, so the elements need not be
 * there when the plan is made.
 */
#include "app/players/gallery_tour.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "app/players/gestures.h"
#include "app/players/scene_reading.h"
#include "platform/engine/excerpt.h"

namespace players {

using engine::World;

namespace {
constexpr int kMaxPresses = 100;
constexpr double kStrokeSeconds = 0.8;
constexpr double kPause = 0.3;

// A stroke along the middle of an element, from a little inside its left edge to a little inside its right.
void stroke_across(FingerPlan& plan, const std::string& name) {
  wait_until_shown(plan, name, "the gallery's " + name);
  plan.then([name](World& w, FingerPlan& p) {
    const ui::Rect r = screen_rect(found(w, name));
    // A tenth of the width is left out at each end: an element 400 pixels wide is stroked from 40
    // to 360.
    const float inset = r.size().x * 0.1f;
    const float y = r.center().y;
    drag(p, pixel({r.min.x + inset, y}), pixel({r.max.x - inset, y}), kStrokeSeconds);
    wait(p, kPause);
  });
}
}  // namespace

GalleryTour::GalleryTour(int presses) {
  for (int i = 0; i < presses; ++i) {
    wait_until_shown(plan_, "PressButton", "the gallery's PressButton");
    tap(plan_, centre_of("PressButton"));
    wait(plan_, kPause);
  }
  stroke_across(plan_, "Foil");
  stroke_across(plan_, "PaintPatch");
  // Comes last, so the flag is set only when the steps before it are over. It captures this, so
  // the tour must stay where it was built.
  plan_.then([this](World&, FingerPlan&) { finished_ = true; });
}

std::unique_ptr<desktop::AutoPlayer> GalleryTour::make(const desktop::PlayerOptions& options) {
  int presses = kDefaultPresses;
  if (auto it = options.find("presses"); it != options.end()) {
    const std::string& text = it->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), presses);
    // A failed parse can leave the default in presses, so the error has to be tested as well as
    // the range.
    if (error != std::errc() || end != text.data() + text.size() || presses < 1 || presses > kMaxPresses)
      throw std::invalid_argument("--presses needs a whole number from 1 to " + std::to_string(kMaxPresses) +
                                  ", not '" + engine::excerpt(text) + "'");
  }
  return std::make_unique<GalleryTour>(presses);
}

desktop::AutoplayEntry GalleryTour::entry() {
  return {"gallery-tour",
          "presses the gallery's button, scratches the foil and paints the canvas (with --scene Gallery)",
          {"presses"},
          &GalleryTour::make};
}

void GalleryTour::before_frame(World& world) { plan_.run(world); }

}  // namespace players
