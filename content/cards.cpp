/*
 * Builds the question and locked-item cards and ties them to the buttons that bring them up. Both
 * cards share one framed picture that pops in, start hidden, and are reached later through handles
 * kept by the behaviours. ask_before_leaving() makes a question and gives it to both the Back
 * button and a BackStep on the canvas, so the two ways out ask the same thing.
 * answer_when_locked() works on a button that already exists: it links the button to the
 * locked-item card, then adds the sign and the wiggle if the button has the parts for them.
 */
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
#include "platform/ui/canvas_group.h"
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
constexpr Vec2 kSignWordSize{300, 64};
constexpr float kSignWordAbove = 34;  // canvas units between the item's top and the word's middle
constexpr float kSignFadeSeconds = 0.25f;
constexpr float kSparkleShare = 0.4f;  // of the item's size
constexpr engine::Color kSparkleGold{1, 0.82f, 0.3f, 1};

// What the locked-item card calls a lockable button's item; the scenes name
// those buttons after their kind and number ("Towel3").
struct ItemKind {
  const char* button;
  const char* item;
};
// The whole name without its digits has to match, so "Colour" does not catch "SprayColour" and the
// order of the rows does not matter. A new kind of lockable button needs a row here, or its item
// text stays empty.
constexpr ItemKind kItemKinds[] = {
    {"Design", "design"},   {"Towel", "towel"},     {"Colour", "paint colour"}, {"SprayColour", "spray colour"},
    {"Glitter", "glitter"}, {"Pattern", "pattern"}, {"Sticker", "sticker"},     {"Diamond", "diamond"},
};

// The card grows in whenever it is shown.
void pop_in_on_show(GameObject& o) {
  // Starts at 0.6 of full size, and out_back carries it a little past full size before it settles.
  fx::Tween grow = fx::Tween::scale("Open", {0.6f, 0.6f, 1}, {1, 1, 1}, 0.3f);
  grow.easing = fx::Ease::out_back;
  grow.play_on_enable = true;
  scene_kit::tweens(o).add(grow);
}

// The frame is placed in the middle of `parent`; a caller that wants it elsewhere moves it
// afterwards, as locked_item_card() does.
GameObject& card(engine::World& world, const std::string& name, GameObject& parent, Vec2 size) {
  GameObject& frame = menu_kit::picture(world, name, parent, {0, 0}, size, "menu/panel_frame.svg").object();
  pop_in_on_show(frame);
  return frame;
}

// The kind of item a lockable button holds, from its name; empty when unknown.
std::string item_kind(const std::string& button_name) {
  // Cuts the digits off the end: in "Towel3" the last other character is at 4, so the first 5 are
  // kept, "Towel". For a name that is empty or all digits, npos + 1 wraps to 0, which leaves an
  // empty kind that matches no row.
  const std::string kind = button_name.substr(0, button_name.find_last_not_of("0123456789") + 1);
  for (const ItemKind& known : kItemKinds)
    if (kind == known.button) return known.item;
  return {};
}

// The "Unlocked!" moment's sign over the item: gold sparkles on its corners and
// the word above it pop up together and fade out as the moment ends.
GameObject& unlocked_sign(engine::World& world, GameObject& button) {
  const Vec2 size = button.get<ui::RectTransform>()->size;
  GameObject& sign = menu_kit::element(world, "Unlocked", button, {0, 0}, size);
  // The sign lies over the button as its child, so it must not take the taps meant for the button.
  sign.add<ui::CanvasGroup>().blocks_raycasts = false;
  const Vec2 half = size * 0.5f;
  // Upper left, upper right a little lower, and lower right drawn in: for a 200 x 100 item these
  // are {-100, 50}, {100, 30} and {70, -50}, with sparkles of 80 x 40.
  const Vec2 corners[] = {{-half.x, half.y}, {half.x, half.y * 0.6f}, {half.x * 0.7f, -half.y}};
  for (const Vec2 corner : corners) {
    ui::Image& sparkle = menu_kit::picture(world, "Sparkle", sign, corner, size * kSparkleShare, "level1/sparkle.svg");
    sparkle.color = kSparkleGold;
    sparkle.raycast_target = false;
  }
  // The word is 64 high and its middle is 34 above the item's top, which leaves a gap of 2 units
  // whatever the item's size.
  scene_kit::words(world, "Word", sign, {0, half.y + kSignWordAbove}, kSignWordSize, "Unlocked!", 44);
  fx::Tween pop = fx::Tween::scale("Pop", {0.5f, 0.5f, 1}, {1, 1, 1}, 0.3f);
  pop.easing = fx::Ease::out_back;
  pop.play_on_enable = true;
  fx::Tween fade = fx::Tween::fade("Fade", 1, 0, kSignFadeSeconds);
  // Starts the fade so late that it ends just as kUnlockedSeconds run out; that time must be at
  // least kSignFadeSeconds, or the delay turns negative.
  fade.delay = static_cast<float>(rewardVideoCalling::kUnlockedSeconds) - kSignFadeSeconds;
  fade.play_on_enable = true;
  scene_kit::tweens(sign).add(pop);
  scene_kit::tweens(sign).add(fade);
  sign.set_active(false);
  return sign;
}

}  // namespace

// The behaviour sits on the full-canvas root, so showing or hiding that one object takes the dim
// sheet and the card with it. The frame's pop-in plays on enable, and so runs again at each
// showing.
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

// `back` must already carry a GotoScene and a Button, since both are used unchecked. Leaving goes
// through that same GotoScene, with showAds2 called before the scene is switched.
void ask_before_leaving(engine::World& world, GameObject& canvas, GameObject& back, const std::string& what_goes) {
  auto to_menu = back.get<GotoScene>()->self<GotoScene>();
  QuestionCard& leave = question_card(world, canvas,
                                      {"LeaveQuestion", "Leave this pouch?", what_goes, "Leave",
                                       "Keep going", [to_menu] {
                                         to_menu->showAds2();
                                         to_menu->SceneName(scene_names::kMainMenu);
                                       }});
  auto ask = leave.self<QuestionCard>();
  back.get<ui::Button>()->add_action("QuestionCard.Ask", [ask] { ask->Ask(); });
  // go_back() finds this BackStep when no question is open; while the question is up, it answers
  // No there instead.
  canvas.add<BackStep>().Question = ask;
}

LockedItemCard& locked_item_card(engine::World& world, GameObject& canvas, Vec2 at) {
  GameObject& frame = card(world, "LockedCard", canvas, kLockedSize);
  // card() has put the frame in the middle, so the place is set here.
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

// The parts are added as far as the button allows: without a rewardVideoCalling it gets the
// LockAnswer alone, and without a rewardIcon it gets the sign but no wiggle. The button's name
// must be final by now, because the item's kind is read from it once.
void answer_when_locked(GameObject& button, LockedItemCard& card) {
  auto& answer = button.add<LockAnswer>();
  answer.Card = card.self<LockedItemCard>();
  answer.Item = item_kind(button.name());
  auto* badge = button.get<rewardVideoCalling>();
  if (!badge) return;
  badge->unlockedSign = unlocked_sign(button.world(), button).ref();
  GameObject* lock = badge->rewardIcon.get();
  if (!lock) return;
  // Rocks to one side and back three times, and rests upright.
  fx::Tween wiggle = fx::Tween::rotate("Wiggle", 0, kWiggleDegrees, 0.07f);
  wiggle.loops = 5;
  wiggle.loop_style = fx::LoopStyle::yoyo;
  scene_kit::tweens(*lock).add(wiggle);
}

}  // namespace content::cards
