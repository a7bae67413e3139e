// The wet look of the pouch: deeper with each drop the wash lays, kept while the
// towel takes the drops, lifted as the drier's bar fills, and gone for good once
// the drier is done.
#include "game/Dampness.h"

#include <gtest/gtest.h>

#include "game/MyDragScript.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using testing_support::Harness;

constexpr int kSpots = 4;

struct DampnessTest : ::testing::Test {
  DampnessTest() {
    h.world.build([&] {
      engine::GameObject& body = h.object("Body");
      cover = &body.add<ui::Image>();
      water = &h.object("Water");
      for (int i = 0; i < kSpots; ++i) h.object("Spot", water);
      bar = &h.object("Bar").add<ui::Slider>();
      drier = &h.object("Drier");
      drier->add<ui::RectTransform>();
      drier->add<ui::CanvasGroup>();
      drier->add<MyDragScript>();
      damp = &body.add<Dampness>();
      damp->Cover = cover->self<ui::Image>();
      damp->Water = water->ref();
      damp->Drying = bar->self<ui::Slider>();
      damp->Drier = drier->ref();
    });
    h.step();
  }
  void wash(int spot) { h.object("WaterDrop", &water->child(static_cast<std::size_t>(spot))).set_tag("WaterDrop"); }
  float alpha() const { return cover->color.a; }

  Harness h;
  ui::Image* cover = nullptr;
  engine::GameObject* water = nullptr;
  engine::GameObject* drier = nullptr;
  ui::Slider* bar = nullptr;
  Dampness* damp = nullptr;
};

TEST_F(DampnessTest, DeepensWithEachDropAndStaysWhileTheTowelTakesThem) {
  EXPECT_FLOAT_EQ(alpha(), 0);
  wash(0);
  h.step();
  EXPECT_FLOAT_EQ(alpha(), damp->Darkest / kSpots);
  for (int spot = 1; spot < kSpots; ++spot) wash(spot);
  h.step();
  EXPECT_FLOAT_EQ(alpha(), damp->Darkest);
  h.world.destroy(water->child(0));  // the towel took a drop with its spot
  h.step(2);
  EXPECT_FLOAT_EQ(alpha(), damp->Darkest);
}

TEST_F(DampnessTest, LiftsAsTheBarFillsAndIsGoneOnceTheDrierIsDone) {
  for (int spot = 0; spot < kSpots; ++spot) wash(spot);
  bar->set_value(0.5f);
  h.step();
  EXPECT_FLOAT_EQ(alpha(), damp->Darkest * 0.5f);
  h.world.destroy(*drier->get<MyDragScript>());  // drying is over, the bar short of full
  h.step(2);
  EXPECT_FLOAT_EQ(alpha(), 0);
  drier->set_active(false);  // put away with the step: the pouch stays dry
  h.step();
  EXPECT_FLOAT_EQ(alpha(), 0);
}

}  // namespace
