// Fits the Level 1 scene to the player's choice: shows the chosen pouch's work
// area, puts the design's icons and draggable keychain and sticker in place, and
// hides the keychain or sticker step of designs that have none.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class LevelLoader : public engine::Component {
 public:
  std::vector<engine::ObjectRef> Cases;  // the work area of each pouch shape
  engine::Ref<ui::Image> CaseIcon;
  engine::Ref<ui::Image> KeyChainIcon;
  engine::ObjectRef KeyChain;            // the keychain step button
  engine::ObjectRef Sticker;             // the sticker step button
  engine::Ref<ui::Image> StickerIcon;
  std::vector<ui::Sprite> CaseIcons, KeyIcons, StickerIcons;  // by design
  std::vector<ui::Sprite> KeyChainSprite, StickerSprite;      // by design
  engine::Ref<ui::Image> KeyChainDrag, StickerDrag;

  void on_started() override;

  // Button action: plays cue `i`.
  void Sound(int i);
};
