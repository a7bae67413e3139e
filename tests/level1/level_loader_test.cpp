/*
 * Checks how a LevelLoader sets up its scene from the pouch and design numbers in the game state
 * record. The bench writes the record first, then builds the loader with its pictures, buttons and
 * art lists and takes one step, so the tests find the loader's work already done. They compare the
 * sprites, sizes and active flags left behind, and read the interstitial request and sound cues
 * from the harness.
 */
#include "level1/LevelLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "tests/level1/level1_world.h"

using engine::GameObject;

namespace {

constexpr int kDesigns = 11;

// The design number goes into both name and size, so art taken from a wrong index cannot compare
// equal: art("case", 5) is "case5.svg" at 105 by 55.
ui::Sprite art(const std::string& kind, int design) {
  return {kind + std::to_string(design) + ".svg", {100.0f + design, 50.0f + design}};
}

ui::Image& add_picture(level1_testing::Level1World& h, const std::string& name) {
  GameObject& o = h.object(name);
  // Smaller than any art, whose least size is 100 by 50, so a size check passes only once the
  // picture has been resized.
  o.add<ui::RectTransform>().size = {10, 10};
  return o.add<ui::Image>();
}

engine::Vec2 size_of(const ui::Image& image) { return image.object().get<ui::RectTransform>()->size; }

// The scene as LevelLoader finds it: two pouch work areas, the icons and the
// draggable keychain and sticker, the keychain and sticker step buttons, and
// the pictures of eleven designs.
struct LoaderBench {
  LoaderBench(int pouch, int design) {
    // This runs its own build and step and then clears the log, so the interstitial line a test
    // looks for comes from the scene built below.
    h.add_records(pouch, design);
    h.world.build([&] {
      overlay = level1_testing::add_overlay(h.world);
      for (int p = 0; p < 2; ++p) {
        cases.push_back(&h.object("Case" + std::to_string(p)));
        // Both areas start hidden, so one found active was switched on after the build.
        cases.back()->set_active(false);
      }
      loader = &h.object("LevelLoader").add<LevelLoader>();
      for (GameObject* c : cases) loader->Cases.push_back(c->ref());
      case_icon = &add_picture(h, "CaseIcon");
      key_icon = &add_picture(h, "KeyChainIcon");
      sticker_icon = &add_picture(h, "StickerIcon");
      key_drag = &add_picture(h, "KeyChainDrag");
      sticker_drag = &add_picture(h, "StickerDrag");
      key_button = &h.object("KeyChain");
      sticker_button = &h.object("Sticker");
      LevelLoader& l = *loader;
      l.CaseIcon = case_icon->self<ui::Image>();
      l.KeyChainIcon = key_icon->self<ui::Image>();
      l.StickerIcon = sticker_icon->self<ui::Image>();
      l.KeyChainDrag = key_drag->self<ui::Image>();
      l.StickerDrag = sticker_drag->self<ui::Image>();
      l.KeyChain = key_button->ref();
      l.Sticker = sticker_button->ref();
      // Design d sits at index d in each of the five lists, even where the design gets no keychain
      // or sticker.
      for (int d = 0; d < kDesigns; ++d) {
        l.CaseIcons.push_back(art("case", d));
        l.KeyIcons.push_back(art("key-icon", d));
        l.StickerIcons.push_back(art("sticker-icon", d));
        l.KeyChainSprite.push_back(art("key", d));
        l.StickerSprite.push_back(art("sticker", d));
      }
    });
    h.step();
  }

  level1_testing::Level1World h;
  level1_testing::Overlay overlay;
  std::vector<GameObject*> cases;
  LevelLoader* loader = nullptr;
  ui::Image *case_icon = nullptr, *key_icon = nullptr, *sticker_icon = nullptr;
  ui::Image *key_drag = nullptr, *sticker_drag = nullptr;
  GameObject *key_button = nullptr, *sticker_button = nullptr;
};

TEST(LevelLoader, FitsTheSceneToTheChosenPouchAndDesign) {
  struct Case {
    int design;
    bool keychain;
    bool sticker;
  };
  // Design 5 has no keychain and design 10 no sticker; 0 and 9 have both. Each case gets a fresh
  // bench with pouch 1, so Case0 must stay hidden.
  for (const Case& c : {Case{0, true, true}, Case{5, false, true}, Case{9, true, true}, Case{10, true, false}}) {
    LoaderBench b(1, c.design);
    const std::string d = "design " + std::to_string(c.design);
    EXPECT_FALSE(b.cases[0]->active_self()) << d;
    EXPECT_TRUE(b.cases[1]->active_self()) << d;
    EXPECT_EQ(b.case_icon->sprite, art("case", c.design)) << d;
    EXPECT_EQ(size_of(*b.case_icon), art("case", c.design).native_size) << d;
    EXPECT_EQ(b.key_button->active_self(), c.keychain) << d;
    EXPECT_EQ(b.sticker_button->active_self(), c.sticker) << d;
    if (c.keychain) {
      EXPECT_EQ(b.key_icon->sprite, art("key-icon", c.design)) << d;
      EXPECT_EQ(b.key_drag->sprite, art("key", c.design)) << d;
      EXPECT_EQ(size_of(*b.key_drag), art("key", c.design).native_size) << d;
    } else {
      // KeyChainSprite does hold art for this design, so the empty sprite comes from the loader's
      // choice and not from a gap in the list.
      EXPECT_TRUE(b.key_drag->sprite.empty()) << d;
    }
    if (c.sticker) {
      EXPECT_EQ(b.sticker_icon->sprite, art("sticker-icon", c.design)) << d;
      EXPECT_EQ(b.sticker_drag->sprite, art("sticker", c.design)) << d;
      EXPECT_EQ(size_of(*b.sticker_icon), art("sticker-icon", c.design).native_size) << d;
    } else {
      EXPECT_TRUE(b.sticker_drag->sprite.empty()) << d;
    }
  }
}

TEST(LevelLoader, AsksForAnInterstitialWhenTheSceneStarts) {
  LoaderBench b(0, 0);
  EXPECT_TRUE(b.h.logged(" Tavi *** Show Interstitial # 2"));
  EXPECT_EQ(b.overlay.requests(), 1);
}

TEST(LevelLoader, SoundPlaysTheCueItIsGiven) {
  LoaderBench b(0, 0);
  b.h.trace.clear();
  // The cues are unsorted, so their order is checked too, and 0 and 7 are the ends of the eight
  // clips add_records supplies.
  for (int cue : {3, 0, 7}) b.loader->Sound(cue);
  EXPECT_EQ(b.h.cues(), (std::vector<std::int64_t>{3, 0, 7}));
}

}  // namespace
