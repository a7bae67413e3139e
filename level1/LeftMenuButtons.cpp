/*
 * Runs the level as a loop of two halves. EnableButton() opens the menu with the button named by
 * CurrentButton, and ButtonClick() closes it and brings out that step's tool and panel. A finished
 * tool sets CurrentButton and the menu opens again, so the number must be written before
 * EnableButton() is called. Steps do not simply count up: from the first glue pass the full path
 * is 3, 4, 3, 5, 3, 6, 7. Without a keychain it is 3, 4, 3, 6, 7, and without a sticker 3, 4, 3,
 * 5, 7.
 */
#include "level1/LeftMenuButtons.h"

#include "ads/adsManager.h"
#include "game/Album.h"
#include "game/LevelKit.h"
#include "game/MyDragScript.h"
#include "game/SoundManager.h"
#include "level1/EnableItem.h"
#include "level1/EnableSticker.h"
#include "level1/GlueGun.h"
#include "platform/engine/checked.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/animator.h"
#include "platform/fx/colours.h"
#include "platform/fx/play_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace {
constexpr int kLastStep = 6;
constexpr int kKeyChainStep = 5;
constexpr int kStickerStep = 6;
// A button that comes due is greeted with a small burst of sparkles.
constexpr int kSparkles = 30;
constexpr double kCaptureAfter = 2.0;
constexpr double kWinAfterCapture = 0.5;
constexpr double kNextAfterWin = 4.0;

void set_button_enabled(engine::GameObject& button, bool enabled) {
  button.require<ui::Button>().set_enabled(enabled);
}

void set_hint_enabled(engine::GameObject& button, bool enabled) {
  button.child(1).require<fx::Animator>().set_enabled(enabled);
}
}  // namespace

void LeftMenuButtons::on_created() {
  engine::register_instance(*this);
  register_as_step_controller();
}

void LeftMenuButtons::report_step(std::int32_t step) {
  CurrentButton = step;
  EnableButton();
}

void LeftMenuButtons::on_started() { EnableButton(); }

void LeftMenuButtons::EnableButton() {
  CheckDisableButtons();
  engine::content_at(Particles, 0, "Particles")->burst(kSparkles);
  // Everything goes off before the due button goes on; the other way round, the due button would
  // be switched off too.
  DisableButton();
  fx::play_tween(object(), "Open");
  // Seven and above have no entry in Buttons, so this case must return before the lookup below.
  if (CurrentButton > kLastStep) {
    set_button_enabled(*DoneButton, true);
    DoneButton->require<ui::Image>().color = fx::white(1);
    fx::play_tween(*DoneButton, "Done");
    return;
  }
  if (engine::GameObject* choice = ToolChoice.get()) choice->set_active(true);
  engine::GameObject& due = *engine::content_at(Buttons, CurrentButton, "Buttons");
  set_button_enabled(due, true);
  set_hint_enabled(due, true);
  if (CurrentButton == kKeyChainStep) fx::play_tween(object().child(0).child(0), "Key");
  if (CurrentButton == kStickerStep) fx::play_tween(object().child(0).child(0), "Sticker");
}

void LeftMenuButtons::DisableButton() {
  for (const engine::ObjectRef& ref : Buttons) {
    engine::GameObject& button = *ref;
    set_button_enabled(button, false);
    button.child(0).set_active(false);
    set_hint_enabled(button, false);
    button.child(1).set_local_scale({1, 1, 0});
  }
}

void LeftMenuButtons::CheckDisableButtons() {
  // If several buttons are hidden, the last in the list wins. If none is, CheckEnable keeps its
  // earlier value, which is empty at first.
  for (const engine::ObjectRef& ref : Buttons)
    if (!ref->active_self()) CheckEnable = ref->name();
}

void LeftMenuButtons::ButtonClick() {
  play_click_cues();
  fx::play_tween(object(), "Close");
  if (engine::GameObject* choice = ToolChoice.get()) choice->set_active(false);
  if (CurrentButton > kLastStep) {
    set_button_enabled(*DoneButton, false);
  } else {
    open_step_tool();
  }
  show_step_panel();
  // This must follow show_step_panel(), which may have just chosen the object to hide. Steps that
  // choose none switch the earlier one off again, which changes nothing.
  if (engine::GameObject* previous = PreviousObject.get()) previous->set_active(false);
  world().log().info(" Tavi *** Show Interstitial # 1");
}

