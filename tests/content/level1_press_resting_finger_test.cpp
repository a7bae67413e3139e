// The keychain is carried onto its glued spot by the finger, and the finger stays
// where it is once the keychain has landed: the press fills under that resting
// finger, with no fresh touch. Held by its edge, the keychain lets the finger come
// onto the spot before the keychain itself touches it.
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "game/GameManager.h"
#include "level1/LeftMenuButtons.h"
#include "level1/Press.h"
#include "platform/engine/object.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr const char* kAdOverlay = "AdsManager/AdCanvas";

Vec2 centre(const GameObject& o) { return o.get<ui::RectTransform>()->screen_rect().center(); }

// Level 1, design 0 on pouch 0, with the keychain's glue laid: the keychain step is
// clicked and the keychain waits beside the pouch.
struct KeychainDue : testing_support::Harness {
  KeychainDue() {
    content::register_scenes(world);
    world.service<ui::PointerInput>();
    world.load_scene_now(0);
    step();
    engine::instance_of<GameManager>(world)->PouchNumber = 0;
    engine::instance_of<GameManager>(world)->LevelNumber = 0;
    world.load_scene(scene_names::kLevel1);
    step(3);
    GameObject& area = *menu().Cases.at(0);
    area.child(3).set_active(true);
    spot = area.child(3).find_child("KeyChainDefault");
    menu().CurrentButton = 5;
    menu().EnableButton();
    menu().ButtonClick();
    // The interstitial the level asks for at its start covers the screen for a while.
    for (int n = 0; n < 30 * 60 && world.find(kAdOverlay); ++n) step();
    run_for(1);
    keychain = &menu().Tools.at(5)->child(0);
  }
  LeftMenuButtons& menu() { return *engine::instance_of<LeftMenuButtons>(world); }
  ui::PointerInput& pointer() { return world.service<ui::PointerInput>(); }

  // Down on the keychain `grip` from its middle, then towards the spot a few pixels
  // a frame; the finger stops where it is on the frame the keychain lands.
  void carry_until_it_lands(Vec2 grip) {
    Vec2 finger = centre(*keychain) + grip;
    world.input().push({engine::FingerAction::down, finger});
    step();
    const Vec2 to = centre(*spot);
    const Vec2 direction = (to - finger) * (1 / (to - finger).length());
    for (int n = 0; n < 600 && !spot->get<Press>()->trigger; ++n) {
      finger = finger + direction * 4;
      world.input().push({engine::FingerAction::move, finger});
      step();
    }
  }

  GameObject* spot = nullptr;
  GameObject* keychain = nullptr;
};

TEST(Level1KeychainPress, TheFingerThatCarriedTheKeychainPressesItOnWhereItRests) {
  KeychainDue s;
  ASSERT_NE(s.spot, nullptr);
  Press& press = *s.spot->get<Press>();
  s.carry_until_it_lands({-80, 0});
  ASSERT_TRUE(press.trigger) << "the keychain has landed on its spot";
  ASSERT_EQ(s.pointer().finger_over().get(), s.spot) << "the finger came onto the spot first";
  s.run_for(10.5);
  EXPECT_GE(press.Slide->value(), 1) << "the bar fills under the resting finger";
  s.run_for(1);
  EXPECT_EQ(s.menu().CurrentButton, 3);
  EXPECT_EQ(s.spot->get<Press>(), nullptr) << "pressed on, the press is done";
}

}  // namespace
