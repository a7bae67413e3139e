#include "content/cards.h"

#include "content/menu_kit.h"
#include "content/scene_kit.h"
#include "game/BackStep.h"
#include "game/GotoScene.h"
#include "game/LockAnswer.h"
#include "game/LockedItemCard.h"
#include "game/QuestionCard.h"
#include "game/SceneNames.h"
#include "game/rewardVideoCalling.h"
#include "platform/engine/object.h"
#include "platform/fx/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace content::cards {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr engine::Color kDim{0.2f, 0.1f, 0.25f, 0.55f};
constexpr Vec2 kQuestionSize{1000, 560};
constexpr Vec2 kLockedSize{720, 200};
constexpr float kWiggleDegrees = 14;

// The card grows in whenever it is shown.
void pop_in_on_show(GameObject& o) {
  fx::Tween grow = fx::Tween::scale("Open", {0.6f, 0.6f, 1}, {1, 1, 1}, 0.3f);
  grow.easing = fx::Ease::out_back;
  grow.play_on_enable = true;
  scene_kit::tweens(o).add(grow);
}

GameObject& card(engine::World& world, const std::string& name, GameObject& parent, Vec2 size) {
  GameObject& frame = menu_kit::picture(world, name, parent, {0, 0}, size, "menu/panel_frame.svg").object();
  pop_in_on_show(frame);
  return frame;
}
}  // namespace

QuestionCard& question_card(engine::World& world, GameObject& canvas, Question q) {
  GameObject& root = menu_kit::element(world, q.name, canvas, {0, 0}, ui::Canvas::kReference);
  auto& dim = root.add<ui::Image>();
  dim.color = kDim;
  auto& asking = root.add<QuestionCard>();
  asking.OnYes = std::move(q.on_yes);
  GameObject& frame = card(world, "Card", root, kQuestionSize);
  menu_kit::caption(world, "Question", frame, {0, 130}, {880, 110}, q.question, 72).bold = true;
  menu_kit::caption(world, "Detail", frame, {0, 30}, {860, 80}, q.detail, 40);
  auto ref = asking.self<QuestionCard>();
  menu_kit::button(world, "No", frame, {-230, -150}, {380, 130}, "menu/button_green.svg", q.no)
      .add_action("QuestionCard.No", [ref] { ref->No(); });
  menu_kit::button(world, "Yes", frame, {230, -150}, {380, 130}, "menu/button_pink.svg", q.yes)
      .add_action("QuestionCard.Yes", [ref] { ref->Yes(); });
  root.set_active(false);
  return asking;
}

void ask_before_leaving(engine::World& world, GameObject& canvas, GameObject& back) {
  auto to_menu = back.get<GotoScene>()->self<GotoScene>();
  QuestionCard& leave = question_card(world, canvas,
                                      {"LeaveQuestion", "Leave this pouch?", "The work on it will be lost.", "Leave",
                                       "Keep going", [to_menu] {
                                         to_menu->showAds2();
                                         to_menu->SceneName(scene_names::kMainMenu);
                                       }});
  auto ask = leave.self<QuestionCard>();
  back.get<ui::Button>()->add_action("QuestionCard.Ask", [ask] { ask->Ask(); });
  canvas.add<BackStep>().Question = ask;
}

LockedItemCard& locked_item_card(engine::World& world, GameObject& canvas, Vec2 at) {
  GameObject& frame = card(world, "LockedCard", canvas, kLockedSize);
  frame.get<ui::RectTransform>()->set_anchored_position(at);
  frame.get<ui::Image>()->raycast_target = false;
  menu_kit::picture(world, "Lock", frame, {-270, 0}, {110, 110}, "menu/lock_badge.svg").raycast_target = false;
  ui::Text& message = menu_kit::caption(world, "Message", frame, {60, 0}, {540, 160}, "", 40);
  message.bold = true;
  auto& shown = frame.add<LockedItemCard>();
  shown.Message = message.self<ui::Text>();
  frame.set_active(false);
  return shown;
}

void answer_when_locked(GameObject& button, LockedItemCard& card) {
  button.add<LockAnswer>().Card = card.self<LockedItemCard>();
  const auto* badge = button.get<rewardVideoCalling>();
  GameObject* lock = badge ? badge->rewardIcon.get() : nullptr;
  if (!lock) return;
  // Rocks to one side and back three times, and rests upright.
  fx::Tween wiggle = fx::Tween::rotate("Wiggle", 0, kWiggleDegrees, 0.07f);
  wiggle.loops = 5;
  wiggle.loop_style = fx::LoopStyle::yoyo;
  scene_kit::tweens(*lock).add(wiggle);
}

}  // namespace content::cards