void LeftMenuButtons::play_click_cues() {
  engine::instance_of<SoundManager>(world())->PlaySound(j.next());
  engine::instance_of<SoundManager>(world())->PlaySound(0);
}

void LeftMenuButtons::open_step_tool() {
  engine::GameObject& button = *engine::content_at(Buttons, CurrentButton, "Buttons");
  set_button_enabled(button, false);
  button.child(0).set_active(true);
  engine::content_at(Tools, CurrentButton, "Tools")->set_active(true);
}

void LeftMenuButtons::show_step_panel() {
  if (CurrentButton > kLastStep) {
    fx::play_tween(*Case, "Done");
    fx::play_tween(*Back, "Back");
    start_routine(Done(), "Done");
    return;
  }
  switch (CurrentButton) {
    // Steps 0 and 1 share panel 0, so it is marked for hiding only when step 2 opens panel 1.
    case 0:
    case 1:
      panel(0).set_active(true);
      break;
    case 2:
      PreviousObject = panel(0).ref();
      panel(1).set_active(true);
      break;
    case 3:
      open_glue_pass();
      break;
    case 4:
      // open_step_tool() has just switched the whole tool on; its cutter goes back into hiding
      // until the fabric piece has landed on the mat.
      engine::content_at(Tools, 4, "Tools")->child(1).set_active(false);
      Fabric->set_active(true);
      break;
    case kKeyChainStep:
      engine::instance_of<EnableItem>(world())->ItemEnable();
      break;
    case kStickerStep:
      engine::instance_of<EnableSticker>(world())->StickerEnable();
      break;
  }
}

// Step 3 is the glue gun's turn three times: the four drops, the keychain spot and
// the sticker spot. A design without a keychain goes straight to the sticker pass.
void LeftMenuButtons::open_glue_pass() {
  GlueGun& gun = *engine::instance_of<GlueGun>(world());
  // Moving the pass on here makes the gun use the sticker's ending, so it reports step 6 instead
  // of 5.
  if (gun.Iteration == 1 && CheckEnable == "KeyChain") gun.Iteration = 2;
  if (gun.Iteration == 0) {
    PreviousObject = panel(1).ref();
    panel(2).set_active(true);
    return;
  }
  // The gun ended its last pass closed and with dragging off, so later passes must open it and
  // make it draggable again.
  engine::GameObject& tool = *engine::content_at(Tools, 3, "Tools");
  fx::play_tween(tool, "Open");
  tool.require<MyDragScript>().set_enabled(true);
  tool.require<ui::CanvasGroup>().blocks_raycasts = true;
  if (gun.Iteration == 1) {
    PreviousObject = Fabric;
    panel(3).set_active(true);
  } else {
    panel(4).set_active(true);
  }
}

engine::GameObject& LeftMenuButtons::panel(std::size_t n) const {
  return engine::content_at(Cases, level_kit::pouch_number(world()), "Cases")->child(n);
}

engine::Routine LeftMenuButtons::Done() {
  // Counted from the click, the photo comes at 2 seconds, the win sound and sparkles at 2.5, and
  // Next at 6.5.
  co_await engine::wait_seconds(kCaptureAfter);
  // The photo shows the pouch as it stands in the frame's opening, before the flash.
  album::take_photo(world(), *Capture, 1, level_kit::level_number(world()));
  Capture->set_active(true);
  co_await engine::wait_seconds(kWinAfterCapture);
  engine::instance_of<SoundManager>(world())->PlaySound(6);
  for (const engine::Ref<fx::ParticleSystem>& particles : WinParticles) particles->burst(kSparkles);
  co_await engine::wait_seconds(kNextAfterWin);
  Next->set_active(true);
  ShowAds();
}

void LeftMenuButtons::ShowAds() { request_interstitial(world()); }
