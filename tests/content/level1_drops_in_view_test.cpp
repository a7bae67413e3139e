// Every water drop the towel must wipe can be seen: none lies under a pouch's
// zipper pull (or its clasp), whichever pouch the player has chosen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "content/scene_paths.h"
#include "platform/ui/rect_transform.h"
#include "tests/content/player.h"

namespace {

using engine::Vec2;

struct Box {
  Vec2 middle;
  Vec2 half;
};
bool overlap(const Box& a, const Box& b) {
  return std::abs(a.middle.x - b.middle.x) < a.half.x + b.half.x &&
         std::abs(a.middle.y - b.middle.y) < a.half.y + b.half.y;
}

// Each pouch's pull, from the pouch's middle in canvas units, as its closure
// picture draws it (the pull's group in closureN.svg, at the pouch's 1.2 scale).
constexpr std::array<Box, 4> kPulls = {{
    {{-168, 92}, {27, 65}},
    {{-116, 28}, {30, 64}},
    {{0, 146}, {38, 20}},
    {{96, 107}, {30, 69}},
}};
constexpr Vec2 kDropHalf{37, 47};  // a drop as the wash sets it down on its spot

TEST(Level1Drops, NoneLiesUnderTheZipperPull) {
  testing_support::Player p;
  p.start_to_menu();
  p.world.load_scene_now(p.world.scenes().index_of(scene_names::kLevel1));
  p.step();
  for (int pouch = 0; pouch < 4; ++pouch) {
    // Only the chosen pouch's area is shown; the others are looked up by hand.
    const engine::GameObject* spots = &p.need("Canvas/Workbench");
    for (const std::string& part : {"Case" + std::to_string(pouch), std::string("WashPanel"), std::string("WaterSpots")}) {
      spots = spots->find_child(part);
      ASSERT_NE(spots, nullptr) << "pouch " << pouch << ": no " << part;
    }
    for (const engine::GameObject* spot : spots->children()) {
      const Vec2 at = spot->require<ui::RectTransform>().anchored_position();
      EXPECT_FALSE(overlap({at, kDropHalf}, kPulls[static_cast<std::size_t>(pouch)]))
          << "pouch " << pouch << ": a drop at " << at.x << ", " << at.y;
    }
  }
}

}  // namespace
