#include "level2/LeftMenuLevel2.h"

#include <string>

#include "ads/adsManager.h"
#include "game/Album.h"
#include "game/GameManager.h"
#include "game/LevelKit.h"
#include "level2/BotomBarLevel2.h"
#include "level2/ChoiceButtons.h"
#include "level2/Level2Records.h"
#include "platform/engine/checked.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/colours.h"
#include "platform/fx/play_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {
constexpr int kLastPreparationStep = 2;
constexpr int kTowelPage = 1;
// Six first uses of decorating tools make the Done button available.
constexpr int kUsesForDone = 6;
constexpr double kSwitchHalf = 0.5;  // a decorating switch: tools close, then the page opens
constexpr double kBarAway = 0.5;  // the bar's closing slide is over
constexpr double kCaptureAfter = 2.0;
constexpr double kWinAfterCapture = 0.5;
constexpr double kNextAfterWin = 4.0;
constexpr int kWinCue = 6;

void set_pressable(engine::GameObject& button, bool on) { button.require<ui::Button>().set_enabled(on); }

}  // namespace

void LeftMenuLevel2::on_created() {
  engine::register_instance(*this);
  register_as_step_controller();
}

void LeftMenuLevel2::on_started() { EnableButton(); }

void LeftMenuLevel2::report_step(std::int32_t step) {
  // The step must be stored first, because EnableButton() reads CurrentButton to decide what to
  // light up.
  CurrentButton = step;
  EnableButton();
}

// Two first uses may be counted in one frame, so the count can pass six without
// ever standing at it.
void LeftMenuLevel2::on_frame() {
  GameManager& state = level2_records::game_state(world());
  if (state.Count < kUsesForDone) return;
  // Starting the count over keeps EnableDone() from running again on each following frame.
  state.Count = 0;
  EnableDone();
}

void LeftMenuLevel2::EnableButton() {
  world().log().info(std::to_string(CurrentButton));
  DisableButton();
  fx::play_tween(object(), "Open");
  if (CurrentButton <= kLastPreparationStep) {
    engine::GameObject& due = button(CurrentButton);
    choice_buttons::highlight(due, true);
    set_pressable(due, true);
    if (engine::GameObject* choice = StepChoice.get()) choice->set_active(true);
    return;
  }
  world().log().info("EnableWorkingButtons");
  EnableWorkingButtons();
}

void LeftMenuLevel2::DisableButton() {
  for (const engine::ObjectRef& ref : Buttons) {
    engine::GameObject& each = *ref;
    set_pressable(each, false);
    choice_buttons::unselect(each);
    engine::GameObject& highlight = each.child(1);
    highlight.set_local_scale({1, 1, highlight.local_scale().z});
  }
}

void LeftMenuLevel2::EnableWorkingButtons() {
  for (int k = 0; k <= kLastPreparationStep; ++k) {
    world().log().info(std::to_string(k));
    button(k).set_active(false);
  }
  for (int k = kLastPreparationStep + 1; k < static_cast<int>(Buttons.size()); ++k) {
    world().log().info(std::to_string(k));
    set_pressable(button(k), true);
  }
  highlight_next_tool();
  if (engine::GameObject* choice = ToolChoice.get()) choice->set_active(true);
}

// As with the preparation steps, the ring shows the player where to go next: the
// first decorating tool not opened yet, none once every tool has been opened.
void LeftMenuLevel2::highlight_next_tool() {
  bool ringed = false;
  for (int k = kLastPreparationStep + 1; k < static_cast<int>(Buttons.size()); ++k) {
    const bool next = !ringed && !opened_.contains(k);
    choice_buttons::highlight(button(k), next);
    ringed = ringed || next;
  }
}

void LeftMenuLevel2::ButtonClick(int i) {
  level2_records::play_cue(world(), 0);
  start_routine(Click(i), "Click");
}

