// The paint brush drips its paint: each drop shows the colour chosen, whatever the
// colour, drawn as a plain soft drop with no picture whose own colour would tint it.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "content/scene_paths.h"
#include "platform/frame/world_frame.h"
#include "platform/surfaces/paint_decal.h"
#include "tests/content/level2_decorating.h"

namespace {

// The frame's particle items whose every speck has the colour `rgb` (alpha aside).
std::vector<frame::Particles> specks_of_colour(engine::World& world, engine::Color rgb) {
  frame::Frame out;
  frame::walk_world(world, {}, out);
  std::vector<frame::Particles> found;
  for (const frame::Item& item : out.items) {
    const auto* particles = std::get_if<frame::Particles>(&item);
    if (!particles || particles->specks.empty()) continue;
    bool all = true;
    for (const frame::Speck& speck : particles->specks)
      all = all && speck.colour.r == rgb.r && speck.colour.g == rgb.g && speck.colour.b == rgb.b;
    if (all) found.push_back(*particles);
  }
  return found;
}

class PaintDrips : public ::testing::TestWithParam<int> {};

TEST_P(PaintDrips, ShowThePaintsOwnColour) {
  level2_decorating::Decorating p;
  p.open("PaintButton", scene_paths::bottom_bar("PaintPage/Colour" + std::to_string(GetParam())));
  p.run_for(1.6);  // the brush comes with the colour and drips as it waits
  const engine::Color paint = p.need(scene_paths::tool("PaintBottle/Paint")).require<surfaces::PaintDecal>().color;
  const std::vector<frame::Particles> drips = specks_of_colour(p.world, paint);
  ASSERT_FALSE(drips.empty()) << "drops in the paint's colour";
  for (const frame::Particles& drops : drips) EXPECT_EQ(drops.sprite, "") << "a soft drop of no colour of its own";
}

// Yellow and pink, which a blue drop turned green and purple.
INSTANTIATE_TEST_SUITE_P(Colours, PaintDrips, ::testing::Values(0, 2));

}  // namespace
