/*
 * Checks the glitter page by calling ChangeTexture directly and then moving simulated time
 * forward. An accepted choice shows the brush at once, gives its decal the new texture half a
 * second later and blocks further choices for a while. Unlike a press helper, the direct call runs
 * no frame, so the waits count from the call itself. The locked second button takes the same path,
 * but only after its reward is paid.
 */
#include "level2/Glitters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rewardVideoCalling.h"
#include "platform/surfaces/paint_decal.h"
#include "tests/level2/level2_world.h"

using engine::GameObject;
using level2_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;
constexpr int kLocked = 1;

ui::Sprite glitter(int k) { return {"glitter" + std::to_string(k) + ".png", {64, 64}}; }

// The glitter page: two glitter buttons, the second locked, and the hidden brush.
struct GlitterBench {
  GlitterBench() {
    h.add_records();
    h.world.build([&] {
      h.add_provider();
      brush = &h.object("GlitterBrush");
      level2_testing::add_tweens(*brush, {"Open", "Close"});
      auto& image = brush->add<ui::Image>();
      decal = &brush->add<surfaces::PaintDecal>();
      // Hidden at the start, so the tests can tell an accepted choice, which shows the brush, from
      // a locked one, which does not.
      brush->set_active(false);
      GameObject& page = h.object("GlitterPage");
      tool = &page.add<Glitters>();
      for (int k = 0; k < 2; ++k) {
        GameObject& b = level2_testing::add_step_button(h.world, "Glitter" + std::to_string(k), page);
        tool->Buttons.push_back(b.ref());
        tool->GlitterTexture.push_back(glitter(k));
      }
      auto& badge = page.child(kLocked).add<rewardVideoCalling>();
      badge.ID = 31;
      badge.rewardIcon = h.object("Lock", &page.child(kLocked)).ref();
      tool->GlitterBrush = image.self<ui::Image>();
    });
    h.step();
    h.trace.clear();
  }
  bool selected(int k) const { return tool->Buttons[static_cast<std::size_t>(k)]->child(0).active_self(); }

  level2_testing::Level2World h;
  Glitters* tool = nullptr;
  GameObject* brush = nullptr;
  surfaces::PaintDecal* decal = nullptr;
};

TEST(Glitters, AChoiceBringsTheBrushAndItsTextureFollowsHalfASecondLater) {
  GlitterBench b;
  // Button 1 is enlarged although button 0 gets the choice, to show that the other button's second
  // child goes back to scale 1 as well.
  b.tool->Buttons[1]->child(1).set_local_scale({1.2f, 1.2f, 1.2f});
  b.tool->ChangeTexture(0);
  EXPECT_TRUE(b.brush->active_self());
  EXPECT_TRUE(playing(*b.brush, "Close"));
  EXPECT_TRUE(b.selected(0));
  EXPECT_EQ(b.tool->Buttons[1]->child(1).local_scale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(b.h.cues(), (std::vector<std::int64_t>{0}));
  // No frame has run since the call, so this ends at 0.5 - kDt and the step below reaches exactly
  // 0.5 s. The further 1.0 s then makes 1.5 s, when check is true again.
  b.h.run_for(0.5 - kDt);
  EXPECT_TRUE(b.decal->texture.empty());
  b.h.step();
  EXPECT_EQ(b.decal->texture.asset, glitter(0).asset);
  EXPECT_TRUE(playing(*b.brush, "Open"));
  b.h.run_for(1.0);
  EXPECT_TRUE(b.tool->check);
}

TEST(Glitters, AChoiceDuringAChangeIsIgnoredAndOnlyTheFirstUseCounts) {
  GlitterBench b;
  b.tool->ChangeTexture(0);
  b.tool->ChangeTexture(0);
  b.h.run_for(1.6);
  b.tool->ChangeTexture(0);
  EXPECT_EQ(b.h.state().Count, 1);
  // Three calls give two click cues, as the second call came during the change and was dropped
  // without a sound. The third came after 1.6 s and was accepted, yet Count stays at 1.
  EXPECT_EQ(b.h.cues(), (std::vector<std::int64_t>{0, 0}));
}

TEST(Glitters, ALockedGlitterWaitsForItsRewardWhichCountsAsTheFirstUse) {
  GlitterBench b;
  b.tool->ChangeTexture(kLocked);
  EXPECT_EQ(b.tool->BtnID, kLocked);
  EXPECT_FALSE(b.brush->active_self());
  EXPECT_EQ(b.h.state().Count, 0);
  b.h.provider->pay_last_reward();
  EXPECT_TRUE(b.selected(kLocked));
  EXPECT_EQ(b.h.state().Count, 1);
  b.h.run_for(0.6);
  EXPECT_EQ(b.decal->texture.asset, glitter(kLocked).asset);
}

}  // namespace