engine::Routine LeftMenuLevel2::Click(int i) {
  CurrentButton = i;
  if (i <= kLastPreparationStep) {
    if (engine::GameObject* choice = StepChoice.get()) choice->set_active(false);
    open_preparation_step(i);
    co_return;
  }
  if (!check || i == previous) {
    hide_previous_object();
    co_return;
  }
  DisableTools(true);
  put_preparation_away();
  button(previous).child(0).set_active(false);
  previous = i;
  button(i).child(0).set_active(true);
  opened_.insert(i);
  highlight_next_tool();
  check = false;
  if (Check) fx::play_tween(*BottomMenu, "Close");
  co_await engine::wait_seconds(kSwitchHalf);
  DisableTools(false);
  Check = true;
  co_await engine::wait_seconds(kSwitchHalf);
  GameManager& state = level2_records::game_state(world());
  world().log().info(std::to_string(state.Count));
  state.LeftDone = true;
  BottomMenu->set_active(true);
  fx::play_tween(*BottomMenu, "Open");
  BottomMenu->require<BotomBarLevel2>().ChangeMenu(i);
  hide_previous_object();
}

void LeftMenuLevel2::open_preparation_step(int i) {
  button(i).child(0).set_active(true);
  fx::play_tween(object(), "Close");
  engine::content_at(Tools, i, "Tools")->set_active(true);
  engine::GameObject& shown = pouch();
  switch (i) {
    case 2:
      PreviousObject = shown.child(0).ref();
      shown.child(1).set_active(true);
      break;
    case kTowelPage:
      shown.child(0).set_active(true);
      BottomMenu->set_active(true);
      fx::play_tween(*BottomMenu, "Open");
      BottomMenu->require<BotomBarLevel2>().ChangeMenu(kTowelPage);
      break;
    default:
      shown.child(0).set_active(true);
      break;
  }
  hide_previous_object();
}

// Long put away by the first switch, the preparation's tools go, and with them
// the lines they were shown with.
void LeftMenuLevel2::put_preparation_away() {
  for (const engine::ObjectRef& ref : Tools)
    if (engine::GameObject* tool = ref.get()) tool->set_active(false);
}

void LeftMenuLevel2::hide_previous_object() {
  // Before step 2 nothing has been remembered, so the handle gives null and the call has no
  // effect.
  if (engine::GameObject* remembered = PreviousObject.get()) remembered->set_active(false);
}

void LeftMenuLevel2::DisableTools(bool val) {
  for (const engine::ObjectRef& ref : WorkingTools) {
    if (val) {
      fx::play_tween(*ref, "Close");
    } else {
      ref->set_active(false);
    }
  }
}

void LeftMenuLevel2::EnableDone() {
  engine::GameObject& done = *DoneButton;
  done.require<ui::Image>().color = fx::white(1);
  set_pressable(done, true);
  fx::play_tween(done, "Done");
}

// The show and its interstitial run once, however often Done is pressed.
void LeftMenuLevel2::DoneClick() {
  if (finishing_) return;
  finishing_ = true;
  set_pressable(*DoneButton, false);
  if (engine::GameObject* choice = ToolChoice.get()) choice->set_active(false);
  level2_records::play_cue(world(), 0);
  DisableTools(false);
  fx::play_tween(*Case, "Done");
  fx::play_tween(*BottomMenu, "Close");
  fx::play_tween(object(), "Close");
  fx::play_tween(*Back, "Back");
  start_routine(Done(), "Done");
  world().log().info(" Tavi *** Show Interstitial # 3");
}

engine::Routine LeftMenuLevel2::Done() {
  co_await engine::wait_seconds(kBarAway);
  // The bar has slid off; its page, and the instruction shown with it, go too.
  BottomMenu->set_active(false);
  co_await engine::wait_seconds(kCaptureAfter - kBarAway);
  // The photo shows the pouch as it stands in the frame's opening, before the flash.
  album::take_photo(world(), *Capture, 2, level_kit::pouch_number(world()));
  Capture->set_active(true);
  co_await engine::wait_seconds(kWinAfterCapture);
  level2_records::play_cue(world(), kWinCue);
  for (const engine::Ref<fx::ParticleSystem>& particles : WinParticles) particles->play();
  co_await engine::wait_seconds(kNextAfterWin);
  Next->set_active(true);
  ShowAds();
}

void LeftMenuLevel2::ShowAds() { request_interstitial(world()); }

engine::GameObject& LeftMenuLevel2::pouch() const {
  return *engine::content_at(Cases, level_kit::pouch_number(world()), "Cases");
}

engine::GameObject& LeftMenuLevel2::button(int i) const { return *engine::content_at(Buttons, i, "Buttons"); }
