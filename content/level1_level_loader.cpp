#include "content/level1_art.h"
#include "content/level1_parts.h"
#include "level1/LevelLoader.h"
#include "platform/engine/checked.h"

namespace content::level1_parts {

// Fits the scene to the choice: the pouch's work area, the design's fabric on the
// card, and its keychain and sticker on their step buttons and their spots. A design
// without one has the generic icon in its place, never shown.
void build_level_loader(Scene& s) {
  auto& loader = element(s, "LevelLoader", *s.canvas, {0, 0}, {0, 0}).add<LevelLoader>();
  for (const WorkArea& area : s.areas) loader.Cases.push_back(area.root->ref());
  loader.CaseIcon = s.design_card->self<ui::Image>();
  loader.KeyChainIcon = s.keychain_icon->self<ui::Image>();
  loader.StickerIcon = s.sticker_icon->self<ui::Image>();
  loader.KeyChain = s.buttons[5]->ref();
  loader.Sticker = s.buttons[6]->ref();
  for (int design = 0; design < kDesigns; ++design) {
    loader.CaseIcons.push_back(level1_sprite("fabric", design));
    const bool keychain = design != kDesignWithoutKeyChain;
    loader.KeyIcons.push_back(keychain ? level1_sprite("keychain", design) : level1_sprite("icon_keychain.svg"));
    loader.KeyChainSprite.push_back(loader.KeyIcons.back());
    const bool sticker = design < kDesignsWithSticker;
    loader.StickerIcons.push_back(sticker ? level1_sprite("sticker", design) : level1_sprite("icon_sticker.svg"));
    loader.StickerSprite.push_back(loader.StickerIcons.back());
  }
  // The spot on the chosen pouch shows the item where it will hang or lie.
  const WorkArea& chosen = engine::content_at(s.areas, s.pouch, "work areas");
  loader.KeyChainDrag = chosen.keychain_spot->self<ui::Image>();
  loader.StickerDrag = chosen.sticker_spot->self<ui::Image>();
}

}  // namespace content::level1_parts
