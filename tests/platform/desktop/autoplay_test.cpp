/*
 * Checks that the autoplay registry looks entries up by name and keeps one entry for each name.
 * The player made here finishes after a set number of frames, which shows which entry's factory
 * built it.
 */
#include "platform/desktop/autoplay.h"

#include <gtest/gtest.h>

namespace {

class CountingPlayer : public desktop::AutoPlayer {
 public:
  explicit CountingPlayer(int frames) : left_(frames) {}
  void before_frame(engine::World&) override { --left_; }
  bool finished() const override { return left_ <= 0; }
  bool gave_up() const override { return false; }

 private:
  int left_;
};

desktop::AutoplayEntry counting(const std::string& name, int frames) {
  return {name, "counts frames", {"design"}, [frames](const desktop::PlayerOptions&) {
            return std::make_unique<CountingPlayer>(frames);
          }};
}

TEST(AutoplayRegistryTest, FindsByNameAndReplacesASameNamedEntry) {
  desktop::AutoplayRegistry r;
  EXPECT_EQ(r.find("level1"), nullptr);
  r.add(counting("level1", 1));
  r.add(counting("level2", 1));
  r.add(counting("level1", 3));
  ASSERT_EQ(r.entries().size(), 2u);
  const desktop::AutoplayEntry* e = r.find("level1");
  ASSERT_NE(e, nullptr);
  engine::World world;
  auto player = e->make({{"design", "2"}});
  // One frame takes the count from 3 to 2, so the player is unfinished; the first entry's player
  // would have gone from 1 to 0 and finished.
  player->before_frame(world);
  EXPECT_FALSE(player->finished()) << "the later entry (three frames) replaced the first";
  EXPECT_EQ(r.find("level3"), nullptr);
}

}  // namespace
