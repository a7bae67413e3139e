/*
 * Drops a keychain or a sticker onto its glued spot and checks what the contact changes, then
 * checks that a container brings out the one item that matches the design. The attachment tests
 * drive everything through the physics: a bench builds the scene, the item is moved, and one world
 * step delivers the contact. Results are read back from object state and from the sound cues in
 * the trace. The container tests build a smaller scene, where the design number in the game state
 * picks the child to show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level1/EnableItem.h"
#include "level1/EnableSticker.h"
#include "level1/KeyChain.h"
#include "level1/Press.h"
#include "level1/Sticker.h"
#include "platform/engine/checked.h"
#include "platform/physics/box_collider.h"
#include "tests/level1/level1_world.h"

using engine::GameObject;
using level1_testing::playing;

namespace {

// A glued spot as its panel holds it: the panel (the spot's grandparent) with
// fifteen children, of which child 14 and child 10 point at the spots; the spot's
// parent with the spot and its hand as child 1; the press on the spot; and the
// dragged item with the press progress display and its tick.
template <class Item>
struct AttachBench {
  // The spot's name is a parameter because it alone sets a spot that answers the item apart from
  // one that is ignored; the rest of the scene stays the same.
  explicit AttachBench(const std::string& spot_name) {
    h.add_records(0, 2);
    h.world.build([&] {
      panel = &h.object("Panel3");
      GameObject& holder = h.object("Spots", panel);
      // Spots already took index 0, so each hint's number is also its child index: Hint10 is
      // child(10) and Hint14 is child(14).
      for (int k = 1; k < 15; ++k) h.object("Hint" + std::to_string(k), panel);
      spot = &h.object(spot_name, &holder);
      h.object("Hand", &holder);
      // Starts faint, so the full alpha checked after landing can only come from the contact.
      spot->add<ui::Image>().color = {1, 1, 1, 0.3f};
      spot->add<physics::BoxCollider>();
      GameObject& bar = h.object("Bar");
      press = &spot->add<Press>();
      press->Slide = bar.add<ui::Slider>().self<ui::Slider>();

      progress = &h.object("Progress");
      progress->set_active(false);
      for (const char* part : {"Frame", "Fill"}) level1_testing::add_tweens(h.object(part, progress), {"Open"});
      tick = &h.object("Tick");
      tick->set_active(false);
      item_object = &h.object("Item");
      // The spot stays at the origin, the item waits at 10 and the other target lies at 20, so
      // nothing touches until a test moves the item.
      item_object->set_local_position({10, 0, 0});
      item_object->add<physics::BoxCollider>();
      item = &item_object->add<Item>();
      item->Progress = progress->ref();
      item->Tick = tick->ref();
      other = &h.object("GlueDropKeychain");
      other->set_local_position({20, 0, 0});
      other->add<physics::BoxCollider>();
    });
    h.step();
    // Drops whatever the first frame traced, so the cue lists hold only what the test itself
    // causes.
    h.trace.clear();
  }
  void drop_on(const GameObject& target) {
    item_object->set_local_position(target.world_position());
    h.step();
  }
  // Ends the contact by going back to the start position; the step lets the world see the
  // separation before the next drop.
  void lift() {
    item_object->set_local_position({10, 0, 0});
    h.step();
  }

  level1_testing::Level1World h;
  GameObject *panel = nullptr, *spot = nullptr, *progress = nullptr, *tick = nullptr, *item_object = nullptr;
  GameObject* other = nullptr;
  Press* press = nullptr;
  Item* item = nullptr;
};

// Holds after exactly one landing, since the cue list must be a single 7. The hint is the panel
// child that the item hides, 14 for the keychain and 10 for the sticker.
template <class Item>
void expect_landed(const AttachBench<Item>& b, std::size_t hint) {
  EXPECT_EQ(b.h.cues(), (std::vector<std::int64_t>{7}));
  EXPECT_FALSE(b.panel->child(hint).active_self());
  EXPECT_FALSE(b.spot->parent()->child(1).active_self());
  EXPECT_EQ(b.spot->template get<ui::Image>()->color, (engine::Color{255, 255, 255, 1}));
  EXPECT_TRUE(b.progress->active_self());
  EXPECT_TRUE(playing(b.progress->child(0), "Open"));
  EXPECT_TRUE(playing(b.progress->child(1), "Open"));
  EXPECT_TRUE(b.press->trigger);
  EXPECT_TRUE(b.tick->active_self());
}

TEST(KeyChain, OnItsSpotItLightsTheSpotOpensTheProgressAndArmsThePress) {
  AttachBench<KeyChain> b("KeyChainDefault");
  b.drop_on(*b.spot);
  expect_landed(b, 14);
  // The sticker's hint must survive, which shows that only the keychain's own one was hidden.
  EXPECT_TRUE(b.panel->child(10).active_self());
}

TEST(KeyChain, OtherContactsAreIgnored) {
  AttachBench<KeyChain> b("KeyChainDefault");
  b.drop_on(*b.other);
  EXPECT_TRUE(b.h.cues().empty());
  EXPECT_FALSE(b.press->trigger);
  EXPECT_FALSE(b.tick->active_self());
}

TEST(KeyChain, ItStaysInPlaySoEachNewContactDoesItAllAgain) {
  AttachBench<KeyChain> b("KeyChainDefault");
  b.drop_on(*b.spot);
  // Without the lift the item would stay in contact, and the second drop would not count as a new
  // one.
  b.lift();
  b.drop_on(*b.spot);
  EXPECT_EQ(b.h.cues(), (std::vector<std::int64_t>{7, 7}));
}

TEST(Sticker, OnItsSpotItDoesTheSameWithItsOwnHintAndThenLeavesPlay) {
  AttachBench<Sticker> b("StickerDefault");
  // Taken before the drop because the item is gone afterwards: the reference then tests false,
  // while the raw pointer could not be checked.
  const engine::ObjectRef sticker = b.item_object->ref();
  b.drop_on(*b.spot);
  expect_landed(b, 10);
  EXPECT_TRUE(b.panel->child(14).active_self());
  EXPECT_FALSE(sticker);
}

TEST(Sticker, TheKeychainSpotIsNotItsSpot) {
  AttachBench<Sticker> b("KeyChainDefault");
  b.drop_on(*b.spot);
  EXPECT_TRUE(b.h.cues().empty());
  EXPECT_TRUE(b.item_object->active_self());
}

// A container of the per-design items, one per design.
template <class Container>
struct ItemHolder {
  // The children are numbered 0 to 3 and all start hidden, so whatever is shown later was brought
  // out by the container.
  explicit ItemHolder(int design) {
    h.add_records(0, design);
    h.world.build([&] {
      holder = &h.object("Holder");
      for (int d = 0; d < 4; ++d) h.object("Item" + std::to_string(d), holder).set_active(false);
      container = &holder->add<Container>();
    });
    h.step();
  }
  // Indices of the children switched on, in child order; an empty list means that nothing is out
  // yet.
  std::vector<int> shown() const {
    std::vector<int> out;
    for (std::size_t k = 0; k < holder->child_count(); ++k)
      if (holder->child(k).active_self()) out.push_back(static_cast<int>(k));
    return out;
  }
  level1_testing::Level1World h;
  GameObject* holder = nullptr;
  Container* container = nullptr;
};

// The step's instruction line says what to do; nothing else in the container
// comes out with the design's item.
TEST(EnableItem, ShowsOnlyTheDesignsItemWhenAsked) {
  for (int design : {0, 2}) {
    ItemHolder<EnableItem> b(design);
    EXPECT_EQ(engine::instance_of<EnableItem>(b.h.world).get(), b.container);
    EXPECT_EQ(b.shown(), (std::vector<int>{}));
    b.container->ItemEnable();
    EXPECT_EQ(b.shown(), (std::vector<int>{design}));
  }
}

TEST(EnableSticker, ShowsOnlyTheDesignsStickerWhenAsked) {
  for (int design : {1, 2}) {
    ItemHolder<EnableSticker> b(design);
    EXPECT_EQ(engine::instance_of<EnableSticker>(b.h.world).get(), b.container);
    EXPECT_EQ(b.shown(), (std::vector<int>{}));
    b.container->StickerEnable();
    EXPECT_EQ(b.shown(), (std::vector<int>{design}));
  }
}

TEST(EnableItem, ADesignWithoutAnItemIsAContentFault) {
  // Design 7 is past the last child, index 3, so the lookup has to throw rather than show nothing.
  ItemHolder<EnableItem> b(7);
  EXPECT_THROW(b.container->ItemEnable(), engine::ContentIndexError);
}

}  // namespace
