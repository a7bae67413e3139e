#include "content/level1_aimed_hint.h"

#include <utility>

#include "content/level1_art.h"
#include "game/IdleHint.h"
#include "platform/ui/canvas.h"

namespace content::level1_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
// The hint hand's picture, and where its fingertip is from its middle.
constexpr float kHandScale = 0.6f;
constexpr Vec2 kFingertip{-6, 54};
constexpr engine::Color kCarried{1, 1, 1, 0.55f};

// A point of the world in the canvas's units: the Hints layer's, too.
Vec2 on_canvas(const ui::Canvas& canvas, const GameObject& o) {
  return canvas.object().world_matrix().inverse_affine().transform_point(o.world_position()).xy();
}

const GameObject* first_left(const std::vector<engine::ObjectRef>& targets,
                             const std::function<bool(const GameObject&)>& left) {
  for (const engine::ObjectRef& target : targets)
    if (const GameObject* o = target.get(); o && o->active_in_hierarchy() && left(*o)) return o;
  return nullptr;
}
}  // namespace

GameObject& aimed_hint(Scene& s, const std::string& name, GameObject& tool, const std::string& tool_picture,
                       Vec2 working_end, std::vector<engine::ObjectRef> targets, std::function<bool(const GameObject&)> left) {
  GameObject& holder = element(s, name, *s.hints, {0, 0}, {0, 0});
  // The hand moves with a faint copy of the tool in its grip, so the gesture
  // reads as "carry it there", not "tap there".
  GameObject& hand = element(s, "Hand", holder, {0, 0}, {0, 0});
  if (!tool_picture.empty()) decor(s, "Carried", hand, {0, 0}, tool_picture).color = kCarried;
  decor(s, "Finger", hand, kFingertip * -1.0f, "hint_hand.svg", kHandScale);
  hand.set_active(false);
  auto& hint = holder.add<IdleHint>();
  hint.Hand = hand.ref();
  hint.Tools = {tool.ref()};
  hint.Aim = [canvas = s.canvas->find<ui::Canvas>(), grip = tool.ref(), working_end, targets = std::move(targets),
              left = std::move(left)]() -> std::optional<IdleHint::Gesture> {
    const GameObject* target = first_left(targets, left);
    const GameObject* held = grip.get();
    if (!target || !held || !canvas) return std::nullopt;
    const Vec2 from = on_canvas(*canvas, *held);
    return IdleHint::Gesture{from, on_canvas(*canvas, *target) - working_end};
  };
  return holder;
}

}  // namespace content::level1_parts
