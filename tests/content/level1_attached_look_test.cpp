// A look of the attachment steps: a carried keychain goes once the pouch shows it
// in its place.
#include <gtest/gtest.h>

#include "content/level1_settle_on_spot.h"
#include "game/GameManager.h"
#include "platform/engine/object.h"
#include "platform/fx/colours.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;

// Builds only what SettleOnSpot needs: a GameManager with the chosen pouch, two spot images and
// the carried item. The pointers refer to objects of the harness's world.
struct Keychain : testing_support::Harness {
  explicit Keychain(int pouch) {
    world.build([&] {
      object("GameManager").add<GameManager>().PouchNumber = pouch;
      for (int p = 0; p < 2; ++p) spots.push_back(&object("Spot" + std::to_string(p)).add<ui::Image>());
      item = &object("KeyChain");
      auto& settle = item->add<content::SettleOnSpot>();
      for (ui::Image* spot : spots) {
        // Both spots start faint, at 0.3, so neither counts as fully shown until a test lights
        // one.
        spot->color = fx::white(0.3f);
        // Spots are added in pouch order, so a pouch's number is also its index here.
        settle.Spots.push_back(spot->self<ui::Image>());
      }
    });
    step();
  }
  std::vector<ui::Image*> spots;
  GameObject* item = nullptr;
};

struct SettleCase {
  int pouch;
  int lit_spot;
  bool stays;
};

class SettleOnSpotTest : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SettleOnSpotTest, GoesOnlyWhenTheChosenPouchsSpotShowsFully) {
  Keychain h(GetParam().pouch);
  // With both spots still faint, the item must stay however many frames pass.
  h.step(3);
  EXPECT_TRUE(h.item->active_self());
  h.spots[static_cast<std::size_t>(GetParam().lit_spot)]->color = fx::white(1);
  h.step();
  EXPECT_EQ(h.item->active_self(), GetParam().stays);
}

// Lighting the chosen pouch's spot removes the item; lighting the other one, as with pouch 0 and
// spot 1, leaves it.
INSTANTIATE_TEST_SUITE_P(Spots, SettleOnSpotTest,
                         ::testing::Values(SettleCase{0, 0, false}, SettleCase{1, 1, false}, SettleCase{0, 1, true},
                                           SettleCase{1, 0, true}));

}  // namespace
