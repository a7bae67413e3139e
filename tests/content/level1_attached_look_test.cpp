// Two looks of the attachment and brushing steps: a carried keychain goes once the
// pouch shows it in its place, and the dirt keeps showing what has been rubbed off
// while the brush is lifted.
#include <gtest/gtest.h>

#include "content/level1_mirrored_coverage.h"
#include "content/level1_settle_on_spot.h"
#include "game/GameManager.h"
#include "level1/SceneVocabulary.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;

struct Keychain : testing_support::Harness {
  explicit Keychain(int pouch) {
    world.build([&] {
      object("GameManager").add<GameManager>().PouchNumber = pouch;
      for (int p = 0; p < 2; ++p) spots.push_back(&object("Spot" + std::to_string(p)).add<ui::Image>());
      item = &object("KeyChain");
      auto& settle = item->add<content::SettleOnSpot>();
      for (ui::Image* spot : spots) {
        spot->color = level1::white(0.3f);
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
  h.step(3);
  EXPECT_TRUE(h.item->active_self());
  h.spots[static_cast<std::size_t>(GetParam().lit_spot)]->color = level1::white(1);
  h.step();
  EXPECT_EQ(h.item->active_self(), GetParam().stays);
}

INSTANTIATE_TEST_SUITE_P(Spots, SettleOnSpotTest,
                         ::testing::Values(SettleCase{0, 0, false}, SettleCase{1, 1, false}, SettleCase{0, 1, true},
                                           SettleCase{1, 0, true}));

struct Dirt : testing_support::Harness {
  explicit Dirt(int look_width = 8) {
    world.build([&] {
      GameObject& layer = object("DirtLayer");
      layer.add<ui::RectTransform>();
      rubbed = &layer.add<surfaces::ScratchSurface>();
      rubbed->set_resolution(8, 4);
      GameObject& look = object("Look", &layer);
      shown = &look.add<surfaces::ScratchSurface>();
      shown->brush_radius = 0;
      shown->set_resolution(look_width, 4);
      look.add<content::MirroredCoverage>().source = rubbed->self<surfaces::ScratchSurface>();
    });
    step();
  }
  // Rubs off one pixel of the layer, as its surface would.
  void rub(int x, int y) {
    ui::PixelBuffer& mask = *rubbed->mask().pixels;
    mask.rgba[static_cast<std::size_t>(y * 8 + x) * 4 + 3] = 0;
    ++mask.revision;
  }
  surfaces::ScratchSurface* rubbed = nullptr;
  surfaces::ScratchSurface* shown = nullptr;
};

TEST(MirroredCoverage, ShowsWhatWasRubbedOffEvenWhileTheLayerIsSwitchedOff) {
  Dirt h;
  h.rubbed->set_enabled(false);
  h.rub(3, 2);
  const std::uint64_t before = h.shown->mask().pixels->revision;
  h.step();
  EXPECT_FALSE(h.shown->covered(3, 2));
  EXPECT_TRUE(h.shown->covered(4, 2));
  EXPECT_GT(h.shown->mask().pixels->revision, before);
}

TEST(MirroredCoverage, CopiesOnlyWhenTheLayerChanged) {
  Dirt h;
  const std::uint64_t before = h.shown->mask().pixels->revision;
  h.step(5);
  EXPECT_EQ(h.shown->mask().pixels->revision, before);
}

TEST(MirroredCoverage, ALookOfAnotherSizeIsAContentFault) {
  Dirt h(6);
  h.rub(0, 0);
  h.step();
  EXPECT_GE(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("mirrors a coverage of another size"));
}

}  // namespace
