#include "content/level1_art.h"
#include "content/level1_cut_piece_shape.h"
#include "content/pouch_outline.h"
#include "content/level1_parts.h"
#include "content/shape_mask.h"
#include "game/IdleHint.h"
#include "level1/CutFabric.h"
#include "level1/Cutter.h"
#include "level1/DragFabric.h"
#include "level1/Fabrics.h"
#include "platform/fx/animator.h"
#include "platform/fx/tweens.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/ui/rect_transform.h"

namespace content::level1_parts {

using engine::GameObject;
using engine::Vec2;
namespace outline = pouch_outline;

namespace {
// The tool stands on the mat's middle, where the piece lands; the piece and the
// cutter wait right of it.
constexpr float kWaitingX = kToolsX - kPouchAt.x;
constexpr float kPieceWaiting = 0.5f;  // the piece's size while it waits, of the pouch's
constexpr Vec2 kPieceSize{outline::kPouchSize.x, outline::kPouchSize.x};
constexpr int kPieceMask = 312;
// The cutter cuts where the player sees its wheel, well below where the finger
// holds the handle: every dot under the disc counts, so a wheel kept on the line
// by eye cuts (a tolerance of the wheel's own radius, about 43 pixels at 1280x720).
constexpr Vec2 kWheelCentre{0, -104};
constexpr float kWheelReach = 64;
constexpr engine::Color kCutColour{0.93f, 0.3f, 0.45f, 1};
constexpr float kLift = 1.08f;  // the cut piece's size as it lifts out
constexpr float kLiftBy = 40;

// Child 0: the square of fabric; after the cut it shows the cut piece, in the
// pouch's outline, lying on the pouch as it fades.
GameObject& add_piece(Scene& s, GameObject& tool) {
  ui::Image& picture = art(s, "FabricPiece", tool, {kWaitingX, 0}, "fabric0.svg");
  GameObject& piece = picture.object();
  piece.get<ui::RectTransform>()->size = kPieceSize;
  piece.set_local_scale({kPieceWaiting, kPieceWaiting, 1});
  piece.add<physics::BoxCollider>(kPieceSize);
  draggable(*s.canvas, piece, true);
  // Cut out, the piece lifts off the mat, a little larger, and fades onto the pouch.
  auto& fade = piece.add<fx::Tweens>();
  fade.add(fx::Tween::scale("Close", {1, 1, 1}, {kLift, kLift, 1}, 0.9f));
  fx::Tween rise = fx::Tween::move("Close", {0, 0, 0}, {0, kLiftBy, 0}, 0.9f);
  rise.easing = fx::Ease::out_back;
  fade.add(rise);
  fade.add(fx::Tween::fade("Close", 1, 0, 0.9f));
  auto& shape = piece.add<surfaces::ScratchSurface>();
  shape_picture(shape, outline::outline_shape(s.pouch, kPieceSize), kPieceMask, kPieceMask);
  shape.set_enabled(false);
  piece.add<CutPieceShape>();
  auto& fabric = piece.add<DragFabric>();
  for (int design = 0; design < kDesigns; ++design)
    fabric.CutFabric.push_back(level1_sprite("fabric", design));
  fabric.Tick = s.ticks[4]->ref();
  s.cutting_area->get<Fabrics>()->Drag_Fabric = picture.self<ui::Image>();
  return piece;
}

// The blade, child 0 of the cutter: the wheel, which counts the dots under it.
void add_blade(Scene& s, GameObject& cutter) {
  GameObject& blade = element(s, "Blade", cutter, kWheelCentre, {0, 0});
  blade.add<physics::CircleCollider>(kWheelReach);
  blade.add<CutFabric>().Collor = kCutColour;
}

// Child 1: the rotary cutter, which shivers while it cuts under the finger.
GameObject& add_cutter(Scene& s, GameObject& tool) {
  GameObject& cutter = art(s, "Cutter", tool, {kWaitingX, 60}, "cutter.svg").object();
  add_blade(s, cutter);
  auto& shiver = cutter.add<fx::Animator>();
  shiver.add_state({"cut", fx::ClipKind::pulse, 0.03f, 6, {}, true});
  shiver.speed = 1;
  shiver.set_enabled(false);
  audio(cutter, "cut.wav", true);
  draggable(*s.canvas, cutter, false);
  pop_in(cutter, "Open", false);
  shrink_away(cutter, "Close");
  cutter.add<physics::BoxCollider>(Vec2{150, 330});
  cutter.add<Cutter>().Fabrics = s.cutting_area->ref();
  return cutter;
}

// The piece onto the mat; the cutter's blade to the start mark; then along the line.
void add_hints(Scene& s, GameObject& piece, GameObject& cutter) {
  hint_tools(gesture_hint(s.world, "FabricHint", *s.hints, kPouchAt + Vec2{kWaitingX, 0}, kPouchAt), {&piece});
  const Vec2 cutter_at = kPouchAt + Vec2{kWaitingX, 60};
  const Vec2 handle_on_start = kPouchAt + s.cut_start - kWheelCentre;
  GameObject& to_start = gesture_hint(s.world, "CutterHint", *s.hints, cutter_at, handle_on_start);
  GameObject& along = gesture_hint(s.world, "CutHint", *s.hints, handle_on_start, kPouchAt + s.cut_along - kWheelCentre);
  for (GameObject* hint : {&to_start, &along}) {
    hint_tools(*hint, {&cutter});
    auto* idle = hint->get<IdleHint>();
    idle->Mark = s.cut_start_mark->ref();
    idle->Rule = hint == &to_start ? IdleHint::MarkRule::while_there : IdleHint::MarkRule::once_gone;
  }
}
}  // namespace

// Step 4's tool: the fabric to lay on the mat, and the cutter.
void build_cut_tool(Scene& s) {
  GameObject& tool = element(s, "CutTool", *s.tools_layer, kPouchAt, {0, 0});
  GameObject& piece = add_piece(s, tool);
  GameObject& cutter = add_cutter(s, tool);
  add_hints(s, piece, cutter);
  tool.set_active(false);
  s.tools[4] = &tool;
}

}  // namespace content::level1_parts
