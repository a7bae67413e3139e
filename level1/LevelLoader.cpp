/*
 * Sets the scene up once at start from the design and pouch numbers. Hiding a step button here
 * also steers the later flow, because the step menu looks for hidden buttons and skips their
 * steps.
 */
#include "level1/LevelLoader.h"

#include "ads/adsManager.h"
#include "game/LevelKit.h"
#include "game/SoundManager.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace {
// Designs above this one have no sticker; design 5 has no keychain.
constexpr int kLastDesignWithSticker = 9;
constexpr int kDesignWithoutKeyChain = 5;

void show_design_item(ui::Image& icon, const std::vector<ui::Sprite>& icons, ui::Image& drag,
                      const std::vector<ui::Sprite>& pictures, int design) {
  icon.sprite = engine::content_at(icons, design, "icons");
  drag.sprite = engine::content_at(pictures, design, "pictures");
  // The native size comes from the sprite, so the sprites are assigned first.
  icon.set_native_size();
  drag.set_native_size();
}
}  // namespace

void LevelLoader::on_started() {
  const int design = level_kit::level_number(world());
  engine::content_at(Cases, level_kit::pouch_number(world()), "Cases")->set_active(true);
  CaseIcon->sprite = engine::content_at(CaseIcons, design, "CaseIcons");
  // Design 9 still gets its sticker pictures; design 10 hides the button and never indexes the
  // sticker lists, so they need no entries past 9.
  if (design > kLastDesignWithSticker) {
    Sticker->set_active(false);
  } else {
    show_design_item(*StickerIcon, StickerIcons, *StickerDrag, StickerSprite, design);
  }
  if (design == kDesignWithoutKeyChain) {
    KeyChain->set_active(false);
  } else {
    show_design_item(*KeyChainIcon, KeyIcons, *KeyChainDrag, KeyChainSprite, design);
  }
  CaseIcon->set_native_size();
  world().log().info(" Tavi *** Show Interstitial # 2");
  request_interstitial(world());
}

void LevelLoader::Sound(int i) { engine::instance_of<SoundManager>(world())->PlaySound(i); }
